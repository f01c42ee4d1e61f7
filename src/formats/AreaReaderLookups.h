#pragma once
// The name lookups of one area load, cached by word: a word met on every mobile of a large
// world (a race, a position, a spell) costs one hash lookup after its first time.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "tables/Tables.h"

struct CServerTables;

class CAreaWordLookups {
 public:
  CAreaWordLookups(const CTables& tables, const CServerTables& serverData) : tables_(tables), serverData_(serverData) {}

  // The value of the first entry of the list whose name begins with the word, ignoring the
  // case of A-Z, as the ROM server looks its table words up; false when none does.
  bool ValueOf(EList list, const std::string& word, int32_t& value);
  // The slot of the first skill whose name begins with the word; -1 for none. Raises the
  // skills table's error when no skills table is loaded.
  int32_t SkillSlot(const std::string& word);

 private:
  struct SValue {
    bool found = false;
    int32_t value = 0;
  };

  const CTables& tables_;
  const CServerTables& serverData_;
  std::array<std::unordered_map<std::string, SValue>, kValueListCount> values_;
  std::unordered_map<std::string, int32_t> skillSlots_;
};
