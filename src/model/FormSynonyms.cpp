// The names the two forms give the same thing, and how names are compared across forms.
#include <cctype>
#include <string>
#include <string_view>

#include "model/FormConversion.h"
#include "model/FormSynonyms.h"
#include "tables/Tables.h"

namespace {

// One meaning named differently by the two forms' tables, by configuration section.
struct SSynonym {
  const char* section;
  const char* smaug;
  const char* rom;
};

// Each row is compared through MeaningKey on both sides, so "mortally wounded" also answers to
// "Mortally_Wounded". SynonymIn takes the first row that fits, so within one section a name should
// stand only once in each column.
constexpr SSynonym kSynonyms[] = {
    {"item", "drinkcon", "drink"},
    {"item", "corpse", "npc_corpse"},
    {"item", "corpse_pc", "pc_corpse"},
    {"position", "standing", "stand"},
    {"position", "mortally wounded", "mort"},
    {"position", "incapacitated", "incap"},
    {"position", "stunned", "stun"},
    {"position", "sleeping", "sleep"},
    {"position", "resting", "rest"},
    {"position", "sitting", "sit"},
    {"position", "fighting", "fight"},
    {"sector", "in a room", "inside"},
    {"sector", "in a city", "city"},
    {"sector", "in a field", "field"},
    {"sector", "in a forest", "forest"},
    {"sector", "hills", "hills"},
    {"sector", "on a mountain", "mountain"},
    {"sector", "in the water", "water swim"},
    {"sector", "in rough water", "water noswim"},
    {"sector", "in the air", "air"},
    {"sector", "in a desert", "desert"},
    // ROM's saving throw is one, against spells above all; SMAUG keeps one per kind.
    {"affects", "save_spell", "saves"},
    {"affects", "save_para", "save_petri"},
};

// The weapon class a SMAUG attack type stands for in ROM.
struct SWeaponClass {
  // Written as MeaningKey would leave it, in lower case without separators, because
  // WeaponClassOfAttack compares the key with this text directly.
  const char* attack;
  const char* weaponClass;
};
constexpr SWeaponClass kWeaponClasses[] = {
    {"slice", "sword"},  {"slash", "sword"},  {"stab", "dagger"}, {"pierce", "dagger"}, {"thrust", "spear"},
    {"pound", "mace"},   {"crush", "mace"},   {"smash", "mace"},  {"beating", "mace"},  {"thwack", "mace"},
    {"chop", "axe"},     {"cleave", "axe"},   {"whip", "whip"},
};

}  // namespace

// The cast to unsigned char is needed because tolower is undefined for the negative values a plain
// char can hold. Example: "Water-NoSwim" becomes "waternoswim".
std::string MeaningKey(std::string_view name) {
  std::string key;
  for (char c : name)
    if (c != '_' && c != ' ' && c != '-') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// Reads the table in either direction: for a ROM source the rom column is matched and the smaug
// one returned, for any other form the reverse. Example: "Mort" in section "position" from ROM
// gives "mortally wounded".
std::string SynonymIn(const char* section, const std::string& name, EAreaType from) {
  std::string key = MeaningKey(name);
  for (const SSynonym& synonym : kSynonyms) {
    // The string_view makes this a comparison of characters; two plain char pointers would be
    // compared by address.
    if (std::string_view(synonym.section) != section) continue;
    const char* own = from == EAreaType::Rom ? synonym.rom : synonym.smaug;
    const char* other = from == EAreaType::Rom ? synonym.smaug : synonym.rom;
    if (MeaningKey(own) == key) return other;
  }
  return {};
}

// Tries the name itself before its synonym, so a name the target list has wins over a translated
// one. Example: "corpse" from SMAUG is looked up as "corpse" first and as "npc_corpse" only when
// that fails. When entries share a name, the first in the list's order gives the value.
std::optional<int32_t> ValueOfMeaning(EList list, const std::string& name, EAreaType from, const CTables& target) {
  if (name.empty()) return std::nullopt;
  for (const std::string& candidate : {name, SynonymIn(CTables::SectionName(list), name, from)}) {
    // SynonymIn returns an empty text when it has no row; its empty key must not be compared with
    // the entries, or it could match one without a name.
    if (candidate.empty()) continue;
    std::string key = MeaningKey(candidate);
    for (const SValueEntry& entry : target.List(list).Entries())
      if (MeaningKey(entry.name) == key) return entry.value;
  }
  return std::nullopt;
}

// Works like ValueOfMeaning but returns a bit number from 0 to 63, not a mask; the lowest bit with
// a fitting name wins.
std::optional<int> BitOfMeaning(EFlags table, const std::string& name, EAreaType from, const CTables& target) {
  if (name.empty()) return std::nullopt;
  const CFlagNames& flags = target.Flags(table);
  for (const std::string& candidate : {name, SynonymIn(CTables::SectionName(table), name, from)}) {
    if (candidate.empty()) continue;
    std::string key = MeaningKey(candidate);
    for (int bit = 0; bit < 64; ++bit)
      if (!flags.Name(bit).empty() && MeaningKey(flags.Name(bit)) == key) return bit;
  }
  return std::nullopt;
}

// The result points to a string literal, so it stays valid and must not be freed. Example:
// "Pierce" gives the key "pierce" and so "dagger".
const char* WeaponClassOfAttack(const std::string& attack) {
  std::string key = MeaningKey(attack);
  for (const SWeaponClass& row : kWeaponClasses)
    if (key == row.attack) return row.weaponClass;
  return "exotic";
}
