// The reset command table: what each number of each command names and how its meaning reads,
// which numbers renumbering and the references follow, and where an equip reset is worn.
#include "ModelFixture.h"
#include "model/ResetCommands.h"

using namespace modeltest;

namespace {

// Adds a second area in the same workspace, so lookups can be tested both inside `doc` and across
// open areas. `other` is destroyed before the workspace it was built with, since that belongs to
// the base class.
class ResetCommandsTest : public AreaTest {
 protected:
  // A second open area, "Eastwood", holding room 4001 "The Square".
  std::unique_ptr<CTarnwickDoc> other = MakeArea(workspace, "Eastwood", 4000, 4099);

  // Room 3002 is never created, so both exits lead to a vnum that is not in the area. Room and
  // mobile share 3001, which means a lookup must go by kind as well as number.
  void SetUp() override {
    AddRoom(*other, 4001, "The Square");
    CRoom& temple = AddRoom(*doc, 3001, "The Temple");
    AddExitTo(temple, 0, 3002);                   // north, no door
    AddExitTo(temple, 2, 3002).flags = 1;         // south, a door
    AddMobile(*doc, 3001, "the guard");
    AddObject(*doc, 3010, "a sword");
  }

  // Resolves the values as seen from `doc`, so a room of Eastwood counts as another area's.
  std::string Meaning(char command, EResetSlot slot, SResetValues values) {
    return ResetArgumentMeaning(*doc, command, slot, values);
  }
};

// Pins the table order, which is the order of the buttons. In each caption the letter after & is
// the command letter itself, as in &Give for G.
TEST_F(ResetCommandsTest, ButtonsInOrderWithTheirCaptions) {
  std::string letters;
  std::vector<std::string> captions;
  for (const SResetCommand& command : ResetCommands()) {
    letters += command.letter;
    captions.push_back(command.caption);
  }
  EXPECT_EQ(letters, "MOGEPDRTH");
  EXPECT_EQ(captions, (std::vector<std::string>{"&Mobile", "&Object", "&Give", "&Equip", "&Put", "&Door", "&Rand",
                                                "&Trap", "&Hide"}));
  // An unknown letter gives no command, yet ResetArgumentOf still returns a usable entry that
  // names nothing, so its callers need no null check.
  EXPECT_EQ(ResetCommandOf('X'), nullptr);
  EXPECT_EQ(ResetArgumentOf('X', EResetSlot::Arg1).names, EResetNames::Nothing);
  EXPECT_EQ(ResetCommandWord('E'), "equip");
}

// The label of each number by command (Arg1, Arg2, Arg3, Arg4; Extra is never renamed).
TEST_F(ResetCommandsTest, LabelsByCommand) {
  struct Case {
    char command;
    std::array<const char*, 4> labels;
  };
  const Case cases[] = {
      {'M', {"Mobile", "Limit", "Room", "Limit"}}, {'O', {"Object", "Limit", "Room", ""}},
      {'P', {"Object", "Limit", "Dest. object", "Limit"}}, {'G', {"Object", "Limit", "", ""}},
      {'E', {"Object", "Limit", "", ""}},          {'H', {"Object", "", "", ""}},
      {'D', {"Room", "Door", "Lock", ""}},         {'R', {"Room", "Max exits", "", ""}},
      {'T', {"", "", "", ""}},
  };
  // Must keep the order of the `labels` array, because both are read with the same index.
  const EResetSlot slots[] = {EResetSlot::Arg1, EResetSlot::Arg2, EResetSlot::Arg3, EResetSlot::Arg4};
  // The labels are C strings, so EXPECT_STREQ is needed to compare their text and not their
  // addresses.
  for (const Case& c : cases)
    for (size_t i = 0; i < 4; ++i)
      EXPECT_STREQ(ResetArgumentOf(c.command, slots[i]).label, c.labels[i]) << c.command << " slot " << i;
}

// Covers found, missing and out-of-range numbers for the slots of each command it lists.
TEST_F(ResetCommandsTest, MeaningsReadAsTheFormShowsThem) {
  using S = EResetSlot;
  struct Case {
    char command;
    EResetSlot slot;
    SResetValues values;  // Arg1, Arg2, Arg3, Extra, Arg4
    const char* meaning;
  };
  // The door rows follow the checks in turn for Arg2: room 3050 is missing, direction 11 is
  // invalid, 1 has no exit, 0 has an exit that is no door, and 2 finally reads as South to #3002.
  // A room in another open area is found and gets its area's name added, as 4001 does.
  const Case cases[] = {
      {'M', S::Arg1, {3001, 1, 3001, 0, 1}, "#3001 the guard"},
      {'M', S::Arg1, {3999, 1, 3001, 0, 1}, "Mobile #3999 is not in this area"},
      {'M', S::Arg2, {3001, 3, 3001, 0, 1}, "limit = 3"},
      {'M', S::Arg3, {3001, 1, 4001, 0, 1}, "The Square [Eastwood]"},
      {'M', S::Arg3, {3001, 1, 5000, 0, 1}, "Room #5000 is not in this area"},
      {'M', S::Arg4, {3001, 1, 3001, 0, 2}, "limit = 2"},
      {'M', S::Extra, {3001, 1, 3001, 7, 1}, ""},
      {'O', S::Arg4, {3010, 1, 3001, 0, 1}, ""},
      {'P', S::Arg3, {3010, 1, 3099, 0, 1}, "Object #3099 is not in this area"},
      {'E', S::Arg3, {3010, 1, 16, 0, 1}, "Wield"},
      {'E', S::Arg3, {3010, 1, 99, 0, 1}, "Unknown=99"},
      {'D', S::Arg1, {3050, 0, 0, 0, 1}, "Room #3050 is not in any open area"},
      {'D', S::Arg2, {3050, 0, 0, 0, 1}, "Room #3050 is not in any open area"},
      {'D', S::Arg2, {3001, 11, 0, 0, 1}, "Exit #11 is not a valid direction"},
      {'D', S::Arg2, {3001, 1, 0, 0, 1}, "Door #1 is not in room #3001"},
      {'D', S::Arg2, {3001, 0, 0, 0, 1}, "Exit #0 in room #3001 is not a door"},
      {'D', S::Arg2, {3001, 2, 0, 0, 1}, "South to #3002 (not in area)"},
      {'D', S::Arg3, {3001, 2, 2, 0, 1}, "closed and locked"},
      {'D', S::Arg3, {3001, 2, 3, 0, 1}, "Bad lock"},
      {'R', S::Arg2, {3001, 4, 0, 0, 1}, "max exits = 4"},
      {'T', S::Arg1, {3001, 4, 0, 0, 1}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Meaning(c.command, c.slot, c.values), c.meaning) << c.command << " slot " << static_cast<int>(c.slot);
}

// What renumbering, the references and the checker follow: the numbers that name items.
TEST_F(ResetCommandsTest, NamedVnumsByCommand) {
  using V = EItemView;
  struct Case {
    char command;
    int32_t argument1, argument3;
    std::vector<std::pair<int, V>> named;  // argument number and kind
  };
  // Vnums 1 and 3 do not exist in the area, yet they are reported, so naming depends on the
  // command and the number and not on a lookup. A zero names nothing: P with 1 and 0 gives only
  // the object, and H with 0 gives no entry.
  const Case cases[] = {
      {'M', 1, 3, {{1, V::Mobile}, {3, V::Room}}}, {'O', 1, 3, {{1, V::Object}, {3, V::Room}}},
      {'P', 1, 3, {{1, V::Object}, {3, V::Object}}}, {'P', 1, 0, {{1, V::Object}}},
      {'G', 1, 3, {{1, V::Object}}},                 {'E', 1, 3, {{1, V::Object}}},
      {'H', 1, 3, {{1, V::Object}}},                 {'H', 0, 3, {}},
      {'D', 1, 3, {{1, V::Room}}},                   {'R', 1, 3, {{1, V::Room}}},
      {'T', 1, 3, {}},                               {'X', 1, 3, {}},
  };
  for (const Case& c : cases) {
    // Belongs to the document but is not put in its reset list; ForEachNamedVnum needs only the
    // reset.
    CReset reset(*doc);
    reset.command = c.command;
    reset.argument1 = c.argument1;
    reset.argument2 = 2;
    reset.argument3 = c.argument3;
    std::vector<std::pair<int, V>> named;
    ForEachNamedVnum(reset, [&](int32_t& value, EResetSlot slot, V kind) {
      // The callback must get the reset's own field and not a copy, or a new number written
      // through `value` would be lost.
      EXPECT_EQ(&value, &(reset.*ResetSlotMember(slot)));
      // Slots count from 0 and the table from 1, so Arg3 is 2 + 1 = 3.
      named.emplace_back(static_cast<int>(slot) + 1, kind);
    });
    EXPECT_EQ(named, c.named) << c.command;
  }
}

TEST_F(ResetCommandsTest, EquipLocationFollowsTheWearFlags) {
  struct Case {
    uint64_t wearFlags;  // bit 0 take, 1 finger, 3 body, 13 wield, 14 hold
    const char* location;
  };
  // Take alone, like no flags at all, falls back to Hold. With wield and hold both set, Wield
  // wins.
  const Case cases[] = {
      {1 | (1u << 13), "Wield"}, {1 | (1u << 3), "Body"}, {1 | (1u << 1), "Finger-L"},
      {1, "Hold"},               {0, "Hold"},            {(1u << 13) | (1u << 14), "Wield"},
  };
  const CValueList& locations = workspace.tables.List(EList::WearList);
  CMUDObject& object = *doc->FindObject(3010);
  for (const Case& c : cases) {
    // Replaces the whole mask, so nothing carries over from the row before.
    object.wearFlags = c.wearFlags;
    EXPECT_EQ(locations.NameOf(EquipLocationFor(object), false), c.location) << c.wearFlags;
  }
}

TEST(ReverseDirection, EachDirectionLeadsBack) {
  // Together the pairs cover 0 to 10, and each is checked both ways. Direction 10 is its own
  // reverse.
  const std::pair<int32_t, int32_t> pairs[] = {{0, 2}, {1, 3}, {4, 5}, {6, 9}, {7, 8}, {10, 10}};
  for (auto [one, other] : pairs) {
    EXPECT_EQ(ReverseDirection(one), other);
    EXPECT_EQ(ReverseDirection(other), one);
  }
  // Numbers just past either end give -1, which callers must not use as a direction.
  EXPECT_EQ(ReverseDirection(11), -1);
  EXPECT_EQ(ReverseDirection(-1), -1);
}

}  // namespace
