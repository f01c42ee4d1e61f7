/*
 * Supplies the text and row order behind the list views for skills, commands and skill affects,
 * with status lines and delete questions for these and socials. The column arrays, the column
 * enums and the cells built by the row functions share one numbering, so a change of column order
 * has to be made in all of them together. The sort functions turn a clicked column into a list of
 * columns to compare and hand it to RowOrder with a comparison for their own data. RowOrder sorts
 * indexes only, so the tables passed in are never rearranged and a caller maps each result back to
 * its element.
 */
#include "serverdata/TableLists.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <numeric>
#include <optional>

#include "platform/Text.h"
#include "serverdata/TableFields.h"
#include "tables/FlagNames.h"

namespace {

// The position of an entry is its column number: it has to agree with ESkillColumn, with the cell
// order in SkillRow and with the index into kSkillTies.
constexpr STableColumn kSkillColumns[] = {{"Type", 80}, {"Name", 150}, {"Slot", 50, true}, {"Affects", 50, true}};
// Same order as ECommandColumn, the cells of CommandRow and the entries of kCommandTies.
constexpr STableColumn kCommandColumns[] = {{"Name", 80}, {"Code", 200}, {"Level", 50, true}};
// There is no enum for these columns. AffectRowOrder uses the clicked position directly as the
// index into the cells of AffectRow, so both orders must match.
constexpr STableColumn kAffectColumns[] = {{"Affects", 90}, {"Modifier", 60}, {"Duration", 70}, {"Flags", 100}};

// Unscoped and based on size_t, so the values serve directly as indexes and can be listed in the
// vectors of tie columns without casts.
enum ESkillColumn : size_t { kSkillType, kSkillName, kSkillSlot, kSkillAffects };
enum ECommandColumn : size_t { kCommandName, kCommandCode, kCommandLevel };

// For each column, the columns compared in turn when it is clicked.
const std::vector<size_t> kSkillTies[] = {
    {kSkillType, kSkillName},
    {kSkillName},
    {kSkillSlot, kSkillType, kSkillName},
    {kSkillAffects, kSkillSlot, kSkillType, kSkillName},
};
// The entry at index n starts with column n, and each list ends with the name. Two commands of
// equal level are therefore ordered by code, and by name if the codes are equal too.
const std::vector<size_t> kCommandTies[] = {
    {kCommandName},
    {kCommandCode, kCommandName},
    {kCommandLevel, kCommandCode, kCommandName},
};

// The affect locations whose modifier holds `resist` flags.
constexpr int32_t kFirstResistLocation = 27;  // resistant
// Inclusive bound. The range 27 to 29 relies on the numbering of the `affects` list, where the
// built-in rows counted from 0 put resistant at 27, immune at 28 and susceptible at 29.
constexpr int32_t kLastResistLocation = 29;   // susceptible
// Added to a location to mark the caster's side: 1018 is location 18 (hitroll in the built-in
// list) with the caster mark.
constexpr int32_t kCasterLocation = 1000;

// Three-way result built from operator< alone: negative, zero or positive. It avoids subtraction,
// which could overflow for numbers far apart and would wrap for unsigned sizes.
template <class T>
int Compare(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// The rows sorted by the columns in turn; compare(a, b, column) orders two rows by a column.
std::vector<size_t> RowOrder(size_t count, const std::vector<size_t>& columns, bool ascending,
                             const std::function<int(size_t, size_t, size_t)>& compare) {
  // Starts as 0, 1, 2 and so on, the list's own order, which the stable sort then preserves among
  // equal rows. A count of zero gives an empty result.
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), size_t{0});
  // Descending order swaps the two arguments instead of reversing the finished list, so ties keep
  // their list order in both directions. Keys 5, 3, 5 give 1, 0, 2 ascending and 0, 2, 1
  // descending.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    // The first column that differs decides, and later columns are consulted only on a tie.
    for (size_t column : columns) {
      int result = ascending ? compare(a, b, column) : compare(b, a, column);
      if (result != 0) return result < 0;
    }
    // Rows equal in every column must compare as "not before" both ways, because std::stable_sort
    // requires a strict ordering.
    return false;
  });
  return order;
}

// Accepts a text only if all of it, apart from what Trim removes, is one decimal number that fits
// 64 bits. "-1" gives -1, while "12a", "1|2", "+5", an empty text and an overflowing number give
// nullopt.
std::optional<int64_t> WholeNumber(std::string_view text) {
  text = Trim(text);
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it can't use, so "12a" reports success with
  // the value 12. Comparing the end pointer with the end of the text is what rejects it.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// The spans point at arrays with static lifetime, so callers may keep them.
std::span<const STableColumn> SkillListColumns() { return kSkillColumns; }
std::span<const STableColumn> CommandListColumns() { return kCommandColumns; }
std::span<const STableColumn> AffectListColumns() { return kAffectColumns; }

// The row text, the sort by type and the delete question all take the name from here, so they
// agree on how an unlisted type is shown.
std::string SkillTypeName(int32_t type, const CTables& tables) {
  return tables.List(EList::SkillType).NameOf(type, false);
}

// The last cell is the number of affects, not their contents.
std::vector<std::string> SkillRow(const CSkill& skill, const CTables& tables) {
  return {SkillTypeName(skill.type, tables), skill.name, std::to_string(skill.slot),
          std::to_string(skill.affects.size())};
}

std::vector<std::string> CommandRow(const CCommand& command) {
  return {command.name, command.code, std::to_string(command.level)};
}

// Builds the cells from the stored location, modifier, duration and bit vector. The modifier and
// duration are texts, and a modifier that can't be read as a number is shown as it stands.
std::vector<std::string> AffectRow(const CSkillAffect& affect, const CTables& tables) {
  // The remainder drops the caster mark: 1027 becomes 27. A negative location keeps its sign, so
  // -1 stays -1 and is looked up as such.
  const int32_t location = affect.location % kCasterLocation;
  std::string type = tables.List(EList::Affects).NameOf(location, false);
  // Tests the stored location, since the reduced one no longer carries the mark.
  if (affect.location >= kCasterLocation) type += " (caster)";
  std::string modifier = affect.modifier;
  // Uses the reduced location, so 1027 is treated like 27. A modifier of "5" has bits 0 and 2 set,
  // Fire and Electricity in the built-in `resist` table. The cast keeps the low 32 bits, so "-1"
  // sets all of them. A formula or other non-number leaves the modifier unchanged.
  if (location >= kFirstResistLocation && location <= kLastResistLocation)
    if (std::optional<int64_t> bits = WholeNumber(affect.modifier))
      modifier = FlagsToText(static_cast<uint32_t>(*bits), tables.Flags(EFlags::Resist));
  return {type, modifier, affect.duration, SkillAffectBitText(affect.bitVector, tables)};
}

// Sorts by type name, not type number, and by slot and affect count as numbers, so slot 9 comes
// before slot 10. With the built-in names, Skill sorts before Spell although its number is higher.
std::vector<size_t> SkillRowOrder(const std::vector<CSkill>& skills, const CTables& tables, size_t column,
                                  bool ascending) {
  // Type names are looked up once per skill, because the comparison runs many times during the
  // sort. The vector runs parallel to `skills`, so the same index serves both.
  std::vector<std::string> types;
  for (const CSkill& skill : skills) types.push_back(SkillTypeName(skill.type, tables));
  // A column past the end is clamped to the last one, which keeps the array access in range.
  return RowOrder(skills.size(), kSkillTies[std::min(column, std::size(kSkillTies) - 1)], ascending,
                  [&](size_t a, size_t b, size_t by) {
                    // `by` comes from the tie list and can differ from the clicked column. The
                    // default branch handles the name.
                    switch (by) {
                      case kSkillType: return CompareNoCase(types[a], types[b]);
                      case kSkillSlot: return Compare(skills[a].slot, skills[b].slot);
                      case kSkillAffects: return Compare(skills[a].affects.size(), skills[b].affects.size());
                      default: return CompareNoCase(skills[a].name, skills[b].name);
                    }
                  });
}

// Works as SkillRowOrder does, including the clamped column. No texts need preparing, since code
// and name are compared straight from the commands and level as a number.
std::vector<size_t> CommandRowOrder(const std::vector<CCommand>& commands, size_t column, bool ascending) {
  return RowOrder(commands.size(), kCommandTies[std::min(column, std::size(kCommandTies) - 1)], ascending,
                  [&](size_t a, size_t b, size_t by) {
                    switch (by) {
                      case kCommandCode: return CompareNoCase(commands[a].code, commands[b].code);
                      case kCommandLevel: return Compare(commands[a].level, commands[b].level);
                      default: return CompareNoCase(commands[a].name, commands[b].name);
                    }
                  });
}

// Compares the cells exactly as AffectRow shows them, so numbers sort as text: "10" comes before
// "9". A location sorts by its name and a resistance modifier by its flag names.
std::vector<size_t> AffectRowOrder(const std::vector<CSkillAffect>& affects, const CTables& tables, size_t column,
                                   bool ascending) {
  // All cells are built before the sort, so each affect is formatted once and not at every
  // comparison.
  std::vector<std::vector<std::string>> rows;
  for (const CSkillAffect& affect : affects) rows.push_back(AffectRow(affect, tables));
  // The clamp protects the index into the row's cells inside the comparison below.
  column = std::min(column, std::size(kAffectColumns) - 1);
  // The braces make a list holding the single column number, so there are no tie columns and equal
  // cells fall back on the stable sort.
  return RowOrder(affects.size(), {column}, ascending,
                  [&](size_t a, size_t b, size_t by) { return CompareNoCase(rows[a][by], rows[b][by]); });
}

std::string SkillsStatusLine(size_t count) { return Format("%zu skills/spells/tongues/weapons", count); }
std::string CommandsStatusLine(size_t count) { return Format("%zu commands", count); }
std::string SocialsStatusLine(size_t count) { return Format("%zu socials", count); }

// The temporary type name lives until the end of the full expression, so its c_str() stays valid
// while Format runs.
std::string SkillDeleteQuestion(const CSkill& skill, const CTables& tables) {
  return Format("OK to delete the %s \"%s\"?", SkillTypeName(skill.type, tables).c_str(), skill.name.c_str());
}
std::string CommandDeleteQuestion(const CCommand& command) {
  return Format("OK to delete the command \"%s\"?", command.name.c_str());
}
std::string SocialDeleteQuestion(const CSocial& social) {
  return Format("OK to delete the social \"%s\"?", social.name.c_str());
}
