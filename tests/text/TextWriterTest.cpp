/*
 * Checks the text that CTextWriter and its helper functions produce, down to line breaks, flag
 * notation and quoting. Begin names the output string and the number of steps, the write calls
 * append lines to it, and End closes the run. The last test passes formatted values through
 * CTextReader, so both sides have to agree on the notation.
 */
#include "text/TextWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/TextReader.h"
#include "platform/Recording.h"

namespace {

// The 64-bit one matters: shifting an int would not reach bits 32 to 63. n must lie between 0 and
// 63.
constexpr uint64_t Bit(int n) { return uint64_t{1} << n; }

TEST(TextWriterTest, LinesEndWithCrLf) {
  std::string output;
  CTextWriter writer;
  writer.Begin("", &output, 0);
  writer.WriteLine("#AREA");
  writer.WriteLine("");
  writer.WriteLineF("%d %s~", -3, "name");
  writer.End();
  EXPECT_EQ(output, "#AREA\r\n\r\n-3 name~\r\n");
}

TEST(TextWriterTest, StepMovesProgressOnThe1st33rdAnd65thStep) {
  std::string output;
  CRecordingProgress progress;
  CTextWriter writer;
  writer.Begin("Saving area", &output, 70, &progress);
  // Progress moves on the first step and then on every 32nd after it: 1, 33 and 65 of 70.
  for (int i = 0; i < 70; ++i) writer.Step();
  writer.End();
  const std::vector<std::string> expected = {"begin Saving area 70", "set 1", "set 33", "set 65",
                                             "end"};
  EXPECT_EQ(progress.calls, expected);

  CRecordingProgress silent;
  writer.Begin("", &output, 70, &silent);
  for (int i = 0; i < 40; ++i) writer.Step();
  writer.End();
  EXPECT_TRUE(silent.calls.empty());
}

TEST(TextWriterTest, FlagsToNumberText) {
  // Each half is written as a signed 32-bit number, and the high one only when it is not zero. Bit
  // 63 is the top bit of the high half, hence 2&-2147483648.
  const struct {
    uint64_t flags;
    const char* text;
  } cases[] = {
      {0, "0"},
      {Bit(0) | Bit(3), "9"},
      {Bit(32), "0&1"},
      {0xFFFFFFFFu, "-1"},
      {~uint64_t{0}, "-1&-1"},
      {Bit(31), "-2147483648"},
      {Bit(1) | Bit(63), "2&-2147483648"},
  };
  for (const auto& test : cases) EXPECT_EQ(FlagsToNumberText(test.flags), test.text) << test.flags;
}

TEST(TextWriterTest, FlagsToLetters) {
  const struct {
    uint64_t flags;
    const char* text;
  } cases[] = {
      {Bit(0) | Bit(2) | Bit(26), "ACa"},
      {0, "0"},
      {Bit(25) | Bit(31), "Zf"},
      {0xFFFFFFFFu, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef"},
      {Bit(40), "0"},  // the high half is not written
  };
  for (const auto& test : cases) EXPECT_EQ(FlagsToLetters(test.flags), test.text) << test.flags;
}

TEST(TextWriterTest, QuoteWord) {
  // An empty word needs its quotes, or nothing would be left to read back.
  const struct {
    const char* text;
    const char* quoted;
  } cases[] = {
      {"acid blast", "'acid blast'"},
      {"sword", "sword"},
      {"", "''"},
      {"tab\tseparated", "'tab\tseparated'"},
  };
  for (const auto& test : cases) EXPECT_EQ(QuoteWord(test.text), test.quoted) << test.text;
}

// What the writer's formatting produces the reader gives back.
TEST(TextWriterTest, FormattedValuesReadBack) {
  const uint64_t flagSets[] = {0, Bit(5), Bit(32), 0xFFFFFFFFu, ~uint64_t{0}, Bit(31) | Bit(33)};
  CTextReader reader;
  for (uint64_t flags : flagSets) {
    reader.Begin("", FlagsToNumberText(flags) + " " + FlagsToLetters(flags) + "\r\n");
    EXPECT_EQ(reader.ReadFlags(false), flags);
    // Letters carry the low half alone, so the high bits are lost on this path.
    EXPECT_EQ(reader.ReadFlags(true), flags & 0xFFFFFFFFu);
  }
  for (const char* word : {"acid blast", "sword", "", "a\tb"}) {
    reader.Begin("", QuoteWord(word) + " next");
    EXPECT_EQ(reader.ReadWord(), word);
    // Reading "next" correctly shows that the word before it was consumed whole, with its quotes.
    EXPECT_EQ(reader.ReadWord(), "next");
  }
}

}  // namespace
