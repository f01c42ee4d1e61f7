// The tools' commands of tarnwick-cli on a small SMAUG area written for the test, on the example
// world, and on every corpus area of both forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testsupport::CliResult;
using testsupport::RunCli;
using testsupport::ShellQuote;

// The Green (north to North Lane, through the "gate" Somewhere to The Gatehouse, an "old
// sign", an entry program), North Lane (south back), The Gatehouse; a guard in the Green
// wielding a sword and given a lamp, and the lamp on the Green's floor.
const char* const kArea =
    "#AREA Green Test~\n"
    "\n"
    "#AUTHOR Quill~\n"
    "\n"
    "#MOBILES\n"
    "#3000\n"
    "guard city~\n"
    "the guard~\n"
    "A guard stands here.\n"
    "~\n"
    "He looks bored.\n"
    "~\n"
    "0 0 0 S\n"
    "1 0 0 1d1+0 1d2+0\n"
    "0 0\n"
    "8 8 1\n"
    "#0\n"
    "\n"
    "#OBJECTS\n"
    "#3000\n"
    "sword blade~\n"
    "a sword~\n"
    "A sword lies here.~\n"
    "~\n"
    "5 0 8193\n"
    "0 1 6 3\n"
    "4 100 10\n"
    "#3001\n"
    "lamp brass~\n"
    "a lamp~\n"
    "A brass lamp rests here.~\n"
    "~\n"
    "1 0 1\n"
    "0 0 -1 0\n"
    "1 10 0\n"
    "E\n"
    "wick~\n"
    "The wick is burnt.\n"
    "~\n"
    "#0\n"
    "\n"
    "#ROOMS\n"
    "#3001\n"
    "The Green~\n"
    "A wide village green.\n"
    "~\n"
    "0 0 1\n"
    "D0\n"
    "A lane leads north.\n"
    "~\n"
    "~\n"
    "0 -1 3002\n"
    "D10\n"
    "~\n"
    "gate~\n"
    "1 -1 3003\n"
    "E\n"
    "old sign~\n"
    "The sign reads: Tarn.\n"
    "~\n"
    "> entry_prog 100~\n"
    "say Welcome.\n"
    "~\n"
    "|\n"
    "S\n"
    "#3002\n"
    "North Lane~\n"
    "A muddy lane.\n"
    "~\n"
    "0 0 1\n"
    "D2\n"
    "~\n"
    "~\n"
    "0 -1 3001\n"
    "S\n"
    "#3003\n"
    "The Gatehouse~\n"
    "Stone walls.\n"
    "~\n"
    "0 0 0\n"
    "S\n"
    "#0\n"
    "\n"
    "#RESETS\n"
    "M 0 3000 1 3001\n"
    "E 1 3000 1 16\n"
    "G 1 3001 1\n"
    "O 0 3001 1 3001\n"
    "S\n"
    "\n"
    "#$\n";

// The Green as walk shows it with --equipment. The sword and the lamp under the guard come from
// the E and G resets that follow his M reset, and the second lamp from the O reset. The exit in
// direction 10 is shown as "Somewhere".
const char* const kGreen =
    "The Green\r\n"
    "A wide village green.\r\n"
    "\r\n"
    "Exits: \r\n"
    "North      - North Lane\r\n"
    "Somewhere  - The Gatehouse\r\n"
    "\r\n"
    "A guard stands here.\r\n"
    "-- Equip: a sword\r\n"
    "-- Give:  a lamp\r\n"
    "A brass lamp rests here.\r\n"
    "\r\n";

// Writes the area anew before each test, so a test may put its output beside it without disturbing
// the next.
class ToolsCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::TempDir();
    area_ = dir_ + "/green.are";
    testsupport::WriteFile(area_, kArea);
  }
  // Runs walk with the given standard input.
  CliResult Walk(const std::string& options, const std::string& input) {
    std::string commands = dir_ + "/commands.txt";
    testsupport::WriteFile(commands, input);
    // RunCli takes a shell command line, so the input is passed by redirecting a file. Paths go
    // through ShellQuote, but options is added as it stands and must already be fit for the shell.
    return RunCli("walk " + ShellQuote(area_) + " " + options + " <" + ShellQuote(commands));
  }

  std::string dir_;
  std::string area_;
};

TEST_F(ToolsCliTest, WalkPrintsTheStartRoomThenWhatEachCommandPutInTheBox) {
  // The walk goes north, back south, and with "enter" through the gate. The Gatehouse has no
  // exits, so "goto 3001" is the way back. The first command ends with "\r\n" and the others with
  // "\n", and both are understood. "look sign" finds "old sign" by one of its words. The empty
  // line brings no "Huh?"; the one at the end answers "foo".
  CliResult result = Walk("--equipment", "n\r\ns\nenter\ngoto 3001\nlook sign\n\nlook self\nfoo\n");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, std::string(kGreen) +
                            "North Lane\r\nA muddy lane.\r\n\r\nExits: \r\nSouth      - The Green\r\n\r\n\r\n" + kGreen +
                            "The Gatehouse\r\nStone walls.\r\n\r\n\r\n" + kGreen +
                            "The sign reads: Tarn.\r\n\r\n"
                            "You see a slightly bemused builder standing here.  :)\r\n"
                            "Huh?\r\n");
}

TEST_F(ToolsCliTest, WalkWithVnumsFromAChosenRoom) {
  // With empty input the walk prints its start room and ends with status 0. --vnums puts the
  // number before the room's name and into each exit.
  CliResult result = Walk("--vnums --room 3002", "");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "#3002 North Lane\r\nA muddy lane.\r\n\r\nExits: \r\nSouth to #3001 (The Green) \r\n\r\n\r\n");

  // 3050 is a proper number, but the area has no such room, so the area is read first and the
  // status is 1. A value that is no number, as in "--room x", is a usage error with status 2.
  result = Walk("--room 3050", "");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "tarnwick-cli: walk: the area has no room 3050\n");
  EXPECT_EQ(Walk("--room x", "").status, 2);
  EXPECT_EQ(Walk("--floor", "").status, 2);
  // The input is /dev/null so that the run cannot wait for a terminal, whatever the program does.
  EXPECT_EQ(RunCli("walk </dev/null").status, 2);
}

TEST_F(ToolsCliTest, ExportsWriteTheirFilesAndTheMessageGoesToStandardError) {
  std::string script = dir_ + "/mushcode.txt";
  CliResult result = RunCli("export-mush " + ShellQuote(area_) + " " + ShellQuote(script));
  ASSERT_EQ(result.status, 0) << result.err;
  // The area defines two objects and this export counts one; export-xml below counts both and adds
  // the resets.
  EXPECT_EQ(result.err,
            "Exported 3 rooms, 3 exits, 1 mobile, 1 object.\r\n\r\n"
            "Please read file MUSHEXPORT.TXT before attempting to use this file.\n");
  std::string text = testsupport::ReadFile(script);
  EXPECT_TRUE(text.starts_with("think --------\r\nthink Creating vnum# to db# placeholder ...\r\n")) << text;
  // The number after "exit" is the exit's place in the room and not its direction: the gate is
  // direction 10 but the second exit of room 3001.
  EXPECT_NE(text.find("\r\n@set DBHOLDER=room3001exit2:[open(gate, xget(DBHOLDER, room3003))]\r\n"),
            std::string::npos);
  // reset4 is the fourth reset, which puts the lamp on the floor of the Green. The line break
  // after the lamp's extra description has become a space.
  EXPECT_NE(text.find("\r\n@describe xget(DBHOLDER, reset4)={The wick is burnt. }\r\n"), std::string::npos);

  result = RunCli("export-xml " + ShellQuote(area_) + " " + ShellQuote(dir_));
  ASSERT_EQ(result.status, 0) << result.err;
  // There is no closing advice as in the other export, so the message ends with its blank line and
  // the final line end.
  EXPECT_EQ(result.err, "Exported 3 rooms, 3 exits, 1 mobile, 2 objects, 4 resets.\r\n\r\n\n");
  // Each file is named after its outermost element, so one name serves for the file, the DOCTYPE
  // and the closing tag.
  for (const char* name : {"rooms", "mobs", "objects", "resets"}) {
    std::string xml = testsupport::ReadFile(dir_ + "/" + name + ".xml");
    EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<!DOCTYPE " + std::string(name) +
                                ">\r\n"))
        << name;
    EXPECT_TRUE(xml.ends_with("</" + std::string(name) + ">\r\n")) << name;
  }

  // The export does not create the folder. The message names rooms.xml, the file whose writing
  // fails first.
  result = RunCli("export-xml " + ShellQuote(area_) + " " + ShellQuote(dir_ + "/missing"));
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(result.err.starts_with("Unable to write file: " + dir_ + "/missing/rooms.xml\n")) << result.err;
  EXPECT_EQ(RunCli("export-mush " + ShellQuote(area_)).status, 2);
}

TEST_F(ToolsCliTest, ListWithAndWithoutPrograms) {
  std::string out = dir_ + "/arealisting.txt";
  ASSERT_EQ(RunCli("list " + ShellQuote(area_) + " " + ShellQuote(out)).status, 0);
  std::string plain = testsupport::ReadFile(out);
  EXPECT_TRUE(plain.starts_with("Author: Quill\r\nReset message: \r\n")) << plain;
  // Without --programs a program is still listed by its type and arguments, with a line of 70
  // dashes below, but its text is left out.
  EXPECT_NE(plain.find("\r\n\r\nProgram 1: entry 100\r\n" + std::string(70, '-') + "\r\n"), std::string::npos);
  EXPECT_EQ(plain.find("begin program"), std::string::npos);

  // Writes to the same path again, so the longer listing has to replace the first one.
  ASSERT_EQ(RunCli("list " + ShellQuote(area_) + " " + ShellQuote(out) + " --programs").status, 0);
  EXPECT_NE(testsupport::ReadFile(out).find("Program 1: entry 100\r\n"
                                            "-----------(begin program 1)--------------------\r\n\r\n"
                                            "say Welcome.\r\n\r\n"  // the text keeps its own line end
                                            "------------(end program 1)---------------------\r\n"),
            std::string::npos);
}

TEST_F(ToolsCliTest, SummaryPrintsOneLabelLineEach) {
  CliResult result = RunCli("summary " + ShellQuote(area_));
  ASSERT_EQ(result.status, 0) << result.err;
  // The label "Programs" appears three times, after the mobiles, the objects and the rooms, each
  // with its own count. The area's one program is the Green's entry_prog, so the counts are 0, 0
  // and 1. The four resets are M, E, G and O, and the three exits are D0, D10 and D2.
  EXPECT_EQ(result.out,
            "Helps: 0\nMobiles: 1\nPrograms: 0\nObjects: 2\nAffects: 0\nPrograms: 0\nResets: 4\nRooms: 3\n"
            "Exits: 3\nPrograms: 1\nShops: 0\nRepairs: 0\n");
  result = RunCli("summary " + ShellQuote(dir_ + "/none.are"));
  EXPECT_EQ(result.status, 1);
  // The second line is the C library's text for the error, so it is asked for here and not written
  // out, as it may differ between systems.
  EXPECT_EQ(result.err, "Unable to open area file: " + dir_ + "/none.are\n" + std::strerror(ENOENT) + "\n");
  // A device is refused at once rather than read for ever.
  result = RunCli("summary /dev/zero");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Unable to open area file: /dev/zero\nNot a regular file but a device\n");
}

TEST_F(ToolsCliTest, NamesRepeatWithTheSameSeed) {
  std::string names = ShellQuote(std::string(TARNWICK_SOURCE_DIR) + "/examples/names.txt");
  CliResult first = RunCli("names " + names + " --count 8 --seed 11");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 8);
  // The order of the two options makes no difference; the seed and the count decide the names.
  EXPECT_EQ(RunCli("names " + names + " --seed 11 --count 8").out, first.out);
  // Guards against a seed that is read but not used, which the comparison above would not notice.
  EXPECT_NE(RunCli("names " + names + " --count 8 --seed 12").out, first.out);
  // Without --count one name is printed. No seed is given, so just the number of lines is checked.
  std::string one = RunCli("names " + names).out;
  EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 1);

  std::string broken = dir_ + "/names.txt";
  // The file has a start and a middle part but no [end], and the message names the missing one.
  testsupport::WriteFile(broken, "[start]\nBran\n[middle]\n");
  CliResult result = RunCli("names " + ShellQuote(broken));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "No [end] in names file\n");
  EXPECT_EQ(RunCli("names " + names + " --count -1").status, 2);
}

// Every command runs cleanly on every corpus area that loads.
TEST(ToolsCliCorpusTest, EveryCommandOnEveryArea) {
  std::string corpus = testsupport::CorpusDir();
  if (corpus.empty()) GTEST_SKIP() << "no corpus";
  std::string dir = testsupport::TempDir();
  std::string commands = dir + "/commands.txt";
  // Many of these moves and looks will find nothing in a given area. A refused command must not
  // end the walk with an error, so the same list serves for each area.
  testsupport::WriteFile(commands, "n\ne\ns\nw\nu\nd\nenter\nlook\nlook self\nlook sign\ngoto 1\n");
  std::string smaug = corpus + "/smaug14";
  // The two forms need different tables: SMAUG areas use the data files beside them in the corpus,
  // ROM areas the config file from the source tree.
  const struct {
    std::string folder;
    std::string options;
    std::vector<std::string> unreadable;  // files that are not areas the reader takes
  } forms[] = {
      {smaug, "--commands " + ShellQuote(smaug + "/commands.dat") + " --socials " + ShellQuote(smaug + "/socials.dat") +
                  " --skills " + ShellQuote(smaug + "/skills.dat"),
       {}},
      {corpus + "/rom24", "--type rom --config " + ShellQuote(std::string(TARNWICK_SOURCE_DIR) + "/config/rom24.dat"),
       {"proto.are"}},
  };
  int runs = 0;
  for (const auto& form : forms) {
    for (const auto& entry : fs::directory_iterator(form.folder)) {
      if (entry.path().extension() != ".are") continue;
      std::string name = entry.path().filename().string();
      std::string area = ShellQuote(entry.path().string());
      bool readable = std::find(form.unreadable.begin(), form.unreadable.end(), name) == form.unreadable.end();
      // The outputs go to the same paths for each area and are overwritten; this test looks at the
      // exit status and not at their contents.
      const std::string runsOf[] = {
          "summary " + area,
          "walk " + area + " --vnums --equipment <" + ShellQuote(commands),
          "export-mush " + area + " " + ShellQuote(dir + "/mush.txt"),
          "export-xml " + area + " " + ShellQuote(dir),
          "list " + area + " " + ShellQuote(dir + "/list.txt") + " --programs",
      };
      for (const std::string& run : runsOf) {
        CliResult result = RunCli(form.options + " " + run);
        ++runs;
        // An area the reader does not take must fail with status 1 in all five commands, not crash
        // or pass as an empty area.
        if (!readable) {
          EXPECT_EQ(result.status, 1) << run;
          continue;
        }
        // An area without rooms (helps only) has nothing to walk through.
        bool noRooms = result.err == "tarnwick-cli: walk: the area has no rooms\n";
        EXPECT_EQ(result.status, noRooms ? 1 : 0) << run << "\n" << result.err;
      }
    }
  }
  // Guards against a pass on empty folders. Five runs are made for each area, so more than 300
  // needs at least 61 area files.
  EXPECT_GT(runs, 300);
}

}  // namespace
