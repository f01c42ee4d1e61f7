#pragma once
// Walks over a MUD program text word by word, counting lines, and rewrites numbers of the
// words it has read. A line feed ends a line; carriage return, blank and tab are white
// space. No reader goes past the end of the current line, so the line count stays true.
#include <cstddef>
#include <cstdint>
#include <string>

class CProgramCursor {
 public:
  // How much longer than at the start the text may become through rewritten numbers.
  static constexpr size_t kMaximumGrowth = 1000;

  explicit CProgramCursor(std::string& text) : text_(text), startLength_(text.size()) {}

  bool AtEnd() const { return position_ >= text_.size(); }
  int Line() const { return line_; }
  // Moves past the next line feed (or to the end of the text) and counts a line.
  void SkipLine();

  // A command word in lower case: a letter or digit starts a word that runs to the next
  // white space; any other character is a word by itself. Empty at the end of the line.
  std::string ReadCommandWord();
  // An argument word as written: one in quotes (' or ") runs to the closing quote or the
  // end of the line, without the quotes; another runs to the next white space.
  std::string ReadArgumentWord();
  // A token of an IF test: "(" or ")" alone, or the run up to a bracket or white space.
  std::string ReadTestToken();
  // An operator: the run of characters that are neither letters, digits nor white space.
  std::string ReadOperatorToken();

  // The number the last word read starts with, as a decimal integer (0 without digits).
  int32_t NumberOfLastWord() const;
  // Writes the number's decimal text in place of the number the last word starts with.
  // False, with the text unchanged, when the text would grow by more than kMaximumGrowth.
  bool RewriteNumberOfLastWord(int32_t number);

 private:
  struct SSpan {
    size_t start = 0;
    size_t length = 0;
  };

  bool AtLineEnd() const { return AtEnd() || text_[position_] == '\n'; }
  void SkipWhiteSpace();
  // Ends the last word at position_, moves past the character ending it (unless it ends the
  // line) and gives the word.
  std::string EndWord(size_t start);
  // The sign and digits at the start of the last word (after any white space).
  SSpan NumberSpan() const;

  std::string& text_;
  size_t startLength_;
  size_t position_ = 0;
  int line_ = 1;
  SSpan lastWord_;
};
