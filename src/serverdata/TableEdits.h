#pragma once
// The changes the editors make to the skills, commands and socials tables: add, replace and
// delete an entry. Each marks its table changed (a replace only when something differs), and
// the table stays sorted by name ignoring case, as a load leaves it.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "serverdata/ServerTables.h"
#include "serverdata/TableFields.h"

// Where each kind of entry lives in the tables, and the noun that names it in messages.
template <class TRecord>
struct STableOf;

template <>
struct STableOf<CSkill> {
  static constexpr auto records = &CServerTables::skills;
  static constexpr auto changed = &CServerTables::skillsChanged;
  static constexpr const char* noun = "skill";
};
template <>
struct STableOf<CCommand> {
  static constexpr auto records = &CServerTables::commands;
  static constexpr auto changed = &CServerTables::commandsChanged;
  static constexpr const char* noun = "command";
};
template <>
struct STableOf<CSocial> {
  static constexpr auto records = &CServerTables::socials;
  static constexpr auto changed = &CServerTables::socialsChanged;
  static constexpr const char* noun = "social";
};

namespace tableedits {

// Where an entry of the name goes: after every entry whose name sorts before it or equal.
template <class TRecord>
size_t PlaceByName(const std::vector<TRecord>& records, const std::string& name) {
  auto after = std::upper_bound(records.begin(), records.end(), name, [](const std::string& n, const TRecord& r) {
    return CompareNoCase(n, r.name) < 0;
  });
  return static_cast<size_t>(after - records.begin());
}

}  // namespace tableedits

// The name rule of an entry's dialog: a new entry may not take a name another entry holds
// (ignoring case); an edited one may keep its own name even where the table holds it twice,
// but may not take another entry's.
template <class TRecord>
SNameRule NameRuleOf(const CServerTables& tables, const TRecord* editing) {
  const std::vector<TRecord>& records = tables.*STableOf<TRecord>::records;
  SNameRule rule;
  rule.noun = STableOf<TRecord>::noun;
  rule.taken = [&records, editing](const std::string& name) {
    if (editing && editing->name == name) return false;
    return std::any_of(records.begin(), records.end(), [&](const TRecord& record) {
      return &record != editing && EqualsNoCase(record.name, name);
    });
  };
  return rule;
}

// Adds the entry in its place by name (after entries of an equal name) and marks the table
// changed. Gives the entry's index.
template <class TRecord>
size_t AddTableEntry(CServerTables& tables, TRecord entry) {
  std::vector<TRecord>& records = tables.*STableOf<TRecord>::records;
  size_t index = tableedits::PlaceByName(records, entry.name);
  records.insert(records.begin() + static_cast<std::ptrdiff_t>(index), std::move(entry));
  tables.*STableOf<TRecord>::changed = true;
  return index;
}

// Replaces the entry at the index when the new one differs, marking the table changed; a new
// name moves it to its place. Gives the entry's index afterwards.
template <class TRecord>
size_t ReplaceTableEntry(CServerTables& tables, size_t index, TRecord entry) {
  std::vector<TRecord>& records = tables.*STableOf<TRecord>::records;
  if (records[index] == entry) return index;
  tables.*STableOf<TRecord>::changed = true;
  if (CompareNoCase(records[index].name, entry.name) == 0) {
    records[index] = std::move(entry);
    return index;
  }
  records.erase(records.begin() + static_cast<std::ptrdiff_t>(index));
  index = tableedits::PlaceByName(records, entry.name);
  records.insert(records.begin() + static_cast<std::ptrdiff_t>(index), std::move(entry));
  return index;
}

template <class TRecord>
void DeleteTableEntry(CServerTables& tables, size_t index) {
  std::vector<TRecord>& records = tables.*STableOf<TRecord>::records;
  records.erase(records.begin() + static_cast<std::ptrdiff_t>(index));
  tables.*STableOf<TRecord>::changed = true;
}
