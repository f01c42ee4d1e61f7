#pragma once
// One record of the skills table: a skill, spell, weapon skill, tongue, herb or racial
// ability, with the fields its file keywords carry.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One affect a skill applies.
struct CSkillAffect {
  std::string duration;  // an expression such as a level formula
  int32_t location = 0;  // modulo 1000 an `affects` list value; 1000 and more: on the caster
  std::string modifier;
  int32_t bitVector = 0;

  bool operator==(const CSkillAffect&) const = default;
};

// Skill types as the file's Type words give them.
enum ESkillType : int32_t {
  kSkillTypeUnknown = 0,
  kSkillTypeSpell = 1,
  kSkillTypeSkill = 2,
  kSkillTypeWeapon = 3,
  kSkillTypeTongue = 4,
  kSkillTypeHerb = 5,
  kSkillTypeRace = 6,
  kSkillTypeDisease = 7,
};

// Classes and races that have their own level and adept percentage.
constexpr size_t kSkillClassCount = 8;
constexpr size_t kSkillRaceCount = 8;

struct CSkill {
  std::string name;
  std::array<int32_t, kSkillClassCount> classLevels{};
  std::array<int32_t, kSkillClassCount> classAdepts{};
  std::array<int32_t, kSkillRaceCount> raceLevels{};
  std::array<int32_t, kSkillRaceCount> raceAdepts{};
  std::string code;  // the server function: a name of the `spell` or `smaugskill` list
  int32_t target = 0;
  int32_t minimumPosition = 0;
  int32_t slot = 0;  // what SMAUG areas store to name a spell
  int32_t mana = 0;
  int32_t rounds = 0;
  std::string damageMessage;
  std::string wearOffMessage;
  int32_t guild = 0;
  int32_t minimumLevel = 0;
  int32_t type = kSkillTypeUnknown;  // a value of the `skilltype` list
  // Packed: damage type (bits 0-2), action (3-5), class (6-8), power (9-10), named flags
  // from bit 11.
  int32_t flags = 0;
  int32_t info = 0;
  int32_t range = 0;
  std::string hitChar;
  std::string hitDest;
  std::string hitVict;
  std::string hitRoom;
  std::string missChar;
  std::string missVict;
  std::string missRoom;
  std::string dieChar;
  std::string dieVict;
  std::string dieRoom;
  std::string immChar;
  std::string immVict;
  std::string immRoom;
  std::string dice;
  int32_t value = 0;
  int32_t saves = 0;
  int32_t difficulty = 0;
  std::vector<CSkillAffect> affects;
  std::string components;
  std::string teachers;
  int32_t participants = 0;
  int32_t usageCount = 0;  // how often MUD programs use it; never written
  // Lines whose keyword the reader does not know, written back before "End" as they were read.
  std::vector<std::string> unknownLines;

  bool operator==(const CSkill&) const = default;
};
