#pragma once
// What each reset command's numbers are, in one table: the caption of the command's button
// on the reset form and, for each of the five numbers (Arg1, Arg2, Arg3, Extra, Arg4), its
// label, what it names (a mobile, an object, a room, a door of the Arg1 room, a wear location,
// a lock state, a count) and how its meaning reads. The reset form, the references lists, the
// delete of referenced items, the area checker, renumbering and the edits all read it.
//
// Also here, once: equip and give resets belong to the latest mobile reset before them, so a
// deleted mobile reset takes them along.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/Item.h"
#include "model/Reset.h"

class CExit;
class CMUDObject;
class CTables;
class CTarnwickDoc;

// The bounds a door reset's direction and lock state and a randomise reset's count of exits
// keep; the readers and the checker warn of numbers outside them.
inline constexpr int32_t kHighestDirection = 10;
inline constexpr int32_t kHighestLockState = 2;  // closed and locked
inline constexpr int32_t kMostRandomExits = 6;

// The five numbers of a reset, in the order of the reset form's rows.
enum class EResetSlot { Arg1, Arg2, Arg3, Extra, Arg4 };
constexpr size_t kResetSlotCount = 5;
constexpr std::array<EResetSlot, kResetSlotCount> kResetSlots = {EResetSlot::Arg1, EResetSlot::Arg2, EResetSlot::Arg3,
                                                                 EResetSlot::Extra, EResetSlot::Arg4};

// What a reset number names.
enum class EResetNames {
  Nothing,
  Mobile,        // a mobile vnum
  Object,        // an object vnum
  Container,     // the vnum of the object another is put into
  Room,          // a room vnum
  Door,          // the direction of a door of the Arg1 room
  WearLocation,  // a value of the wearlist list
  LockState,     // 0 open, 1 closed, 2 closed and locked
  Limit,         // how many of the mobile or object may be about
  ExitCount,     // how many exits a randomise reset shuffles
};

struct SResetArgument {
  const char* label = "";  // the row's label on the form; empty leaves it blank
  EResetNames names = EResetNames::Nothing;
  // How the meaning reads: for a mobile, object or room the text when no open area holds the
  // vnum ("Room #%i is not in this area"); for a limit or count the text of the number
  // ("limit = %i").
  const char* text = "";
  bool zeroNamesNothing = false;  // a vnum of 0 or less names nothing (an optional object)
};

struct SResetCommand {
  char letter;
  const char* caption;  // the form's button
  std::array<SResetArgument, kResetSlotCount> arguments;
  bool followsMobile = false;  // belongs to the latest mobile reset before it (equip, give)

  const SResetArgument& Argument(EResetSlot slot) const { return arguments[static_cast<size_t>(slot)]; }
};

// The nine commands in the order of the form's buttons: M O G E P D R T H.
std::span<const SResetCommand> ResetCommands();
// The command of a letter; none for a letter that is no reset command.
const SResetCommand* ResetCommandOf(char letter);
// The command's caption in lower case without its "&" ("mobile", "equip"); empty for a
// letter that is no reset command.
std::string ResetCommandWord(char letter);
// An argument of a command; a blank one (naming nothing) for an unknown letter.
const SResetArgument& ResetArgumentOf(char letter, EResetSlot slot);

// The reset's member and field name ("argument1", ..., "extra", "argument4") of a slot.
int32_t CReset::*ResetSlotMember(EResetSlot slot);
const char* ResetSlotFieldName(EResetSlot slot);
// The form's own label of a slot ("Arg1:", ..., "Extra:", "Arg4:").
const char* ResetSlotLabel(EResetSlot slot);

// Whether the slot names, for some command, an item or a door that a chooser and Go to can
// act on (Arg1, Arg2 and Arg3; not Extra or Arg4).
bool ResetSlotCanName(EResetSlot slot);

// The kind of item a number of this sort names by vnum: mobiles, objects (and containers) and
// rooms; none for the others.
std::optional<EItemView> NamedItemKind(EResetNames names);

// Calls visit(value, slot, kind) for each number of the reset that names a mobile, object or
// room by vnum (value is a reference into the reset, so renumbering can change it). Optional
// object vnums of 0 or less are passed over.
template <class TReset, class TVisit>
void ForEachNamedVnum(TReset& reset, TVisit visit) {
  const SResetCommand* command = ResetCommandOf(reset.command);
  if (!command) return;
  for (EResetSlot slot : kResetSlots) {
    const SResetArgument& argument = command->Argument(slot);
    std::optional<EItemView> kind = NamedItemKind(argument.names);
    auto& value = reset.*ResetSlotMember(slot);
    if (kind && !(argument.zeroNamesNothing && value <= 0)) visit(value, slot, *kind);
  }
}

// Whether the reset names the mobile, object or room (kind) with the vnum.
bool ResetNames(const CReset& reset, EItemView kind, int32_t vnum);
// The first vnum of a mobile, object or room (kind) the reset names; none when it names none.
std::optional<int32_t> NamedVnum(const CReset& reset, EItemView kind);

// The five numbers a reset form holds, by slot.
using SResetValues = std::array<int32_t, kResetSlotCount>;
SResetValues ResetValuesOf(const CReset& reset);

// What a number of a reset with that command means, as the read-only box beside it shows it;
// `values` are the reset's five numbers (a door's meaning reads its room from Arg1). Items of
// this area read as their summary, items of other open areas as their display name.
std::string ResetArgumentMeaning(const CTarnwickDoc& doc, char command, EResetSlot slot, const SResetValues& values);

// How an item a reset names reads: its summary in the document, its display name in another
// open area, else the missing text with the vnum ("#%i (not in area)").
std::string NamedItemText(const CTarnwickDoc& doc, EItemView kind, int32_t vnum,
                          const char* missing = "#%i (not in area)");
// The item with the vnum in any open area; none when no area holds it.
CMUDitem* NamedItem(const CTarnwickDoc& doc, EItemView kind, int32_t vnum);

// "open", "closed", "closed and locked" or "Bad lock".
const char* LockStateText(int32_t lock);
// The exit of the room of a door reset's Arg1 in the direction of its Arg2; none when either
// is missing.
CExit* DoorExitOf(const CTarnwickDoc& doc, int32_t roomVnum, int32_t direction);

// Whether the command loads a mobile that the equip and give resets after it belong to.
bool LoadsMobile(char letter);
// Whether a reset of that command belongs to the latest mobile reset before it.
bool FollowsMobile(char letter);
// The vnum of the mobile a mobile reset loads.
int32_t LoadedMobileVnum(const CReset& mobileReset);

// Walks the reset list in order, giving each reset with the mobile reset it belongs to: for
// an equip or give reset the latest mobile reset before it (none before the first); none for
// the other resets.
template <class TList, class TVisit>
void ForEachResetWithItsMobile(TList& resets, TVisit visit) {
  decltype(&**resets.begin()) mobile = nullptr;
  for (const auto& reset : resets) {
    if (LoadsMobile(reset->command)) mobile = reset.get();
    visit(*reset, FollowsMobile(reset->command) ? mobile : nullptr);
  }
}

// The resets that go when the chosen ones go, in list order: each chosen reset, and the equip
// and give resets that belong to a chosen mobile reset.
template <class TList, class TChosen>
auto ResetsGoingWith(TList& resets, TChosen chosen) {
  std::vector<decltype(resets.begin())> going;
  const CReset* mobile = nullptr;
  bool mobileGoes = false;
  for (auto it = resets.begin(); it != resets.end(); ++it) {
    const CReset& reset = **it;
    bool goes = chosen(reset);
    if (LoadsMobile(reset.command)) {
      mobile = &reset;
      mobileGoes = goes;
    } else if (mobile && mobileGoes && FollowsMobile(reset.command)) {
      goes = true;
    }
    if (goes) going.push_back(it);
  }
  return going;
}

// Where an equip reset of the object is best worn: the first wear location whose name starts
// with the name of one of the object's wear flags (a wield-only weapon gives Wield), else Hold.
int32_t EquipLocationFor(const CMUDObject& object);
