// Summary lines, type names and add captions of every item kind, and the values summary of
// objects, over the built-in tables.
#include <functional>

#include "ModelFixture.h"

using namespace modeltest;

namespace {

class SummaryTest : public AreaTest {
 protected:
  // A second open area, "Eastwood", holding room 4001 "The Square", mobile 4002 and object
  // 4003 "sword long" (short description "a long sword").
  std::unique_ptr<CTarnwickDoc> other = MakeArea(workspace, "Eastwood", 4000, 4099);

  // Mobile 3001 and room 3001 share a number on purpose: each kind is looked up on its own, so a
  // reset can name both. Object 3010 goes in before 3011, and the tests below take the front of
  // each list as their subject, so another item placed ahead of these would change the expected
  // texts.
  void SetUp() override {
    AddRoom(*other, 4001, "The Square");
    AddMobile(*other, 4002, "the baker");
    AddObject(*other, 4003, "a long sword").name = "sword long";
    AddRoom(*doc, 3001, "The Temple");
    AddMobile(*doc, 3001, "the guard");
    AddObject(*doc, 3010, "a sword");
    AddObject(*doc, 3011, "a chest");
  }
};

TEST_F(SummaryTest, FixedSummariesTypeNamesAndCaptions) {
  CMobile& mobile = *doc->mobileList.front();
  CMUDObject& object = *doc->objectList.front();
  CRoom& room = *doc->roomList.front();
  // The parts from here on are built with their parent but never pushed into its lists. Summaries
  // and captions must therefore come from the item and its parent or document alone, not from its
  // place in a list.
  auto map = std::make_unique<CRoomMap>(room);
  map->mapVnum = 12;
  auto description = std::make_unique<CExtraDescription>(object);
  description->keywords = "sign plaque";
  auto help = std::make_unique<CHelp>(*doc);
  auto program = std::make_unique<CMUDprogram>(mobile);
  auto affect = std::make_unique<CAffect>(object);
  auto exit = std::make_unique<CExit>(room);
  auto reset = std::make_unique<CReset>(*doc);
  auto shop = std::make_unique<CShop>(*doc);
  auto repair = std::make_unique<CRepair>(*doc);

  struct Case {
    const CMUDitem* item;
    // Affects, exits and resets leave it null, because their texts vary by field and have tables
    // of their own further down.
    const char* summary;  // nullptr: not checked here
    const char* typeName;
    const char* addCaption;
    bool canAdd;
    bool canDuplicate;
  };
  // Apart from the map number and the keywords, the parts keep their constructor defaults, so the
  // rows also pin those: a program starts as "fight 100", and a shop or repair starts with keeper
  // 0, which matches no mobile. The two flags are independent: a room map can be duplicated but
  // takes no children.
  const Case cases[] = {
      {doc->areaHeader.get(), "Area", "area", "", false, false},
      {&mobile, "#3001 the guard", "mobile", "mob program", true, true},
      {&object, "#3010 a sword", "object", "affect/description/program", true, true},
      {&room, "#3001 The Temple", "room", "description/exit/map/program", true, true},
      {map.get(), "#12", "room map", "", false, true},
      {description.get(), "Desc: sign plaque", "description", "", false, true},
      {help.get(), "new help topic", "help", "", false, false},
      {program.get(), "fight 100", "program", "program", true, true},
      {affect.get(), nullptr, "affect", "", false, true},
      {exit.get(), nullptr, "exit", "", false, true},
      {reset.get(), nullptr, "reset", "reset", true, true},
      {shop.get(), "#0 (not in area)", "shop", "", false, false},
      {repair.get(), "#0 (not in area)", "repair", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeName);
    // Comparing a std::string with a null char pointer is undefined, so the unchecked rows have to
    // be skipped here.
    if (c.summary) {
      EXPECT_EQ(c.item->GetSummary(), c.summary);
    }
    // These two return C strings; the STREQ form compares their characters, where EXPECT_EQ would
    // compare addresses.
    EXPECT_STREQ(c.item->GetTypeName(), c.typeName);
    EXPECT_STREQ(c.item->GetAddCaption(), c.addCaption);
    EXPECT_EQ(c.item->CanAddChild(), c.canAdd);
    EXPECT_EQ(c.item->CanDuplicate(), c.canDuplicate);
  }
}

TEST_F(SummaryTest, AffectSummaries) {
  CMUDObject& object = *doc->objectList.front();
  struct Case {
    EAreaType areaType;
    int32_t location;
    int64_t modifier;
    int32_t where;
    const char* summary;
  };
  // Some locations read the modifier as a bit set: for 26, 0b11 has bits 0 and 1 and gives "Blind
  // Invisible"; for 27, 0b101 has bits 0 and 2 and gives "Fire Electricity"; a zero set leaves the
  // quotes empty. Elsewhere it is a signed number. The bracketed kind taken from "where" appears
  // in the area type 2 rows only.
  const Case cases[] = {
      {EAreaType{1}, 1001, 2, 1, "Affects: strength (caster) by 2"},
      {EAreaType{1}, 26, 0b11, 1, "Affects: affected 'Blind Invisible'"},
      {EAreaType{1}, 27, 0b101, 1, "Affects: resistant to \"Fire Electricity\""},
      {EAreaType{1}, 29, 0, 1, "Affects: susceptible to \"\""},
      {EAreaType{1}, 18, -3, 1, "Affects: hitroll by -3"},
      {EAreaType{1}, 18, (int64_t{1} << 32) | 7, 1, "Affects: hitroll by 7"},  // the low 32 bits
      {EAreaType{1}, 999, 1, 1, "Affects: Unknown=999 by 1"},
      {EAreaType{2}, 1, 2, 1, "Affects: strength  [object] by 2"},
      {EAreaType{2}, 1, 2, 99, "Affects: strength  [affects] by 2"},  // unknown kind: the first name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.summary);
    // The area type lives in the document, not in the affect, so it is set for each row; a row
    // that left it out would be formatted by the type of the row before.
    doc->areaType = c.areaType;
    CAffect affect(object);
    affect.location = c.location;
    affect.modifier = c.modifier;
    affect.where = c.where;
    EXPECT_EQ(affect.GetSummary(), c.summary);
  }
}

TEST_F(SummaryTest, ExitSummaryNamesTheDestinationWhereverItIs) {
  CRoom& room = *doc->roomList.front();
  struct Case {
    int32_t direction;
    const char* keywords;
    int32_t toVnum;
    const char* summary;
  };
  // The number is shown in all rows. The area name is added only when the room lies in another
  // open area, as for 4001, and 9999 is found nowhere. Keywords appear in parentheses after the
  // direction only when there are some.
  const Case cases[] = {
      {0, "", 4001, "North to #4001 (The Square [Eastwood])"},
      {2, "door gate", 3001, "South (door gate) to #3001 (The Temple)"},
      {5, "", 9999, "Down to #9999 (not in area)"},
      {42, "", 3001, "Unknown=42 to #3001 (The Temple)"},
  };
  for (const Case& c : cases) {
    CExit exit(room);
    exit.direction = c.direction;
    exit.keywords = c.keywords;
    exit.toVnum = c.toVnum;
    EXPECT_EQ(exit.GetSummary(), c.summary);
  }
}

TEST_F(SummaryTest, ResetSummariesByCommand) {
  struct Case {
    char command;
    int32_t argument1, argument2, argument3;
    const char* summary;
  };
  // Arguments 1 and 3 are the thing and its target for M, O and P. For E, argument 3 is the wear
  // place (16 gives Wield); for D, argument 2 is the direction and argument 3 the lock state; for
  // R, argument 2 is the exit count. Items of this area read "#3010 a sword", those of another
  // area drop the number and add the area, and such an object goes by its keywords, "sword long".
  // A command without a text of its own, T, prints its raw numbers; the 0 after the letter is a
  // field the row does not set.
  const Case cases[] = {
      {'M', 3001, 1, 3001, "Mob: #3001 the guard => #3001 The Temple"},
      {'M', 4002, 1, 4001, "Mob: the baker [Eastwood] => The Square [Eastwood]"},
      {'O', 9999, 0, 9998, "Object: #9999 (not in area) => #9998 (not in area)"},
      {'O', 4003, 0, 3001, "Object: sword long [Eastwood] => #3001 The Temple"},
      {'P', 3010, 1, 3011, "Put: #3010 a sword => #3011 a chest"},
      {'G', 3010, 1, 0, "-- Give:  #3010 a sword"},
      {'E', 3010, 1, 16, "-- Equip: #3010 a sword (Wield)"},
      {'E', 3010, 1, 99, "-- Equip: #3010 a sword (Unknown=99)"},
      {'D', 3001, 0, 0, "Door: #3001 The Temple/North => open"},
      {'D', 3001, 1, 1, "Door: #3001 The Temple/East => closed"},
      {'D', 3001, 2, 2, "Door: #3001 The Temple/South => closed and locked"},
      {'D', 3001, 3, 3, "Door: #3001 The Temple/West => Bad lock"},
      {'R', 3001, 1, 0, "Rand: #3001 The Temple (1 exit)"},
      {'R', 3001, 4, 0, "Rand: #3001 The Temple (4 exits)"},
      {'R', 3001, 0, 0, "Rand: #3001 The Temple (0 exits)"},
      {'T', 7, 8, 9, "T 0 7 8 9"},
  };
  for (const Case& c : cases) {
    // A new reset for each row keeps the fields that the table does not set at their defaults.
    CReset reset(*doc);
    reset.command = c.command;
    reset.argument1 = c.argument1;
    reset.argument2 = c.argument2;
    reset.argument3 = c.argument3;
    EXPECT_EQ(reset.GetSummary(), c.summary);
  }
}

TEST_F(SummaryTest, ShopAndRepairNameTheirKeeperFromAnyOpenArea) {
  CShop shop(*doc);
  CRepair repair(*doc);
  shop.keeper = repair.keeper = 3001;
  EXPECT_EQ(shop.GetSummary(), "#3001 the guard");
  EXPECT_EQ(repair.GetSummary(), "#3001 the guard");
  // A keeper from another area keeps its number and gets no area tag, unlike the same mobile in a
  // reset. Below, 3000 misses because no mobile has that number in either area.
  shop.keeper = 4002;
  EXPECT_EQ(shop.GetSummary(), "#4002 the baker");
  shop.keeper = 3000;
  EXPECT_EQ(shop.GetSummary(), "#3000 (not in area)");
}

TEST_F(SummaryTest, ProgramSummaryDropsTheProgSuffixOnly) {
  CMUDprogram program(*doc->mobileList.front());
  // The arguments stay the same for all rows; only the type changes, so any difference between the
  // summaries comes from the type name.
  program.arguments = "p hello";
  struct Case {
    int32_t type;
    const char* summary;
  };
  // 1 act_prog, 8 greet_prog; 999 names nothing.
  for (const Case& c : {Case{1, "act p hello"}, Case{8, "greet p hello"}, Case{999, "Unknown=999 p hello"}}) {
    // Type 1 is "act_prog", which loses "_prog" and becomes "act p hello". An unknown type has no
    // suffix to lose and shows its number.
    program.progType = c.type;
    EXPECT_EQ(program.GetSummary(), c.summary);
  }
}

TEST_F(SummaryTest, ValuesSummaryByItemType) {
  // The second argument is the slot number that the type 1 rows use to name a spell: 70 finds
  // "acid blast" and 3 finds "bless".
  workspace.serverData.skills = {Skill("acid blast", 70), Skill("bless", 3)};
  CMUDObject& object = *doc->objectList.front();
  struct Case {
    EAreaType areaType;
    int32_t itemType;
    // Values a row leaves out are zero, so {50} means 50 followed by five zeros.
    std::array<int32_t, 6> values;
    const char* summary;
  };
  // In a spell list -1 is skipped: 70, -1, 3 gives two names, each followed by a space, while a
  // list with no known spell gives 'NONE' without one. Area type 2 names "acid blast" by 1 instead
  // of 70. Armor values change sign, so 5 reads -5 and -2 reads 2. Weapon flags 0b11 show only in
  // area type 2. Item type 13 has no text.
  const Case cases[] = {
      {EAreaType{1}, 1, {0, 0, -1}, "Hours left: infinite"},
      {EAreaType{1}, 1, {0, 0, 24}, "Hours left: 24"},
      {EAreaType{1}, 2, {10, 70, -1, 3}, "Level 10, spell(s): 'acid blast' 'bless' "},
      {EAreaType{1}, 10, {10, -1, -1, -1}, "Level 10, spell(s): 'NONE'"},
      {EAreaType{1}, 26, {1, 5, 5, 5}, "Level 1, spell(s): 'NONE'"},  // slot 5 names no skill
      {EAreaType{2}, 2, {10, 1, -1, 3}, "Level 10, spell(s): 'acid blast' 'bless' "},
      {EAreaType{1}, 3, {5, 3, 4, 70}, "Level: 5, charges: 3, max charges: 4, spell: 'acid blast'"},
      {EAreaType{1}, 4, {5, 3, 4, -1}, "Level: 5, charges: 3, max charges: 4, spell: 'NONE'"},
      {EAreaType{1}, 5, {0, 1, 4, 3, 0b11}, "Attack: 1d4, weapon type: slash"},
      {EAreaType{2}, 5, {0, 2, 6, 2, 0b11}, "Attack: 2d6, weapon type: stab, flags: Flaming Frost"},
      {EAreaType{2}, 5, {0, 2, 6, 99, 0}, "Attack: 2d6, weapon type: Unknown=99"},
      {EAreaType{1}, 9, {5, 3}, "AC: -5, current AC: -3"},
      {EAreaType{1}, 9, {-2, 0}, "AC: 2, current AC: 0"},
      {EAreaType{1}, 15, {50}, "Capacity: 50"},
      {EAreaType{1}, 17, {20, 5}, "Capacity: 20, quantity 5"},
      {EAreaType{1}, 19, {8}, "Food value: 8"},
      {EAreaType{1}, 60, {1, 2, 3, 4, 3, -1}, "Level 1, max charge: 2, charges: 3, delay: 4, spell(s): 'bless' "},
      {EAreaType{1}, 13, {1, 2, 3}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.summary);
    // One object serves all rows, so area type, item type and values are replaced together; the
    // same values read differently under another type.
    doc->areaType = c.areaType;
    object.itemType = c.itemType;
    object.values = c.values;
    EXPECT_EQ(object.GetValuesSummary(), c.summary);
  }
}

TEST_F(SummaryTest, DisplayNamesOfOtherAreas) {
  const CMUDObject* sword = other->FindObject(4003);
  EXPECT_EQ(CTarnwickDoc::ObjectDisplayName(sword), "sword long [Eastwood]");
  EXPECT_EQ(CTarnwickDoc::RoomDisplayName(other->FindRoom(4001)), "The Square [Eastwood]");
  EXPECT_EQ(CTarnwickDoc::MobileDisplayName(other->FindMobile(4002)), "the baker [Eastwood]");
  // An empty area name and a missing header must give the same text. The header is removed second,
  // so the last sword check also proves that the lookup copes without one.
  other->areaHeader->name.clear();
  EXPECT_EQ(CTarnwickDoc::ObjectDisplayName(sword), "sword long [untitled area]");
  other->areaHeader.reset();
  EXPECT_EQ(CTarnwickDoc::ObjectDisplayName(sword), "sword long [untitled area]");
  EXPECT_EQ(CTarnwickDoc::RoomDisplayName(nullptr), "(NULL ROOM)");
  EXPECT_EQ(CTarnwickDoc::MobileDisplayName(nullptr), "(NULL MOB)");
  EXPECT_EQ(CTarnwickDoc::ObjectDisplayName(nullptr), "(NULL OBJECT)");
}

}  // namespace
