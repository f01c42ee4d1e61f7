/*
 * Tests the check, vnums and renumber commands of the command-line tool by running it on fixture
 * areas and, where present, on the corpus worlds. Each test builds a shell-quoted call, then looks
 * at the exit status and for exact lines in the output or the error stream. Renumbering writes a
 * new file, which is read back and, after a good run, checked again by the tool itself. The
 * fixtures belong together: the keep refers to a mobile that only the field defines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"

namespace {

using testsupport::CliResult;
using testsupport::FixturePath;
using testsupport::RunCli;
using testsupport::ShellQuote;

// These tables come from the example world in the source tree, so a change to them can change the
// results here.
std::string TableOptions() {
  std::string examples = std::string(TARNWICK_SOURCE_DIR) + "/examples/smaug/";
  return "--commands " + ShellQuote(examples + "commands.dat") + " --socials " + ShellQuote(examples + "socials.dat") +
         " --skills " + ShellQuote(examples + "skills.dat");
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The list names its areas relative to its own folder, keeps their case, and ends at "$".
TEST(CheckCommand, ChecksEveryAreaOfAList) {
  CliResult result = RunCli(TableOptions() + " check --area-list " + ShellQuote(FixturePath("check/area.lst")));
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(Has(result.out, "\r\n--------------- Area: The Keep ---------------\r\n"));
  EXPECT_TRUE(Has(result.out, "\r\n--------------- Area: The Field ---------------\r\n"));
  EXPECT_TRUE(Has(result.out, "\r\n** Mobile: #7002 a crow: Not used.\r\n"));
  EXPECT_FALSE(Has(result.out, "#7001 the farmer: Not used.")) << "the keep's program and reset load it";
  EXPECT_TRUE(Has(result.out, "\r\nPress <Esc> to close this window.\r\n"));
}

// Alone, the keep loads a mobile of the field, which the server would not find.
TEST(CheckCommand, OneAreaAlone) {
  CliResult result = RunCli(TableOptions() + " check " + ShellQuote(FixturePath("check/keep.are")));
  EXPECT_EQ(result.status, 1) << result.err;
  // The same reset is reported twice: here with the reason after a colon, and once more without
  // it, which the last check looks for by ending the line after the room's name.
  EXPECT_TRUE(Has(result.out, "\r\n** Reset: Mob: #7001 (not in area) => #6002 The Yard: 'M' reset names mobile 7001, "
                              "which no area holds\r\n"));
  // A backward search from position 0 can only match at position 0, so this tests that the output
  // starts with the text.
  EXPECT_EQ(result.out.rfind("Checking area The Keep on ", 0), 0u) << result.out;
  EXPECT_FALSE(Has(result.out, "Area: The Keep"));
  EXPECT_TRUE(Has(result.out, "\r\n** Mobile: #6001 the warden: <greet 100> mobile 7001 not in area\r\n"));
  EXPECT_TRUE(Has(result.out, "\r\n** Reset: Mob: #7001 (not in area) => #6002 The Yard\r\n"));
}

TEST(CheckCommand, AFileThatFailsIsReportedAndLeftOut) {
  CliResult result = RunCli(TableOptions() + " check --area-list " + ShellQuote(FixturePath("check/broken.lst")));
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(Has(result.err, "missing.are")) << result.err;
  EXPECT_TRUE(Has(result.out, "--------------- Area: The Keep ---------------"));
  // Only the keep's rooms 6001 and 6002 are left to count, so the missing file adds nothing to the
  // totals.
  EXPECT_TRUE(Has(result.out, "\r\n2 rooms\r\n"));

  // The same holds for files named directly: the area that can be read is still checked, and the
  // status tells of the one that cannot.
  result = RunCli(TableOptions() + " check " + ShellQuote(FixturePath("check/keep.are")) + " " +
                  ShellQuote(FixturePath("check/missing.are")));
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(Has(result.out, "--------------- Area: The Keep ---------------"));
}

// The list's two areas, their ranges per kind and what lies between them.
TEST(VnumsCommand, ShowsTheWorldsRanges) {
  CliResult result = RunCli(TableOptions() + " vnums --area-list " + ShellQuote(FixturePath("check/area.lst")));
  EXPECT_EQ(result.status, 0) << result.err;
  // The free counts include both ends. Rooms start at 6001, leaving 1 to 6000, and between mobiles
  // 6001 and 7001 lie 6002 to 7000, which is 999. The columns are padded, so the spaces count too.
  for (const char* line : {"keep.are   The Keep   rooms    6001-6002      2    6001     6002     0\n",
                           "Field.are  The Field  mobiles  7001-7002      2    7001     7002     0\n",
                           "\nNo overlapping ranges.\n", "\nvnums 1-6000 (6000 free)\n",
                           "\nmobile vnums 6002-7000 (999 free)\n"})
    EXPECT_TRUE(Has(result.out, line)) << line << result.out;
}

TEST(RenumberCommand, MovesTheAreaAndSavesIt) {
  std::string out = testsupport::TempDir() + "/keep.are";
  CliResult result = RunCli(TableOptions() + " renumber " + ShellQuote(FixturePath("check/keep.are")) + " " +
                            ShellQuote(out) + " --rooms 8001 --objects 8101 --compact");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "Area renumbered\n");
  // Object 6002 becomes 8102, but the chest's value 2 is only reported and keeps the old number.
  // The whole output is compared, so any further warning fails the test.
  EXPECT_EQ(result.out,
            "Renumbering warnings\r\n\r\n"
            "** Object: #8101 an oak chest: Value 2 still names old object 6002 (now 8102)\r\n");
  // Rooms and objects move, along with the resets, exits and program commands that name them.
  // Mobile #6001 keeps its number because no --mobiles was given, and mpmload 7001 names another
  // area's mobile.
  std::string saved = testsupport::ReadFile(out);
  // The save keeps the fixture's own line ends.
  for (const char* line : {"#8001\n", "#8002\n", "#8101\n", "mpgoto 8002\n", "mpmload 7001\n",
                           "D 0 8001 0 2", "O 0 8101 1 8002", "1 8102 8002 0\n", "#6001\n"})
    EXPECT_TRUE(Has(saved, line)) << line;

  // A fresh check of the saved file shows that it loads and that both ranges moved: 6001 to 6002
  // became 8001 to 8002 for the rooms and 8101 to 8102 for the objects.
  CliResult again = RunCli(TableOptions() + " check " + ShellQuote(out));
  EXPECT_TRUE(Has(again.out, "\r\nRoom vnums 8001 to 8002\r\n"));
  EXPECT_TRUE(Has(again.out, "\r\nObject vnums 8101 to 8102\r\n"));
}

TEST(RenumberCommand, RefusesBadCallsAndWritesNothing) {
  std::string out = testsupport::TempDir() + "/out.are";
  std::string in = ShellQuote(FixturePath("check/keep.are"));
  struct SCase {
    std::string arguments;
    int status;
    const char* error;
  };
  // A correct call that would change nothing gives 1, and --rooms 6001 is such a call since the
  // rooms already start there. A malformed call gives 2; 0 is refused as a vnum just as "abc" is.
  const SCase cases[] = {
      {" renumber " + in + " " + ShellQuote(out), 1, "No renumbering requested - all vnums the same"},
      {" renumber " + in + " " + ShellQuote(out) + " --rooms 6001", 1, "No renumbering requested"},
      {" renumber " + in, 2, "tarnwick-cli: renumber needs OUT\n"},
      {" renumber " + in + " " + ShellQuote(out) + " --rooms abc", 2, "--rooms takes a whole number"},
      {" renumber " + in + " " + ShellQuote(out) + " --rooms 0", 2, "--rooms takes a whole number"},
      {" renumber " + in + " " + ShellQuote(out) + " --mobiles", 2, "--mobiles needs a value"},
      {" check", 2, "check needs AREA... or --area-list FILE"},
      {" check --area-list", 2, "--area-list needs a value"},
      {" check --format=xml " + in, 2, "--format takes text, gnu or json, not \"xml\""},
      {" vnums", 2, "vnums needs AREA... or --area-list FILE"},
      {" vnums " + in + " --area-list " + in, 2, "vnums takes AREA... or --area-list FILE, not both"},
  };
  for (const SCase& c : cases) {
    CliResult result = RunCli(TableOptions() + c.arguments);
    EXPECT_EQ(result.status, c.status) << c.arguments;
    EXPECT_TRUE(Has(result.err, c.error)) << c.arguments << ": " << result.err;
    // All cases share one output path, so a file written by mistake shows up at the case that made
    // it.
    EXPECT_FALSE(std::filesystem::exists(out)) << c.arguments;
  }
}

// The corpus worlds: every area of the SMAUG list with its tables; the ROM list with the ROM
// configuration, its socials file included.
TEST(CheckCommand, CorpusWorlds) {
  std::string corpus = testsupport::CorpusDir();
  if (corpus.empty()) GTEST_SKIP() << "no corpus";
  std::string smaug = corpus + "/smaug14/";
  CliResult result = RunCli("--commands " + ShellQuote(smaug + "commands.dat") + " --socials " +
                            ShellQuote(smaug + "socials.dat") + " --skills " + ShellQuote(smaug + "skills.dat") +
                            " check --area-list " + ShellQuote(smaug + "area.lst"));
  // Status 1 is the expected result here: the check finds problems in the stock areas, and the
  // totals below show that they were still read.
  EXPECT_EQ(result.status, 1) << "programs use commands the tables lack: " << result.err;
  for (const char* line : {"\r\n1694 rooms\r\n", "\r\n499 mobiles\r\n", "\r\n678 objects\r\n", "\r\n544 programs\r\n",
                           "\r\n--------------- Area: Build Interface Stuff ---------------\r\n", "\r\nCommands used\r\n"})
    EXPECT_TRUE(Has(result.out, line)) << line;

  std::string rom = corpus + "/rom24/";
  // The ROM run names no table files itself; what it needs comes through the configuration.
  result = RunCli("--config " + ShellQuote(std::string(TARNWICK_SOURCE_DIR) + "/config/rom24.dat") +
                  " --type rom check --area-list " + ShellQuote(rom + "area.lst"));
  EXPECT_EQ(result.status, 1) << "the server's own boot complaints: " << result.err;
  // Status 1 alone would not tell problems within the areas from files that failed to load, so the
  // error stream is searched for those separately.
  EXPECT_FALSE(Has(result.err, "cannot load")) << result.err;
  EXPECT_FALSE(Has(result.err, "#SOCIALS")) << result.err;
  EXPECT_TRUE(Has(result.out, "\r\n3126 rooms\r\n"));
  EXPECT_TRUE(Has(result.out, "\r\n0 programs\r\n"));
}

}  // namespace
