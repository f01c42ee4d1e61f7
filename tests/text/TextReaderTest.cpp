/*
 * Feeds short texts to CTextReader and checks the values it returns, what stays unread in its
 * buffer and which line it reports. Begin starts a text, the read calls take tokens from the
 * current line and load further lines when they need them, and End closes it. The fixture keeps
 * one reader that is restarted for each case, so the tables also show that Begin clears the state
 * of the case before. Failing reads throw CErrorException, whose message is compared. The last
 * test runs the reader over real area files and compares its line count with a separate one.
 */
#include "text/TextReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ErrorException.h"
#include "platform/Recording.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

namespace {

class TextReaderTest : public ::testing::Test {
 protected:
  void Read(std::string data) { reader.Begin("", std::move(data)); }
  // The message a failing read raised, or "" when it did not fail.
  template <typename Operation>
  static std::string FailureOf(Operation operation) {
    // Other exception types pass through and fail the test, so "" cannot hide them.
    try {
      operation();
    } catch (const CErrorException& error) {
      return error.Message();
    }
    return "";
  }
  CTextReader reader;
};

// The tokens share one physical line, so the line number must still be 1 at the end. ReadString
// takes the tilde with the text, which lets ReadWord start at " rest".
TEST_F(TextReaderTest, MixedTokensOnOneLine) {
  Read("  12 abc~ rest\r\n");
  EXPECT_EQ(reader.ReadNumber(false), 12);
  EXPECT_EQ(reader.ReadString(true), "abc");
  EXPECT_EQ(reader.ReadWord(), "rest");
  EXPECT_EQ(reader.ReadRestOfLine(), "");
  EXPECT_TRUE(reader.AtEndOfData());
  EXPECT_EQ(reader.LineNumber(), 1);
}

struct SNumberCase {
  const char* input;
  bool allowLetters;
  int32_t expected;
  const char* left;  // what stays in the buffer
};

TEST_F(TextReaderTest, ReadNumber) {
  // A to Z stand for bits 0 to 25 and a to f for bits 26 to 31. Letters are added, so "ABC" is 1 +
  // 2 + 4 = 7 and "aa" is twice 1 << 26. A digit multiplies what came before by ten, so "B1" is 2
  // * 10 + 1 = 21. A bar adds too: "-1|2" gives 1, where a bitwise or would give -1. A blank
  // before the bar ends the number.
  const SNumberCase cases[] = {
      {"12abc", false, 12, "abc"},
      {"+7 x", false, 7, " x"},
      {"-42", false, -42, ""},
      {"ABC", true, 7, ""},
      {"aa", true, 1 << 27, ""},
      {"-B", true, -2, ""},
      {"B1", true, 21, ""},
      {"A5", true, 15, ""},
      {"Z", true, 1 << 25, ""},
      {"f", true, INT32_MIN, ""},
      {"gzA", true, 1, ""},           // g-z fall outside the 32 bits
      {"5 |3", false, 5, " |3"},
      {"1|2", false, 3, ""},
      {"-1|2", false, 1, ""},
      {"1|-2", false, -1, ""},
      {"1|2|3 next", false, 6, " next"},
      {"C|4", true, 8, ""},
      {"|5", true, 5, ""},
      {"-", true, 0, ""},              // only the sign is taken
      {"-#x", true, 0, "#x"},
      {"2147483647", false, INT32_MAX, ""},
      {"2147483648", false, INT32_MIN, ""},   // 32-bit wrap-around
      {"4294967297", false, 1, ""},
      {"-2147483648", false, INT32_MIN, ""},
      {"99999999999999999999", false, static_cast<int32_t>(1661992959u), ""},
      {"2147483647|1", false, INT32_MIN, ""},
  };
  for (const SNumberCase& test : cases) {
    SCOPED_TRACE(test.input);
    Read(test.input);
    EXPECT_EQ(reader.ReadNumber(test.allowLetters), test.expected);
    // The rest of the buffer shows that the call took no character beyond the number, not even the
    // blank after it.
    EXPECT_EQ(reader.Buffer(), test.left);
  }
}

TEST_F(TextReaderTest, ReadNumberContinuesOnTheNextLine) {
  Read("1|\n\n  2 3\n");
  EXPECT_EQ(reader.ReadNumber(false), 3);
  EXPECT_EQ(reader.LineNumber(), 3);
  EXPECT_EQ(reader.ReadNumber(false), 3);
}

TEST_F(TextReaderTest, ReadNumberFailures) {
  // A lone sign fails when letters are not allowed, though with letters it reads as 0. Input of
  // nothing but white space counts as the end of the file, as does a bar with nothing after it.
  const struct {
    const char* input;
    bool allowLetters;
    const char* message;
  } cases[] = {
      {"abc", false, "Expected a number"},
      {"-", false, "Expected a number"},
      {"+-5", false, "Expected a number"},
      {"A|B", true, "Expected a number"},  // a continuation never takes letters
      {"~", false, "Expected a number"},
      {"", false, "Unexpected end of file"},
      {"  \n\t\n", true, "Unexpected end of file"},
      {"7|", false, "Unexpected end of file"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.input);
    Read(test.input);
    EXPECT_EQ(FailureOf([&] { reader.ReadNumber(test.allowLetters); }), test.message);
  }
}

TEST_F(TextReaderTest, ReadFlags) {
  // The part before & fills the low 32 bits and the part after it the high 32, each read like a
  // number with its own bars. "AC&B" gives 1 + 4 = 5 below and 2 above. A negative low half must
  // not spill into the high one, so "-1" is 0xFFFFFFFF. In "1&2&3" the second & is taken too, but
  // the 3 stays.
  const struct {
    const char* input;
    bool allowLetters;
    uint64_t expected;
    const char* left;
  } cases[] = {
      {"1&2", false, 1 | (uint64_t{2} << 32), ""},
      {"1 & 2", false, 1, " & 2"},
      {"1&2&3", false, 1 | (uint64_t{2} << 32), "3"},
      {"-1", false, 0xFFFFFFFFu, ""},
      {"-1&-1", false, ~uint64_t{0}, ""},
      {"0&1", false, uint64_t{1} << 32, ""},
      {"AC&B", true, 5 | (uint64_t{2} << 32), ""},
      {"1|2&4|4 x", false, 3 | (uint64_t{8} << 32), " x"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.input);
    Read(test.input);
    EXPECT_EQ(reader.ReadFlags(test.allowLetters), test.expected);
    EXPECT_EQ(reader.Buffer(), test.left);
  }
}

TEST_F(TextReaderTest, ReadWord) {
  // An unquoted word takes one blank after it, so "  sword  shield" leaves " shield". A quoted one
  // stops right after its closing quote and leaves the blank. A phrase without a closing quote
  // ends with the line, and blank lines before a word are passed over.
  const struct {
    const char* input;
    const char* word;
    const char* left;
  } cases[] = {
      {"  sword  shield", "sword", " shield"},
      {"'acid blast' 12", "acid blast", " 12"},
      {"\"fire ball\"x", "fire ball", "x"},
      {"'it\"s' y", "it\"s", " y"},       // only the opening quote closes
      {"'unclosed phrase", "unclosed phrase", ""},
      {"''", "", ""},
      {"it's fine", "it's", "fine"},     // a quote inside a word is a letter
      {"tab\tnext", "tab", "next"},
      {"last\r\n", "last", ""},
      {"\n\n   \n word", "word", ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.input);
    Read(test.input);
    EXPECT_EQ(reader.ReadWord(), test.word);
    EXPECT_EQ(reader.Buffer(), test.left);
  }
}

// As the servers read texts: every byte from the first one kept, trailing blanks, blank lines
// and indentation included; skipBlanks only passes over white space before the text starts.
TEST_F(TextReaderTest, ReadStringKeepsEveryBlankOfTheText) {
  const std::string description = "The hall is dark.   \r\n\r\n    A draft blows in. \n~\r\n";
  // The third line ended in a bare LF and comes back with CR LF, as line breaks inside a text are
  // rebuilt.
  const std::string kept = "The hall is dark.   \r\n\r\n    A draft blows in. \r\n";
  // This text starts with a letter, so both settings must give the same result.
  for (bool skipBlanks : {false, true}) {
    Read(description);
    EXPECT_EQ(reader.ReadString(skipBlanks), kept);
    EXPECT_EQ(reader.LineNumber(), 4);
    EXPECT_EQ(reader.LastLine(), "~");
    EXPECT_TRUE(reader.AtEndOfData());
  }
  Read("\r\n  \r\n   name  ~  \r\n");
  // The two blank lines and the indentation go, but the two blanks before the tilde belong to the
  // text.
  EXPECT_EQ(reader.ReadString(true), "name  ");
  EXPECT_TRUE(reader.AtEndOfData());
  Read("\r\n  \r\n   name  ~  \r\n");
  EXPECT_EQ(reader.ReadString(false), "\r\n  \r\n   name  ");
}

// CRs before a line feed end the line with it; a lone CR inside a line is kept.
TEST_F(TextReaderTest, CarriageReturnsBeforeALineFeedEndTheLine) {
  Read("one \r\r\n\r\r\nt\rwo~\n");
  EXPECT_EQ(reader.ReadString(false), "one \r\n\r\nt\rwo");
}

TEST_F(TextReaderTest, LineEndsAreThoseOfTheFirstLine) {
  // Later lines with another ending do not change the answer, and data without a line break gives
  // Unset. The value must outlast End.
  const struct {
    const char* data;
    ELineEnd lineEnds;
  } cases[] = {{"a\nb\r\n", ELineEnd::Lf}, {"a\r\nb\n", ELineEnd::CrLf}, {"one line", ELineEnd::Unset},
               {"\r\n", ELineEnd::CrLf}};
  for (const auto& c : cases) {
    Read(c.data);
    EXPECT_EQ(reader.LineEnds(), c.lineEnds) << c.data;
    reader.End();
    EXPECT_EQ(reader.LineEnds(), c.lineEnds) << c.data;
  }
}

TEST_F(TextReaderTest, NumbersBeyond32BitsWrapAndAreReported) {
  Read("4294967295 4294967296 -99999999999 7");
  // 4294967295 still fits in 32 unsigned bits, so it turns into -1 without being reported. The
  // next number is one larger and is reported.
  EXPECT_EQ(reader.ReadNumber(false), -1);
  EXPECT_FALSE(reader.HasOverlongNumber());
  EXPECT_EQ(reader.ReadNumber(false), 0);
  EXPECT_EQ(reader.TakeOverlongNumber(), "4294967296");
  // The digits wrap first and the sign is applied afterwards: 99999999999 wraps to 1215752191,
  // which is then negated.
  EXPECT_EQ(reader.ReadNumber(false), static_cast<int32_t>(0u - static_cast<uint32_t>(99999999999ull)));
  // The reported text has no sign. Taking it also clears it, or the check after the 7 would fail.
  EXPECT_EQ(reader.TakeOverlongNumber(), "99999999999");
  EXPECT_EQ(reader.ReadNumber(false), 7);
  EXPECT_FALSE(reader.HasOverlongNumber());
}

TEST_F(TextReaderTest, ReadStringWithoutSkipBlanksReadsOneLineWhenTheBufferIsEmpty) {
  Read("name~\n\n  text~ 5\n");
  EXPECT_EQ(reader.ReadString(true), "name");
  // The buffer is empty after "name~": the next (blank) line starts the text.
  EXPECT_EQ(reader.ReadString(false), "\r\n  text");
  EXPECT_EQ(reader.ReadNumber(false), 5);
  // A leading blank of the rest of a line stays when blanks are not skipped.
  Read("x ab~");
  EXPECT_EQ(reader.ReadChar(), 'x');
  EXPECT_EQ(reader.ReadString(false), " ab");
}

TEST_F(TextReaderTest, ReadStringRunningOutOfFileFailsAfterEveryLine) {
  Read("no tilde\n\nat all  \n");
  EXPECT_EQ(FailureOf([&] { reader.ReadString(false); }), "Unexpected end of file");
  // A missing tilde shows up at the last line of the data, not where the text began.
  EXPECT_EQ(reader.LineNumber(), 3);
  EXPECT_EQ(reader.LastLine(), "at all");
}

TEST_F(TextReaderTest, ReadRestOfLineNeverReadsAhead) {
  Read("word\nnext line  \n");
  EXPECT_EQ(reader.ReadWord(), "word");
  EXPECT_EQ(reader.ReadRestOfLine(), "");
  EXPECT_EQ(reader.LineNumber(), 1);
  EXPECT_EQ(reader.ReadWord(), "next");
  EXPECT_EQ(reader.ReadRestOfLine(), "line");
  EXPECT_EQ(reader.ReadRestOfLine(), "");
}

TEST_F(TextReaderTest, ReadLineAndReadChar) {
  Read("  #MOBILES\n  12 rest of  line \n\n\t next one\n");
  // ReadChar skips the leading blanks and takes one character, so the word after # is still whole.
  EXPECT_EQ(reader.ReadChar(), '#');
  EXPECT_EQ(reader.ReadWord(), "MOBILES");
  EXPECT_EQ(reader.ReadNumber(false), 12);
  EXPECT_EQ(reader.ReadLine(), "rest of  line");
  EXPECT_EQ(reader.ReadLine(), "next one");
  EXPECT_EQ(reader.LineNumber(), 4);
}

TEST_F(TextReaderTest, LinesEndAtLfOrCrLfAndKeepLoneCr) {
  Read("one\r\ntwo\nthree\rfour\r\nlast");
  const std::vector<std::string> expected = {"one", "two", "three\rfour", "last"};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(reader.ReadLine(), expected[i]);
    // The number grows by one with each call, so no line is loaded ahead of its use.
    EXPECT_EQ(reader.LineNumber(), static_cast<long>(i + 1));
  }
  EXPECT_TRUE(reader.AtEndOfData());
}

TEST_F(TextReaderTest, LastLineIsTheTrimmedPhysicalLine) {
  Read("   first  \n\t  indented~\n");
  // Skipping blanks to reach the word also drops the indentation from LastLine. ReadString(false)
  // below keeps the indentation in both the text and LastLine.
  reader.ReadWord();
  EXPECT_EQ(reader.LastLine(), "first");
  EXPECT_EQ(reader.ReadString(false), "\t  indented");
  EXPECT_EQ(reader.LastLine(), "\t  indented~");
}

TEST_F(TextReaderTest, AtEndOfDataLooksAheadWithoutConsuming) {
  const struct {
    const char* input;
    bool atEnd;
  } cases[] = {{"", true}, {" \r\n\t\n\v\f", true}, {"\n\n x", false}, {"~", false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.input);
    Read(test.input);
    EXPECT_EQ(reader.AtEndOfData(), test.atEnd);
    // Looking ahead must not load a line, so the number stays 0 even when blank lines come before
    // the text.
    EXPECT_EQ(reader.LineNumber(), 0);
  }
  Read("#$\r\n\r\n  \r\n");
  EXPECT_FALSE(reader.AtEndOfData());
  EXPECT_EQ(reader.ReadChar(), '#');
  // The $ is still in the buffer; the unread part of the current line counts as data.
  EXPECT_FALSE(reader.AtEndOfData());
  EXPECT_EQ(reader.ReadWord(), "$");
  EXPECT_TRUE(reader.AtEndOfData());
  EXPECT_EQ(reader.LineNumber(), 1);
}

TEST_F(TextReaderTest, LineAndLastLineSurviveEndAndBeginResetsThem) {
  Read("1 2\nbad\n");
  reader.ReadNumber(false);
  reader.ReadNumber(false);
  EXPECT_EQ(FailureOf([&] { reader.ReadNumber(false); }), "Expected a number");
  reader.End();
  EXPECT_EQ(reader.LineNumber(), 2);
  EXPECT_EQ(reader.LastLine(), "bad");
  // After End there is no data left, so a read fails as it does at the end of a file.
  EXPECT_EQ(FailureOf([&] { reader.ReadWord(); }), "Unexpected end of file");

  Read("fresh");
  EXPECT_EQ(reader.LineNumber(), 0);
  EXPECT_EQ(reader.LastLine(), "");
  EXPECT_EQ(reader.ReadWord(), "fresh");
}

TEST_F(TextReaderTest, ProgressMovesEvery32LinesToTheBytePosition) {
  std::string data;
  for (int i = 0; i < 70; ++i) data += "line\r\n";  // 6 bytes a line
  CRecordingProgress progress;
  reader.Begin("Loading area", data, &progress);
  try {
    // The loop has no exit of its own; the exception at the end of the data stops it.
    for (;;) reader.ReadWord();
  } catch (const CErrorException&) {
  }
  reader.End();
  const std::vector<std::string> expected = {"begin Loading area 420", "set 192", "set 384",
                                             "end"};
  EXPECT_EQ(progress.calls, expected);

  CRecordingProgress silent;
  // An empty title turns progress off entirely, including the begin and end calls.
  reader.Begin("", data, &silent);
  reader.ReadLine();
  reader.End();
  EXPECT_TRUE(silent.calls.empty());
}

// Every real file reads line by line to its last non-blank line, with CR LF handled.
TEST_F(TextReaderTest, CorpusFilesReadToTheirLastLine) {
  const std::string corpus = testsupport::CorpusDir();
  if (corpus.empty()) GTEST_SKIP() << "no corpus";
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus)) {
    if (entry.path().extension() != ".are") continue;
    SCOPED_TRACE(entry.path().string());
    const std::string data = testsupport::ReadFile(entry.path().string());
    // Counted from the raw bytes without the reader, so that the two results can be compared.
    long lastNonBlankLine = 0;
    long line = 1;
    bool blank = true;
    for (char c : data) {
      if (c == '\n') {
        if (!blank) lastNonBlankLine = line;
        ++line;
        blank = true;
      } else if (!IsBlank(c)) {
        blank = false;
      }
    }
    // The last line may lack a line feed, in which case the loop has not counted it.
    if (!blank) lastNonBlankLine = line;

    Read(data);
    while (!reader.AtEndOfData()) {
      std::string text = reader.ReadLine();
      ASSERT_EQ(text.find_first_of("\r\n"), std::string::npos);
      // AtEndOfData was false, so there was text left to read and the line is not empty, which
      // front and back need.
      ASSERT_FALSE(IsBlank(text.front()) || IsBlank(text.back()));
    }
    // Trailing blank lines are not loaded, so the reader stops at the last line with text.
    EXPECT_EQ(reader.LineNumber(), lastNonBlankLine);
    ++files;
  }
  // Without this a corpus folder with no .are file would pass unnoticed.
  EXPECT_GT(files, 0);
}

}  // namespace
