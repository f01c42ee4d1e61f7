/*
 * Runs the command-line tool's analyse command on small MUD programs and compares its exit status
 * and output. Each program is written to a temporary file and passed in a shell-quoted call,
 * together with the fixture tables of commands, socials and skills.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"

namespace {

using testsupport::CliResult;
using testsupport::FixturePath;
using testsupport::RunCli;
using testsupport::ShellQuote;

std::string TableOptions() {
  return "--commands " + ShellQuote(FixturePath("analysis/commands.dat")) + " --socials " +
         ShellQuote(FixturePath("analysis/socials.dat")) + " --skills " +
         ShellQuote(FixturePath("analysis/skills.dat"));
}

std::string ProgramFile(const std::string& text) {
  std::string path = testsupport::TempDir() + "/program.txt";
  testsupport::WriteFile(path, text);
  return path;
}

// A program with an error exits with 1, so a script can tell.
TEST(AnalyseCommand, PrintsTheVerdictAndTheVnums) {
  struct SCase {
    const char* program;
    const char* out;
    int status;
  };
  const SCase cases[] = {
      {"if ispc($n)\nmpat 3001 mpoload 3005\nmpmload 3010\nmpmload 3002\nendif\n",
       "OK\nrooms: 3001\nobjects: 3005\nmobiles: 3010 3002\n", 0},
      {"cast 'cure light' $n\r\nmpecho hi\nsmile\r\nkick\nxyzzy\r\nmpmload 5\n",
       "Unknown MUD program command \"xyzzy\" at line 5 of program\nrooms:\nobjects:\nmobiles:\n", 1},
      {"mpmload 7\nif ispc($n)\n", "There is 1 IF without a corresponding ENDIF\nrooms:\nobjects:\nmobiles: 7\n", 1},
      {"", "OK\nrooms:\nobjects:\nmobiles:\n", 0},
  };
  for (const SCase& c : cases) {
    CliResult result = RunCli(TableOptions() + " analyse " + ShellQuote(ProgramFile(c.program)));
    EXPECT_EQ(result.status, c.status) << c.program << result.err;
    EXPECT_EQ(result.out, c.out) << c.program;
  }
}

// A file that cannot be read gives 1, a call with wrong arguments or without all three tables
// gives 2. Either way the message goes to the error stream and the output stays empty.
TEST(AnalyseCommand, RefusesBadCalls) {
  std::string program = ShellQuote(ProgramFile("mpecho hi\n"));
  struct SCase {
    std::string arguments;
    int status;
  };
  const SCase cases[] = {
      {TableOptions() + " analyse " + ShellQuote(testsupport::TempDir() + "/missing.txt"), 1},
      {TableOptions() + " analyse", 2},
      {TableOptions() + " analyse " + program + " " + program, 2},
      {"--commands " + ShellQuote(FixturePath("analysis/commands.dat")) + " analyse " + program, 2},
  };
  for (const SCase& c : cases) {
    CliResult result = RunCli(c.arguments);
    EXPECT_EQ(result.status, c.status) << c.arguments;
    EXPECT_EQ(result.out, "") << c.arguments;
    EXPECT_NE(result.err, "") << c.arguments;
  }
}

}  // namespace
