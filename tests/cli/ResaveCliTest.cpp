/*
 * Drives the resave command through RunCli and checks its exit status, its error text and the file
 * it writes. A good run ends with status 0 and no error text, a file that cannot be loaded or
 * saved with 1, and wrong arguments with 2. The data files named by the startup options are read
 * before the command runs, so a failure there also ends with 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"

namespace {

using testsupport::RunCli;
using testsupport::ShellQuote;

// The fixtures are in the file layout, so a resave gives them back byte for byte.
TEST(ResaveCliTest, RewritesEachKindOfFile) {
  for (const char* kind : {"skills", "commands", "socials"}) {
    SCOPED_TRACE(kind);
    std::string in = testsupport::FixturePath(std::string("serverdata/") + kind + ".dat");
    std::string out = testsupport::TempDir() + "/" + kind + ".dat";
    testsupport::CliResult result =
        RunCli(std::string("resave ") + kind + " " + ShellQuote(in) + " " + ShellQuote(out));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(testsupport::ReadFile(out), testsupport::ReadFile(in));
  }
}

TEST(ResaveCliTest, ReportsLoadAndSaveFailures) {
  std::string dir = testsupport::TempDir();
  std::string missing = dir + "/absent.dat";
  testsupport::CliResult result =
      RunCli("resave skills " + ShellQuote(missing) + " " + ShellQuote(dir + "/out.dat"));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Unable to open skills file: " + missing + "\n");

  std::string broken = dir + "/broken.dat";
  testsupport::WriteFile(broken, "#COMMAND\nName look~\nEnd\n#END\n");
  result = RunCli("resave commands " + ShellQuote(broken) + " " + ShellQuote(dir + "/out.dat"));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Function not found\nError occurred in file " + broken + " at (line 3) \"End\"\n");

  std::string socials = testsupport::FixturePath("serverdata/socials.dat");
  // The folder is never created, so the input loads and it is the save that fails. The space in
  // the name also needs ShellQuote to keep the path one argument.
  std::string unwritable = dir + "/no folder/out.dat";
  result = RunCli("resave socials " + ShellQuote(socials) + " " + ShellQuote(unwritable));
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find(unwritable), std::string::npos) << result.err;
}

TEST(ResaveCliTest, StartupLoadsCommandsSocialsThenSkillsAndFailsWhenOneFails) {
  std::string dir = testsupport::TempDir();
  std::string socials = testsupport::FixturePath("serverdata/socials.dat");
  // The options stand in the order skills, socials, commands, yet the messages come as commands,
  // socials, skills: the program sets the order. A failed file does not stop the next from being
  // tried.
  testsupport::CliResult result =
      RunCli("--skills " + ShellQuote(dir + "/k") + " --socials " + ShellQuote(dir + "/s") + " --commands " +
             ShellQuote(dir + "/c") + " resave socials " + ShellQuote(socials) + " " + ShellQuote(dir + "/out.dat"));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Unable to open commands file: " + dir + "/c\nUnable to open socials file: " + dir +
                            "/s\nUnable to open skills file: " + dir + "/k\n");

  result = RunCli("--skills " + ShellQuote(testsupport::FixturePath("serverdata/skills.dat")) + " resave socials " +
                  ShellQuote(socials) + " " + ShellQuote(dir + "/out.dat"));
  EXPECT_EQ(result.status, 0) << result.err;
}

TEST(ResaveCliTest, WrongArgumentsShowTheUsage) {
  // In turn: no arguments, one path too few, an unknown kind, one path too many.
  for (const char* arguments : {"resave", "resave skills a", "resave spells a b", "resave skills a b c"}) {
    SCOPED_TRACE(arguments);
    testsupport::CliResult result = RunCli(arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("resave skills|commands|socials IN OUT"), std::string::npos) << result.err;
  }
}

}  // namespace
