/*
 * Runs the area checker over small areas built in memory and compares its report with the expected
 * text, either whole or by the lines that matter. The checker reads what it needs from the
 * workspace, so a test changes the tables, settings or spell engine there before the run that
 * should see the change. The report is then split by Lines, Warnings or HasLine, while
 * WarningCount and IsUsed tell of the latest run. The level statistics and the date text are
 * tested by themselves, without a workspace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/AreaChecker.h"
#include "analysis/CheckReport.h"
#include "analysis/LevelStatistics.h"
#include "analysis/SpellingCheck.h"
#include "analysis/AnalysisFixture.h"

namespace {

using analysistest::AddProgram;
using analysistest::HasLine;
using analysistest::Lines;
using analysistest::Warnings;
using modeltest::AddExitTo;
using modeltest::AddMobile;
using modeltest::AddObject;
using modeltest::AddReset;
using modeltest::AddRoom;
using modeltest::MakeArea;

// GoogleTest builds a new fixture for each test, so tables cleared or settings changed in one test
// do not reach the next.
class AreaChecker : public ::testing::Test {
 protected:
  AreaChecker() { analysistest::LoadSmallTables(workspace.serverData); }

  CAreaChecker MakeChecker() {
    CAreaChecker checker(workspace);
    // A fixed text in place of the time of the run lets the report's first line be compared.
    checker.options.dateText = "DATE";
    return checker;
  }

  CHeadlessWorkspace workspace;
};

// An area with something wrong in every section; the whole report, line by line.
TEST_F(AreaChecker, ReportsEverySectionLineByLine) {
  auto doc = MakeArea(workspace, "Tarn");
  CArea& header = *doc->areaHeader;
  header.author = "Quill";
  header.resetMessage = "A bell tolls.";
  header.lowSoftRange = 1;
  header.highSoftRange = 10;
  // The low hard range is left unset, and the report shows it as 0.
  header.highHardRange = 50;

  CMobile& guard = AddMobile(*doc, 3001, "the guard");
  guard.level = 10;
  // The hit points reported are the highest roll: 2 * 8 + 10 = 26 here and 4 * 8 + 10 = 42 for the
  // rat, both level 10, so their average is 34.
  guard.hitNoDice = 2, guard.hitSizeDice = 8, guard.hitPlus = 10;
  guard.act |= 32;  // aggressive
  // One command names a mobile of this area, one an object that is nowhere, and the last is a
  // social. Only 3999 gives a warning; all three are counted in the lists of commands and socials
  // used.
  AddProgram(guard, "mpmload 3002\r\nmpoload 3999\r\nsmile\r\n");
  CMobile& rat = AddMobile(*doc, 3002, "the rat");
  rat.level = 10;
  rat.hitNoDice = 4, rat.hitSizeDice = 8, rat.hitPlus = 10;
  CMobile& ghost = AddMobile(*doc, 3003, "the ghost");
  ghost.level = 0;
  ghost.hitNoDice = 1, ghost.hitSizeDice = 1;
  // "dance" is in none of the small tables, so it is reported twice: in the mobs section and again
  // under what the server would report.
  AddProgram(ghost, "dance wildly\r\n");

  CRoom& square = AddRoom(*doc, 3001, "Square");
  // The key makes object 3010 used, which leaves only the cup 3011 among the unused objects. The
  // exit is not made a door, and the 'D' reset below runs into that.
  AddExitTo(square, 0, 3002).key = 3010;
  AddExitTo(square, 1, 9999);
  CRoom& hall = AddRoom(*doc, 3002, "Hall");
  hall.teleVnum = 8888;
  // A key of -1 means no key: the report counts three exits but only one that needs a key.
  AddExitTo(hall, 2, 3001).key = -1;
  AddProgram(AddRoom(*doc, 3003, "Attic"), "mpgoto 3001\r\n");

  AddObject(*doc, 3010, "a brass key");
  AddObject(*doc, 3011, "a cup");

  // This reset makes both the rat and room 3001 used.
  AddReset(*doc, 'M', 3002, 1, 3001);
  AddReset(*doc, 'X', 0, 1, 0);
  // One reset can give several problems: exit 0 of room 3001 is no door, and 3 is not a valid lock
  // state. With one each for 'X' and 'G', four resets give four problems.
  AddReset(*doc, 'D', 3001, 0, 3);
  AddReset(*doc, 'G', 4000);
  doc->shopList.push_back(std::make_unique<CShop>(*doc));
  // 3005 lies within the area's vnum range, but no mobile has it, so the keeper is still "not in
  // area".
  doc->shopList.back()->keeper = 3005;
  doc->Reindex();

  CAreaChecker checker = MakeChecker();
  const std::vector<std::string> expected = {
      "Checking area Tarn on DATE",
      "Author: Quill",
      "Reset message: A bell tolls.",
      "Levels: Soft: 1 to 10, Hard: 0 to 50",
      "Repop frequency: default",
      "Mobile vnums 3000 to 3099",
      "Object vnums 3000 to 3099",
      "Room vnums 3000 to 3099",
      "",
      "Checking mobs",
      "",
      "** Mobile: #3001 the guard: <fight 100> object 3999 not in area",
      "** Mobile: #3003 the ghost: Mob level of 0 outside recommended range of 1 to 65",
      "** Mobile: #3003 the ghost: Unknown MUD program command \"dance\" at line 1 of program",
      "",
      "3 mobs",
      "2 mob programs",
      "0 spelling errors",
      "",
      "Lowest  level mob was level 0",
      "Highest level mob was level 10",
      "",
      "There is 1 level 0 mob, HP = 1",
      "There are 2 level 10 mobs (1 aggressive), lowest HP = 26, average HP = 34, highest HP = 42",
      "",
      "** 3 problems in mobs",
      "",
      "Checking rooms",
      "",
      "** Exit: East to #9999 (not in area): from room #3001",
      "** Room: #3002 Hall: Teleport room 8888 not in area",
      "",
      "3 rooms",
      "1 room program",
      "3 room exits",
      "0 spelling errors",
      "1 exit needs a key",
      "** 2 problems in rooms",
      "",
      "Checking objects",
      "",
      "2 objects",
      "0 object programs",
      "0 spelling errors",
      "No problems in objects",
      "",
      "Checking resets",
      "",
      "** Reset: X 0 0 1 0: Bad command 'X'.",
      "** Reset: Door: #3001 Square/North => Bad lock: Exit 0 not door.",
      "** Reset: Door: #3001 Square/North => Bad lock: Bad 'locks': 3.",
      "** Reset: -- Give:  #4000 (not in area)",
      "",
      "4 resets",
      "** 4 problems in resets",
      "",
      "Checking shops",
      "",
      "** Shop: #3005 (not in area): Mobile 3005 is not in area.",
      "",
      "1 shop",
      "** 1 problem in shops",
      "",
      "-------- Checking everything is used ---------",
      "",
      "** Mobile: #3001 the guard: Not used.",
      "** Mobile: #3003 the ghost: Not used.",
      "** Room: #3003 Attic: Not used.",
      "** Object: #3011 a cup: Not used.",
      "",
      "** 4 items not used",
      "",
      "Commands used",
      "",
      "mpgoto - 1 time",
      "mpmload - 1 time",
      "mpoload - 1 time",
      "",
      "3 (different) MUD program commands used",
      "",
      "Socials used",
      "",
      "smile - 1 time",
      "",
      "1 (different) social used",
      "",
      "Spells used in programs",
      "",
      "",
      "No spells used in programs.",
      "",
      "Skills used in programs",
      "",
      "",
      "No skills used in programs.",
      "",
      "Server would report",
      "",
      "** Exit: East to #9999 (not in area): Exit east of room 3001 leads to room 9999, which no area holds",
      "** Reset: -- Give:  #4000 (not in area): 'G' reset names object 4000, which no area holds",
      "** Reset: Door: #3001 Square/North => Bad lock: 'D' reset sets exit north of room 3001, which is no door",
      "** Program: fight 100: \"dance\" at line 1 of program <fight 100> of mobile 3003 is no command, social or "
      "skill the server knows",
      "",
      "** 4 problems the server would report",
      "",
      "14 total warnings.",
      "",
      "-- Totals --",
      "",
      "3 rooms",
      "3 mobiles",
      "2 objects",
      "3 exits",
      "3 programs",
      "",
      "End of area check.",
      "",
      "Press <Esc> to close this window.",
  };
  const std::string& report = checker.CheckArea(*doc);
  EXPECT_EQ(Lines(report), expected);
  // Lines gives the same result with or without a last CR LF, so the ending needs its own check.
  EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
  // 3 in mobs, 2 in rooms, 4 in resets, 1 in shops and 4 unused items make 14. The 4 problems the
  // server would report are listed but not added.
  EXPECT_EQ(checker.WarningCount(), 14);
  // The rat is named by the 'M' reset and by the guard's program; nothing names the guard.
  EXPECT_TRUE(checker.IsUsed(rat));
  EXPECT_FALSE(checker.IsUsed(guard));
  EXPECT_EQ(guard.programs.front()->text, "mpmload 3002\r\nmpoload 3999\r\nsmile\r\n") << "nothing changes";

  // A second run counts the programs' commands afresh.
  checker.CheckArea(*doc);
  // Counts kept from the first run would turn "mpgoto - 1 time" into two.
  EXPECT_EQ(Lines(checker.Report()), expected);
}

TEST_F(AreaChecker, AnAreaWithoutHeaderIsUntitled) {
  // Built directly instead of through MakeArea, so the document has no area header. The author,
  // level and vnum lines then drop out, and the mobs section follows the first line at once.
  CTarnwickDoc doc(workspace);
  CAreaChecker checker = MakeChecker();
  std::vector<std::string> lines = Lines(checker.CheckArea(doc));
  // An ASSERT, because the lines below index into the vector.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Checking area (untitled) on DATE");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Checking mobs");
  // The shops section is left out when there are no shops, whereas the mobs section appears even
  // without mobiles.
  EXPECT_FALSE(HasLine(checker.Report(), "Checking shops"));
  EXPECT_TRUE(HasLine(checker.Report(), "No unused items found."));
}

// Every open area: references into another open area are satisfied and mark what they find;
// Cancel stops the checking but not the pass over unused items.
TEST_F(AreaChecker, AllAreasFollowReferencesAcrossAreasAndStopOnCancel) {
  auto town = MakeArea(workspace, "Town", 3000, 3099);
  AddRoom(*town, 3001, "Gate");
  // The reset stands in Town but names a mobile of Field. Checked over all areas it gives no
  // warning and marks the farmer as used, so only the crow is left over.
  AddReset(*town, 'M', 5001, 1, 3001);
  auto field = MakeArea(workspace, "Field", 5000, 5099);
  AddMobile(*field, 5001, "a farmer");
  AddMobile(*field, 5002, "a crow");
  field->title = "field.are";
  field->areaHeader->name.clear();  // named by its title

  CAreaChecker checker = MakeChecker();
  std::string report = checker.CheckAllAreas();
  EXPECT_EQ(Warnings(report), (std::vector<std::string>{"** Mobile: #5002 a crow: Not used.", "** 1 item not used"}));
  EXPECT_TRUE(HasLine(report, "--------------- Area: Town ---------------"));
  EXPECT_TRUE(HasLine(report, "--------------- Area: field.are ---------------"));
  EXPECT_TRUE(HasLine(report, "------------- (end of areas) -------------"));
  // The totals add up all checked areas: both mobiles are Field's and the one room is Town's.
  EXPECT_TRUE(HasLine(report, "2 mobiles"));
  EXPECT_TRUE(HasLine(report, "1 room"));
  // The dialog's range is the number of areas, 2. For each area the status comes before the
  // position, and the pass over cross-references changes the status without moving the position.
  const std::vector<std::string> dialog = {"dialog Checking areas ... 0 2", "dialog-status Checking Town ...",
                                           "dialog-pos 0", "dialog-status Checking field.are ...", "dialog-pos 1",
                                           "dialog-status Checking all cross-references", "dialog-end"};
  // Only the dialog's calls are compared, in their order; other progress calls may be recorded
  // among them.
  std::vector<std::string> dialogCalls;
  for (const std::string& call : workspace.Progress().calls)
    if (call.rfind("dialog", 0) == 0) dialogCalls.push_back(call);
  EXPECT_EQ(dialogCalls, dialog);

  // Cancel takes effect at position 0, after Town has been started and before Field is.
  workspace.Progress().cancelAtPosition = 0;
  report = checker.CheckAllAreas();
  EXPECT_TRUE(HasLine(report, " (cancelled by user)"));
  // The two spaces enclose the header name cleared above.
  EXPECT_FALSE(HasLine(report, "Checking area  on DATE")) << "the second area is not checked";
  // Same result as the full run: Town's reset was already followed, so the farmer counts as used,
  // and the crow is found although its own area was never checked.
  EXPECT_EQ(Warnings(report), (std::vector<std::string>{"** Mobile: #5002 a crow: Not used.", "** 1 item not used"}));
  // Both mobiles are in the unchecked area, so the total is 0.
  EXPECT_TRUE(HasLine(report, "0 mobiles"));
}

TEST_F(AreaChecker, MissingTablesAreReportedOnlyWhenThereArePrograms) {
  auto doc = MakeArea(workspace, "Tarn");
  AddMobile(*doc, 3001, "the guard");
  // One missing table is enough: commands and skills stay loaded, yet the syntax check and the
  // list of commands used are both dropped once there is a program.
  workspace.serverData.socials.clear();
  CAreaChecker checker = MakeChecker();

  std::string report = checker.CheckArea(*doc);
  EXPECT_FALSE(HasLine(report, "** WARNING - Socials file (socials.dat) not loaded."));
  EXPECT_FALSE(HasLine(report, "Commands used"));

  // The same checker and area run again, so the program is the only difference between the two
  // reports.
  AddProgram(*doc->mobileList.front(), "mpmload 3001\r\n");
  report = checker.CheckArea(*doc);
  std::vector<std::string> lines = Lines(report);
  auto at = std::find(lines.begin(), lines.end(), "** WARNING - Socials file (socials.dat) not loaded.");
  // Stops the test before the iterator is dereferenced if the line is missing. The offsets below
  // then require the three lines to follow one another directly.
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 1), "** Cannot check MUD program syntax.");
  EXPECT_EQ(*(at + 2), "");
  EXPECT_FALSE(HasLine(report, "** WARNING - Commands file (commands.dat) not loaded."));
  EXPECT_TRUE(HasLine(report, "** Cross-referencing of items is likely to be inaccurate because "
                              "commands/socials/skills file(s) not loaded."));
  EXPECT_FALSE(HasLine(report, "Commands used"));
  // These lines begin with "** " and so look like warnings to Warnings(), but they are not in the
  // count.
  EXPECT_EQ(checker.WarningCount(), 1) << "the header warnings are plain lines";
}

TEST_F(AreaChecker, VnumsOutOfRangeFollowThePreference) {
  auto doc = MakeArea(workspace, "Tarn");
  // The upper limit is the largest signed 32-bit number, so the vnums tried are all below 1: zero
  // and a negative one.
  AddMobile(*doc, 0, "the nobody");
  AddRoom(*doc, -5, "Nowhere");
  AddObject(*doc, 0, "a nothing");
  doc->Reindex();
  CAreaChecker checker = MakeChecker();
  checker.CheckArea(*doc);
  for (const char* line : {"** Mobile: #0 the nobody: Mob vnum of 0 outside recommended range of 1 to 2147483647",
                           "** Room: #-5 Nowhere: Room vnum of -5 outside recommended range of 1 to 2147483647",
                           "** Object: #0 a nothing: Object vnum of 0 outside recommended range of 1 to 2147483647"})
    EXPECT_TRUE(HasLine(checker.Report(), line)) << line;

  // The preference is switched off before the second checker is made.
  workspace.Settings().SetInt("Global prefs", "Warn vnums out of range", 0);
  CAreaChecker quiet(workspace);
  quiet.CheckArea(*doc);
  // "vnum of" occurs in the mobile, room and object warnings alike, so one search covers all
  // three.
  EXPECT_EQ(quiet.Report().find("vnum of"), std::string::npos);
}

TEST_F(AreaChecker, MobileLimitsInTheirOrder) {
  auto doc = MakeArea(workspace, "Tarn");
  CMobile& brute = AddMobile(*doc, 3001, "the brute");
  // The level is reported twice, first as outside the range and then, after the other limits, as
  // unexpected. The other six values each lie just one step past a limit, some below and some
  // above, which makes 8 problems.
  brute.level = 2000;
  brute.armorClass = 301;
  brute.damNoDice = -1;
  brute.hitroll = 86;
  brute.numAttacks = 21;
  brute.saveBreath = -31;
  brute.alignment = 1001;
  CAreaChecker checker = MakeChecker();
  checker.CheckArea(*doc);
  const std::vector<std::string> expected = {
      "** Mobile: #3001 the brute: Mob level of 2000 outside recommended range of 1 to 65",
      "** Mobile: #3001 the brute: Mob armour class of 301 outside recommended range of -300 to 300",
      "** Mobile: #3001 the brute: Mob damnodice of -1 outside recommended range of 0 to 100",
      "** Mobile: #3001 the brute: Mob hitroll of 86 outside recommended range of 0 to 85",
      "** Mobile: #3001 the brute: Mob numattacks of 21 outside recommended range of 0 to 20",
      "** Mobile: #3001 the brute: Mob saving_breath of -31 outside recommended range of -30 to 30",
      "** Mobile: #3001 the brute: Mob alignment of 1001 outside recommended range of -1000 to 1000",
      "** Mobile: #3001 the brute: Mobile has unexpected level of 2000",
      "** 8 problems in mobs",
  };
  std::vector<std::string> warnings = Warnings(checker.Report());
  // Cuts off later warnings, such as the one for the unused mobile. Were there too few, resize
  // would pad with empty strings and the comparison would fail cleanly.
  warnings.resize(expected.size());
  EXPECT_EQ(warnings, expected);
  // A mobile with an unexpected level stays out of the level statistics.
  EXPECT_FALSE(HasLine(checker.Report(), "Lowest  level mob was level 2000"));
}

TEST(LevelStatistics, AggressionAndHitPointTexts) {
  struct SCase {
    // One pair for each mobile: whether it is aggressive, and its hit points.
    std::vector<std::pair<bool, int64_t>> mobiles;
    const char* line;
  };
  // The average is cut to a whole number: (10 + 21) / 2 gives 15. The last case has values beyond
  // 32 bits, whose sum of 6000000000 must not overflow either.
  const SCase cases[] = {
      {{{true, 12}}, "There is 1 level 7 mob (aggressive), HP = 12"},
      {{{false, 12}}, "There is 1 level 7 mob, HP = 12"},
      {{{true, 10}, {true, 21}}, "There are 2 level 7 mobs (all aggressive), lowest HP = 10, average HP = 15, highest HP = 21"},
      {{{true, 10}, {false, 20}, {false, 30}},
       "There are 3 level 7 mobs (1 aggressive), lowest HP = 10, average HP = 20, highest HP = 30"},
      {{{false, 3000000000}, {false, 3000000000}},
       "There are 2 level 7 mobs, lowest HP = 3000000000, average HP = 3000000000, highest HP = 3000000000"},
  };
  for (const SCase& c : cases) {
    // New for each case, since Add gathers mobiles by level and all cases use level 7.
    CLevelStatistics statistics;
    for (const auto& [aggressive, hitPoints] : c.mobiles) statistics.Add(7, aggressive, hitPoints);
    CCheckReport report;
    statistics.Report(report);
    // Comparing the whole list also shows that levels without mobiles give no line.
    EXPECT_EQ(Lines(report.Text()), std::vector<std::string>{c.line});
  }
}

TEST_F(AreaChecker, SpellingOnlyWithAnEngineAndEachWordOncePerItem) {
  auto doc = MakeArea(workspace, "Tarn");
  // The name "zorg" is accepted in this mobile's own texts. "glarb" is reported from the short
  // description and not again from the long one, which leaves only "flibs" there.
  CMobile& zorg = AddMobile(*doc, 3001, "the zorg glarb");
  zorg.name = "zorg";
  zorg.longDescription = "The zorg glarb flibs here.";
  CRoom& room = AddRoom(*doc, 3001, "A glarb room");
  auto extra = std::make_unique<CExtraDescription>(room);
  // "glarb" was already reported for the room's name, so the extra description adds only "wuzz".
  extra->description = "More glarb and wuzz.";
  room.extraDescriptions.push_back(std::move(extra));
  doc->helpList.push_back(std::make_unique<CHelp>(*doc));
  // The keyword does not excuse the word in the help's text, unlike the mobile's name. Both words
  // come from one text, so they share a line and count as one problem.
  doc->helpList.back()->keywords = "ZORG";
  doc->helpList.back()->text = "A zorg is a glarb.";
  workspace.Settings().SetInt("Global prefs", "SpellCheckOptions",
                              kSpellAcceptName | kSpellMobileShort | kSpellMobileLong | kSpellRoomName |
                                  kSpellExtraDescriptions | kSpellHelpText);

  CAreaChecker withoutEngine = MakeChecker();
  withoutEngine.CheckArea(*doc);
  // The colon matters: the "0 spelling errors" count lines are written even without an engine, and
  // a search without it would find them.
  EXPECT_EQ(withoutEngine.Report().find("spelling error:"), std::string::npos);
  EXPECT_EQ(withoutEngine.Report().find("spelling errors:"), std::string::npos);
  // The area has a help, but helps are checked only for spelling, so without an engine their
  // section is missing.
  EXPECT_FALSE(HasLine(withoutEngine.Report(), "Checking helps"));

  CWordListSpellEngine engine({"the", "The", "here", "A", "a", "room", "is", "More", "and"});
  workspace.spellEngine = &engine;
  CAreaChecker checker(workspace);
  checker.options.dateText = "DATE";
  std::string report = checker.CheckArea(*doc);
  const std::vector<std::string> expected = {
      "** Mobile: #3001 the zorg glarb: 1 spelling error: glarb",
      "** Mobile: #3001 the zorg glarb: 1 spelling error: flibs",
      "** Room: #3001 A glarb room: 1 spelling error: glarb",
      "** Room: #3001 A glarb room: 1 spelling error: wuzz",
      "** Help: ZORG: 2 spelling errors: zorg, glarb",
  };
  std::vector<std::string> spelling;
  for (const std::string& line : Warnings(report))
    if (line.find("spelling error") != std::string::npos) spelling.push_back(line);
  EXPECT_EQ(spelling, expected);
  EXPECT_TRUE(HasLine(report, "2 spelling errors")) << "mobiles and rooms each";
  EXPECT_TRUE(HasLine(report, "Checking helps"));
  EXPECT_TRUE(HasLine(report, "1 help"));
  EXPECT_TRUE(HasLine(report, "** 1 problem in helps"));
  // The engine is local to this test and is destroyed before the fixture's workspace, which must
  // not keep a pointer to it.
  workspace.spellEngine = nullptr;
}

TEST(CheckDate, LongFormWithoutLeadingZeroOnTheHour) {
  std::tm when{};
  // tm_year counts from 1900 and tm_mon from 0, so this is January 2026.
  when.tm_year = 2026 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 5;
  when.tm_hour = 9;
  when.tm_min = 7;
  // A negative value lets mktime find out whether daylight saving time applies.
  when.tm_isdst = -1;
  // The day and the minutes keep their leading zero; only the hour goes without.
  EXPECT_EQ(FormatCheckDate(std::mktime(&when)), "Monday, January 05, 2026, 9:07 AM");
  // 23 becomes 11 PM on the twelve-hour clock; the date stays as it was.
  when.tm_hour = 23;
  EXPECT_EQ(FormatCheckDate(std::mktime(&when)), "Monday, January 05, 2026, 11:07 PM");
}

}  // namespace
