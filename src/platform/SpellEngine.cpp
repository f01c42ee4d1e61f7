/*
 * Finds questionable words in a text, whatever engine answers IsCorrect. SplitWords cuts the text
 * into spans, NextProblem returns the first span from an offset on that is rejected or repeats its
 * neighbour, and CheckText calls it repeatedly, moving the offset past each problem. Offsets and
 * lengths count bytes of the original text.
 */
#include "platform/SpellEngine.h"

#include <algorithm>

#include "platform/Text.h"

namespace {

// Letters of Latin-1: ASCII ones and the accented ones from 0xC0 on, except × and ÷.
bool IsWordLetter(char c) {
  // char may be signed, so 0xE9 could compare as negative without the cast.
  auto byte = static_cast<unsigned char>(c);
  return IsAlpha(c) || (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
}

bool IsWordChar(char c) { return IsWordLetter(c) || IsDigit(c) || c == '\''; }

// Only blanks and line breaks lie between the two words.
bool OnlySpaceBetween(const std::string& text, size_t from, size_t to) {
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from), text.begin() + static_cast<std::ptrdiff_t>(to),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

}  // namespace

std::vector<SWordSpan> SplitWords(const std::string& text) {
  std::vector<SWordSpan> words;
  size_t i = 0;
  while (i < text.size()) {
    if (!IsWordChar(text[i])) {
      ++i;
      continue;
    }
    size_t start = i;
    while (i < text.size() && IsWordChar(text[i])) ++i;
    size_t end = i;
    while (start < end && text[start] == '\'') ++start;
    while (end > start && text[end - 1] == '\'') --end;
    // A run of apostrophes only is trimmed to nothing and gives no span, so every span is longer
    // than 0.
    if (start == end) continue;
    bool hasDigit = std::any_of(text.begin() + static_cast<std::ptrdiff_t>(start),
                                text.begin() + static_cast<std::ptrdiff_t>(end), IsDigit);
    words.push_back({start, end - start, hasDigit});
  }
  return words;
}

std::optional<SSpellProblem> CSpellEngine::NextProblem(const std::string& text, size_t from) {
  const SWordSpan* previous = nullptr;
  for (const SWordSpan& span : SplitWords(text)) {
    const SWordSpan* before = previous;
    // Updated before the skip below, so a word ahead of `from` still counts as the neighbour: in
    // "the the" with from 3, the second word is reported as doubled, with start 4 and previousEnd
    // 3.
    previous = &span;
    if (span.hasDigit || span.start < from) continue;
    std::string word = text.substr(span.start, span.length);
    if (!IsCorrect(word)) return SSpellProblem{span.start, span.length, word, false, 0};
    if (before && !before->hasDigit && OnlySpaceBetween(text, before->start + before->length, span.start) &&
        EqualsNoCase(word, std::string_view(text).substr(before->start, before->length)))
      return SSpellProblem{span.start, span.length, word, true, before->start + before->length};
  }
  return std::nullopt;
}

int CSpellEngine::CheckText(const std::string& text, std::vector<std::string>& reported) {
  int added = 0;
  size_t from = 0;
  while (auto problem = NextProblem(text, from)) {
    // The second word's spelling is used twice, so "The the" is listed as "the the".
    std::string shown = problem->doubled ? problem->word + " " + problem->word : problem->word;
    if (std::find(reported.begin(), reported.end(), shown) == reported.end()) {
      reported.push_back(shown);
      ++added;
    }
    from = problem->start + problem->length;
  }
  return added;
}
