// The texts beside numbers on the forms: object values by slot and the vnum fields that name
// rooms, objects and mobiles here, in another open area or nowhere.
#include "model/ValueMeaning.h"
#include "ModelFixture.h"

using namespace modeltest;

namespace {

class ValueMeaningTest : public AreaTest {
 protected:
  std::unique_ptr<CTarnwickDoc> other = MakeArea(workspace, "Eastwood", 4000, 4099);

  void SetUp() override {
    AddRoom(*doc, 3001, "The Temple");
    AddObject(*doc, 3010, "a brass key");
    AddMobile(*doc, 3020, "the shopkeeper");
    AddRoom(*other, 4001, "The Square");
    AddObject(*other, 4003, "an iron key").name = "key iron";
    AddMobile(*other, 4002, "the baker");
  }

  // The kind picks the field table, so it has to match the item's own view class. The result of
  // Find is dereferenced unchecked, which means the field name must exist in that table.
  std::string Meaning(EItemView kind, const char* field, int64_t value, CMUDitem& item) {
    EXPECT_EQ(item.viewClass, kind);
    return VnumFieldMeaning(item, *FieldTableOf(kind).Find(field), value);
  }
};

TEST_F(ValueMeaningTest, ObjectValueSlots) {
  const SObjectValueSlot key = ObjectValueSlot(EAreaType::Smaug, 15, 2);
  const SObjectValueSlot spell = ObjectValueSlot(EAreaType::Smaug, 2, 1);
  const SObjectValueSlot poison = ObjectValueSlot(EAreaType::Smaug, 17, 3);
  const SObjectValueSlot portalRoom = ObjectValueSlot(EAreaType::Rom, 29, 3);
  const SObjectValueSlot plain = ObjectValueSlot(EAreaType::Smaug, 9, 0);
  struct SCase {
    // A reference, so the slots above must outlive the table; they are locals of the same test.
    const SObjectValueSlot& slot;
    int64_t value;
    std::string meaning;
  };
  // The value for "nothing" depends on the slot: 0 for a key, -1 for a room or a spell. Found
  // items show the name without a number, and an object of another area shows its keywords. The
  // plain slot has no text for its value.
  const SCase cases[] = {
      {key, 0, "(no key)"},
      {key, 3010, "a brass key"},
      {key, 4003, "key iron [Eastwood]"},
      {key, 5000, "Object #5000 not in this area"},
      {portalRoom, -1, "(no room)"},
      {portalRoom, 3001, "The Temple"},
      {portalRoom, 4001, "The Square [Eastwood]"},
      {portalRoom, 6000, "Room #6000 not in this area"},
      {spell, -1, "(none)"},
      {spell, 70, "(Skill list not loaded)"},
      {poison, 1, "Yes"},
      {poison, 0, "No"},
      {plain, 12, ""},
  };
  for (const SCase& c : cases) EXPECT_EQ(ObjectValueMeaning(*doc, c.slot, c.value), c.meaning) << c.value;

  // Loaded only after the table has run, because the row for spell 70 needs the empty skill list.
  // With one skill in slot 70, the same value now gives its name and 71 is unknown.
  workspace.serverData.skills = {Skill("acid blast", 70)};
  EXPECT_EQ(ObjectValueMeaning(*doc, spell, 70), "acid blast");
  EXPECT_EQ(ObjectValueMeaning(*doc, spell, 71), "Unknown skill=71");
}

TEST_F(ValueMeaningTest, VnumFields) {
  CRoom& room = *doc->roomList.front();
  CExit& exit = AddExitTo(room, 0, 3001);
  // The shop is never added to the document; its keeper is still looked up through the document it
  // was built with.
  auto shop = std::make_unique<CShop>(*doc);
  EXPECT_EQ(Meaning(EItemView::Room, "teleVnum", 0, room), "(none)");
  // In this field a room of the same area shows its whole summary, "#3001 The Temple", where an
  // exit's toVnum shows just "The Temple". The missing-room texts differ too: "is not in" here,
  // "not in" there.
  EXPECT_EQ(Meaning(EItemView::Room, "teleVnum", 3001, room), room.GetSummary());
  EXPECT_EQ(Meaning(EItemView::Room, "teleVnum", 4001, room), "The Square [Eastwood]");
  EXPECT_EQ(Meaning(EItemView::Room, "teleVnum", 9, room), "Room #9 is not in this area");
  // Exits use -1 for no destination and no key, whereas teleVnum uses 0.
  EXPECT_EQ(Meaning(EItemView::RoomExit, "toVnum", -1, exit), "(no exit)");
  EXPECT_EQ(Meaning(EItemView::RoomExit, "toVnum", 3001, exit), "The Temple");
  EXPECT_EQ(Meaning(EItemView::RoomExit, "toVnum", 9, exit), "Room #9 not in this area");
  EXPECT_EQ(Meaning(EItemView::RoomExit, "key", -1, exit), "(no key)");
  EXPECT_EQ(Meaning(EItemView::RoomExit, "key", 3010, exit), "a brass key");
  EXPECT_EQ(Meaning(EItemView::RoomExit, "key", 9, exit), "Object #9 not in this area");
  EXPECT_EQ(Meaning(EItemView::Shop, "keeper", 3020, *shop), "the shopkeeper");
  EXPECT_EQ(Meaning(EItemView::Shop, "keeper", 4002, *shop), "the baker [Eastwood]");
  EXPECT_EQ(Meaning(EItemView::Shop, "keeper", 9, *shop), "Mobile 9 is not defined.");
  // An hour is not a vnum, so the field has no text, even though 9 would be a missing mobile in
  // the line above.
  EXPECT_EQ(Meaning(EItemView::Shop, "openHour", 9, *shop), "");
}

}  // namespace
