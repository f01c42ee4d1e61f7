// Deleting items: the "Delete referencing items?" decision for mobiles, objects and rooms, the
// equipment an "M" reset takes along, and what the default delete does to lists and nodes.
#include "ModelFixture.h"
#include "model/References.h"

using namespace modeltest;

namespace {

using Lines = std::vector<std::string>;

// Each test fills one small area with resets, exits or children, queues the user's choices with
// the prompter, calls Delete, and compares the dialog lines, the document's lists and the tree's
// rows. An answer holds one flag per dialog line: true lets that reference go, false keeps it, and
// nullopt cancels the whole delete. Answers must be queued before Delete; with none queued, all
// listed references go. ShowTree has to run before a test reads the tree.
class DeleteTest : public AreaTest {
 protected:
  // Vnums 3001 and 3002 each name both a room and a mobile, so a lookup that mixed up the kinds
  // would show in the dialog lines. Filling the area this way leaves the document unmodified,
  // which the tests on IsModified rely on.
  void SetUp() override {
    AddRoom(*doc, 3001, "The Temple");
    AddRoom(*doc, 3002, "The Hall");
    AddRoom(*doc, 3003, "The Yard");
    AddMobile(*doc, 3001, "the guard");
    AddMobile(*doc, 3002, "the cook");
    AddObject(*doc, 3010, "a sword");
    AddObject(*doc, 3011, "a chest");
  }
  // Valid only once a dialog has been shown: back() on an empty list is undefined.
  const CRecordingPrompter::SReferenceDialog& LastDialog() { return Prompter().referenceDialogs.back(); }
};

// Four resets but three dialog lines: the one that loads mobile 3002 does not refer to the guard
// and is not offered.
TEST_F(DeleteTest, MobileLoadedByThreeResets_DeselectingOneKeepsIt) {
  AddReset(*doc, 'M', 3001, 1, 3001);
  CReset& kept = AddReset(*doc, 'M', 3001, 1, 3002);
  AddReset(*doc, 'M', 3002, 1, 3002);
  AddReset(*doc, 'M', 3001, 1, 3003);
  ShowTree();
  // The flags follow the dialog lines, not the positions in resetList. The second, false, keeps
  // the guard's reset into room 3002.
  Prompter().referenceAnswers.push_back(std::vector<bool>{true, false, true});

  Delete(*doc->mobileList.front());

  ASSERT_EQ(Prompter().referenceDialogs.size(), 1u);
  EXPECT_EQ(LastDialog().itemSummary, "#3001 the guard");
  EXPECT_EQ(LastDialog().lines, (Lines{"Reset: Mob: #3001 the guard => #3001 The Temple",
                                       "Reset: Mob: #3001 the guard => #3002 The Hall",
                                       "Reset: Mob: #3001 the guard => #3003 The Yard"}));
  EXPECT_EQ(Vnums(doc->mobileList), (std::vector<int32_t>{3002}));
  ASSERT_EQ(doc->resetList.size(), 2u);
  // Compares addresses: the kept reset is the same object as before, now first because the one
  // ahead of it went.
  EXPECT_EQ(doc->resetList.front().get(), &kept);
  EXPECT_EQ(doc->FindMobile(3001), nullptr);
  EXPECT_EQ(SectionTexts(ESection::Mobiles), (Lines{"#3002 the cook"}));
  // The kept reset now names a mobile that is gone.
  EXPECT_EQ(SectionTexts(ESection::Resets).size(), 2u);
  EXPECT_TRUE(doc->IsModified());
}

// Each of the three items needs at least one reference, or no dialog would come up and the delete
// would go through: the mobile has the M reset, the object the O reset, and the room both of these
// and an exit of the Yard.
TEST_F(DeleteTest, CancelDeletesNothing) {
  AddReset(*doc, 'M', 3001, 1, 3001);
  AddReset(*doc, 'O', 3010, 0, 3001);
  doc->roomList.back()->exits.push_back(std::make_unique<CExit>(*doc->roomList.back()));
  doc->roomList.back()->exits.back()->toVnum = 3001;
  for (CMUDitem* item : std::initializer_list<CMUDitem*>{doc->mobileList.front().get(),
                                                         doc->objectList.front().get(),
                                                         doc->roomList.front().get()}) {
    // One cancel per Delete, queued just before it.
    Prompter().referenceAnswers.push_back(std::nullopt);
    Delete(*item);
  }
  // Three dialogs show that each delete really asked, so the full lists below are due to the
  // cancel.
  EXPECT_EQ(Prompter().referenceDialogs.size(), 3u);
  EXPECT_EQ(doc->mobileList.size(), 2u);
  EXPECT_EQ(doc->objectList.size(), 2u);
  EXPECT_EQ(doc->roomList.size(), 3u);
  EXPECT_EQ(doc->resetList.size(), 2u);
  EXPECT_EQ(doc->roomList.back()->exits.size(), 1u);
  EXPECT_FALSE(doc->IsModified());
}

// The only reset loads the cook into room 3002, so nothing names the guard.
TEST_F(DeleteTest, WithoutReferencesTheDialogIsNotShown) {
  AddReset(*doc, 'M', 3002, 1, 3002);
  Delete(*doc->mobileList.front());
  EXPECT_TRUE(Prompter().referenceDialogs.empty());
  EXPECT_EQ(Vnums(doc->mobileList), (std::vector<int32_t>{3002}));
  EXPECT_EQ(doc->resetList.size(), 1u);
}

// The mobile shown on a give or equip line is that of the nearest M reset before it. The first E
// has none, the G gets the guard, and the second E shows none because mobile 9999 cannot be found;
// it must not fall back to the guard. Lines come in reset order.
TEST_F(DeleteTest, ObjectReferencesPairGivesAndEquipsWithTheirMobile) {
  AddReset(*doc, 'E', 3010, 1, 16);     // before any M reset: no mobile
  AddReset(*doc, 'M', 3001, 1, 3001);
  AddReset(*doc, 'G', 3010);
  AddReset(*doc, 'P', 3011, 1, 3010);   // put into this object
  AddReset(*doc, 'M', 9999, 1, 3001);   // a mobile of no open area
  AddReset(*doc, 'E', 3010, 1, 16);
  AddReset(*doc, 'O', 3010, 0, 3002);
  AddReset(*doc, 'H', 3010);
  AddReset(*doc, 'O', 3011, 0, 3002);   // another object: not listed
  // Cancelled, as only the dialog text matters here.
  Prompter().referenceAnswers.push_back(std::nullopt);

  Delete(*doc->objectList.front());

  EXPECT_EQ(LastDialog().itemSummary, "#3010 a sword");
  EXPECT_EQ(LastDialog().lines, (Lines{"Reset: -- Equip: #3010 a sword (Wield)",
                                       "Reset: #3001 the guard: -- Give:  #3010 a sword",
                                       "Reset: Put: #3011 a chest => #3010 a sword",
                                       "Reset: -- Equip: #3010 a sword (Wield)",
                                       "Reset: Object: #3010 a sword => #3002 The Hall",
                                       "Reset: H 0 3010 1 0"}));
}

// The O reset names the sword in its first argument, the P reset as the container in its third, so
// both are references and go. The chest's own O reset stays.
TEST_F(DeleteTest, DeletingAnObjectWithItsChildrenAndSelectedResets) {
  CMUDObject& sword = *doc->objectList.front();
  AddReset(*doc, 'O', 3010, 0, 3001);
  AddReset(*doc, 'O', 3011, 0, 3001);
  AddReset(*doc, 'P', 3011, 1, 3010);
  sword.affects.push_back(std::make_unique<CAffect>(sword));
  sword.extraDescriptions.push_back(std::make_unique<CExtraDescription>(sword));
  sword.programs.push_back(std::make_unique<CMUDprogram>(sword));
  ShowTree();
  ASSERT_EQ(tree->Children(sword).size(), 3u);
  // Counted after ShowTree and before the delete, so the difference is exactly the rows the delete
  // removes.
  size_t nodesBefore = tree->NodeCount();

  Delete(sword);

  EXPECT_EQ(Commands(*doc), (std::vector<char>{'O'}));
  EXPECT_EQ(doc->resetList.front()->argument1, 3011);
  EXPECT_EQ(Vnums(doc->objectList), (std::vector<int32_t>{3011}));
  EXPECT_FALSE(tree->Shows(sword));
  EXPECT_EQ(tree->NodeCount(), nodesBefore - 6);  // the object, its three children, two resets
}

// Exits are listed room by room and, within a room, in the order of its exit list, not by
// direction: the Yard's East comes before its North. The Hall's exit to 3003 is no reference to
// the Temple.
TEST_F(DeleteTest, RoomWithThreeExitsLeadingIn_DeselectingTwoKeepsThem) {
  CRoom& temple = *doc->roomList.front();
  CRoom& hall = *std::next(doc->roomList.begin())->get();
  CRoom& yard = *doc->roomList.back();
  AddExitTo(temple, 0, 3001);  // its own exit: deleted with it, never listed
  AddExitTo(hall, 2, 3001);
  AddExitTo(hall, 3, 3003);
  AddExitTo(yard, 1, 3001);
  AddExitTo(yard, 0, 3001);
  ShowTree();
  // Only the Hall's South goes. Both exits of the Yard stay and still lead to 3001, although that
  // room is gone.
  Prompter().referenceAnswers.push_back(std::vector<bool>{true, false, false});

  Delete(temple);

  EXPECT_EQ(LastDialog().lines, (Lines{"Exit: #3002 The Hall: South to #3001 (The Temple)",
                                       "Exit: #3003 The Yard: East to #3001 (The Temple)",
                                       "Exit: #3003 The Yard: North to #3001 (The Temple)"}));
  EXPECT_EQ(Vnums(doc->roomList), (std::vector<int32_t>{3002, 3003}));
  ASSERT_EQ(hall.exits.size(), 1u);
  EXPECT_EQ(hall.exits.front()->toVnum, 3003);
  EXPECT_EQ(yard.exits.size(), 2u);
  EXPECT_EQ(tree->ChildTexts(hall), (Lines{"West to #3003 (The Yard)"}));
  EXPECT_EQ(tree->Children(yard).size(), 2u);
}

// D and R name the room in their first argument, M and O in their third. The D and O resets of
// room 3002 are there to show that other rooms' resets are left alone.
TEST_F(DeleteTest, RoomListsTheResetsThatActOnIt) {
  // Shown as "North => closed": the second argument, 0, is the direction and the third, 1, the
  // door state.
  AddReset(*doc, 'D', 3001, 0, 1);
  AddReset(*doc, 'R', 3001, 4);
  AddReset(*doc, 'M', 3001, 1, 3001);
  AddReset(*doc, 'E', 3010, 1, 16);
  AddReset(*doc, 'O', 3010, 0, 3001);
  AddReset(*doc, 'D', 3002, 0, 1);
  AddReset(*doc, 'O', 3011, 0, 3002);

  // No answer is queued, so all five listed resets go and two of the seven remain.
  Delete(*doc->roomList.front());

  // The equipment of the "M" reset is listed with it, under its mobile, and goes with it.
  EXPECT_EQ(LastDialog().lines, (Lines{"Reset: Door: #3001 The Temple/North => closed",
                                       "Reset: Rand: #3001 The Temple (4 exits)",
                                       "Reset: Mob: #3001 the guard => #3001 The Temple",
                                       "Reset: #3001 the guard: -- Equip: #3010 a sword (Wield)",
                                       "Reset: Object: #3010 a sword => #3001 The Temple"}));
  EXPECT_EQ(Commands(*doc), (std::vector<char>{'D', 'O'}));
  EXPECT_EQ(doc->resetList.front()->argument1, 3002);
}

// Equip and give resets go with their mobile reset: listed after it, tied to its line; kept
// with it when it is kept, and free to go alone when it stays.
TEST_F(DeleteTest, EquipmentIsListedWithItsMobileReset) {
  CMobile& guard = *doc->FindMobile(3001);
  AddReset(*doc, 'M', 3001, 1, 3001);
  AddReset(*doc, 'E', 3010, 1, 16);
  AddReset(*doc, 'O', 3011, 0, 3001);
  AddReset(*doc, 'G', 3011);
  AddReset(*doc, 'M', 3002, 1, 3002);
  AddReset(*doc, 'G', 3010);
  AddReset(*doc, 'M', 3001, 1, 3003);
  AddReset(*doc, 'G', 3010);
  // Asked for directly, before the delete, to check the links between lines; the call changes
  // nothing in the document.
  std::vector<SReferencingItem> references = FindReferencingItems(guard);
  std::vector<int> goesWith;
  for (const SReferencingItem& reference : references) goesWith.push_back(reference.goesWith);
  EXPECT_EQ(goesWith, (std::vector<int>{-1, 0, 0, -1, 3}));
  EXPECT_EQ(ReferenceDialogLines(references)[1].text, "Reset: #3001 the guard: -- Equip: #3010 a sword (Wield)");
  EXPECT_EQ(ReferenceDialogLines(references)[1].goesWith, 0);
  ShowTree();
  // Keep the first mobile reset, but not the give of the second.
  Prompter().referenceAnswers.push_back(std::vector<bool>{false, true, false, true, false});
  Delete(guard);
  EXPECT_EQ(Commands(*doc), (std::vector<char>{'M', 'O', 'G', 'M', 'G'}));
  // The last reset is now the cook's give, right after the cook's M reset.
  EXPECT_EQ(doc->resetList.back()->argument1, 3010);
  EXPECT_EQ((*std::next(doc->resetList.begin(), 3))->argument1, 3002);
}

// The scan runs on to the next M reset. The P in between neither stops it nor is taken, so the E
// behind it still goes, while the G after the cook's M belongs to the cook and stays.
TEST_F(DeleteTest, MResetTakesEquipmentUpToTheNextMReset) {
  CReset& mobReset = AddReset(*doc, 'M', 3001, 1, 3001);
  AddReset(*doc, 'E', 3010, 1, 16);
  AddReset(*doc, 'G', 3010);
  AddReset(*doc, 'P', 3011, 1, 3010);
  AddReset(*doc, 'E', 3011, 1, 16);
  AddReset(*doc, 'M', 3002, 1, 3001);
  AddReset(*doc, 'G', 3010);
  ShowTree();

  Delete(mobReset);

  EXPECT_EQ(Commands(*doc), (std::vector<char>{'P', 'M', 'G'}));
  EXPECT_EQ(SectionTexts(ESection::Resets).size(), 3u);
  EXPECT_TRUE(Messages().empty());
}

// The stray reset knows its document but was never put into resetList. There is nothing to take
// out, so no edit is made and callers must expect null.
TEST_F(DeleteTest, ResetOutsideTheListIsNotDeleted) {
  CReset stray(*doc);
  stray.command = 'G';
  stray.argument1 = 3010;
  EXPECT_EQ(MakeDeleteEdit(stray, {}), nullptr);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(DeleteTest, ChildrenLeaveTheirOwnersListAndNode) {
  CRoom& room = *doc->roomList.front();
  AddExitTo(room, 0, 3002);
  AddExitTo(room, 1, 3003);
  room.roomMaps.push_back(std::make_unique<CRoomMap>(room));
  ShowTree();
  // Taken before the delete; afterwards front() is the other exit, with direction 1.
  CExit& first = *room.exits.front();
  Delete(first);
  ASSERT_EQ(room.exits.size(), 1u);
  EXPECT_EQ(room.exits.front()->direction, 1);
  EXPECT_EQ(tree->ChildTexts(room), (Lines{"East to #3003 (The Yard)", "#0"}));
  // Without a tree the child still leaves its list.
  tree.reset();
  CRoom& other = *doc->roomList.back();
  // With the tree gone, the edit has to work on the document alone.
  Delete(AddExitTo(other, 0, 3001));
  EXPECT_TRUE(other.exits.empty());
}

// The tree is shown first, so that the adds create rows and the empty sections at the end mean the
// rows were removed.
TEST_F(DeleteTest, ShopsRepairsAndHelpsLeaveTheirLists) {
  ShowTree();
  CShop* shop = Add<CShop>(EItemView::Shop);
  CRepair* repair = Add<CRepair>(EItemView::Repair);
  CHelp* help = Add<CHelp>(EItemView::Help);
  EXPECT_EQ(SectionTexts(ESection::Helps), (Lines{"new help topic"}));
  Delete(*shop);
  Delete(*repair);
  Delete(*help);
  EXPECT_TRUE(doc->shopList.empty());
  EXPECT_TRUE(doc->repairList.empty());
  EXPECT_TRUE(doc->helpList.empty());
  EXPECT_TRUE(SectionTexts(ESection::Shops).empty());
  EXPECT_TRUE(SectionTexts(ESection::Repairs).empty());
  EXPECT_TRUE(SectionTexts(ESection::Helps).empty());
}

// Delete returns null when no edit was made. The header must stay both in the document and as the
// tree's area item.
TEST_F(DeleteTest, TheAreaHeaderIsNeverDeleted) {
  ShowTree();
  EXPECT_EQ(Delete(*doc->areaHeader), nullptr);
  ASSERT_NE(doc->areaHeader, nullptr);
  EXPECT_EQ(tree->AreaItem(), doc->areaHeader.get());
  EXPECT_FALSE(doc->IsModified());
}

}  // namespace
