#pragma once
// Small text helpers used everywhere in the core. Texts are the bytes read from files
// (mostly Latin-1); nothing here assumes UTF-8.
#include <cstdarg>
#include <string>
#include <string_view>

// printf-style formatting into a std::string of any length.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string VFormat(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

// The plural ending that follows a count in a message: "s" for every count but 1.
const char* PluralS(long long count);

// White space as the data files know it: blank, tab, CR, LF, vertical tab, form feed.
inline bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
inline bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
inline bool IsAlpha(char c) { return IsUpper(c) || IsLower(c); }
// Case changes touch the ASCII letters only, so 8-bit text keeps its bytes.
inline char ToLowerChar(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
inline char ToUpperChar(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Case-insensitive ordering (ASCII letters), for sorting tables by name.
int CompareNoCase(std::string_view a, std::string_view b);
// True when prefix is a leading part of text, ignoring the case of A-Z.
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);
