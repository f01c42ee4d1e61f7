/*
 * Formats, joins, compares and trims byte strings. Comparisons fold case through the inline
 * character helpers, so they do not depend on the locale. The trim functions return views into the
 * caller's text, which must outlive them.
 */
#include "platform/Text.h"

#include <cstdio>
#include <vector>

std::string VFormat(const char* format, va_list args) {
  // The first vsnprintf uses up its argument list, so it gets the copy and args stays fresh for a
  // second pass.
  va_list copy;
  va_copy(copy, args);
  char small[512];
  int length = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (length < 0) return {};
  // length excludes the closing NUL: 511 characters fit the buffer, while 512 need the second pass
  // with one extra byte, which resize then drops.
  if (static_cast<size_t>(length) < sizeof small) return std::string(small, static_cast<size_t>(length));
  std::string result(static_cast<size_t>(length) + 1, '\0');
  std::vsnprintf(result.data(), result.size(), format, args);
  result.resize(static_cast<size_t>(length));
  return result;
}

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string result = VFormat(format, args);
  va_end(args);
  return result;
}

std::string Joined(std::initializer_list<CTextPiece> pieces) {
  size_t length = 0;
  for (const CTextPiece& piece : pieces) length += piece.Text().size();
  std::string text;
  text.reserve(length);
  for (const CTextPiece& piece : pieces) text.append(piece.Text());
  return text;
}

const char* PluralS(long long count) { return count == 1 ? "" : "s"; }

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = ToLowerChar(c);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = ToUpperChar(c);
  return result;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ToLowerChar(a[i]) != ToLowerChar(b[i])) return false;
  return true;
}

int CompareNoCase(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // Unsigned, so bytes from 0x80 on sort after ASCII. Folding to lower case puts '_' before the
    // letters.
    unsigned char x = static_cast<unsigned char>(ToLowerChar(a[i]));
    unsigned char y = static_cast<unsigned char>(ToLowerChar(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // With equal leading parts the shorter text comes first: "room" before "rooms".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return prefix.size() <= text.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string_view TrimLeft(std::string_view text) {
  // For a text of blanks only, start ends at its size, which substr accepts and answers with an
  // empty view.
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  return text.substr(start);
}

std::string_view TrimRight(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return text.substr(0, end);
}

std::string_view Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }
