// The rules behind the skill, command and social editors: what OK refuses and stores, the
// names that must be unique, the packed skill flags, the list rows and their orders, and the
// changes to the tables with their changed marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "serverdata/TableEdits.h"
#include "serverdata/TableFields.h"
#include "serverdata/TableLists.h"
#include "tables/Limits.h"

namespace {

// Position, log and flags keep their starting values, as the tests using this depend on name, code
// and level.
CCommand MakeCommand(const char* name, const char* code, int32_t level) {
  CCommand command;
  command.name = name;
  command.code = code;
  command.level = level;
  return command;
}

// The affects argument is a count. Each one is a copy of a new affect, which is enough for the
// list column that shows how many a skill has.
CSkill MakeSkill(const char* name, int32_t type, int32_t slot, size_t affects = 0) {
  CSkill skill;
  skill.name = name;
  skill.type = type;
  skill.slot = slot;
  skill.affects.resize(affects, NewSkillAffect());
  return skill;
}

// What a command dialog offers: name, function, position, level, log, the three flag boxes.
std::vector<TableEntry> CommandEntries(const char* name, const char* function, const char* level) {
  // The order must follow CommandFields, because a refusal gives the index of the field: 0 is the
  // name, 1 the function and 3 the level. The level is passed as text so that a test can offer
  // something that is no number. The first flag box is ticked and the other two are clear.
  return {std::string(name), std::string(function), std::string("8"), std::string(level), std::string("0"),
          int64_t{1}, int64_t{0}, int64_t{0}};
}

// GoogleTest builds a new fixture object for each test, so a test may change the tables without
// affecting another.
class TableEditorsTest : public ::testing::Test {
 protected:
  TableEditorsTest() {
    // The entries stand in name order. "purge" is there twice, at levels 51 and 58, because a
    // table may already hold a repeated name and editing one of the two must still work.
    tables_.commands = {MakeCommand("look", "do_look", 0), MakeCommand("north", "do_north", 0),
                        MakeCommand("purge", "do_purge", 51), MakeCommand("purge", "do_purge", 58)};
    tables_.skills = {MakeSkill("cure light", kSkillTypeSpell, 16), MakeSkill("fireball", kSkillTypeSpell, 26)};
  }

  CServerTables tables_;
  CTables lookups_;
  SLimits limits_;
};

TEST_F(TableEditorsTest, CommandOkStoresTrimmedLowerCaseNameAndKeepsOtherFlagBits) {
  CCommand command;
  // Bits 3 and 4 belong to none of the three flag boxes. Storing has to set bit 0 for the ticked
  // box and leave these two on, giving 0x19.
  command.flags = 0x18;
  // The null pointer means a new entry, so no name in the table is exempt. "  North " is trimmed
  // and put in lower case before the lookup, which is how it meets "north".
  STableCheck check = CheckTableEntries(CommandFields(), CommandEntries("  North ", "do_north ", "65"), limits_,
                                        NameRuleOf<CCommand>(tables_, nullptr));
  // "north" is taken by the table; a new command of that name is refused, naming it as stored.
  ASSERT_FALSE(check.passed);
  EXPECT_EQ(check.message, "There is already a command called \"north\"");

  check = CheckTableEntries(CommandFields(), CommandEntries("  Northeast ", " do_northeast", "65"), limits_,
                            NameRuleOf<CCommand>(tables_, nullptr));
  ASSERT_TRUE(check.passed) << check.message;
  // Checking doesn't touch the command; storing does, and returns whether anything changed. The
  // second call below stores the same values again and so returns false.
  EXPECT_TRUE(StoreTableEntries(CommandFields(), check.values, command));
  EXPECT_EQ(command.name, "northeast");
  EXPECT_EQ(command.code, "do_northeast");
  EXPECT_EQ(command.level, 65);
  EXPECT_EQ(command.position, 8);
  EXPECT_EQ(command.flags, 0x19);
  EXPECT_FALSE(StoreTableEntries(CommandFields(), check.values, command));
}

TEST_F(TableEditorsTest, CommandOkRefusesInAFixedOrder) {
  struct SCase {
    std::vector<TableEntry> entries;
    const char* message;
    EIcon icon;
    size_t field;
  };
  // Several entries are wrong at once in the first cases, which fixes the order. Missing required
  // entries come first across the fields: "wave~" with a blank function is refused for the
  // function, not for the tilde. Forbidden characters come next, and numbers after them. A number
  // too big for 32 bits gets the same message as "x", while 66 and -1 are read and then fail the
  // range 0 to 65.
  const SCase cases[] = {
      {CommandEntries("  ", " ", "x"), "Command must have a name", EIcon::Exclamation, 0},
      {CommandEntries("wave~", " ", "x"), "Please choose a function before proceeding", EIcon::Stop, 1},
      {CommandEntries("wave~", "do_wave", "x"), "This field is not permitted to have a tilde (~) character in it",
       EIcon::Exclamation, 0},
      {CommandEntries("wave", "do wave", "1"), "This field is not permitted to have a blank in it", EIcon::Exclamation,
       1},
      {CommandEntries("wave", "do_wave", "x"), "Please enter an integer.", EIcon::Exclamation, 3},
      {CommandEntries("wave", "do_wave", "99999999999"), "Please enter an integer.", EIcon::Exclamation, 3},
      {CommandEntries("wave", "do_wave", "66"), "Please enter an integer between 0 and 65.", EIcon::Exclamation, 3},
      {CommandEntries("wave", "do_wave", "-1"), "Please enter an integer between 0 and 65.", EIcon::Exclamation, 3},
  };
  for (const SCase& c : cases) {
    STableCheck check = CheckTableEntries(CommandFields(), c.entries, limits_, NameRuleOf<CCommand>(tables_, nullptr));
    EXPECT_FALSE(check.passed) << c.message;
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(check.icon, c.icon) << c.message;
    // The index points at the entry that was refused, counted in the order of CommandEntries.
    EXPECT_EQ(check.field, c.field) << c.message;
  }
}

// A new entry may not take a name the table holds in any case; an edited one may keep its own
// name, even one the table holds twice, but not take another entry's.
TEST_F(TableEditorsTest, NamesAreUniqueExceptAnEntryKeepingItsOwn) {
  SNameRule newSkill = NameRuleOf<CSkill>(tables_, nullptr);
  EXPECT_TRUE(newSkill.taken("Fireball"));
  // Sized from the field list so that it stays in step with it. The entries left unset are not
  // checked, so the name alone decides the result.
  std::vector<TableEntry> entries(SkillNameFields().size());
  entries[0] = std::string("Fireball");
  // Skill names keep the case they were typed in, so the message says "Fireball" although the
  // table holds "fireball". Command names are put in lower case first.
  EXPECT_EQ(CheckTableEntries(SkillNameFields(), entries, limits_, newSkill).message,
            "There is already a skill called \"Fireball\"");
  // Names are compared whole here, unlike the slot lookup, where the beginning of a name is
  // enough.
  EXPECT_FALSE(newSkill.taken("fire"));

  // The pointer says which entry is being edited. Its own name is free in any case, so changing
  // just the capitals is allowed.
  SNameRule editFireball = NameRuleOf(tables_, &tables_.skills[1]);
  EXPECT_FALSE(editFireball.taken("fireball"));
  EXPECT_FALSE(editFireball.taken("Fireball"));
  EXPECT_TRUE(editFireball.taken("Cure Light"));

  // The other "purge" at index 3 does not block this one, since the name it keeps is its own.
  SNameRule editPurge = NameRuleOf(tables_, &tables_.commands[2]);
  EXPECT_FALSE(editPurge.taken("purge"));
  // "north" may not become "purge": the exemption covers the edited entry's own name and not
  // repeated names in general.
  EXPECT_TRUE(NameRuleOf(tables_, &tables_.commands[1]).taken("purge"));
}

TEST_F(TableEditorsTest, SocialOkChecksNameAndActorMessageAndKeepsMessagesAsTyped) {
  // The eight texts follow the order of SocialFields, with the name at 0, the actor's message at 1
  // and the last message at 7. The five between are empty, which is allowed.
  auto entries = [](const char* name, const char* charNoArg, const char* othersAuto) {
    return std::vector<TableEntry>{std::string(name), std::string(charNoArg), std::string(),     std::string(),
                                   std::string(),     std::string(),          std::string(),     std::string(othersAuto)};
  };
  SNameRule names = NameRuleOf<CSocial>(tables_, nullptr);
  EXPECT_EQ(CheckTableEntries(SocialFields(), entries(" ", " ", ""), limits_, names).message, "Social must have a name");
  EXPECT_EQ(CheckTableEntries(SocialFields(), entries("Wave", "  ", ""), limits_, names).message,
            "Social must have a \"Char no-arg\" entry.");
  // The tilde sits in the last field, so index 7 shows that the optional messages are checked as
  // well.
  STableCheck tilde = CheckTableEntries(SocialFields(), entries("Wave", "You wave.", "$n~"), limits_, names);
  EXPECT_EQ(tilde.message, "This field is not permitted to have a tilde (~) character in it");
  EXPECT_EQ(tilde.field, 7u);

  STableCheck check = CheckTableEntries(SocialFields(), entries(" Wave", " You wave. ", ""), limits_, names);
  ASSERT_TRUE(check.passed);
  CSocial social;
  StoreTableEntries(SocialFields(), check.values, social);
  EXPECT_EQ(social.name, "wave");
  // The name is trimmed and put in lower case, but a message keeps its outer spaces. Spaces alone
  // still count as no message, as the refusal above shows.
  EXPECT_EQ(social.charNoArg, " You wave. ");
}

// The low bits of a skill's flags hold four codes; the named flags start at bit 11.
TEST_F(TableEditorsTest, SkillFlagsWordHoldsCodesAndNamedFlags) {
  CSkill skill;
  // Bit 29 has a check box but no name, so the text line stays empty while the last box is ticked.
  // From bit 11 to bit 29 there are 19 bits, one for each box.
  skill.flags = 1 << 29;
  std::vector<TableValue> names = TableValues(SkillNameFields(), skill);
  const TableValue& flagsLine = names.back();
  EXPECT_EQ(FlagsToText(static_cast<uint64_t>(std::get<int64_t>(flagsLine)), SkillFlagNames()), "");
  std::vector<TableValue> boxes = TableValues(SkillFlagFields(), skill);
  ASSERT_EQ(boxes.size(), 19u);
  EXPECT_EQ(boxes.back(), TableValue(int64_t{1}));
  EXPECT_EQ(boxes.front(), TableValue(int64_t{0}));

  skill.flags = (1 << 11) | (1 << 28) | (7 << 3);  // water, pksensitive; action "change"
  // Shifting by 11 drops the codes and leaves bits 0 and 17 for the two names. The cast to
  // unsigned keeps a set top bit from being copied downwards by the shift.
  EXPECT_EQ(FlagsToText(static_cast<uint32_t>(skill.flags) >> 11, SkillFlagNames()), "water pksensitive");
  // Damage "cold" (2) and power "major" (3) leave the other bits as they were.
  std::vector<TableEntry> entries(SkillNameFields().size());
  // Looks the two fields up by label, so the test doesn't depend on where they stand in the list.
  // The other entries stay unset.
  for (size_t i = 0; i < SkillNameFields().size(); ++i) {
    const char* label = SkillNameFields()[i].look.label;
    if (std::string(label) == "Damage:") entries[i] = int64_t{2};
    if (std::string(label) == "Power:") entries[i] = int64_t{3};
  }
  entries[0] = std::string("frost");
  STableCheck check = CheckTableEntries(SkillNameFields(), entries, limits_, NameRuleOf<CSkill>(tables_, nullptr));
  ASSERT_TRUE(check.passed) << check.message;
  StoreTableEntries(SkillNameFields(), check.values, skill);
  // Damage 2 goes in unshifted and power 3 is shifted to bit 9. Action 7 at bit 3 had no entry and
  // survives, so an unset entry must leave its bits alone and not store 0.
  EXPECT_EQ(skill.flags, (1 << 11) | (1 << 28) | (7 << 3) | 2 | (3 << 9));
  EXPECT_EQ(skill.name, "frost");
}

// The function is checked only while its drop-down is on (spells and skills).
TEST_F(TableEditorsTest, SkillFunctionIsRequiredOnlyWhereOffered) {
  EXPECT_EQ(SkillFunctionList(kSkillTypeSpell), EList::Spell);
  EXPECT_EQ(SkillFunctionList(kSkillTypeSkill), EList::SmaugSkill);
  // Count serves as the answer for a type that has no function list.
  EXPECT_EQ(SkillFunctionList(kSkillTypeWeapon), EList::Count);

  // An unset function entry stands for a drop-down that is off and passes. A blank text in the
  // same place is an offered choice left empty and is refused. No name rule is passed here, so
  // repeated names are not looked at.
  std::vector<TableEntry> entries(SkillNameFields().size());
  entries[0] = std::string("  ");
  EXPECT_EQ(CheckTableEntries(SkillNameFields(), entries, limits_).message, "Skill/spell must have a name");
  entries[0] = std::string("frost");
  EXPECT_TRUE(CheckTableEntries(SkillNameFields(), entries, limits_).passed);
  entries[1] = std::string(" ");
  STableCheck check = CheckTableEntries(SkillNameFields(), entries, limits_);
  EXPECT_EQ(check.message, "Please choose a function before proceeding");
  EXPECT_EQ(check.icon, EIcon::Stop);
}

TEST_F(TableEditorsTest, AffectDialogKeepsTheCasterAndRefusesWhatTheFileCannotHold) {
  CSkillAffect affect = NewSkillAffect();
  // An offset of 1000 marks a location that applies to the caster. The dialog offers the plain
  // type, so choosing 12 for an affect at 1013 must store 1012 and not 12.
  affect.location = 1013;
  auto entries = [](TableEntry type, const char* duration, const char* modifier) {
    return std::vector<TableEntry>{type, std::string(duration), std::string(modifier), std::string("3")};
  };
  STableCheck check = CheckTableEntries(SkillAffectFields(), entries(int64_t{12}, "l*2", "-5"), limits_);
  ASSERT_TRUE(check.passed);
  StoreTableEntries(SkillAffectFields(), check.values, affect);
  EXPECT_EQ(affect.location, 1012);
  EXPECT_EQ(affect.bitVector, 3);

  struct SCase {
    std::vector<TableEntry> entries;
    const char* message;
  };
  // An unset type means that nothing was chosen. The modifier may not be blank, though the
  // duration may, and a quote is refused even in the middle of a text.
  const SCase cases[] = {
      {entries(std::nullopt, "", ""), "Please choose an affect type"},
      {entries(int64_t{12}, "", " "), "Modifier cannot be blank"},
      {entries(int64_t{12}, "1", "o'clock"), "This field is not permitted to have a quote (') character in it"},
  };
  for (const SCase& c : cases) EXPECT_EQ(CheckTableEntries(SkillAffectFields(), c.entries, limits_).message, c.message);
  // An affect without a duration applies once; the stock tables have such affects.
  EXPECT_TRUE(CheckTableEntries(SkillAffectFields(), entries(int64_t{13}, "", "200"), limits_).passed);
}

// An affect's flag number is the one bit the server sets (7 in the stock sanctuary spell), -1
// for none; a resistance modifier is a set of bits.
TEST_F(TableEditorsTest, AffectRowsNameTheCasterTheAffectBitAndResistBits) {
  CSkillAffect caster = NewSkillAffect();
  caster.location = 1013;
  caster.bitVector = 7;
  // The columns are location, modifier, duration and flag. Both zeros come from the new affect.
  EXPECT_EQ(AffectRow(caster, lookups_), (std::vector<std::string>{"hit (caster)", "0", "0", "Sanctuary"}));
  caster.bitVector = -1;
  EXPECT_EQ(AffectRow(caster, lookups_)[3], "");
  // A flag number without a name is shown with its value, so the row doesn't look as if no flag
  // were set.
  caster.bitVector = 63;
  EXPECT_EQ(AffectRow(caster, lookups_)[3], "Unknown=63");
  CSkillAffect resist = NewSkillAffect();
  resist.location = 27;
  // 3 is bits 0 and 1, which gives "Fire Cold". A modifier that is a formula, such as "l/2", can't
  // be split into bits and is shown as written.
  resist.modifier = "3";
  EXPECT_EQ(AffectRow(resist, lookups_)[1], "Fire Cold");
  resist.modifier = "l/2";
  EXPECT_EQ(AffectRow(resist, lookups_)[1], "l/2");
}

TEST_F(TableEditorsTest, SkillRowsSortByColumnWithTiesFallingThrough) {
  const std::vector<CSkill> skills = {
      MakeSkill("Bash", kSkillTypeSkill, 5, 1),  MakeSkill("armor", kSkillTypeSpell, 5, 1),
      MakeSkill("blind", kSkillTypeSpell, 5, 1), MakeSkill("acid", kSkillTypeSpell, 2, 3),
      MakeSkill("common", kSkillTypeTongue, 0)};
  EXPECT_EQ(SkillRow(skills[0], lookups_), (std::vector<std::string>{"Skill", "Bash", "5", "1"}));
  using Order = std::vector<size_t>;
  // The orders are lists of indexes into the vector, which itself is not rearranged. Types sort by
  // their shown name: "Skill" comes before "Spell" although its number, 2, is the higher one.
  EXPECT_EQ(SkillRowOrder(skills, lookups_, 0, true), (Order{0, 3, 1, 2, 4}));  // Type, then Name
  // Case is ignored, so "Bash" falls between "armor" and "blind" and not ahead of both.
  EXPECT_EQ(SkillRowOrder(skills, lookups_, 1, true), (Order{3, 1, 0, 2, 4}));
  EXPECT_EQ(SkillRowOrder(skills, lookups_, 2, true), (Order{4, 3, 0, 1, 2}));  // Slot, Type, Name
  EXPECT_EQ(SkillRowOrder(skills, lookups_, 3, true), (Order{4, 0, 1, 2, 3}));  // Affects, Slot, Type, Name
  // Descending is the exact reverse of the line above; the ties are turned round too, so "blind"
  // now comes before "armor" and "Bash".
  EXPECT_EQ(SkillRowOrder(skills, lookups_, 3, false), (Order{3, 2, 1, 0, 4}));
}

TEST_F(TableEditorsTest, CommandRowsSortByLevelThenCodeThenName) {
  const std::vector<CCommand> commands = {MakeCommand("b", "do_x", 5), MakeCommand("a", "do_x", 5),
                                          MakeCommand("c", "DO_A", 5), MakeCommand("d", "do_z", 1)};
  using Order = std::vector<size_t>;
  // Level 1 puts "d" first. Among the three at level 5, "DO_A" leads because case is ignored, and
  // the two with "do_x" are settled by name, "a" before "b".
  EXPECT_EQ(CommandRowOrder(commands, 2, true), (Order{3, 2, 1, 0}));
  EXPECT_EQ(CommandRowOrder(commands, 1, true), (Order{2, 1, 0, 3}));
  EXPECT_EQ(CommandRowOrder(commands, 0, false), (Order{3, 2, 0, 1}));
  EXPECT_EQ(CommandRow(commands[2]), (std::vector<std::string>{"c", "DO_A", "5"}));
}

TEST_F(TableEditorsTest, ChangesKeepTheTableSortedAndMarkItChanged) {
  // Returns the index where the entry landed. "Mail" goes between "look" and "north", so its
  // capital letter doesn't move it to the front.
  EXPECT_EQ(AddTableEntry(tables_, MakeCommand("Mail", "do_mail", 1)), 1u);
  EXPECT_TRUE(tables_.commandsChanged);
  EXPECT_EQ(tables_.commands[1].name, "Mail");

  // Cleared by hand so that the next checks see what replacing does by itself. An equal entry
  // keeps its place and leaves the mark off.
  tables_.commandsChanged = false;
  EXPECT_EQ(ReplaceTableEntry(tables_, 0, tables_.commands[0]), 0u);
  EXPECT_FALSE(tables_.commandsChanged);
  CCommand renamed = tables_.commands[0];
  renamed.name = "zap";
  // The new name moves the entry behind the other four, so the index returned is 4. A caller that
  // goes on with the old index would reach a different command.
  EXPECT_EQ(ReplaceTableEntry(tables_, 0, renamed), 4u);
  EXPECT_TRUE(tables_.commandsChanged);
  EXPECT_EQ(tables_.commands.back().name, "zap");

  DeleteTableEntry<CSkill>(tables_, 0);
  // After the first deletion the remaining skill has moved down to index 0, so the same index
  // empties the table.
  DeleteTableEntry<CSkill>(tables_, 0);
  EXPECT_TRUE(tables_.skills.empty());
  EXPECT_TRUE(tables_.skillsChanged);
  EXPECT_EQ(SkillDeleteQuestion(MakeSkill("fireball", kSkillTypeSpell, 26), lookups_),
            "OK to delete the Spell \"fireball\"?");
}

}  // namespace
