/*
 * Fills and looks up the flag tables and value lists. A reset cuts the built-in registry texts at
 * '|' and feeds each piece to a flag slot or to CValueList::AddLine. Registry rows and table
 * arrays share one index, which is also the enumerator, so their orders must agree.
 */
#include "tables/Tables.h"

#include <charconv>
#include <string_view>

#include "tables/BuiltinTables.h"

namespace {

// Calls visit for each '|'-separated piece of a built-in text; the empty text has none.
template <typename Visit>
void ForEachPiece(std::string_view text, Visit visit) {
  // Given "a||b|" this visits "a", an empty piece and "b"; the trailing bar adds nothing because
  // the remainder is then empty.
  while (!text.empty()) {
    size_t bar = text.find('|');
    visit(text.substr(0, bar));
    if (bar == std::string_view::npos) break;
    text.remove_prefix(bar + 1);
  }
}

// Installs "BIT Name" pairs into an emptied table.
void InstallFlagNames(CFlagNames& table, std::string_view pairs) {
  table.Clear();
  ForEachPiece(pairs, [&table](std::string_view pair) {
    size_t space = pair.find(' ');
    int bit = 0;
    // The blank bounds the digits, so each pair must have one; "3 Name" puts Name in slot 3.
    std::from_chars(pair.data(), pair.data() + space, bit);
    table.SetName(bit, std::string(pair.substr(space + 1)));
  });
}

// The table whose registry row has the section name, and its enumerator; nullptr for none.
template <class TWhich, class TTable, class TRow, size_t N>
TTable* FindBySection(const std::string& section, std::array<TTable, N>& tables, const std::array<TRow, N>& registry,
                      TWhich* which) {
  for (size_t i = 0; i < N; ++i) {
    if (section != registry[i].section) continue;
    if (which) *which = static_cast<TWhich>(i);
    return &tables[i];
  }
  return nullptr;
}

}  // namespace

CTables::CTables() { ResetTablesToDefaults(); }

const char* CTables::SectionName(EFlags table) {
  return kFlagRegistry[static_cast<size_t>(table)].section;
}

const char* CTables::SectionName(EList list) {
  return kListRegistry[static_cast<size_t>(list)].section;
}

int CTables::Capacity(EFlags table) { return kFlagRegistry[static_cast<size_t>(table)].capacity; }

CFlagNames* CTables::FindFlags(const std::string& section, EFlags* which) {
  return FindBySection(section, flags_, kFlagRegistry, which);
}

CValueList* CTables::FindList(const std::string& section, EList* which) {
  return FindBySection(section, lists_, kListRegistry, which);
}

void CTables::ResetTablesToDefaults() {
  for (size_t i = 0; i < kFlagTableCount; ++i) InstallFlagNames(flags_[i], kFlagRegistry[i].builtinNames);
  // Constants is the first enumerator, so its list is filled before later lists look up value
  // names in it.
  const CValueList* constants = &List(EList::Constants);
  for (size_t i = 0; i < kValueListCount; ++i) {
    CValueList& list = lists_[i];
    list.Clear();
    // Starting at -1 gives a first row without a value 0.
    int32_t counter = -1;
    ForEachPiece(kListRegistry[i].builtinRows,
                 [&](std::string_view row) { list.AddLine(std::string(row), counter, constants); });
  }
}

std::string CTables::WeaponConditionName(int32_t condition) const {
  const CValueList& conditions = List(EList::WeaponCondition);
  // With 5 rows, condition 1 looks up value 4 and condition 5 looks up 0; the 64-bit subtraction
  // cannot overflow.
  return conditions.NameOf(static_cast<int64_t>(conditions.Size()) - condition, false);
}

int32_t CTables::WeaponConditionFromEntry(int32_t entryValue) const {
  // Inverts the lookup above: with 5 rows, entry value 4 gives condition 1. Unsigned arithmetic
  // wraps where signed would overflow.
  uint32_t count = static_cast<uint32_t>(List(EList::WeaponCondition).Size());
  return static_cast<int32_t>(count - static_cast<uint32_t>(entryValue));
}
