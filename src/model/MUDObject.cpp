/*
 * Starts new objects from the document's default texts and puts an object's numeric values into
 * words. Which value means what depends on itemType, so GetValuesSummary chooses its wording by
 * type. Matches searches that same wording, which lets Find reach spell names and charges that are
 * stored only as numbers.
 */
#include "model/MUDObject.h"

#include "model/FieldTable.h"
#include "model/ItemText.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tables/ItemTypes.h"
#include "tables/Tables.h"

SObjectProfile::SObjectProfile(const SLimits& limits)
    : name(limits.objects.defaultname),
      shortDescription(limits.objects.defaultshortdescription),
      longDescription(limits.objects.defaultdescription) {}

CMUDObject::CMUDObject(CTarnwickDoc& doc)
    : CMUDitem(EItemView::Object, doc), SObjectProfile(doc.Limits()) {}

std::string CMUDObject::GetSummary() const { return Joined({"#", vnum, " ", shortDescription}); }

// Slots named "NONE" are left out, and a single 'NONE' stands in when no slot has a spell. Each
// name is quoted and followed by a blank, so two spells read as 'armor' 'bless' with a blank at
// the end.
std::string CMUDObject::SpellNames(std::initializer_list<int32_t> valueIndexes) const {
  std::string names;
  for (int32_t index : valueIndexes) {
    std::string spell = document.SkillNameOf(values[static_cast<size_t>(index)], true);
    if (spell != "NONE") names += "'" + spell + "' ";
  }
  return names.empty() ? "'NONE'" : names;
}

std::string CMUDObject::GetValuesSummary() const {
  const auto& v = values;
  switch (itemType) {
    case kItemLight:
      return v[2] == -1 ? "Hours left: infinite" : Format("Hours left: %i", v[2]);
    case kItemScroll:
    case kItemPotion:
    case kItemPill:
      return Format("Level %i, spell(s): %s", v[0], SpellNames({1, 2, 3}).c_str());
    case kItemWand:
    case kItemStaff:
      return Format("Level: %i, charges: %i, max charges: %i, spell: '%s'", v[0], v[1], v[2],
                    document.SkillNameOf(v[3], true).c_str());
    case kItemWeapon: {
      // The two numbers are written as dice: v[1] = 2 and v[2] = 6 give "Attack: 2d6".
      std::string text = Format("Attack: %id%i, weapon type: %s", v[1], v[2],
                                Tables().List(EList::AttackList).NameOf(v[3], false).c_str());
      // The fifth value is read as weapon flags in ROM areas only, and is not mentioned when no
      // flag is set.
      if (IsRomArea() && v[4] != 0)
        text += ", flags: " + FlagsToText(static_cast<uint32_t>(v[4]), Tables().Flags(EFlags::WeaponFlags));
      return text;
    }
    case kItemArmour:
      // Armour is shown with its sign reversed, so a stored 5 reads "AC: -5". Widening comes
      // before the negation because the lowest 32-bit value has no positive counterpart in 32
      // bits.
      return Format("AC: %lld, current AC: %lld", -static_cast<long long>(v[0]), -static_cast<long long>(v[1]));
    case kItemContainer:
      return Format("Capacity: %i", v[0]);
    case kItemDrinkContainer:
      return Format("Capacity: %i, quantity %i", v[0], v[1]);
    case kItemFood:
      return Format("Food value: %i", v[0]);
    case kItemSalve:
      return Format("Level %i, max charge: %i, charges: %i, delay: %i, spell(s): %s", v[0], v[1], v[2],
                    v[3], SpellNames({4, 5}).c_str());
    // Types without a wording give an empty text, so a Detail search for them rests on the
    // searched fields.
    default:
      return {};
  }
}

bool CMUDObject::Matches(const std::string& text, bool matchCase, ESearchKind kind) const {
  switch (kind) {
    case ESearchKind::Detail:
      return SearchedFieldsContain(*this, text, matchCase) || TextContains(GetValuesSummary(), text, matchCase);
    case ESearchKind::Vnum:
      return VnumMatches(text, 'O', vnum);
    default:
      return DefaultMatch(text, matchCase, kind);
  }
}
