// The sections both forms share: resets with their checks, shops, repair shops, specials,
// helps, and the program blocks of mobiles, objects and rooms.
#include <gtest/gtest.h>

#include "formats/AreaReaderTest.h"
#include "platform/Text.h"

namespace {

using namespace areatest;

// Mobile 1; object 1; room 1 with a door north (locks 1) and a plain exit east.
std::string SmaugItems() {
  // Each array element becomes one line of the file, so adding or removing one moves the line
  // number that ResetChecks expects. In the exits the three numbers are lock, key and target room:
  // "1 0 1" gives the door north, "0 0 1" the plain exit east.
  return SmaugHeader() + Lines({"#MOBILES", "#1", "m~", "the m~", "M.", "~", "~", "0 0 0 S", "1 0 0 1d1+0 1d1+0",
                                "0 0", "8 8 0", "#0", "#OBJECTS", "#1", "o~", "an o~", "An o.~", "~", "13 0 1",
                                "0", "1 1 1", "#0", "#ROOMS", "#1", "r~", "~", "0 0 0", "D0", "~", "~", "1 0 1",
                                "D1", "~", "~", "0 0 1", "S", "#0"});
}

// Puts a whole reset into one string, so that a single comparison covers the letter, the five
// numbers and the comment. The brackets make an empty comment visible as "[]".
std::string ResetText(const CReset& reset) {
  return Format("%c %d %d %d %d %d [%s]", reset.command, reset.extra, reset.argument1, reset.argument2,
                reset.argument3, reset.argument4, reset.comment.c_str());
}

// The messages of a document's warnings, without their line prefixes.
std::vector<std::string> WarningMessages(const std::vector<std::string>& lines) {
  std::vector<std::string> messages;
  for (const std::string& line : lines) messages.push_back(line.substr(line.find("\" - ") + 4));
  return messages;
}

// Adds a loader for a lone reset section to the common reader fixture. The other tests here write
// their sections out in full and call LoadOk directly.
class SharedSectionsTest : public AreaReaderTest {
 protected:
  // Wraps the given reset lines in "#RESETS", the closing "S" and the end mark "#$", so callers
  // pass nothing but the lines under test. The SMAUG form also gets mobile, object and room 1 to
  // refer to.
  CTarnwickDoc& LoadResets(EAreaType type, std::initializer_list<const char*> lines) {
    return LoadOk(type, SmaugItemsOrRom(type) + "#RESETS\r\n" + Lines(lines) + "S\r\n#$\r\n");
  }
  // A ROM document gets its header alone, so no vnum in its resets is defined in that document.
  // ROM cases therefore suit checks of how a line is split, not checks of warnings.
  static std::string SmaugItemsOrRom(EAreaType type) { return type == kSmaug ? SmaugItems() : RomHeader(); }
};

// Checks how many numbers are read after a reset letter; whatever is left on the line becomes the
// comment. Vnums such as 3001 are not defined in these documents, so warnings are not compared
// here.
TEST_F(SharedSectionsTest, ResetArgumentsByFormAndLetter) {
  struct SCase {
    EAreaType type;
    const char* line;
    const char* reset;
  };
  // The same line "M 0 3001 1 3001 1" splits in two ways: ROM takes five numbers, while SMAUG
  // takes four and leaves the last 1 as comment text. Numbers that are not read show as 0, and
  // blanks around the comment are trimmed, as in the 'P' case.
  const SCase cases[] = {
      {kRom, "M 0 3001 1 3001 1", "M 0 3001 1 3001 1 []"},
      {kSmaug, "M 0 3001 1 3001 1", "M 0 3001 1 3001 0 [1]"},
      {kRom, "G 1 3050 1", "G 1 3050 1 0 0 []"},
      {kSmaug, "G 1 3050 1", "G 1 3050 1 0 0 []"},
      {kSmaug, "O 0 3050 0 3001 * the key", "O 0 3050 0 3001 0 [* the key]"},
      {kRom, "P 0 3050 2 3051 4   \t* inside  ", "P 0 3050 2 3051 4 [* inside]"},
      {kRom, "E 1 3050 0 16 3", "E 1 3050 0 16 0 [3]"},
      {kSmaug, "R 0 3001 6 rest", "R 0 3001 6 0 0 [rest]"},
      // Lower-case letters read like capitals except for which numbers follow.
      {kSmaug, "g 1 3050 1 7", "G 1 3050 1 7 0 []"},
      {kRom, "m 0 3001 1 3001 1", "M 0 3001 1 3001 0 [1]"},
      {kSmaug, "t 0 1 2 3", "T 0 1 2 3 0 []"},
  };
  // The leading "* a comment line" must add no reset of its own, which the size of 1 proves. The
  // size is asserted because front() on an empty list would be undefined.
  for (const SCase& each : cases) {
    CTarnwickDoc& doc = LoadResets(each.type, {"* a comment line", each.line});
    ASSERT_EQ(doc.resetList.size(), 1u) << each.line;
    EXPECT_EQ(ResetText(*doc.resetList.front()), each.reset) << each.line;
  }
}

// Runs one faulty or valid reset at a time against an area that holds just mobile 1, object 1 and
// room 1, so any reference to 2 is unknown there.
TEST_F(SharedSectionsTest, ResetChecks) {
  struct SCase {
    const char* line;
    std::vector<std::string> warnings;
  };
  // The 'D' numbers after the first are room, direction and locks. In "D 0 2 11 5" all three are
  // bad but one warning is expected, while 'M', 'O', 'P' and 'R' report both of their faults.
  // Locks 2 pass while -1 and 3 fail; for 'R' the value 6 passes while -1 and 7 fail. A 0 is
  // accepted as the object of 'H' and as the destination of 'P', and 'T' accepts unknown numbers.
  const SCase cases[] = {
      {"D 0 2 11 5", {"Load_resets: 'D': room 2 not in area."}},  // the door checks stop at the first
      {"D 0 1 11 5", {"Load_resets: 'D': exit 11 direction is not valid."}},
      {"D 0 1 2 5", {"Load_resets: 'D': exit 2 does not exist."}},
      {"D 0 1 1 5", {"Load_resets: 'D': exit 1 not door."}},
      {"D 0 1 0 3", {"Load_resets: 'D': bad 'locks': 3."}},
      {"d 0 1 0 -1", {"Load_resets: 'D': bad 'locks': -1."}},
      {"D 0 1 0 2", {}},
      {"E 1 2 0 16", {"Load_resets: 'E': object 2 not in area."}},
      {"G 1 2 0", {"Load_resets: 'G': object 2 not in area."}},
      {"H 0 0 0 0", {}},
      {"H 0 2 0 0", {"Load_resets: 'H': object 2 not in area."}},
      {"M 0 2 1 2", {"Load_resets: 'M': mobile 2 not in area.", "Load_resets: 'M': room 2 not in area."}},
      {"M 0 1 1 1", {}},
      {"O 0 2 0 2", {"Load_resets: 'O': object 2 not in area.", "Load_resets: 'O': room 2 not in area."}},
      {"P 1 2 1 2", {"Load_resets: 'P': object 2 not in area.", "Load_resets: 'P': destination object 2 not in area."}},
      {"P 1 1 1 0", {}},
      {"R 0 2 7", {"Load_resets: 'R': room 2 not in area.", "Load_resets: 'R': bad exit 7."}},
      {"R 0 1 -1", {"Load_resets: 'R': bad exit -1."}},
      {"R 0 1 6", {}},
      {"T 0 9 9 9", {}},
  };
  // A bad reset is still stored: the list holds one entry whether or not warnings were given. The
  // count must also agree with the number of warning lines.
  for (const SCase& each : cases) {
    CTarnwickDoc& doc = LoadResets(kSmaug, {each.line});
    EXPECT_EQ(WarningMessages(WarningLines(doc)), each.warnings) << each.line;
    EXPECT_EQ(doc.warningCount, static_cast<int>(each.warnings.size()));
    EXPECT_EQ(doc.resetList.size(), 1u);
  }
  // The warning line quotes the reset's line and its number.
  CTarnwickDoc& doc = LoadResets(kSmaug, {"G 1 2 0"});
  // The number 41 adds up from 2 header lines, 37 lines of items, the "#RESETS" line and the reset
  // itself.
  EXPECT_EQ(WarningLines(doc).front(), "[line 41] \"G 1 2 0\" - Load_resets: 'G': object 2 not in area.");
}

// The first document stays open in the workspace while the second is read, and the second defines
// no items. Its resets, shop and special can therefore be resolved only through the first.
TEST_F(SharedSectionsTest, ReferencesReachOtherOpenAreas) {
  CTarnwickDoc& first = LoadOk(kSmaug, SmaugItems() + "#$\r\n");
  // Mobile, object and room 1 live in the first area only.
  CTarnwickDoc& doc = LoadOk(kSmaug, SmaugHeader() + Lines({"#RESETS", "M 0 1 1 1", "O 0 1 0 1", "D 0 1 0 1", "S",
                                                            "#SHOPS", "1 0 0 0 0 0 100 100 0 23", "0",
                                                            "#SPECIALS", "M 1 spec_fido", "S", "#$"}));
  // An empty text means that the mobile, object, room, door and shopkeeper checks all found their
  // targets. The 'D' reset passes because the exit north of room 1 in the first area has a door.
  EXPECT_EQ(doc.warnings, "");
  EXPECT_EQ(doc.mobileList.size(), 0u);
  // The special of this file lands on the first area's mobile.
  EXPECT_EQ(first.FindMobile(1)->special, workspace.tables.List(EList::Special).ValueOf("spec_fido"));
  // Without this the comparison above could pass with 0 on both sides.
  EXPECT_NE(first.FindMobile(1)->special, 0);
}

// Reads a shop line as keeper, five buy types, two profits and two hours, and a repair line as
// keeper, three fix types, profit, type and two hours. Text after the last number is ignored, and
// a keeper of 0 ends the section.
TEST_F(SharedSectionsTest, ShopsAndRepairs) {
  CTarnwickDoc& doc = LoadOk(kSmaug, SmaugItems() + Lines({"#SHOPS", "1 2 3 4 5 6 110 80 7 19 * keeper",
                                                           "7  0 0 0 0 0  100 100 0 23", "0", "#REPAIRS",
                                                           "7 1 2 3 150 2 8 20 the smith", "0", "#$"}));
  // The second shop is kept although its keeper, mobile 7, does not exist; the fault shows up as a
  // warning below.
  ASSERT_EQ(doc.shopList.size(), 2u);
  const CShop& shop = *doc.shopList.front();
  EXPECT_EQ(shop.buyTypes, (std::array{2, 3, 4, 5, 6}));
  EXPECT_EQ((std::array{shop.keeper, shop.profitBuy, shop.profitSell, shop.openHour, shop.closeHour}),
            (std::array{1, 110, 80, 7, 19}));
  ASSERT_EQ(doc.repairList.size(), 1u);
  const CRepair& repair = *doc.repairList.front();
  EXPECT_EQ(repair.fixTypes, (std::array{1, 2, 3}));
  EXPECT_EQ((std::array{repair.keeper, repair.profitFix, repair.repairType, repair.openHour, repair.closeHour}),
            (std::array{7, 150, 2, 8, 20}));
  // Keeper 1 is defined and gives no warning. The two for mobile 7 come in the order of the
  // sections in the file.
  EXPECT_EQ(WarningMessages(WarningLines(doc)),
            (std::vector<std::string>{"Load_shops: Mobile 7 is not defined.", "Load_repairs: Mobile 7 is not defined."}));
}

// The name in capitals must match the lower-case table entry, the "*" line is skipped, and "rest"
// after the name is ignored.
TEST_F(SharedSectionsTest, Specials) {
  CTarnwickDoc& doc = LoadOk(kSmaug, SmaugItems() + Lines({"#SPECIALS", "* the guards", "M 1 SPEC_CAST_MAGE rest",
                                                           "S", "#$"}));
  EXPECT_EQ(doc.FindMobile(1)->special, workspace.tables.List(EList::Special).ValueOf("spec_cast_mage"));
  EXPECT_NE(doc.FindMobile(1)->special, 0);
}

// A document of helps alone loads without an area header, hence the unset type.
TEST_F(SharedSectionsTest, Helps) {
  CTarnwickDoc& doc = LoadOk(EAreaType::Unset, Lines({"#HELPS", "1 ONE~", "First.", "", "  Indented.", "~", "0 ~", "Dropped.", "~",
                                       "-1 'TWO THREE'~", "~", "0 $~", "#$"}));
  // The entry "0 ~" has no keywords, so it is dropped together with its text, and "0 $~" ends the
  // section. Two of the four entries written remain.
  ASSERT_EQ(doc.helpList.size(), 2u);
  EXPECT_EQ(doc.helpList.front()->text, "First.\r\n\r\n  Indented.\r\n");
  EXPECT_EQ(doc.helpList.back()->keywords, "'TWO THREE'");
  EXPECT_EQ(doc.helpList.back()->level, -1);
  EXPECT_EQ(doc.helpList.back()->text, "");
  // "$" ends the section without a text being read.
  EXPECT_EQ(LoadOk(EAreaType::Unset, "#HELPS\r\n0 $~\r\n#$\r\n").helpList.size(), 0u);
}

// The server tables must be added before loading, since the analysis of programs runs during the
// read. The text also tries loose spellings: words after a closing "~", ">" without a space, and
// words after the final "|".
TEST_F(SharedSectionsTest, ProgramBlocks) {
  AddServerTables();
  std::string text = SmaugHeader() +
                     Lines({"#MOBILES", "#1", "m~", "the m~", "M.", "~", "~", "0 0 0 S", "1 0 0 1d1+0 1d1+0", "0 0",
                            "8 8 0", "> greet_prog 100~ ignored", "mpmload 1", "  mpgoto 7", "~ ignored too",
                            "> speech_prog p hi there~", "dance", "~", ">fight_prog 50~", "if rand(5)", "say hi", "~",
                            "| the end", "#0", "#OBJECTS", "#1", "o~", "an o~", "An o.~", "~", "13 0 1", "0",
                            "1 1 1", "> wear_prog 100~", "dance", "~", "|", "#0", "#ROOMS", "#1", "r~", "~", "0 0 0",
                            "> entry_prog 100~", "dance", "~", "|", "S", "#0", "#$"});
  CTarnwickDoc& doc = LoadOk(kSmaug, text);
  const CMobile& mobile = *doc.FindMobile(1);
  ASSERT_EQ(mobile.programs.size(), 3u);
  const CMUDprogram& greet = *mobile.programs.front();
  // The type is stored as a number: 8 for greet_prog here and 4 for fight_prog below.
  EXPECT_EQ(greet.progType, 8);
  EXPECT_EQ(greet.arguments, "100");
  EXPECT_EQ(greet.text, "mpmload 1\r\n  mpgoto 7\r\n");
  // The analysis gathers the vnums that commands refer to: "mpmload 1" adds 1 to the mobiles and
  // "mpgoto 7" adds 7 to the rooms.
  EXPECT_EQ(greet.vnums.mobiles, std::vector<int32_t>{1});
  EXPECT_EQ(greet.vnums.rooms, std::vector<int32_t>{7});
  EXPECT_EQ(std::next(mobile.programs.begin())->get()->arguments, "p hi there");
  EXPECT_EQ(mobile.programs.back()->progType, 4);
  // The greet program is clean of warnings; the others give one each, in file order. Items are
  // named by number plus short description, or by name for a room.
  EXPECT_EQ(WarningMessages(WarningLines(doc)),
            (std::vector<std::string>{
                "#1 the m: Unknown MUD program command \"dance\" at line 1 of program",
                "#1 the m: There is 1 IF without a corresponding ENDIF",
                "#1 an o: Unknown MUD program command \"dance\" at line 1 of program",
                "#1 r: Unknown MUD program command \"dance\" at line 1 of program",
            }));
  EXPECT_EQ(WarningLines(doc).front().substr(0, 15), "[line 20] \"~\" -");

  // Without the server data tables programs are read but not analysed.
  workspace.serverData = CServerTables();
  // The same text is read again, so any difference comes from the missing tables alone: no
  // warnings, and no vnums gathered from "mpgoto 7".
  CTarnwickDoc& unchecked = LoadOk(kSmaug, text);
  EXPECT_EQ(unchecked.warningCount, 0);
  EXPECT_TRUE(unchecked.FindMobile(1)->programs.front()->vnums.rooms.empty());
}

}  // namespace
