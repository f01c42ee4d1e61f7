/*
 * Turns a flag value into text by testing its bits against the table's slots.
 */
#include "tables/FlagNames.h"

std::string FlagsToText(uint64_t flags, const FlagNameArray& names) {
  std::string text;
  for (size_t bit = 0; bit < names.size(); ++bit) {
    if (!((flags >> bit) & 1)) continue;
    if (!text.empty()) text += ' ';
    text += names[bit];
  }
  return text;
}
