/*
 * Translates between the letters and numbers of area files and the values held in the model, and
 * describes how each ROM item type's five values are written. Nearly everything is driven by
 * constant tables that the functions search from the top, with a fallback when no row matches.
 * Pairs of functions share one table, so a changed row affects reading and writing, or setting and
 * checking, together.
 */
#include "formats/AreaCodes.h"

#include <iterator>

#include "model/Exit.h"
#include "tables/ItemTypes.h"
#include "text/TextWriter.h"

namespace {

struct SLetterValue {
  char letter;
  int32_t value;
};

// In falling order of value: a condition is written as the first letter it reaches.
constexpr SLetterValue kConditions[] = {{'P', 100}, {'G', 90}, {'A', 75}, {'W', 50},
                                        {'D', 25},  {'B', 10}, {'R', 0}};
// An unrecognised letter reads as 100, the same as 'P'.
constexpr int32_t kUnknownCondition = 100;

// Searched by letter and by value, so both columns must stay free of duplicates. The value 1 has
// no letter.
constexpr SLetterValue kFlagAffectKinds[] = {{'A', 0}, {'I', 2}, {'R', 3}, {'V', 4}};

// Each word goes with a pointer to a CMobile member, so one loop can handle every mask on
// whichever mobile it is given.
constexpr SRemoveMask kRemoveMasks[] = {
    {"act", &CMobile::removeAct}, {"aff", &CMobile::removeAffected}, {"off", &CMobile::removeOff},
    {"imm", &CMobile::removeImm}, {"res", &CMobile::removeRes},      {"vul", &CMobile::removeVuln},
    {"for", &CMobile::removeForm}, {"par", &CMobile::removeParts},
};

constexpr SRomValue kNumber{ERomValue::Number};
constexpr SRomValue kLetterNumber{ERomValue::LetterNumber};
constexpr SRomValue kLetters{ERomValue::Letters};
constexpr SRomValue kSpell{ERomValue::Spell};
// The "value0" text agrees with this entry's place in the weapon row, index 0; likewise the attack
// type is at index 3 and the liquid type at index 2. Moving an entry within a row means changing
// its text too.
constexpr SRomValue kWeaponType{ERomValue::Named, EList::Weapon, "value0", "weapon type", "weapon", "Weapon type",
                                "weapon type"};
constexpr SRomValue kAttackType{ERomValue::Named, EList::AttackList, "value3", "attack type", "attack", "Attack type",
                                "attack type"};
constexpr SRomValue kLiquidType{ERomValue::Named, EList::Liquid, "value2", "liquid type", "liquid type",
                                "Liquid type", "liquid type"};

struct SRomValueRow {
  int32_t itemType;
  std::array<SRomValue, 5> values;
};

constexpr std::array<SRomValue, 5> kSpellValues = {kNumber, kSpell, kSpell, kSpell, kSpell};
constexpr std::array<SRomValue, 5> kDeviceValues = {kNumber, kNumber, kNumber, kSpell, kNumber};
constexpr std::array<SRomValue, 5> kLiquidValues = {kNumber, kNumber, kLiquidType, kNumber, kNumber};
constexpr SRomValueRow kRomValueRows[] = {
    {kItemScroll, kSpellValues},
    {kItemPotion, kSpellValues},
    {kItemPill, kSpellValues},
    {kItemWand, kDeviceValues},
    {kItemStaff, kDeviceValues},
    {kItemWeapon, {kWeaponType, kNumber, kNumber, kAttackType, kLetters}},
    {kItemContainer, {kNumber, kLetters, kNumber, kNumber, kNumber}},
    {kItemDrinkContainer, kLiquidValues},
    {kItemFountain, kLiquidValues},
};
// Used for every item type without a row above.
constexpr std::array<SRomValue, 5> kOtherValues = {kLetterNumber, kLetterNumber, kLetterNumber, kLetterNumber,
                                                   kLetterNumber};

constexpr int32_t kSimpleClass = 3;
constexpr int32_t kSimpleAttribute = 13;

// The simple mobile's fixed fields and their values.
struct SSimpleNumber {
  int32_t SMobileProfile::*field;
  int32_t value;
};
// SetSimpleMobileFields writes these and HoldsSimpleMobileFields compares them, so a row added
// here takes part in both.
constexpr SSimpleNumber kSimpleNumbers[] = {
    {&SMobileProfile::strength, kSimpleAttribute},     {&SMobileProfile::intelligence, kSimpleAttribute},
    {&SMobileProfile::wisdom, kSimpleAttribute},       {&SMobileProfile::dexterity, kSimpleAttribute},
    {&SMobileProfile::constitution, kSimpleAttribute}, {&SMobileProfile::charisma, kSimpleAttribute},
    {&SMobileProfile::luck, kSimpleAttribute},         {&SMobileProfile::savePoisonDeath, 0},
    {&SMobileProfile::saveWand, 0},                    {&SMobileProfile::saveParaPetri, 0},
    {&SMobileProfile::saveBreath, 0},                  {&SMobileProfile::saveSpellStaff, 0},
    {&SMobileProfile::race, 0},                        {&SMobileProfile::mobClass, kSimpleClass},
    {&SMobileProfile::height, 0},                      {&SMobileProfile::weight, 0},
    {&SMobileProfile::numAttacks, 0},                  {&SMobileProfile::hitroll, 0},
    {&SMobileProfile::damroll, 0},
};
// Flag sets that must have no bit set in a simple mobile; kept apart because they are 64-bit
// fields.
constexpr uint64_t SMobileProfile::*kSimpleEmptyFlags[] = {
    &SMobileProfile::speaks,    &SMobileProfile::speaking,    &SMobileProfile::parts,
    &SMobileProfile::resistant, &SMobileProfile::immune,      &SMobileProfile::susceptible,
    &SMobileProfile::attacks,   &SMobileProfile::defenses,
};

}  // namespace

// The match is exact, so a lower-case 'p' is unknown.
int32_t ConditionOf(char letter) {
  for (const SLetterValue& row : kConditions)
    if (row.letter == letter) return row.value;
  return kUnknownCondition;
}

// Depends on the falling order: 80 misses 100 and 90 and stops at 75, giving 'A'. Reading 'A' back
// gives 75, so values between the steps are not kept.
char ConditionLetter(int32_t condition) {
  for (const SLetterValue& row : kConditions)
    if (condition >= row.value) return row.letter;
  // Only a negative condition gets here, and it takes the last letter, 'R'.
  return std::prev(std::end(kConditions))->letter;
}

// On false, where is left as the caller had it.
bool FlagAffectWhere(char letter, int32_t& where) {
  for (const SLetterValue& row : kFlagAffectKinds) {
    if (row.letter != letter) continue;
    where = row.value;
    return true;
  }
  return false;
}

// Gives the null character, not a letter, for a value outside the table such as 1; test for it
// before writing the result.
char FlagAffectLetter(int32_t where) {
  for (const SLetterValue& row : kFlagAffectKinds)
    if (row.value == where) return row.letter;
  return 0;
}

// A nonzero result from RomLockOf is written as a plain decimal number. Otherwise the low 32 bits
// go out as flag text, and the higher bits are dropped.
std::string RomExitLocks(uint64_t flags) {
  if (int32_t lock = RomLockOf(flags)) return std::to_string(lock);
  return FlagsToNumberText(flags & 0xFFFFFFFFu);
}

std::span<const SRemoveMask> RomRemoveMasks() { return kRemoveMasks; }

// The reference points into constant tables that last for the whole run, so callers may keep it.
const std::array<SRomValue, 5>& RomValueLayout(int32_t itemType) {
  for (const SRomValueRow& row : kRomValueRows)
    if (row.itemType == itemType) return row.values;
  return kOtherValues;
}

// Overwrites only the listed fields; the rest of the mobile stays as it was.
void SetSimpleMobileFields(CMobile& mobile) {
  for (const SSimpleNumber& row : kSimpleNumbers) mobile.*row.field = row.value;
  for (uint64_t SMobileProfile::*flags : kSimpleEmptyFlags) mobile.*flags = 0;
}

// One differing field is enough for false. Straight after SetSimpleMobileFields the answer is
// true.
bool HoldsSimpleMobileFields(const CMobile& mobile) {
  for (const SSimpleNumber& row : kSimpleNumbers)
    if (mobile.*row.field != row.value) return false;
  for (uint64_t SMobileProfile::*flags : kSimpleEmptyFlags)
    if (mobile.*flags != 0) return false;
  return true;
}
