// Converting areas between the SMAUG and the ROM form by meaning: the mappings of coded values,
// the structural rules, the warnings for what has no counterpart, and that the result reads
// back in the target form.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include "AreaReaderTest.h"
#include "formats/AreaWriter.h"
#include "model/FormConversion.h"
#include "model/ItemWarnings.h"
#include "platform/Text.h"
#include "serverdata/ServerTables.h"

namespace {

using namespace areatest;

// An empty optional becomes the text "(left out)", so a case table can state "no counterpart" as
// an ordinary expected name. A present value is looked up in the table passed in, which must be
// the target form's, since the two forms number the same meaning differently.
std::string NameIn(const CTables& tables, EList list, std::optional<int32_t> value) {
  return value ? tables.List(list).NameOf(*value, false) : "(left out)";
}

// Adds to the reader fixture a few known skills and a convert-and-write helper. The tests on
// single values call ConvertAreaForm directly on a document built by hand; the two whole-area
// tests go through Converted and then read the bytes back with LoadOk.
class FormConversionTest : public AreaReaderTest {
 protected:
  void SetUp() override {
    // The slots are the numbers SMAUG files use for spells: the potion in kSmaugArea casts 70, 20
    // and 300, and the ROM pill's 'acid blast' must come back as 70. The first two names exist in
    // ROM as well, while "dragonskin" does not and so provokes the warning. Change a slot here and
    // those areas must change with it.
    for (const auto& [slot, name] : {std::pair{70, "acid blast"}, {20, "sanctuary"}, {300, "dragonskin"}}) {
      CSkill skill;
      skill.slot = slot;
      skill.name = name;
      workspace.serverData.skills.push_back(skill);
    }
  }

  // Converts the document into the form and writes it there; the conversion's and the save's
  // warnings in warnings_.
  std::string Converted(CTarnwickDoc& doc, EAreaType to) {
    CItemWarnings conversion;
    // The conversion works in place, so the caller's document is in the target form afterwards. It
    // has to come before the save options and the write, which both work from the converted
    // document.
    ConvertAreaForm(doc, to, conversion);
    SAreaWriteOptions options = AreaSaveOptions(doc);
    // The ROM header carries this name: the SMAUG to ROM test expects the output to begin with
    // "#AREA" and then "converted.are~".
    options.fileName = "converted.are";
    SAreaWriteResult result = WriteArea(doc, options);
    // Assigned, not appended, so Warned answers for the latest conversion. Joining both texts lets
    // a test ask for a warning without caring whether the conversion or the save raised it.
    warnings_ = conversion.text + result.warnings;
    return std::string(result.Bytes());
  }
  bool Warned(const std::string& part) const { return warnings_.find(part) != std::string::npos; }

  std::string warnings_;
};

// One row per coded field and meaning: the name in the source form, the name in the target
// form (or none, for a value with no counterpart).
TEST_F(FormConversionTest, CodedValuesGoToTheEntryOfTheSameMeaning) {
  struct SCase {
    EList list;
    EAreaType from;
    const char* name;
    const char* expected;
  };
  // For the first row, ValueOfMeaning takes ROM's "drink" and returns the number of that meaning
  // in the SMAUG table, which NameIn turns into "drinkcon". Several pairs run in both directions,
  // as a mapping that works one way says nothing about the way back.
  const SCase cases[] = {
      {EList::Item, kRom, "drink", "drinkcon"},        {EList::Item, kSmaug, "drinkcon", "drink"},
      {EList::Item, kRom, "npc_corpse", "corpse"},     {EList::Item, kSmaug, "corpse_pc", "pc_corpse"},
      {EList::Item, kRom, "map", "map"},               {EList::Item, kRom, "portal", "portal"},
      {EList::Item, kRom, "jewelry", "(left out)"},    {EList::Item, kSmaug, "herb", "(left out)"},
      {EList::Position, kRom, "stand", "standing"},    {EList::Position, kSmaug, "resting", "rest"},
      {EList::Sector, kSmaug, "In rough water", "water noswim"}, {EList::Sector, kRom, "inside", "In a room"},
      {EList::Sector, kSmaug, "Underwater", "(left out)"},
      {EList::Special, kRom, "spec_nasty", "(left out)"}, {EList::Special, kSmaug, "spec_fido", "spec_fido"},
      {EList::Sex, kRom, "female", "female"},          {EList::Liquid, kSmaug, "dark ale", "dark ale"},
      {EList::Weapon, kRom, "polearm", "polearm"},     {EList::AttackList, kRom, "slash", "slash"},
      {EList::Race, kSmaug, "dwarf", "dwarf"},         {EList::Race, kSmaug, "halfling", "(left out)"},
      {EList::RomSkill, kSmaug, "acid blast", "acid blast"},
      {EList::Affects, kRom, "saves", "save_spell"},   {EList::Affects, kRom, "save_petri", "save_para"},
      {EList::Affects, kSmaug, "luck", "(left out)"},  {EList::Affects, kRom, "spell_affect", "(left out)"},
  };
  for (const SCase& each : cases) {
    SCOPED_TRACE(each.name);
    EAreaType to = each.from == kRom ? kSmaug : kRom;
    const CTables& target = workspace.TablesFor(to);
    // Names are compared instead of numbers, so a wrong entry shows up readably in the failure and
    // the rows do not depend on how a table is numbered.
    EXPECT_EQ(NameIn(target, each.list, ValueOfMeaning(each.list, each.name, each.from, target)), each.expected);
  }
}

TEST_F(FormConversionTest, FlagsGoToTheBitOfTheSameMeaning) {
  struct SCase {
    EFlags table;
    EAreaType from;
    const char* name;
    const char* expected;
  };
  const SCase cases[] = {
      {EFlags::Act, kSmaug, "Stayarea", "Stay_area"}, {EFlags::Act, kRom, "Stay_area", "Stayarea"},
      {EFlags::Room, kRom, "No_mob", "Nomob"},        {EFlags::Object, kSmaug, "Antigood", "Anti_good"},
      {EFlags::Exit, kSmaug, "nopass", "nopass"},     {EFlags::Act, kSmaug, "Mountable", "(left out)"},
  };
  for (const SCase& each : cases) {
    SCOPED_TRACE(each.name);
    const CTables& target = workspace.TablesFor(each.from == kRom ? kSmaug : kRom);
    std::optional<int> bit = BitOfMeaning(each.table, each.name, each.from, target);
    // The test is for the presence of a bit, not for its value: bit 0 is a valid flag and must not
    // be taken for "(left out)".
    EXPECT_EQ(bit ? target.Flags(each.table).Name(*bit) : "(left out)", each.expected);
  }
}

// ROM's fourth reset argument: the room limit of a mobile reset (0 loads none), the copies a
// container reset puts (0 puts none). SMAUG has neither: going there, a value that changes what
// loads is named; coming back, the value that does what SMAUG does.
TEST_F(FormConversionTest, FourthResetArgumentGoesByWhatTheServersLoad) {
  struct SCase {
    char command;
    int32_t limit;      // Arg2
    int32_t argument4;  // in ROM
    const char* warning;
    // After the trip through SMAUG the original Arg4 is gone, so this follows from the command and
    // Arg2 alone. In the mobile rows it is Arg2 but at least 1: limits 5, 2, 1 and 0 give 5, 2, 1
    // and 1. A container reset gives 1, and the object reset gives 0.
    int32_t fromSmaug;  // Arg4 in ROM of the same reset read from SMAUG
  };
  // A warning is due when dropping Arg4 changes what loads. With M 5 1, ROM stops at one mobile in
  // the room where SMAUG would go up to five, so it is named. With M 1 4 the world limit of 1
  // already holds the count below the room limit, so nothing is lost and nothing is said.
  const SCase cases[] = {
      {'M', 5, 1, "Room limit 1 (Arg4) has no SMAUG counterpart, left out", 5},
      {'M', 2, 0, "Room limit 0 (Arg4) has no SMAUG counterpart, left out", 2},
      {'M', 1, 1, nullptr, 1},
      {'M', 1, 4, nullptr, 1},
      {'M', 0, 0, nullptr, 1},
      {'P', 5, 3, "Count 3 (Arg4) has no SMAUG counterpart, left out: SMAUG puts one", 1},
      {'P', 5, 0, "Count 0 (Arg4) has no SMAUG counterpart, left out: SMAUG puts one", 1},
      {'P', 5, 1, nullptr, 1},
      {'O', 1, 0, nullptr, 0},
  };
  for (const SCase& each : cases) {
    SCOPED_TRACE(std::string(1, each.command) + " " + std::to_string(each.limit) + " " + std::to_string(each.argument4));
    CTarnwickDoc doc(workspace);
    doc.areaType = kRom;
    // The list owns the reset through a unique_ptr, and the conversion edits that same object, so
    // this reference can be checked after both conversions.
    CReset& reset = *doc.resetList.emplace_back(std::make_unique<CReset>(doc));
    reset.command = each.command;
    reset.argument2 = each.limit;
    reset.argument4 = each.argument4;
    CItemWarnings warnings;
    ConvertAreaForm(doc, kSmaug, warnings);
    // One comparison covers both kinds of row: with a warning, its exact wording must be found;
    // without one, even the word "Arg4" must be absent.
    EXPECT_EQ(warnings.text.find(each.warning ? each.warning : "Arg4") != std::string::npos, each.warning != nullptr)
        << warnings.text;
    // The argument must be cleared, not merely ignored, on the way to SMAUG. A leftover value
    // would survive in the document and hide what the conversion back to ROM chooses by itself.
    EXPECT_EQ(reset.argument4, 0);
    ConvertAreaForm(doc, kRom, warnings);
    EXPECT_EQ(reset.argument4, each.fromSmaug);
  }
}

// Object values of the item types both forms know but read differently: each target value by
// meaning, and what goes named.
TEST_F(FormConversionTest, ObjectValuesGoByWhatEachFormReadsThemAs) {
  using V = std::array<int32_t, 6>;
  struct SCase {
    EAreaType from;
    const char* type;
    V values;
    V expected;
    const char* warning;  // null: none of the type's values warned about
  };
  // Values that can be derived are filled in, and what cannot be kept is named. ROM money of 427
  // silver and 12 gold becomes 12 + 4 = 16 coins, with 27 silver left over and warned about; 400
  // silver divides evenly and passes quietly. SMAUG armor 4 is copied to all four ROM classes; an
  // original AC of 6 differs and is named, whereas 0 or an equal value is not. A SMAUG container
  // of 75 gets 75 and 100 as its ROM weight values, and a ROM container holding such defaults
  // converts back without a warning.
  const SCase cases[] = {
      {kSmaug, "armor", {5, 5, 0, 0, 0, 0}, {5, 5, 5, 5, 0, 0}, nullptr},
      {kSmaug, "armor", {4, 0, 0, 0, 0, 0}, {4, 4, 4, 4, 0, 0}, nullptr},
      {kSmaug, "armor", {4, 6, 0, 0, 0, 0}, {4, 4, 4, 4, 0, 0}, "Armor values Original AC 6 have no ROM counterpart"},
      {kRom, "armor", {7, 7, 7, 7, 0, 0}, {7, 7, 0, 0, 0, 0}, nullptr},
      {kRom, "armor", {8, 9, 8, 2, 0, 0}, {8, 8, 0, 0, 0, 0}, "Armor values AC bash 9, AC magic 2 have no SMAUG"},
      {kSmaug, "container", {75, 1, 3001, 0, 0, 0}, {75, 1, 3001, 75, 100, 0}, nullptr},
      {kSmaug, "container", {75, 0, -1, 4, 0, 0}, {75, 0, -1, 75, 100, 0}, "Container values Condition 4 have no ROM"},
      {kRom, "container", {50, 0, 0, 50, 100, 0}, {50, 0, 0, 0, 0, 0}, nullptr},
      {kRom, "container", {50, 0, 0, 5, 75, 0}, {50, 0, 0, 0, 0, 0},
       "Container values Max single weight 5, Weight multiplier % 75 have no SMAUG"},
      {kSmaug, "money", {5000, 0, 0, 0, 0, 0}, {0, 5000, 0, 0, 0, 0}, nullptr},
      {kSmaug, "money", {10, 2, 0, 0, 0, 0}, {0, 10, 0, 0, 0, 0}, "Money values Coin type 2 have no ROM"},
      {kRom, "money", {400, 12, 0, 0, 0, 0}, {16, 0, 0, 0, 0, 0}, nullptr},
      {kRom, "money", {427, 12, 0, 0, 0, 0}, {16, 0, 0, 0, 0, 0}, "Money values 27 of Silver value 427 have no SMAUG"},
      {kSmaug, "key", {2450, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "Key values Lock # 2450 have no ROM"},
      {kRom, "key", {2, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "Key values Keep? 2 have no SMAUG"},
      {kSmaug, "food", {10, 0, 0, 1, 0, 0}, {10, 10, 0, 1, 0, 0}, nullptr},
      {kRom, "food", {4, 8, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0}, "Food values Sate value 8 have no SMAUG"},
      {kSmaug, "pill", {5, -1, -1, -1, 12, 0}, {5, -1, -1, -1, -1, 0}, "Pill values Food value 12 have no ROM"},
      // A type without a rule keeps its values: both forms read a light's hours alike.
      {kSmaug, "light", {0, 0, 24, 0, 0, 0}, {0, 0, 24, 0, 0, 0}, nullptr},
  };
  for (const SCase& each : cases) {
    SCOPED_TRACE(std::string(each.type) + (each.from == kRom ? " from ROM" : " from SMAUG"));
    CTarnwickDoc doc(workspace);
    doc.areaType = each.from;
    CMUDObject& object = *doc.objectList.emplace_back(std::make_unique<CMUDObject>(doc));
    // The type number is looked up in the source form's table, because the conversion reads it
    // that way. Both it and the values have to be set before converting, as the type decides which
    // rule applies to the values.
    object.itemType = workspace.TablesFor(each.from).List(EList::Item).ValueOf(each.type);
    object.values = each.values;
    CItemWarnings warnings;
    ConvertAreaForm(doc, each.from == kRom ? kSmaug : kRom, warnings);
    EXPECT_EQ(object.values, each.expected);
    // Builds the start of the warning for this type, "armor" giving "Armor values". Rows without a
    // warning search for it, so an unrelated warning about the object does not fail them, but one
    // about its values does.
    std::string type = std::string(1, static_cast<char>(std::toupper(each.type[0]))) + (each.type + 1) + " values";
    if (each.warning) EXPECT_NE(warnings.text.find(each.warning), std::string::npos) << warnings.text;
    else EXPECT_EQ(warnings.text.find(type), std::string::npos) << warnings.text;
  }
}

// ROM weighs objects in tenths of a pound, SMAUG in pounds; a weight that is not whole pounds is
// rounded with a warning.
TEST_F(FormConversionTest, ObjectWeightGoesBetweenTenthsAndPounds) {
  struct SCase {
    EAreaType from;
    int32_t weight;
    int32_t expected;
    bool warned;
  };
  // Going to pounds, 15 tenths round up to 2 and 14 round down to 1. A weight of 3 would round to
  // 0 but becomes 1, so that an object with some weight does not turn weightless; a true 0 stays 0
  // without a warning.
  const SCase cases[] = {
      {kSmaug, 12, 120, false}, {kSmaug, 0, 0, false},  {kRom, 120, 12, false}, {kRom, 0, 0, false},
      {kRom, 15, 2, true},      {kRom, 14, 1, true},    {kRom, 3, 1, true},
  };
  for (const SCase& each : cases) {
    SCOPED_TRACE(std::to_string(each.weight) + (each.from == kRom ? " from ROM" : " from SMAUG"));
    CTarnwickDoc doc(workspace);
    doc.areaType = each.from;
    CMUDObject& object = *doc.objectList.emplace_back(std::make_unique<CMUDObject>(doc));
    object.weight = each.weight;
    CItemWarnings warnings;
    ConvertAreaForm(doc, each.from == kRom ? kSmaug : kRom, warnings);
    EXPECT_EQ(object.weight, each.expected);
    // Compares two booleans, so a warning on an exact weight such as 120 fails just as a missing
    // one on 15 does.
    EXPECT_EQ(warnings.text.find("tenths of a pound") != std::string::npos, each.warned) << warnings.text;
  }
}

// An equip reset keeps a wear location both forms have; on one the target lacks it becomes a
// give reset of the same object, as the target's server would only carry it.
TEST_F(FormConversionTest, EquipResetsOnWearLocationsTheTargetLacksBecomeGiveResets) {
  struct SCase {
    EAreaType from;
    const char* location;
    char command;
    const char* expected;  // the wear location in the target form; null for a give reset
  };
  // Names may differ in case between the forms ("Wield" and "wield") and still match. "(none)" is
  // an entry in both tables, so it stays an equip reset and is not mistaken for a missing
  // location.
  const SCase cases[] = {
      {kSmaug, "Wield", 'E', "wield"},   {kSmaug, "Finger-L", 'E', "finger-l"}, {kRom, "hold", 'E', "Hold"},
      {kSmaug, "Eyes", 'G', nullptr},    {kSmaug, "Dual Wield", 'G', nullptr},  {kSmaug, "Ankle-R", 'G', nullptr},
      {kRom, "float", 'G', nullptr},     {kSmaug, "(none)", 'E', "(none)"},
  };
  for (const SCase& each : cases) {
    SCOPED_TRACE(each.location);
    CTarnwickDoc doc(workspace);
    doc.areaType = each.from;
    CReset& reset = *doc.resetList.emplace_back(std::make_unique<CReset>(doc));
    reset.command = 'E';
    reset.argument1 = 200;
    reset.argument2 = 3;
    // Wear locations are numbered per form, so the number comes from the source table here and is
    // read back through the target table below.
    reset.argument3 = workspace.TablesFor(each.from).List(EList::WearList).ValueOf(each.location);
    CItemWarnings warnings;
    EAreaType to = each.from == kRom ? kSmaug : kRom;
    ConvertAreaForm(doc, to, warnings);
    EXPECT_EQ(reset.command, each.command);
    // Object and limit must come through a change of command untouched, since the give reset uses
    // the same two arguments.
    EXPECT_EQ(reset.argument1, 200);
    EXPECT_EQ(reset.argument2, 3);
    if (each.expected) {
      EXPECT_EQ(workspace.TablesFor(to).List(EList::WearList).NameOf(reset.argument3, false), each.expected);
      // A kept location must produce no warning of any kind, so the whole text is compared, not
      // searched.
      EXPECT_EQ(warnings.text, "");
    } else {
      // The wear location means nothing to a give reset, and the old number would be one of the
      // source form's, so it has to be cleared.
      EXPECT_EQ(reset.argument3, 0);
      std::string warning = Format("Wear location \"%s\" has no %s counterpart: object 200 given to the mobile instead",
                                   each.location, AreaTypeName(to));
      EXPECT_NE(warnings.text.find(warning), std::string::npos) << warnings.text;
    }
  }
}

// ROM reads vnums as 16-bit numbers: each item with or naming a higher one is named, and
// nothing is renumbered behind the builder's back. SMAUG holds them all.
TEST_F(FormConversionTest, VnumsAboveRomsHighestAreNamedNotRenumbered) {
  // High vnums are placed both as an item's own number and as a reference: key 40002 is named by
  // the chest and by the exit without being defined as an object. The pebble sits on the boundary,
  // 32767, in its own vnum and in its reset.
  const char* const area[] = {
      "#AREA Cliffs~", "",
      "#MOBILES", "#40000", "gull~", "a gull~", "A gull.", "~", "Grey.", "~",
      "1 0 0 S", "1 0 0 1d1+1 1d1+1", "0 0", "112 112 0", "#0", "",
      "#OBJECTS", "#40001", "chest~", "a chest~", "A chest.~", "~", "15 0 1", "50 0 40002 0", "10 10 0",
      "#32767", "pebble~", "a pebble~", "A pebble.~", "~", "13 0 1", "0 0 0 0", "1 1 0", "#0", "",
      "#ROOMS", "#40003", "Cliff~", "Windy.", "~", "0 0 1", "D0", "~", "~", "1 40002 3001", "S", "#0", "",
      "#RESETS", "M 0 40000 1 40003", "O 0 32767 1 3001", "S", "",
      "#SHOPS", "40000 0 0 0 0 0 120 90 0 23", "0", "",
      "#$",
  };
  std::string text;
  // Lines are joined with CRLF, so the reader is given DOS line ends here.
  for (const char* line : area) text += std::string(line) + "\r\n";
  CTarnwickDoc& doc = LoadOk(kSmaug, text);
  CItemWarnings toRom;
  ConvertAreaForm(doc, kRom, toRom);
  // There is one warning per item, however many of its numbers are too high: the chest names its
  // own vnum and its key together, and the mobile reset names both mobile and room. Entries that
  // start with a colon leave the item's label open.
  const char* const expected[] = {
      "a gull: Vnums above ROM's highest, 32767: vnum 40000 - renumber the area first (Area > Renumber)",
      "a chest: Vnums above ROM's highest, 32767: vnum 40001, Key vnum 40002 -",
      ": Vnums above ROM's highest, 32767: vnum 40003 -",
      ": Vnums above ROM's highest, 32767: key 40002 -",
      ": Vnums above ROM's highest, 32767: Mobile 40000, Room 40003 -",
      ": Vnums above ROM's highest, 32767: keeper 40000 -",
  };
  for (const char* warning : expected) EXPECT_NE(toRom.text.find(warning), std::string::npos) << warning << "\n" << toRom.text;
  // 32767 itself fits: the pebble and its reset are not named.
  size_t named = 0;
  // Finding the expected texts does not show that nothing else was named, so the occurrences are
  // counted too. The search resumes one character past the last hit, or it would find the same one
  // forever.
  for (size_t at = toRom.text.find("Vnums above"); at != std::string::npos; at = toRom.text.find("Vnums above", at + 1))
    ++named;
  EXPECT_EQ(named, std::size(expected)) << toRom.text;
  // The warnings advise renumbering; the vnum itself and the exit's key must still be the high
  // ones after the conversion.
  EXPECT_EQ(doc.mobileList.front()->vnum, 40000);
  EXPECT_EQ(doc.FindRoom(40003)->exits.front()->key, 40002);

  // A fresh collector keeps the ROM warnings out of this search, which expects to find none.
  CItemWarnings toSmaug;
  ConvertAreaForm(doc, kSmaug, toSmaug);
  EXPECT_EQ(toSmaug.text.find("Vnums above"), std::string::npos) << toSmaug.text;
  // A SMAUG configuration's own highest vnum holds the same way.
  ConvertAreaForm(doc, kRom, toRom);
  // The document has just been taken back to ROM so that the next call is a real conversion to
  // SMAUG again. With the limit at 40002, vnums 40000 to 40002 fit and room 40003 alone is too
  // high, so the mobile reset now names its room but no longer its mobile.
  workspace.LimitsFor(kSmaug).general.maxvnum = 40002;
  ConvertAreaForm(doc, kSmaug, toSmaug);
  EXPECT_NE(toSmaug.text.find("Vnums above SMAUG's highest, 40002: Room 40003 -"), std::string::npos)
      << toSmaug.text;
  // The chest is within the lowered limit. The collector already held the first SMAUG conversion's
  // text, but that had no vnum warning, so a hit here could come from the second conversion alone.
  EXPECT_EQ(toSmaug.text.find("vnum 40001"), std::string::npos) << toSmaug.text;
}

TEST_F(FormConversionTest, WeaponClassComesFromTheAttackType) {
  // A SMAUG weapon has no class of its own to convert, so ROM's is worked out from the attack. An
  // attack such as "bite", which suits none of the listed weapon kinds, falls to "exotic". The
  // sword in the area test below goes the same way, from "slash" to "sword".
  const std::pair<const char*, const char*> cases[] = {
      {"slash", "sword"}, {"pierce", "dagger"}, {"crush", "mace"}, {"chop", "axe"}, {"whip", "whip"}, {"bite", "exotic"}};
  for (const auto& [attack, weaponClass] : cases) EXPECT_STREQ(WeaponClassOfAttack(attack), weaponClass) << attack;
}

// A small area in which most items are there to meet one conversion rule: a level above ROM's
// maximum, a spell and an affect ROM lacks, an exit and a door reset in direction 6, ten exits to
// shuffle, and sections with no ROM form. The test below refers to these items by vnum, so a
// change here needs a matching one there.
const char* const kSmaugArea[] = {
    "#AREA Reed Marsh~", "", "#AUTHOR Tarn~", "", "#RANGES", "5 20 0 65", "$", "",
    "#RESETMSG Frogs croak.~", "", "#FLAGS", "0 15", "", "#ECONOMY 0 0", "",
    "#MOBILES", "#100", "heron~", "a heron~", "A heron stands here.", "~", "Tall.", "~",
    "67 0 0 C", "65 20 0 1d1+10 1d4+1", "0 0", "112 112 2", "13 13 13 13 13 13 13", "0 0 0 0 0",
    "0 3 0 0 1 1 0", "0 0 0 0 0 0 0 0", "> greet_prog 50~", "say Hello.", "~", "|", "#0", "",
    "#OBJECTS", "#200", "potion~", "a potion~", "A potion.~", "~", "10 0 1", "5 70 20 300", "1 10 0",
    "A", "31 2", "A", "24 -1",
    "#201", "sword~", "a sword~", "A sword.~", "~", "5 0 8193", "12 2 4 3", "5 10 0",
    "#202", "flask~", "a flask~", "A flask.~", "~", "17 0 1", "10 10 4 0", "1 10 0",
    "#203", "bench~", "a bench~", "A bench.~", "~", "12 0 0", "3 0 0 0", "50 10 0", "#0", "",
    "#ROOMS", "#300", "Marsh~", "Wet.", "~", "0 4 6", "D0", "~", "door~", "35 -1 300", "D6", "~", "~",
    "0 -1 300", "S", "#0", "",
    "#RESETS", "M 0 100 3 300", "T 0 1 2 3", "D 0 300 6 1", "R 0 300 10", "S", "",
    "#REPAIRS", "100 5 9 0 100 1 7 19", "0", "",
    "#MUDPROGS", "M 100 heron.prg", "S", "",
    "#$",
};

TEST_F(FormConversionTest, SmaugAreaConvertedToRomLoadsThereWithWarningsForWhatIsLeftOut) {
  std::string text;
  for (const char* line : kSmaugArea) text += std::string(line) + "\r\n";
  CTarnwickDoc& smaug = LoadOk(kSmaug, text);
  std::string rom = Converted(smaug, kRom);
  CTarnwickDoc& back = LoadOk(kRom, rom);
  // An empty warning text is the proof that what was written is valid ROM; the text itself is
  // printed on failure, as it exists nowhere else.
  EXPECT_EQ(back.warnings, "") << rom;
  const CTables& romTables = workspace.TablesFor(kRom);

  // The header: the file being written names it; the level range goes into the credits.
  EXPECT_TRUE(rom.starts_with("#AREA\nconverted.are~\nReed Marsh~\n{ 5 20} Tarn~\n")) << rom;
  EXPECT_TRUE(Warned("reset message \"Frogs croak.\"")) << warnings_;

  const CMobile& heron = *back.mobileList.front();
  EXPECT_EQ(romTables.List(EList::Position).NameOf(heron.position, false), "stand");  // 112
  EXPECT_EQ(romTables.List(EList::Size).NameOf(heron.size, false), "medium");
  EXPECT_EQ(romTables.List(EList::Sex).NameOf(heron.sex, false), "female");
  EXPECT_TRUE(Warned("program not saved")) << warnings_;
  // This expects the configured maximum while the next check spells out 60, so the two agree as
  // long as the test workspace's ROM limit is 60.
  EXPECT_EQ(heron.level, workspace.LimitsFor(kRom).general.maxlevel);
  EXPECT_TRUE(Warned("Level 65 is above ROM's highest level, written as 60")) << warnings_;
  // ROM loads the mobile up to its world limit in its room, as SMAUG does.
  EXPECT_EQ(back.resetList.front()->argument4, 3);
  EXPECT_EQ(back.resetList.back()->command, 'R');
  // The area asks for 10 exits; ROM has six directions, so the count is cut to 6 and the reset is
  // kept.
  EXPECT_EQ(back.resetList.back()->argument2, 6);
  EXPECT_TRUE(Warned("Exits to shuffle 10 are more than ROM's 6, written as 6")) << warnings_;

  const CMUDObject& potion = *back.FindObject(200);
  // SMAUG stores the spell by slot, here 70, and ROM by its own skill number, so the name is the
  // link between the two. The third spell has no such link and becomes -1, the value for no spell,
  // so the number 300 cannot be read as some other ROM skill.
  EXPECT_EQ(potion.values[1], romTables.List(EList::RomSkill).ValueOf("acid blast"));
  EXPECT_EQ(potion.values[2], romTables.List(EList::RomSkill).ValueOf("sanctuary"));
  EXPECT_EQ(potion.values[3], -1);
  EXPECT_TRUE(Warned("Spell \"dragonskin\" has no ROM counterpart")) << warnings_;
  // The count is asserted because the next check takes front(), which is undefined on an empty
  // list. Two affects went in; "luck" was dropped.
  ASSERT_EQ(potion.affects.size(), 1u);
  EXPECT_EQ(romTables.List(EList::Affects).NameOf(potion.affects.front()->location, false), "save_spell");
  EXPECT_TRUE(Warned("Affect location \"luck\" has no ROM counterpart, affect left out")) << warnings_;
  // ROM reads the first furniture value as the number of people, so SMAUG's 3 must be zeroed or it
  // would take on a meaning it never had.
  EXPECT_EQ(back.FindObject(203)->values[0], 0);
  EXPECT_TRUE(Warned("Furniture values value 0 3 have no ROM counterpart, left out")) << warnings_;
  EXPECT_TRUE(Warned("Section #MUDPROGS has no ROM counterpart, not saved")) << warnings_;
  EXPECT_EQ(rom.find("#MUDPROGS"), std::string::npos);
  const CMUDObject& sword = *back.FindObject(201);
  // The first value of the SMAUG sword, 12, is not a weapon class. The class comes from the attack
  // in the fourth value, which is itself translated between the two attack lists.
  EXPECT_EQ(romTables.List(EList::Weapon).NameOf(sword.values[0], false), "sword");
  EXPECT_EQ(romTables.List(EList::AttackList).NameOf(sword.values[3], false), "slash");
  EXPECT_EQ(romTables.List(EList::Item).NameOf(back.FindObject(202)->itemType, false), "drink");

  // The door keeps a lock code (pickproof); the closed bit and the seventh direction go.
  const CRoom& marsh = *back.FindRoom(300);
  ASSERT_EQ(marsh.exits.size(), 1u);
  // The SMAUG flags are 35, which is 32 + 2 + 1; ROM's file has room for a single lock code
  // instead of separate bits, so the combination is reduced to code 2.
  EXPECT_EQ(RomLockOf(marsh.exits.front()->flags), 2);
  EXPECT_TRUE(Warned("Exit direction 6 has no ROM counterpart, exit not saved")) << warnings_;
  // The reset has to go along with the exit it works on, or it would refer to a direction the
  // written file does not have.
  EXPECT_TRUE(Warned("Door reset of exit direction 6 has no ROM counterpart, reset not saved")) << warnings_;
  EXPECT_TRUE(Warned("Reset command 'T' has no ROM counterpart")) << warnings_;
  EXPECT_TRUE(Warned("Repair shops have no ROM counterpart")) << warnings_;
  EXPECT_EQ(rom.find("#REPAIRS"), std::string::npos);
}

// The counterpart for the other direction, again with one item per rule: item type "gem", a
// special and a spell SMAUG lacks, furniture and portal values, a heal rate, and resets whose
// fourth argument matters (room limit 1 against a world limit of 5, and a count of 3).
const char* const kRomArea[] = {
    "#AREA", "marsh.are~", "Reed Marsh~", "{ 5 20} Tarn~", "100 399", "",
    "#MOBILES", "#100", "heron~", "a heron~", "A heron stands here.", "~", "Tall.", "~", "human~",
    "AB 0 0 0", "5 0 1d1+10 1d1+0 1d4+1 bite", "0 0 0 0", "0 0 0 0", "stand stand female 0",
    "0 0 large 0", "#0", "",
    "#OBJECTS", "#200", "gem~", "a gem~", "A gem.~", "stone~", "gem 0 A", "0 0 0 0 0", "1 1 10 P",
    "#201", "spear~", "a spear~", "A spear.~", "iron~", "weapon 0 AN", "spear 2 4 pierce C", "5 5 10 P",
    "#202", "pill~", "a pill~", "A pill.~", "herb~", "pill 0 A", "5 'acid blast' 'word of recall' '' ''", "1 1 10 P",
    "A", "20 -2", "A", "25 1",
    "#203", "chair~", "a chair~", "A chair.~", "wood~", "furniture 0 0", "2 0 E 100 0", "1 1 10 P",
    "#204", "gate~", "a gate~", "A gate.~", "ether~", "portal 0 0", "1 0 A 3001 0", "1 1 10 P",
    "#0", "",
    "#ROOMS", "#300", "Marsh~", "Wet.", "~", "0 0 3", "D0", "~", "door~", "3 -1 300", "H 150", "S", "#0", "",
    "#RESETS", "M 0 100 5 300 1", "P 0 200 1 203 3", "S", "",
    "#SPECIALS", "M 100 spec_nasty", "S", "",
    "#SOCIALS", "smile", "You smile.", "$", "#0", "",
    "#$",
};

TEST_F(FormConversionTest, RomAreaConvertedToSmaugLoadsThereWithWarningsForWhatIsLeftOut) {
  std::string text;
  for (const char* line : kRomArea) text += std::string(line) + "\r\n";
  CTarnwickDoc& rom = LoadOk(kRom, text);
  // The source must read without warnings first; otherwise a mistake in the area text could be
  // taken for a fault of the conversion.
  ASSERT_EQ(rom.warnings, "");
  std::string smaug = Converted(rom, kSmaug);
  CTarnwickDoc& back = LoadOk(kSmaug, smaug);
  EXPECT_EQ(back.warnings, "") << smaug;
  const CTables& smaugTables = workspace.TablesFor(kSmaug);

  ASSERT_TRUE(back.areaHeader);
  // The credits line "{ 5 20} Tarn" is taken apart into level range and author, the reverse of how
  // the SMAUG to ROM conversion puts them together.
  EXPECT_EQ(back.areaHeader->lowSoftRange, 5);
  EXPECT_EQ(back.areaHeader->highSoftRange, 20);
  EXPECT_EQ(back.areaHeader->author, "Tarn");

  const CMobile& heron = *back.mobileList.front();
  EXPECT_EQ(smaugTables.List(EList::Position).NameOf(heron.position, false), "standing");
  // Zero stands for no special, so the mobile does not keep ROM's number, which could point to a
  // different special in SMAUG's list.
  EXPECT_EQ(heron.special, 0);
  EXPECT_TRUE(Warned("Special \"spec_nasty\" has no SMAUG counterpart, left out")) << warnings_;
  EXPECT_TRUE(Warned("size large")) << warnings_;

  // An item type without a counterpart cannot simply be dropped, as an object needs one; the gem
  // is written as treasure and the change is named.
  EXPECT_EQ(smaugTables.List(EList::Item).NameOf(back.FindObject(200)->itemType, false), "treasure");
  EXPECT_TRUE(Warned("Item type \"gem\" has no SMAUG counterpart, written as \"treasure\"")) << warnings_;
  const CMUDObject& spear = *back.FindObject(201);
  EXPECT_EQ(smaugTables.List(EList::AttackList).NameOf(spear.values[3], false), "pierce");
  EXPECT_TRUE(Warned("Weapon flags")) << warnings_;
  const CMUDObject& pill = *back.FindObject(202);
  // 70 is the slot SetUp gave "acid blast". "word of recall" is not among the skills set up there,
  // so its place is filled with -1.
  EXPECT_EQ(pill.values[1], 70);
  EXPECT_EQ(pill.values[2], -1);
  EXPECT_TRUE(Warned("Spell \"word of recall\" has no SMAUG counterpart")) << warnings_;
  ASSERT_EQ(pill.affects.size(), 1u);
  EXPECT_EQ(smaugTables.List(EList::Affects).NameOf(pill.affects.front()->location, false), "save_spell");
  EXPECT_TRUE(Warned("Affect location \"spell_affect\" has no SMAUG counterpart, affect left out")) << warnings_;

  // SMAUG reads no value of furniture or portals: each value goes, named.
  for (int32_t vnum : {203, 204}) EXPECT_EQ(back.FindObject(vnum)->values, (std::array<int32_t, 6>{})) << vnum;
  EXPECT_TRUE(Warned("Furniture values max. people 2, flags Sit_on, heal bonus 100 have no SMAUG counterpart"))
      << warnings_;
  EXPECT_TRUE(Warned("Portal values charges 1, gate flags Normal_exit, room 3001 have no SMAUG counterpart")) << warnings_;

  EXPECT_TRUE(Warned("Room limit 1 (Arg4) has no SMAUG counterpart")) << warnings_;
  EXPECT_TRUE(Warned("Count 3 (Arg4) has no SMAUG counterpart")) << warnings_;
  EXPECT_TRUE(Warned("Section #SOCIALS has no SMAUG counterpart, not saved")) << warnings_;
  EXPECT_EQ(smaug.find("#SOCIALS"), std::string::npos);

  const CRoom& marsh = *back.FindRoom(300);
  EXPECT_EQ(smaugTables.List(EList::Sector).NameOf(marsh.sector, false), "In a forest");
  EXPECT_TRUE(Warned("heal rate 150")) << warnings_;
  const uint64_t nopassDoor = 1 | (uint64_t{1} << 10);
  // ROM's lock code 3 unfolds into separate SMAUG bits, 1 and 1 << 10, so the expected value is
  // 1025. Comparing the whole number also shows that no other bit was set along the way.
  EXPECT_EQ(marsh.exits.front()->flags, nopassDoor);
}

}  // namespace
