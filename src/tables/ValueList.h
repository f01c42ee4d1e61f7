#pragma once
// A value list: ordered (name, value) rows naming the values of a coded field.
#include <cstdint>
#include <string>
#include <vector>

struct SValueEntry {
  std::string name;
  int32_t value = 0;
};

class CValueList {
 public:
  // The name of the first row with the value. Without a match: the first row's name when
  // fallback is on ("0" for an empty list), else "Unknown=%i". found tells whether a row matched.
  std::string NameOf(int64_t value, bool fallback, bool* found = nullptr) const;
  // The value of the first row whose name equals the text ignoring case, or (abbreviation
  // on) of the first row the non-empty text is a leading part of. 0 and false without a match.
  bool ValueOf(const std::string& name, bool abbreviation, int32_t& value) const;
  int32_t ValueOf(const std::string& name, bool abbreviation = false) const;
  bool Contains(int32_t value) const;
  void Clear() { entries_.clear(); }
  // One configuration row, "name" or "name=value"; counter carries the last value from row
  // to row. A value written as a name is looked up in constants, then in this list.
  // Raises CErrorException with the row's message on a bad row.
  void AddLine(const std::string& line, int32_t& counter, const CValueList* constants);
  void Add(std::string name, int32_t value) { entries_.push_back({std::move(name), value}); }

  const std::vector<SValueEntry>& Entries() const { return entries_; }
  size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<SValueEntry> entries_;
};
