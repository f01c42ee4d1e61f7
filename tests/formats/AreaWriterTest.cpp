// The area writer: the lines of each section in both forms, the fallbacks for values missing
// from their lists with their warnings, the failures, and saving to a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "formats/AreaWriterLines.h"
#include "model/TarnwickDoc.h"
#include "platform/ErrorException.h"
#include "analysis/HeadlessWorkspace.h"
#include "platform/Text.h"
#include "support/TestSupport.h"
#include "text/LineEnds.h"

namespace {

constexpr EAreaType kSmaug = EAreaType::Smaug;
constexpr EAreaType kRom = EAreaType::Rom;

// The lines, each ended with CR LF.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  // The last line gets its CR LF too, so Lines({"a", "b"}) is "a\r\nb\r\n". An expected text built
  // here therefore also checks that the written file ends with a line end.
  for (std::string_view line : lines) text.append(line).append("\r\n");
  return text;
}

// The inverse of Lines: it cuts at each CR LF and keeps empty lines, so "a\r\n\r\n" gives "a" and
// "". Text after the last CR LF is dropped, and a text written with bare LF gives no lines at all.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// GoogleTest builds a new fixture for each test, so documents, skills and settings do not carry
// over from one test to the next. The helpers are public because the failure test hands the
// fixture to plain functions, which could not reach protected members through a base reference.
class AreaWriterTest : public ::testing::Test {
 public:
  // The tests build new areas, which take the line ends of the setting; the lines below are
  // those of CR LF files. Both forms write with the built-in tables, whose names the lines
  // below give (the ROM configuration has tests of its own).
  AreaWriterTest() {
    // Both members are already built when this body runs. The line ends and tables are set on the
    // workspace, which the document refers to, before a test adds its first item.
    SetNewFileLineEnds(workspace_.Settings(), ELineEnd::CrLf);
    workspace_.romTables.ResetTablesToDefaults();
  }

  // Makes the header on the first call and hands back the same one afterwards. A test that never
  // calls this saves an area without a header, and its expected text then starts directly with the
  // first section.
  CArea& Header() {
    if (!doc_.areaHeader) doc_.areaHeader = std::make_unique<CArea>(doc_);
    return *doc_.areaHeader;
  }

  // Adds a new item owned by the document. The list holds pointers, so the returned reference
  // stays good while the list grows, but it ends when the list is cleared, as the table-driven
  // tests do between cases.
  template <class T>
  T& Append(ItemList<T>& list) {
    list.push_back(std::make_unique<T>(doc_));
    return *list.back();
  }
  // For items that hang below another one: exits, descriptions, affects, maps and programs are
  // built with the room, object or mobile they belong to, not with the document as in Append.
  template <class T, class Owner>
  static T& AppendChild(ItemList<T>& list, Owner& owner) {
    list.push_back(std::make_unique<T>(owner));
    return *list.back();
  }

  CMobile& AddMobile(int32_t vnum, const char* shortDescription) {
    CMobile& mobile = Append(doc_.mobileList);
    mobile.vnum = vnum;
    mobile.shortDescription = shortDescription;
    return mobile;
  }
  // The one-line description matters to tests that pick lines by index. In a SMAUG or ROM block
  // the type and flags then stand at index 5, the values at 6 and the weight line at 7.
  CMUDObject& AddObject(int32_t vnum, int32_t itemType) {
    CMUDObject& object = Append(doc_.objectList);
    object.vnum = vnum;
    object.itemType = itemType;
    object.longDescription = "It lies here.";  // one line
    return object;
  }
  // With its one-line description a SMAUG room block has the vnum, name and description at indexes
  // 0 to 2, the flags and sector at 3 and the first exit at 4. A description ending in CR LF would
  // push the closing tilde onto a line of its own and shift the rest.
  CRoom& AddRoom(int32_t vnum, const char* name) {
    CRoom& room = Append(doc_.roomList);
    room.vnum = vnum;
    room.name = name;
    room.description = "A plain room.";  // one line
    return room;
  }
  // The argument is fixed at "100", so a program of type 8 starts with "> greet_prog 100~". The
  // number picks the name: other tests use 14 for wear_prog, 7 for entry_prog and 1 for act_prog.
  static CMUDprogram& AddProgram(ItemList<CMUDprogram>& programs, CMUDitem& owner, int32_t type, const char* text) {
    CMUDprogram& program = AppendChild(programs, owner);
    program.progType = type;
    program.arguments = "100";
    program.text = text;
    return program;
  }
  // The skills live in the workspace's server data, not in the document. A SMAUG area with header
  // version 1 cannot be saved while that list is empty, so tests of that version add at least one
  // skill first.
  void AddSkill(int32_t slot, const char* name) {
    CSkill skill;
    skill.slot = slot;
    skill.name = name;
    workspace_.serverData.skills.push_back(skill);
  }

  std::string warnings_;  // of the last Save

  // The type is set on the document before the options are taken from it, since both are passed on
  // to the writer. The warnings replace those of an earlier save, and the bytes are copied into a
  // string because the result ends with this call.
  std::string Save(EAreaType type) {
    doc_.areaType = type;
    SAreaWriteResult result = WriteArea(doc_, AreaSaveOptions(doc_));
    warnings_ = result.warnings;
    return std::string(result.Bytes());
  }
  // The lines of the one mobile, object or room of a saved area: from "#vnum" to the line
  // before the section's "#0".
  std::string ItemBlock(EAreaType type, int32_t vnum) {
    std::string output = Save(type);
    // The line end is part of the search, so vnum 1 does not match the start of "#10". A vnum that
    // is not found leaves "from" at npos, the second search then fails as well, and the caller
    // gets an empty string.
    std::string start = Format("#%i\r\n", vnum);
    size_t from = output.find(start);
    size_t to = output.find("#0\r\n", from);
    if (from == std::string::npos || to == std::string::npos) return "";
    return output.substr(from, to - from);
  }

  // Must stay ahead of doc_: members are built in the order of their declaration and destroyed in
  // reverse, so the workspace exists before the document that refers to it and outlives it.
  CHeadlessWorkspace workspace_;
  CTarnwickDoc doc_{workspace_};
};

// ---- Whole files and sections ------------------------------------------------------------

TEST_F(AreaWriterTest, SmaugAreaWithOnlyRoomsWritesHeaderRoomsAndEnd) {
  CArea& area = Header();
  area.name = "Tiny";
  area.author = "Me";
  area.lowSoftRange = 1;
  area.highSoftRange = 50;
  area.lowHardRange = 0;
  area.highHardRange = 60;
  area.flags = 5;
  area.resetFrequency = 15;
  area.highEconomy = 1;
  area.lowEconomy = 2;
  CRoom& room = AddRoom(100, "A room");
  // This text ends in CR LF, so its tilde comes on a line of its own. The sign's text below has no
  // line end and gets the tilde right after its last character.
  room.description = "Line one\r\nLine two\r\n";
  room.flags = 8;
  room.sector = 2;
  room.teleDelay = 4;
  room.teleVnum = 101;
  room.tunnel = 3;
  CExit& exit = AppendChild(room.exits, room);
  exit.direction = 1;
  exit.description = "";
  exit.keywords = "door";
  exit.flags = 1;
  exit.key = -1;
  exit.toVnum = 100;
  exit.distance = 2;
  CExtraDescription& extra = AppendChild(room.extraDescriptions, room);
  extra.keywords = "sign";
  extra.description = "It says hello.";
  CRoomMap& map = AppendChild(room.roomMaps, room);
  map.mapVnum = 7;
  map.x = 2;
  map.y = 3;
  map.entry = 'X';

  // Number lines follow the file's order, not that of the assignments. The room line "0 8 2 4 101
  // 3" is a leading 0, then flags, sector, teleport delay, teleport vnum and tunnel; the exit line
  // "1 -1 100 2" is flags, key, target and distance. Sections without items leave no heading
  // behind.
  EXPECT_EQ(Save(kSmaug), Lines({"#AREA Tiny~", "", "#AUTHOR Me~", "", "#RANGES", "1 50 0 60", "$", "",
                                 "#FLAGS", "5 15", "", "#ECONOMY 1 2", "", "#ROOMS", "#100",
                                 "A room~", "Line one", "Line two", "~", "0 8 2 4 101 3", "D1", "~", "door~",
                                 "1 -1 100 2", "E", "sign~", "It says hello.~", "M 7 2 3 X", "S", "#0", "",
                                 "#$"}));
  // The count is of top-level items: the one room counts, while its exit, description and map add
  // no steps.
  EXPECT_EQ(workspace_.Progress().calls, (std::vector<std::string>{"begin Saving area 1", "set 1", "end"}));
  EXPECT_EQ(warnings_, "");
}

TEST_F(AreaWriterTest, SmaugHeaderOfAVersionWritesVersionClimateAndNeighbors) {
  // Its name does not appear in the output; it is here because a header with version 1 fails to
  // save while the skill list is empty.
  AddSkill(1, "acid blast");
  CArea& area = Header();
  area.name = "Town";
  area.version = 1;
  area.climateTemperature = 1;
  area.climatePrecipitation = 2;
  area.climateWind = 3;
  area.neighbors = {"North Road", "Harbour"};
  std::string output = Save(kSmaug);
  // Only the part before the author is compared. Both neighbours share one blank line after them,
  // while the version and the climate each have their own.
  EXPECT_EQ(output.substr(0, output.find("#AUTHOR")),
            Lines({"#AREA Town~", "", "#VERSION 1", "", "#CLIMATE 1 2 3", "", "#NEIGHBOR North Road~",
                   "#NEIGHBOR Harbour~", ""}));

  // No neighbours: no blank line of their own before the author.
  area.neighbors.clear();
  output = Save(kSmaug);
  EXPECT_EQ(output.substr(0, output.find("#AUTHOR")),
            Lines({"#AREA Town~", "", "#VERSION 1", "", "#CLIMATE 1 2 3", ""}));
}

TEST_F(AreaWriterTest, EveryNonEmptySectionInFileOrder) {
  Header().name = "All";
  AddMobile(3000, "the baker");
  AddObject(3100, 13);
  AddRoom(3200, "Bakery");
  Append(doc_.resetList).comment = "; r";
  // The keeper must not be 0 here or for the repair shop below: such an entry is left out with a
  // warning, and its heading would then be missing too.
  Append(doc_.shopList).keeper = 1;
  Append(doc_.repairList).keeper = 1;
  Append(doc_.helpList);
  std::vector<std::string> headings;
  // Keeps lines that start with "#" and have no digit next, which drops item lines such as "#3000"
  // and the closing "#0". Cutting at the first space turns "#AREA All~" into "#AREA", while a
  // heading without a space is kept whole.
  for (const std::string& line : SplitLines(Save(kSmaug)))
    if (StartsWithNoCase(line, "#") && !IsDigit(line[1])) headings.push_back(line.substr(0, line.find(' ')));
  // "#SPECIALS" is expected although the baker has no special: the section comes with the mobiles,
  // even when it holds nothing but its closing "S".
  EXPECT_EQ(headings, (std::vector<std::string>{"#AREA", "#AUTHOR", "#RANGES", "#FLAGS", "#ECONOMY",
                                                "#MOBILES", "#OBJECTS", "#ROOMS", "#RESETS", "#SHOPS", "#REPAIRS",
                                                "#SPECIALS", "#HELPS", "#$"}));
  // Seven items, one step each; the bar moves on the 1st step of every 32.
  EXPECT_EQ(workspace_.Progress().calls, (std::vector<std::string>{"begin Saving area 7", "set 1", "end"}));
}

// Helps are written alike whatever the area type, so the unset type does no harm here. With a
// header, a mobile or a room the same type makes the writer throw, as the test of failures shows.
TEST_F(AreaWriterTest, HelpsAloneNeedNeitherHeaderNorAreaType) {
  CHelp& help = Append(doc_.helpList);
  help.level = -1;
  help.keywords = "SUMMARY";
  help.text = "Line\r\n";
  EXPECT_EQ(Save(EAreaType::Unset), Lines({"#HELPS", "-1 SUMMARY~", "Line", "~", "0 $~", "", "#$"}));
}

// ---- SMAUG items -------------------------------------------------------------------------

TEST_F(AreaWriterTest, SmaugMobileIsWrittenComplexWithEveryField) {
  CMobile& m = AddMobile(3001, "the guard");
  m.name = "guard";
  m.longDescription = "A guard stands here.";
  m.description = "He looks tough.\r\n";
  // Bits above 31 go into a second number after "&". Bit 33 is bit 1 of the high word, so this is
  // written as "1&2"; bit 40 of the defenses below is bit 8 there and gives "0&256".
  m.act = 1 | (uint64_t{1} << 33);
  m.affectedBy = 0;
  m.alignment = -300;
  m.level = 10;
  m.thac0 = 19;
  m.armorClass = 5;
  m.hitNoDice = 2;
  m.hitSizeDice = 8;
  m.hitPlus = 20;
  m.damNoDice = 1;
  m.damSizeDice = 6;
  // The plus sign belongs to the dice pattern and is written for negative values too, hence
  // "1d6+-1" in the expected line.
  m.damPlus = -1;
  m.gold = 50;
  m.exp = 100;
  m.position = 8;
  m.defaultPosition = 7;
  m.sex = 1;
  m.strength = 11;
  m.intelligence = 12;
  m.wisdom = 13;
  m.dexterity = 14;
  m.constitution = 15;
  m.charisma = 16;
  m.luck = 17;
  m.savePoisonDeath = 1;
  m.saveWand = 2;
  m.saveParaPetri = 3;
  m.saveBreath = 4;
  m.saveSpellStaff = 5;
  m.race = 2;
  m.mobClass = 3;
  m.height = 70;
  m.weight = 180;
  m.speaks = 1;
  m.speaking = 2;
  m.numAttacks = 2;
  m.hitroll = 4;
  m.damroll = 5;
  m.parts = 7;
  m.resistant = 8;
  m.immune = 16;
  m.susceptible = 32;
  m.attacks = 64;
  m.defenses = uint64_t{1} << 40;
  AddProgram(m.programs, m, 8, "say Hello\r\nsmile");

  // The mobile's long description gets a line end before its tilde although the text has none,
  // unlike an object's, whose tilde follows directly. The "C" on the flags line announces the
  // extra number lines from "11 12 13" to "4 5 7", which a simple mobile marked "S" does not have.
  EXPECT_EQ(Save(kSmaug),
            Lines({"#MOBILES", "#3001", "guard~", "the guard~", "A guard stands here.", "~", "He looks tough.", "~",
                   "1&2 0 -300 C", "10 19 5 2d8+20 1d6+-1", "50 100", "8 7 1", "11 12 13 14 15 16 17", "1 2 3 4 5",
                   "2 3 70 180 1 2 2", "4 5 7 8 16 32 64 0&256", "> greet_prog 100~", "say Hello", "smile~", "|",
                   "#0", "", "#SPECIALS", "S", "", "#$"}));
}

// A simple mobile stays simple (the server reads its languages 0 as every language, a complex
// mobile's as "common") until a field only complex mobiles hold leaves its simple value.
TEST_F(AreaWriterTest, SimpleSmaugMobileStaysSimpleUntilAComplexFieldChanges) {
  // The type is set before loading, as the document starts empty and the reader has to know which
  // form to expect.
  doc_.areaType = kSmaug;
  ASSERT_TRUE(LoadArea(doc_, Lines({"#AREA Simple~", "#MOBILES", "#10", "rat~", "a rat~", "A rat is here.", "~",
                                    "Small.", "~", "0 0 0 S", "1 20 10 1d4+0 1d2+0", "0 0", "8 8 0", "#0", "#$"})));
  const std::string simple = Lines({"#10", "rat~", "a rat~", "A rat is here.", "~", "Small.", "~", "0 0 0 S",
                                    "1 20 10 1d4+0 1d2+0", "0 0", "8 8 0"});
  EXPECT_EQ(ItemBlock(kSmaug, 10), simple);
  CMobile& rat = *doc_.mobileList.front();
  // One changed field is enough: the letter turns to "C" and four lines are added, filled with the
  // other fields as they stand, such as 13 for each attribute. Setting speaks back to 0 gives the
  // short form again, so having once been saved as complex does not fix the form.
  rat.speaks = 1;
  EXPECT_EQ(ItemBlock(kSmaug, 10),
            Lines({"#10", "rat~", "a rat~", "A rat is here.", "~", "Small.", "~", "0 0 0 C", "1 20 10 1d4+0 1d2+0",
                   "0 0", "8 8 0", "13 13 13 13 13 13 13", "0 0 0 0 0", "0 3 0 0 1 0 0", "0 0 0 0 0 0 0 0"}));
  rat.speaks = 0;
  EXPECT_EQ(ItemBlock(kSmaug, 10), simple);
}

TEST_F(AreaWriterTest, SmaugObjectWithDescriptionsAffectsAndPrograms) {
  CMUDObject& o = AddObject(200, 5);
  o.name = "sword long";
  o.shortDescription = "a long sword";
  o.longDescription = "A long sword lies here.";
  o.actionDescription = "";
  o.extraFlags = 1 | (uint64_t{1} << 32);
  o.wearFlags = 8193;
  o.layers = 2;
  o.values = {0, 1, 6, 3, 0, 0};
  o.weight = 12;
  o.cost = 100;
  o.rent = 10;
  CExtraDescription& extra = AppendChild(o.extraDescriptions, o);
  extra.keywords = "sword";
  extra.description = "Sharp.";
  CAffect& affect = AppendChild(o.affects, o);
  affect.location = 18;
  // The value is 4294967291; its low 32 bits read as a signed number are -5, which is what the
  // affect line holds.
  affect.modifier = (int64_t{1} << 32) - 5;  // written as a 32-bit number
  AddProgram(o.programs, o, 14, "say hi");

  // The descriptions come before the affects and the programs last. The values line has four
  // numbers because the last two values are 0, and the empty action description still takes a line
  // with its tilde.
  EXPECT_EQ(ItemBlock(kSmaug, 200),
            Lines({"#200", "sword long~", "a long sword~", "A long sword lies here.~", "~", "5 1&1 8193 2", "0 1 6 3",
                   "12 100 10", "E", "sword~", "Sharp.~", "A", "18 -5", "> wear_prog 100~", "say hi~", "|"}));
}

// The line has either four or six numbers, never five. With {1, 2, 3, 4, 0, 6} the fifth must be
// written as 0 to keep the sixth in its place, and with {1, 2, 3, 4, 5, 0} the closing 0 is
// written as well.
TEST_F(AreaWriterTest, SmaugValuesLineHasFourNumbersUnlessValueFourOrFiveIsSet) {
  struct SCase {
    std::array<int32_t, 6> values;
    const char* line;
  };
  const SCase cases[] = {{{1, 2, 3, 4, 0, 0}, "1 2 3 4"},
                         {{1, 2, 3, 4, 0, 6}, "1 2 3 4 0 6"},
                         {{1, 2, 3, 4, 5, 0}, "1 2 3 4 5 0"},
                         {{-1, 0, 0, 0, 0, 0}, "-1 0 0 0"}};
  for (const SCase& each : cases) {
    SCOPED_TRACE(each.line);
    doc_.objectList.clear();
    AddObject(1, 13).values = each.values;
    EXPECT_EQ(SplitLines(ItemBlock(kSmaug, 1))[6], each.line);
  }
}

// In version 1 the spell slots of an item hold -1 and the names follow on a line after the weight.
// Which values are spells depends on the type: 1 to 3 for type 2, value 3 for type 3, values 4 and
// 5 for type 60, counting from 0. Versions 0 and 2 keep the plain numbers, even 99, which is no
// known skill.
TEST_F(AreaWriterTest, SmaugSpellsStandAsMinusOneAndByNameInVersionOne) {
  AddSkill(5, "acid blast");
  AddSkill(6, "armor");
  struct SCase {
    int32_t version;
    int32_t itemType;
    std::array<int32_t, 6> values;
    const char* valuesLine;
    const char* namesLine;  // empty: no names line
  };
  const SCase cases[] = {
      {0, 2, {10, 5, 6, -1, 0, 0}, "10 5 6 -1", ""},
      {1, 2, {10, 5, 6, -1, 0, 0}, "10 -1 -1 -1", "'acid blast' 'armor' 'NONE'"},
      {2, 10, {10, 5, 6, 99, 0, 0}, "10 5 6 99", ""},
      {1, 3, {10, 5, 4, 6, 0, 0}, "10 5 4 -1", "'armor'"},
      {1, 60, {10, 5, 4, 6, 5, 0}, "10 5 4 6 -1 -1", "'acid blast' 'NONE'"},
      {1, 5, {0, 5, 6, 3, 0, 0}, "0 5 6 3", ""},
  };
  for (const SCase& each : cases) {
    SCOPED_TRACE(Format("version %d type %d", each.version, each.itemType));
    Header().version = each.version;
    doc_.objectList.clear();
    AddObject(1, each.itemType).values = each.values;
    std::vector<std::string> lines = SplitLines(ItemBlock(kSmaug, 1));
    // Stops the test here when the block is too short, since the checks below index into the
    // vector without a bounds check.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[6], each.valuesLine);
    EXPECT_EQ(lines[7], "1 0 0");
    // An absent names line counts as an empty string, so the cases without names also prove that
    // nothing follows the weight line.
    EXPECT_EQ(lines.size() > 8 ? lines[8] : "", each.namesLine);
  }
}

// Falling back changes the written number, not just the warning: sector 99 becomes 0 and direction
// 11 becomes "D0". The ROM form treats the sector differently and writes 99 as it stands, as the
// ROM room test shows.
TEST_F(AreaWriterTest, SmaugRoomSectorAndExitDirectionOutsideTheirListsFallBackWithWarnings) {
  CRoom& room = AddRoom(100, "A room");
  room.sector = 99;
  CExit& exit = AppendChild(room.exits, room);
  exit.direction = 11;
  exit.toVnum = 100;
  std::vector<std::string> lines = SplitLines(ItemBlock(kSmaug, 100));
  EXPECT_EQ(lines[3], "0 0 0 0 0 0");
  EXPECT_EQ(lines[4], "D0");
  EXPECT_EQ(warnings_, "** Room: #100 A room: Sector 99 not in sector list, defaulting to first one\r\n** Exit: " +
                               exit.GetSummary() +
                               ": Exit direction 11 not in direction list, defaulting to first one\r\n");
}

// ---- ROM items ---------------------------------------------------------------------------

TEST_F(AreaWriterTest, RomHeaderTakesTheTitleAndTheWidestVnumRange) {
  doc_.title = "town.are";
  CArea& area = Header();
  area.name = "Town";
  area.author = "{ 1 50} Me";
  area.mobLowVnum = 100;
  area.mobHighVnum = 200;
  area.objLowVnum = 150;
  area.objHighVnum = 250;
  area.roomLowVnum = 9900;
  area.roomHighVnum = 9950;
  EXPECT_EQ(Save(kRom), Lines({"#AREA", "town.are~", "Town~", "{ 1 50} Me~", "100 9950", "", "#$"}));
  EXPECT_EQ(area.fileName, "");
  // The range is worked out for the file; the header keeps what it had, so that a save
  // followed by an undo leaves no trace in the next save.
  EXPECT_EQ(area.romLowVnum, 0);
  EXPECT_EQ(area.romHighVnum, 0);

  area.fileName = "kept.are";
  EXPECT_EQ(SplitLines(Save(kRom))[1], "kept.are~");
}

// The save's choices come in as options, and what the writer fills in for the file (a file
// name, a material) stays out of the document.
TEST_F(AreaWriterTest, WritingLeavesTheDocumentAsItWasAndFollowsTheOptions) {
  Header().name = "Town";
  CMobile& mobile = AddMobile(1, "a mob");
  mobile.material.clear();
  AddProgram(mobile.programs, mobile, 8, "say mob");
  doc_.areaType = kRom;
  doc_.warnings = "old\r\n";
  SAreaWriteOptions options = AreaSaveOptions(doc_);
  // Differs from the CR LF the fixture sets, so the LF in the output can only come from the
  // options. The same goes for the programs and the file name set next.
  options.lineEnds = ELineEnd::Lf;
  options.saveRomPrograms = true;
  options.fileName = "new.are";
  // Copied at once, because the result is a temporary that ends with this statement while the text
  // is needed for the comparison further down.
  const std::string first(WriteArea(doc_, options).Bytes());
  EXPECT_TRUE(first.starts_with("#AREA\nnew.are~\nTown~\n")) << first;
  EXPECT_NE(first.find("\n> greet_prog 100~\nsay mob~\n|\n"), std::string::npos) << first;
  EXPECT_NE(first.find(" tiny 0\n> greet_prog"), std::string::npos) << "no material is written as 0";
  EXPECT_EQ(Header().fileName, "");
  EXPECT_EQ(mobile.material, "");
  EXPECT_EQ(doc_.warnings, "old\r\n");
  // A second write must give the same bytes. A value filled in by the first one and left in the
  // document could show up here as a difference.
  EXPECT_EQ(std::string(WriteArea(doc_, options).Bytes()), first);

  options.saveRomPrograms = false;
  SAreaWriteResult without = WriteArea(doc_, options);
  EXPECT_EQ(without.Bytes().find("greet_prog"), std::string::npos);
  EXPECT_NE(without.warnings.find("Programs are not saved in ROM areas"), std::string::npos) << without.warnings;
  EXPECT_EQ(without.warningCount, 1);
}

// Flag sets become letters, A for bit 0 up to Z for bit 25 and then lower case, so act 3 is "AB",
// attacks 8 is "D" and resistance bit 26 is "a". An empty set is written as 0.
TEST_F(AreaWriterTest, RomMobileWritesNamesLettersTenthsOfArmourAndRemoveLines) {
  CMobile& m = AddMobile(3001, "the guard");
  m.name = "guard";
  m.longDescription = "A guard stands here.";
  m.description = "He looks tough.\r\n";
  m.race = 1;
  m.act = 3;
  m.affectedBy = 0;
  m.alignment = -300;
  m.group = 5;
  m.level = 10;
  m.hitroll = 2;
  m.hitNoDice = 2;
  m.hitSizeDice = 8;
  m.hitPlus = 20;
  m.manaNoDice = 1;
  m.manaSizeDice = 1;
  m.manaPlus = 0;
  m.damNoDice = 1;
  m.damSizeDice = 6;
  m.damPlus = -1;
  m.damageType = 3;
  // The four armour values are divided by ten and cut toward zero: -15 gives -1, 5 gives 0 and 20
  // gives 2. The last digit is therefore not kept in the file.
  m.acPierce = -15;
  m.acBash = 0;
  m.acSlash = 5;
  m.acExotic = 20;
  m.attacks = 8;
  m.immune = 0;
  m.resistant = uint64_t{1} << 26;
  m.susceptible = 0;
  m.position = 8;
  m.defaultPosition = 1;
  m.sex = 2;
  m.gold = 50;
  m.form = 1;
  m.parts = 2;
  m.size = 3;
  m.removeAct = 1;
  m.removeParts = 3;

  // A name of more than one word is quoted, as 'mortally wounded' is, so that it still reads as
  // one word of its line. The "F" lines come last, one for each set of removed flags that is not
  // empty.
  EXPECT_EQ(ItemBlock(kRom, 3001),
            Lines({"#3001", "guard~", "the guard~", "A guard stands here.", "~", "He looks tough.", "~", "elf~",
                   "AB 0 -300 5", "10 2 2d8+20 1d1+0 1d6+-1 slash", "-1 0 0 2", "D 0 a 0",
                   "standing 'mortally wounded' female 50", "A B large 0", "F act A", "F par AB"}));
  EXPECT_EQ(m.material, "") << "the document keeps no material";
  EXPECT_EQ(warnings_, "");
}

// Each of the six values falls back to the first name of its own list, and the save still goes
// through. The warnings come in the order in which the values are written, from race to size, so
// moving a field within the output also changes this text.
TEST_F(AreaWriterTest, RomMobileValuesMissingFromTheirListsWarnInLineOrder) {
  CMobile& m = AddMobile(3001, "the guard");
  m.race = 99;
  m.damageType = 999;
  m.position = 99;
  m.defaultPosition = 98;
  m.sex = 9;
  m.size = 9;
  std::vector<std::string> lines = SplitLines(ItemBlock(kRom, 3001));
  EXPECT_EQ(lines[7], "human~");
  // The damage type is the last word of the dice line; taking what follows the last space keeps
  // the default dice out of the check.
  EXPECT_EQ(lines[9].substr(lines[9].rfind(' ') + 1), "none");
  EXPECT_EQ(lines[12], "dead dead none 0");
  EXPECT_EQ(lines[13], "0 0 tiny 0");
  const char* prefix = "** Mobile: #3001 the guard: ";
  EXPECT_EQ(warnings_, std::string(prefix) + "Race 99 not in race list, defaulting to first one\r\n" + prefix +
                               "Attack type 999 not in attack list, defaulting to first one\r\n" + prefix +
                               "Position 99 not in position list, defaulting to first one\r\n" + prefix +
                               "Default position 98 not in position list, defaulting to first one\r\n" + prefix +
                               "Sex 9 not in sex list, defaulting to first one\r\n" + prefix +
                               "Size 9 not in size list, defaulting to first one\r\n");
}

TEST_F(AreaWriterTest, RomProgramsAreWrittenOnlyWithTheSetting) {
  CMobile& mobile = AddMobile(1, "a mob");
  AddProgram(mobile.programs, mobile, 8, "say mob");
  CMUDObject& object = AddObject(2, 13);
  AddProgram(object.programs, object, 14, "say object");
  CRoom& room = AddRoom(3, "Room");
  AddProgram(room.programs, room, 7, "say room");
  const std::string programLines = Lines({"> greet_prog 100~", "say mob~", "|"}) +
                                   Lines({"> wear_prog 100~", "say object~", "|"}) +
                                   Lines({"> entry_prog 100~", "say room~", "|"});
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    SetSaveRomPrograms(workspace_.Settings(), on);
    std::string written;
    // Picks out the program lines from the whole file: the ">" header, the "|" that ends a list
    // and the "say" texts. Reading the first character of an empty line is allowed, as a
    // std::string gives a null character there.
    for (const std::string& line : SplitLines(Save(kRom)))
      if (line[0] == '>' || line == "|" || line.starts_with("say ")) written += line + "\r\n";
    EXPECT_EQ(written, on ? programLines : "");
  }
}

TEST_F(AreaWriterTest, RomObjectWritesFlagAffectsBeforeDescriptions) {
  CMUDObject& o = AddObject(200, 9);
  o.name = "plate";
  o.shortDescription = "a plate";
  o.longDescription = "A plate lies here.";
  o.material = "steel";
  o.extraFlags = 1 | 4;
  o.wearFlags = 9;
  o.values = {1, 2, 3, 4, 5, 6};
  o.level = 5;
  o.weight = 30;
  o.cost = 200;
  o.condition = 75;
  struct SAffect {
    int32_t where;
    int32_t location;
    int64_t modifier;
    uint64_t bitvector;
  };
  // The kinds of affect take different shapes: 1 is a plain "A" with two numbers, while 4, 3 and 0
  // become "F" with V, R or A, the two numbers and the flag letters. Kind 5 has no ROM form and is
  // dropped with a warning, the other four staying in order.
  for (const SAffect& each : {SAffect{1, 18, -5, 0}, SAffect{4, 0, 0, 4}, SAffect{3, 2, 3, 1}, SAffect{0, 5, -1, 2},
                              SAffect{5, 0, 0, 1}}) {
    CAffect& affect = AppendChild(o.affects, o);
    affect.where = each.where;
    affect.location = each.location;
    affect.modifier = each.modifier;
    affect.bitvector = each.bitvector;
  }
  CExtraDescription& extra = AppendChild(o.extraDescriptions, o);
  extra.keywords = "plate";
  extra.description = "Shiny.";

  // The affects stand before the extra description, the reverse of the SMAUG object. Of the six
  // values only the first five are written, and the closing letter on the number line is the
  // condition, "A" for 75.
  EXPECT_EQ(ItemBlock(kRom, 200),
            Lines({"#200", "plate~", "a plate~", "A plate lies here.~", "steel~", "armor AC AD", "1 2 3 4 5",
                   "5 30 200 A", "A", "18 -5", "F", "V 0 0 C", "F", "R 2 3 A", "F", "A 5 -1 B", "E", "plate~",
                   "Shiny.~"}));
  EXPECT_EQ(warnings_, "** Object: #200 a plate: Affect kind 5 cannot be saved in a ROM area, affect not saved\r\n");
}

// The item type decides how each value is written: as a number, a flag set, or a name from a list.
// The type word stands at index 5 and the values at index 6. A value missing from its list is
// replaced by the first entry, with one warning.
TEST_F(AreaWriterTest, RomObjectValuesByItemType) {
  struct SCase {
    int32_t itemType;
    std::array<int32_t, 6> values;
    const char* typeWord;
    const char* line;
    const char* warning;  // empty: none
  };
  const SCase cases[] = {
      {10, {5, 1, 2, -1, -1, 0}, "potion", "5 'acid blast' 'armor' '' ''", ""},
      // The first entry stands for no spell, written as none is.
      {2, {5, 999, -1, -1, -1, 0}, "scroll", "5 '' '' '' ''",
       "Skill type 999 not in skill type list, defaulting to first one"},
      {3, {10, 5, 4, 1, 0, 0}, "wand", "10 5 4 'acid blast' 0", ""},
      {5, {1, 2, 7, 3, (1 << 5) | (1 << 7), 0}, "weapon", "sword 2 7 slash FH", ""},
      {5, {99, 2, 7, 3, 0, 0}, "weapon", "exotic 2 7 slash 0",
       "Weapon type 99 not in weapon type list, defaulting to first one"},
      {5, {1, 2, 7, 999, 0, 0}, "weapon", "sword 2 7 none 0",
       "Attack type 999 not in attack type list, defaulting to first one"},
      {15, {100, 5, -1, 0, 0, 0}, "container", "100 AC -1 0 0", ""},
      {17, {10, 10, 1, 0, 0, 0}, "drinkcon", "10 10 beer 0 0", ""},
      {25, {0, 0, 2, 0, 0, 0}, "fountain", "0 0 'red wine' 0 0", ""},
      {25, {0, 0, 999, 0, 0, 0}, "fountain", "0 0 water 0 0",
       "Liquid type 999 not in liquid type list, defaulting to first one"},
      {13, {1, 2, 3, 4, 5, 6}, "trash", "1 2 3 4 5", ""},
      {999, {1, 2, 3, 4, 5, 6}, "(none)", "1 2 3 4 5", "Item type 999 not in item type list, defaulting to first one"},
  };
  for (const SCase& each : cases) {
    SCOPED_TRACE(each.line);
    doc_.objectList.clear();
    CMUDObject& object = AddObject(7, each.itemType);
    object.shortDescription = "thing";
    object.values = each.values;
    std::vector<std::string> lines = SplitLines(ItemBlock(kRom, 7));
    EXPECT_EQ(lines[5], std::string(each.typeWord) + " 0 0");
    EXPECT_EQ(lines[6], each.line);
    // Dereferencing tests the first character, so an empty string means that no warning at all is
    // expected.
    EXPECT_EQ(warnings_, *each.warning ? Format("** Object: #7 thing: %s\r\n", each.warning) : "");
  }
}

// The pairs stand on both sides of each limit: below 10 gives R, from 10 B, from 25 D, from 50 W,
// from 75 A, from 90 G and from 100 P. Values outside 0 to 100 take the nearest letter instead of
// failing.
TEST_F(AreaWriterTest, RomConditionLetters) {
  struct SCase {
    int32_t condition;
    char letter;
  };
  const SCase cases[] = {{-5, 'R'}, {0, 'R'},  {9, 'R'},  {10, 'B'}, {24, 'B'},  {25, 'D'},  {49, 'D'},
                         {50, 'W'}, {74, 'W'}, {75, 'A'}, {89, 'A'}, {90, 'G'}, {99, 'G'}, {100, 'P'}, {150, 'P'}};
  for (const SCase& each : cases) {
    SCOPED_TRACE(each.condition);
    doc_.objectList.clear();
    AddObject(7, 13).condition = each.condition;
    EXPECT_EQ(SplitLines(ItemBlock(kRom, 7))[7], Format("0 1 0 %c", each.letter));
  }
}

TEST_F(AreaWriterTest, RomRoomWritesRatesClanOwnerAndReadsTheOwnerBack) {
  CRoom& room = AddRoom(3001, "Room");
  room.description = "Desc\r\n";
  room.flags = 1 | 8;
  room.sector = 99;
  // Set to show that it is left out, as is the room map below: neither has a place in the ROM
  // block. The exit line likewise ends after the target, without a distance.
  room.teleVnum = 5;
  CExit& exit = AppendChild(room.exits, room);
  exit.description = "";
  exit.keywords = "";
  exit.flags = 1;
  exit.toVnum = 3002;
  room.healRate = 110;
  room.manaRate = 120;
  room.clan = "clan";
  room.owner = "Lord Vane";
  CRoomMap& map = AppendChild(room.roomMaps, room);
  map.mapVnum = 4;
  CExtraDescription& extra = AppendChild(room.extraDescriptions, room);
  extra.keywords = "kw";
  extra.description = "text";
  std::string block = ItemBlock(kRom, 3001);
  EXPECT_EQ(block, Lines({"#3001", "Room~", "Desc", "~", "0 AD 99", "D0", "~", "~", "1 0 3002", "H 110", "M 120",
                          "C clan~", "O Lord Vane~", "E", "kw~", "text~", "S"}));

  CHeadlessWorkspace otherWorkspace;
  CTarnwickDoc reread(otherWorkspace);
  reread.areaType = kRom;
  // The block is put into a minimal area so that the reader accepts it. The added lines end in LF
  // and the block's in CR LF, so the reader has to take both in one text. The owner's name has a
  // space in it and must come back whole.
  ASSERT_TRUE(LoadArea(reread, "#AREA\nt~\nn~\na~\n1 2\n#ROOMS\n" + block + "#0\n#$\n"));
  ASSERT_EQ(reread.roomList.size(), 1u);
  EXPECT_EQ(reread.roomList.front()->owner, "Lord Vane");
  EXPECT_EQ(reread.roomList.front()->clan, "clan");
}

TEST_F(AreaWriterTest, RomExitLocksStandForTheFlagsTheReaderRestores) {
  struct SCase {
    uint64_t flags;
    const char* locks;
  };
  // The server reads one number: a "low&high" pair would stop it.
  const SCase cases[] = {{0, "0"}, {1, "1"}, {33, "2"}, {65, "3"}, {97, "4"}, {3, "3"}, {5, "5"},
                         {5 | (uint64_t{1} << 32), "5"}};
  CRoom& room = AddRoom(1, "Room");
  for (const SCase& each : cases) {
    CExit& exit = AppendChild(room.exits, room);
    exit.flags = each.flags;
    exit.toVnum = 1;
  }
  std::vector<std::string> locks;
  std::vector<std::string> lines = SplitLines(ItemBlock(kRom, 1));
  // An exit takes four lines: "D0", the description, the keywords and the numbers. The locks are
  // thus the first word three lines after the "D". The room's own lines do not start with that
  // letter, so they are not picked up.
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].starts_with("D")) locks.push_back(lines[i + 3].substr(0, lines[i + 3].find(' ')));
  std::vector<std::string> expected;
  for (const SCase& each : cases) expected.push_back(each.locks);
  EXPECT_EQ(locks, expected);
}

// ---- Shared sections ---------------------------------------------------------------------

TEST_F(AreaWriterTest, ResetLinesByFormAndCommand) {
  struct SCase {
    EAreaType type;
    char command;
    const char* comment;
    const char* line;
  };
  const SCase cases[] = {
      {kRom, 'M', "* guard", "M 1 3001 2 3005 4 * guard"},
      {kRom, 'P', "* in box", "P 1 3001 2 3005 4 * in box"},
      {kSmaug, 'M', "* guard", "M 1 3001 2 3005  * guard"},
      {kSmaug, 'P', "* in box", "P 1 3001 2 3005  * in box"},
      {kRom, 'G', "* given", "G 1 3001 2 * given"},
      {kSmaug, 'R', "* rand", "R 1 3001 2 * rand"},
      {kRom, 'O', "* the key", "O 1 3001 2 3005  * the key"},
      {kRom, 'D', "* door", "D 1 3001 2 3005  * door"},
  };
  for (const SCase& each : cases) {
    SCOPED_TRACE(each.line);
    doc_.resetList.clear();
    CReset& reset = Append(doc_.resetList);
    reset.command = each.command;
    reset.extra = 1;
    reset.argument1 = 3001;
    reset.argument2 = 2;
    reset.argument3 = 3005;
    reset.argument4 = 4;
    reset.comment = each.comment;
    EXPECT_EQ(Save(each.type), Lines({"#RESETS", each.line, "S", "", "#$"}));
  }
}

// The summary takes the place of a missing comment in the file only. It names the room, which is
// in the area, and marks the mobile as missing, but the missing mobile does not keep the reset
// from being written.
TEST_F(AreaWriterTest, ResetWithoutCommentWritesItsSummary) {
  AddRoom(3005, "Gate");
  CReset& reset = Append(doc_.resetList);
  reset.command = 'M';
  reset.argument1 = 3001;
  reset.argument2 = 1;
  reset.argument3 = 3005;
  std::vector<std::string> lines = SplitLines(Save(kSmaug));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "M 0 3001 1 3005  ; Mob: #3001 (not in area) => #3005 Gate"),
            lines.end());
  EXPECT_EQ(reset.comment, "");
}

TEST_F(AreaWriterTest, ShopAndRepairCommentsNameKeepersFoundInAnyOpenArea) {
  AddMobile(3000, "the baker");
  // A second document on the same workspace. Nothing else links it to doc_, so the keeper 4000 can
  // only be found through that workspace.
  CTarnwickDoc other(workspace_);
  other.mobileList.push_back(std::make_unique<CMobile>(other));
  other.mobileList.back()->vnum = 4000;
  other.mobileList.back()->shortDescription = "the smith";
  CShop& found = Append(doc_.shopList);
  found.keeper = 3000;
  found.buyTypes = {1, 2, 3, 4, 5};
  found.openHour = 6;
  found.closeHour = 22;
  // No open document has this keeper: the line is still written, with its default numbers and
  // without a comment.
  Append(doc_.shopList).keeper = 3999;
  CRepair& repair = Append(doc_.repairList);
  repair.keeper = 4000;
  repair.fixTypes = {9, 5, 0};
  repair.profitFix = 150;
  repair.repairType = 2;
  Append(doc_.repairList).keeper = 3999;
  std::string output = Save(kSmaug);
  std::string shops = output.substr(output.find("#SHOPS"));
  EXPECT_EQ(shops.substr(0, shops.find("#SPECIALS")),
            Lines({"#SHOPS", "3000 1 2 3 4 5 120 90 6 22 ; the baker", "3999 0 0 0 0 0 120 90 0 23", "0", "",
                   "#REPAIRS", "4000 9 5 0 150 2 0 23 ; the smith", "3999 0 0 0 100 1 0 23", "0", ""}));
}

// The first mobile has no special and gets no line. The third has one that is missing from the
// list: it still gets a line, with the first entry "(none)", and a warning.
TEST_F(AreaWriterTest, SpecialsListOnlyMobilesWithASpecial) {
  AddMobile(1, "mob one");
  AddMobile(2, "mob two").special = 1;
  AddMobile(3, "mob three").special = 999;
  std::string output = Save(kSmaug);
  EXPECT_EQ(output.substr(output.find("#SPECIALS")),
            Lines({"#SPECIALS", "M 2 spec_breath_any   ; mob two", "M 3 (none)   ; mob three", "S", "", "#$"}));
  EXPECT_EQ(warnings_, "** Mobile: #3 mob three: Special 999 not in special list, defaulting to first one\r\n");
}

// What no reader reads back is left out with a warning, and the save still loads: a keeper of 0
// (which ends its section), a reset command outside the nine letters, a program type the reader
// refuses (in_file_prog, or one missing from the list).
TEST_F(AreaWriterTest, WhatTheFileCannotHoldIsLeftOutWithAWarning) {
  Header().name = "Held";
  CRoom& room = AddRoom(1, "Room");
  AddProgram(room.programs, room, 0, "say x");
  AddProgram(room.programs, room, 77, "say y");
  AddProgram(room.programs, room, 1, "say z");
  // X and S are refused and O is kept, so one of three resets must remain. A line starting with S
  // is also what ends the section in the file.
  for (char command : {'X', 'S', 'O'}) {
    CReset& reset = Append(doc_.resetList);
    reset.command = command;
    reset.argument1 = 1;
    reset.argument3 = 1;
  }
  Append(doc_.shopList);
  Append(doc_.repairList);
  const std::string saved = Save(kSmaug);
  EXPECT_EQ(saved.find("in_file_prog"), std::string::npos);
  EXPECT_EQ(saved.find("Unknown=77"), std::string::npos);
  EXPECT_NE(saved.find("> act_prog 100~\r\nsay z~\r\n|\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("#RESETS\r\nO 0 1 1 1  "), std::string::npos) << saved;
  EXPECT_EQ(saved.find("#SHOPS"), std::string::npos) << "no shop to write";
  EXPECT_EQ(saved.find("#REPAIRS"), std::string::npos) << "no repair shop to write";
  // The order is that of the sections in the file: programs, resets, shops, then repairs. Each
  // item left out has a line of its own, so two programs of one room give two warnings.
  EXPECT_EQ(SplitLines(warnings_),
            (std::vector<std::string>{"** Program: in_file 100: Program type 0 cannot be read back, program not saved",
                                      "** Program: Unknown=77 100: Program type 77 cannot be read back, program not saved",
                                      "** Reset: X 0 1 1 1: Reset command 'X' is not one the server reads, reset not saved",
                                      "** Reset: S 0 1 1 1: Reset command 'S' is not one the server reads, reset not saved",
                                      "** Shop: #0 (not in area): Keeper 0 is no mobile, not saved",
                                      "** Repair: #0 (not in area): Keeper 0 is no mobile, not saved"}));
  CTarnwickDoc again(workspace_);
  again.areaType = kSmaug;
  ASSERT_TRUE(LoadArea(again, saved));
  EXPECT_EQ(again.resetList.size(), 1u);
  EXPECT_EQ(again.roomList.front()->programs.size(), 1u);
}

// Flag sets the SMAUG form reads as one 32-bit number are written as their low word: a
// "low&high" pair would stop the reader or cut short the line the set stands on.
TEST_F(AreaWriterTest, SmaugFlagSetsOf32BitsAreWrittenAsOneNumber) {
  const uint64_t high = uint64_t{1} << 35;
  Header().flags = high | 1;
  Header().resetFrequency = 15;
  CMobile& m = AddMobile(3001, "the guard");
  // Each set gets bit 35 and bit 1, so the number written must be 2. A pair would read "2&8".
  for (uint64_t* flags : {&m.parts, &m.resistant, &m.immune, &m.susceptible, &m.speaks, &m.speaking}) *flags = high | 2;
  m.numAttacks = 3;
  m.act = high | 1;
  CMUDObject& o = AddObject(3001, 13);
  o.wearFlags = high | 1;
  // This and the other plain numbers set here, such as the reset frequency and the number of
  // attacks, stand after a flag set on the same line. They are checked after reloading because
  // they would be lost or shifted if the set before them took more than one number.
  o.layers = 4;
  CRoom& room = AddRoom(3001, "Room");
  room.flags = high | 4;
  room.sector = 2;
  CExit& exit = AppendChild(room.exits, room);
  exit.flags = high | 3;
  exit.key = 7;
  exit.toVnum = 3001;
  exit.distance = 2;
  const std::string saved = Save(kSmaug);
  // The mobile's actions do keep both words, written as "1&8", so one "&" is expected in the whole
  // file.
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '&'), 1) << "only the actions hold a high word: " << saved;
  CTarnwickDoc again(workspace_);
  again.areaType = kSmaug;
  ASSERT_TRUE(LoadArea(again, saved)) << saved;
  EXPECT_EQ(again.areaHeader->flags, 1u);
  EXPECT_EQ(again.areaHeader->resetFrequency, 15);
  const CMobile& guard = *again.FindMobile(3001);
  EXPECT_EQ((std::vector<uint64_t>{guard.parts, guard.resistant, guard.immune, guard.susceptible, guard.speaks,
                                   guard.speaking, guard.act}),
            (std::vector<uint64_t>{2, 2, 2, 2, 2, 2, high | 1}));
  EXPECT_EQ(guard.numAttacks, 3);
  EXPECT_EQ(again.FindObject(3001)->wearFlags, 1u);
  EXPECT_EQ(again.FindObject(3001)->layers, 4);
  const CRoom& reread = *again.FindRoom(3001);
  EXPECT_EQ(reread.flags, 4u);
  EXPECT_EQ(reread.sector, 2);
  const CExit& door = *reread.exits.front();
  EXPECT_EQ((std::vector<int64_t>{static_cast<int64_t>(door.flags), door.key, door.toVnum, door.distance}),
            (std::vector<int64_t>{3, 7, 3001, 2}));
}

// ---- Failures and saving to a file -------------------------------------------------------

TEST_F(AreaWriterTest, DocumentsThatCannotBeWrittenFailWithTheirMessage) {
  // A plain function pointer is enough for the setup because the lambdas capture nothing; they get
  // the fixture as an argument and use its public helpers.
  struct SCase {
    const char* message;
    EAreaType type;
    void (*prepare)(AreaWriterTest& test);
    bool progressBegun;
  };
  const SCase cases[] = {
      {"Skill list not loaded - cannot save area", kSmaug, [](AreaWriterTest& t) { t.Header().version = 1; }, false},
      {"Unknown area type: 0", EAreaType{0}, [](AreaWriterTest& t) { t.Header(); }, true},
      {"Unknown area type: 3", EAreaType{3}, [](AreaWriterTest& t) { t.AddRoom(1, "Room"); }, true},
      {"Unknown area type: 0", EAreaType{0}, [](AreaWriterTest& t) { t.AddMobile(1, "mob"); }, true},
  };
  for (const SCase& each : cases) {
    SCOPED_TRACE(each.message);
    // The cases share one fixture, so whatever an earlier one left must go first: a header still
    // at version 1 would fail with the skill message instead of the expected one.
    doc_.areaHeader.reset();
    doc_.mobileList.clear();
    doc_.roomList.clear();
    workspace_.Prompter().messages.clear();
    workspace_.Progress().calls.clear();
    doc_.warnings = "old warning\r\n";
    each.prepare(*this);
    doc_.areaType = each.type;
    std::string output = "stale";
    try {
      output = std::string(WriteArea(doc_, AreaSaveOptions(doc_)).Bytes());
      ADD_FAILURE() << "no failure";
    } catch (const CErrorException& error) {
      EXPECT_EQ(error.Message(), each.message);
    }
    EXPECT_TRUE(workspace_.Prompter().messages.empty()) << "the caller shows the failure";
    EXPECT_EQ(doc_.warnings, "old warning\r\n") << "the document is left as it was";
    std::vector<std::string> calls = workspace_.Progress().calls;
    EXPECT_EQ(!calls.empty(), each.progressBegun);
    if (!calls.empty()) {
      // The failure leaves the writer as an exception, and the progress has to be ended on that
      // way out too.
      EXPECT_EQ(calls.back(), "end");
    }
  }
}

TEST_F(AreaWriterTest, SaveReplacesTheFileOnlyWhenTheWholeAreaWasWritten) {
  std::string path = testsupport::TempDir() + "/area.are";
  testsupport::WriteFile(path, "old contents");
  AddRoom(1, "Room");
  doc_.areaType = kSmaug;
  doc_.SetModifiedFlag(true);

  // The writer fails while the file on disk already has contents. These must survive, and the
  // document must stay marked as modified so that the unsaved changes are not taken for saved.
  Header().version = 1;  // and no skills table
  EXPECT_FALSE(SaveAreaFile(doc_, path));
  EXPECT_EQ(testsupport::ReadFile(path), "old contents");
  // Two messages in this order: the reason first, then the general one. WriteArea itself shows
  // neither, so they come from SaveAreaFile.
  EXPECT_EQ(workspace_.Prompter().Texts(),
            (std::vector<std::string>{"Skill list not loaded - cannot save area", "Failed to save document."}));
  EXPECT_TRUE(doc_.IsModified());

  // Version 0 needs no skill list, so the same document can now be saved. The file must hold
  // exactly what the writer returns, and the modified mark is cleared only now.
  Header().version = 0;
  ASSERT_TRUE(SaveAreaFile(doc_, path));
  std::string expected;
  expected = std::string(WriteArea(doc_, AreaSaveOptions(doc_)).Bytes());
  EXPECT_EQ(testsupport::ReadFile(path), expected);
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(AreaWriterTest, SaveIntoAMissingFolderReportsTheFailure) {
  std::string path = testsupport::TempDir() + "/missing/area.are";
  AddRoom(1, "Room");
  doc_.areaType = kSmaug;
  EXPECT_FALSE(SaveAreaFile(doc_, path));
  std::vector<std::string> texts = workspace_.Prompter().Texts();
  ASSERT_EQ(texts.size(), 2u);
  // Only the part up to the line break is compared; what follows it is left open.
  EXPECT_TRUE(texts[0].starts_with("Unable to write area file: " + path + "\n")) << texts[0];
  EXPECT_EQ(texts[1], "Failed to save document.");
}

// ---- Line patterns -----------------------------------------------------------------------

TEST(AreaLinesTest, PatternsTakeTheirArgumentsInOrderAndRefuseMismatches) {
  std::string output;
  CTextWriter writer;
  writer.Begin("", &output, 0);
  CAreaLines lines(writer);
  // Each placeholder takes the next argument, while "%%" takes none and gives a percent sign. The
  // 64-bit value 2 to the power of 40 must come out whole as 1099511627776, and the line end is
  // added by Line itself.
  lines.Line("%i%%%s %c %d", int32_t{-7}, std::string("a b"), 'Z', int64_t{1} << 40);
  lines.Line("plain");
  EXPECT_EQ(output, "-7%a b Z 1099511627776\r\nplain\r\n");
  // The four refusals are an argument of the wrong type, one too few, one too many and an unknown
  // placeholder. Each throws a logic error, so a wrong pattern does not pass unnoticed.
  EXPECT_THROW(lines.Line("%i", "text"), std::logic_error);
  EXPECT_THROW(lines.Line("%s %s", "one"), std::logic_error);
  EXPECT_THROW(lines.Line("%i", int32_t{1}, int32_t{2}), std::logic_error);
  EXPECT_THROW(lines.Line("%x", int32_t{1}), std::logic_error);
}

}  // namespace
