/*
 * Reads one section of named values and stores each through the pointer its directive carries.
 * ReadDirectiveSection takes a word, finds the directive of that name and lets ReadValue parse by
 * kind, then drops the rest of the line. The `seen` marks it leaves in the caller's span tell
 * which values were given, and serve its own check for required entries once "end" is reached.
 * Names are compared after the word is lowered, so a directive whose name holds capitals could not
 * match.
 */
#include "tables/ConfigDirectives.h"

#include "text/TextReader.h"
#include "platform/ErrorException.h"
#include "platform/Text.h"

namespace {

// The word is lowered first, so "Yes" and "YES" are accepted alike. Any other word has to leave
// through ThrowError, as no value is returned after it.
bool ReadYesNo(CTextReader& reader, const std::string& directive) {
  std::string value = ToLower(reader.ReadWord());
  if (value == "yes" || value == "y" || value == "true") return true;
  if (value == "no" || value == "n" || value == "false") return false;
  ThrowError("Directive \"%s\" value \"%s\" should be YES or NO", directive.c_str(), value.c_str());
}

// The kind and the pointer type in `target` must agree. A mismatch makes std::get throw
// std::bad_variant_access, which is a programming error and not the CErrorException raised for bad
// input.
void ReadValue(CTextReader& reader, SConfigDirective& directive) {
  switch (directive.kind) {
    case EConfigKind::Text: *std::get<std::string*>(directive.target) = reader.ReadString(true); break;
    case EConfigKind::Word: *std::get<std::string*>(directive.target) = reader.ReadWord(); break;
    case EConfigKind::Number: *std::get<int32_t*>(directive.target) = reader.ReadNumber(false); break;
    case EConfigKind::YesNo: *std::get<bool*>(directive.target) = ReadYesNo(reader, directive.name); break;
  }
}

// Returns a pointer into the caller's span so that `seen` can be set on the original, or null for
// an unknown name. With duplicate names the first entry wins.
SConfigDirective* Find(std::span<SConfigDirective> directives, const std::string& name) {
  for (SConfigDirective& directive : directives)
    if (directive.name == name) return &directive;
  return nullptr;
}

}  // namespace

void ReadDirectiveSection(CTextReader& reader, std::span<SConfigDirective> directives) {
  // Clears marks from an earlier read, so the same directives can be used for another section.
  for (SConfigDirective& directive : directives) directive.seen = false;
  for (;;) {
    std::string word = ToLower(reader.ReadWord());
    if (word == "*") {
      reader.ReadRestOfLine();
      continue;
    }
    if (word == "end") break;
    SConfigDirective* directive = Find(directives, word);
    if (!directive) ThrowError("Configuration directive \"%s\" unknown.", word.c_str());
    ReadValue(reader, *directive);
    // Set only after the value was read without an error. A directive given twice is accepted, and
    // the later value replaces the earlier one.
    directive->seen = true;
    reader.ReadRestOfLine();
  }
  // This can only be checked after "end", since directives may come in any order. The values read
  // are already stored when it raises.
  for (const SConfigDirective& directive : directives)
    if (directive.required && !directive.seen)
      ThrowError("Required entry \"%s\" not found.", directive.name.c_str());
}
