// The area tree: how a document fills it, and the recording host's own node operations.
#include "ModelFixture.h"

using namespace modeltest;

namespace {

using Lines = std::vector<std::string>;

TEST_F(AreaTest, FillPutsEveryKindInItsFixedPlace) {
  CMobile& mobile = AddMobile(*doc, 3001, "the guard");
  mobile.programs.push_back(std::make_unique<CMUDprogram>(mobile));
  CMUDObject& object = AddObject(*doc, 3010, "a sword");
  object.programs.push_back(std::make_unique<CMUDprogram>(object));
  object.affects.push_back(std::make_unique<CAffect>(object));
  object.extraDescriptions.push_back(std::make_unique<CExtraDescription>(object));
  CRoom& room = AddRoom(*doc, 3001, "The Temple");
  room.roomMaps.push_back(std::make_unique<CRoomMap>(room));
  room.programs.push_back(std::make_unique<CMUDprogram>(room));
  AddExitTo(room, 0, 3001);
  room.extraDescriptions.push_back(std::make_unique<CExtraDescription>(room));
  AddReset(*doc, 'M', 3001, 1, 3001);
  doc->AddNewShop(nullptr, false)->keeper = 3001;
  doc->AddNewRepair(nullptr, false);
  doc->AddNewHelp(nullptr, false)->keywords = "RULES";

  ShowTree();

  EXPECT_EQ(tree.Outline(),
            "Area\n"
            "Helps\n"
            "  RULES\n"
            "Mobiles\n"
            "  #3001 the guard\n"
            "    fight 100\n"
            "Objects\n"
            "  #3010 a sword\n"
            "    Desc: \n"
            "    Affects: (none) by 1\n"
            "    fight 100\n"
            "Resets\n"
            "  Mob: #3001 the guard => #3001 The Temple\n"
            "Rooms\n"
            "  #3001 The Temple\n"
            "    Desc: \n"
            "    North to #3001 (The Temple)\n"
            "    fight 100\n"
            "    #0\n"
            "Shops\n"
            "  #3001 the guard\n"
            "Repairs\n"
            "  #0 (not in area)\n");
  EXPECT_EQ(tree.Item(tree.SectionNode(ESection::Area)), doc->areaHeader.get());
  EXPECT_EQ(doc->areaHeader->treeNode, tree.SectionNode(ESection::Area));
  EXPECT_EQ(tree.Item(mobile.treeNode), &mobile);
  EXPECT_EQ(mobile.treeView, &tree);
  EXPECT_EQ(workspace.Progress().calls.front(), "status Setting up mobiles");
  EXPECT_EQ(workspace.Progress().calls.back(), "status Setting up helps");
}

// The tree sees the removal flag while an item's node goes.
TEST_F(AreaTest, NodesAreDeletedWithTheRemovalFlagSet) {
  struct CWatchingTree : CRecordingTreeHost {
    const CTarnwickDoc* watched = nullptr;
    std::vector<bool> flags;
    void DeleteNode(HTreeNode node) override {
      flags.push_back(watched->removingItem);
      CRecordingTreeHost::DeleteNode(node);
    }
  } watching;
  watching.watched = doc.get();
  CRoom& room = AddRoom(*doc, 3001);
  AddExitTo(room, 0, 3001);
  doc->treeView = &watching;
  FillAreaTree(*doc, watching);
  room.Delete();
  EXPECT_EQ(watching.flags, (std::vector<bool>{true, true}));
  EXPECT_FALSE(doc->removingItem);
  EXPECT_TRUE(watching.Children(watching.SectionNode(ESection::Rooms)).empty());
}

TEST(RecordingTreeHostTest, InsertSortAndDelete) {
  CRecordingTreeHost tree;
  HTreeNode rooms = tree.SectionNode(ESection::Rooms);
  HTreeNode b = tree.InsertNode(rooms, nullptr, "b", ENodePlace::Last);
  HTreeNode a = tree.InsertNode(rooms, nullptr, "a", ENodePlace::First);
  tree.InsertNode(rooms, nullptr, "B", ENodePlace::After, a);
  tree.InsertNode(b, nullptr, "child", ENodePlace::Last);
  EXPECT_EQ(tree.ChildTexts(rooms), (Lines{"a", "B", "b"}));
  tree.InsertNode(rooms, nullptr, "#10000", ENodePlace::Last);
  tree.InsertNode(rooms, nullptr, "#9999", ENodePlace::Last);
  tree.SortChildrenByText(rooms);
  EXPECT_EQ(tree.ChildTexts(rooms), (Lines{"#10000", "#9999", "a", "B", "b"}));  // stable, case ignored

  size_t before = tree.NodeCount();
  tree.SelectNode(b);
  tree.DeleteNode(b);
  EXPECT_EQ(tree.NodeCount(), before - 2);
  EXPECT_EQ(tree.selected, HTreeNode::None);
  EXPECT_FALSE(tree.Exists(b));
  EXPECT_EQ(tree.ChildTexts(tree.SectionNode(ESection::Helps)), Lines{});
  EXPECT_EQ(tree.ChildTexts(HTreeNode::None),
            (Lines{"Area", "Helps", "Mobiles", "Objects", "Resets", "Rooms", "Shops", "Repairs"}));
}

TEST_F(AreaTest, SortByOrderMovesOnlyTheNumberedChildren) {
  CMUDObject& object = AddObject(*doc, 3010);
  auto first = std::make_unique<CMUDprogram>(object);
  auto second = std::make_unique<CMUDprogram>(object);
  first->order = 2;
  second->order = 1;
  HTreeNode parent = tree.SectionNode(ESection::Objects);
  tree.InsertNode(parent, nullptr, "plain 1", ENodePlace::Last);
  tree.InsertNode(parent, first.get(), "first", ENodePlace::Last);
  tree.InsertNode(parent, nullptr, "plain 2", ENodePlace::Last);
  tree.InsertNode(parent, second.get(), "second", ENodePlace::Last);
  tree.SortChildrenByOrder(parent, [](const CMUDitem& item) -> std::optional<int> {
    return static_cast<const CMUDprogram&>(item).order;
  });
  EXPECT_EQ(tree.ChildTexts(parent), (Lines{"plain 1", "second", "plain 2", "first"}));
}

}  // namespace
