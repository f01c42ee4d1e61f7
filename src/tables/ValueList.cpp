/*
 * Keeps rows in the order added and searches them from the front, so among equal names or values
 * the earliest row wins. AddLine builds the list from configuration rows and uses ValueOf both to
 * refuse a repeated name and to resolve a value written as a name. The caller owns the counter and
 * passes it from row to row.
 */
#include "tables/ValueList.h"

#include "platform/ErrorException.h"
#include "platform/Text.h"

namespace {

// Leading part comparison for abbreviations: letters A-Z without regard to case, every
// other byte exactly.
bool IsAbbreviationOf(const std::string& text, const std::string& name) {
  if (text.empty() || text.size() > name.size()) return false;
  return StartsWithNoCase(name, text);
}

// An optional sign, then digits up to the first other character; no digits give 0.
int32_t LeadingDecimal(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Unsigned arithmetic wraps instead of overflowing, so 4294967297 reads as 1 and -2147483648
  // comes out exact.
  uint32_t value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) value = value * 10u + static_cast<uint32_t>(text[i] - '0');
  return static_cast<int32_t>(negative ? 0u - value : value);
}

}  // namespace

std::string CValueList::NameOf(int64_t value, bool fallback, bool* found) const {
  if (found) *found = false;
  // This return keeps front() below from being called on an empty list.
  if (entries_.empty() && fallback) return "0";
  for (const SValueEntry& entry : entries_) {
    // Comparing in 64 bits keeps a value beyond int32_t from matching a row by its low bits.
    if (static_cast<int64_t>(entry.value) == value) {
      if (found) *found = true;
      return entry.name;
    }
  }
  if (fallback) return entries_.front().name;
  return Format("Unknown=%i", static_cast<int32_t>(static_cast<uint32_t>(value)));
}

bool CValueList::ValueOf(const std::string& name, bool abbreviation, int32_t& value) const {
  for (const SValueEntry& entry : entries_) {
    bool match = abbreviation ? IsAbbreviationOf(name, entry.name) : EqualsNoCase(entry.name, name);
    if (match) {
      value = entry.value;
      return true;
    }
  }
  // The two-argument overload returns this 0 too, so its callers cannot tell a miss from a row
  // valued 0.
  value = 0;
  return false;
}

int32_t CValueList::ValueOf(const std::string& name, bool abbreviation) const {
  int32_t value = 0;
  ValueOf(name, abbreviation, value);
  return value;
}

bool CValueList::Contains(int32_t value) const {
  for (const SValueEntry& entry : entries_)
    if (entry.value == value) return true;
  return false;
}

void CValueList::AddLine(const std::string& line, int32_t& counter, const CValueList* constants) {
  size_t equals = line.find('=');
  if (equals == std::string::npos) {
    // The row is stored untrimmed with the next value: from -1, the rows a, b=5 and c get 0, 5 and
    // 6.
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1u);
    entries_.push_back({line, counter});
    return;
  }
  std::string name(Trim(std::string_view(line).substr(0, equals)));
  std::string valueText(Trim(std::string_view(line).substr(equals + 1)));
  if (name.empty()) ThrowError("Invalid list item format \"%s\" - null name", line.c_str());
  int32_t existing = 0;
  if (ValueOf(name, false, existing))
    ThrowError("List item \"%s\" is already in this list with value %i", name.c_str(), existing);
  if (valueText.empty()) ThrowError("Invalid list item format \"%s\" - null value", line.c_str());

  int32_t value = 0;
  char first = valueText.front();
  if (IsDigit(first) || first == '+' || first == '-') {
    value = LeadingDecimal(valueText);
  } else if (!(constants && constants->ValueOf(valueText, false, value)) &&
             !ValueOf(valueText, false, value)) {
    ThrowError("Invalid list item format \"%s\" - bad value", line.c_str());
  }
  // Reached only once the row has passed its checks, so a raised error leaves the list and counter
  // as they were.
  entries_.push_back({std::move(name), value});
  counter = value;
}
