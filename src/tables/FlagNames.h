#pragma once
// A flag table: names for the 64 bits of a flag set; an empty slot means the bit has no name.
#include <array>
#include <cstdint>
#include <string>

using FlagNameArray = std::array<std::string, 64>;

class CFlagNames {
 public:
  const std::string& Name(int bit) const { return names_[static_cast<size_t>(bit)]; }
  void SetName(int bit, std::string name) { names_[static_cast<size_t>(bit)] = std::move(name); }
  void Clear() { names_.fill({}); }
  const FlagNameArray& Names() const { return names_; }

 private:
  FlagNameArray names_{};
};

// The names of the set bits, lowest first, each preceded by one blank when the text so far
// is not empty (so an unnamed set bit adds only the separator).
std::string FlagsToText(uint64_t flags, const FlagNameArray& names);
inline std::string FlagsToText(uint64_t flags, const CFlagNames& table) {
  return FlagsToText(flags, table.Names());
}
