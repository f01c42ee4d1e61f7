#pragma once
// The registries of flag tables and value lists, keyed by configuration section name.
#include <array>
#include <cstddef>
#include <string>

#include "tables/FlagNames.h"
#include "tables/ValueList.h"

// Flag tables in registry order.
enum class EFlags {
  Act, Affect, Attack, Defense, Parts, Resist, Language, Object, Wear, Room, Exit, Area,
  Form, Furniture, Container, WeaponFlags, Portal, Count
};

// Value lists in registry order.
enum class EList {
  Constants, Sex, Size, Race, Class, Position, Special, Weapon, Liquid, AttackList, Item,
  WearList, Affects, WeaponCondition, ArmourCondition, FoodCondition, AffectWhere, Sector,
  Direction, SkillType, Spell, SmaugSkill, RomSkill, Program, Count
};

constexpr size_t kFlagTableCount = static_cast<size_t>(EFlags::Count);
constexpr size_t kValueListCount = static_cast<size_t>(EList::Count);

class CTables {
 public:
  CTables();  // filled with the built-in defaults

  CFlagNames& Flags(EFlags table) { return flags_[static_cast<size_t>(table)]; }
  const CFlagNames& Flags(EFlags table) const { return flags_[static_cast<size_t>(table)]; }
  CValueList& List(EList list) { return lists_[static_cast<size_t>(list)]; }
  const CValueList& List(EList list) const { return lists_[static_cast<size_t>(list)]; }

  static const char* SectionName(EFlags table);
  static const char* SectionName(EList list);
  // How many names a configuration section may give the table: 32 or 64.
  static int Capacity(EFlags table);

  // Lookup by lower-case section name; nullptr when there is no such table.
  CFlagNames* FindFlags(const std::string& section, EFlags* which = nullptr);
  CValueList* FindList(const std::string& section, EList* which = nullptr);

  // Installs every built-in name and row.
  void ResetTablesToDefaults();

  // Weapon conditions are read from the end of the weaponcondition list.
  std::string WeaponConditionName(int32_t condition) const;
  int32_t WeaponConditionFromEntry(int32_t entryValue) const;

 private:
  std::array<CFlagNames, kFlagTableCount> flags_;
  std::array<CValueList, kValueListCount> lists_;
};
