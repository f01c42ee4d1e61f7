/*
 * Checks the shape of the built-in tables and the rules for looking things up in them and for
 * adding rows. The shape tests walk the enum values in order and compare each table with an
 * expected section name and capacity or run of values. The lookup tests use the built-in contents
 * as data, so changing a built-in name or its position can break them. The row tests build lists
 * of their own, passing the running counter from one AddLine call to the next.
 */
#include <gtest/gtest.h>

#include "platform/ErrorException.h"
#include "tables/Tables.h"

namespace {

// The contents of the built-in tables are pinned once, by the golden output of `tarnwick-cli
// tables` (tests/cli/TablesCliTest.cpp); here only their shape.
struct SListShape {
  EList list;
  const char* section;
};

// The rows follow the order of EList, because the test uses the enum value as the index. A new
// list needs its row at the same position here.
const SListShape kListShapes[] = {
    {EList::Constants, "constants"},     {EList::Sex, "sex"},
    {EList::Size, "size"},               {EList::Race, "race"},
    {EList::Class, "class"},             {EList::Position, "position"},
    {EList::Special, "special"},         {EList::Weapon, "weapon"},
    {EList::Liquid, "liquid"},           {EList::AttackList, "attacklist"},
    {EList::Item, "item"},               {EList::WearList, "wearlist"},
    {EList::Affects, "affects"},         {EList::WeaponCondition, "weaponcondition"},
    {EList::ArmourCondition, "armourcondition"}, {EList::FoodCondition, "foodcondition"},
    {EList::AffectWhere, "affectwhere"}, {EList::Sector, "sector"},
    {EList::Direction, "direction"},     {EList::SkillType, "skilltype"},
    {EList::Spell, "spell"},             {EList::SmaugSkill, "smaugskill"},
    {EList::RomSkill, "romskill"},       {EList::Program, "program"},
};

TEST(BuiltinTables, EveryListHasItsSectionAndConsecutiveValues) {
  CTables tables;
  // Asserted before the loop, which would otherwise read past the end of kListShapes if a list had
  // been added without a row.
  ASSERT_EQ(std::size(kListShapes), kValueListCount);
  for (size_t i = 0; i < kValueListCount; ++i) {
    const SListShape& shape = kListShapes[i];
    SCOPED_TRACE(shape.section);
    ASSERT_EQ(shape.list, static_cast<EList>(i)) << "shapes must follow registry order";
    EXPECT_STREQ(CTables::SectionName(shape.list), shape.section);
    const CValueList& list = tables.List(shape.list);
    // Constants is the one list that starts empty; every other list must have at least one row.
    EXPECT_EQ(list.Size() == 0, shape.list == EList::Constants);
    // Only the step between neighbours is checked, not the first value, as a list need not start
    // at 0: the wear list includes -1 for "(none)".
    for (size_t row = 1; row < list.Size(); ++row)
      EXPECT_EQ(list.Entries()[row].value, list.Entries()[row - 1].value + 1) << list.Entries()[row].name;
  }
}

TEST(BuiltinTables, FlagTablesHaveTheirSectionAndCapacity) {
  struct SFlagShape {
    EFlags table;
    const char* section;
    int capacity;
  } shapes[] = {
      {EFlags::Act, "act", 64},          {EFlags::Affect, "affect", 64},  {EFlags::Attack, "attack", 64},
      {EFlags::Defense, "defense", 64},  {EFlags::Parts, "parts", 32},    {EFlags::Resist, "resist", 32},
      {EFlags::Language, "language", 32}, {EFlags::Object, "object", 64}, {EFlags::Wear, "wear", 32},
      {EFlags::Room, "room", 32},        {EFlags::Exit, "exit", 32},      {EFlags::Area, "area", 32},
      {EFlags::Form, "form", 32},        {EFlags::Furniture, "furniture", 32},
      {EFlags::Container, "container", 32}, {EFlags::WeaponFlags, "weaponflags", 32},
      {EFlags::Portal, "portal", 32},
  };
  ASSERT_EQ(std::size(shapes), kFlagTableCount);
  CTables tables;
  for (size_t i = 0; i < kFlagTableCount; ++i) {
    const SFlagShape& shape = shapes[i];
    SCOPED_TRACE(shape.section);
    // As with the lists, the position in shapes must equal the enum value.
    ASSERT_EQ(shape.table, static_cast<EFlags>(i));
    EXPECT_STREQ(CTables::SectionName(shape.table), shape.section);
    EXPECT_EQ(CTables::Capacity(shape.table), shape.capacity);
    // No name beyond the capacity.
    const auto& names = tables.Flags(shape.table).Names();
    // The names may be stored in more slots than the table's capacity; a 32-flag table must leave
    // the slots from bit 32 on empty. The loop does nothing when there are no such slots.
    for (size_t bit = static_cast<size_t>(shape.capacity); bit < names.size(); ++bit) EXPECT_TRUE(names[bit].empty());
  }
}

TEST(Registry, FindsTablesByExactLowerCaseSectionName) {
  CTables tables;
  for (size_t i = 0; i < kFlagTableCount; ++i) {
    // Count belongs to no table, so a match below shows that the lookup set which.
    EFlags table = static_cast<EFlags>(i), which = EFlags::Count;
    // The addresses are compared: the lookup must return this object's own table, so that changes
    // made through it take effect.
    EXPECT_EQ(tables.FindFlags(CTables::SectionName(table), &which), &tables.Flags(table));
    EXPECT_EQ(which, table);
  }
  for (size_t i = 0; i < kValueListCount; ++i) {
    EList list = static_cast<EList>(i), which = EList::Count;
    EXPECT_EQ(tables.FindList(CTables::SectionName(list), &which), &tables.List(list));
    EXPECT_EQ(which, list);
  }
  // The name must already be in lower case, and each lookup searches only its own kind: "sex" is a
  // list and "act" a flag table, so neither is found by the other call.
  EXPECT_EQ(tables.FindFlags("Act"), nullptr);
  EXPECT_EQ(tables.FindFlags("sex"), nullptr);
  EXPECT_EQ(tables.FindList("act"), nullptr);
  EXPECT_EQ(tables.FindList(""), nullptr);
}

TEST(Registry, ResetRestoresEveryBuiltInAfterChanges) {
  CTables tables;
  // The changes cover both directions: names and rows that the reset must bring back, and others
  // that it must remove, including one in the constants, which are empty by default.
  tables.Flags(EFlags::Room).Clear();
  tables.Flags(EFlags::Act).SetName(40, "Extra");
  tables.List(EList::Sex).Clear();
  tables.List(EList::Constants).Add("big", 1000);
  tables.List(EList::Program).Add("extra_prog", 99);
  tables.ResetTablesToDefaults();

  const CTables fresh;
  for (size_t i = 0; i < kFlagTableCount; ++i)
    EXPECT_EQ(tables.Flags(static_cast<EFlags>(i)).Names(), fresh.Flags(static_cast<EFlags>(i)).Names());
  for (size_t i = 0; i < kValueListCount; ++i) {
    const CValueList& list = tables.List(static_cast<EList>(i));
    const CValueList& expected = fresh.List(static_cast<EList>(i));
    // Equal sizes are required before the rows are compared by index.
    ASSERT_EQ(list.Size(), expected.Size()) << CTables::SectionName(static_cast<EList>(i));
    for (size_t row = 0; row < list.Size(); ++row) {
      EXPECT_EQ(list.Entries()[row].name, expected.Entries()[row].name);
      EXPECT_EQ(list.Entries()[row].value, expected.Entries()[row].value);
    }
  }
}

// Case is ignored with or without abbreviation. An abbreviation must be the start of the list's
// name, so "standing up" does not match a shorter entry, and an empty text matches nothing.
TEST(ValueListLookups, ValueOfMatchesExactlyOrByAbbreviationInListOrder) {
  CTables tables;
  struct SCase {
    EList list;
    const char* name;
    bool abbreviation;
    bool found;
    int32_t value;
  } cases[] = {
      {EList::Direction, "NORTH", false, true, 0},
      {EList::Direction, "nor", false, false, 0},
      {EList::Direction, "nor", true, true, 0},
      {EList::Position, "s", true, true, 3},  // stunned comes before sleeping and sitting
      {EList::Position, "", true, false, 0},
      {EList::Position, "standing up", true, false, 0},
      {EList::Program, "greet_prog", false, true, 8},
      {EList::WearList, "dual wield", false, true, 18},
      {EList::WearList, "(NONE)", false, true, -1},
      {EList::RomSkill, "Acid", true, true, 1},
  };
  for (const SCase& c : cases) {
    // A value that no case expects shows that the result is written even when nothing is found, as
    // 0.
    int32_t value = 12345;
    EXPECT_EQ(tables.List(c.list).ValueOf(c.name, c.abbreviation, value), c.found) << c.name;
    EXPECT_EQ(value, c.value) << c.name;
  }
}

// The program list has greet_prog in two rows. The name for 24 is greet_prog, yet looking that
// name up gives 8, so going from value to name and back can change the value. With the fallback,
// an unknown sex becomes "none" and the empty constants list gives "0"; without it the number is
// kept in the text, as in "Unknown=99".
TEST(ValueListLookups, NameOfFindsFirstRowOrFallsBack) {
  CTables tables;
  struct SCase {
    EList list;
    int64_t value;
    bool fallback;
    bool found;
    const char* name;
  } cases[] = {
      {EList::Program, 24, false, true, "greet_prog"},
      {EList::Sex, 99, false, false, "Unknown=99"},
      {EList::Sex, 99, true, false, "none"},
      {EList::WearList, -1, false, true, "(none)"},
      {EList::Constants, 5, true, false, "0"},
      {EList::Constants, 5, false, false, "Unknown=5"},
      {EList::Sex, -7, false, false, "Unknown=-7"},
  };
  for (const SCase& c : cases) {
    // Starts as the opposite of the expected answer, so that a result left unset fails.
    bool found = !c.found;
    EXPECT_EQ(tables.List(c.list).NameOf(c.value, c.fallback, &found), c.name);
    EXPECT_EQ(found, c.found) << c.name;
  }
  EXPECT_TRUE(tables.List(EList::WearList).Contains(-1));
  EXPECT_FALSE(tables.List(EList::WearList).Contains(26));
}

TEST(FlagText, NamesSetBitsLowestFirstWithSeparatorForUnnamedBits) {
  CTables tables;
  const CFlagNames& act = tables.Flags(EFlags::Act);
  EXPECT_EQ(FlagsToText(0, act), "");
  EXPECT_EQ(FlagsToText((1u << 0) | (1u << 5), act), "Npc Aggressive");
  // Bit 3 has no name in the act table but still adds its separator, hence the trailing space.
  // Code that compares these texts must keep it.
  EXPECT_EQ(FlagsToText((1u << 0) | (1u << 3), act), "Npc ");
  // Bit 35 needs a 64-bit operand, since shifting a 32-bit value that far is undefined.
  EXPECT_EQ(FlagsToText((uint64_t{1} << 35) | 1u, tables.Flags(EFlags::Affect)), "Blind Venomshield");
}

// A bare name takes the counter plus one, and a row with a value sets the counter, so "a=1" then
// "b" gives 1 and 2. Spaces around the name and value are dropped. A number is read as far as its
// digits go: "12abc" gives 12 and a lone sign gives 0. Text that does not start like a number must
// name an earlier row, in any case. Only rows with a value are checked for duplicate names.
TEST(ValueListRows, AddLineParsesRowsAndCarriesTheCounter) {
  struct SCase {
    std::vector<std::string> rows;
    std::vector<SValueEntry> expected;
    const char* error;  // message of the last row, or nullptr
  } cases[] = {
      {{"a=1", "b"}, {{"a", 1}, {"b", 2}}, nullptr},
      {{"first", "second"}, {{"first", 0}, {"second", 1}}, nullptr},
      {{"x = +5 "}, {{"x", 5}}, nullptr},
      {{"y=12abc", "z"}, {{"y", 12}, {"z", 13}}, nullptr},
      {{"neg=-3", "next"}, {{"neg", -3}, {"next", -2}}, nullptr},
      {{"sign=-"}, {{"sign", 0}}, nullptr},
      {{"a=7", "b=A"}, {{"a", 7}, {"b", 7}}, nullptr},  // a value named by an earlier row
      {{"w=3", "w"}, {{"w", 3}, {"w", 4}}, nullptr},     // a bare name is not checked
      {{"=5"}, {}, "Invalid list item format \"=5\" - null name"},
      {{"y="}, {}, "Invalid list item format \"y=\" - null value"},
      {{"z=north"}, {}, "Invalid list item format \"z=north\" - bad value"},
      {{"w", "w=2"}, {{"w", 0}}, "List item \"w\" is already in this list with value 0"},
      {{"a", "A = 9"}, {{"a", 0}}, "List item \"A\" is already in this list with value 0"},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.rows.back());
    CValueList list;
    // Starting at -1 gives a bare first row the value 0.
    int32_t counter = -1;
    std::string error;
    try {
      // A row that throws ends the loop, so the error belongs to the last row of the case.
      for (const std::string& row : c.rows) list.AddLine(row, counter, nullptr);
    } catch (const CErrorException& e) {
      error = e.Message();
    }
    EXPECT_EQ(error, c.error ? c.error : "");
    // Rows added before the error stay in the list, and the failing row adds nothing.
    ASSERT_EQ(list.Size(), c.expected.size());
    for (size_t i = 0; i < list.Size(); ++i) {
      EXPECT_EQ(list.Entries()[i].name, c.expected[i].name);
      EXPECT_EQ(list.Entries()[i].value, c.expected[i].value);
    }
  }
}

// big is 1000 in the constants and 5 in the list, so giant shows which is searched first. The
// counter then follows the value found, giving after 1001.
TEST(ValueListRows, ConstantsAreSearchedBeforeTheListItself) {
  CValueList constants;
  int32_t counter = -1;
  constants.AddLine("big=1000", counter, nullptr);
  CValueList list;
  // The counter belongs to the caller, and each list starts with its own.
  counter = -1;
  list.AddLine("big=5", counter, &constants);
  list.AddLine("giant=big", counter, &constants);
  list.AddLine("after", counter, &constants);
  EXPECT_EQ(list.ValueOf("giant"), 1000);
  EXPECT_EQ(list.ValueOf("after"), 1001);
}

// The list runs from best to worst while conditions count upwards, so condition c is looked up as
// 13 - c: 13 becomes 0, the superb entry, and 1 becomes 12, the broken one. Out of range, the text
// shows the converted number, so condition 0 gives "Unknown=13" and 14 gives "Unknown=-1".
TEST(WeaponConditions, AreReadFromTheEndOfTheList) {
  CTables tables;
  EXPECT_EQ(tables.WeaponConditionName(13), "in superb condition");
  EXPECT_EQ(tables.WeaponConditionName(1), "broken");
  EXPECT_EQ(tables.WeaponConditionName(0), "Unknown=13");
  EXPECT_EQ(tables.WeaponConditionName(14), "Unknown=-1");
  // The way back uses the same subtraction: entry 0 is condition 13 and entry 12 is condition 1.
  EXPECT_EQ(tables.WeaponConditionFromEntry(0), 13);
  EXPECT_EQ(tables.WeaponConditionFromEntry(12), 1);
}

}  // namespace
