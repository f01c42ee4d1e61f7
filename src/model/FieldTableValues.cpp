// The fields whose meaning depends on another field: the six values of an object by its item
// type, and the bits of a ROM affect by its kind.
#include <array>
#include <span>

#include "model/FieldTable.h"

namespace {

// Works out how a value is labelled and edited when another number decides its meaning. For an
// object value, the area type picks one of two constant tables, the item type picks a row, and the
// value's index picks one of six slots in it. A ROM affect's bits take their flag table directly
// from the affect's kind. Both lookups only read constant data, so they can be called in any
// order, and an unknown type or kind gives an empty answer instead of an error.
struct SValueRow {
  int32_t itemType;
  std::array<SObjectValueSlot, 6> slots;
};

// EFlags::Count and EList::Count stand for no table, so a slot names a table only when its kind
// reads one. A label alone gives a plain number.
constexpr SObjectValueSlot Slot(const char* label, EFieldKind kind = EFieldKind::Number,
                                EFlags flags = EFlags::Count, EList list = EList::Count,
                                const char* question = nullptr) {
  // Value-initialising first leaves any member not assigned below at its default.
  SObjectValueSlot slot{};
  slot.label = label;
  slot.kind = kind;
  slot.flags = flags;
  slot.list = list;
  slot.question = question;
  return slot;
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
// The question is a second wording beside the label, such as "Poisoned?" for "Poison?:"; the other
// helpers leave it null.
constexpr SObjectValueSlot YesNo(const char* label, const char* question) {
  return Slot(label, EFieldKind::YesNo, EFlags::Count, EList::Count, question);
}
constexpr SObjectValueSlot Key(const char* label) { return Slot(label, EFieldKind::ObjectVnum); }
constexpr SObjectValueSlot Room(const char* label) { return Slot(label, EFieldKind::RoomVnum); }
// Holds the place of an unused value so that later slots keep their index: in ROM type 12 it fills
// index 1, which keeps "Flags:" at index 2.
constexpr SObjectValueSlot kNone = Slot("");

// Position in a row is the value's index, so slots must not be reordered. Labels do not identify a
// slot: type 60 has "Spell:" at both 4 and 5.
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

// Shared by ROM types 2, 10 and 26, so a change here alters all three.
constexpr std::array<SObjectValueSlot, 6> kRomSpells = {N("Spell level:"), RomSpell("Spell 1:"),
                                                        RomSpell("Spell 2:"), RomSpell("Spell 3:"),
                                                        RomSpell("Spell 4:"), kNone};

// The same item type can read differently here: index 1 of type 15 is flags from the Container
// table, but a plain number in the SMAUG rows.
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
    {29, {N("Num. charges:"), kNone, FlagsOf("Gate flag:", EFlags::Portal), Room("Room vnum:"), kNone, kNone}},
};

}  // namespace

EFlags AffectBitsTable(std::optional<int64_t> where) {
  // Must come before the switch, because dereferencing an empty optional is undefined.
  if (!where) return EFlags::Count;
  switch (*where) {
    case 0:
      return EFlags::Affect;
    case 2:
    case 3:
    case 4:
      return EFlags::Resist;
    case 5:
      return EFlags::WeaponFlags;
    default:
      return EFlags::Count;
  }
}

// For example, ROM, item type 15 and index 2 give "Key vnum:", edited as an object vnum.
SObjectValueSlot ObjectValueSlot(EAreaType areaType, int32_t itemType, size_t index) {
  // Every area type other than ROM, Unset included, uses the SMAUG rows. The explicit spans keep
  // each table's length, which the bare arrays would lose by decaying to pointers in the
  // conditional.
  std::span<const SValueRow> rows = areaType == EAreaType::Rom ? std::span<const SValueRow>(kRomValues)
                                                               : std::span<const SValueRow>(kSmaugValues);
  // The array's subscript is unchecked, so this limit must match the size of slots.
  if (index >= 6) return {};
  // The first matching row wins, so a second row for the same item type would never be reached.
  for (const SValueRow& row : rows)
    if (row.itemType == itemType) return row.slots[index];
  // An item type without a row gets a default slot, not kNone.
  return {};
}
