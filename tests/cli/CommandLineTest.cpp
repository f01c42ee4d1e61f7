/*
 * Runs tarnwick-cli with whole argument strings and checks its exit status, both output streams
 * and, for some calls, the files it writes. Three statuses matter here: 0 for success, 1 for a
 * file that fails to load and 2 for a wrong call. Tables of cases drive most of the tests, and
 * SCOPED_TRACE makes a failure name its case. Paths go through ShellQuote before they join the
 * argument string, and output goes to a folder from TempDir.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "support/TestSupport.h"

namespace {

using testsupport::CliResult;
using testsupport::FixturePath;
using testsupport::RunCli;
using testsupport::ShellQuote;

// The trailing space matters: usage errors append a case's own usage text directly to this.
const char* const kUsageStart = "usage: tarnwick-cli ";

TEST(CommandLineTest, HelpAndVersionGoToStandardOutput) {
  // Help has to win over everything else on the line: "convert --help" lacks IN and OUT, which
  // would otherwise be a usage error with status 2, and in the last case -h stands between a
  // global option and a command.
  for (const char* arguments : {"--help", "-h", "convert --help", "--type rom -h tables"}) {
    SCOPED_TRACE(arguments);
    CliResult result = RunCli(arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(result.out.starts_with(kUsageStart)) << result.out;
    // The line breaks and the indent are part of the match, so a command counts only when it has a
    // line of its own, not when its name turns up in other text.
    for (const char* command : {"\n  tables\n", "\n  analyse FILE\n", "\n  convert IN OUT [--to smaug|rom]\n"})
      EXPECT_NE(result.out.find(command), std::string::npos) << command;
  }
  CliResult result = RunCli("--version");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out.starts_with("tarnwick-cli ") && result.out.ends_with("\n")) << result.out;
  // "tarnwick-cli " is 13 characters long, so index 13 is the first character of the version. The
  // cast is needed because isdigit is undefined for negative char values.
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(result.out[13]))) << result.out;
}

// Every usage error names what was wrong on its first line, then shows the usage (the whole
// usage for the line's own faults, the command's usage line for the command's).
TEST(CommandLineTest, UsageErrorsSayWhatWasWrongThenTheUsage) {
  // The problem is the text between "tarnwick-cli: " and the end of the first line; the usage
  // continues kUsageStart. Only the start of the error output is compared, so a usage that ends in
  // a line break fixes the command's whole line, while a shorter one such as "[OPTIONS] walk"
  // leaves the rest open.
  struct SCase {
    const char* arguments;
    const char* problem;
    const char* usage;
  };
  // The numeric cases sit just outside the ranges: 0 for a range from 1, 2147483648 for one up to
  // 2147483647, and 4294967296 for a seed up to 4294967295.
  const SCase cases[] = {
      {"", "no command given", "[--config FILE]"},
      {"--frob", "unknown option --frob", "[--config FILE]"},
      {"--frob=1 tables", "unknown option --frob", "[--config FILE]"},
      {"frob", "unknown command frob", "[--config FILE]"},
      {"--type circle tables", "--type takes smaug or rom, not \"circle\"", "[--config FILE]"},
      {"tables --config", "--config needs a value", "[--config FILE]"},
      {"--save-rom-programs=yes tables", "--save-rom-programs takes no value", "[--config FILE]"},
      {"tables --frob", "unknown option --frob", "[OPTIONS] tables\n"},
      {"tables extra", "tables takes no arguments", "[OPTIONS] tables\n"},
      {"convert a.are", "convert needs OUT", "[OPTIONS] convert IN OUT [--to smaug|rom]\n"},
      {"convert a.are b.are c.are", "unexpected argument c.are", "[OPTIONS] convert IN OUT [--to smaug|rom]\n"},
      {"convert a.are b.are --to", "--to needs a value", "[OPTIONS] convert IN OUT [--to smaug|rom]\n"},
      {"convert a.are b.are --to=", "--to needs a value", "[OPTIONS] convert IN OUT [--to smaug|rom]\n"},
      {"convert a.are b.are --to=xyz", "--to takes smaug or rom, not \"xyz\"", "[OPTIONS] convert"},
      {"resave a.dat b.dat", "resave takes skills, commands or socials, not \"a.dat\"", "[OPTIONS] resave"},
      {"resave skills a.dat", "resave needs OUT", "[OPTIONS] resave skills|commands|socials IN OUT\n"},
      {"analyse", "analyse needs FILE", "[OPTIONS] analyse FILE\n"},
      {"walk", "walk needs AREA", "[OPTIONS] walk AREA [--vnums] [--equipment] [--room VNUM]\n"},
      {"walk a.are --floor", "unknown option --floor", "[OPTIONS] walk"},
      {"walk a.are --room=x", "--room takes a whole number from 1 to 2147483647, not \"x\"", "[OPTIONS] walk"},
      {"walk a.are --room 3001.5", "--room takes a whole number from 1 to 2147483647, not \"3001.5\"",
       "[OPTIONS] walk"},
      {"export-mush a.are", "export-mush needs OUT", "[OPTIONS] export-mush AREA OUT\n"},
      {"export-xml", "export-xml needs AREA and DIR", "[OPTIONS] export-xml AREA DIR\n"},
      {"list a.are b.txt --programs=yes", "--programs takes no value", "[OPTIONS] list AREA OUT [--programs]\n"},
      {"summary a.are b.are", "unexpected argument b.are", "[OPTIONS] summary AREA\n"},
      {"names n.txt --count -1", "--count takes a whole number of at least 0, not \"-1\"", "[OPTIONS] names"},
      {"names n.txt --seed=4294967296", "--seed takes a whole number from 0 to 4294967295, not \"4294967296\"",
       "[OPTIONS] names NAMESFILE [--count N] [--seed S]\n"},
      {"check", "check needs AREA... or --area-list FILE",
       "[OPTIONS] check [--format text|gnu|json] [--werror] AREA... | --area-list FILE\n"},
      {"check --area-list", "--area-list needs a value", "[OPTIONS] check"},
      {"check a.are --area-list=b.lst", "check takes AREA... or --area-list FILE, not both", "[OPTIONS] check"},
      {"renumber a.are", "renumber needs OUT",
       "[OPTIONS] renumber IN OUT [--mobiles N] [--objects N] [--rooms N] [--compact]\n"},
      {"renumber a.are b.are --rooms=0", "--rooms takes a whole number from 1 to 2147483647, not \"0\"",
       "[OPTIONS] renumber"},
      {"renumber a.are b.are --objects 2147483648",
       "--objects takes a whole number from 1 to 2147483647, not \"2147483648\"", "[OPTIONS] renumber"},
      {"renumber a.are b.are --compact=yes", "--compact takes no value", "[OPTIONS] renumber"},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.arguments);
    CliResult result = RunCli(c.arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // For "frob" this gives "tarnwick-cli: unknown command frob", a line break, then "usage:
    // tarnwick-cli [--config FILE]".
    std::string first = std::string("tarnwick-cli: ") + c.problem + "\n" + kUsageStart + c.usage;
    EXPECT_TRUE(result.err.starts_with(first)) << result.err;
  }
}

// Every command that reads an area names the file that fails to load and hints at --type
// when it looks like the other form.
TEST(CommandLineTest, EveryAreaCommandNamesTheAreaThatFailsToLoad) {
  std::string dir = testsupport::TempDir();
  std::string rom = FixturePath("areas/rom_hamlet.are");
  std::string out = ShellQuote(dir + "/out");
  // AREA is a placeholder for the quoted path. It stands before any output path, so the search
  // below finds it first even if the temporary folder's name holds the same letters.
  const std::string commands[] = {"convert AREA " + out, "walk AREA", "export-mush AREA " + out,
                                  "export-xml AREA " + ShellQuote(dir), "list AREA " + out, "summary AREA",
                                  "check AREA", "vnums AREA", "renumber AREA " + out + " --rooms 9000"};
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    std::string arguments = command;
    arguments.replace(arguments.find("AREA"), 4, ShellQuote(rom));
    // With /dev/null as its input, a command that reads standard input meets the end of it at once
    // instead of waiting for the terminal.
    CliResult result = RunCli(arguments + " </dev/null");
    EXPECT_EQ(result.status, 1);
    // Only the end is compared, because the reader's own message about the place of the error
    // comes before it.
    EXPECT_TRUE(result.err.ends_with("Unexpected file format.\ntarnwick-cli: cannot load area file " + rom +
                                     "\ntarnwick-cli: " + rom + " looks like a ROM area; read it with --type rom\n"))
        << result.err;
  }
  // The commands that write a file share this path, so one check after the loop covers them all: a
  // failed load must leave no output behind.
  EXPECT_FALSE(std::filesystem::exists(dir + "/out"));
}

// Values joined with "=" mean what separate ones mean, and global options may follow the
// command.
TEST(CommandLineTest, OptionValuesMayBeJoinedOrSeparate) {
  std::string config = ShellQuote(std::string(TARNWICK_SOURCE_DIR) + "/examples/config.dat");
  CliResult separate = RunCli("--config " + config + " tables");
  ASSERT_EQ(separate.status, 0) << separate.err;
  // The configuration has to change the tables; otherwise the comparisons below would pass even if
  // --config were ignored.
  EXPECT_NE(separate.out, RunCli("tables").out);
  for (const std::string& arguments : {"--config=" + config + " tables", "tables --config=" + config}) {
    CliResult joined = RunCli(arguments);
    EXPECT_EQ(joined.status, 0) << joined.err;
    EXPECT_EQ(joined.out, separate.out) << arguments;
  }

  std::string dir = testsupport::TempDir();
  std::string rom = ShellQuote(FixturePath("areas/rom_hamlet.are"));
  // The first call joins its values and puts --type before the command; the second separates them
  // and puts --type after it. Both must write the same bytes.
  CliResult result = RunCli("--type=rom convert " + rom + " " + ShellQuote(dir + "/a.are") + " --to=smaug");
  EXPECT_EQ(result.status, 0) << result.err;
  result = RunCli("convert --type rom " + rom + " " + ShellQuote(dir + "/b.are") + " --to smaug");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(testsupport::ReadFile(dir + "/a.are"), testsupport::ReadFile(dir + "/b.are"));
  // Two equally wrong files would also compare equal, so the first line is checked for the SMAUG
  // form.
  EXPECT_TRUE(testsupport::ReadFile(dir + "/a.are").starts_with("#AREA "));
}

// An endless line in a damaged file is quoted by its first 200 bytes only, by the area,
// server data and configuration readers alike.
TEST(CommandLineTest, ErrorMessagesQuoteAtMost200BytesOfALine) {
  const std::string longLine(1 << 20, 'x');
  std::string dir = testsupport::TempDir();
  // The file is before, lineStart, the long line and after, in that order. The start of the line
  // is kept apart because it counts towards the 200 quoted bytes.
  struct SCase {
    const char* file;
    std::string before;  // the file up to the long line
    std::string lineStart;
    std::string after;
    std::string arguments;
  };
  const SCase cases[] = {
      {"area.are", "#AREA Test~\n#ROOMS\n#3001\n", "", "\n", "convert FILE " + ShellQuote(dir + "/out.are")},
      {"commands.dat", "#COMMAND\nName look~\n", "Level ", "\n#END\n",
       "resave commands FILE " + ShellQuote(dir + "/out.dat")},
      {"config.dat", "", "", "\n", "--config FILE tables"},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.file);
    std::string path = dir + "/" + c.file;
    testsupport::WriteFile(path, c.before + c.lineStart + longLine + c.after);
    std::string arguments = c.arguments;
    arguments.replace(arguments.find("FILE"), 4, ShellQuote(path));
    CliResult result = RunCli(arguments);
    EXPECT_EQ(result.status, 1);
    // "Level " takes 6 of the 200 bytes, so 194 of the x's follow it; with an empty start all 200
    // are x's. The three dots come on top of the 200.
    std::string quoted = (c.lineStart + longLine).substr(0, 200) + "...";
    // The limit on the whole output catches a second, uncut copy of the line elsewhere in the
    // message. The failure text is cut as well, so that a failure does not print a megabyte.
    EXPECT_LT(result.err.size(), 1000u) << result.err.substr(0, 1000);
    EXPECT_NE(result.err.find(" \"" + quoted + "\"\n"), std::string::npos)
        << result.err.substr(0, 1000);
  }
}

}  // namespace
