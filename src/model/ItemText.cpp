/*
 * Compares Find's search text with an item's texts and numbers; the vnum test builds on
 * LeadingDecimal.
 */
#include "model/ItemText.h"

#include "platform/Text.h"

bool TextContains(std::string_view text, const std::string& search, bool matchCase) {
  if (matchCase) return text.find(search) != std::string_view::npos;
  // Only the text is upper-cased here, so a search text still in lower case would not be found.
  return ToUpper(text).find(search) != std::string::npos;
}

bool AnyTextContains(std::initializer_list<std::string_view> texts, const std::string& search,
                     bool matchCase) {
  for (std::string_view text : texts)
    if (TextContains(text, search, matchCase)) return true;
  return false;
}

int64_t LeadingDecimal(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Past 18 digits no vnum can match any more; the value stops growing there.
  int64_t value = 0;
  // Later digits are skipped, not added, which keeps the value below 10^18 and within int64_t.
  // Leading zeros count towards the 18.
  for (int digits = 0; i < text.size() && IsDigit(text[i]); ++i)
    if (++digits <= 18) value = value * 10 + (text[i] - '0');
  return negative ? -value : value;
}

// The comparison is made in 64 bits, so 4294967297 does not wrap round to match vnum 1.
bool VnumMatches(const std::string& text, char letter, int32_t vnum) {
  if (!text.empty() && IsAlpha(text[0]))
    return text[0] == letter && LeadingDecimal(std::string_view(text).substr(1)) == vnum;
  return LeadingDecimal(text) == vnum;
}
