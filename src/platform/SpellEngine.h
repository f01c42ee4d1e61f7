#pragma once
// The spell-check engine as the core sees it. The editor connects one (hunspell with its
// dictionaries); with none connected the core does no spell checking at all.
//
// Texts and words are bytes as the areas hold them (Latin-1). A word is a run of letters
// with apostrophes inside it ("don't"); runs that hold a digit ("3rd", "n0ob") are numbers or
// codes and are never checked.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A word of a text that the engine questions.
struct SSpellProblem {
  size_t start = 0;   // where the word starts in the text
  size_t length = 0;
  std::string word;
  // The same word twice in a row with only blanks or line breaks between; the problem is
  // the second one, and deleting it means deleting from `previousEnd` up to its end.
  bool doubled = false;
  size_t previousEnd = 0;
};

class CSpellEngine {
 public:
  virtual ~CSpellEngine() = default;

  virtual bool IsCorrect(const std::string& word) = 0;
  // Likely corrections, best first; may be empty.
  virtual std::vector<std::string> Suggest(const std::string& word) = 0;
  // Accepts the word from now on and keeps it in the personal dictionary for later runs.
  // False with an error text when the dictionary could not be saved (the word is still
  // accepted until the program ends).
  virtual bool AddWord(const std::string& word, std::string& error) = 0;
  // Accepts the word until the program ends.
  virtual void IgnoreWord(const std::string& word) = 0;

  // The first problem word that starts at or after `from`: a word the engine does not
  // accept, or else a correct word that repeats the word before it.
  std::optional<SSpellProblem> NextProblem(const std::string& text, size_t from = 0);

  // Checks the text word by word. Each problem word (a doubled word as "word word") that
  // `reported` does not hold yet is appended to it; gives how many were appended.
  int CheckText(const std::string& text, std::vector<std::string>& reported);
};

// A run of word characters in a text: a word to check, or one holding a digit.
struct SWordSpan {
  size_t start = 0;
  size_t length = 0;
  bool hasDigit = false;
};

// The words of the text in order. Apostrophes at either end of a run are not part of it.
std::vector<SWordSpan> SplitWords(const std::string& text);
