/*
 * Holds the table that says what each number of a reset command means, and answers questions about
 * resets from it. A lookup goes from the command letter to its row, then by slot to an
 * SResetArgument, whose names value decides whether the number is a vnum, a door, a limit or
 * something else. NamedItemKind narrows that to mobile, object or room, which the vnum walks and
 * the texts rely on. A change to a row therefore changes searching, display and mobile ownership
 * together.
 */
#include "model/ResetCommands.h"

#include <algorithm>
#include <cctype>

#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tables/FlagNames.h"
#include "tables/Tables.h"

namespace {

using N = EResetNames;

// Used only when the wear location list has no entry starting with "hold".
constexpr int32_t kHoldLocation = 17;  // Hold among the built-in wear locations

// Besides filling unused slots, this is what ResetArgumentOf returns a reference to for an unknown
// letter, so it has to outlive the call.
constexpr SResetArgument kNone{};
constexpr SResetArgument kMobile{"Mobile", N::Mobile, "Mobile #%i is not in this area"};
constexpr SResetArgument kObject{"Object", N::Object, "Object #%i is not in this area"};
// The final true makes a vnum of 0 or less count as no object, so ForEachNamedVnum passes over it;
// kContainer does the same.
constexpr SResetArgument kHidden{"Object", N::Object, "Object #%i is not in this area", true};
constexpr SResetArgument kRoom{"Room", N::Room, "Room #%i is not in this area"};
constexpr SResetArgument kAnyRoom{"Room", N::Room, "Room #%i is not in any open area"};
constexpr SResetArgument kLimit{"Limit", N::Limit, "limit = %i"};
constexpr SResetArgument kContainer{"Dest. object", N::Container, "Object #%i is not in this area", true};
constexpr SResetArgument kWearLocation{"", N::WearLocation};
constexpr SResetArgument kDoor{"Door", N::Door};
constexpr SResetArgument kLock{"Lock", N::LockState};
constexpr SResetArgument kExitCount{"Max exits", N::ExitCount, "max exits = %i"};

//                                              Arg1        Arg2        Arg3           Extra  Arg4
const SResetCommand kCommands[] = {
    {'M', "&Mobile", {{kMobile, kLimit, kRoom, kNone, kLimit}}},
    {'O', "&Object", {{kObject, kLimit, kRoom, kNone, kNone}}},
    {'G', "&Give", {{kObject, kLimit, kNone, kNone, kNone}}, true},
    {'E', "&Equip", {{kObject, kLimit, kWearLocation, kNone, kNone}}, true},
    {'P', "&Put", {{kObject, kLimit, kContainer, kNone, kLimit}}},
    {'D', "&Door", {{kAnyRoom, kDoor, kLock, kNone, kNone}}},
    {'R', "&Rand", {{kAnyRoom, kExitCount, kNone, kNone, kNone}}},
    {'T', "&Trap", {{kNone, kNone, kNone, kNone, kNone}}},
    {'H', "&Hide", {{kHidden, kNone, kNone, kNone, kNone}}},
};

struct SSlot {
  int32_t CReset::*member;
  const char* fieldName;
  const char* label;
};
// SlotOf indexes this table by the enum's value, so the rows must keep the order of EResetSlot,
// with Extra before Arg4.
const SSlot kSlotTable[] = {
    {&CReset::argument1, "argument1", "Arg1:"}, {&CReset::argument2, "argument2", "Arg2:"},
    {&CReset::argument3, "argument3", "Arg3:"}, {&CReset::extra, "extra", "Extra:"},
    {&CReset::argument4, "argument4", "Arg4:"},
};

const SSlot& SlotOf(EResetSlot slot) { return kSlotTable[static_cast<size_t>(slot)]; }

// Steps 2 to 5 of a door's meaning, once its room is found.
std::string DoorMeaning(const CRoom& room, int32_t roomVnum, int32_t direction) {
  // The checks run from the number itself to the exit's flags, so the text names the first thing
  // that is wrong: direction 11 is reported as invalid before any exit is looked for.
  if (direction < 0 || direction > kHighestDirection) return Format("Exit #%i is not a valid direction", direction);
  const CExit* exit = CTarnwickDoc::FindExit(&room, direction);
  if (!exit) return Format("Door #%i is not in room #%i", direction, roomVnum);
  if (!(exit->flags & kExitIsDoor)) return Format("Exit #%i in room #%i is not a door", direction, roomVnum);
  return exit->GetSummary();
}

// The pattern with its "%i" replaced by the number.
std::string WithNumber(const char* pattern, int32_t number) {
  // Only the first "%i" is replaced, and a pattern without one comes back unchanged. "limit = %i"
  // with 3 gives "limit = 3".
  std::string text = pattern;
  if (size_t at = text.find("%i"); at != std::string::npos) text.replace(at, 2, std::to_string(number));
  return text;
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& start) {
  // An empty start is refused because it would otherwise match every text, and a wear flag bit
  // without a name would then pick the first wear location.
  if (start.empty() || text.size() < start.size()) return false;
  return std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the casts.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

std::span<const SResetCommand> ResetCommands() { return kCommands; }

// The match is case-sensitive, so 'm' finds nothing. The pointer leads into the static table and
// stays valid.
const SResetCommand* ResetCommandOf(char letter) {
  for (const SResetCommand& command : kCommands)
    if (command.letter == letter) return &command;
  return nullptr;
}

std::string ResetCommandWord(char letter) {
  std::string word;
  if (const SResetCommand* command = ResetCommandOf(letter))
    for (const char* c = command->caption; *c; ++c)
      if (*c != '&') word += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  return word;
}

const SResetArgument& ResetArgumentOf(char letter, EResetSlot slot) {
  const SResetCommand* command = ResetCommandOf(letter);
  return command ? command->Argument(slot) : kNone;
}

int32_t CReset::*ResetSlotMember(EResetSlot slot) { return SlotOf(slot).member; }
const char* ResetSlotFieldName(EResetSlot slot) { return SlotOf(slot).fieldName; }
const char* ResetSlotLabel(EResetSlot slot) { return SlotOf(slot).label; }

// Arg2 qualifies only through the door command; elsewhere it is a limit, a count or unused.
bool ResetSlotCanName(EResetSlot slot) {
  for (const SResetCommand& command : kCommands) {
    EResetNames names = command.Argument(slot).names;
    if (NamedItemKind(names) || names == N::Door) return true;
  }
  return false;
}

// A container is an object too, so a put reset names two objects, and a search for either vnum
// finds it.
std::optional<EItemView> NamedItemKind(EResetNames names) {
  switch (names) {
    case N::Mobile:
      return EItemView::Mobile;
    case N::Object:
    case N::Container:
      return EItemView::Object;
    case N::Room:
      return EItemView::Room;
    default:
      return std::nullopt;
  }
}

bool ResetNames(const CReset& reset, EItemView kind, int32_t vnum) {
  bool names = false;
  ForEachNamedVnum(reset, [&](int32_t value, EResetSlot, EItemView named) { names |= named == kind && value == vnum; });
  return names;
}

// Slots are walked from Arg1 on and the first match is kept. A put reset with argument1 3001 and
// argument3 3010 gives 3001, the object being put, not the container.
std::optional<int32_t> NamedVnum(const CReset& reset, EItemView kind) {
  std::optional<int32_t> found;
  ForEachNamedVnum(reset, [&](int32_t value, EResetSlot, EItemView named) {
    if (named == kind && !found) found = value;
  });
  return found;
}

SResetValues ResetValuesOf(const CReset& reset) {
  SResetValues values{};
  for (EResetSlot slot : kResetSlots) values[static_cast<size_t>(slot)] = reset.*ResetSlotMember(slot);
  return values;
}

CMUDitem* NamedItem(const CTarnwickDoc& doc, EItemView kind, int32_t vnum) {
  switch (kind) {
    case EItemView::Mobile:
      return doc.FindMobileInAnyArea(vnum);
    case EItemView::Object:
      return doc.FindObjectInAnyArea(vnum);
    case EItemView::Room:
      return doc.FindRoomInAnyArea(vnum);
    default:
      return nullptr;
  }
}

// This document is searched first, so a vnum it holds reads as its summary even if another open
// area has the same vnum. Other kinds of item fall through to the missing text.
std::string NamedItemText(const CTarnwickDoc& doc, EItemView kind, int32_t vnum, const char* missing) {
  switch (kind) {
    case EItemView::Mobile:
      if (const CMobile* here = doc.FindMobile(vnum)) return here->GetSummary();
      if (const CMobile* elsewhere = doc.FindMobileInAnyArea(vnum)) return CTarnwickDoc::MobileDisplayName(elsewhere);
      break;
    case EItemView::Object:
      if (const CMUDObject* here = doc.FindObject(vnum)) return here->GetSummary();
      if (const CMUDObject* elsewhere = doc.FindObjectInAnyArea(vnum)) return CTarnwickDoc::ObjectDisplayName(elsewhere);
      break;
    case EItemView::Room:
      if (const CRoom* here = doc.FindRoom(vnum)) return here->GetSummary();
      if (const CRoom* elsewhere = doc.FindRoomInAnyArea(vnum)) return CTarnwickDoc::RoomDisplayName(elsewhere);
      break;
    default:
      break;
  }
  return WithNumber(missing, vnum);
}

const char* LockStateText(int32_t lock) {
  switch (lock) {
    case 0:
      return "open";
    case 1:
      return "closed";
    case 2:
      return "closed and locked";
    default:
      return "Bad lock";
  }
}

CExit* DoorExitOf(const CTarnwickDoc& doc, int32_t roomVnum, int32_t direction) {
  return CTarnwickDoc::FindExit(doc.FindRoomInAnyArea(roomVnum), direction);
}

// Works on the five values instead of a CReset, so numbers not stored in a reset can be explained
// too. An unknown letter or an unused slot gives an empty text.
std::string ResetArgumentMeaning(const CTarnwickDoc& doc, char command, EResetSlot slot, const SResetValues& values) {
  const SResetArgument& argument = ResetArgumentOf(command, slot);
  int32_t value = values[static_cast<size_t>(slot)];
  if (std::optional<EItemView> kind = NamedItemKind(argument.names))
    return NamedItemText(doc, *kind, value, argument.text);
  switch (argument.names) {
    case N::Door: {
      // A door number means nothing without its room, so a missing room is reported with Arg1's
      // own text and number.
      int32_t roomVnum = values[static_cast<size_t>(EResetSlot::Arg1)];
      const CRoom* room = doc.FindRoomInAnyArea(roomVnum);
      if (!room) return WithNumber(ResetArgumentOf(command, EResetSlot::Arg1).text, roomVnum);
      return DoorMeaning(*room, roomVnum, value);
    }
    case N::WearLocation:
      return doc.Tables().List(EList::WearList).NameOf(value, false);
    case N::LockState:
      return LockStateText(value);
    case N::Limit:
    case N::ExitCount:
      return WithNumber(argument.text, value);
    default:
      return {};
  }
}

// Read from the table: a command loads a mobile when its Arg1 names one, which holds for 'M'
// alone.
bool LoadsMobile(char letter) { return ResetArgumentOf(letter, EResetSlot::Arg1).names == N::Mobile; }

bool FollowsMobile(char letter) {
  const SResetCommand* command = ResetCommandOf(letter);
  return command && command->followsMobile;
}

// Meaningful only for a reset that LoadsMobile accepts; in other commands Arg1 is an object, a
// room or unused.
int32_t LoadedMobileVnum(const CReset& mobileReset) { return mobileReset.*ResetSlotMember(EResetSlot::Arg1); }

int32_t EquipLocationFor(const CMUDObject& object) {
  const CTables& tables = object.document.Tables();
  const CFlagNames& wear = tables.Flags(EFlags::Wear);
  const CValueList& locations = tables.List(EList::WearList);
  const std::vector<SValueEntry>& entries = locations.Entries();
  // Flags are tried from the lowest bit up, and one that matches no location gives way to the
  // next, so the lowest flag with a match decides. The 64-bit one is needed because shifting an
  // int by 32 or more is undefined.
  for (int bit = 0; bit < 64; ++bit) {
    if (!(object.wearFlags & (uint64_t{1} << bit))) continue;
    const std::string& flag = wear.Name(bit);
    // The flag's name must begin the location's name, not the reverse, and among several such
    // locations the first in the list wins.
    for (const SValueEntry& entry : entries)
      if (StartsWithIgnoringCase(entry.name, flag)) return entry.value;
  }
  for (const SValueEntry& entry : entries)
    if (StartsWithIgnoringCase(entry.name, "hold")) return entry.value;
  return kHoldLocation;
}
