// The server rules from the command line: small worlds, each breaking one rule, checked with
// --format=gnu, and the lines the server prints for them, with their files and lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace {

using testsupport::CliResult;
using testsupport::FixturePath;
using testsupport::ReadFile;
using testsupport::RunCli;
using testsupport::ShellQuote;
using testsupport::TempDir;
using testsupport::WriteFile;

// A ROM area that the server boots without a word: a guard with a sword, two rooms that lead
// to each other.
const char* const kTarn = R"(#AREA
tarn.are~
Tarn~
{ 1 10} Quill   Tarn~
100 199

#MOBILES
#100
guard~
the guard~
A guard watches the road.
~
~
human~
A 0 0 0
10 0 2d8+20 2d10+100 2d4+1 slash
0 0 0 0
0 0 0 0
stand stand male 0
0 0 medium 0
#0

#OBJECTS
#100
sword~
a sword~
A sword lies here.~
steel~
weapon 0 AN
sword 2 7 slash 0
10 5 100 P
#0

#ROOMS
#100
Square~
The square.
~
0 0 0
D0
~
~
0 -1 101
S
#101
Gate~
The gate.
~
0 0 0
D2
~
~
0 -1 100
S
#0

#RESETS
M 0 100 1 100 1
E 1 100 0 16
S

#SHOPS
0

#SPECIALS
M 100 spec_guard
S

#$
)";

// A second ROM area, listed after the first.
const char* const kMoor = R"(#AREA
moor.are~
Moor~
{ 1 10} Quill   Moor~
200 299

#ROOMS
#200
Moor~
The moor.
~
0 0 0
S
#0

#$
)";

// Changes the first match and leaves later ones alone, so a pattern must be long enough to hit the
// right place. In kTarn "0 -1 100" is the south exit of room 101, since the exit before it reads
// "0 -1 101". A pattern that is not found fails the test here and gives the text back unchanged,
// so a case cannot quietly run on an unbroken world.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// These options go before the command word. The path starts at the source folder, so the test does
// not depend on the folder it is run from.
std::string RomOptions() {
  return "--config " + ShellQuote(std::string(TARNWICK_SOURCE_DIR) + "/config/rom24.dat") + " --type rom";
}

// A SMAUG world takes its commands, socials and skills from the example files. The check of
// program commands needs them, because a word counts as known when one of these files holds it.
std::string SmaugOptions() {
  std::string examples = std::string(TARNWICK_SOURCE_DIR) + "/examples/smaug/";
  return "--commands " + ShellQuote(examples + "commands.dat") + " --socials " + ShellQuote(examples + "socials.dat") +
         " --skills " + ShellQuote(examples + "skills.dat");
}

// The error lines of a gnu report, with the folder of the files taken off.
std::vector<std::string> ErrorLines(const std::string& out, const std::string& folder) {
  std::vector<std::string> errors;
  size_t start = 0;
  while (start < out.size()) {
    size_t end = out.find('\n', start);
    // Without a last line end, end is npos and the length is far too large; substr then stops at
    // the end of the text. The next statement moves start to the end in that case, which ends the
    // loop.
    std::string line = out.substr(start, end - start);
    start = end == std::string::npos ? out.size() : end + 1;
    // Warnings and other lines are dropped here, so a world that gives just warnings yields an
    // empty list.
    if (line.find(": error: ") == std::string::npos) continue;
    // The folder is taken off at the start of a line and nowhere else, so "/tmp/x/tarn.are:54:
    // error: ..." in folder "/tmp/x" becomes "tarn.are:54: error: ...".
    if (line.rfind(folder + "/", 0) == 0) line.erase(0, folder.size() + 1);
    errors.push_back(line);
  }
  return errors;
}

// A world to be checked: the options that choose its server's tables, and its area files. The
// order of the files matters, since a clash between two areas is reported at the later one.
struct SWorld {
  std::string options;
  std::vector<std::pair<std::string, std::string>> files;  // name and text, in list order
};

// Writes the world's files and their area list into the folder, then runs check on the list. The
// text in extra is put straight after --format=gnu, so it must begin with a space.
CliResult CheckWorld(const SWorld& world, const std::string& folder, const std::string& extra = "") {
  std::string list;
  for (const auto& [name, text] : world.files) {
    WriteFile(folder + "/" + name, text);
    list += name + "\n";
  }
  // The list holds one file name per line and closes with "$", so the ROM world gives "tarn.are",
  // "moor.are", "$". The names carry no folder, as the files lie beside the list.
  WriteFile(folder + "/area.lst", list + "$\n");
  return RunCli(world.options + " check --format=gnu" + extra + " --area-list " + ShellQuote(folder + "/area.lst"));
}

// The tarn always comes first. A vnum or range that both areas claim is therefore reported in
// moor.are, with tarn.are named as the earlier holder.
SWorld Rom(const std::string& tarn, const std::string& moor = kMoor) {
  return {RomOptions(), {{"tarn.are", tarn}, {"moor.are", moor}}};
}

// The keep is the area a case may alter; Field.are is copied from the fixtures as it is and
// completes the world.
SWorld Smaug(const std::string& keep) {
  return {SmaugOptions(), {{"keep.are", keep}, {"Field.are", ReadFile(FixturePath("check/Field.are"))}}};
}

TEST(ServerRules, EachSmallWorldGivesTheLineTheServerPrints) {
  const std::string tarn = kTarn;
  const std::string keep = ReadFile(FixturePath("check/keep.are"));
  // One broken rule: rule is a label for failure messages, and errors is the full list of error
  // lines expected, in the order of the report.
  struct SCase {
    const char* rule;
    SWorld world;
    std::vector<std::string> errors;
  };
  const SCase cases[] = {
      {"exit to a missing room",
       Rom(Replaced(tarn, "0 -1 100\nS", "0 -1 100\nD1\n~\n~\n0 -1 150\nS")),
       {"tarn.are:54: error: Exit east of room 101 leads to room 150, which no area holds"}},
      {"exit whose room leads elsewhere", Rom(Replaced(tarn, "0 -1 100", "0 -1 101")),
       {"tarn.are:40: error: Fix_exits: 100:0 -> 101:2 -> 101."}},
      {"object above its mobile", Rom(Replaced(tarn, "10 5 100 P", "14 5 100 P")),
       {"tarn.are:59: error: Err: obj a sword (100) -- 14, mob the guard (100) -- 10"}},
      {"weapon far below its mobile", Rom(Replaced(tarn, "10 5 100 P", "4 5 100 P")),
       {"tarn.are:59: error: Err: obj a sword (100) -- 4, mob the guard (100) -- 10"}},
      {"reset of a missing mobile", Rom(Replaced(tarn, "M 0 100 1 100 1", "M 0 150 1 100 1")),
       {"tarn.are:58: error: 'M' reset names mobile 150, which no area holds"}},
      {"door reset on no door", Rom(Replaced(tarn, "E 1 100 0 16\n", "E 1 100 0 16\nD 0 100 0 1\n")),
       {"tarn.are:60: error: 'D' reset sets exit north of room 100, which is no door"}},
      // ROM read with tables that name a special its server lacks.
      {"special the server lacks",
       {"--type rom --rom-config " + ShellQuote(std::string(TARNWICK_SOURCE_DIR) + "/examples/config.dat"),
        {{"tarn.are", Replaced(tarn, "spec_guard", "spec_questmaster")}}},
       {"tarn.are:8: error: Mobile 100 has special function spec_questmaster, which the ROM server does not have"}},
      {"vnum of another area", Rom(tarn, Replaced(kMoor, "#0", "#101\nMoor gate~\nA gate.\n~\n0 0 0\nS\n#0")),
       {"moor.are:14: error: Room 101 is already defined at tarn.are:45"}},
      {"ranges that overlap", Rom(tarn, Replaced(kMoor, "200 299", "150 299")),
       {"moor.are:1: error: Area vnums 150-299 overlap vnums 100-199 of tarn.are"}},
      {"program command the server lacks", Smaug(Replaced(keep, "mpgoto 6002", "mpfrob 6002")),
       {"keep.are:22: error: \"mpfrob\" at line 2 of program <greet 100> of mobile 6001 is no command, social or "
        "skill the server knows"}},
  };
  for (const SCase& c : cases) {
    std::string folder = TempDir();
    CliResult result = CheckWorld(c.world, folder);
    // The whole list is compared, so a second, unexpected error fails the case as much as a
    // missing one. The full output is added because ErrorLines has dropped the warnings.
    EXPECT_EQ(ErrorLines(result.out, folder), c.errors) << c.rule << "\n" << result.out << result.err;
    // One error line is enough for status 1, with no need of --werror.
    EXPECT_EQ(result.status, 1) << c.rule;
  }
}

// Neither world breaks a rule: both pass; --werror fails the one with warnings.
TEST(ServerRules, AWorldTheServerBootsSilentlyPasses) {
  std::string folder = TempDir();
  CliResult rom = CheckWorld(Rom(kTarn), folder);
  EXPECT_EQ(rom.status, 0) << rom.out << rom.err;
  EXPECT_TRUE(ErrorLines(rom.out, folder).empty()) << rom.out;

  // The folder is not kept in a variable, so ErrorLines gets an empty one below. That does no
  // harm, as the test asks just whether the list is empty.
  CliResult smaug = CheckWorld(Smaug(ReadFile(FixturePath("check/keep.are"))), TempDir());
  EXPECT_EQ(smaug.status, 0) << smaug.out << smaug.err;
  EXPECT_TRUE(ErrorLines(smaug.out, "").empty()) << smaug.out;
  // The warning shows that the checks did run on this world, and that a warning alone leaves the
  // status at 0.
  EXPECT_NE(smaug.out.find("keep.are:10: warning: Mobile: #6001 the warden: Not used.\n"), std::string::npos)
      << smaug.out;
  // The same world with --werror: its warnings now count as failures, so the status turns from 0
  // to 1.
  EXPECT_EQ(CheckWorld(Smaug(ReadFile(FixturePath("check/keep.are"))), TempDir(), " --werror").status, 1);
}

}  // namespace

namespace {

// The stock ROM world: every line its server prints at boot, each with its file and line,
// and nothing more; its social.are loads too.
TEST(ServerRules, StockRomWorldGivesEveryBootComplaint) {
  std::string corpus = testsupport::CorpusDir();
  // The stock areas are not needed to run the other tests; without them this one is skipped, not
  // failed.
  if (corpus.empty()) GTEST_SKIP() << "no corpus";
  std::string rom = corpus + "/rom24";
  CliResult result = RunCli(RomOptions() + " check --format=gnu --area-list " + ShellQuote(rom + "/area.lst"));
  EXPECT_EQ(result.status, 1);
  // An area that failed to load would take its complaints out of the report, so this tells such a
  // failure from a changed rule.
  EXPECT_EQ(result.err.find("cannot load"), std::string::npos) << result.err;
  // The lines stand in the order of the report, without the folder. In a Fix_exits line each step
  // is a room and an exit number: "3458:2 -> 3472:0 -> 10401" says that exit 2 of room 3458 leads
  // to 3472, whose exit 0 leads to 10401 and not back to 3458.
  const std::vector<std::string> expected = {
      "canyon.are:1958: error: Err: obj an icicle (9227) -- 28, mob the Ice Bandit (9228) -- 24",
      "canyon.are:1974: error: Err: obj elemental wand of wind and air (9218) -- 27, mob an alchemist (9234) -- 13",
      "canyon.are:1979: error: Err: obj an ice staff (9216) -- 25, mob a baby rainbow dragon (9235) -- 16",
      "canyon.are:1988: error: Err: obj an ice staff (9216) -- 25, mob a puddle (9214) -- 8",
      "canyon.are:1999: error: Err: obj elemental wand of fire (9215) -- 16, mob a flame (9215) -- 4",
      "canyon.are:2001: error: Err: obj elemental wand of fire (9215) -- 16, mob a flame (9215) -- 4",
      "canyon.are:2008: error: Err: obj an elemental rod of earthquake (9217) -- 7, mob a small rock (9217) -- 3",
      "canyon.are:2021: error: Err: obj elemental wand of wind and air (9218) -- 27, mob a small spark (9218) -- 4",
      "canyon.are:2025: error: Err: obj elemental wand of wind and air (9218) -- 27, mob an eddie (9225) -- 2",
      "chapel.are:1552: error: Fix_exits: 3458:2 -> 3472:0 -> 10401.",
      "mega1.are:988: error: Err: obj a wet noodle (8010) -- 5, mob a Futsie (8002) -- 17",
      "pyramid.are:905: error: Fix_exits: 8705:4 -> 8706:5 -> 8708.",
      "pyramid.are:1194: error: Fix_exits: 8717:2 -> 8719:0 -> 8718.",
      "tohell.are:4258: error: Fix_exits: 10525:1 -> 10535:3 -> 10534.",
  };
  EXPECT_EQ(ErrorLines(result.out, rom), expected);
}

}  // namespace
