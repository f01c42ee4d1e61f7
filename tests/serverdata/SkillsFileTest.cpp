/*
 * Exercises the skills table from file text to memory and back, then the lookups made on it. A
 * test loads a fixture or a temporary file into a headless workspace, or fills the table by hand,
 * and then compares the records, the saved bytes and the messages the workspace collected. Saving
 * goes through one helper that returns the written bytes, so a round trip is a save, a new
 * temporary file and a load into a second workspace. That second workspace matters, since with it
 * the compared data can have come from the file alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/ErrorException.h"
#include "analysis/HeadlessWorkspace.h"
#include "serverdata/ServerDataFiles.h"
#include "serverdata/ServerDataTestSupport.h"
#include "support/TestSupport.h"

namespace {

// Fields that are not passed keep the values CSkill starts with. A comparison with a whole record
// built here therefore also shows that loading left the other fields alone.
CSkill Skill(const char* name, int32_t slot = 0, int32_t type = kSkillTypeUnknown) {
  CSkill skill;
  skill.name = name;
  skill.slot = slot;
  skill.type = type;
  return skill;
}

using serverdatatest::CrLfLines;
using serverdatatest::TempFile;

// Saves under a fixed name in the temporary directory and returns the raw bytes, line ends
// included. A successful write also clears skillsChanged, so a test that looks at the mark has to
// set it before calling this. The check is an EXPECT because the ASSERT macros can't be used in a
// function that returns a value.
std::string SavedSkills(CHeadlessWorkspace& workspace) {
  std::string path = testsupport::TempDir() + "/saved.dat";
  EXPECT_TRUE(WriteSkillsFile(workspace, path));
  return testsupport::ReadFile(path);
}

TEST(SkillsFileTest, LoadsEveryFieldOfTheFixture) {
  CHeadlessWorkspace workspace;
  ASSERT_TRUE(LoadSkillsFile(workspace, testsupport::FixturePath("serverdata/skills.dat")));
  EXPECT_TRUE(workspace.Prompter().messages.empty());
  const std::vector<CSkill>& skills = workspace.serverData.skills;
  // Stops the test here on a wrong count, because the lines below index the vector.
  ASSERT_EQ(skills.size(), 3u);
  const CSkill& skill = skills[0];
  EXPECT_EQ(skill.name, "acid blast");
  EXPECT_EQ(skill.type, kSkillTypeSpell);
  EXPECT_EQ(skill.code, "spell_acid_blast");

  // Pointers to members let one loop compare many fields of the same type. The values differ from
  // one another, so a number stored in the wrong field shows up.
  struct SNumber {
    int32_t CSkill::*field;
    int32_t expected;
  };
  for (const SNumber& number : std::vector<SNumber>{
           {&CSkill::flags, 264704}, {&CSkill::guild, 3}, {&CSkill::target, 1},
           {&CSkill::minimumPosition, 109}, {&CSkill::slot, 70}, {&CSkill::mana, 20}, {&CSkill::rounds, 12},
           {&CSkill::participants, 2}, {&CSkill::value, -5}, {&CSkill::minimumLevel, 20},
           {&CSkill::difficulty, 4}, {&CSkill::info, 909}, {&CSkill::range, 6}, {&CSkill::saves, 2}})
    EXPECT_EQ(skill.*number.field, number.expected);

  struct SText {
    std::string CSkill::*field;
    const char* expected;
  };
  // The last text holds the byte 0xE9 twice, so text has to come through as single raw bytes and
  // not be converted to UTF-8. The escape stops before the "t" because that is not a hexadecimal
  // digit.
  for (const SText& text : std::vector<SText>{
           {&CSkill::damageMessage, "acid blast"}, {&CSkill::wearOffMessage, "wear off text"},
           {&CSkill::teachers, "3001 3002"}, {&CSkill::hitChar, "hit char text"},
           {&CSkill::hitVict, "hit vict text"}, {&CSkill::hitRoom, "hit room text"},
           {&CSkill::hitDest, "hit dest text"}, {&CSkill::missChar, "miss char text"},
           {&CSkill::missVict, "miss vict text"}, {&CSkill::missRoom, "miss room text"},
           {&CSkill::dice, "3d8+(l/2)"}, {&CSkill::components, "V1001 +eye of newt"},
           {&CSkill::immChar, "imm char text"}, {&CSkill::immRoom, "imm room text"},
           {&CSkill::immVict, "imm vict text"}, {&CSkill::dieChar, "die char text"},
           {&CSkill::dieRoom, "die room text"}, {&CSkill::dieVict, "die vict \xe9t\xe9"}})
    EXPECT_EQ(skill.*text.field, text.expected);

  ASSERT_EQ(skill.affects.size(), 2u);
  // The second affect begins with an empty text, which must load as an empty value and not shift
  // the values after it.
  EXPECT_EQ(skill.affects[0], (CSkillAffect{"l*15", 1027, "1024", -1}));
  EXPECT_EQ(skill.affects[1], (CSkillAffect{"", 26, "aqua breath", 31}));

  EXPECT_EQ(skill.raceLevels[0], 5);
  EXPECT_EQ(skill.raceAdepts[0], 60);
  // A level of 0 does not mean the pair is unset: index 7 has level 0 and still carries an adept
  // of 40.
  EXPECT_EQ(skill.raceLevels[7], 0);
  EXPECT_EQ(skill.raceAdepts[7], 40);
  EXPECT_EQ(skill.classLevels[2], 10);
  EXPECT_EQ(skill.classAdepts[2], 80);
  EXPECT_EQ(skill.classLevels[7], 51);
  EXPECT_EQ(skill.classAdepts[7], 95);
  EXPECT_EQ(skill.classLevels[0], 0);

  EXPECT_EQ(skills[1].name, "bless");
  // Comparing the whole record shows that nothing from "acid blast", read just before it, carries
  // over into the next skill.
  EXPECT_EQ(skills[1], Skill("bless", 0, kSkillTypeSkill));
  EXPECT_EQ(skills[2].type, kSkillTypeHerb);
  // Flags are read as a signed number, so -1 stands for a word with all 32 bits set.
  EXPECT_EQ(skills[2].flags, -1);
}

TEST(SkillsFileTest, WritesTheLayoutExactly) {
  // The fixture is written in the file layout, so it must come back byte for byte; "bless"
  // shows that every optional line is left out when empty or 0.
  CHeadlessWorkspace workspace;
  std::string fixture = testsupport::FixturePath("serverdata/skills.dat");
  ASSERT_TRUE(LoadSkillsFile(workspace, fixture));
  // Set by hand, since loading leaves the mark off; otherwise the last check would pass even if
  // saving never cleared it.
  workspace.serverData.skillsChanged = true;
  EXPECT_EQ(SavedSkills(workspace), testsupport::ReadFile(fixture));
  EXPECT_FALSE(workspace.serverData.skillsChanged);
}

TEST(SkillsFileTest, ReadsLooseLayoutCommentsAndSortsByNameIgnoringCase) {
  CHeadlessWorkspace workspace;
  // The tilde ends a text, so "Name shield~ Slot 5" gives two fields on one line. A line starting
  // with "*" is skipped to its end, which is why Slot stays 5 and not 99. Fields may be missing,
  // and blank lines between records don't matter.
  std::string path = TempFile(
      "* a comment line\n"
      "#SKILL\n"
      "Name shield~ Slot 5\n"
      "* comment inside a record\n"
      "*note the rest goes too: Slot 99\n"
      "Type   Weapon\n"
      "End\n"
      "\n\n"
      "#SKILL\n"
      "Name  Armor~\n"
      "Class 9 10 80\n"
      "Class 2 10 80\n"
      "Race -1 3 3\n"
      "End\n"
      "#SKILL\nName armor~\nSlot 7\nEnd\n"
      "#END\n");
  ASSERT_TRUE(LoadSkillsFile(workspace, path));
  const std::vector<CSkill>& skills = workspace.serverData.skills;
  ASSERT_EQ(skills.size(), 3u);
  // Equal names keep their file order.
  EXPECT_EQ(skills[0].name, "Armor");
  EXPECT_EQ(skills[1].name, "armor");
  // Slot 7 tells the two equal names apart: it belongs to the record that came last in the file,
  // which must stay behind "Armor".
  EXPECT_EQ(skills[1].slot, 7);
  EXPECT_EQ(skills[2].name, "shield");
  EXPECT_EQ(skills[2].slot, 5);
  EXPECT_EQ(skills[2].type, kSkillTypeWeapon);

  // Class 9 is outside the table and changes nothing; Race -1 too.
  CSkill expected = Skill("Armor");
  // The numbers after Class are the index, the level and the adept, so "Class 2 10 80" sets level
  // 10 and adept 80 at index 2.
  expected.classLevels[2] = 10;
  expected.classAdepts[2] = 80;
  EXPECT_EQ(skills[0], expected);
  // Sorting the records and dropping out-of-range lines while loading does not count as an edit.
  EXPECT_FALSE(workspace.serverData.skillsChanged);
}

TEST(SkillsFileTest, FileWithOnlyEndLoadsAnEmptyTable) {
  CHeadlessWorkspace workspace;
  // An empty table is a successful load as long as the closing #END is there; without it the load
  // fails, as the reading error cases show.
  EXPECT_TRUE(LoadSkillsFile(workspace, TempFile("#END\r\n")));
  EXPECT_TRUE(workspace.serverData.skills.empty());
  EXPECT_TRUE(workspace.Prompter().messages.empty());
}

TEST(SkillsFileTest, TypesTheWriterWritesComeBackExceptUnknownOnes) {
  struct SCase {
    int32_t type;
    const char* written;
    int32_t readBack;
  };
  // A number without a name is written with its value, as in "Unknown=12", but reads back as 0.
  // That round trip loses the type, while types 0 to 7 survive it.
  const SCase cases[] = {
      {0, "Unknown", 0}, {1, "Spell", 1},  {2, "Skill", 2},   {3, "Weapon", 3},      {4, "Tongue", 4},
      {5, "Herb", 5},    {6, "Racial", 6}, {7, "Disease", 7}, {12, "Unknown=12", 0},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.written);
    CHeadlessWorkspace workspace;
    workspace.serverData.skills.push_back(Skill("x", 0, c.type));
    std::string saved = SavedSkills(workspace);
    // A table not read from a file is written with the new-file line ends, LF by default.
    EXPECT_NE(saved.find(std::string("\nType         ") + c.written + "\n"), std::string::npos) << saved;

    CHeadlessWorkspace reread;
    ASSERT_TRUE(LoadSkillsFile(reread, TempFile(saved)));
    ASSERT_EQ(reread.serverData.skills.size(), 1u);
    EXPECT_EQ(reread.serverData.skills[0].type, c.readBack);
  }
}

// What the server reads past: a keyword it does not know (reported, the line kept and written
// back), a "~" right after a number. The file's LF line ends stay.
TEST(SkillsFileTest, UnknownKeywordsAreKeptAndStrayTildesPassedOver) {
  CHeadlessWorkspace workspace;
  std::string path = TempFile(
      "#SKILL\nName         fireball~\nType         Spell\nFlags        4~\nMinpos       9~\n"
      "Mystery      1 2 three\nname other~\nMinlevel     3\nEnd\n\n#END\n");
  // Loading succeeds in spite of the unknown lines; they are gathered into one message after the
  // load instead of stopping it.
  ASSERT_TRUE(LoadSkillsFile(workspace, path));
  ASSERT_EQ(workspace.serverData.skills.size(), 1u);
  const CSkill& skill = workspace.serverData.skills[0];
  // Keywords are case-sensitive, so "name other~" is an unknown line and does not rename the
  // skill.
  EXPECT_EQ(skill.name, "fireball");
  // Minlevel comes after both unknown lines, so its 3 shows that reading picks up again at the
  // next line.
  EXPECT_EQ((std::array{skill.flags, skill.minimumPosition, skill.minimumLevel}), (std::array{4, 9, 3}));
  EXPECT_EQ(skill.unknownLines, (std::vector<std::string>{"Mystery      1 2 three", "name other~"}));
  const auto& messages = workspace.Prompter().messages;
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Problems loading skills file: " + path +
                                  "\n\n[line 6] \"Mystery      1 2 three\" - No match: Mystery"
                                  "\n[line 7] \"name other~\" - No match: name");
  // The unknown lines move to just before End, in their old order. The stray tildes are gone, and
  // Dammsg is written even though it is empty.
  EXPECT_EQ(SavedSkills(workspace),
            "#SKILL\nName         fireball~\nType         Spell\nFlags        4\nMinpos       9\nDammsg       ~\n"
            "Minlevel     3\nMystery      1 2 three\nname other~\nEnd\n\n#END\n");
}

TEST(SkillsFileTest, ReadingErrorsReportAndLeaveTheTableEmpty) {
  struct SCase {
    const char* text;
    const char* message;
    long line;
    const char* lastLine;
  };
  const SCase cases[] = {
      {"#SKILL\nName a~\nEnd\n#SKILL\nName b~\nEnd\n", "Unexpected end of file", 6, "End"},
      {"#SKILLS\n#END\n", "Bad section.", 1, "#SKILLS"},
      {"#skill\n#END\n", "Bad section.", 1, "#skill"},
      {"SKILL\n#END\n", "# not found.", 1, "SKILL"},
      {"#SKILL\nName a~\nSlot many\nEnd\n#END\n", "Expected a number", 3, "Slot many"},
      {"#SKILL\nName a~\nDammsg never closed\n\nEnd\n", "Unexpected end of file", 5, "End"},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.text);
    CHeadlessWorkspace workspace;
    std::string path = TempFile(c.text);
    EXPECT_FALSE(LoadSkillsFile(workspace, path));
    EXPECT_TRUE(workspace.serverData.skills.empty());
    EXPECT_FALSE(workspace.serverData.skillsChanged);
    const auto& messages = workspace.Prompter().messages;
    // A reading error gives two messages in this order: the cause, then the file, line number and
    // text of the line.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, c.message);
    EXPECT_EQ(messages[1].text,
              "Error occurred in file " + path + " at (line " + std::to_string(c.line) + ") \"" + c.lastLine + "\"");
    EXPECT_EQ(messages[1].icon, EIcon::Information);
    // The progress bar and the wait cursor must be put back on the failing path too.
    EXPECT_FALSE(workspace.Progress().barShown);
    EXPECT_EQ(workspace.Prompter().waitCursorDepth, 0);
  }
}

TEST(SkillsFileTest, SaveAndReloadKeepsEveryField) {
  CHeadlessWorkspace workspace;
  // Every field set, each number distinct, so that a field read into another shows.
  CSkill skill = Skill("every field", 3, kSkillTypeTongue);
  skill.code = "spell_smaug";
  // One counter runs through both loops: the 13 numbers get 100 to 112 and the 18 texts get "text
  // 113" to "text 130".
  int32_t next = 100;
  for (int32_t CSkill::*number : {&CSkill::target, &CSkill::minimumPosition, &CSkill::mana, &CSkill::rounds,
                                   &CSkill::guild, &CSkill::minimumLevel, &CSkill::flags, &CSkill::info,
                                   &CSkill::range, &CSkill::value, &CSkill::saves, &CSkill::difficulty,
                                   &CSkill::participants})
    skill.*number = next++;
  for (std::string CSkill::*text :
       {&CSkill::damageMessage, &CSkill::wearOffMessage, &CSkill::hitChar, &CSkill::hitDest, &CSkill::hitVict,
        &CSkill::hitRoom, &CSkill::missChar, &CSkill::missVict, &CSkill::missRoom, &CSkill::dieChar,
        &CSkill::dieVict, &CSkill::dieRoom, &CSkill::immChar, &CSkill::immVict, &CSkill::immRoom, &CSkill::dice,
        &CSkill::components, &CSkill::teachers})
    skill.*text = "text " + std::to_string(next++);
  skill.affects = {{"l*2", 1013, "-(l/8)", 0}, {"", 60, "109", -1}};
  // Class 0 has level 0 and adept 50, while the races have levels from 10 up and adept 0. A pair
  // must therefore be written when just one of its two values is nonzero.
  for (size_t i = 0; i < kSkillClassCount; ++i) {
    skill.classLevels[i] = static_cast<int32_t>(i);  // class 0 has level 0 but an adept
    skill.classAdepts[i] = static_cast<int32_t>(50 + i);
    skill.raceLevels[i] = static_cast<int32_t>(10 + i);
    skill.raceAdepts[i] = 0;
  }
  workspace.serverData.skills.push_back(skill);

  CHeadlessWorkspace reread;
  ASSERT_TRUE(LoadSkillsFile(reread, TempFile(SavedSkills(workspace))));
  ASSERT_EQ(reread.serverData.skills.size(), 1u);
  EXPECT_EQ(reread.serverData.skills[0], skill);
}

TEST(SkillsFileTest, FindSkillSlotMatchesTheFirstNameBeginningWithTheText) {
  CHeadlessWorkspace workspace;
  CServerTables& tables = workspace.serverData;
  // Stays empty if nothing is thrown, so the comparison after the try block also catches a missing
  // exception.
  std::string failure;
  try {
    tables.FindSkillSlot("cur");
  } catch (const CErrorException& error) {
    failure = error.Message();
  }
  EXPECT_EQ(failure, "Skills table not loaded - cannot look up skill name");

  tables.skills = {Skill("cure blindness", 14), Skill("cure light", 16), Skill("curse", 17)};
  struct SCase {
    const char* text;
    int32_t slot;
  };
  // "cur" fits all three names and takes the first, slot 14, while "CURE L" passes over "cure
  // blindness" and gives 16. The empty text finds nothing although it begins any name, and a text
  // longer than the name doesn't match it.
  for (const SCase& c : {SCase{"cur", 14}, SCase{"CURE L", 16}, SCase{"curse", 17}, SCase{"x", -1},
                         SCase{"", -1}, SCase{"cure blindness now", -1}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(tables.FindSkillSlot(c.text), c.slot);
  }
}

TEST(SkillsFileTest, SkillNameOfSlot) {
  CServerTables tables;
  // Two skills share slot 5, and the earlier one wins. Slot -1 stands for no skill, so "odd" must
  // not be found by it; the second argument decides whether a slot without a name gives "NONE" or
  // an empty text.
  tables.skills = {Skill("first", 5), Skill("second", 5), Skill("odd", -1)};
  EXPECT_EQ(tables.SkillNameOfSlot(5, false), "first");
  EXPECT_EQ(tables.SkillNameOfSlot(-1, false), "");
  EXPECT_EQ(tables.SkillNameOfSlot(-1, true), "NONE");
  EXPECT_EQ(tables.SkillNameOfSlot(99, false), "");
  EXPECT_EQ(tables.SkillNameOfSlot(99, true), "NONE");
}

}  // namespace
