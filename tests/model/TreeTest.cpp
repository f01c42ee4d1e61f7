// The area tree: where a document's items stand in it.
#include "ModelFixture.h"

using namespace modeltest;

namespace {

using Lines = std::vector<std::string>;

// The parts are added in another order than they are shown: the room's map goes in first but
// stands last, and its description goes in last but stands first. The kind, not the order of
// adding, therefore decides the place.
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
  doc->shopList.push_back(std::make_unique<CShop>(*doc));
  doc->shopList.back()->keeper = 3001;
  doc->repairList.push_back(std::make_unique<CRepair>(*doc));
  doc->helpList.push_back(std::make_unique<CHelp>(*doc));
  doc->helpList.back()->keywords = "RULES";

  // The tree is built after all items are in place, since the checks below compare it with the
  // finished document.
  ShowTree();

  // Each level is indented by two spaces. The repair has no keeper set, so it shows #0, while the
  // shop finds mobile 3001.
  EXPECT_EQ(tree->Outline(),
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
  EXPECT_EQ(tree->AreaItem(), doc->areaHeader.get());
  EXPECT_EQ(tree->SectionItems(ESection::Mobiles), (std::vector<CMUDitem*>{&mobile}));
  EXPECT_EQ(tree->Children(object).size(), 3u);
  // The 15 are one help, a mobile with one part, an object with three, one reset, a room with
  // four, one shop and one repair.
  EXPECT_EQ(tree->NodeCount(), 8u + 15u);  // the sections (the header on Area's) and 15 items
}

}  // namespace
