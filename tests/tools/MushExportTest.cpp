/*
 * Runs the MUSHcode exporter over the fixture's three-room area and a one-room area built by hand,
 * and compares the generated script with literal lines. MushcodeScript returns the script and
 * fills an SMushExportCounts, which MushExportSummary then turns into the text shown to the user.
 * The last test goes through ExportMushcode instead, where the recording prompter hands out queued
 * file names and keeps each dialog and message for checking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "tools/MushExport.h"
#include "tools/ToolsFixture.h"

namespace {

using toolstest::CrLfLines;
using Lines = std::vector<std::string>;

class MushExportTest : public toolstest::ToolsAreaTest {};

// The order of the sections matters: every later command reads a number that an earlier @set
// stored on DBHOLDER. The first exit of room 3001 opens towards xget(DBHOLDER, room3002), so all
// rooms have to be dug before any exit is opened.
TEST_F(MushExportTest, ScriptDigsOpensAndCreates) {
  SMushExportCounts counts;
  std::string script = MushcodeScript(*doc, counts);
  // CrLfLines gives the same lines whether or not the last one is terminated, so the final CR LF
  // needs its own check.
  EXPECT_TRUE(script.ends_with("think --------\r\n"));
  // Each CR LF inside a description becomes one space, which keeps the command on one line and
  // leaves the space before the closing brace. Messages lower the first letter of a room name, so
  // "The Green" is "the Green" and "North Lane" is "north Lane". Resets are numbered by their
  // place in the reset list: the E and G resets at 2, 3 and 6 write nothing but use up their
  // numbers, so the lamp is reset4 and the second guard is reset5.
  EXPECT_EQ(CrLfLines(script),
            (Lines{
                "think --------",
                "think Creating vnum# to db# placeholder ...",
                "think --------",
                "@destroy DBHOLDER",
                "@destroy DBHOLDER",
                "@create DBHOLDER",
                "think --------",
                "think Generating 3 rooms and room descriptions ...",
                "think --------",
                "@set DBHOLDER=room3001:[dig({The Green})]",
                "@describe xget(DBHOLDER, room3001)={A wide village green. }",
                "@set DBHOLDER=room3002:[dig({North Lane})]",
                "@describe xget(DBHOLDER, room3002)={A muddy lane. }",
                "@set DBHOLDER=room3003:[dig({The Gatehouse})]",
                "@describe xget(DBHOLDER, room3003)={Stone walls. }",
                "think --------",
                "think Creating exits and linking them to rooms ...",
                "think --------",
                "@set DBHOLDER=room3001exit1:[open(North;n, xget(DBHOLDER, room3002))]",
                "@describe xget(DBHOLDER, room3001exit1)={North Lane}",
                "@teleport xget(DBHOLDER, room3001exit1)=xget(DBHOLDER, room3001)",
                "@succ xget(DBHOLDER, room3001exit1)={You go north to north Lane.}",
                "@osucc xget(DBHOLDER, room3001exit1)={goes north to north Lane.}",
                "@odrop xget(DBHOLDER, room3001exit1)={enters from the Green.}",
                // exit 2 leads out of the area: skipped, and the gate keeps number 3
                "@set DBHOLDER=room3001exit3:[open(gate, xget(DBHOLDER, room3003))]",
                "@describe xget(DBHOLDER, room3001exit3)={The Gatehouse}",
                "@teleport xget(DBHOLDER, room3001exit3)=xget(DBHOLDER, room3001)",
                "@succ xget(DBHOLDER, room3001exit3)={You go gate to the Gatehouse.}",
                "@osucc xget(DBHOLDER, room3001exit3)={goes gate to the Gatehouse.}",
                "@odrop xget(DBHOLDER, room3001exit3)={enters from the Green.}",
                "@set DBHOLDER=room3002exit1:[open(South;s, xget(DBHOLDER, room3001))]",
                "@describe xget(DBHOLDER, room3002exit1)={The Green}",
                "@teleport xget(DBHOLDER, room3002exit1)=xget(DBHOLDER, room3002)",
                "@succ xget(DBHOLDER, room3002exit1)={You go south to the Green.}",
                "@osucc xget(DBHOLDER, room3002exit1)={goes south to the Green.}",
                "@odrop xget(DBHOLDER, room3002exit1)={enters from north Lane.}",
                "think --------",
                "think Loading mobs and objects ...",
                "think --------",
                "@set DBHOLDER=reset1:[create({A guard stands here.}, 10)]",
                "@describe xget(DBHOLDER, reset1)={He looks bored. }",
                "@lock xget(DBHOLDER, reset1)=xget(DBHOLDER, reset1)",
                "@teleport xget(DBHOLDER, reset1)=xget(DBHOLDER, room3001)",
                "@set DBHOLDER=reset4:[create({A brass lamp rests here.}, 10)]",
                "@describe xget(DBHOLDER, reset4)={The wick is burnt. }",
                "@lock xget(DBHOLDER, reset4)=xget(DBHOLDER, reset4)",
                "@teleport xget(DBHOLDER, reset4)=xget(DBHOLDER, room3001)",
                "@set DBHOLDER=reset5:[create({A guard stands here.}, 10)]",
                "@describe xget(DBHOLDER, reset5)={He looks bored. }",
                "@lock xget(DBHOLDER, reset5)=xget(DBHOLDER, reset5)",
                "@teleport xget(DBHOLDER, reset5)=xget(DBHOLDER, room3002)",
                "think --------",
                "think Done.",
                "think --------",
            }));
  // Placements are counted, not distinct items: the one guard is placed in two rooms and gives 2
  // mobiles. The sword, which is worn, and the lamp given to the guard add nothing, so the lamp on
  // the floor is the 1 object, in the singular.
  EXPECT_EQ(MushExportSummary(counts),
            "Exported 3 rooms, 3 exits, 2 mobiles, 1 object.\r\n\r\n"
            "Please read file MUSHEXPORT.TXT before attempting to use this file.");
}

TEST_F(MushExportTest, EscapingDescriptionsAndSkippedItems) {
  auto hall = modeltest::MakeArea(workspace, "Hall", 5000, 5099);
  // Braces delimit arguments in MUSHcode, so those inside a text are turned into parentheses to
  // keep the command balanced.
  CRoom& room = modeltest::AddRoom(*hall, 5000, "Big {Hall}");
  // With an empty description the room gets no @describe line; the expected lines go straight from
  // @set to the next separator.
  room.description.clear();
  CMUDObject& banner = modeltest::AddObject(*hall, 5000, "a banner");
  banner.longDescription = "A banner {torn} hangs here.";
  // This first extra description becomes the object's @describe text. Its two line ends turn into
  // one space each, giving "Line one line two ".
  toolstest::AddExtra(banner, banner.extraDescriptions, "banner", "Line one\r\nline two\r\n");
  toolstest::AddExtra(banner, banner.extraDescriptions, "torn", "Never used.");
  modeltest::AddReset(*hall, 'O', 5000, 1, 5000);
  // This reset and the next each fail one lookup: here the mobile, below the room, is not in the
  // exported area, although the same workspace holds both. Neither may appear in the script or in
  // the counts.
  modeltest::AddReset(*hall, 'M', 3000, 1, 5000);  // a mobile of another open area
  modeltest::AddReset(*hall, 'O', 5000, 1, 3001);  // a room of another open area
  SMushExportCounts counts;
  Lines lines = CrLfLines(MushcodeScript(*hall, counts));
  Lines expected = {
      "@set DBHOLDER=room5000:[dig({Big (Hall)})]",
      "think --------",
      "think Creating exits and linking them to rooms ...",
      "think --------",
      "think --------",
      "think Loading mobs and objects ...",
      "think --------",
      "@set DBHOLDER=reset1:[create({A banner (torn) hangs here.}, 10)]",
      "@describe xget(DBHOLDER, reset1)={Line one line two }",
      "@lock xget(DBHOLDER, reset1)=xget(DBHOLDER, reset1)",
      "@teleport xget(DBHOLDER, reset1)=xget(DBHOLDER, room5000)",
      "think --------",
      "think Done.",
      "think --------",
  };
  // Nine lines come before the first @set: six of preamble and three of section heading. The size
  // is asserted because the index 7 and the offset 9 below would otherwise reach past the end of a
  // shorter script.
  ASSERT_EQ(lines.size(), 9 + expected.size());
  // The heading keeps its plural even for one room, unlike the summary, which says "1 room".
  EXPECT_EQ(lines[7], "think Generating 1 rooms and room descriptions ...");
  EXPECT_EQ(Lines(lines.begin() + 9, lines.end()), expected);
  // Zero takes the plural, and the two skipped resets leave mobiles at 0 and objects at 1.
  EXPECT_TRUE(MushExportSummary(counts).starts_with("Exported 1 room, 0 exits, 0 mobiles, 1 object.\r\n"));
}

TEST_F(MushExportTest, ExitInDirectionSomewhereGoesByItsKeyword) {
  // The fixture adds the Somewhere exit last, so back() is the gate, which the script numbers as
  // exit3.
  CExit& gate = *Room(3001).exits.back();
  // The semicolon separates the exit's name from its alias. The open command takes the whole
  // string, while the messages use the part before the semicolon with its first letter lowered,
  // hence "iron Gate".
  gate.keywords = "Iron Gate;ig";
  SMushExportCounts counts;
  Lines lines = CrLfLines(MushcodeScript(*doc, counts));
  // Looking for single lines keeps this check independent of the rest of the script, which the
  // first test compares in full.
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "@set DBHOLDER=room3001exit3:[open(Iron Gate;ig, xget(DBHOLDER, room3003))]"),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "@succ xget(DBHOLDER, room3001exit3)={You go iron Gate to the Gatehouse.}"),
            lines.end());
}

TEST_F(MushExportTest, WritesTheFileAndShowsTheSummary) {
  std::string dir = testsupport::TempDir();
  Prompter().fileNames.push_back("");  // Cancel: nothing written, nothing shown
  EXPECT_FALSE(ExportMushcode(*doc));
  EXPECT_TRUE(Messages().empty());
  // The cancelled dialog is still recorded, so its title and suggested file name can be checked
  // without writing anything.
  ASSERT_EQ(Prompter().fileDialogs.size(), 1u);
  EXPECT_EQ(Prompter().fileDialogs[0].title, "MUSHcode file");
  EXPECT_EQ(Prompter().fileDialogs[0].defaultName, "mushcode.txt");

  std::string path = dir + "/mushcode.txt";
  Prompter().fileNames.push_back(path);
  ASSERT_TRUE(ExportMushcode(*doc));
  SMushExportCounts counts;
  // A second run over the unchanged area must give the same text as the file, so the script may
  // not depend on state left by an earlier export.
  EXPECT_EQ(testsupport::ReadFile(path), MushcodeScript(*doc, counts));
  // The message list was empty after the cancelled export, so the one entry here is the summary of
  // the successful run.
  ASSERT_EQ(Prompter().messages.size(), 1u);
  EXPECT_EQ(Prompter().messages[0].icon, EIcon::Information);
  EXPECT_EQ(Prompter().messages[0].text, MushExportSummary(counts));

  // A file that cannot be written is reported, and there is no summary.
  EXPECT_FALSE(ExportMushcodeTo(*doc, dir + "/missing/mushcode.txt"));
  // ExportMushcodeTo takes the path directly and opens no dialog. The folder in that path does not
  // exist, so the write fails and adds the error as the second message, after the earlier summary.
  ASSERT_EQ(Prompter().messages.size(), 2u);
  // Just the beginning is compared, which leaves the text after the line feed free to vary.
  EXPECT_TRUE(Prompter().messages[1].text.starts_with("Unable to write file: " + dir + "/missing/mushcode.txt\n"));
}

}  // namespace
