// Duplicating items and adding children: what is copied and what keeps its default, where
// the new items and their nodes stand, the "Add what?" choices.
#include "ModelFixture.h"

using namespace modeltest;

namespace {

using Lines = std::vector<std::string>;

// The tests share one pattern: they put items straight into the document's lists, call ShowTree,
// run one or more edits through Duplicate or AddOn, then compare the lists with the tree's rows.
// The items go in before ShowTree, so a row that appears later has to come from the edit under
// test.
class DuplicateTest : public AreaTest {
 protected:
  void SetUp() override {
    // Enough of the server tables for programs to be analysed.
    workspace.serverData.commands = {Command("mpmload", 4), Command("mpoload", 1)};
    workspace.serverData.socials = {Social("smile")};
    workspace.serverData.skills = {Skill("acid blast", 70)};
  }
  // Fills in the fields but runs no analysis, so vnums stays as the constructor left it. Type 8
  // with argument "100" gives the row text "greet 100" that several tests expect. The result is
  // read back from the list because the local pointer is empty after the move.
  static CMUDprogram& AddProgramText(CMUDitem& owner, ItemList<CMUDprogram>& programs, const std::string& text) {
    auto program = std::make_unique<CMUDprogram>(owner);
    program->progType = 8;
    program->arguments = "100";
    program->text = text;
    programs.push_back(std::move(program));
    return *programs.back();
  }
  // The Duplicate and Add commands of the tree; each gives the item it added.
  CMUDitem* Duplicate(CMUDitem& item) { return AddedBy(Do(MakeDuplicateEdit(item))); }
  // For objects and rooms the prompter must have an entry in addWhatAnswers before this is called.
  // The result is null when nothing was added, as after the answer -1.
  CMUDitem* AddOn(CMUDitem& item) { return AddedBy(Do(MakeAddEditAsking(item, Prompter()))); }
};

// Each field gets a value other than the one a new mobile starts with, so the checks can tell a
// copied field from one left at its default. Level 30 must arrive in the copy, for instance, while
// special 5 must come out as 0.
TEST_F(DuplicateTest, MobileCopiesProfileAndProgramsButNotRomFieldsOrSpecial) {
  doc->areaType = EAreaType::Rom;
  CMobile& guard = AddMobile(*doc, 3001, "the guard");
  // A new mobile starts with act 1, so the 0 found in the copy can only have come from the guard.
  guard.act = 0;
  guard.level = 30;
  guard.saveSpellStaff = -4;
  guard.special = 5;
  guard.material = "iron";
  guard.size = 3;
  guard.acPierce = -150;
  guard.removeParts = 8;
  AddProgramText(guard, guard.programs, "mpmload 3050\r\n");
  // The cook leaves a gap from 3002 to 3004. The copy has to take 3002 and stand between the two
  // mobiles, both in the list and in the tree; appending it would give 3001, 3005, 3002.
  AddMobile(*doc, 3005, "the cook");
  ShowTree();

  CMUDitem* duplicated = Duplicate(guard);

  // This has to stop the test on a mismatch, because the next line dereferences the result of the
  // lookup for 3002.
  ASSERT_EQ(Vnums(doc->mobileList), (std::vector<int32_t>{3001, 3002, 3005}));
  const CMobile& copy = *doc->FindMobile(3002);
  EXPECT_EQ(copy.shortDescription, "the guard");
  EXPECT_EQ(copy.act, 0u);
  EXPECT_EQ(copy.level, 30);
  EXPECT_EQ(copy.saveSpellStaff, -4);
  EXPECT_EQ(copy.special, 0);
  EXPECT_EQ(copy.material, "");
  EXPECT_EQ(copy.size, 0);
  EXPECT_EQ(copy.acPierce, 0);
  EXPECT_EQ(copy.removeParts, 0);
  // The check on the size guards the calls to front() below. AddProgramText never filled vnums, so
  // the 3050 expected in the copy has to be read out of the program's text.
  ASSERT_EQ(copy.programs.size(), 1u);
  EXPECT_EQ(copy.programs.front()->text, "mpmload 3050\r\n");
  EXPECT_EQ(copy.programs.front()->vnums.mobiles, (std::vector<int32_t>{3050}));  // analysed again
  // The copied program must name the new mobile as its parent. A pointer still naming the guard
  // would lead from the copy's program to the wrong owner.
  EXPECT_EQ(copy.programs.front()->parentItem, &copy);
  EXPECT_EQ(SectionTexts(ESection::Mobiles), (Lines{"#3001 the guard", "#3002 the guard", "#3005 the cook"}));
  EXPECT_EQ(tree->ChildTexts(copy), (Lines{"greet 100"}));
  EXPECT_EQ(duplicated, &copy);
  EXPECT_TRUE(doc->IsModified());
}

// The copy is partial at two levels. The object keeps its values and rent but starts again at
// level 0 and condition 100, and its affect keeps location and modifier but not where and
// bitvector.
TEST_F(DuplicateTest, ObjectCopiesChildrenInOrderAndKeepsAffectKindDefaults) {
  CMUDObject& sword = AddObject(*doc, 3010, "a sword");
  sword.actionDescription = "swish";
  sword.itemType = 5;
  sword.values = {1, 2, 3, 4, 5, 6};
  sword.rent = 9;
  sword.level = 12;
  sword.condition = 40;
  auto affect = std::make_unique<CAffect>(sword);
  affect->location = 18;
  affect->modifier = 2;
  // A new affect has where 1 and bitvector 0. Setting 0 and 7 here makes a wrongly copied value
  // visible in both checks.
  affect->where = 0;
  affect->bitvector = 7;
  sword.affects.push_back(std::move(affect));
  auto description = std::make_unique<CExtraDescription>(sword);
  description->keywords = "blade";
  description->description = "Sharp.";
  sword.extraDescriptions.push_back(std::move(description));
  AddProgramText(sword, sword.programs, "mpoload 3099\r\n");
  ShowTree();

  Duplicate(sword);

  const CMUDObject& copy = *doc->FindObject(3011);
  EXPECT_EQ(copy.actionDescription, "swish");
  EXPECT_EQ(copy.values, sword.values);
  EXPECT_EQ(copy.rent, 9);
  EXPECT_EQ(copy.level, 0);
  EXPECT_EQ(copy.condition, 100);
  ASSERT_EQ(copy.affects.size(), 1u);
  EXPECT_EQ(copy.affects.front()->location, 18);
  EXPECT_EQ(copy.affects.front()->modifier, 2);
  EXPECT_EQ(copy.affects.front()->where, 1);
  EXPECT_EQ(copy.affects.front()->bitvector, 0u);
  EXPECT_EQ(copy.programs.front()->vnums.objects, (std::vector<int32_t>{3099}));
  // The rows are grouped by kind, descriptions before affects before programs, although the affect
  // was put into the sword first.
  EXPECT_EQ(tree->ChildTexts(copy), (Lines{"Desc: blade", "Affects: hitroll by 2", "greet 100"}));
}

// Vnum 3002 is already taken by the hall, so the copy of 3001 becomes 3003. The exits, the map and
// the description must come along, while healRate and clan go back to their defaults.
TEST_F(DuplicateTest, RoomCopiesExitsMapsAndDescriptions) {
  CRoom& room = AddRoom(*doc, 3001, "The Temple");
  AddRoom(*doc, 3002, "The Hall");
  room.flags = 4;
  room.teleVnum = 3002;
  room.tunnel = 2;
  room.healRate = 150;
  room.clan = "guild";
  CExit& exit = AddExitTo(room, 1, 3002);
  exit.keywords = "door";
  exit.flags = 33;
  exit.key = 3010;
  exit.distance = 2;
  // No room has vnum 9999. The copy must keep the number all the same, and its row then says that
  // the target is not in the area.
  AddExitTo(room, 2, 9999);
  auto map = std::make_unique<CRoomMap>(room);
  map->mapVnum = 7;
  map->x = 3;
  map->entry = 'C';
  room.roomMaps.push_back(std::move(map));
  room.extraDescriptions.push_back(std::make_unique<CExtraDescription>(room));
  ShowTree();

  Duplicate(room);

  const CRoom& copy = *doc->FindRoom(3003);
  EXPECT_EQ(copy.name, "The Temple");
  EXPECT_EQ(copy.flags, 4u);
  EXPECT_EQ(copy.teleVnum, 3002);
  EXPECT_EQ(copy.tunnel, 2);
  EXPECT_EQ(copy.healRate, 100);  // the default rate
  EXPECT_EQ(copy.clan, "");
  // Two exits are needed before front() and back() can stand for different ones. The copies keep
  // the source order: east to 3002 first, south to 9999 last.
  ASSERT_EQ(copy.exits.size(), 2u);
  const CExit& copied = *copy.exits.front();
  EXPECT_EQ(copied.toVnum, 3002);
  EXPECT_EQ(copied.keywords, "door");
  EXPECT_EQ(copied.flags, 33u);
  EXPECT_EQ(copied.key, 3010);
  EXPECT_EQ(copied.distance, 2);
  EXPECT_EQ(copy.exits.back()->toVnum, 9999);
  ASSERT_EQ(copy.roomMaps.size(), 1u);
  EXPECT_EQ(copy.roomMaps.front()->mapVnum, 7);
  EXPECT_EQ(copy.roomMaps.front()->x, 3);
  EXPECT_EQ(copy.roomMaps.front()->entry, 'C');
  // The description was given no keywords, so its row ends right after "Desc: ".
  EXPECT_EQ(tree->ChildTexts(copy), (Lines{"Desc: ", "East (door) to #3002 (The Hall)",
                                                   "South to #9999 (not in area)", "#7"}));
}

// Both ranges run from 3000 to 3001 and hold one item at 3001, yet they count as full. A vnum
// below the first one in use is thus not offered, and the question names 3002, the next one above.
TEST_F(DuplicateTest, NoFreeVnumCreatesNothing) {
  doc->areaHeader->roomHighVnum = 3001;
  doc->areaHeader->mobHighVnum = 3001;
  CRoom& room = AddRoom(*doc, 3001);
  CMobile& mobile = AddMobile(*doc, 3001);
  ShowTree();
  // The answers are used up one for each question, first for the room and then for the mobile.
  // Refusing must leave the lists and the modified flag as they were.
  Prompter().answers = {EAnswer::No, EAnswer::No};  // to widening the ranges
  EXPECT_EQ(Duplicate(room), nullptr);
  EXPECT_EQ(Duplicate(mobile), nullptr);
  EXPECT_EQ(doc->roomList.size(), 1u);
  EXPECT_EQ(doc->mobileList.size(), 1u);
  EXPECT_EQ(Messages(), (Lines{"No free room vnums in the range 3000 to 3001.\n\nWiden the range to include vnum 3002?",
                               "No free mob vnums in the range 3000 to 3001.\n\nWiden the range to include vnum 3002?"}));
  EXPECT_FALSE(doc->IsModified());
}

// Where a copy goes depends on its kind: an affect or a room map goes to the front of its list, an
// exit to the end. In each case the source is picked so that the copy's place shows in the values.
TEST_F(DuplicateTest, AffectDescriptionExitAndMapCopiesStandWhereTheirAddsPutThem) {
  CMUDObject& sword = AddObject(*doc, 3010);
  for (int32_t location : {1, 2}) {
    sword.affects.push_back(std::make_unique<CAffect>(sword));
    sword.affects.back()->location = location;
    // The value 3 differs from the 1 of a new affect, so the check on the copy shows that where
    // was not carried over.
    sword.affects.back()->where = 3;
  }
  CRoom& room = AddRoom(*doc, 3001, "The Temple");
  AddExitTo(room, 0, 3001);
  AddExitTo(room, 1, 3001);
  for (int32_t vnum : {5, 6}) {
    room.roomMaps.push_back(std::make_unique<CRoomMap>(room));
    room.roomMaps.back()->mapVnum = vnum;
  }
  ShowTree();

  // The source is the last affect, with location 2. A copy at the front gives 2, 1, 2; one placed
  // right after its source would give 1, 2, 2.
  Duplicate(*sword.affects.back());
  Duplicate(*room.exits.front());
  CMUDitem* map = Duplicate(*room.roomMaps.back());

  std::vector<int32_t> locations;
  for (const auto& affect : sword.affects) locations.push_back(affect->location);
  EXPECT_EQ(locations, (std::vector<int32_t>{2, 1, 2}));  // first in the list
  EXPECT_EQ(sword.affects.front()->where, 1);
  // The last exit had direction 1 before the edit, so direction 0 at the end can only be the copy
  // of the first exit.
  EXPECT_EQ(room.exits.back()->direction, 0);  // appended
  EXPECT_EQ(room.roomMaps.front()->mapVnum, 6);  // first
  EXPECT_EQ(map, room.roomMaps.front().get());
  // Rows stand in list order, kind by kind.
  EXPECT_EQ(tree->ChildTexts(sword).back(), "Affects: dexterity by 1");
  // The map copied is number 6, which now stands first in the list and still stands last as the
  // source. The row "#6" at the end is therefore the source, after the exits and map 5.
  EXPECT_EQ(tree->ChildTexts(room).back(), "#6");
}

// Resets keep the order of their list and are not sorted by vnum, so an insertion in the middle
// has to move the tree's rows in the same way.
TEST_F(DuplicateTest, ResetAddChildAndDuplicateGoRightAfterAndReorderNodes) {
  CReset& first = AddReset(*doc, 'M', 3001, 2, 3001);
  first.extra = 1;
  // A new reset has argument4 set to 1, so the 5 in the copy shows that the value was carried
  // over. The comment set below is the field that must not be.
  first.argument4 = 5;
  first.comment = "the guard";
  AddReset(*doc, 'O', 3010, 0, 3001);
  ShowTree();

  CMUDitem* added = AddOn(first);
  // Both edits insert right after the same reset, so the later one ends up before the earlier one:
  // first, the duplicate, the added reset, then the O reset.
  CMUDitem* duplicated = Duplicate(first);

  ASSERT_EQ(Commands(*doc), (std::vector<char>{'M', 'M', 'M', 'O'}));
  auto it = doc->resetList.begin();
  // The iterator starts on the source. Each step moves it on by one, then goes through the list's
  // pointer to the reset itself; the check on four commands above makes both steps valid.
  const CReset& copy = **++it;
  const CReset& fresh = **++it;
  EXPECT_EQ(&fresh, added);
  EXPECT_EQ(copy.extra, 1);
  EXPECT_EQ(copy.argument2, 2);
  EXPECT_EQ(copy.argument4, 5);
  EXPECT_EQ(copy.comment, "");
  // The expected rows are rebuilt from the list after both edits, so a row left at its old place
  // would show up as a difference.
  Lines expected;
  for (const auto& reset : doc->resetList) expected.push_back(reset->GetSummary());
  EXPECT_EQ(SectionTexts(ESection::Resets), expected);
  EXPECT_EQ(duplicated, &copy);
}

TEST_F(DuplicateTest, ProgramsFollowTheirListOrderAmongOtherChildren) {
  CMUDObject& chest = AddObject(*doc, 3011);
  chest.extraDescriptions.push_back(std::make_unique<CExtraDescription>(chest));
  CMUDprogram& first = AddProgramText(chest, chest.programs, "smile\r\n");
  AddProgramText(chest, chest.programs, "mpoload 3010\r\n");
  chest.affects.push_back(std::make_unique<CAffect>(chest));
  // The text "smile" names no room. Finding 3001 in the copy therefore shows that duplicating a
  // program by itself takes the vnums over from the source as they stand.
  first.vnums.rooms = {3001};
  ShowTree();

  Duplicate(first);                                 // right after the first
  CMUDitem* added = AddOn(*chest.programs.back());  // after the last

  ASSERT_EQ(chest.programs.size(), 4u);
  auto it = chest.programs.begin();
  const CMUDprogram& copy = **++it;
  EXPECT_EQ(copy.text, "smile\r\n");
  EXPECT_EQ(copy.vnums.rooms, (std::vector<int32_t>{3001}));
  EXPECT_EQ(chest.programs.back().get(), added);
  Lines programTexts;
  // The cast picks the programs out of the chest's rows and passes over the description and the
  // affect, so the texts can be compared with the order of the program list.
  for (CMUDitem* item : tree->Children(chest))
    if (auto* program = dynamic_cast<CMUDprogram*>(item)) programTexts.push_back(program->text);
  EXPECT_EQ(programTexts, (Lines{"smile\r\n", "smile\r\n", "mpoload 3010\r\n", "say This is a new program"}));
  EXPECT_EQ(tree->ChildTexts(chest).front(), "Desc: ");
}

TEST_F(DuplicateTest, ObjectAndRoomAddWhatChoices) {
  CMUDObject& chest = AddObject(*doc, 3011);
  CRoom& room = AddRoom(*doc, 3001);
  ShowTree();
  // The first answer, -1, chooses nothing, so AddOn gives null and the document stays unmodified.
  // The others are positions in the list of choices: 0 for an affect, 1 for a description, 2 for a
  // program.
  Prompter().addWhatAnswers = {-1, 0, 1, 2};
  EXPECT_EQ(AddOn(chest), nullptr);
  EXPECT_FALSE(doc->IsModified());
  CMUDitem* affect = AddOn(chest);
  CMUDitem* description = AddOn(chest);
  CMUDitem* program = AddOn(chest);
  EXPECT_EQ(Prompter().addWhatDialogs.front(), (Lines{"&Affect", "&Description", "&Program"}));
  EXPECT_EQ(affect, chest.affects.front().get());
  EXPECT_EQ(description, chest.extraDescriptions.front().get());
  EXPECT_EQ(program, chest.programs.front().get());
  EXPECT_TRUE(doc->IsModified());

  // A room has four choices where an object has three, and the numbers mean other kinds here: 0 is
  // a description for a room but an affect for an object.
  Prompter().addWhatAnswers = {0, 1, 2, 3};
  std::vector<CMUDitem*> added;
  for (int i = 0; i < 4; ++i) added.push_back(AddOn(room));
  EXPECT_EQ(Prompter().addWhatDialogs.back(), (Lines{"&Description", "&Exit", "&Map", "&Program"}));
  // Comparing addresses shows that each answer made an item of its own kind and that the edit
  // reports that very item.
  EXPECT_EQ(added, (std::vector<CMUDitem*>{room.extraDescriptions.front().get(), room.exits.front().get(),
                                            room.roomMaps.front().get(), room.programs.front().get()}));
  // A new exit leads nowhere yet; -1 stands in for a room vnum until a target is set.
  EXPECT_EQ(room.exits.front()->toVnum, -1);
  EXPECT_EQ(room.exits.front()->description, "Exit description");
  EXPECT_EQ(tree->Children(room).size(), 4u);
}

// A mobile takes just one kind of child, so no question is asked. The new program has type 4,
// shown as "fight 100", and goes before the one already there, unlike a program added on another
// program, which goes after it.
TEST_F(DuplicateTest, MobileAddChildPutsAProgramFirst) {
  CMobile& mobile = AddMobile(*doc, 3001);
  AddProgramText(mobile, mobile.programs, "smile\r\n");
  ShowTree();
  CMUDitem* added = AddOn(mobile);
  EXPECT_EQ(added, mobile.programs.front().get());
  EXPECT_EQ(tree->ChildTexts(mobile), (Lines{"fight 100", "greet 100"}));
  EXPECT_TRUE(Prompter().addWhatDialogs.empty());
}

// The constructors read these limits from the workspace when an item is made, so the limits have
// to be set first. One setting, maxlevel, feeds both upper level ranges, while the author stays
// "unknown".
TEST_F(DuplicateTest, NewItemsTakeTheConfiguredDefaultTexts) {
  workspace.limits.mobiles.defaultshortdescription = "a fresh mob";
  workspace.limits.objects.defaultname = "thing";
  workspace.limits.rooms.defaultname = "Nowhere";
  workspace.limits.general.maxlevel = 50;
  EXPECT_EQ(CMobile(*doc).shortDescription, "a fresh mob");
  EXPECT_EQ(CMUDObject(*doc).name, "thing");
  EXPECT_EQ(CRoom(*doc).name, "Nowhere");
  CArea header(*doc);
  EXPECT_EQ(header.highSoftRange, 50);
  EXPECT_EQ(header.highHardRange, 50);
  EXPECT_EQ(header.author, "unknown");
}

// The values a new item starts with; a writer given a fresh item writes exactly these.
TEST_F(DuplicateTest, NewItemsStartWithTheirDefaultValues) {
  CArea header(*doc);
  CMobile mobile(*doc);
  CMUDObject object(*doc);
  // The children are made with an owner but are not put into its lists, so what is checked is the
  // constructors' work alone.
  CAffect affect(object);
  CRoom room(*doc);
  CExit exit(room);
  CRoomMap map(room);
  CReset reset(*doc);
  CShop shop(*doc);
  CRepair repair(*doc);
  CHelp help(*doc);
  CMUDprogram program(mobile);
  // Widening to 64 bits lets one table hold signed and unsigned fields as well as single
  // characters, which are then compared by their character codes.
  struct Case {
    const char* field;
    int64_t value;
    int64_t expected;
  };
  // The vnum ranges start empty and inverted, the low end at the largest 32-bit value and the high
  // end at 0. Taking the minimum and the maximum with a first real vnum such as 3001 then sets
  // both ends to 3001.
  const Case numbers[] = {
      {"area highSoftRange", header.highSoftRange, 65},
      {"area highHardRange", header.highHardRange, 65},
      {"area climateTemperature", header.climateTemperature, 2},
      {"area climatePrecipitation", header.climatePrecipitation, 2},
      {"area climateWind", header.climateWind, 2},
      {"area version", header.version, 0},
      {"area mobLowVnum", header.mobLowVnum, 2147483647},
      {"area objLowVnum", header.objLowVnum, 2147483647},
      {"area roomLowVnum", header.roomLowVnum, 2147483647},
      {"area roomHighVnum", header.roomHighVnum, 0},
      {"mobile level", mobile.level, 1},
      {"mobile act", static_cast<int64_t>(mobile.act), 1},
      {"mobile hitNoDice", mobile.hitNoDice, 8},
      {"mobile hitSizeDice", mobile.hitSizeDice, 1},
      {"mobile damNoDice", mobile.damNoDice, 0},
      // Standing, as the position list names it.
      {"mobile position", mobile.position, 8},
      {"mobile defaultPosition", mobile.defaultPosition, 8},
      {"mobile strength", mobile.strength, 13},
      {"mobile luck", mobile.luck, 13},
      {"mobile saveSpellStaff", mobile.saveSpellStaff, 0},
      {"mobile special", mobile.special, 0},
      {"object itemType", object.itemType, 13},
      {"object weight", object.weight, 1},
      {"object condition", object.condition, 100},
      {"object level", object.level, 0},
      {"affect location", affect.location, 0},
      {"affect modifier", affect.modifier, 1},
      {"affect where", affect.where, 1},
      {"room sector", room.sector, 0},
      {"exit toVnum", exit.toVnum, -1},
      {"exit key", exit.key, 0},
      {"exit direction", exit.direction, 0},
      {"map entry", map.entry, 'N'},
      {"reset command", reset.command, 'M'},
      {"reset argument1", reset.argument1, 0},
      {"reset argument2", reset.argument2, 1},
      {"reset argument3", reset.argument3, 0},
      {"reset argument4", reset.argument4, 1},
      {"shop profitBuy", shop.profitBuy, 120},
      {"shop profitSell", shop.profitSell, 90},
      {"shop openHour", shop.openHour, 0},
      {"shop closeHour", shop.closeHour, 23},
      {"repair profitFix", repair.profitFix, 100},
      {"repair repairType", repair.repairType, 1},
      {"repair closeHour", repair.closeHour, 23},
      {"help level", help.level, 1},
      {"program progType", program.progType, 4},
  };
  // A mismatch is reported with the field's name and the loop goes on, so one run shows all the
  // wrong defaults.
  for (const Case& c : numbers) EXPECT_EQ(c.value, c.expected) << c.field;
  // The empty braces give arrays of zeros, so these three lines check each slot of the tables.
  EXPECT_EQ(shop.buyTypes, (std::array<int32_t, 5>{}));
  EXPECT_EQ(repair.fixTypes, (std::array<int32_t, 3>{}));
  EXPECT_EQ(object.values, (std::array<int32_t, 6>{}));
  EXPECT_EQ(exit.keywords, "");
  EXPECT_EQ(exit.description, "Exit description");
  EXPECT_EQ(help.keywords, "new help topic");
  EXPECT_EQ(program.arguments, "100");
  EXPECT_EQ(program.text, "say This is a new program");
  EXPECT_EQ(mobile.longDescription, "A newly created mob is standing here");
  EXPECT_EQ(object.longDescription, "A newly created object sits here.\r\n");
  EXPECT_EQ(room.description, "You stumble into a newly created room.\r\n");
}

}  // namespace
