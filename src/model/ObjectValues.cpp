/*
 * Holds one row per described item type for each of the two forms, SMAUG and ROM, and answers two
 * questions from those rows. ObjectValueSlot looks up a single slot, while ValueVnumsOf gathers
 * the slots that name a vnum into a list kept for the rest of the run. The small builder functions
 * make the slots, so a change to a row reaches both answers.
 */
#include "model/ObjectValues.h"

#include <vector>

#include "platform/TableRows.h"

namespace {

// The rows of one form, by the item type's number in the item list.
struct SValueRow {
  int32_t itemType;
  // A slot's place here is the index of the value it describes in the object's values, so a value
  // without a meaning still needs kNone to keep the later ones in place.
  std::array<SObjectValueSlot, kObjectValueCount> slots;
};

// The defaults describe a plain number: Count stands for no flag set and no list, and an empty
// names keeps the slot out of ValueVnumsOf. Only the slots built with a names argument are
// reported there; the label and the kind play no part in it.
constexpr SObjectValueSlot Slot(const char* label, EFieldKind kind = EFieldKind::Number,
                                EFlags flags = EFlags::Count, EList list = EList::Count,
                                const char* question = nullptr, std::optional<EVnumKind> names = std::nullopt) {
  return {label, kind, flags, list, question, names};
}
constexpr SObjectValueSlot N(const char* label) { return Slot(label); }
constexpr SObjectValueSlot Skill(const char* label) { return Slot(label, EFieldKind::Skill); }
constexpr SObjectValueSlot Condition(const char* label) { return Slot(label, EFieldKind::WeaponCondition); }
constexpr SObjectValueSlot RomSpell(const char* label) {
  return Slot(label, EFieldKind::ListValue, EFlags::Count, EList::RomSkill);
}
constexpr SObjectValueSlot ListOf(const char* label, EList list) {
  return Slot(label, EFieldKind::ListValue, EFlags::Count, list);
}
constexpr SObjectValueSlot FlagsOf(const char* label, EFlags flags) { return Slot(label, EFieldKind::Flags, flags); }
constexpr SObjectValueSlot YesNo(const char* label, const char* question) {
  return Slot(label, EFieldKind::YesNo, EFlags::Count, EList::Count, question);
}
// Sets the kind and the names together: the kind drives the form, the names drive ValueVnumsOf. A
// slot given just the kind would look the same on the form but be left out of the list of vnums.
constexpr SObjectValueSlot Key(const char* label) {
  return Slot(label, EFieldKind::ObjectVnum, EFlags::Count, EList::Count, nullptr, EVnumKind::Object);
}
constexpr SObjectValueSlot Room(const char* label) {
  return Slot(label, EFieldKind::RoomVnum, EFlags::Count, EList::Count, nullptr, EVnumKind::Room);
}
// The key of a locked ROM portal, as the server reads it; the form shows it as a plain number.
constexpr SObjectValueSlot kPortalKey = Slot("", EFieldKind::Number, EFlags::Count, EList::Count, nullptr,
                                             EVnumKind::Object);
constexpr SObjectValueSlot kNone = Slot("");

// The same item type can read its values differently in the two tables: value 0 of type 5 is a
// condition here and a weapon class from a list in kRomValues. The rows of types 36 and 37 mention
// vnums in their labels but are plain numbers, so ValueVnumsOf does not list them.
const SValueRow kSmaugValues[] = {
    {1, {kNone, kNone, N("Hours left:"), kNone, kNone, kNone}},
    {2, {N("Spell level:"), Skill("Spell 1:"), Skill("Spell 2:"), Skill("Spell 3:"), kNone, kNone}},
    {3, {N("Level:"), N("Max charges:"), N("Charges:"), Skill("Spell:"), kNone, kNone}},
    {4, {N("Spell level:"), N("Max charges:"), N("Charges:"), Skill("Spell:"), kNone, kNone}},
    {5, {Condition("Condition:"), N("Num dice:"), N("Size dice:"),
         ListOf("Weapon type:", EList::AttackList), kNone, kNone}},
    {8, {N("Type:"), N("Condition:"), kNone, kNone, kNone, kNone}},
    {9, {N("Current AC:"), N("Original AC:"), kNone, kNone, kNone, kNone}},
    {10, {N("Spell level:"), Skill("Spell 1:"), Skill("Spell 2:"), Skill("Spell 3:"), kNone, kNone}},
    {15, {N("Capacity:"), N("Flags:"), Key("Key vnum:"), N("Condition:"), kNone, kNone}},
    {17, {N("Capacity:"), N("Quantity:"), N("Liquid #:"), YesNo("Poison?:", "Poisoned?"), kNone, kNone}},
    {18, {N("Lock #:"), kNone, kNone, kNone, kNone, kNone}},
    {19, {N("Food value:"), N("Condition:"), N("?:"), YesNo("Poison?:", "Poisoned?"), kNone, kNone}},
    {20, {N("# coins:"), N("Coin type:"), kNone, kNone, kNone, kNone}},
    {26, {N("Spell level:"), Skill("Spell 1:"), Skill("Spell 2:"), Skill("Spell 3:"), N("Food value:"), kNone}},
    {32, {N("?:"), N("Charges:"), N("Herb #:"), kNone, kNone, kNone}},
    {36, {N("Lever flags:"), N("Vnum/sn:"), N("Vnum:"), N("Vnum/value:"), kNone, kNone}},
    {37, {N("Lever flags:"), N("Vnum/sn:"), N("Vnum:"), N("Vnum/value:"), kNone, kNone}},
    {44, {N("Charges:"), N("Type:"), N("Level:"), N("Flags:"), kNone, kNone}},
    {60, {N("Spell level:"), N("Max charge:"), N("Charges:"), N("Delay:"), Skill("Spell:"), Skill("Spell:")}},
};

// Shared by types 2, 10 and 26 of the ROM table, so an edit here changes all three. It has four
// spells, in values 1 to 4, where the SMAUG rows of these types have three.
constexpr std::array<SObjectValueSlot, kObjectValueCount> kRomSpells = {N("Spell level:"), RomSpell("Spell 1:"),
                                                        RomSpell("Spell 2:"), RomSpell("Spell 3:"),
                                                        RomSpell("Spell 4:"), kNone};

const SValueRow kRomValues[] = {
    {1, {kNone, kNone, N("Hours left:"), kNone, kNone, kNone}},
    {2, kRomSpells},
    {3, {N("Level:"), N("Max charges:"), N("Current charges:"), RomSpell("Spell:"), kNone, kNone}},
    {4, {N("Spell level:"), N("Max charges:"), N("Charges:"), RomSpell("Sn:"), kNone, kNone}},
    {5, {ListOf("Weapon class:", EList::Weapon), N("Num dice:"), N("Size dice:"),
         ListOf("Weapon type:", EList::AttackList), FlagsOf("Flags:", EFlags::WeaponFlags), kNone}},
    {9, {N("AC pierce:"), N("AC bash:"), N("AC slash:"), N("AC magic:"), kNone, kNone}},
    {10, kRomSpells},
    {12, {N("Max. people:"), kNone, FlagsOf("Flags:", EFlags::Furniture), N("Mana regen.:"), N("HP regen.:"), kNone}},
    {15, {N("Max. total wt:"), FlagsOf("Flags:", EFlags::Container), Key("Key vnum:"), N("Max single weight:"),
          N("Weight multiplier %:"), kNone}},
    {17, {N("Capacity:"), N("Quantity:"), ListOf("Liquid type:", EList::Liquid), YesNo("Poison?:", "Poisoned?"),
          kNone, kNone}},
    {18, {YesNo("Keep?:", "Keep?"), kNone, kNone, kNone, kNone, kNone}},
    {19, {N("Fill value:"), N("Sate value:"), kNone, YesNo("Poison?:", "Poisoned?"), kNone, kNone}},
    {20, {N("Silver value:"), N("Gold value:"), kNone, kNone, kNone, kNone}},
    {25, {kNone, kNone, ListOf("Liquid type:", EList::Liquid), YesNo("Poison?:", "Poisoned?"), kNone, kNone}},
    {26, kRomSpells},
    {29, {N("Num. charges:"), kNone, FlagsOf("Gate flag:", EFlags::Portal), Room("Room vnum:"), kPortalKey, kNone}},
};

// Any area type other than Rom gets the SMAUG rows. ValueVnumsOf makes the same choice again at
// its end, so a third table would have to be added in both places.
std::span<const SValueRow> RowsOf(EAreaType areaType) {
  if (areaType == EAreaType::Rom) return kRomValues;
  return kSmaugValues;
}

}  // namespace

SObjectValueSlot ObjectValueSlot(EAreaType areaType, int32_t itemType, size_t index) {
  const SValueRow* row = FindRow(RowsOf(areaType), &SValueRow::itemType, itemType);
  // An unlisted type and an index of 6 or more both give the default slot, so a caller can ask for
  // any pair without checking first. For example, ROM type 15 with index 2 gives the "Key vnum:"
  // slot, and index 6 gives an empty label.
  if (!row || index >= kObjectValueCount) return {};
  return row->slots[index];
}

std::span<const SValueVnum> ValueVnumsOf(EAreaType areaType) {
  auto collect = [](std::span<const SValueRow> rows) {
    std::vector<SValueVnum> named;
    for (const SValueRow& row : rows)
      for (size_t index = 0; index < kObjectValueCount; ++index)
        if (std::optional<EVnumKind> kind = row.slots[index].names)
          named.push_back({row.itemType, static_cast<int>(index), *kind});
    return named;
  };
  // Both lists are built on the first call, whichever form is asked for, and stay alive
  // afterwards, which keeps the returned spans valid. SMAUG yields one entry, type 15 value 2
  // (object); ROM yields that one, then type 29 value 3 (room) and type 29 value 4 (object).
  static const std::vector<SValueVnum> smaug = collect(kSmaugValues);
  static const std::vector<SValueVnum> rom = collect(kRomValues);
  return areaType == EAreaType::Rom ? rom : smaug;
}
