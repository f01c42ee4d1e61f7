// The edges of the server rules, on worlds built in memory.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/AnalysisFixture.h"
#include "analysis/AreaChecker.h"
#include "analysis/CheckOutput.h"
#include "analysis/ProgramAnalyser.h"
#include "analysis/ServerRules.h"
#include "analysis/WorldVnums.h"
#include "tables/ItemTypes.h"

namespace {

using modeltest::AddExitTo;
using modeltest::AddMobile;
using modeltest::AddObject;
using modeltest::AddReset;
using modeltest::AddRoom;
using modeltest::MakeArea;

// Checks rules through the whole area checker. A test builds a small world in the workspace, and
// Found runs the check and hands back the messages of one rule, so other problems of these bare
// areas don't get in the way.
class ServerRules : public ::testing::Test {
 protected:
  ServerRules() { analysistest::LoadSmallTables(workspace.serverData); }

  // The messages of the problems the rule found in a check of every open area.
  std::vector<std::string> Found(const char* rule) {
    // A new checker for each call, so problems found before a test changed its world cannot be
    // counted again.
    CAreaChecker checker(workspace);
    checker.options.dateText = "DATE";
    checker.CheckAllAreas();
    std::vector<std::string> messages;
    for (const SCheckProblem& problem : checker.Problems())
      if (std::string(problem.rule) == rule) messages.push_back(problem.message);
    return messages;
  }

  CHeadlessWorkspace workspace;
};

// A mobile of level 10 in room 3001, given or equipped with an object: the level rule by its
// edges. Each case changes the world a little; the message is given when the server prints it.
TEST_F(ServerRules, ObjectLevelAgainstItsMobile) {
  struct SCase {
    const char* what;
    char command;
    int32_t mobileLevel;
    int32_t objectLevel;
    int32_t itemType;
    std::function<void(CTarnwickDoc&)> change;
    bool printed;
  };
  auto none = [](CTarnwickDoc&) {};
  // An object may be 3 levels above its mobile (13 against 10) but not 4. From below only equipped
  // weapons count: 5 levels are allowed (5 against 10), 6 are not. A weapon of level 45 or more is
  // exempt, so 45 passes on a mobile of level 60 while 44 is printed. The last three cases would
  // break the upper limit by far, but a shopkeeper is exempt, and a mobile that isn't loaded
  // receives nothing.
  const SCase cases[] = {
      {"3 levels above", 'G', 10, 13, 13, none, false},
      {"4 levels above", 'G', 10, 14, 13, none, true},
      {"4 above, equipped", 'E', 10, 14, 13, none, true},
      {"weapon 6 below, given", 'G', 10, 4, kItemWeapon, none, false},
      {"weapon 6 below, equipped", 'E', 10, 4, kItemWeapon, none, true},
      {"weapon 5 below, equipped", 'E', 10, 5, kItemWeapon, none, false},
      {"armour 6 below, equipped", 'E', 10, 4, kItemArmour, none, false},
      {"weapon of level 45, far below", 'E', 60, 45, kItemWeapon, none, false},
      {"weapon of level 44, far below", 'E', 60, 44, kItemWeapon, none, true},
      {"a shopkeeper", 'G', 10, 30, 13,
       [](CTarnwickDoc& doc) {
         doc.shopList.push_back(std::make_unique<CShop>(doc));
         doc.shopList.back()->keeper = 3001;
       },
       false},
      {"a mobile reset of limit 0 loads nothing", 'G', 10, 30, 13,
       [](CTarnwickDoc& doc) { doc.resetList.front()->argument2 = 0; }, false},
      {"a full room loads nothing", 'G', 10, 30, 13,
       [](CTarnwickDoc& doc) {
         // This has to be done before the push_front below: front() is still the reset under test
         // here, and afterwards it would be the earlier one.
         doc.resetList.front()->argument4 = 1;  // the room takes one guard, and one came before
         auto earlier = std::make_unique<CReset>(doc);
         earlier->argument1 = earlier->argument3 = 3001;
         earlier->argument2 = earlier->argument4 = 5;
         doc.resetList.push_front(std::move(earlier));
       },
       false},
  };
  for (const SCase& c : cases) {
    // The area lives for one pass only. Found checks every open area, so one kept from an earlier
    // case would add its messages to this one's.
    auto doc = MakeArea(workspace, "Keep", 3000, 3099, EAreaType::Rom);
    AddRoom(*doc, 3001, "Hall");
    CMobile& mobile = AddMobile(*doc, 3001, "the guard");
    mobile.level = c.mobileLevel;
    CMUDObject& object = AddObject(*doc, 3001, "a thing");
    object.level = c.objectLevel;
    object.itemType = c.itemType;
    // The mobile's reset comes before the object's, since an object is given to the mobile loaded
    // before it. Both limits are 5, so the mobile loads unless a case lowers one of them.
    AddReset(*doc, 'M', 3001, 5, 3001).argument4 = 5;
    AddReset(*doc, c.command, 3001, 1, 16);
    // Runs once the resets exist, because some changes reach for the first one, and before
    // Reindex, so that the index covers what they add.
    c.change(*doc);
    doc->Reindex();
    std::vector<std::string> expected;
    if (c.printed)
      expected.push_back(Format("Err: obj a thing (3001) -- %d, mob the guard (3001) -- %d", c.objectLevel,
                                c.mobileLevel));
    EXPECT_EQ(Found("object-level"), expected) << c.what;
    // The same world is checked again with only its type changed, so the empty result is due to
    // the type and not to other data.
    doc->areaType = EAreaType::Smaug;
    EXPECT_TRUE(Found("object-level").empty()) << c.what << ": a ROM rule only";
  }
}

TEST_F(ServerRules, ExitsThatDoNotLeadBack) {
  struct SCase {
    const char* what;
    int32_t from;
    int32_t direction;
    int32_t back;  // where the destination's exit the other way leads; 0: it has none
    bool printed;
  };
  // The second case goes north from 3001 to 3002, whose exit in the opposite direction leads to
  // 3003, and gives "Fix_exits: 3001:0 -> 3002:2 -> 3003." A missing exit back, or one that leads
  // to no room, is not reported: it takes a real room other than the start.
  const SCase cases[] = {
      {"leads back", 3001, 0, 3001, false},
      {"leads elsewhere", 3001, 0, 3003, true},
      {"leads to no room", 3001, 0, -1, false},
      {"no way back", 3001, 0, 0, false},
      {"up and down", 3001, 4, 3003, true},
      {"northeast is not looked at", 3001, 6, 3003, false},
      {"from a room of 1200-1299", 1250, 0, 3003, false},
  };
  for (const SCase& c : cases) {
    // The wide range lets both 3001 and the special starting room 1250 lie inside the area.
    auto doc = MakeArea(workspace, "Keep", 1000, 3099, EAreaType::Rom);
    CRoom& from = AddRoom(*doc, c.from, "From");
    AddExitTo(from, c.direction, 3002);
    CRoom& to = AddRoom(*doc, 3002, "To");
    // A back value of -1 still adds an exit, one without a destination, which is a different case
    // from having no exit at all.
    if (c.back != 0) AddExitTo(to, ReverseDirection(c.direction), c.back);
    AddRoom(*doc, 3003, "Elsewhere");
    doc->Reindex();
    std::vector<std::string> expected;
    if (c.printed)
      expected.push_back(Format("Fix_exits: %d:%d -> 3002:%d -> %d.", c.from, c.direction,
                                ReverseDirection(c.direction), c.back));
    EXPECT_EQ(Found("exit-not-back"), expected) << c.what;
  }
}

// Every later definition names the first; areas claiming the same vnums are reported on the
// later one; specials by the form's server.
TEST_F(ServerRules, WorldRules) {
  auto town = MakeArea(workspace, "Town", 3000, 3099);
  town->title = "town.are";
  CMobile& guard = AddMobile(*town, 3001, "the guard");
  // The line is set by hand, as this area was never read from a file. It is where the 12 in
  // "town.are:12" below comes from.
  guard.sourceLine = 12;
  guard.special = 18;  // spec_questmaster in the built-in list
  auto field = MakeArea(workspace, "Field", 3050, 3199);
  field->title = "field.are";
  AddMobile(*field, 3001, "another guard");
  town->Reindex();
  field->Reindex();

  EXPECT_EQ(Found("vnum-duplicated"), std::vector<std::string>{"Mobile 3001 is already defined at town.are:12"});
  // Field claims 3050 to 3199, but its mobile 3001 lies below that and widens the mobile range to
  // 3001 to 3199. Rooms and objects, of which neither area has any, bring no line of their own.
  EXPECT_EQ(Found("range-overlap"),
            std::vector<std::string>{"Area mobile vnums 3001-3199 overlap mobile vnums 3000-3099 of town.are"});
  EXPECT_TRUE(Found("special-unknown").empty());
  town->areaType = EAreaType::Rom;  // whose tables name no special 18
  EXPECT_EQ(Found("special-unknown"),
            std::vector<std::string>{"Mobile 3001 has special function #18, which the ROM server does not have"});
  EXPECT_TRUE(ServerHasSpecial(true, "spec_nasty"));
  EXPECT_FALSE(ServerHasSpecial(false, "spec_nasty"));
}

// The unknown commands of a program: each with its line, reading on past other faults,
// counting no use.
TEST(UnknownProgramCommands, EveryOneWithItsLine) {
  CHeadlessWorkspace workspace;
  analysistest::LoadSmallTables(workspace.serverData);
  CProgramLookups lookups(workspace.serverData);
  std::vector<SUnknownProgramCommand> unknown =
      UnknownProgramCommands(lookups, "mpecho hi\r\nfrob it\r\nif ispc($x)\r\nsmile\r\nzap\r\nendif\r\n");
  ASSERT_EQ(unknown.size(), 2u);
  EXPECT_EQ(unknown[0].word, "frob");
  EXPECT_EQ(unknown[0].line, 2);
  EXPECT_EQ(unknown[1].word, "zap");
  EXPECT_EQ(unknown[1].line, 5);
  EXPECT_EQ(workspace.serverData.commands.front().usageCount, 0);
  EXPECT_EQ(workspace.serverData.socials.front().usageCount, 0);

  // The lookups built earlier see the emptied table, so they work on the workspace's data and not
  // on a copy. An empty answer can therefore also mean that nothing was analysed.
  workspace.serverData.socials.clear();
  EXPECT_TRUE(UnknownProgramCommands(lookups, "frob\r\n").empty()) << "no tables, no analysis";
}

// The compiler-style line and the JSON object of a problem; JSON holds the bytes of the files
// as Latin-1.
TEST(CheckOutput, GnuLinesAndJson) {
  SCheckProblem error;
  error.file = "areas/caf\xe9.are";
  error.line = 12;
  error.itemText = "Room: #3001 The \"Square\"";
  error.rule = "exit-not-back";
  error.severity = ECheckSeverity::Error;
  error.message = "Fix_exits: 3001:0 -> 3002:2 -> 3003.";
  // Line and severity are left at their defaults, which must come out as no line number and as a
  // warning.
  SCheckProblem warning;
  warning.file = "new.are";
  warning.itemText = "Mobile: #3001 the guard";
  warning.rule = "unused";
  warning.message = "Not used.";

  // With a line number the place is clear and the item is left out. Without one, the item's text
  // is put before the message so that the reader can find it. The byte \xe9 goes out unchanged.
  EXPECT_EQ(GnuProblemLines({error, warning}),
            "areas/caf\xe9.are:12: error: Fix_exits: 3001:0 -> 3002:2 -> 3003.\n"
            "new.are: warning: Mobile: #3001 the guard: Not used.\n");
  EXPECT_EQ(JsonProblems({error, warning}),
            "[\n"
            "{\"file\": \"areas/caf\\u00e9.are\", \"line\": 12, \"severity\": \"error\", \"item\": \"Room: #3001 The "
            "\\\"Square\\\"\", \"rule\": \"exit-not-back\", \"message\": \"Fix_exits: 3001:0 -> 3002:2 -> 3003.\"},\n"
            "{\"file\": \"new.are\", \"line\": null, \"severity\": \"warning\", \"item\": \"Mobile: #3001 the guard\", "
            "\"rule\": \"unused\", \"message\": \"Mobile: #3001 the guard: Not used.\"}\n"
            "]\n");
  EXPECT_EQ(JsonProblems({}), "[]\n");
  EXPECT_EQ(JsonString(std::string("a\tb\x01\\", 5)), "\"a\\tb\\u0001\\\\\"");
}

}  // namespace

namespace {

// Two ROM areas that share vnums and a SMAUG area claiming per kind, with the stretches left.
TEST(WorldVnums, RangesOverlapsAndGaps) {
  CHeadlessWorkspace workspace;
  auto town = MakeArea(workspace, "Town", 0, 0, EAreaType::Rom);
  town->title = "town.are";
  town->areaHeader->romLowVnum = 100;
  town->areaHeader->romHighVnum = 199;
  AddRoom(*town, 100);
  AddRoom(*town, 120);
  // Counts as an item and as the highest vnum, but doesn't widen the ROM range. Only 100 and 120
  // use up vnums of 100 to 199, so 98 of the 100 stay free.
  AddRoom(*town, 250);  // outside its range
  auto field = MakeArea(workspace, "Field", 0, 0, EAreaType::Rom);
  field->title = "field.are";
  field->areaHeader->romLowVnum = 150;
  field->areaHeader->romHighVnum = 299;
  auto keep = MakeArea(workspace, "Keep", 400, 450);
  keep->title = "keep.are";
  // Outside 400 to 450, and here the range does stretch, to 400 to 460: 61 vnums with one used
  // leave 60 free. The objects keep 400 to 450, so 50 of 51 are free, and the rooms, without
  // items, claim nothing.
  AddMobile(*keep, 460);
  AddObject(*keep, 400);

  SWorldVnums survey = SurveyWorldVnums(workspace.openAreas);
  // The shared stretch runs from the higher low end, 150, to the lower high end, 199. A ROM range
  // covers the three kinds at once, so it gives one line and not three.
  EXPECT_EQ(VnumOverlapLines(survey),
            std::vector<std::string>{"town.are vnums 100-199 and field.are vnums 150-299 share 150-199"});
  // Below 100 nothing is claimed for any kind, so that gap names none. Between 299 and 400 the gap
  // is given for mobiles and objects only, because Keep claims no rooms and a gap needs a claimed
  // range above it.
  EXPECT_EQ(VnumGapLines(survey),
            (std::vector<std::string>{"vnums 1-99 (99 free)", "mobile and object vnums 300-399 (100 free)"}));
  EXPECT_EQ(WorldVnumsText(survey),
            "File       Area   Kind     Range            Items  Lowest  Highest  Free\n"
            "town.are   Town   mobiles  100-199              0       -        -   100\n"
            "town.are   Town   objects  100-199              0       -        -   100\n"
            "town.are   Town   rooms    100-199  3 (1 outside)     100      250    98\n"
            "field.are  Field  mobiles  150-299              0       -        -   150\n"
            "field.are  Field  objects  150-299              0       -        -   150\n"
            "field.are  Field  rooms    150-299              0       -        -   150\n"
            "keep.are   Keep   mobiles  400-460              1     460      460    60\n"
            "keep.are   Keep   objects  400-450              1     400      400    50\n"
            "keep.are   Keep   rooms    -                    0       -        -     -\n"
            "\nOverlapping ranges\n\n"
            "town.are vnums 100-199 and field.are vnums 150-299 share 150-199\n"
            "\nGaps\n\n"
            "vnums 1-99 (99 free)\n"
            "mobile and object vnums 300-399 (100 free)\n");
}

}  // namespace
