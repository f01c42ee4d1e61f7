#pragma once
// Tokeniser for every data file (areas, configuration, skills, commands, socials). The whole
// file is held in memory; tokens are taken from the front of the current line.
#include <cstdint>
#include <string>
#include <string_view>

class CProgress;

class CTextReader {
 public:
  // Starts reading the bytes of a file. With a caption and a progress service, the
  // status-bar progress runs over the data's length and moves every 32 lines.
  void Begin(const std::string& caption, std::string data, CProgress* progress = nullptr);
  // Ends the progress bar when shown; must run also after a CErrorException.
  void End();

  char ReadChar();
  std::string ReadWord();
  std::string ReadString(bool skipBlanks);
  std::string ReadLine();
  std::string ReadRestOfLine();
  int32_t ReadNumber(bool allowLetters);
  uint64_t ReadFlags(bool allowLetters);

  // What is left of the current line, unread.
  std::string_view Buffer() const { return buffer_; }
  // True when no more non-blank token can be read.
  bool AtEndOfData();

  long LineNumber() const { return lineNumber_; }
  const std::string& LastLine() const { return lastLine_; }

 private:
  void Fill(bool skipBlanks);
  bool NextLine(std::string_view& line);

  std::string data_;
  size_t position_ = 0;          // start of the next unread line in data_
  std::string_view buffer_;      // rest of the current line, a view into data_
  std::string lastLine_;
  long lineNumber_ = 0;
  CProgress* progress_ = nullptr;
  bool showProgress_ = false;
};
