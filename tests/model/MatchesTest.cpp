// What each item matches for the four Find kinds: summary, detail, program text and vnum.
#include "ModelFixture.h"

using namespace modeltest;

namespace {

constexpr ESearchKind kSummary = ESearchKind::Summary;
constexpr ESearchKind kDetail = ESearchKind::Detail;
constexpr ESearchKind kProgram = ESearchKind::Program;
constexpr ESearchKind kVnum = ESearchKind::Vnum;

// Holds one item of each kind the tests search, built by member initializers that run after
// AreaTest has made `doc`. Declaration order matters: `exit` needs `room`, `program` needs
// `mobile`, and `description` needs `object`. The references stay good as the lists grow, because
// each item sits on the heap behind a unique_ptr that its list owns.
class MatchesTest : public AreaTest {
 protected:
  // Mobile, object and room all carry vnum 1001, so a vnum search can tell them apart only by its
  // kind letter. The number lies outside the area's 3000-3099, which works because the makers
  // store a vnum without a range check.
  CMobile& mobile = AddMobile(*doc, 1001, "the Guard");
  CMUDObject& object = AddObject(*doc, 1001, "a Sword");
  CRoom& room = AddRoom(*doc, 1001, "The Forest Path");
  // Direction 3 is what the WEST row finds. The exit leads back into its own room, so no second
  // room is needed.
  CExit& exit = AddExitTo(room, 3, 1001);
  CHelp& help = Append(doc->helpList, *doc);
  CMUDprogram& program = Append(mobile.programs, mobile);
  CExtraDescription& description = Append(object.extraDescriptions, object);
  CReset& reset = AddReset(*doc, 'M', 1001, 1, 1001);

  // Fields left alone here matter too: the rows that look for INT: 13 and for FIGHT rely on what a
  // new mobile and a new program hold by default.
  void SetUp() override {
    mobile.description = "A stern watchman.\r\n";
    mobile.special = 13;  // spec_guard
    mobile.act = 0b11;    // Npc Sentinel
    mobile.sex = 2;       // female
    mobile.strength = 18;
    // Defenses and form are both filled because the area type decides which of them a detail
    // search reads: defenses in a SMAUG area, form in a ROM one.
    mobile.defenses = 0b10;  // Dodge
    mobile.form = 0b1;       // first name of the form table
    object.actionDescription = "It gleams.";
    object.itemType = 5;  // weapon
    // The object values row reads these as 1D4 from the 1 and the 4, and as SLASH from the 3.
    object.values = {0, 1, 4, 3};
    object.wearFlags = 1u << 13;  // Wield
    room.sector = 3;              // In a forest
    room.flags = 1;               // Dark
    exit.keywords = "gate";
    exit.flags = 1;  // isdoor
    help.keywords = "RULES";
    help.text = "Be nice to the guards.";
    program.text = "say Halt!\r\nmpecho The guard blocks the way.";
    description.keywords = "blade";
    description.description = "Runes run along the edge.";
  }
};

// Makes one Matches call per row through a const base pointer, so rows do not affect each other
// and can be added in any order.
TEST_F(MatchesTest, EveryKindOnEveryItem) {
  struct Case {
    const char* label;
    const CMUDitem* item;
    const char* text;
    bool matchCase;
    ESearchKind kind;
    bool expected;
  };
  // In the vnum rows a leading letter narrows the kind: O1001 finds only the object, while plain
  // 1001 finds mobile, object and room alike. The reset does not match 1001 even though its first
  // and third numbers are 1001.
  const Case cases[] = {
      // Summaries, with and without case.
      {"mobile summary", &mobile, "GUARD", false, kSummary, true},
      {"mobile summary, case on", &mobile, "guard", true, kSummary, false},
      {"mobile summary, case on", &mobile, "Guard", true, kSummary, true},
      {"reset summary", &reset, "MOB: #1001", false, kSummary, true},
      {"detail also searches the summary by default", &reset, "MOB:", false, kDetail, true},
      // Mobile details.
      {"mobile description", &mobile, "WATCHMAN", false, kDetail, true},
      {"mobile special", &mobile, "SPEC_GUARD", false, kDetail, true},
      {"mobile act flags", &mobile, "Sentinel", true, kDetail, true},
      {"mobile attributes", &mobile, "STR: 18, INT: 13", false, kDetail, true},
      {"mobile sex", &mobile, "FEMALE", false, kDetail, true},
      {"mobile defenses in a SMAUG area", &mobile, "DODGE", false, kDetail, true},
      {"the description is no summary", &mobile, "WATCHMAN", false, kSummary, false},
      // Object details.
      {"object action", &object, "GLEAMS", false, kDetail, true},
      {"object item type", &object, "WEAPON", false, kDetail, true},
      {"object wear flags", &object, "WIELD", false, kDetail, true},
      {"object values", &object, "ATTACK: 1D4, WEAPON TYPE: SLASH", false, kDetail, true},
      // Room, exit, extra description, help and program details.
      {"room sector", &room, "IN A FOREST", false, kDetail, true},
      {"room flags", &room, "DARK", false, kDetail, true},
      {"exit keywords", &exit, "GATE", false, kDetail, true},
      {"exit flags", &exit, "isdoor", true, kDetail, true},
      {"exit direction", &exit, "WEST", false, kDetail, true},
      {"extra description text", &description, "RUNES", false, kDetail, true},
      {"help text", &help, "NICE", false, kDetail, true},
      {"help text is no summary", &help, "NICE", false, kSummary, false},
      {"program detail is its summary", &program, "FIGHT", false, kDetail, true},
      {"program detail is not its text", &program, "HALT", false, kDetail, false},
      // Program texts.
      {"program text", &program, "BLOCKS THE WAY", false, kProgram, true},
      {"program text, case on", &program, "blocks", true, kProgram, true},
      {"program text, case on", &program, "BLOCKS", true, kProgram, false},
      {"no program text elsewhere", &mobile, "GUARD", false, kProgram, false},
      // Vnums.
      {"O1001 finds the object", &object, "O1001", false, kVnum, true},
      {"O1001 not the mobile", &mobile, "O1001", false, kVnum, false},
      {"O1001 not the room", &room, "O1001", false, kVnum, false},
      {"M1001 the mobile", &mobile, "M1001", false, kVnum, true},
      {"R1001 the room", &room, "R1001", false, kVnum, true},
      {"1001 the mobile", &mobile, "1001", false, kVnum, true},
      {"1001 the object", &object, "1001", false, kVnum, true},
      {"1001 the room", &room, "1001", false, kVnum, true},
      {"1002 nothing", &room, "1002", false, kVnum, false},
      {"another letter nothing", &room, "X1001", false, kVnum, false},
      {"no vnum search on programs", &program, "1001", false, kVnum, false},
      {"no vnum search on resets", &reset, "1001", false, kVnum, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.item->Matches(c.text, c.matchCase, c.kind), c.expected) << c.label;
}

// Switches the same mobile to ROM rules after SetUp, so the only difference from the DODGE row
// above is the area type.
TEST_F(MatchesTest, RomMobilesSearchFormInsteadOfDefenses) {
  doc->areaType = EAreaType::Rom;
  // Bit 0 is the one set in `mobile.form`, so entry 0 is its name; taking it from the table keeps
  // the test in step with the table's wording.
  std::string formName = workspace.tables.Flags(EFlags::Form).Name(0);
  // With an empty name the search below would not show that the form was read, so the test stops
  // here.
  ASSERT_FALSE(formName.empty());
  EXPECT_TRUE(mobile.Matches(formName, true, kDetail));
  // The Dodge bit is still set in `defenses`; it is just not searched in a ROM area.
  EXPECT_FALSE(mobile.Matches("DODGE", false, kDetail));
}

}  // namespace
