/*
 * Drives a text walk through the fixture area and checks what the user would read. A CWalkthrough
 * keeps the current room and the accumulated output; Display renders the room, and Run carries out
 * one typed command, which either moves and displays, or answers with messages. The step each call
 * returns tells these outcomes apart by its kind. Further tests cover walking into a second open
 * area, choosing the start room and showing the last room in the tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/ToolsFixture.h"
#include "tools/Walkthrough.h"

namespace {

using toolstest::CrLfLines;
using Lines = std::vector<std::string>;

class WalkthroughTest : public toolstest::ToolsAreaTest {
 protected:
  // The walk gets the fixture's own options member, and a change made to it later shows in the
  // next Display; RoomDisplayWithoutVnums relies on that.
  CWalkthrough Walk(int32_t vnum) { return CWalkthrough(*doc, Room(vnum), options); }

  SWalkthroughOptions options;
};

TEST_F(WalkthroughTest, RoomDisplayWithoutVnums) {
  CWalkthrough walk = Walk(3001);
  // The room text ends in a blank line, which CrLfLines returns as the final empty entry. The exit
  // to 3050 is still listed although no such room exists.
  Lines plain = {"The Green",
                 "A wide village green.",
                 "",
                 "Exits: ",
                 "North      - North Lane",
                 "East       - not in area",
                 "Somewhere  - The Gatehouse",
                 "",
                 "A guard stands here.",
                 "A brass lamp rests here.",
                 ""};
  SWalkStep step = walk.Display();
  EXPECT_EQ(step.kind, SWalkStep::EKind::Room);
  EXPECT_EQ(CrLfLines(step.roomText), plain);
  EXPECT_TRUE(step.roomText.ends_with("here.\r\n\r\n"));
  EXPECT_EQ(walk.Output(), step.roomText);
  EXPECT_EQ(walk.Caption(), "#3001 The Green");

  // The guard of 3002 is equipped too, but that E reset follows the M reset for 3002.
  options.showEquipment = true;
  Lines equipped = plain;
  // Index 9 is just behind the guard's line, so the equipment appears under its wearer and before
  // the lamp on the floor.
  equipped.insert(equipped.begin() + 9, {"-- Equip: a sword", "-- Give:  a lamp"});
  EXPECT_EQ(CrLfLines(walk.Display().roomText), equipped);
}

TEST_F(WalkthroughTest, RoomDisplayWithVnums) {
  options.showVnums = true;
  options.showEquipment = true;
  CWalkthrough walk = Walk(3001);
  // With vnums on, exits take the longer form. The gate alone has a flag set, which prints as
  // "isdoor", and the other two lines end in a blank. "(Wield)" comes from the wear position 16 of
  // the E reset.
  EXPECT_EQ(CrLfLines(walk.Display().roomText),
            (Lines{"#3001 The Green",
                   "A wide village green.",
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
                   ""}));
}

TEST_F(WalkthroughTest, RoomWithoutExitsOrResetsHasNoExitsBlock) {
  CWalkthrough walk = Walk(3003);
  // The description brings its own line end. The two more that follow are the blank lines that
  // otherwise enclose the exits and close the display.
  EXPECT_EQ(walk.Display().roomText, "The Gatehouse\r\nStone walls.\r\n\r\n\r\n");
}

TEST_F(WalkthroughTest, CommandsMoveLookAndReport) {
  struct SCase {
    const char* command;
    int32_t roomAfter;   // the current room after the command
    Lines messages;      // empty: the room was displayed (or nothing happened, see redisplay)
    bool redisplay;
  };
  // The rows run in order on a single walk, so each starts in the room where the row before it
  // ended; moving or removing one changes the rest. Exit keywords match by prefix, as "gat" shows.
  // For "look", extra descriptions are searched for any contained text before directions are
  // tried, so "look n" finds the sign. "goto 3001x" uses its leading digits, while "goto 0" is
  // refused just like a word.
  const SCase cases[] = {
      {"s", 3001, {"No exit to South"}, false},
      {"  NoRtH  ", 3002, {}, true},
      {"south", 3001, {}, true},
      {"e", 3001, {"East to #3050 (not in area)"}, false},
      {"enter", 3003, {}, true},
      {"goto 3001", 3001, {}, true},
      {"leave", 3003, {}, true},
      {"g 3001", 3001, {}, true},
      {"gat", 3003, {}, true},  // the exit keyword
      {"goto", 3003, {"GOTO must be followed by room vnum, eg. GOTO 1234"}, false},
      {"goto abc", 3003, {"GOTO vnum must be a number, eg. GOTO 1234"}, false},
      {"goto 0", 3003, {"GOTO vnum must be a number, eg. GOTO 1234"}, false},
      {"goto 9999", 3003, {"Room 9999 not in this area"}, false},
      {"goto 3001x", 3001, {}, true},
      {"look Sign", 3001, {"The sign reads: Tarn.\r\n"}, false},
      {"l ign", 3001, {"The sign reads: Tarn.\r\n"}, false},
      {"look self", 3001, {"You see a slightly bemused builder standing here.  :)"}, false},
      {"look n", 3001, {"The sign reads: Tarn.\r\n"}, false},  // "n " is in "old sign "
      {"look north", 3001, {"A lane leads north.\r\n", "North Lane", "A muddy lane.\r\n"}, false},
      {"look east", 3001, {""}, false},  // a way to no room: only the exit's description
      {"look CITY", 3001, {"He looks bored.\r\n"}, false},
      {"look wick", 3001, {"The wick is burnt.\r\n"}, false},
      {"look brass", 3001, {"A brass lamp rests here."}, false},
      {"look blade", 3001, {"You do not see that here"}, false},  // worn, not in the room
      {"xyzzy", 3001, {"Huh?"}, false},
      {"'hello", 3001, {"Huh?"}, false},
  };
  CWalkthrough walk = Walk(3001);
  walk.Display();
  for (const SCase& test : cases) {
    SWalkStep step = walk.Run(test.command);
    EXPECT_EQ(walk.CurrentRoom().vnum, test.roomAfter) << test.command;
    EXPECT_EQ(step.messages, test.messages) << test.command;
    // The kind is checked as well because the message list alone cannot tell a displayed room from
    // a command that did nothing.
    EXPECT_EQ(step.kind, test.redisplay ? SWalkStep::EKind::Room : SWalkStep::EKind::Messages) << test.command;
  }
}

TEST_F(WalkthroughTest, MessagesAppendToTheOutputAndLookRedisplays) {
  CWalkthrough walk = Walk(3002);
  std::string room = walk.Display().roomText;
  // Blank input gives no messages and leaves the output alone, as the comparison after the next
  // two commands confirms.
  EXPECT_EQ(walk.Run("   ").kind, SWalkStep::EKind::Nothing);
  EXPECT_EQ(walk.Run("").kind, SWalkStep::EKind::Nothing);
  walk.Run("n");
  walk.Run("zz");
  // Each message is put after a CR LF of its own, so the output does not end in a line break.
  EXPECT_EQ(walk.Output(), room + "\r\nNo exit to North\r\nHuh?");
  // A bare "look" replaces the output with a fresh display, which clears the earlier messages.
  EXPECT_EQ(walk.Run("look").roomText, room);
  EXPECT_EQ(walk.Output(), room);
}

TEST_F(WalkthroughTest, ExitKeywordTakesLetterFromLook) {
  // "l" is a prefix of "lattice", and exit keywords are tried before the short form of look. Were
  // it the other way round, the walk would stay in 3002.
  modeltest::AddExitTo(Room(3002), 3, 3003).keywords = "lattice";
  CWalkthrough walk = Walk(3002);
  walk.Run("l");
  EXPECT_EQ(walk.CurrentRoom().vnum, 3003);
}

TEST_F(WalkthroughTest, WalksIntoAnotherOpenAreaWithThisAreasResets) {
  auto other = modeltest::MakeArea(workspace, "Elsewhere", 4000, 4099);
  modeltest::AddRoom(*other, 4001, "Far Field").description = "Grass.\r\n";
  modeltest::AddExitTo(Room(3002), 0, 4001);
  // The reset belongs to the starting area but names a room of the other one. The sword must still
  // show there, because the walk uses the resets of the area it began in.
  modeltest::AddReset(*doc, 'O', 3000, 1, 4001);
  CWalkthrough walk = Walk(3002);
  EXPECT_EQ(CrLfLines(walk.Display().roomText)[5], "North      - Far Field");
  walk.Run("n");
  EXPECT_EQ(&walk.CurrentRoom().document, other.get());
  EXPECT_EQ(CrLfLines(walk.Output()), (Lines{"Far Field", "Grass.", "", "A sword lies here.", ""}));
  // Goto looks in the starting area even while the walk stands in another one.
  walk.Run("goto 3001");
  EXPECT_EQ(walk.CurrentRoom().vnum, 3001);
}

TEST_F(WalkthroughTest, ClosingShowsTheLastRoomInTheTree) {
  ShowTree();
  CWalkthrough walk = Walk(3001);
  walk.Run("enter");
  walk.ShowCurrentRoom();
  // The room shown is the one the walk ended in, 3003, not the 3001 it started from.
  EXPECT_EQ(tree->shownItems, (std::vector<CMUDitem*>{&Room(3003)}));
}

TEST_F(WalkthroughTest, StartRoomIsTheSelectedRoomElseTheFirst) {
  EXPECT_EQ(WalkthroughStartRoom(*doc, &Room(3002)), &Room(3002));
  // A selected item that is not a room counts as no selection, so the first room is used.
  EXPECT_EQ(WalkthroughStartRoom(*doc, doc->FindMobile(3000)), &Room(3001));
  EXPECT_EQ(WalkthroughStartRoom(*doc, nullptr), &Room(3001));
  EXPECT_TRUE(CanWalkOrExport(*doc));
  auto empty = modeltest::MakeArea(workspace, "Empty");
  // An area without rooms has no start room, and CanWalkOrExport is false for it.
  EXPECT_EQ(WalkthroughStartRoom(*empty, nullptr), nullptr);
  EXPECT_FALSE(CanWalkOrExport(*empty));
}

}  // namespace
