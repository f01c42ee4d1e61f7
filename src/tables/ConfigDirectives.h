#pragma once
// Directive sections of the configuration file: lines "NAME VALUE" up to a word "end",
// each directive read by its kind into the value it sets.
#include <cstdint>
#include <span>
#include <string>
#include <variant>

class CTextReader;

enum class EConfigKind {
  Text,    // up to the next "~", possibly over several lines joined by CR LF
  Word,    // one word, or a quoted phrase
  Number,  // a decimal integer ("1|2" adds up)
  YesNo,   // yes / y / true or no / n / false
};

struct SConfigDirective {
  std::string name;  // lower case
  EConfigKind kind;
  // What the value is stored into: a number for Number, a text for Text and Word, a bool
  // for YesNo.
  std::variant<int32_t*, std::string*, bool*> target;
  bool required = false;
  bool seen = false;
};

// Reads directives until the word "end"; a "*" word makes the rest of its line a comment.
// Every value is stored as soon as it is read, so a failure keeps the directives before
// it. Raises CErrorException for an unknown directive, a bad value, or a required
// directive that was not given.
void ReadDirectiveSection(CTextReader& reader, std::span<SConfigDirective> directives);
