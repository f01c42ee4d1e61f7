/*
 * Builds random names by joining one part from each of three lists, read from a text that markers
 * divide. Loading passes from the prompt to the file to the parser, and each stage clears the
 * lists first, so a cancelled or failed load also drops the names held before. Only a text with
 * all four markers in order sets loaded_; without it NextName gives an empty string.
 */
#include "tools/NameGenerator.h"

#include "platform/Text.h"
#include "text/FileIO.h"

namespace {

// The file's lines, each trimmed of white space at both ends.
class CTrimmedLines {
 public:
  explicit CTrimmedLines(std::string_view text) : text_(text) {}
  bool Next(std::string_view& line) {
    if (position_ >= text_.size()) return false;
    size_t end = text_.find('\n', position_);
    if (end == std::string_view::npos) end = text_.size();
    line = Trim(text_.substr(position_, end - position_));
    // One past the line feed. After a last line without one this lies beyond the size, which the
    // test at the top takes as the end; a final line feed adds no empty line.
    position_ = end + 1;
    return true;
  }

 private:
  std::string_view text_;
  size_t position_ = 0;
};

}  // namespace

void CNameGenerator::Clear() {
  loaded_ = false;
  beginnings_.clear();
  middles_.clear();
  endings_.clear();
}

bool CNameGenerator::ReadNames(std::string_view text, std::string& error) {
  Clear();
  // Each marker ends the list before it: lines before [start] are ignored.
  struct SSection {
    const char* marker;
    std::vector<std::string>* parts;
  };
  // Each marker is paired with the list of the lines before it, so [middle] closes the beginnings.
  const SSection sections[] = {{"[start]", nullptr}, {"[middle]", &beginnings_}, {"[end]", &middles_}, {"[stop]", &endings_}};
  CTrimmedLines lines(text);
  for (const SSection& section : sections) {
    std::string_view line;
    for (;;) {
      if (!lines.Next(line)) {
        error = Format("No %s in names file", section.marker);
        return false;
      }
      if (EqualsNoCase(line, section.marker)) break;
      if (section.parts) section.parts->emplace_back(line);
    }
  }
  loaded_ = true;
  return true;
}

bool CNameGenerator::ReadNamesFile(const std::string& path, std::string& error) {
  Clear();
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    error = Format("Unable to open names file: %s", path.c_str());
    return false;
  }
  return ReadNames(bytes, error);
}

bool CNameGenerator::LoadNames(CPrompter& prompter) {
  Clear();
  std::string path;
  if (!prompter.AskOpenFileName(NamesFileDialog(), path)) return false;
  std::string error;
  if (ReadNamesFile(path, error)) return true;
  prompter.MessageBox(error, EIcon::Exclamation);
  return false;
}

const std::string& CNameGenerator::Pick(const std::vector<std::string>& parts) {
  static const std::string kNothing;
  if (parts.empty()) return kNothing;
  return parts[random_() % parts.size()];
}

std::string CNameGenerator::NextName() {
  if (!loaded_) return {};
  // Separate statements keep the draws in this order, so the same seed and lists repeat the same
  // names. An empty list uses up no draw.
  std::string name = Pick(beginnings_);
  name += Pick(middles_);
  name += Pick(endings_);
  return name;
}

std::string CNameGenerator::GenerateName(CPrompter& prompter) {
  if (!loaded_) LoadNames(prompter);
  return NextName();
}

SFileDialog NamesFileDialog() {
  SFileDialog dialog;
  dialog.title = "Select names file";
  dialog.defaultName = "names.txt";
  dialog.defaultExtension = "txt";
  dialog.filter = "Text files (*.txt)|*.txt|All files (*.*)|*.*||";
  dialog.mustExist = true;
  return dialog;
}
