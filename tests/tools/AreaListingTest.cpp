/*
 * Checks the text of an area listing line for line, and the writing of that listing to a file.
 * SetUp fills the area with chosen values and the tests compare the rendered text, so a value
 * changed in SetUp usually needs a matching change in the expected lines. One test covers the
 * whole listing without program texts, another the lines that program texts add, and a third the
 * repop line and an area with no header. The file test uses AreaListing's own output as its
 * measure, so it checks which variant is written, not the wording.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "tools/AreaListing.h"
#include "tools/ToolsFixture.h"

namespace {

using toolstest::CrLfLines;
using Lines = std::vector<std::string>;

// The 70 dashes that close the entry of a room, mobile or object.
const std::string kRule(70, '-');

// The tools' area with a full header, room flags and sectors, locked exits (one key in the
// area, one missing), room programs, mobile details, and an object with affects and values.
class AreaListingTest : public toolstest::ToolsAreaTest {
 protected:
  // The base SetUp has to run first, because the lines after it change the document it provides.
  void SetUp() override {
    ToolsAreaTest::SetUp();
    CArea& header = *doc->areaHeader;
    header.resetMessage = "Bells ring.";
    header.lowSoftRange = 1, header.highSoftRange = 20, header.lowHardRange = 0, header.highHardRange = 30;
    // A frequency of 0 is listed as "default"; positive and negative values have their own test.
    header.resetFrequency = 0;
    // The two halves read as one amount, with the high part counting thousands of millions: 2 and
    // 5 give 2 * 1000000000 + 5 = 2000000005 gold coins.
    header.highEconomy = 2, header.lowEconomy = 5;
    header.flags = 1;

    Room(3001).sector = 1;
    CRoom& lane = Room(3002);
    lane.flags = 8;
    lane.sector = 2;
    CExit& south = *lane.exits.front();
    // This exit and the one back from 3003 carry the same flag and differ in their keys. Key 3000
    // is an object of the area, so the listing adds a line naming the sword; key 9999 is not found
    // and adds no line.
    south.flags = 4;
    south.key = 3000;
    // The type numbers choose the word in the heading: 8 is listed as "greet" and 2 as "speech",
    // each followed by its argument. The line break inside the first text shows later that a
    // program's text is split into separate lines.
    toolstest::AddProgram(lane, lane.programs, 8, "100", "say hi\r\nsmile");
    toolstest::AddProgram(lane, lane.programs, 2, "p hello", "wave");
    CExit& back = modeltest::AddExitTo(Room(3003), 0, 3001);
    back.flags = 4;
    back.key = 9999;

    CMobile& guard = *doc->FindMobile(3000);
    // Listed together as "a level 5 male human warrior", so sex 1 gives male, race 0 human and
    // class 3 warrior.
    guard.sex = 1, guard.race = 0, guard.mobClass = 3, guard.level = 5;
    // Two bits give two words, in bit order: "Npc Sentinel".
    guard.act = 1 | 2;
    // With no bits set, the listing has no line for what affects the mobile.
    guard.affectedBy = 0;
    guard.speaks = 1;
    CMUDObject& lamp = *doc->FindObject(3001);
    lamp.itemType = 1;
    // For a light, this value is the hours left, and -1 is listed as "infinite" rather than as a
    // number.
    lamp.values[2] = -1;
    lamp.weight = 3, lamp.cost = 40;
    // Bit 0 is listed as Take and bit 14 as Hold.
    lamp.wearFlags = 1 | (1u << 14);
    // Location 1 is listed as strength and 18 as hitroll. One modifier is positive and one
    // negative, so the sign is checked too: "by 2" and "by -1".
    for (auto [location, modifier] : {std::pair{1, 2}, std::pair{18, -1}}) {
      // The affect is built with the lamp as its parent, and the lamp's list then takes over
      // ownership.
      auto affect = std::make_unique<CAffect>(lamp);
      affect->location = location;
      affect->modifier = modifier;
      lamp.affects.push_back(std::move(affect));
    }
  }
};

TEST_F(AreaListingTest, ListsHeaderRoomsMobilesAndObjects) {
  // Blank lines are compared as well, so a change in the spacing between parts fails here just as
  // a change of wording does.
  EXPECT_EQ(CrLfLines(AreaListing(*doc, false)),
            (Lines{"Author: unknown",
                   "Reset message: Bells ring.",
                   "Levels: Soft: 1 to 20, Hard: 0 to 30",
                   "Repop frequency: default",
                   "Mobile vnums 3000 to 3099",
                   "Object vnums 3000 to 3099",
                   "Room   vnums 3000 to 3099",
                   "Economy: 2000000005 gold coins",
                   "Flags: Nopkill",
                   "",
                   "",
                   "***** 3 rooms *****",
                   "",
                   "#3001 The Green",
                   "A wide village green.",
                   "",
                   "Sector type: In a city",
                   "",
                   "Exits: ",
                   "North to #3002 (North Lane) ",
                   "East to #3050 (not in area) ",
                   "Somewhere (gate) to #3003 (The Gatehouse) isdoor",
                   "",
                   "Mobile #3000 the guard",
                   "A guard stands here.",
                   "-- Equip: #3000 a sword (Wield)",
                   "-- Give:  #3001 a lamp",
                   "Object #3001 a lamp",
                   "A brass lamp rests here.",
                   "",
                   "Desc: old sign",
                   "The sign reads: Tarn.",
                   "",
                   "",
                   kRule,
                   "",
                   "#3002 North Lane",
                   "A muddy lane.",
                   "",
                   "Flags: Indoors",
                   "Sector type: In a field",
                   "",
                   "Exits: ",
                   "South to #3001 (The Green) ",
                   "... key: #3000 a sword",
                   "",
                   "Mobile #3000 the guard",
                   "A guard stands here.",
                   "-- Equip: #3000 a sword (Wield)",
                   "",
                   "",
                   "Program 1: greet 100",
                   "Program 2: speech p hello",
                   kRule,
                   "",
                   "#3003 The Gatehouse",
                   "Stone walls.",
                   "",
                   "Sector type: In a room",
                   "",
                   "Exits: ",
                   "North to #3001 (The Green) ",  // its key is in no open area
                   "",
                   "",
                   kRule,
                   "",
                   "",
                   "",
                   "***** 1 mobile *****",
                   "",
                   "#3000 the guard",
                   "A guard stands here.",
                   "",
                   "Mobile #3000 'guard city' is a level 5 male human warrior",
                   "",
                   "He looks bored.",
                   "",
                   "Str: 13, Int: 13, Wis: 13, Dex: 13, Con: 13, Cha: 13, Lck: 13",
                   "Actions: Npc Sentinel",
                   "Speaks: Common",
                   kRule,
                   "",
                   "",
                   "",
                   "***** 2 objects *****",
                   "",
                   "#3000 a sword",
                   "A sword lies here.",
                   "",
                   "Type: trash",
                   "Weight: 1, Cost: 0",
                   "",
                   kRule,
                   "",
                   "#3001 a lamp",
                   "A brass lamp rests here.",
                   "",
                   "Type: light",
                   "Weight: 3, Cost: 40",
                   "Wear: Take Hold",
                   "Affects: Affects: strength by 2, Affects: hitroll by -1",
                   "Hours left: infinite",
                   "",
                   "Desc: wick",
                   "The wick is burnt.",
                   "",
                   kRule,
                   ""}));
}

TEST_F(AreaListingTest, ProgramTextsOnlyWithShowPrograms) {
  Lines lines = CrLfLines(AreaListing(*doc, true));
  auto first = std::find(lines.begin(), lines.end(), "Program 1: greet 100");
  // Has to stop the test on a miss, since the iterator arithmetic below would otherwise run
  // outside the vector.
  ASSERT_NE(first, lines.end());
  // Takes 14 lines, from the blank one before the first heading to the rule that closes the room.
  // Both ends are included to show that the texts add nothing before or after the programs.
  EXPECT_EQ(Lines(first - 1, first + 13), (Lines{"",
                                                 "Program 1: greet 100",
                                                 "-----------(begin program 1)--------------------",
                                                 "",
                                                 "say hi",
                                                 "smile",
                                                 "------------(end program 1)---------------------",
                                                 "",
                                                 "Program 2: speech p hello",
                                                 "-----------(begin program 2)--------------------",
                                                 "",
                                                 "wave",
                                                 "------------(end program 2)---------------------",
                                                 kRule}));
}

TEST_F(AreaListingTest, RepopFrequencyAndNoHeader) {
  doc->areaHeader->resetFrequency = 15;
  // Index 3 is the repop line, after the author, the reset message and the levels.
  EXPECT_EQ(CrLfLines(AreaListing(*doc, false))[3], "Repop frequency: 15");
  doc->areaHeader->resetFrequency = -3;
  EXPECT_EQ(CrLfLines(AreaListing(*doc, false))[3], "Repop frequency: default");

  // The header's lines all go, but the two empty lines before the room count stay, so the text
  // starts with them.
  doc->areaHeader.reset();
  EXPECT_TRUE(AreaListing(*doc, false).starts_with("\r\n\r\n***** 3 rooms *****\r\n\r\n#3001 The Green\r\n"));
}

TEST_F(AreaListingTest, PrintToFileAsksForTheFileAndFollowsShowPrograms) {
  std::string path = testsupport::TempDir() + "/arealisting.txt";
  // The prompter hands out queued names as answers to the file dialog, so each call to
  // PrintAreaListingToFile needs its own entry.
  Prompter().fileNames.push_back(path);
  ASSERT_TRUE(PrintAreaListingToFile(*doc));
  EXPECT_EQ(Prompter().fileDialogs.at(0).title, "Area listing");
  EXPECT_EQ(Prompter().fileDialogs.at(0).defaultName, "arealisting.txt");
  // Nothing has set "Show programs" yet, so the file matches the listing without program texts.
  EXPECT_EQ(testsupport::ReadFile(path), AreaListing(*doc, false));

  workspace.Settings().SetInt("Global prefs", "Show programs", 1);
  Prompter().fileNames.push_back(path);
  ASSERT_TRUE(PrintAreaListingToFile(*doc));
  EXPECT_EQ(testsupport::ReadFile(path), AreaListing(*doc, true));
  // Covers both calls above: a successful print to a file raises no message.
  EXPECT_TRUE(Messages().empty());

  Prompter().fileNames.push_back("");
  EXPECT_FALSE(PrintAreaListingToFile(*doc));
}

}  // namespace
