#pragma once
// Text tests shared by the items' Find matches.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// True when text contains search; text is upper-cased first when matchCase is off (the
// search text then comes upper-cased already).
bool TextContains(std::string_view text, const std::string& search, bool matchCase);
bool AnyTextContains(std::initializer_list<std::string_view> texts, const std::string& search,
                     bool matchCase);

// The vnum search of mobiles (letter M), objects (O) and rooms (R): a text starting with a
// letter must start with the item's letter and the rest, read as a decimal number, must be the
// vnum; any other text, read as a decimal number, must be the vnum.
bool VnumMatches(const std::string& text, char letter, int32_t vnum);

// A decimal number at the start of the text after white space, with an optional sign; 0
// without digits.
int64_t LeadingDecimal(std::string_view text);
