#pragma once
// Small text helpers used everywhere in the core. Texts are the bytes read from files
// (mostly Latin-1); nothing here assumes UTF-8.
#include <charconv>
#include <cstdarg>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/PackedText.h"

// printf-style formatting into a std::string of any length.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string VFormat(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

// One piece of Joined: a text as "%s" of its c_str() gives it (up to its first NUL byte), a
// character, or a number in decimal as "%i" gives it.
class CTextPiece {
 public:
  CTextPiece(const char* text) : text_(text) {}
  CTextPiece(const std::string& text) : text_(text.c_str()) {}
  CTextPiece(const CPackedText& text) : text_(text.c_str()) {}
  CTextPiece(char character) : digits_{character}, length_(1), inDigits_(true) {}
  CTextPiece(int number) {
    length_ = static_cast<unsigned char>(std::to_chars(digits_, digits_ + sizeof digits_, number).ptr - digits_);
    inDigits_ = true;
  }
  std::string_view Text() const { return inDigits_ ? std::string_view(digits_, length_) : text_; }

 private:
  std::string_view text_;
  char digits_[12] = {};  // "-2147483648"
  unsigned char length_ = 0;
  bool inDigits_ = false;
};

// The pieces one after another: what Format gives for a pattern of only "%s", "%c" and "%i",
// built without parsing a pattern, in one allocation.
std::string Joined(std::initializer_list<CTextPiece> pieces);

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
