// The area document: free vnums and new items, lookups here and across open areas (kept
// current through adds, deletes, vnum changes and appends), warnings, spell names, ownership.
#include <random>

#include "ModelFixture.h"

using namespace modeltest;

namespace {

using Lines = std::vector<std::string>;
using Vnumbers = std::vector<int32_t>;

// Checks how a document hands out vnums, finds items by vnum and reports problems. Items put in by
// the Add helpers stand for loaded data and leave the document unmodified, while MakeAddEdit and
// the fixture's Add and Delete go through edits, which must keep lists, lookups and tree rows in
// step. A refused add gives a null edit and one message. Tests that compare all messages or need a
// document without a header use a workspace of their own.
class DocumentTest : public AreaTest {};

// The search starts at the first item, not at the low end: the low end is taken only when the list
// is empty. After that, the first vnum missing behind an item wins, as long as it is not above the
// high end.
TEST_F(DocumentTest, FreeVnumSearch) {
  struct Case {
    const char* name;
    Vnumbers existing;  // in list order
    int32_t low, high;
    int32_t expected;  // 0: the add fails
    Vnumbers after;
  };
  // With 3001, 3002 and 3004 the first hole is 3003. In "range full" the free 3000 does not count,
  // as it lies before the first item, and 3011 would be past the high end. At 2147483647 there is
  // no next number, so the search must stop without adding one.
  const Case cases[] = {
      {"gap in the middle", {3001, 3002, 3004}, 3000, 3010, 3003, {3001, 3002, 3003, 3004}},
      {"range full", {3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3010}, 3000, 3010, 0, {}},
      {"empty list takes the low end", {}, 9900, 9950, 9900, {9900}},
      {"nothing below the first item", {3005, 3006}, 3000, 3099, 3007, {3005, 3006, 3007}},
      {"last vnum at the high end", {3098, 3099}, 3000, 3099, 0, {}},
      {"one below the high end", {3097, 3098}, 3000, 3099, 3099, {3097, 3098, 3099}},
      {"duplicates are no gap", {3001, 3001, 3003}, 3000, 3099, 3002, {3001, 3001, 3002, 3003}},
      {"top of the vnum space", {2147483647}, 0, 2147483647, 0, {}},
      {"unset range", {}, 2147483647, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new workspace for each case, so the messages of one case do not show up in the next.
    CHeadlessWorkspace space;
    auto area = MakeArea(space, "Test", c.low, c.high);
    for (int32_t vnum : c.existing) AddMobile(*area, vnum);
    // The place the Add of a mobile takes; the Add itself when there is one.
    auto place = area->FreeMobilePlace();
    // The search itself posts the message on failure. No add is tried then, which keeps the count
    // at the single message expected below.
    auto add = place ? MakeAddEdit(*area, EItemView::Mobile) : nullptr;
    if (add) add->Apply();
    CMobile* added = add ? area->FindMobile(place->vnum) : nullptr;
    if (c.expected == 0) {
      EXPECT_EQ(place, std::nullopt);
      // Comparing the whole list also proves that there was just one message. An unset range is
      // printed as it stands, with its low end above its high end.
      EXPECT_EQ(space.Prompter().Texts(), (Lines{Format("No free mob vnums in the range %i to %i", c.low, c.high)}));
      EXPECT_EQ(space.Prompter().messages.back().icon, EIcon::Exclamation);
      // A failed case compares with existing; its after list is not read.
      EXPECT_EQ(Vnums(area->mobileList), c.existing);
      EXPECT_FALSE(area->IsModified());
    } else {
      ASSERT_NE(added, nullptr);
      EXPECT_EQ(added->vnum, c.expected);
      // The new mobile must stand at its place in vnum order, not at the end: 3002 goes behind
      // both 3001s.
      EXPECT_EQ(Vnums(area->mobileList), c.after);
      EXPECT_EQ(area->FindMobile(c.expected), added);
      EXPECT_TRUE(area->IsModified());
    }
  }
}

// Each range holds a single vnum, so one add fills it and the next search must fail. Three
// different numbers make a mixed-up range show at once, in the new vnum as well as in the message.
TEST_F(DocumentTest, EachKindUsesItsOwnRangeAndMessage) {
  doc->areaHeader->mobLowVnum = 100;
  doc->areaHeader->mobHighVnum = 100;
  doc->areaHeader->objLowVnum = 200;
  doc->areaHeader->objHighVnum = 200;
  doc->areaHeader->roomLowVnum = 300;
  doc->areaHeader->roomHighVnum = 300;
  EXPECT_EQ(Add<CMobile>(EItemView::Mobile)->vnum, 100);
  EXPECT_EQ(Add<CMUDObject>(EItemView::Object)->vnum, 200);
  EXPECT_EQ(Add<CRoom>(EItemView::Room)->vnum, 300);
  EXPECT_EQ(doc->FreeMobilePlace(), std::nullopt);
  EXPECT_EQ(doc->FreeObjectPlace(), std::nullopt);
  EXPECT_EQ(doc->FreeRoomPlace(), std::nullopt);
  EXPECT_EQ(Messages(), (Lines{"No free mob vnums in the range 100 to 100", "No free object vnums in the range 200 to 200",
                               "No free room vnums in the range 300 to 300"}));
}

TEST_F(DocumentTest, AddWithoutHeaderIsRefused) {
  CHeadlessWorkspace space;
  // The vnum ranges live in the area header, so without one there is no range to search and the
  // add is refused.
  CTarnwickDoc helpsOnly(space);
  EXPECT_EQ(MakeAddEdit(helpsOnly, EItemView::Mobile), nullptr);
  EXPECT_EQ(MakeAddEdit(helpsOnly, EItemView::Object), nullptr);
  EXPECT_EQ(MakeAddEdit(helpsOnly, EItemView::Room), nullptr);
  EXPECT_EQ(space.Prompter().Texts().size(), 3u);
  EXPECT_EQ(space.Prompter().Texts(),
            (Lines{"No area header - cannot add a new mob", "No area header - cannot add a new object",
                   "No area header - cannot add a new room"}));
  EXPECT_TRUE(helpsOnly.mobileList.empty());
}

// The vnums pass from four digits to five: sorted as text, "#10000" would come before "#9998".
TEST_F(DocumentTest, NewRowsStandInListOrder) {
  doc->areaHeader->roomLowVnum = 9998;
  doc->areaHeader->roomHighVnum = 10001;
  AddRoom(*doc, 9998, "Old");
  ShowTree();
  CRoom* first = Add<CRoom>(EItemView::Room);
  CRoom* second = Add<CRoom>(EItemView::Room);
  EXPECT_EQ(Vnums(doc->roomList), (Vnumbers{9998, 9999, 10000}));
  EXPECT_EQ(SectionTexts(ESection::Rooms), (Lines{"#9998 Old", "#9999 Room name", "#10000 Room name"}));
  EXPECT_EQ(tree->SectionItems(ESection::Rooms), (std::vector<CMUDitem*>{doc->roomList.front().get(), first, second}));
}

TEST_F(DocumentTest, SectionAddsOfTheTree) {
  CHeadlessWorkspace space;
  CTarnwickDoc fresh(space);
  CRecordingTree freshTree(fresh);
  // Keeps every edit alive to the end of the test, refused ones as null. Declared after the
  // document and the tree, so it is destroyed before them.
  std::vector<std::unique_ptr<CEdit>> edits;
  auto add = [&](EItemView kind) {
    edits.push_back(MakeAddEdit(fresh, kind));
    if (edits.back()) edits.back()->Apply();
    return edits.back().get();
  };
  // Resets, shops and repair shops need a header.
  EXPECT_EQ(add(EItemView::Reset), nullptr);
  EXPECT_EQ(space.Prompter().Texts(), (Lines{"No area header - cannot add a new reset"}));
  // The new header brings its own range, 9900 to 9950, and from here on the other adds are
  // accepted.
  ASSERT_NE(add(EItemView::Area), nullptr);
  CArea* header = fresh.areaHeader.get();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->name, "area name");
  EXPECT_EQ(header->mobLowVnum, 9900);
  EXPECT_EQ(header->roomHighVnum, 9950);
  EXPECT_EQ(freshTree.AreaItem(), header);
  // An area has one header, so a second add gives null.
  EXPECT_EQ(MakeAddEdit(fresh, EItemView::Area), nullptr);

  add(EItemView::Reset);
  // Marks the older reset, so that the 'M' found in front after the next add can only be the new
  // one: resets are added at the head of the list.
  fresh.resetList.front()->command = 'O';
  add(EItemView::Reset);
  CReset* head = fresh.resetList.front().get();
  EXPECT_EQ(head->command, 'M');
  EXPECT_EQ(freshTree.SectionItems(ESection::Resets).front(), head);
  add(EItemView::Help);
  // The same trick for helps, which are added at the end: the marked topic stays first.
  fresh.helpList.front()->keywords = "first";
  add(EItemView::Help);
  EXPECT_EQ(freshTree.SectionTexts(ESection::Helps), (Lines{"first", "new help topic"}));
  add(EItemView::Shop);
  EXPECT_EQ(fresh.shopList.back()->profitBuy, 120);
  add(EItemView::Repair);
  EXPECT_EQ(fresh.repairList.back()->profitFix, 100);
  EXPECT_TRUE(fresh.IsModified());
}

// The winner depends on the place in the list, not on when a room took the vnum. SetVnum does not
// move the room, so first loses 3001 to second and wins it back on its return.
TEST_F(DocumentTest, DuplicateVnumsResolveToTheFirstInListOrder) {
  CRoom& first = AddRoom(*doc, 3001, "first");
  CRoom& second = AddRoom(*doc, 3001, "second");
  CRoom& third = AddRoom(*doc, 3001, "third");
  EXPECT_EQ(doc->FindRoom(3001), &first);
  doc->SetVnum(first, 3050);
  EXPECT_EQ(doc->FindRoom(3001), &second);
  EXPECT_EQ(doc->FindRoom(3050), &first);
  doc->SetVnum(first, 3001);  // back, and still first in the list
  EXPECT_EQ(doc->FindRoom(3001), &first);
  Delete(first);
  EXPECT_EQ(doc->FindRoom(3001), &second);
  Delete(second);
  EXPECT_EQ(doc->FindRoom(3001), &third);
  Delete(third);
  EXPECT_EQ(doc->FindRoom(3001), nullptr);
  // 3050 was held only for a while; no entry may be left behind from that time.
  EXPECT_EQ(doc->FindRoom(3050), nullptr);
  // A room outside the list takes the vnum without entering the lookups.
  CRoom loose(*doc);
  doc->SetVnum(loose, 3060);
  EXPECT_EQ(loose.vnum, 3060);
  EXPECT_EQ(doc->FindRoom(3060), nullptr);
}

// The areas are asked in the order they were opened, whichever one the question comes from: third
// has its own room 3001 but still gets the one of doc.
TEST_F(DocumentTest, AllAreasLookupsTakeTheFirstOpenedArea) {
  auto second = MakeArea(workspace, "Eastwood");
  auto third = MakeArea(workspace, "Westmarch");
  CRoom& mine = AddRoom(*doc, 3001, "Midgaard square");
  CRoom& theirs = AddRoom(*second, 3001, "Eastwood square");
  AddRoom(*third, 3001, "Westmarch square");
  CMobile& onlySecond = AddMobile(*second, 5000);
  AddMobile(*third, 5000);
  CMUDObject& onlyThird = AddObject(*third, 6000);
  for (const CTarnwickDoc* from : {doc.get(), second.get(), third.get()}) {
    EXPECT_EQ(from->FindRoomInAnyArea(3001), &mine);
    EXPECT_EQ(from->FindMobileInAnyArea(5000), &onlySecond);
    EXPECT_EQ(from->FindObjectInAnyArea(6000), &onlyThird);
    EXPECT_EQ(from->FindRoomInAnyArea(7777), nullptr);
  }
  // A closed area no longer answers.
  Delete(mine);
  EXPECT_EQ(third->FindRoomInAnyArea(3001), &theirs);
  // Destroying a document takes it out of openAreas, so mobile 5000 is now found in third.
  second.reset();
  EXPECT_EQ(third->FindMobileInAnyArea(5000), third->FindMobile(5000));
  EXPECT_EQ(workspace.openAreas, (std::vector<CTarnwickDoc*>{doc.get(), third.get()}));
}

TEST_F(DocumentTest, FindExitAndGoTo) {
  auto other = MakeArea(workspace, "Eastwood");
  CRoom& room = AddRoom(*doc, 3001);
  AddExitTo(room, 2, 3002);
  // A second exit to the south; FindExit must return the first one in the list.
  CExit& south = AddExitTo(room, 2, 3003);
  CExit& east = AddExitTo(room, 1, 3004);
  (void)south;
  EXPECT_EQ(CTarnwickDoc::FindExit(&room, 1), &east);
  EXPECT_EQ(CTarnwickDoc::FindExit(&room, 2), room.exits.front().get());
  EXPECT_EQ(CTarnwickDoc::FindExit(&room, 3), nullptr);
  EXPECT_EQ(CTarnwickDoc::FindExit(nullptr, 0), nullptr);

  CMobile& baker = AddMobile(*other, 4002);
  // Each document reports to its own tree. Without this one, the jump into the other area could
  // not be observed.
  CRecordingTree otherTree(*other);
  ShowTree();
  // Mobile 4002 is not in doc, so the search goes on to the other open area and the item is shown
  // in that area's tree.
  doc->GoToMobile(4002);
  EXPECT_EQ(otherTree.shownItems, (std::vector<CMUDitem*>{&baker}));
  // Static, so the tree to use has to be found through the room that is passed in.
  CTarnwickDoc::GoToExit(&room, 1);
  EXPECT_EQ(tree->shownItems, (std::vector<CMUDitem*>{&east}));
  doc->GoToRoom(9999);
  doc->GoToObject(9999);
  // Unknown vnums show nothing: the list still holds only the exit from before.
  EXPECT_EQ(tree->shownItems, (std::vector<CMUDitem*>{&east}));
}

// A warning on an item starts with "** " and the item's kind and summary; one without an item is
// the bare text. Each ends in \r\n and is counted.
TEST_F(DocumentTest, Warnings) {
  CReset& reset = AddReset(*doc, 'O', 9999, 0, 9998);
  CMobile& mobile = AddMobile(*doc, 3001, "the guard");
  doc->AddItemWarning(&mobile, "Race %i not in race list, defaulting to first one", 99);
  doc->AddItemWarning(&reset, "%s", "");
  doc->AddItemWarning(nullptr, "plain %s", "line");
  EXPECT_EQ(doc->warnings,
            "** Mobile: #3001 the guard: Race 99 not in race list, defaulting to first one\r\n"
            "** Reset: Object: #9999 (not in area) => #9998 (not in area)\r\n"
            "plain line\r\n");
  EXPECT_EQ(doc->warningCount, 3);
}

// What the value means depends on the area type. Type 1 matches the number given to the skill, so
// 70 is found and 71 is not; type 2 finds the same skill under 1, and 9999 is past the list. Type
// 0 finds no skill at all. The none flag asks for "NONE" where there is no name.
TEST_F(DocumentTest, SkillNamesByAreaType) {
  workspace.serverData.skills = {Skill("acid blast", 70)};
  struct Case {
    EAreaType areaType;
    int32_t value;
    bool none;
    const char* name;
  };
  const Case cases[] = {
      {EAreaType{1}, -1, true, "NONE"}, {EAreaType{1}, -1, false, ""},  {EAreaType{2}, -1, true, "NONE"},     {EAreaType{2}, -1, false, ""},
      {EAreaType{1}, 70, true, "acid blast"}, {EAreaType{1}, 71, true, "NONE"}, {EAreaType{2}, 1, false, "acid blast"}, {EAreaType{2}, 9999, true, "NONE"},
      {EAreaType{0}, 70, true, "NONE"},  {EAreaType{0}, 70, false, ""},
  };
  for (const Case& c : cases) {
    // Changed on the same document from case to case, so the type must be read at each call and
    // not remembered.
    doc->areaType = c.areaType;
    EXPECT_EQ(doc->SkillNameOf(c.value, c.none), c.name) << static_cast<int>(c.areaType) << " " << c.value;
  }
}

TEST_F(DocumentTest, NewDocumentTakesTheDefaultAreaType) {
  CHeadlessWorkspace space;
  EXPECT_EQ(CTarnwickDoc(space).areaType, EAreaType::Smaug);
  // Must be set before the document is built, since the constructor reads it. Without the setting
  // the type is Smaug.
  space.Settings().SetInt("Global prefs", "Default area type", 0);
  CTarnwickDoc unset(space);
  EXPECT_EQ(unset.areaType, EAreaType::Unset);
  EXPECT_EQ(unset.areaTypeAtLoad, EAreaType::Unset);
  EXPECT_FALSE(unset.IsModified());
}

TEST_F(DocumentTest, AppendedItemsAreFoundAndSortingKeepsLookupsRight) {
  // As a reader does it: append in file order, look up meanwhile, sort at the end.
  AddMobile(*doc, 3005);
  // A lookup between the appends: items appended after it must be found as well.
  EXPECT_NE(doc->FindMobile(3005), nullptr);
  CMobile& late = AddMobile(*doc, 3001, "late");
  AddMobile(*doc, 3001, "later");
  EXPECT_EQ(doc->FindMobile(3001), &late);
  doc->SortByVnum();
  EXPECT_EQ(Vnums(doc->mobileList), (Vnumbers{3001, 3001, 3005}));
  EXPECT_EQ(doc->FindMobile(3001), &late);  // the sort is stable
  // Behind the two 3001s the next number is 3002, free up to 3005; the search needs the sorted
  // order to see that.
  EXPECT_EQ(Add<CMobile>(EItemView::Mobile)->vnum, 3002);
}

// Random adds, deletes, vnum changes and appends; every lookup and every free vnum must agree
// with a plain walk of the list.
TEST_F(DocumentTest, IndexAgreesWithAPlainWalkThroughRandomChanges) {
  // The range is narrower than the vnums drawn below, 95 to 165, so items also lie outside it on
  // both sides, and duplicates are frequent.
  doc->areaHeader->objLowVnum = 100;
  doc->areaHeader->objHighVnum = 160;
  // A fixed seed, so that a failing step can be run again with the same library.
  std::mt19937 random(7);
  auto pick = [&random](int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(random);
  };
  // Walks the list from its start; the index must be below the size.
  auto nth = [this](size_t index) { return std::next(doc->objectList.begin(), static_cast<long>(index))->get(); };

  for (int step = 0; step < 3000; ++step) {
    // Of ten draws, 0 to 3 add, 4 to 6 delete, 7 and 8 change a vnum and 9 appends. On an empty
    // list, deletes and changes become appends.
    int action = pick(0, 9);
    if (action <= 3) {
      // Worked out before the add, which changes the list.
      std::optional<int32_t> free =
          ExpectedFreeVnum(doc->objectList, doc->areaHeader->objLowVnum, doc->areaHeader->objHighVnum);
      auto place = doc->FreeObjectPlace();
      ASSERT_EQ(place ? std::optional<int32_t>(place->vnum) : std::nullopt, free) << step;
      if (place) {
        ASSERT_EQ(Add<CMUDObject>(EItemView::Object)->vnum, *free) << step;
      }
    } else if (action <= 6 && !doc->objectList.empty()) {
      Delete(*nth(static_cast<size_t>(pick(0, static_cast<int32_t>(doc->objectList.size()) - 1))));
    } else if (action <= 8 && !doc->objectList.empty()) {
      CMUDObject* object = nth(static_cast<size_t>(pick(0, static_cast<int32_t>(doc->objectList.size()) - 1)));
      doc->SetVnum(*object, pick(95, 165));
    } else {
      AddObject(*doc, pick(95, 165));
    }
    // One vnum further than can be drawn on each side, so lookups that must find nothing are
    // checked too.
    for (int32_t vnum = 94; vnum <= 166; ++vnum) {
      const CMUDObject* expected = nullptr;
      for (const auto& object : doc->objectList)
        if (object->vnum == vnum) {
          // The first match in list order is the one that counts among duplicates.
          expected = object.get();
          break;
        }
      ASSERT_EQ(doc->FindObject(vnum), expected) << "step " << step << " vnum " << vnum;
    }
  }
}

// The room owns its exit and program, and the exit leads back to the same room; all of it goes
// with the document, which must also sign off from the workspace.
TEST_F(DocumentTest, DestroyingTheDocumentLeavesTheOpenAreas) {
  ASSERT_EQ(workspace.openAreas, (std::vector<CTarnwickDoc*>{doc.get()}));
  CRoom& room = AddRoom(*doc, 3001);
  AddExitTo(room, 0, 3001);
  room.programs.push_back(std::make_unique<CMUDprogram>(room));
  doc.reset();
  EXPECT_TRUE(workspace.openAreas.empty());
}

}  // namespace
