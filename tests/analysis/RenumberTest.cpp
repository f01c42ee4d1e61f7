/*
 * Builds small areas in memory, runs RenumberArea on them and checks what moved, what stayed and
 * what the user was told. Most tests follow one path: add items, call Reindex, measure the area
 * into a request, change the new low vnum or the compact setting of a kind, then renumber. Results
 * are read from the items, the header, program texts, the tree, the saved bytes and the area's
 * warnings. Messages reach the user by two ways that the tests keep apart: the recording warnings
 * window passed to the call, and the workspace's prompter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/AnalysisFixture.h"
#include "analysis/Renumber.h"
#include "formats/AreaWriter.h"
#include "model/Edit.h"

namespace {

using analysistest::AddProgram;
using analysistest::Lines;
using modeltest::AddExitTo;
using modeltest::AddMobile;
using modeltest::AddObject;
using modeltest::AddReset;
using modeltest::AddRoom;
using modeltest::MakeArea;
using modeltest::Vnums;

// Keeps each title and text it is given instead of displaying them, so a test can check both that
// a warning was shown and that none was. Entries add up over all calls made with the same window.
class CRecordingWarningsWindow : public CWarningsWindow {
 public:
  struct SShown {
    std::string title;
    std::string text;
  };
  std::vector<SShown> shown;
  void ShowWarnings(const std::string& title, const std::string& text) override { shown.push_back({title, text}); }
};

class Renumber : public modeltest::AreaTest {
 protected:
  // Programs can only be analysed with commands, socials and skills loaded; without these tables a
  // renumbering of an area with programs is refused.
  Renumber() { analysistest::LoadSmallTables(workspace.serverData); }

  // Measures the area at the moment of the call, so items must be added first. Left unchanged, the
  // request maps each kind onto its present vnums and moves nothing; a test then sets only the
  // kinds it wants to move.
  SRenumberRequest WholeArea() { return SRenumberRequest::WholeArea(MeasureAreaVnums(*doc)); }

  CRecordingWarningsWindow window;
};

TEST_F(Renumber, WholeAreaMovesEachKindByItsOffsetOrCompacts) {
  struct SCase {
    bool compact;
    std::vector<int32_t> mobiles;
    int64_t newHigh;
  };
  // Without compacting, the lowest vnum sets the offset and gaps stay: 3001 to 4000 is +999, so
  // 3005 becomes 4004 and 3010 becomes 4009. Compacting numbers the three mobiles in sequence from
  // 4000, which ends at 4002.
  const SCase cases[] = {{false, {4000, 4004, 4009}, 4009}, {true, {4000, 4001, 4002}, 4002}};
  for (const SCase& c : cases) {
    // Each case needs its own area, because the renumbering changes the vnums the next case would
    // start from.
    auto area = MakeArea(workspace, "Tarn");
    for (int32_t vnum : {3001, 3005, 3010}) AddMobile(*area, vnum);
    AddRoom(*area, 3050);
    area->Reindex();
    SAreaVnums vnums = MeasureAreaVnums(*area);
    EXPECT_EQ(vnums.mobiles.low, 3001);
    EXPECT_EQ(vnums.mobiles.high, 3010);
    EXPECT_EQ(vnums.mobiles.count, 3);
    // A kind without items measures as 0 to 0, which must not be taken for a real range: the
    // header keeps its object range further down.
    EXPECT_EQ(vnums.objects.low, 0);
    EXPECT_EQ(vnums.objects.high, 0);

    SRenumberRequest request = SRenumberRequest::WholeArea(vnums);
    request.mobiles = {4000, c.compact};
    EXPECT_EQ(NewHighVnum(vnums.mobiles, request.mobiles), c.newHigh);
    ASSERT_TRUE(RenumberArea(*area, request, &window));
    EXPECT_EQ(Vnums(area->mobileList), c.mobiles);
    EXPECT_EQ(Vnums(area->roomList), std::vector<int32_t>{3050});
    EXPECT_EQ(area->FindMobile(c.mobiles[1]), std::next(area->mobileList.begin())->get()) << "lookups follow";
    EXPECT_EQ(area->FindMobile(3005), c.compact ? nullptr : area->FindMobile(3005));
    const CArea& header = *area->areaHeader;
    EXPECT_EQ(header.mobLowVnum, 4000);
    EXPECT_EQ(header.mobHighVnum, c.newHigh);
    // The rooms did not move, yet their header range shrinks to 3050 to 3050: a kind that has
    // items gets exactly the span of those items.
    EXPECT_EQ(header.roomLowVnum, 3050);
    EXPECT_EQ(header.roomHighVnum, 3050);
    EXPECT_EQ(header.objLowVnum, 3000) << "a kind without items keeps its range";
    EXPECT_EQ(header.objHighVnum, 3099);
    EXPECT_TRUE(area->IsModified());
  }
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Area renumbered", "Area renumbered"}));
  EXPECT_TRUE(window.shown.empty());
}

// Kinds without items keep their ranges: the next Add finds a vnum there, and a ROM save of an
// empty area keeps its range.
TEST_F(Renumber, KindsWithoutItemsKeepTheirRanges) {
  AddRoom(*doc, 3050);
  doc->Reindex();
  SRenumberRequest request = WholeArea();
  request.rooms.newLow = 5000;
  ASSERT_TRUE(RenumberArea(*doc, request, &window));
  const CArea& header = *doc->areaHeader;
  EXPECT_EQ((std::vector<int32_t>{header.mobLowVnum, header.mobHighVnum, header.roomLowVnum, header.roomHighVnum}),
            (std::vector<int32_t>{3000, 3099, 5000, 5000}));
  // Add takes its vnum from the header's mobile range, so the new mobile gets 3000. Had the range
  // been overwritten with the empty measurement, there would be no such vnum to find.
  ASSERT_NE(Add(EItemView::Mobile), nullptr);
  EXPECT_EQ(Vnums(doc->mobileList), std::vector<int32_t>{3000});

  auto empty = MakeArea(workspace, "Empty", 7000, 7099);
  request = SRenumberRequest::WholeArea(MeasureAreaVnums(*empty));
  // Asking to compact counts as a request, so the call goes ahead even though there is no room to
  // move.
  request.rooms.compact = true;
  ASSERT_TRUE(RenumberArea(*empty, request, &window));
  empty->areaType = EAreaType::Rom;
  std::string saved;
  saved = std::string(WriteArea(*empty, AreaSaveOptions(*empty)).Bytes());
  EXPECT_NE(saved.find("\n7000 7099\n"), std::string::npos) << saved;
}

// Programs, exits, teleports, resets of every letter, shops and repair shops follow; values
// that name no moved vnum, and words that name no vnum, stay.
TEST_F(Renumber, EveryPlaceOfTheAreaFollows) {
  CMobile& guard = AddMobile(*doc, 3001, "the guard");
  // The number 3001 is a mobile, a room and plain text here, so each use must be read by its
  // command or condition: inroom gives 5001, mobinroom gives 4001, and the mpecho text stays. 9999
  // belongs to no room of the area and stays too.
  CMUDprogram& program = AddProgram(guard,
                                    "mpmload 3005\r\nif inroom($n) == 3001\r\nif mobinroom(3001) > 1\r\n"
                                    "mpoload 3010\r\nmpgoto 9999\r\nendif\r\nendif\r\nmpecho 3001\r\n");
  AddMobile(*doc, 3005, "the clerk");
  CRoom& square = AddRoom(*doc, 3001, "Square");
  square.teleVnum = 3002;
  CExit& door = AddExitTo(square, 0, 3002);
  door.key = 3010;
  AddExitTo(square, 1, 9999);
  AddRoom(*doc, 3002, "Hall");
  AddObject(*doc, 3010, "a key");
  AddObject(*doc, 3011, "a chest");
  // The letter decides which arguments are vnums and of which kind. In E the third argument stays
  // 3001 although a room and a mobile have that number; in R only the first argument follows, and
  // in T neither does.
  const struct {
    char command;
    int32_t argument1, argument3;
    int32_t moved1, moved3;
  } resets[] = {
      {'M', 3005, 3002, 4005, 5002}, {'E', 3010, 3001, 6010, 3001}, {'G', 3011, 0, 6011, 0},
      {'O', 3011, 3001, 6011, 5001}, {'P', 3010, 3011, 6010, 6011}, {'H', 3010, 0, 6010, 0},
      {'D', 3001, 2, 5001, 2},       {'R', 3002, 3001, 5002, 3001}, {'T', 3001, 3001, 3001, 3001},
  };
  for (const auto& r : resets) AddReset(*doc, r.command, r.argument1, 0, r.argument3);
  doc->shopList.push_back(std::make_unique<CShop>(*doc));
  doc->shopList.back()->keeper = 3005;
  doc->repairList.push_back(std::make_unique<CRepair>(*doc));
  doc->repairList.back()->keeper = 3001;
  doc->Reindex();
  // The tree is filled before the renumbering, so the label checks at the end show that existing
  // lines are refreshed.
  ShowTree();

  // The three kinds get different offsets, mobiles +1000, objects +3000 and rooms +2000, so a
  // reference moved as the wrong kind ends up with a visibly wrong number.
  SRenumberRequest request = WholeArea();
  request.mobiles.newLow = 4001;
  request.objects.newLow = 6010;
  request.rooms.newLow = 5001;
  ASSERT_TRUE(RenumberArea(*doc, request, &window));

  EXPECT_EQ(program.text,
            "mpmload 4005\r\nif inroom($n) == 5001\r\nif mobinroom(4001) > 1\r\n"
            "mpoload 6010\r\nmpgoto 9999\r\nendif\r\nendif\r\nmpecho 3001\r\n");
  // The vnum lists kept with the program are renewed along with its text. They hold what mpmload
  // and mpoload name; the mobile 4001 tested by mobinroom is not among them.
  EXPECT_EQ(program.vnums.mobiles, std::vector<int32_t>{4005});
  EXPECT_EQ(program.vnums.objects, std::vector<int32_t>{6010});
  EXPECT_EQ(square.teleVnum, 5002);
  EXPECT_EQ(door.toVnum, 5002);
  EXPECT_EQ(door.key, 6010);
  EXPECT_EQ(square.exits.back()->toVnum, 9999);
  auto reset = doc->resetList.begin();
  for (const auto& r : resets) {
    EXPECT_EQ((*reset)->argument1, r.moved1) << r.command;
    EXPECT_EQ((*reset)->argument3, r.moved3) << r.command;
    ++reset;
  }
  EXPECT_EQ(doc->shopList.front()->keeper, 4005);
  EXPECT_EQ(doc->repairList.front()->keeper, 4001);
  EXPECT_TRUE(doc->warnings.empty()) << doc->warnings;

  // The tree shows the new vnums, also in the labels that name other items.
  EXPECT_EQ(SectionTexts(ESection::Mobiles), (std::vector<std::string>{"#4001 the guard", "#4005 the clerk"}));
  EXPECT_EQ(SectionTexts(ESection::Resets).front(), "Mob: #4005 the clerk => #5002 Hall");
  EXPECT_EQ(SectionTexts(ESection::Shops).front(), "#4005 the clerk");
  EXPECT_EQ(tree->ChildTexts(square).front(), "North to #5002 (Hall)");
}

// Each refusal returns false, gives exactly one message and leaves vnums, program text and the
// modified state as they were.
TEST_F(Renumber, RefusalsChangeNothing) {
  CMobile& guard = AddMobile(*doc, 3001, "the guard");
  AddProgram(guard, "mpmload 3001\r\n");
  doc->Reindex();
  struct SCase {
    const char* why;
    int32_t newLow;
    bool dropSocials;
    const char* message;
    EIcon icon;
  };
  // The area has a single mobile, so its new low and high are the same number in the range
  // message. The last case uses a vnum that fits, so that the missing table is what stops it.
  const SCase cases[] = {
      {"nothing moves", 3001, false, "No renumbering requested - all vnums the same", EIcon::Information},
      {"past maxvnum", 2147483000, false, "New mobile vnums 2147483000 to 2147483000 do not fit in the range 1 to 100000",
       EIcon::Stop},
      {"tables missing", 4001, true,
       "Your area has MUD programs, but you have not loaded all of the following files:\ncommands.dat, socials.dat "
       "and skills.dat.\n\nRenumbering cannot proceed as MUD programs cannot be analysed",
       EIcon::Stop},
  };
  workspace.limits.general.maxvnum = 100000;
  for (const SCase& c : cases) {
    Prompter().messages.clear();
    // Reloaded for each case, so that emptying the socials affects that case alone. One empty
    // table out of the three is enough for a refusal.
    analysistest::LoadSmallTables(workspace.serverData);
    if (c.dropSocials) workspace.serverData.socials.clear();
    SRenumberRequest request = WholeArea();
    request.mobiles.newLow = c.newLow;
    EXPECT_FALSE(RenumberArea(*doc, request, &window)) << c.why;
    ASSERT_EQ(Prompter().messages.size(), 1u) << c.why;
    EXPECT_EQ(Prompter().messages[0].text, c.message);
    EXPECT_EQ(Prompter().messages[0].icon, c.icon);
    EXPECT_EQ(guard.vnum, 3001);
    EXPECT_EQ(guard.programs.front()->text, "mpmload 3001\r\n");
    EXPECT_FALSE(doc->IsModified());
  }
}

// Programs are checked before anything moves, and one bad program stops the whole renumbering. The
// guard's program is correct and is not listed.
TEST_F(Renumber, ProgramErrorsAreShownAndNothingMoves) {
  AddProgram(AddMobile(*doc, 3001, "the guard"), "mpmload 3001\r\n");
  AddProgram(AddRoom(*doc, 3001, "Square"), "dance\r\n");
  doc->Reindex();
  SRenumberRequest request = WholeArea();
  request.rooms.newLow = 5001;
  EXPECT_FALSE(RenumberArea(*doc, request, &window));
  ASSERT_EQ(window.shown.size(), 1u);
  EXPECT_EQ(window.shown[0].title, "Error(s) in programs - cannot renumber");
  EXPECT_EQ(window.shown[0].text,
            "** Room: #3001 Square: Unknown MUD program command \"dance\" at line 1 of program\r\n");
  EXPECT_EQ(doc->warnings, window.shown[0].text);
  EXPECT_EQ(doc->roomList.front()->vnum, 3001);
  // With a window given, the errors go there and the prompter stays silent; the same text is also
  // kept in the area's warnings.
  EXPECT_TRUE(Messages().empty());

  // Without a window the prompter shows them.
  EXPECT_FALSE(RenumberArea(*doc, request));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Error(s) in programs - cannot renumber\n\n" + doc->warnings);
}

// One vnum changed in a form: the caller moved the item; its references follow, nothing else.
TEST_F(Renumber, OneVnumMovesOnlyItsReferences) {
  CRoom& square = AddRoom(*doc, 3001, "Square");
  CRoom& hall = AddRoom(*doc, 3002, "Hall");
  AddExitTo(hall, 2, 3001);
  // Object, mobile and room all have vnum 3001, so only the kind in the request tells which
  // references to change.
  AddObject(*doc, 3001, "a rock");
  AddReset(*doc, 'O', 3001, 0, 3001);
  CMUDprogram& program = AddProgram(AddMobile(*doc, 3001, "the guard"), "mpgoto 3001\r\nmpoload 3001\r\n");
  doc->Reindex();

  // The room must have its new vnum before the call, which only rewrites references; the request
  // therefore carries both the old and the new number.
  doc->SetVnum(square, 3050);
  ASSERT_TRUE(RenumberArea(*doc, SRenumberRequest::OneVnum(ERenumberMode::kRoom, 3001, 3050), &window));
  EXPECT_EQ(hall.exits.front()->toVnum, 3050);
  EXPECT_EQ(doc->resetList.front()->argument1, 3001) << "the object keeps its vnum";
  EXPECT_EQ(doc->resetList.front()->argument3, 3050);
  EXPECT_EQ(program.text, "mpgoto 3050\r\nmpoload 3001\r\n");
  EXPECT_EQ(doc->mobileList.front()->vnum, 3001);
  EXPECT_TRUE(Messages().empty()) << "no \"Area renumbered\" for one vnum";
  EXPECT_TRUE(doc->IsModified());
}

// References that do not follow are kept and listed: object values, and exits, resets,
// programs and keepers of other areas that led into this one.
TEST_F(Renumber, ReferencesLeftBehindAreListed) {
  // A workspace of its own fixes the order in which the areas are opened: Early, Field, Tarn.
  // Early and Tarn both have a room 3003, and the exit to it belongs to Early, so it is not
  // reported when Tarn's 3003 becomes 4003.
  CHeadlessWorkspace world;
  analysistest::LoadSmallTables(world.serverData);
  auto early = MakeArea(world, "Early", 3000, 3099);
  AddRoom(*early, 3003, "Elsewhere");
  auto field = MakeArea(world, "Field", 5000, 5099);
  CRoom& meadow = AddRoom(*field, 5001, "Meadow");
  AddExitTo(meadow, 1, 3001);
  AddExitTo(meadow, 3, 3003);  // leads into Early, opened first
  AddProgram(meadow, "mpgoto 3001\r\n");
  AddReset(*field, 'M', 3002, 1, 5001);
  field->shopList.push_back(std::make_unique<CShop>(*field));
  field->shopList.back()->keeper = 3002;
  auto tarn = MakeArea(world, "Tarn", 3000, 3099);
  AddRoom(*tarn, 3001, "Square");
  AddRoom(*tarn, 3003, "Attic");
  AddMobile(*tarn, 3002, "the clerk");
  CMUDObject& chest = AddObject(*tarn, 3010, "a chest");
  chest.itemType = 15;
  // For this item type value 2 names an object. Item values are reported but not rewritten, even
  // inside the renumbered area.
  chest.values[2] = 3011;
  AddObject(*tarn, 3011, "a key");
  for (auto* area : {early.get(), field.get(), tarn.get()}) area->Reindex();

  SRenumberRequest request = SRenumberRequest::WholeArea(MeasureAreaVnums(*tarn));
  request.mobiles.newLow = request.objects.newLow = 4002;
  request.rooms.newLow = 4001;
  request.objects.newLow = 4010;
  ASSERT_TRUE(RenumberArea(*tarn, request, &window));
  const std::vector<std::string> expected = {
      "** Exit: East to #3001 (not in area): Exit of room #5001 still names old room 3001 (now 4001)",
      "** Room: #5001 Meadow: <fight 100> program still names old room 3001 (now 4001)",
      "** Reset: Mob: #3002 (not in area) => #5001 Meadow: Argument 1 still names old mobile 3002 (now 4002)",
      "** Shop: #3002 (not in area): Keeper still names old mobile 3002 (now 4002)",
      "** Object: #4010 a chest: Value 2 still names old object 3011 (now 4011)",
  };
  // All warnings are collected on the renumbered area, including those about items of Field.
  // Labels are made after the move, hence "#4010 a chest" and "#3002 (not in area)".
  EXPECT_EQ(Lines(tarn->warnings), expected);
  EXPECT_EQ(meadow.exits.front()->toVnum, 3001) << "kept";
  EXPECT_EQ(chest.values[2], 3011) << "kept";
  ASSERT_EQ(window.shown.size(), 1u);
  EXPECT_EQ(window.shown[0].title, "Renumbering warnings");
  EXPECT_EQ(window.shown[0].text, tarn->warnings);
}

TEST_F(Renumber, RomPortalsNameARoomAndAKey) {
  auto area = MakeArea(workspace, "Tower", 3000, 3099, EAreaType::Rom);
  AddRoom(*area, 3001, "Top");
  CMUDObject& portal = AddObject(*area, 3010, "a shimmering portal");
  portal.itemType = 29;
  // Value 3 holds the room and value 4 the key, so one object gives two warnings, each with the
  // offset of its own kind.
  portal.values = {1, 0, 0, 3001, 3011, 0};
  AddObject(*area, 3011, "a crystal key");
  area->Reindex();
  SRenumberRequest request = SRenumberRequest::WholeArea(MeasureAreaVnums(*area));
  request.rooms.newLow = 7001;
  request.objects.newLow = 7010;
  ASSERT_TRUE(RenumberArea(*area, request, &window));
  EXPECT_EQ(Lines(area->warnings),
            (std::vector<std::string>{
                "** Object: #7010 a shimmering portal: Value 3 still names old room 3001 (now 7001)",
                "** Object: #7010 a shimmering portal: Value 4 still names old object 3011 (now 7011)"}));
}

// A ROM header's range moves with the area (by the offset of its lowest vnum), and an undo of
// the renumbering puts it back.
TEST_F(Renumber, RomHeaderRangeMovesWithTheArea) {
  auto area = MakeArea(workspace, "Keep", 6000, 6099, EAreaType::Rom);
  area->areaHeader->romLowVnum = 6000;
  area->areaHeader->romHighVnum = 6099;
  AddMobile(*area, 6000);
  AddRoom(*area, 6001);
  AddRoom(*area, 6050);
  area->Reindex();
  SRenumberRequest request = SRenumberRequest::WholeArea(MeasureAreaVnums(*area));
  // The area's lowest vnum goes from 6000 to 20000, so the header range moves by 14000, to 20000
  // to 20099. The rooms move by 13999, which would give a different range.
  request.mobiles.newLow = 20000;
  request.rooms.newLow = 20000;
  auto edit = MakeAreaRewriteEdit(*area, "Renumber area",
                                  [&] { return RenumberArea(*area, request, &window); });
  ASSERT_NE(edit, nullptr);
  auto saved = [&area] {
    std::string bytes;
    bytes = std::string(WriteArea(*area, AreaSaveOptions(*area)).Bytes());
    return bytes;
  };
  edit->Apply();
  EXPECT_NE(saved().find("\n20000 20099\n"), std::string::npos) << saved();
  edit->Revert();
  EXPECT_NE(saved().find("\n6000 6099\n"), std::string::npos) << saved();
}

// A program that cannot be rewritten gets its text back and is listed; the rest moves.
TEST_F(Renumber, AProgramThatCannotBeRewrittenKeepsItsText) {
  CMobile& mob = AddMobile(*doc, 1, "a mob");
  std::string longProgram;
  for (int i = 0; i < 250; ++i) longProgram += "mpmload 1\r\n";
  CMUDprogram& failing = AddProgram(mob, longProgram);
  CMUDprogram& other = AddProgram(AddRoom(*doc, 3001, "Square"), "mpmload 1\r\n");
  doc->Reindex();
  SRenumberRequest request = WholeArea();
  request.mobiles.newLow = 100001;  // five characters longer at each use
  // A program that cannot be rewritten does not fail the renumbering: the call succeeds and the
  // mobile itself moves.
  ASSERT_TRUE(RenumberArea(*doc, request, &window));
  EXPECT_EQ(mob.vnum, 100001);
  EXPECT_EQ(failing.text, longProgram);
  // The vnum list stays with the old text, so the two still agree.
  EXPECT_EQ(failing.vnums.mobiles, std::vector<int32_t>{1});
  EXPECT_EQ(other.text, "mpmload 100001\r\n");
  EXPECT_EQ(doc->warnings,
            "** Mobile: #100001 a mob: <fight 100> program not renumbered, its text is kept as it was: Insufficient "
            "internal buffer space to renumber program vnums at line 201 of program\r\n");
}

}  // namespace

namespace {

// The status bar follows the programs every 10 and the items every 32.
TEST_F(Renumber, ProgressMovesInSteps) {
  for (int32_t vnum = 3001; vnum <= 3040; ++vnum) {
    CRoom& room = AddRoom(*doc, vnum, "Room");
    if (vnum <= 3012) AddProgram(room, "mpgoto 3001\r\n");
  }
  doc->Reindex();
  SRenumberRequest request = WholeArea();
  request.rooms.newLow = 5001;
  ASSERT_TRUE(RenumberArea(*doc, request, &window));
  // Checking the 12 programs reports once, at 10, and the 40 rooms report once, at 32, since 20
  // and 64 are not reached. The program check ends before the renumbering begins.
  EXPECT_EQ(workspace.Progress().calls,
            (std::vector<std::string>{"begin Checking programs 12", "set 10", "end", "begin Renumbering area 40",
                                      "set 32", "end"}));
}

}  // namespace
