#pragma once
// Tokeniser for every data file (areas, configuration, skills, commands, socials). The whole
// file is held in memory; tokens are taken from the front of the current line.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "text/LineEnds.h"

class CFileBytes;
class CProgress;

class CTextReader {
 public:
  CTextReader() = default;
  // The buffer is a view into the reader's own copy of the data: a copy would dangle.
  CTextReader(const CTextReader&) = delete;
  CTextReader& operator=(const CTextReader&) = delete;

  // Starts reading the bytes of a file. With a caption and a progress service, the
  // status-bar progress runs over the data's length and moves every 32 lines.
  void Begin(const std::string& caption, std::string data, CProgress* progress = nullptr);
  // Begin over bytes the caller keeps, unchanged, until End: no copy is made.
  void BeginOver(const std::string& caption, std::string_view data, CProgress* progress = nullptr);
  // Begin over a file's bytes that the reader gives back behind itself (CFileBytes): every
  // token and text it gives is a copy, and it reads nothing before the current line again.
  void BeginReleasing(const std::string& caption, CFileBytes& bytes, CProgress* progress = nullptr);
  // Ends the progress bar when shown; must run also after a CErrorException.
  void End();

  char ReadChar();
  std::string ReadWord();
  // A text up to "~", as the servers read it: with skipBlanks, white space (blank lines
  // included) before its first character is passed over; from there on every byte is kept,
  // trailing blanks, blank lines and indentation of later lines included, with CR LF
  // between lines. Without skipBlanks the text starts at the rest of the current line, or at
  // the next line when nothing but blanks is left.
  std::string ReadString(bool skipBlanks) { return std::string(ReadStringView(skipBlanks)); }
  // The same as a view, valid until the next read: a text of one line is the file's own bytes,
  // one of several lines is joined in a buffer the reader keeps for the next.
  std::string_view ReadStringView(bool skipBlanks);
  std::string ReadLine();
  std::string ReadRestOfLine();
  int32_t ReadNumber(bool allowLetters);
  uint64_t ReadFlags(bool allowLetters);
  // The rest of the current line as it stands and the whole lines after it, up to the line
  // that opens the next section ("#" and a letter or "$" at its start, blanks before allowed)
  // or the end of the data, CR LF between lines. That line is read next.
  std::string ReadLinesToNextSection();

  // Where the next token starts in the data given to Begin: white space, blank lines
  // included, is passed over as the token readers pass it over. Fails at the end of the data.
  size_t TokenOffset();
  // Where the unread data starts: right after the last character ReadChar gave.
  size_t ReadOffset() const {
    return buffer_.data() == nullptr ? position_ : static_cast<size_t>(buffer_.data() - data_.data());
  }

  // What is left of the current line, unread.
  std::string_view Buffer() const { return buffer_; }
  // True when no more non-blank token can be read.
  bool AtEndOfData();

  long LineNumber() const { return lineNumber_; }
  // The line ends of the data given to Begin: those of its first line (Unset for data of one
  // line); kept after End.
  ELineEnd LineEnds() const { return lineEnds_; }
  // The digits of the last number read whose value does not fit in 32 bits (it was read
  // wrapped, as the servers read it), or empty; taking it clears it.
  std::string TakeOverlongNumber() { return std::exchange(overlongNumber_, std::string()); }
  bool HasOverlongNumber() const { return !overlongNumber_.empty(); }
  // The last physical line read, trimmed as it was filled; kept after End.
  const std::string& LastLine() const;

  // The bytes read (TokenOffset counts in them); a released file's are gone before the
  // current line, which starts at LineStart.
  std::string_view Data() const { return data_; }
  size_t LineStart() const { return lineStart_; }

 private:
  void Fill(bool skipBlanks);
  bool NextLine(std::string_view& line);
  // One number without the "|" continuation: sign, letters (when allowed), digits.
  uint32_t ReadNumberPart(bool allowLetters);

  std::string ownData_;  // the bytes given to Begin; BeginOver reads the caller's
  std::string joined_;   // the last text of several lines
  std::string_view data_;
  size_t position_ = 0;          // start of the next unread line in data_
  size_t lineStart_ = 0;         // start of the current line
  std::string_view buffer_;      // rest of the current line, a view into data_
  const char* lineEnd_ = nullptr;  // end of the current line's bytes, trailing blanks included
  std::string_view lastLineView_;  // the last line read, a view into data_
  // Copy of lastLineView_, made only when asked for (messages are rare, lines are many).
  mutable std::string lastLine_;
  mutable bool lastLineCopied_ = true;
  long lineNumber_ = 0;
  ELineEnd lineEnds_ = ELineEnd::Unset;
  std::string overlongNumber_;
  CProgress* progress_ = nullptr;
  bool showProgress_ = false;
  CFileBytes* releasing_ = nullptr;
};
