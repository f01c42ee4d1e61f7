// The ROM form of #AREA, #MOBILES, #OBJECTS and #ROOMS, with the built-in tables: named
// values, letter flags, "F" lines, condition letters and the ROM exits.
#include <gtest/gtest.h>

#include "formats/AreaReaderTest.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

namespace {

using namespace areatest;

// The reader's rules, over the built-in tables (the ROM configuration has its own tests).
class RomReaderTest : public AreaReaderTest {
 protected:
  // Named values are looked up in tables, so each test starts from the built-in ones and does not
  // depend on a configuration file.
  void SetUp() override { workspace.romTables.ResetTablesToDefaults(); }
  CTarnwickDoc& LoadHamlet() {
    return LoadOk(kRom, testsupport::ReadFile(testsupport::FixturePath("areas/rom_hamlet.are")));
  }
  // Expected values are looked up by name where the test is about finding the right entry, so the
  // tests need not repeat the entry's number.
  int32_t ValueOf(EList list, const char* name) { return workspace.tables.List(list).ValueOf(name); }

  // One ROM mobile #10 whose race, act flags and "F" lines are given.
  static std::string Mobile(const char* race, const char* act, std::initializer_list<const char*> after = {}) {
    // The act flags are the first of four values on their line; the others are 0. The words
    // "none", "stand" and "medium" give no warning, so a warning in a test comes from what that
    // test put in.
    std::string text = RomHeader() + "#MOBILES\r\n#10\r\nm~\r\nthe m~\r\nM.\r\n~\r\n~\r\n" + race + "~\r\n" + act +
                       " 0 0 0\r\n1 0 1d1+0 1d1+0 1d1+0 none\r\n0 0 0 0\r\n0 0 0 0\r\n"
                       "stand stand none 0\r\n0 0 medium 0\r\n";
    // Extra lines go after the size line, the last fixed line of a mobile, which is where "F"
    // lines are read. The section and the file are closed after them.
    for (const char* line : after) text += std::string(line) + "\r\n";
    return text + "#0\r\n#$\r\n";
  }
  // One ROM object #20 of the type, with the values line and the condition letter given.
  static std::string Object(const char* type, const char* values, const char* condition = "P",
                            std::initializer_list<const char*> after = {}) {
    // The type word decides how the five values are read, so the two arguments must fit each
    // other. The condition letter ends the line of level, weight and cost.
    std::string text = RomHeader() + "#OBJECTS\r\n#20\r\no~\r\nan o~\r\nAn o.~\r\nwood~\r\n" + type + " 0 0\r\n" +
                       values + "\r\n1 2 3 " + condition + "\r\n";
    // Affects follow the condition line, in the order given.
    for (const char* line : after) text += std::string(line) + "\r\n";
    return text + "#0\r\n#$\r\n";
  }
};

TEST_F(RomReaderTest, AreaHeader) {
  const CArea& area = *LoadHamlet().areaHeader;
  // This name is read from the area's header; the fixture itself is called rom_hamlet.are.
  EXPECT_EQ(area.fileName, "hamlet.are");
  EXPECT_EQ(area.name, "The Hamlet of Tarn");
  // The credits are kept as one text, with the braces and the run of spaces inside it unchanged.
  EXPECT_EQ(area.author, "{ 1 10} Quill   Hamlet");
  EXPECT_EQ((std::array{area.romLowVnum, area.romHighVnum}), (std::array{3100, 3199}));
}

TEST_F(RomReaderTest, Mobile) {
  CTarnwickDoc& doc = LoadHamlet();
  const CMobile& guard = *doc.FindMobile(3101);
  // The long description loses its line end, while the description below keeps its own.
  EXPECT_EQ(guard.longDescription, "A guard watches the road.");
  // The accented letter is a single byte and must come through unchanged: the reader does not turn
  // the text into UTF-8.
  EXPECT_EQ(guard.description, "A tall guard in a caf\xe9-brown cloak.\r\n");
  EXPECT_EQ(guard.race, ValueOf(EList::Race, "human"));
  // Letters A, B and T: A is bit 0, B bit 1 and T bit 19.
  EXPECT_EQ(guard.act, 1u | 2u | (1u << 19));
  EXPECT_EQ(guard.affectedBy, 8u);
  EXPECT_EQ((std::array{guard.alignment, guard.group, guard.level, guard.hitroll}), (std::array{900, 7, 12, 4}));
  EXPECT_EQ((std::array{guard.hitNoDice, guard.hitSizeDice, guard.hitPlus, guard.manaNoDice, guard.manaSizeDice,
                        guard.manaPlus, guard.damNoDice, guard.damSizeDice, guard.damPlus}),
            (std::array{3, 8, 20, 2, 10, 100, 2, 4, 1}));
  EXPECT_EQ(guard.damageType, 3);  // slash
  EXPECT_EQ((std::array{guard.acPierce, guard.acBash, guard.acSlash, guard.acExotic}), (std::array{-10, -20, -30, 0}));
  EXPECT_EQ(guard.attacks, 1u | (1u << 5));
  EXPECT_EQ((std::array{guard.immune, guard.resistant, guard.susceptible}), (std::array<uint64_t, 3>{15, 0, 0}));
  EXPECT_EQ((std::array{guard.position, guard.defaultPosition, guard.sex, guard.gold, guard.size}),
            (std::array{8, 5, 1, 150, 2}));
  EXPECT_EQ(guard.form, (1u << 0) | (1u << 7) | (1u << 12) | (1u << 21));
  EXPECT_EQ(guard.parts, 0x7FFu);
  EXPECT_EQ(guard.material, "iron");
  // What an "F" line removes is stored apart and not taken out of the flags. Parts above still has
  // its bits 0 to 10 all set (0x7FF) although three of them are named here, and act still has bit
  // 19.
  EXPECT_EQ(guard.removeParts, 7);
  EXPECT_EQ(guard.removeAct, 1 << 19);
  // SMAUG-only fields keep a new mobile's values.
  EXPECT_EQ((std::array{guard.strength, guard.mobClass, guard.thac0}), (std::array{13, 0, 0}));
}

// A word missing from its table is a warning and not an error: the load goes on with a substitute
// value. Flag names and the numbers of a line are stricter and stop the load.
TEST_F(RomReaderTest, WordsMissingFromTheirTablesWarn) {
  CTarnwickDoc& doc = LoadHamlet();
  // A warning gives the line number and the line as read, then the message naming the item and the
  // word.
  EXPECT_EQ(WarningLines(doc), std::vector<std::string>{"[line 31] \"xyz~\" - Mob 3102 race \"xyz\" not in race table"});
  const CMobile& rat = *doc.FindMobile(3102);
  // An unknown race becomes entry 0.
  EXPECT_EQ(rat.race, 0);
  EXPECT_EQ((std::array{rat.damageType, rat.position, rat.sex, rat.size}), (std::array{10, 4, 0, 0}));

  struct SCase {
    std::string text;
    std::string warning;
  };
  // An empty warning means the text must load without one.
  const SCase cases[] = {
      {Mobile("half", "0"), ""},  // the first race beginning with "half" is halfling
      {Mobile("human", "0"), ""},
      {Object("weapon", "lance 1 1 slash 0"), "Object 20 weapon type \"lance\" not in weapon table"},
      {Object("weapon", "sword 1 1 zap 0"), "Object 20 attack type \"zap\" not in attack table"},
      {Object("fountain", "1 1 quicksilver 0 0"), "Object 20 liquid type \"quicksilver\" not in liquid type table"},
      {Object("gizmo", "1 2 3 4 5"), "Object 20 item type \"gizmo\" not in item table"},
  };
  for (const SCase& each : cases) {
    CTarnwickDoc& loaded = LoadOk(kRom, each.text);
    std::vector<std::string> lines = WarningLines(loaded);
    if (each.warning.empty()) {
      EXPECT_TRUE(lines.empty()) << each.text;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << each.text;
    // Only the end is compared, because the start holds the line number and the line's text.
    EXPECT_TRUE(lines[0].ends_with(" - " + each.warning)) << lines[0];
  }
  EXPECT_EQ(LoadOk(kRom, Mobile("half", "0")).FindMobile(10)->race, ValueOf(EList::Race, "halfling"));
  // The unknown type falls back to 0 and the object is still kept.
  EXPECT_EQ(LoadOk(kRom, Object("gizmo", "1 2 3 4 5")).FindObject(20)->itemType, 0);
}

// Six words are wrong in one mobile. Each must give its own warning, in file order, since none of
// them ends the reading of the mobile.
TEST_F(RomReaderTest, MobileWarningsNameEveryField) {
  std::string text = RomHeader() + Lines({"#MOBILES", "#10", "m~", "the m~", "M.", "~", "~", "orb~", "0 0 0 0",
                                          "1 0 1d1+0 1d1+0 1d1+0 poke", "0 0 0 0", "0 0 0 0",
                                          "float drift neuter 0", "0 0 vast 0", "#0", "#$"});
  std::vector<std::string> messages;
  // Cuts off the line number and the quoted line. The first " - " is the separator only as long as
  // the quoted text has none itself.
  for (const std::string& line : WarningLines(LoadOk(kRom, text))) messages.push_back(line.substr(line.find(" - ") + 3));
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "Mob 10 race \"orb\" not in race table",
                          "Mob 10 damage type \"poke\" not in attack table",
                          "Mob 10 position \"float\" not in position table",
                          "Mob 10 default position \"drift\" not in position table",
                          "Mob 10 sex type \"neuter\" not in sex table",
                          "Mob 10 size type \"vast\" not in size table",
                      }));
}

TEST_F(RomReaderTest, LetterFlagsAndRemoveLines) {
  struct SCase {
    const char* act;
    uint64_t expected;
  };
  // Capitals count from bit 0 and small letters from bit 26, so "ab" is bits 26 and 27. "ABT" is 1
  // + 2 + 0x80000. Parts joined by "|" are combined and may mix letters with numbers: "A|2" is 1
  // and 2, so 3. After "&" comes the upper half of a 64-bit value: "C&A" is 4 with bit 32.
  for (const SCase& each : {SCase{"ABT", 0x80003}, SCase{"0", 0}, SCase{"ab", 3ull << 26}, SCase{"A|2", 3},
                            SCase{"C&A", 4 | (1ull << 32)}})
    EXPECT_EQ(LoadOk(kRom, Mobile("human", each.act)).FindMobile(10)->act, each.expected) << each.act;

  // The field of an "F" line can be shortened to any leading part, in either case. A longer word
  // such as "acts" is not accepted and stops the load.
  const CMobile& mobile = *LoadOk(kRom, Mobile("human", "0", {"F par AB", "F PAR C", "F p A", "F a B", "F vul D",
                                                             "F for E", "F i F", "F r G", "F off H"}))
                               .FindMobile(10);
  // Three lines name parts in different ways, and their bits add up: A and B, then C, then A again
  // give 1 + 2 + 4 = 7.
  EXPECT_EQ(mobile.removeParts, 7);
  EXPECT_EQ(mobile.removeAct, 2);  // "a" is first a leading part of "act"
  EXPECT_EQ(mobile.removeVuln, 8);
  EXPECT_EQ(mobile.removeForm, 16);
  EXPECT_EQ(mobile.removeImm, 32);
  EXPECT_EQ(mobile.removeRes, 64);
  EXPECT_EQ(mobile.removeOff, 128);
  EXPECT_EQ(mobile.removeAffected, 0);
}

TEST_F(RomReaderTest, ObjectValuesByItemType) {
  CTarnwickDoc& doc = LoadHamlet();
  const CMUDObject& sword = *doc.FindObject(3101);
  EXPECT_EQ(sword.material, "steel");
  EXPECT_EQ(sword.itemType, 5);
  EXPECT_EQ(sword.extraFlags, 1u | (1u << 6));
  EXPECT_EQ(sword.wearFlags, 1u | (1u << 13));
  // For a weapon the first value is its type and the fourth its attack, both looked up from words;
  // 3 is slash, as for the guard. The last word is letter flags, here F and H. ROM files give five
  // values, so the sixth stays 0.
  EXPECT_EQ(sword.values, (std::array{1, 2, 7, 3, (1 << 5) | (1 << 7), 0}));
  EXPECT_EQ((std::array{sword.level, sword.weight, sword.cost, sword.condition}), (std::array{5, 30, 100, 90}));

  const CMUDObject& potion = *doc.FindObject(3102);
  EXPECT_EQ(potion.longDescription, "A blue potion lies here.");
  // Spells are stored as places in the ROM skill table, with -1 where there is no spell.
  EXPECT_EQ(potion.values,
            (std::array{10, ValueOf(EList::RomSkill, "cure light"), ValueOf(EList::RomSkill, "heal"), -1, -1, 0}));
  EXPECT_EQ(doc.FindObject(3103)->values, (std::array{20, 20, 1, 0, 0, 0}));  // beer
  EXPECT_EQ(doc.FindObject(3104)->values, (std::array{50, 5, 0, 5, 100, 0}));
  EXPECT_EQ(doc.FindObject(3104)->weight, 2);

  struct SCase {
    const char* type;
    const char* values;
    std::array<int32_t, 6> expected;
  };
  // The same place on the line is read differently by type: the wand's fourth value is a spell
  // name, the light's first three are flag letters giving 1, 2 and 4. Spell names match by a
  // leading part in either case, so 'acid b' finds acid blast. An unknown name gives -1, while
  // "reserved" is entry 0.
  const SCase cases[] = {
      {"wand", "5 3 3 'magic missile' 7", {5, 3, 3, ValueOf(EList::RomSkill, "magic missile"), 7, 0}},
      {"light", "A B C 0 -1", {1, 2, 4, 0, -1, 0}},
      {"scroll", "1 'acid b' 'ARMOR' 'no such' reserved", {1, ValueOf(EList::RomSkill, "acid blast"),
                                                            ValueOf(EList::RomSkill, "armor"), -1, 0, 0}},
  };
  for (const SCase& each : cases) {
    bool ok = false;
    CTarnwickDoc& loaded = Load(kRom, Object(each.type, each.values), &ok);
    ASSERT_TRUE(ok) << each.values;
    EXPECT_EQ(loaded.FindObject(20)->values, each.expected) << each.values;
  }

  // A staff's value 4 is a plain number: letters there stop the load.
  bool ok = true;
  // Values are counted from 0, so "xyzzy" is value 3 and "B" is value 4.
  Load(kRom, Object("staff", "5 3 3 xyzzy B"), &ok);
  EXPECT_FALSE(ok);
  // The reason is the message before the last, as the place of the error follows it. Counting from
  // the end leaves out anything shown earlier.
  EXPECT_EQ(workspace.Prompter().Texts().end()[-2], "Expected a number");
}

TEST_F(RomReaderTest, ConditionLetters) {
  // Letters stand for a percentage. "Z" is none of the known letters and gives 100, so an unknown
  // letter means perfect condition and not a failed load.
  for (auto [letter, condition] : {std::pair{"P", 100}, {"G", 90}, {"A", 75}, {"W", 50}, {"D", 25}, {"B", 10},
                                   {"R", 0}, {"Z", 100}, {"p", 100}})
    EXPECT_EQ(LoadOk(kRom, Object("trash", "0 0 0 0 0", letter)).FindObject(20)->condition, condition) << letter;
}

TEST_F(RomReaderTest, ObjectAffects) {
  const CMUDObject& sword = *LoadHamlet().FindObject(3101);
  ASSERT_EQ(sword.affects.size(), 2u);
  const CAffect& plain = *sword.affects.front();
  // A plain "A" line has no letter for where it applies and gets 1.
  EXPECT_EQ((std::array<int64_t, 3>{plain.location, plain.modifier, plain.where}), (std::array<int64_t, 3>{18, 2, 1}));
  const CAffect& flag = *sword.affects.back();
  // This one comes from an "F" line, which also carries a bitvector: 4 is the letter C.
  EXPECT_EQ((std::array<int64_t, 3>{flag.location, flag.modifier, flag.where}), (std::array<int64_t, 3>{0, 0, 4}));
  EXPECT_EQ(flag.bitvector, 4u);
  ASSERT_EQ(sword.extraDescriptions.size(), 1u);

  const CMUDObject& object = *LoadOk(kRom, Object("trash", "0 0 0 0 0", "P",
                                                  {"F A 1 -1 B", "F I 2 1&1 0", "F R 3 0 AB", "A 4 -7"}))
                                  .FindObject(20);
  // Each affect becomes a text of where, location, modifier and bits, so one comparison checks
  // values and order together.
  std::vector<std::string> affects;
  for (const auto& affect : object.affects)
    affects.push_back(Format("%d %d %lld %llu", affect->where, affect->location, static_cast<long long>(affect->modifier),
                             static_cast<unsigned long long>(affect->bitvector)));
  // Modifiers are numbers with their sign; of an older "low&high" the low half.
  EXPECT_EQ(affects, (std::vector<std::string>{"0 1 -1 2", "2 2 1 0", "3 3 0 3", "1 4 -7 0"}));
}

TEST_F(RomReaderTest, Rooms) {
  CTarnwickDoc& doc = LoadHamlet();
  const CRoom& square = *doc.FindRoom(3101);
  EXPECT_EQ(square.flags, 12u);
  EXPECT_EQ(square.sector, 99);  // not checked against the sector list in ROM areas
  EXPECT_EQ((std::array{square.healRate, square.manaRate}), (std::array{150, 120}));
  EXPECT_EQ(square.clan, "tarnclan");
  EXPECT_EQ(square.owner, "Quill");
  ASSERT_EQ(square.exits.size(), 2u);
  const CExit& gate = *square.exits.front();
  EXPECT_EQ(gate.description, "A gate.\r\n");
  // ROM exits have no distance, so it stays 0.
  EXPECT_EQ((std::array{gate.key, gate.toVnum, gate.distance}), (std::array{3102, 3102, 0}));
  EXPECT_EQ(gate.flags, 65u);              // locks 3
  EXPECT_EQ(square.exits.back()->flags, 5u);  // locks 5: the flag set itself
  ASSERT_EQ(square.extraDescriptions.size(), 1u);
  // #3102 ends without "S", directly with the next room.
  ASSERT_NE(doc.FindRoom(3103), nullptr);
  // If the missing "S" made the reader run on, room 3103 would be lost or its details would end up
  // in 3102.
  EXPECT_EQ(doc.FindRoom(3102)->exits.front()->toVnum, 3101);
  EXPECT_EQ(doc.FindRoom(3103)->name, "Cellar");

  // Locks 1 to 4 are codes that become flags: each sets bit 0, 2 adds 32, 3 adds 64 and 4 adds
  // both, giving 1, 33, 65 and 97. Other values are taken as the flags themselves, which is why 0
  // stays 0 and "1&1" keeps its upper half as bit 32.
  for (auto [locks, flags] : {std::pair<const char*, uint64_t>{"1", 1}, {"2", 33}, {"3", 65}, {"4", 97}, {"0", 0},
                              {"1&1", 1 | (1ull << 32)}}) {
    std::string text = RomHeader() + "#ROOMS\r\n#1\r\nr~\r\n~\r\n0 0 0\r\nD1\r\n~\r\n~\r\n" + locks + " 0 1\r\nS\r\n#0\r\n#$\r\n";
    EXPECT_EQ(LoadOk(kRom, text).FindRoom(1)->exits.front()->flags, flags) << locks;
  }
}

TEST_F(RomReaderTest, SharedSectionsReadTheRomResetDetail) {
  CTarnwickDoc& doc = LoadHamlet();
  // The text in brackets is the comment after the reset, with its spaces kept; empty brackets mean
  // there was none. "G" has no place to name, so its last two numbers are 0.
  EXPECT_EQ(ResetLines(doc), (std::vector<std::string>{
                        "M 0 3101 1 3101 1 [* the guard]",
                        "E 1 3101 0 16 0 [*   a rusty sword]",
                        "G 1 3102 1 0 0 []",
                        "O 0 3102 0 3101 0 [* the potion]",
                        "P 0 3104 1 3102 1 []",
                    }));
  EXPECT_EQ(doc.shopList.size(), 1u);
  // The special function is stored as its table value, and a name the table lacks would have
  // stopped the load.
  EXPECT_EQ(doc.FindMobile(3101)->special, ValueOf(EList::Special, "spec_guard"));
}

}  // namespace
