// The SMAUG form: a small area with every section read field by field, and the edge cases of
// mobiles, objects and rooms.
#include <gtest/gtest.h>

#include "formats/AreaReaderTest.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

namespace {

using namespace areatest;

// Gives the tests two sources: a fixture area with every section filled, and short mobile sections
// written in place for edge cases.
class SmaugReaderTest : public AreaReaderTest {
 protected:
  // The tables come first because the area is version 1, whose spell names are looked up among the
  // skills while objects are read. The program checks need them at the same moment.
  CTarnwickDoc& LoadHamlet() {
    AddServerTables();
    return LoadOk(kSmaug, testsupport::ReadFile(testsupport::FixturePath("areas/smaug_hamlet.are")));
  }

  // One mobile section after a header.
  CTarnwickDoc& LoadMobiles(std::initializer_list<const char*> lines) {
    return LoadOk(kSmaug, SmaugHeader() + "#MOBILES\r\n" + Lines(lines) + "#0\r\n#$\r\n");
  }
};

// Each item keeps the line of its file where it starts (a program: its header line).
TEST_F(SmaugReaderTest, ItemsKeepTheirLines) {
  // The expected numbers are tied to the fixture file: a line added or removed there shifts those
  // of the items after it.
  CTarnwickDoc& doc = LoadHamlet();
  const CMobile& guard = *doc.mobileList.front();
  const CRoom& square = *doc.roomList.front();
  auto resetLines = [&doc] {
    std::vector<long> lines;
    for (const auto& reset : doc.resetList) lines.push_back(reset->sourceLine);
    return lines;
  };
  // Pointers to the common base let one table hold headers, mobiles, programs, objects, rooms,
  // exits, shops and helps. They point into the document, which must outlive the loop.
  const std::pair<const CMUDitem*, long> cases[] = {
      {doc.areaHeader.get(), 1},         {&guard, 23},
      {guard.programs.front().get(), 41}, {guard.programs.back().get(), 47},
      {doc.objectList.back().get(), 74}, {&square, 100},
      {square.exits.front().get(), 107}, {square.exits.back().get(), 114},
      {square.programs.front().get(), 123}, {doc.shopList.front().get(), 153},
      {doc.helpList.front().get(), 169},
  };
  // The summary names the failing item, since a bare line number would not tell which entry was
  // wrong.
  for (const auto& [item, line] : cases) EXPECT_EQ(item->sourceLine, line) << item->GetSummary();
  std::vector<long> resets = resetLines();
  // Guards the range below: begin() + 4 on a shorter list would be undefined.
  ASSERT_GE(resets.size(), 4u);
  EXPECT_EQ(std::vector<long>(resets.begin(), resets.begin() + 4), (std::vector<long>{142, 143, 144, 146}));
}

// Covers the header sections field by field. The document must have an area header before it is
// dereferenced, hence the assertion.
TEST_F(SmaugReaderTest, HeaderSections) {
  CTarnwickDoc& doc = LoadHamlet();
  ASSERT_TRUE(doc.areaHeader);
  const CArea& area = *doc.areaHeader;
  EXPECT_EQ(area.name, "The Hamlet of Tarn");
  EXPECT_EQ(area.version, 1);
  EXPECT_EQ(area.author, "Quill");
  EXPECT_EQ((std::array{area.climateTemperature, area.climatePrecipitation, area.climateWind}), (std::array{1, 3, 0}));
  EXPECT_EQ(area.neighbors, std::vector<std::string>{"Old Road"});
  // The soft range 1 to 10 and the hard range 0 to 50 are separate pairs, so a mix-up in their
  // order would show.
  EXPECT_EQ((std::array{area.lowSoftRange, area.highSoftRange, area.lowHardRange, area.highHardRange}),
            (std::array{1, 10, 0, 50}));
  EXPECT_EQ(area.resetMessage, "A bell tolls over the hamlet.");
  EXPECT_EQ(area.flags, 5u);  // "0x5" in the scanned line
  EXPECT_EQ(area.resetFrequency, 15);
  // The low value is well above the high one and is still kept as read; neither is adjusted to fit
  // the other.
  EXPECT_EQ(area.highEconomy, 0);
  EXPECT_EQ(area.lowEconomy, 45000);
  // Both ends of the three vnum ranges are compared in one array, so a failure prints the six
  // numbers together.
  EXPECT_EQ((std::array{area.mobLowVnum, area.mobHighVnum, area.objLowVnum, area.objHighVnum, area.roomLowVnum,
                        area.roomHighVnum}),
            (std::array{2001, 2002, 2001, 2002, 2001, 2002}));
  // The fixture is meant to load without a warning, which makes it a check on false alarms as
  // well.
  EXPECT_EQ(doc.warnings, "");
}

// A mobile of the long form, with attributes, saves, languages and two programs read from the
// file. Most fields have distinct neighbours, so a number read into the wrong one is noticed.
TEST_F(SmaugReaderTest, ComplexMobile) {
  CTarnwickDoc& doc = LoadHamlet();
  const CMobile& guard = *doc.FindMobile(2001);
  EXPECT_EQ(guard.name, "guard tarn");
  EXPECT_EQ(guard.shortDescription, "the guard");
  // One final line break goes; the first letters become capitals; other bytes stay as read.
  EXPECT_EQ(guard.longDescription, "A guard stands here, watching the road.");
  // Unlike the long description, this text keeps its final line break and the indent of its second
  // line. The byte \xe9 passes through unchanged; the hex escape ends at the "-", which is no hex
  // digit.
  EXPECT_EQ(guard.description, "A tall guard in a caf\xe9-brown cloak.\r\n  He looks bored.\r\n");
  // Flags are 64 bits wide and built from two 32-bit halves: 3 in the low half and 1 in the high
  // half give 4294967299. The "1ull" is needed because shifting a 32-bit 1 by 32 is undefined.
  EXPECT_EQ(guard.act, 3u | (1ull << 32));
  EXPECT_EQ(guard.affectedBy, 8u);
  EXPECT_EQ(guard.alignment, -100);
  EXPECT_EQ((std::array{guard.level, guard.thac0, guard.armorClass}), (std::array{12, 19, 2}));
  EXPECT_EQ((std::array{guard.hitNoDice, guard.hitSizeDice, guard.hitPlus}), (std::array{3, 8, 20}));
  // The bonus keeps its minus here, which takes a sign after the separator: a "-" that stands as
  // the separator itself leaves the number positive, as the rat's 5 shows.
  EXPECT_EQ((std::array{guard.damNoDice, guard.damSizeDice, guard.damPlus}), (std::array{2, 4, -1}));
  EXPECT_EQ((std::array{guard.gold, guard.exp, guard.position, guard.defaultPosition, guard.sex}),
            (std::array{150, 800, 8, 8, 1}));
  EXPECT_EQ((std::array{guard.strength, guard.intelligence, guard.wisdom, guard.dexterity, guard.constitution,
                        guard.charisma, guard.luck}),
            (std::array{14, 11, 12, 13, 15, 10, 9}));
  EXPECT_EQ((std::array{guard.savePoisonDeath, guard.saveWand, guard.saveParaPetri, guard.saveBreath,
                        guard.saveSpellStaff}),
            (std::array{1, 2, 3, 4, 5}));
  EXPECT_EQ((std::array{guard.race, guard.mobClass, guard.height, guard.weight, guard.numAttacks}),
            (std::array{0, 3, 70, 150, 2}));
  EXPECT_EQ(guard.speaks, 3u);  // "0x3" in the scanned line
  EXPECT_EQ(guard.speaking, 1u);
  EXPECT_EQ((std::array{guard.hitroll, guard.damroll}), (std::array{4, 6}));
  // The element type is spelled out because plain literals would make an array of int, which
  // cannot be compared with an array of 64-bit flags.
  EXPECT_EQ((std::array{guard.parts, guard.resistant, guard.immune, guard.susceptible}),
            (std::array<uint64_t, 4>{0, 1, 2, 4}));
  // All of the low 32 bits are set and the upper half stays clear, so nothing is extended as a
  // sign into the 64-bit field.
  EXPECT_EQ(guard.attacks, 0xFFFFFFFFu);
  // Low half 1 and high half 2, combined in the same way as the act flags above.
  EXPECT_EQ(guard.defenses, 1u | (2ull << 32));

  ASSERT_EQ(guard.programs.size(), 2u);
  const CMUDprogram& greet = *guard.programs.front();
  EXPECT_EQ(greet.progType, 8);
  EXPECT_EQ(greet.arguments, "100");
  // The indent of the lines is part of the program text, and the last line keeps its line break.
  EXPECT_EQ(greet.text, "if ispc($n)\r\n  say Halt, $n.\r\n  mpoload 2002\r\nendif\r\n");
  // The vnum comes from "mpoload 2002" in the text, so it belongs to the objects and not to the
  // mobiles or rooms.
  EXPECT_EQ(greet.vnums.objects, std::vector<int32_t>{2002});
  EXPECT_EQ(guard.programs.back()->arguments, "p hello");
}

// A mobile of the short form gives no attributes, saves or race in the file, so the reader has to
// set them itself.
TEST_F(SmaugReaderTest, SimpleMobileTakesFixedValues) {
  CTarnwickDoc& doc = LoadHamlet();
  const CMobile& rat = *doc.FindMobile(2002);
  EXPECT_EQ(rat.longDescription, "A rat scurries about.");
  EXPECT_EQ(rat.description, "");
  EXPECT_EQ(rat.mobClass, 3);
  // The seven attributes are set to 13 and the class to 3, while the fields in the next check
  // become 0.
  EXPECT_EQ((std::array{rat.strength, rat.intelligence, rat.wisdom, rat.dexterity, rat.constitution, rat.charisma,
                        rat.luck}),
            (std::array{13, 13, 13, 13, 13, 13, 13}));
  EXPECT_EQ((std::array{rat.race, rat.height, rat.weight, rat.numAttacks, rat.hitroll, rat.damroll, rat.saveWand}),
            (std::array{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(rat.act, 0u);  // the file's 0, not a new mobile's default
  // "-" in place of "+" is the separator; the number after it loses its sign.
  EXPECT_EQ((std::array{rat.hitNoDice, rat.hitSizeDice, rat.hitPlus}), (std::array{1, 1, 5}));
}

// Two objects cover the variants: a potion whose spells are given by name, and a sword with
// layers, affects, an extra description and a program.
TEST_F(SmaugReaderTest, Objects) {
  CTarnwickDoc& doc = LoadHamlet();
  const CMUDObject& potion = *doc.FindObject(2001);
  EXPECT_EQ(potion.longDescription, "A blue potion lies here.");
  EXPECT_EQ((std::array{potion.itemType, potion.layers, potion.weight, potion.cost, potion.rent}),
            (std::array{10, 0, 1, 20, 2}));
  EXPECT_EQ(potion.extraFlags, 64u);
  EXPECT_EQ(potion.wearFlags, 1u);
  // Version 1: the spell names after the rent replace values 1-3 by skill slots.
  EXPECT_EQ(potion.values, (std::array{12, 70, -1, 1, 0, 0}));

  // The sword's values are written in mixed number bases but stored as plain integers, and its
  // weight shows the lower bound of 1.
  const CMUDObject& sword = *doc.FindObject(2002);
  EXPECT_EQ(sword.actionDescription, "You swing it.");
  EXPECT_EQ(sword.layers, 2);
  EXPECT_EQ(sword.values, (std::array{0, 1, 6, 3, 16, 8}));  // hex and octal in the scanned line
  EXPECT_EQ(sword.weight, 1);                                // 0 is raised to 1
  // Affects keep the order of the file, so back() is the second one; its modifier of -1 shows that
  // negative numbers survive.
  ASSERT_EQ(sword.affects.size(), 2u);
  EXPECT_EQ(sword.affects.back()->location, 19);
  EXPECT_EQ(sword.affects.back()->modifier, -1);
  EXPECT_EQ(sword.affects.back()->where, 1);
  ASSERT_EQ(sword.extraDescriptions.size(), 1u);
  EXPECT_EQ(sword.extraDescriptions.front()->keywords, "sword rusty");
  // The blank line inside the text stays, as does the line break at the end.
  EXPECT_EQ(sword.extraDescriptions.front()->description, "It has seen better days.\r\n\r\nMuch better days.\r\n");
  ASSERT_EQ(sword.programs.size(), 1u);
  EXPECT_EQ(sword.programs.front()->progType, 14);
}

// Reads one room with everything a room can carry in this test: teleport numbers, two exits, a map
// entry, an extra description and a program.
TEST_F(SmaugReaderTest, Rooms) {
  CTarnwickDoc& doc = LoadHamlet();
  const CRoom& square = *doc.FindRoom(2001);
  EXPECT_EQ(square.description, "The square of Tarn.\r\n\r\n  A fountain stands here.\r\n");
  EXPECT_EQ(square.flags, 4u);
  // The teleport delay, target and tunnel size follow the sector; 5, 2002 and 3 are distinct so
  // that swapped fields fail.
  EXPECT_EQ((std::array{square.sector, square.teleDelay, square.teleVnum, square.tunnel}),
            (std::array{1, 5, 2002, 3}));
  ASSERT_EQ(square.exits.size(), 2u);
  const CExit& gate = *square.exits.front();
  // Blank lines inside an exit description are kept, as the servers keep them.
  EXPECT_EQ(gate.description, "A gate.\r\n\r\nBeyond it, the road.\r\n");
  EXPECT_EQ(gate.keywords, "gate");
  EXPECT_EQ((std::array{gate.direction, gate.key, gate.toVnum, gate.distance}), (std::array{0, 2002, 2002, 7}));
  // 33 is 32 + 1, so two flag bits are set on this exit; the other exit below has 3, which is 2 +
  // 1.
  EXPECT_EQ(gate.flags, 33u);
  EXPECT_EQ(square.exits.back()->direction, 2);
  EXPECT_EQ(square.exits.back()->flags, 3u);
  ASSERT_EQ(square.roomMaps.size(), 1u);
  const CRoomMap& map = *square.roomMaps.front();
  EXPECT_EQ((std::array{map.mapVnum, map.x, map.y}), (std::array{9, 2, 3}));
  // The map entry is a single character, kept apart from the three numbers before it.
  EXPECT_EQ(map.entry, 'X');
  ASSERT_EQ(square.extraDescriptions.size(), 1u);
  ASSERT_EQ(square.programs.size(), 1u);
  // The program refers to room 2002, and the analysis during the load files it under the rooms.
  EXPECT_EQ(square.programs.front()->vnums.rooms, std::vector<int32_t>{2002});
}

// Checks resets, shop, repair shop, special and help of the fixture together, as parsed results
// and not as raw lines.
TEST_F(SmaugReaderTest, SharedSectionsOfTheHamlet) {
  CTarnwickDoc& doc = LoadHamlet();
  // Resets stay in file order. Trimming affects the ends of a comment alone: the three spaces
  // after the "*" in "*   a rusty sword" remain.
  EXPECT_EQ(ResetLines(doc), (std::vector<std::string>{
                        "M 0 2001 1 2001 0 [* the guard]",
                        "E 1 2002 1 16 0 [*   a rusty sword]",
                        "G 1 2001 1 0 0 []",
                        "O 0 2001 0 2002 0 [* the potion]",
                        "D 0 2001 0 1 0 []",
                        "R 0 2002 4 0 0 []",
                    }));
  ASSERT_EQ(doc.shopList.size(), 1u);
  const CShop& shop = *doc.shopList.front();
  EXPECT_EQ(shop.keeper, 2001);
  // Unused buy types are 0 and the array always has five places, just as the fix types below fill
  // three.
  EXPECT_EQ(shop.buyTypes, (std::array{10, 0, 0, 0, 0}));
  EXPECT_EQ((std::array{shop.profitBuy, shop.profitSell, shop.openHour, shop.closeHour}), (std::array{120, 90, 6, 22}));
  ASSERT_EQ(doc.repairList.size(), 1u);
  const CRepair& repair = *doc.repairList.front();
  EXPECT_EQ(repair.fixTypes, (std::array{5, 9, 0}));
  EXPECT_EQ((std::array{repair.profitFix, repair.repairType, repair.openHour, repair.closeHour}),
            (std::array{100, 1, 0, 23}));
  // The special is stored on the mobile and not in a list of its own, as the number that the table
  // gives for the name.
  EXPECT_EQ(doc.FindMobile(2001)->special, workspace.tables.List(EList::Special).ValueOf("spec_guard"));
  ASSERT_EQ(doc.helpList.size(), 1u);  // the entry with empty keywords is dropped
  EXPECT_EQ(doc.helpList.front()->level, 1);
  EXPECT_EQ(doc.helpList.front()->keywords, "TARN HAMLET");
  EXPECT_EQ(doc.helpList.front()->text, ".  The hamlet of Tarn lies on the old road.\r\n");
}

// The default limit is 79 characters: mobile 10 has exactly 79 and passes, mobile 11 has 80 and
// gives the one warning. Capital X is used so that raising the first letter changes nothing and
// the texts can be compared as they are.
TEST_F(SmaugReaderTest, LongDescriptionLimit) {
  std::string exact(79, 'X');
  std::string over(80, 'X');
  CTarnwickDoc& doc = LoadMobiles({"#10", "a~", "b~", exact.c_str(), "~", "~", "0 0 0 S", "1 0 0 1d1+0 1d1+0",
                                   "0 0", "8 8 0", "#11", "a~", "b~", over.c_str(), "~", "~", "0 0 0 S",
                                   "1 0 0 1d1+0 1d1+0", "0 0", "8 8 0"});
  EXPECT_EQ(doc.warningCount, 1);
  EXPECT_EQ(WarningLines(doc),
            std::vector<std::string>{"[line 18] \"~\" - Mob 11 description \"" + over + "\" more than 79 characters"});
  // The limit warns but does not cut: the 80 characters are stored in full.
  EXPECT_EQ(doc.FindMobile(11)->longDescription, over);

  // The limit lives in the workspace and is read at load time, so raising it affects the next
  // document without any other step.
  workspace.limits.general.maxdescriptionlength = 100;
  CTarnwickDoc& relaxed = LoadMobiles({"#11", "a~", "b~", over.c_str(), "~", "~", "0 0 0 S", "1 0 0 1d1+0 1d1+0",
                                       "0 0", "8 8 0"});
  EXPECT_EQ(relaxed.warningCount, 0);
}

TEST_F(SmaugReaderTest, LongDescriptionKeepsAllButOneFinalLineBreak) {
  // Mobile 10 reads as "two", "lines" and a blank line, three line breaks in all; taking one off
  // leaves two. Mobile 11 ends with "~" on the text line, so there is no final break to take.
  CTarnwickDoc& doc = LoadMobiles({"#10", "a~", "b~", "two", "lines", "", "~", "~", "0 0 0 S", "1 0 0 1d1+0 1d1+0",
                                   "0 0", "8 8 0", "#11", "a~", "b~", "on one line~", "~", "0 0 0 S",
                                   "1 0 0 1d1+0 1d1+0", "0 0", "8 8 0"});
  // The blank line before the "~" stays: only one final line break goes.
  EXPECT_EQ(doc.FindMobile(10)->longDescription, "Two\r\nlines\r\n");
  EXPECT_EQ(doc.FindMobile(11)->longDescription, "On one line");
}

// CRs at the end of a long description go before its final line break is taken off: the
// writer's line break would otherwise take them into a CR LF line end on the next read.
TEST_F(SmaugReaderTest, LongDescriptionLosesCarriageReturnsAtItsEnd) {
  // The text arrives as "Dusty.", CR LF, then a lone CR. Dropping the CR first exposes the line
  // break, which then goes too; in the other order the break would not be at the end and would
  // stay.
  CTarnwickDoc& doc = LoadMobiles({"#10", "a~", "b~", "Dusty.", "\r~", "~", "0 0 0 S", "1 0 0 1d1+0 1d1+0", "0 0",
                                   "8 8 0"});
  EXPECT_EQ(doc.FindMobile(10)->longDescription, "Dusty.");
}

TEST_F(SmaugReaderTest, ObjectLayersOnlyWhenTheLineGoesOn) {
  // Object 1 ends its line after "13 0 1", so "1 2 3 4" is the values line. Object 2 goes on with
  // "4 1 2", which gives layers 4 and the values 1 and 2.
  CTarnwickDoc& doc = LoadOk(kSmaug, SmaugHeader() + Lines({"#OBJECTS", "#1", "a~", "b~", "c~", "~", "13 0 1",
                                                            "1 2 3 4", "5 6 7", "#2", "a~", "b~", "c~", "~",
                                                            "13 0 1 4 1 2", "3 4 -3", "#0", "#$"}));
  const CMUDObject& first = *doc.FindObject(1);
  // A reader that looked for the layers past the end of the line would take the 1 from the values
  // line and shift everything after it.
  EXPECT_EQ(first.layers, 0);
  EXPECT_EQ(first.values, (std::array{1, 2, 3, 4, 0, 0}));
  EXPECT_EQ(first.weight, 5);
  // With a layers number, the rest of its line is the values line.
  const CMUDObject& second = *doc.FindObject(2);
  EXPECT_EQ(second.layers, 4);
  // Values absent from the line are 0, and the next line is then weight, cost and rent.
  EXPECT_EQ(second.values, (std::array{1, 2, 0, 0, 0, 0}));
  EXPECT_EQ(second.weight, 3);
  EXPECT_EQ(second.cost, 4);
  EXPECT_EQ(second.rent, -3);
}

// The item type decides how many spell names follow the rent in a version 1 area and which values
// they replace: one for type 3, two for type 60 and none for type 5.
TEST_F(SmaugReaderTest, SpellNamesByItemType) {
  AddServerTables();
  std::string text = SmaugHeader() + Lines({"#VERSION 1", "#OBJECTS",
                                            "#1", "a~", "b~", "c~", "~", "3 0 1", "10 5 5 -1", "1 1 1", "'heal'",
                                            "#2", "a~", "b~", "c~", "~", "60 0 1", "1 2 3 4 -1 -1", "1 1 1",
                                            "cure 'acid'",
                                            "#3", "a~", "b~", "c~", "~", "5 0 1", "1 2 3 4", "1 1 1", "#0", "#$"});
  CTarnwickDoc& doc = LoadOk(kSmaug, text);
  // 'heal' replaces the -1 in the fourth value with slot 28, leaving 10, 5 and 5 as read.
  EXPECT_EQ(doc.FindObject(1)->values, (std::array{10, 5, 5, 28, 0, 0}));
  // "cure" and 'acid' fill the last two values with 16 and 70. The names are read with or without
  // quotes.
  EXPECT_EQ(doc.FindObject(2)->values, (std::array{1, 2, 3, 4, 16, 70}));
  // If a name were expected here, the "#0" that closes the section would be taken for it.
  EXPECT_EQ(doc.FindObject(3)->values, (std::array{1, 2, 3, 4, 0, 0}));

  // Without version 1 nothing follows the rent, and no skills table is needed.
  workspace.serverData.skills.clear();
  // The version 0 text is cut from the same source: 10 characters for the version line, 8 for
  // 'heal' and 13 for cure 'acid', the last two with their CR LF. The names must go because
  // nothing would read them. If a piece were not found, replace() would throw and fail the test.
  std::string version0 = text;
  version0.replace(version0.find("#VERSION 1"), 10, "#VERSION 0");
  version0.replace(version0.find("'heal'\r\n"), 8, "");
  version0.replace(version0.find("cure 'acid'\r\n"), 13, "");
  // With no name to look up, the fourth value keeps the -1 from the file.
  EXPECT_EQ(LoadOk(kSmaug, version0).FindObject(1)->values[3], -1);
}

TEST_F(SmaugReaderTest, RoomExitsAndTheirChecks) {
  // The exit numbers are lock, key and target room. "D10" needs its direction read as a whole
  // number, not as a single digit.
  CTarnwickDoc& doc = LoadOk(kSmaug, SmaugHeader() + Lines({"#ROOMS", "#1", "r~", "~", "0 0 13",
                                                            "D10", "~", "~", "1 0 2", "D1", "~", "~", "-1 0 2",
                                                            "S", "#0", "#$"}));
  const CRoom& room = *doc.FindRoom(1);
  EXPECT_EQ(room.sector, 13);
  ASSERT_EQ(room.exits.size(), 2u);
  // Exits stay in file order: direction 10 comes before direction 1.
  EXPECT_EQ(room.exits.front()->direction, 10);
  EXPECT_EQ(room.exits.front()->flags, 1u);
  EXPECT_EQ(room.exits.back()->flags, 0xFFFFFFFFu);  // any other lock value is the low half itself
  EXPECT_EQ(room.exits.back()->distance, 0);          // missing numbers of the scanned line are 0
}

}  // namespace
