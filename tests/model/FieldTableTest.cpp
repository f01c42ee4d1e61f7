// The field tables: every field of every item kind reads what was set and nothing else, the
// bounds and text rules a form applies, the texts a form shows, and the object value slots.
#include <set>
#include <tuple>

#include "ModelFixture.h"
#include "model/FieldTable.h"
#include "model/ObjectValues.h"
#include "model/ResetCommands.h"
#include "tables/ItemTypes.h"
#include "tables/Limits.h"

using namespace modeltest;

namespace {

// The loops over this array and the switch in ItemOf cover the same kinds, with the Count end mark
// left out. A kind added to the enumeration has to be added in both places: left out here its
// table goes untested, and left out of ItemOf it would be tested against the mobile.
constexpr EItemView kAllKinds[] = {
    EItemView::Area, EItemView::Mobile, EItemView::Object, EItemView::ObjectAffect,
    EItemView::ObjectExtraDescription, EItemView::Room, EItemView::RoomExit, EItemView::RoomMap,
    EItemView::Reset, EItemView::Shop, EItemView::Repair, EItemView::Help, EItemView::MUDProgram};

// Holds one small document per test. The references are filled by member initialisers, which run
// after the base class constructor and before SetUp, so doc must already exist when the base
// constructor returns.
class FieldTableTest : public AreaTest {
 protected:
  CMobile& mobile = AddMobile(*doc, 3001);
  CMUDObject& object = AddObject(*doc, 3010);
  CRoom& room = AddRoom(*doc, 3001);
  // Declared after room because members are initialised in declaration order and this one uses
  // room. Direction 0 is the one that has to read as "North" in the text test.
  CExit& exit = AddExitTo(room, 0, 3001);
  CReset& reset = AddReset(*doc, 'M', 3001, 1, 3001);

  // One item of the kind, held by the document.
  CMUDitem& ItemOf(EItemView kind) {
    // The mobile, object, room, exit and reset are the shared fixture members, while the other
    // list-held kinds get a new entry appended on each call. Call it once per kind and keep the
    // reference: a second call for Shop would yield a different shop from the one just changed.
    switch (kind) {
      case EItemView::Area: return *doc->areaHeader;
      case EItemView::Mobile: return mobile;
      case EItemView::Object: return object;
      case EItemView::ObjectAffect: return Append(object.affects, object);
      case EItemView::ObjectExtraDescription: return Append(room.extraDescriptions, room);
      case EItemView::Room: return room;
      case EItemView::RoomExit: return exit;
      case EItemView::RoomMap: return Append(room.roomMaps, room);
      case EItemView::Reset: return reset;
      case EItemView::Shop: return Append(doc->shopList, *doc);
      case EItemView::Repair: return Append(doc->repairList, *doc);
      case EItemView::Help: return Append(doc->helpList, *doc);
      case EItemView::MUDProgram: return Append(mobile.programs, mobile);
      case EItemView::Count: break;
    }
    return mobile;
  }

  // A value the field accepts that differs from the current one.
  FieldValue OtherValue(const SField& field, const CMUDitem& item) const {
    // The rules below run from the most to the least restrictive, starting from the current value
    // so that the result is sure to differ. A set that did nothing would otherwise go unnoticed.
    FieldValue current = field.Get(item);
    if (const auto* text = std::get_if<std::string>(&current)) {
      // A field limited to one character cannot grow by an "x", so its text is replaced: "Q"
      // becomes "R" and anything else becomes "Q".
      if (field.maxLength && field.maxLength(workspace.limits) == size_t{1}) return std::string(*text == "Q" ? "R" : "Q");
      if (field.kind == EFieldKind::NameList) return *text + "x~";  // one more name
      return *text + "x";
    }
    int64_t number = std::get<int64_t>(current);
    if (field.bounds) {
      // The low end is taken unless the field already holds it. With bounds 0 to 25, a value of 13
      // gives 0 and a value of 0 gives 1. This needs a range of at least two numbers, which even 0
      // to 1 satisfies.
      SBounds bounds = *field.bounds(workspace.limits);
      return number == bounds.low ? bounds.low + 1 : bounds.low;
    }
    // A choice is kept to its first two numbers instead of counting upwards, which could run past
    // the last choice: 0 gives 1, and any other number gives 0.
    if (field.kind == EFieldKind::Choice) return number == 0 ? int64_t{1} : int64_t{0};
    return number + 1;
  }
};

TEST_F(FieldTableTest, EveryFieldReadsWhatWasSetAndNothingElseMoves) {
  for (EItemView kind : kAllKinds) {
    const CFieldTable& table = FieldTableOf(kind);
    ASSERT_EQ(table.Kind(), kind);
    ASSERT_FALSE(table.Fields().empty());
    CMUDitem& item = ItemOf(kind);
    // Names have to be unique within one kind, so the set starts empty for each table. Two kinds
    // may share a name, as Mobile and Help both have "level".
    std::set<std::string> names;
    for (const SField& field : table.Fields()) {
      SCOPED_TRACE(std::string(item.GetTypeName()) + "." + field.name);
      EXPECT_TRUE(names.insert(field.name).second) << "name used twice";
      // Compares addresses, so Find must return the table's own row and not an equal copy. With a
      // name used twice, one of the two rows would fail here as well.
      EXPECT_EQ(table.Find(field.name), &field);
      // Leaves the loop before OtherValue and Set, since there is nothing to write through such a
      // row.
      if (field.IsReadOnly()) {
        // A read-only row shows a text and holds nothing of its own.
        EXPECT_EQ(field.kind, EFieldKind::ReadOnlyText);
        EXPECT_TRUE(std::holds_alternative<std::string>(field.Get(item)));
        continue;
      }
      // The type of value that Get returns has to agree with IsText, because OtherValue and the
      // forms' checks pick their rules by text or number.
      EXPECT_EQ(std::holds_alternative<std::string>(field.Get(item)), field.IsText());
      if (field.kind == EFieldKind::Flags) {
        // Count is the end mark of the enumeration, so a flags row still holding it names no flag
        // table to show. The list check below works the same way.
        EXPECT_NE(field.flags, EFlags::Count);
      }
      if (field.kind == EFieldKind::ListValue) {
        EXPECT_NE(field.list, EList::Count);
      }
      if (field.kind == EFieldKind::Choice) {
        EXPECT_FALSE(field.choices.empty());
      }

      // A snapshot of the whole table, taken again before each set. Values are not put back
      // afterwards, so later fields start from what earlier rounds left, and comparing with the
      // state at the start of the test would fail.
      std::vector<FieldValue> before;
      for (const SField& each : table.Fields()) before.push_back(each.Get(item));
      FieldValue value = OtherValue(field, item);
      field.Set(item, value);
      EXPECT_EQ(field.Get(item), value);
      size_t i = 0;
      for (const SField& each : table.Fields()) {
        // Read-only rows are skipped because their text can follow from the field just set. The
        // field itself is skipped because it was meant to change.
        if (&each != &field && !each.IsReadOnly()) {
          EXPECT_EQ(each.Get(item), before[i]) << each.name << " moved too";
        }
        // Advances for skipped rows too, since before holds an entry for each row of the table.
        // Moving it inside the condition would compare fields with their neighbours' values.
        ++i;
      }
    }
  }
}

TEST_F(FieldTableTest, BoundsComeFromTheLimits) {
  // These two limits come back as the upper ends of "level" (50) and "profitBuy" (400) in the rows
  // below, which shows that the bounds functions read the limits passed to them and not fixed
  // numbers.
  workspace.limits.general.maxlevel = 50;
  workspace.limits.shops.maxprofitbuy = 400;
  struct Case {
    EItemView kind;
    const char* name;
    int64_t low;
    int64_t high;
  };
  const Case cases[] = {
      {EItemView::Mobile, "vnum", 1, 2147483647},      {EItemView::Mobile, "level", 0, 50},
      {EItemView::Mobile, "strength", 0, 25},          {EItemView::Mobile, "armorClass", -300, 300},
      {EItemView::Mobile, "acBash", -300, 300},        {EItemView::Mobile, "savePoisonDeath", -30, 30},
      {EItemView::Object, "condition", 0, 100},        {EItemView::Room, "teleVnum", 0, 2147483647},
      {EItemView::Shop, "profitBuy", 1, 400},          {EItemView::Shop, "openHour", 0, 23},
      {EItemView::Repair, "profitFix", 1, 1000},       {EItemView::Area, "resetFrequency", 0, 60},
      {EItemView::Area, "highEconomy", 0, 999999999},  {EItemView::Area, "version", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SField* field = FieldTableOf(c.kind).Find(c.name);
    ASSERT_NE(field, nullptr);
    // A fatal check, because bounds is a function pointer that may be null for an unbounded field
    // and is called on the next line.
    ASSERT_NE(field->bounds, nullptr);
    std::optional<SBounds> bounds = field->bounds(workspace.limits);
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->low, c.low);
    EXPECT_EQ(bounds->high, c.high);
  }
  // Every bounded field of every kind takes its ends and refuses one past them.
  for (EItemView kind : kAllKinds) {
    for (const SField& field : FieldTableOf(kind).Fields()) {
      // Fields without a bounds function have no range of their own. Their 32-bit limit is covered
      // by the "gold" row of the next test.
      if (!field.bounds) continue;
      SCOPED_TRACE(field.name);
      SBounds bounds = *field.bounds(workspace.limits);
      std::string message = Format("Please enter an integer between %lld and %lld.",
                                   static_cast<long long>(bounds.low), static_cast<long long>(bounds.high));
      // The low end goes in as a number and the high end as text, so both forms of input that
      // CheckFieldValue takes are tried at an accepted edge.
      EXPECT_TRUE(CheckFieldValue(field, bounds.low, workspace.limits).passed);
      EXPECT_TRUE(CheckFieldValue(field, std::to_string(bounds.high), workspace.limits).passed);
      // Comparing the message also proves the refusal, as an accepted value has an empty one. The
      // sums are done in 64 bits, so one past 2147483647 is 2147483648 and does not wrap round to
      // a negative number that might hit another rule.
      EXPECT_EQ(CheckFieldValue(field, bounds.low - 1, workspace.limits).message, message);
      EXPECT_EQ(CheckFieldValue(field, bounds.high + 1, workspace.limits).message, message);
    }
  }
}

TEST_F(FieldTableTest, TextAndNumberRulesGiveTheFormsMessages) {
  struct Case {
    EItemView kind;
    const char* name;
    FieldValue value;
    const char* message;  // empty: accepted
    // What an accepted value turns into. Refused rows leave it as {}, and it is not compared for
    // them.
    FieldValue stored;
  };
  // The length rows sit on both sides of the edge: 80 characters are refused and 79 pass, coming
  // back with a capital first letter. Accepted values can differ from the input, as " 12 " becomes
  // the number 12 and exit flags 2 become 33, so it is the value in the check's result that
  // counts.
  const Case cases[] = {
      {EItemView::Mobile, "name", std::string("guard~"), "This field is not permitted to have a tilde (~) character in it", {}},
      {EItemView::Mobile, "longDescription", std::string(80, 'a'), "Please enter no more than 79 characters.", {}},
      {EItemView::Mobile, "longDescription", std::string(79, 'a'), "", "A" + std::string(78, 'a')},
      {EItemView::Mobile, "level", std::string("ten"), "Please enter an integer.", {}},
      {EItemView::Mobile, "level", std::string(" 12 "), "", int64_t{12}},
      {EItemView::MUDProgram, "arguments", std::string("   "), "This field may not be blank.", {}},
      {EItemView::MUDProgram, "arguments", std::string("  100 "), "", std::string("100")},
      {EItemView::MUDProgram, "arguments", std::string(1001, '1'), "Please enter no more than 1000 characters.", {}},
      {EItemView::RoomMap, "entry", std::string("xy"), "Please enter no more than 1 characters.", {}},
      {EItemView::RoomMap, "entry", std::string(" x "), "", std::string("x")},
      {EItemView::Object, "material", std::string("iron~"), "This field is not permitted to have a tilde (~) character in it", {}},
      {EItemView::Help, "level", int64_t{-5}, "", int64_t{-5}},
      // Numbers are held in 32 bits.
      {EItemView::Mobile, "gold", int64_t{5000000000}, "Please enter an integer between -2147483648 and 2147483647.", {}},
      // What no area file can hold.
      {EItemView::Shop, "keeper", int64_t{0}, "A keeper must be a mobile: enter its vnum (1 or more).", {}},
      {EItemView::Repair, "keeper", int64_t{-3}, "A keeper must be a mobile: enter its vnum (1 or more).", {}},
      {EItemView::Shop, "keeper", int64_t{3001}, "", int64_t{3001}},
      {EItemView::MUDProgram, "progType", int64_t{0},
       "An in_file_prog program is kept in a file of its own, which an area file cannot hold: choose another "
       "program type.", {}},
      {EItemView::Help, "keywords", std::string(" \t "), "This field may not be blank.", {}},
      {EItemView::Help, "keywords", std::string("$ money"),
       "Help keywords may not start with \"$\", which ends the helps of an area file.", {}},
      {EItemView::Reset, "command", std::string("X"), "The reset command must be one of M, O, P, G, E, D, R, T and H.", {}},
      {EItemView::Reset, "command", std::string("g"), "The reset command must be one of M, O, P, G, E, D, R, T and H.", {}},
      // Stored as every form reads it back.
      {EItemView::Help, "keywords", std::string("  \r\nmagic missile"), "", std::string("magic missile")},
      {EItemView::Mobile, "description", std::string("a tall guard.\r\n"), "", std::string("A tall guard.\r\n")},
      {EItemView::RoomExit, "flags", int64_t{2}, "", int64_t{33}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + testing::PrintToString(c.value));
    const SField* field = FieldTableOf(c.kind).Find(c.name);
    ASSERT_NE(field, nullptr);
    SFieldCheck check = CheckFieldValue(*field, c.value, workspace.limits);
    EXPECT_EQ(check.message, c.message);
    // Ties the two results together: a check passes exactly when it gives no message, so a refusal
    // cannot be silent.
    EXPECT_EQ(check.passed, std::string(c.message).empty());
    if (check.passed) {
      EXPECT_EQ(check.value, c.stored);
    }
  }
}

TEST_F(FieldTableTest, TextsAreWhatTheFormShows) {
  mobile.sex = 2;
  // Two bits are set to show how several flags are joined: the text is both names with a space
  // between them, "Npc Sentinel".
  mobile.act = 0b11;
  object.values[3] = 1;
  doc->areaHeader->climateWind = 3;
  CRepair& repair = Append(doc->repairList, *doc);
  repair.repairType = 0;
  struct Case {
    // A pointer to the common base class lets one table hold items of several kinds. The loop then
    // finds the field table from the item itself instead of from a listed kind.
    const CMUDitem* item;
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {&mobile, "sex", "female"},        {&mobile, "act", "Npc Sentinel"},
      {&mobile, "vnum", "3001"},         {doc->areaHeader.get(), "climateWind", "breezy"},
      {&repair, "repairType", "standard"}, {&exit, "direction", "North"},
      {&reset, "command", "M"},
  };
  for (const Case& c : cases) {
    const SField* field = FieldTableOf(*c.item).Find(c.name);
    ASSERT_NE(field, nullptr) << c.name;
    EXPECT_EQ(FieldText(*field, *c.item), c.text) << c.name;
  }
  repair.repairType = 2;  // outside the fixed texts: nothing shown
  EXPECT_EQ(FieldText(*FieldTableOf(repair).Find("repairType"), repair), "");
}

TEST_F(FieldTableTest, ShownFieldsFollowTheAreaType) {
  const CFieldTable& mobiles = FieldTableOf(EItemView::Mobile);
  // "defenses" and "manaPlus" are asked about in both area types and give opposite answers, so a
  // ShownIn that ignored its argument would fail on either one.
  EXPECT_TRUE(mobiles.Find("defenses")->ShownIn(EAreaType::Smaug));
  EXPECT_FALSE(mobiles.Find("defenses")->ShownIn(EAreaType::Rom));
  EXPECT_TRUE(mobiles.Find("form")->ShownIn(EAreaType::Rom));
  EXPECT_FALSE(mobiles.Find("speaks")->ShownIn(EAreaType::Rom));
  EXPECT_TRUE(mobiles.Find("manaPlus")->ShownIn(EAreaType::Rom));
  EXPECT_FALSE(mobiles.Find("manaPlus")->ShownIn(EAreaType::Smaug));
  EXPECT_FALSE(FieldTableOf(EItemView::Area).Find("resetMessage")->ShownIn(EAreaType::Rom));
}

// What the forms do with a field beyond editing it comes from its row: the slot an object
// value or reset number stands for is the one it edits, a vnum commit belongs to an item with
// a vnum of its own, and the teleport fields follow the room's Teleport flag.
TEST_F(FieldTableTest, BehaviourRowsMatchWhatTheFieldEdits) {
  // Each slot gets a number that tells its place, so reading a field reveals which slot it edits:
  // index 3 holds 103. The reset slots start from 200, which keeps the two groups apart.
  for (size_t index = 0; index < kObjectValueCount; ++index) object.values[index] = static_cast<int32_t>(100 + index);
  for (EResetSlot slot : kResetSlots) reset.*ResetSlotMember(slot) = 200 + static_cast<int32_t>(slot);
  for (EItemView kind : kAllKinds) {
    CMUDitem& item = ItemOf(kind);
    for (const SField& field : FieldTableOf(kind).Fields()) {
      SCOPED_TRACE(field.name);
      // Compares two truths, so it fails both ways: when a "vnum" field of a kind with its own
      // vnum lacks the OwnVnum commit, and when any other field has it.
      EXPECT_EQ(field.commit == ECommit::OwnVnum, VnumKindOf(kind) && std::string_view(field.name) == "vnum");
      auto index = static_cast<int64_t>(field.assist.index);
      if (field.assist.kind == EAssist::ObjectValue) {
        // A row whose assist index is 3 must read 103. If it read 102, the form would label one
        // object value while editing another.
        EXPECT_EQ(field.Get(item), FieldValue(100 + index));
      }
      if (field.assist.kind == EAssist::ResetArgument) {
        EXPECT_EQ(field.Get(item), FieldValue(200 + index));
      }
      bool namesVnum = field.kind == EFieldKind::MobileVnum || field.kind == EFieldKind::ObjectVnum ||
                       field.kind == EFieldKind::RoomVnum;
      // Also holds in both directions: the three vnum field kinds must have the vnum assist, and
      // no other field kind may have it.
      EXPECT_EQ(field.assist.kind == EAssist::Vnum, namesVnum);
    }
  }
  const SField& teleport = *FieldTableOf(EItemView::Room).Find("teleDelay");
  EXPECT_FALSE(teleport.EnabledFor(room));
  // Adds the flag to those the room already has. The first check needs a room without it, which
  // holds here because the loop above reads fields and sets none.
  room.flags |= kRoomTeleport;
  EXPECT_TRUE(teleport.EnabledFor(room));
}

// Uses plain TEST, as the slots depend on the area type, item type and index alone and need no
// document.
TEST(ObjectValueSlotTest, LabelsAndChoosersFollowTheItemTypeAndTheAreaType) {
  struct Case {
    EAreaType area;
    int32_t itemType;
    size_t index;
    const char* label;
    EFieldKind kind;
  };
  // The same numbers can mean different things in the two area types: type 29, index 3 is a room
  // vnum in ROM and has no label in SMAUG. A slot without a meaning gives an empty label and a
  // plain number field.
  const Case cases[] = {
      {EAreaType::Smaug, 2, 1, "Spell 1:", EFieldKind::Skill},
      {EAreaType::Smaug, 5, 0, "Condition:", EFieldKind::WeaponCondition},
      {EAreaType::Smaug, 15, 2, "Key vnum:", EFieldKind::ObjectVnum},
      {EAreaType::Smaug, 17, 3, "Poison?:", EFieldKind::YesNo},
      {EAreaType::Smaug, 60, 5, "Spell:", EFieldKind::Skill},
      {EAreaType::Smaug, 29, 3, "", EFieldKind::Number},
      {EAreaType::Rom, 3, 2, "Current charges:", EFieldKind::Number},
      {EAreaType::Rom, 5, 4, "Flags:", EFieldKind::Flags},
      {EAreaType::Rom, 26, 4, "Spell 4:", EFieldKind::ListValue},
      {EAreaType::Rom, 29, 3, "Room vnum:", EFieldKind::RoomVnum},
      {EAreaType::Rom, 18, 0, "Keep?:", EFieldKind::YesNo},
      {EAreaType::Rom, 60, 0, "", EFieldKind::Number},
  };
  for (const Case& c : cases) {
    SObjectValueSlot slot = ObjectValueSlot(c.area, c.itemType, c.index);
    // Compares the characters, since the labels are C strings and EXPECT_EQ would compare their
    // addresses.
    EXPECT_STREQ(slot.label, c.label) << c.itemType << "/" << c.index;
    EXPECT_EQ(slot.kind, c.kind) << c.itemType << "/" << c.index;
  }
  EXPECT_STREQ(ObjectValueSlot(EAreaType::Rom, 18, 0).question, "Keep?");
  EXPECT_EQ(ObjectValueSlot(EAreaType::Rom, 5, 4).flags, EFlags::WeaponFlags);
}

// Renumbering's list of the references it leaves reads what the values name from the same
// table as the form; the spell values the file forms write by name agree with its spell slots.
TEST(ObjectValueSlotTest, WhatValuesNameComesFromTheSameTable) {
  // Turns the entries into tuples, which can be compared as whole vectors. A missing, extra or
  // reordered entry therefore fails the test.
  auto named = [](EAreaType area) {
    std::vector<std::tuple<int32_t, int, EVnumKind>> found;
    for (const SValueVnum& value : ValueVnumsOf(area)) found.emplace_back(value.itemType, value.valueIndex, value.kind);
    return found;
  };
  using Named = std::vector<std::tuple<int32_t, int, EVnumKind>>;
  EXPECT_EQ(named(EAreaType::Smaug), (Named{{15, 2, EVnumKind::Object}}));
  EXPECT_EQ(named(EAreaType::Rom),
            (Named{{15, 2, EVnumKind::Object}, {29, 3, EVnumKind::Room}, {29, 4, EVnumKind::Object}}));
  // The ROM portal's key names an object for the server while its row stays a plain number.
  EXPECT_EQ(ObjectValueSlot(EAreaType::Rom, 29, 4).kind, EFieldKind::Number);

  // Runs through item types 0 to 99 in each area type, including numbers that no item uses, for
  // which both sides must agree on having no spells.
  for (EAreaType area : kAreaTypes)
    for (int32_t itemType = 0; itemType < 100; ++itemType) {
      std::vector<int> spells;
      for (size_t index = 0; index < kObjectValueCount; ++index) {
        SObjectValueSlot slot = ObjectValueSlot(area, itemType, index);
        // A spell slot shows up in two ways: as a Skill field, or as a list value taken from the
        // ROM skill list. Testing the field kind alone would miss the second sort. Indexes are
        // collected in rising order, so SpellValueIndexes has to list them that way too.
        if (slot.kind == EFieldKind::Skill || slot.list == EList::RomSkill) spells.push_back(static_cast<int>(index));
      }
      std::span<const int> written = SpellValueIndexes(area, itemType);
      EXPECT_EQ(spells, std::vector<int>(written.begin(), written.end())) << AreaTypeName(area) << " " << itemType;
    }
}

}  // namespace

TEST(NameListTest, EncodingKeepsEmptyNamesAndEmptyLists) {
  // An empty list and a list holding one empty name are different values and must encode to
  // different texts. The last list puts an empty name between two others and a space inside a
  // name, so neither may be dropped or split on.
  const std::vector<std::vector<std::string>> lists = {{}, {""}, {"Darkwood"}, {"a b", "", "c"}};
  for (const auto& names : lists) EXPECT_EQ(DecodeNameList(EncodeNameList(names)), names);
  // The last name counts even without a tilde after it, so text that ends early does not lose a
  // name.
  EXPECT_EQ(DecodeNameList("a~b"), (std::vector<std::string>{"a", "b"}));
}
