/*
 * Checks the rules for text typed into a field: how wide a line may be, where lines start, and
 * that no tilde occurs. HardLineStarts gives the offsets at which lines begin, and CheckLineWidth
 * takes such offsets, possibly with soft wraps added. It returns either the text rebuilt with a
 * break at each start, or the failing line and a message.
 */
#include "text/TextRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextRulesTest, LineWidthLimitIs79Characters) {
  const std::string fits(79, 'x');
  SLineWidthCheck check = CheckLineWidth(fits, HardLineStarts(fits), false);
  EXPECT_TRUE(check.passed);
  EXPECT_EQ(check.text, fits);

  // The line break closing a line does not count towards its width.
  const std::string fitsWithBreak = fits + "\r\n" + fits + "\r\n";
  EXPECT_TRUE(CheckLineWidth(fitsWithBreak, HardLineStarts(fitsWithBreak), true).passed);

  const std::string tooWide(80, 'x');
  check = CheckLineWidth(tooWide, HardLineStarts(tooWide), false);
  EXPECT_FALSE(check.passed);
  // Lines are counted from 1, as in the message.
  EXPECT_EQ(check.failedLine, 1);
  EXPECT_EQ(check.message,
            "The contents of line 1 exceeds the maximum permitted line width.\n"
            "Please use the \"Edit\" button to edit the text.");
  EXPECT_EQ(check.text, tooWide);
}

TEST(TextRulesTest, LineWidthCountsDisplayedLines) {
  // Three displayed lines; the second hard line is soft-wrapped into lines 2 and 3.
  const std::string text = "short\r\n" + std::string(60, 'a') + std::string(85, 'b');
  // "short" and its break take 7 characters and the 60 a's reach offset 67. The third line is then
  // 85 wide and fails, and the text comes back without the soft break.
  SLineWidthCheck check = CheckLineWidth(text, {0, 7, 67}, true);
  EXPECT_FALSE(check.passed);
  EXPECT_EQ(check.failedLine, 3);
  EXPECT_EQ(check.text, text);

  // A fourth start at 112 splits the b's into 45 and 40, so every line fits and the soft breaks
  // become real ones.
  check = CheckLineWidth(text, {0, 7, 67, 67 + 45}, false);
  EXPECT_TRUE(check.passed);
  EXPECT_EQ(check.text, "short\r\n" + std::string(60, 'a') + "\r\n" + std::string(45, 'b') +
                            "\r\n" + std::string(40, 'b'));
}

TEST(TextRulesTest, LineWidthRebuildsTheText) {
  const struct {
    const char* text;
    std::vector<size_t> starts;  // empty: one per hard line
    bool endWithLineBreak;
    const char* rebuilt;
  } cases[] = {
      {"", {}, true, "\r\n"},
      {"", {}, false, ""},
      {"\r\n\r\nabc", {}, true, "abc\r\n"},  // leading empty lines are dropped
      {"a\r\n\r\nb\r\n", {}, true, "a\r\n\r\nb\r\n"},
      {"a\r\n\r\nb\r\n", {}, false, "a\r\n\r\nb"},
      {"a\r\n\r\n", {}, false, "a\r\n"},  // only one final break goes
      {"abcdef", {0, 3}, false, "abc\r\ndef"},
      {"ab\r\ncd", {0, 1, 4}, true, "a\r\nb\r\ncd\r\n"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    const std::vector<size_t> starts = test.starts.empty() ? HardLineStarts(test.text) : test.starts;
    SLineWidthCheck check = CheckLineWidth(test.text, starts, test.endWithLineBreak);
    EXPECT_TRUE(check.passed);
    EXPECT_EQ(check.text, test.rebuilt);
  }
}

TEST(TextRulesTest, HardLineStartsFollowCrLf) {
  // The last start, 7, equals the length of the text: a final break opens one more, empty line.
  EXPECT_EQ(HardLineStarts("a\r\nbc\r\n"), (std::vector<size_t>{0, 3, 7}));
  EXPECT_EQ(HardLineStarts(""), (std::vector<size_t>{0}));
  // A lone LF or CR starts no line.
  EXPECT_EQ(HardLineStarts("a\nb\rc"), (std::vector<size_t>{0}));
}

TEST(TextRulesTest, NoTilde) {
  EXPECT_FALSE(ContainsTilde("a plain name"));
  EXPECT_TRUE(ContainsTilde("ends~"));
  EXPECT_TRUE(ContainsTilde("~"));
  EXPECT_STREQ(kNoTildeMessage, "This field is not permitted to have a tilde (~) character in it");
}

}  // namespace
