/*
 * Splits text into words and finds unknown and doubled words with an engine that holds a small
 * word list. The caller drives the search: it asks for the next problem from an offset, then moves
 * the offset past that problem until none is left. CheckText runs over a whole text and adds to a
 * list that the caller keeps between calls.
 */
#include <gtest/gtest.h>

#include "platform/Recording.h"

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  for (const SWordSpan& span : SplitWords(text))
    words.push_back((span.hasDigit ? "#" : "") + text.substr(span.start, span.length));
  return words;
}

}  // namespace

TEST(SpellWords, LettersWithInnerApostrophesDigitsMarkARun) {
  struct SCase {
    const char* text;
    std::vector<std::string> words;  // "#" marks a run with a digit
  };
  // Bytes above 0x7F are read as Latin-1: \xE9 and \xEF are letters and stay in the word, \xD7 is
  // the multiplication sign and splits. An apostrophe counts only between letters, so "end''"
  // gives "end".
  const SCase cases[] = {
      {"Don't 'go' there.", {"Don't", "go", "there"}},
      {"the 3rd level, 100 coins", {"the", "#3rd", "level", "#100", "coins"}},
      {"well-known\r\nroad's end''", {"well", "known", "road's", "end"}},
      {"caf\xE9 na\xEFve \xD7 x", {"caf\xE9", "na\xEFve", "x"}},
      {"' '' ...", {}},
  };
  for (const SCase& c : cases) EXPECT_EQ(Words(c.text), c.words) << c.text;
}

TEST(SpellWords, ProblemsInOrderWithDoubledWordsAndTheirDeletionStart) {
  CWordListSpellEngine engine({"the", "The", "cat", "sat", "on", "mat", "a"});
  std::string text = "The the cat sta on\r\nthe the mat, a a 2 2 zorg zorg.";
  std::vector<std::pair<std::string, bool>> found;
  size_t from = 0;
  // "The the" is doubled despite the capital, and the second word is the one reported. The pair "2
  // 2" is passed over, while "zorg" is reported both times as unknown, not as doubled.
  while (auto problem = engine.NextProblem(text, from)) {
    EXPECT_EQ(text.substr(problem->start, problem->length), problem->word);
    EXPECT_TRUE(!problem->doubled || problem->previousEnd < problem->start);
    found.emplace_back(problem->word, problem->doubled);
    from = problem->start + problem->length;
  }
  const std::vector<std::pair<std::string, bool>> expected = {
      {"the", true}, {"sta", false}, {"the", true}, {"a", true}, {"zorg", false}, {"zorg", false}};
  EXPECT_EQ(found, expected);
  // "on\r\nthe" is not doubled; "the the" across the line break is deleted from "the"'s end.
  auto second = engine.NextProblem(text, text.find("sta") + 3);
  ASSERT_TRUE(second);
  // Deleting from the end of the first word to the end of the second takes the gap along, so no
  // extra space is left behind.
  EXPECT_EQ(text.substr(second->previousEnd, second->start + second->length - second->previousEnd), " the");

  // Punctuation between two equal words is not a doubled word.
  EXPECT_FALSE(engine.NextProblem("the, the cat"));
}

TEST(SpellWords, CheckTextAppendsEachNewProblemOnce) {
  CWordListSpellEngine engine({"the", "cat"});
  std::vector<std::string> reported = {"glarb"};
  // The result counts additions, not problems: "the the" and "zorg" are new, which makes 2, while
  // "glarb" was in the list already and the later repeats are ignored.
  EXPECT_EQ(engine.CheckText("the the cat glarb zorg zorg 42 the the", reported), 2);
  EXPECT_EQ(reported, (std::vector<std::string>{"glarb", "the the", "zorg"}));
  EXPECT_EQ(engine.CheckText("", reported), 0);
}
