/*
 * Checks the tables command, which prints the tables in use: the built-in ones, or those as a
 * --config file changes them. Most tests write a small config file, run the command on it and look
 * at the status and at both output streams. A config that cannot be opened or read gives status 1
 * and prints no tables, while wrong arguments give 2.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "support/TestSupport.h"

namespace {

using testsupport::RunCli;
using testsupport::ShellQuote;

// Gives back the path because the error messages name the file, and the tests build the expected
// text from it.
std::string WriteConfig(const std::string& text) {
  std::string path = testsupport::TempDir() + "/config.dat";
  testsupport::WriteFile(path, text);
  return path;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The built-in tables as `tables` prints them are held in one golden file, the only place that
// pins their contents: a deliberate change to a table updates that file (run the test with
// TARNWICK_UPDATE_GOLDEN=1 and review the diff), and the other tests check behaviour.
TEST(TablesCommand, PrintsTheBuiltInsAsTheGoldenFileHoldsThem) {
  testsupport::CliResult result = RunCli("tables");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  std::string golden = testsupport::FixturePath("tables/builtin.txt");
  // The file is written before it is read back, so an update run compares the output with itself
  // and passes.
  if (std::getenv("TARNWICK_UPDATE_GOLDEN")) testsupport::WriteFile(golden, result.out);
  std::string expected = testsupport::ReadFile(golden);
  // Line by line first, so that a failure names the first table row that differs.
  std::istringstream got(result.out), want(expected);
  int number = 0;
  for (std::string line, wanted; std::getline(want, wanted);) {
    ++number;
    std::getline(got, line);
    ASSERT_EQ(line, wanted) << "line " << number << " of " << golden;
  }
  // The loop ends with the golden file's last line, so rows added after that, or a changed last
  // line end, are caught here.
  EXPECT_EQ(result.out, expected);
}

TEST(TablesCommand, ShowsWhatTheConfigFileChanged) {
  std::string path = WriteConfig("* changed tables\r\n"
                                 "#sex\r\nNeuter\r\nMale\r\nend\r\n"
                                 "#room\r\nflag03 Gloomy\r\nend\r\n"
                                 "#general\r\nmaxlevel 50\r\nend\r\n"
                                 "#rooms\r\ndefaultname Two\r\nlines~\r\nend\r\n"
                                 "#end\r\n");
  testsupport::CliResult result = RunCli("--config " + ShellQuote(path) + " tables");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  // Each part runs on into the next heading, which proves the list ends there: sex keeps two
  // entries, and nothing is left of the built-in ones. "Neuter" is printed in small letters.
  EXPECT_TRUE(Contains(result.out, "#list sex\n0 neuter\n1 male\n#list size\n"));
  // The file counts flags from 1 and the printout from 0, so flag03 appears as number 2.
  EXPECT_TRUE(Contains(result.out, "#flags room\n2 Gloomy\n#flags exit\n"));
  EXPECT_TRUE(Contains(result.out, "\ngeneral.maxlevel=50\n"));
  // The text runs over two lines up to its "~"; the line break inside is printed as an escape,
  // which keeps one row per value.
  EXPECT_TRUE(Contains(result.out, "\nrooms.defaultname=Two\\r\\nlines\n"));
}

TEST(TablesCommand, BrokenConfigReportsBothMessagesAndFails) {
  std::string path = WriteConfig("#general\nbogus 1\nend\n#end\n");
  testsupport::CliResult result = RunCli("--config " + ShellQuote(path) + " tables");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  // The first message says what is wrong and the second where: "bogus 1" is the second line of the
  // file.
  EXPECT_EQ(result.err, "Configuration directive \"bogus\" unknown.\n"
                        "Error occurred in file " + path + " at (line 2) \"bogus 1\"\n");
}

TEST(TablesCommand, MissingConfigIsReportedAndFails) {
  std::string path = testsupport::TempDir() + "/no-such-config.dat";
  testsupport::CliResult result = RunCli("--config " + ShellQuote(path) + " tables");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Unable to open Config file: " + path + "\n");
}

TEST(TablesCommand, UsageErrorsExitWithTwo) {
  // One argument too many, and an option without its value.
  for (const char* arguments : {"tables extra", "tables --config"}) {
    testsupport::CliResult result = RunCli(arguments);
    EXPECT_EQ(result.status, 2) << arguments;
    EXPECT_EQ(result.out, "") << arguments;
    EXPECT_NE(result.err, "") << arguments;
  }
}

}  // namespace
