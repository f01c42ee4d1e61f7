/*
 * Turns a stored number into readable text by switching on the field's kind: tables and fixed
 * words answer directly, while vnums go through one helper per item kind. Each helper asks the
 * given document first and the open areas second, and returns an empty string when neither has the
 * vnum. Found then puts a message with the number in place of the empty string. No result is kept,
 * so the text depends on which areas are open at the call.
 */
#include "model/ValueMeaning.h"

#include <string_view>

#include "model/Exit.h"
#include "model/MUDObject.h"
#include "model/Mobile.h"
#include "model/Room.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "serverdata/ServerDataContext.h"

namespace {

// A room's name in its own document, its display name from another open area, or none.
std::string RoomText(const CTarnwickDoc& doc, int32_t vnum, bool summary) {
  // The own document goes first, so a vnum also used in another open area shows the local name,
  // without an area suffix.
  if (const CRoom* room = doc.FindRoom(vnum)) return summary ? room->GetSummary() : room->name.str();
  if (const CRoom* room = doc.FindRoomInAnyArea(vnum)) return CTarnwickDoc::RoomDisplayName(room);
  return {};
}

std::string ObjectText(const CTarnwickDoc& doc, int32_t vnum) {
  if (const CMUDObject* object = doc.FindObject(vnum)) return object->shortDescription.str();
  if (const CMUDObject* object = doc.FindObjectInAnyArea(vnum)) return CTarnwickDoc::ObjectDisplayName(object);
  return {};
}

std::string MobileText(const CTarnwickDoc& doc, int32_t vnum) {
  if (const CMobile* mobile = doc.FindMobile(vnum)) return mobile->shortDescription.str();
  if (const CMobile* mobile = doc.FindMobileInAnyArea(vnum)) return CTarnwickDoc::MobileDisplayName(mobile);
  return {};
}

// The text found, or the pattern with its "%i" standing for the vnum.
std::string Found(std::string text, const char* missingPattern, int32_t vnum) {
  // Empty text also comes from an item whose own name is empty, and it gets the pattern too.
  if (!text.empty()) return text;
  std::string missing = missingPattern;
  // The pattern must contain "%i", or replace throws std::out_of_range. With 3001, "Object #%i not
  // in this area" gives "Object #3001 not in this area".
  missing.replace(missing.find("%i"), 2, std::to_string(vnum));
  return missing;
}

}  // namespace

std::string ObjectValueMeaning(const CTarnwickDoc& doc, const SObjectValueSlot& slot, int64_t value) {
  const CTables& tables = doc.Tables();
  auto vnum = static_cast<int32_t>(value);
  switch (slot.kind) {
    case EFieldKind::Skill:
      // Tested before the list check, so -1 reads "(none)" even with no skills loaded.
      if (value == -1) return "(none)";
      if (doc.workspace.serverData.skills.empty()) return "(Skill list not loaded)";
      return Found(doc.workspace.serverData.SkillNameOfSlot(vnum, false), "Unknown skill=%i", vnum);
    case EFieldKind::ListValue:
      if (slot.list == EList::RomSkill && value == -1) return "(none)";
      return tables.List(slot.list).NameOf(value, false);
    case EFieldKind::WeaponCondition:
      // A SMAUG server gives a weapon whose condition is 0 its full condition when it makes
      // the object, so a new weapon reads as the list's first (best) condition.
      if (value == 0) return tables.List(EList::WeaponCondition).NameOf(0, true);
      return tables.WeaponConditionName(vnum);
    case EFieldKind::YesNo:
      return value != 0 ? "Yes" : "No";
    case EFieldKind::Flags:
      return FlagsToText(static_cast<uint64_t>(value), tables.Flags(slot.flags));
    case EFieldKind::ObjectVnum:
      return value <= 0 ? "(no key)" : Found(ObjectText(doc, vnum), "Object #%i not in this area", vnum);
    case EFieldKind::RoomVnum:
      return value <= 0 ? "(no room)" : Found(RoomText(doc, vnum, false), "Room #%i not in this area", vnum);
    default:
      return {};
  }
}

std::string VnumFieldMeaning(const CMUDitem& item, const SField& field, int64_t value) {
  const SVnumMeaning& meaning = field.assist.vnum;
  // Found builds a string from missingFormat, so a null one must stop here.
  if (field.assist.kind != EAssist::Vnum || !meaning.missingFormat) return {};
  // With noneAtOrBelow 0, a value of 0 gives noneText and 1 is looked up.
  if (meaning.noneText && value <= meaning.noneAtOrBelow) return meaning.noneText;
  auto vnum = static_cast<int32_t>(value);
  const CTarnwickDoc& doc = item.document;
  switch (field.kind) {
    case EFieldKind::RoomVnum:
      // Only a room's own fields ask for the summary; a room from another area has its display
      // name either way.
      return Found(RoomText(doc, vnum, item.viewClass == EItemView::Room), meaning.missingFormat, vnum);
    case EFieldKind::ObjectVnum:
      return Found(ObjectText(doc, vnum), meaning.missingFormat, vnum);
    case EFieldKind::MobileVnum:
      return Found(MobileText(doc, vnum), meaning.missingFormat, vnum);
    default:
      return {};
  }
}
