// Undoable edits over real areas: every kind of edit, applied, reverted and applied again,
// saves the bytes of the state it stands for, keeps the lookups right, and leaves a second view
// that follows only the document's notices equal to one freshly built from the document.
#include <map>
#include <optional>
#include <set>

#include "ModelFixture.h"
#include "analysis/ProgramAnalyser.h"
#include "analysis/RenumberMap.h"
#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/Edit.h"
#include "model/EditSupport.h"
#include "model/References.h"
#include "serverdata/ServerDataFiles.h"
#include "support/TestSupport.h"
#include "tables/ConfigFile.h"

using namespace modeltest;

namespace {

const std::string kRoot = TARNWICK_SOURCE_DIR;

// One area together with the files loaded ahead of it. An empty config or serverData makes Load
// skip that step, so a world names only the files it has.
struct SWorld {
  const char* name;
  std::string area;        // the area file
  EAreaType type;
  std::string config;      // a configuration file, or empty
  std::string serverData;  // the folder of commands.dat, socials.dat and skills.dat, or empty
};

// The SMAUG example has to stay first: AStackOfEditsUndoesAndRedoes loads Worlds().front(). The
// example paths hang off the source folder, so those two worlds are there on each run.
std::vector<SWorld> Worlds() {
  std::vector<SWorld> worlds = {
      {"SMAUG example", kRoot + "/examples/smaug/tarnwick.are", EAreaType::Smaug, kRoot + "/examples/config.dat",
       kRoot + "/examples/smaug"},
      {"ROM example", kRoot + "/examples/rom/tarnwick_rom.are", EAreaType::Rom, kRoot + "/config/rom24.dat", ""},
  };
  // The corpus worlds join only when CorpusDir() gives a folder. The totals that
  // EveryEditAppliesRevertsAndAppliesAgainExactly checks at its end must therefore be reachable
  // with the two examples alone.
  std::string corpus = testsupport::CorpusDir();
  if (!corpus.empty()) {
    worlds.push_back({"SMAUG corpus", corpus + "/smaug14/newdark.are", EAreaType::Smaug, "", corpus + "/smaug14"});
    worlds.push_back({"ROM corpus", corpus + "/rom24/midgaard.are", EAreaType::Rom, kRoot + "/config/rom24.dat", ""});
  }
  return worlds;
}

// ---- Finding items to edit.

template <class T, class Pred>
T* FirstWhere(ItemList<T>& list, Pred pred) {
  // The list keeps ownership, and the pointer handed back is null when no item passes. The
  // predicate's result is only tested as a condition, so it may return a pointer as well as a
  // bool.
  for (const auto& item : list)
    if (pred(*item)) return item.get();
  return nullptr;
}

template <class T>
T* First(ItemList<T>& list) {
  return list.empty() ? nullptr : list.front().get();
}

// The item with the most children of its kind.
template <class T>
T* Richest(ItemList<T>& list) {
  // Null comes back for an empty list only. The !richest test takes the first item even when it
  // has no children, and the strict comparison keeps the earlier item on a tie: with child counts
  // 0, 2, 2 the second item is chosen.
  T* richest = nullptr;
  size_t most = 0;
  for (const auto& item : list) {
    size_t count = 0;
    ForEachChild(*item, [&count](CMUDitem&) { ++count; });
    // The comma joins both assignments into the one statement the if governs, so the best item and
    // its count change together.
    if (!richest || count > most) richest = item.get(), most = count;
  }
  return richest;
}

// Picks a mobile that an M reset loads, matching on argument1, so that edits of it also touch a
// reference. The inner FirstWhere returns a reset or null, which serves the outer one as its yes
// or no. Null when no mobile has such a reset.
CMobile* MobileWithReset(CTarnwickDoc& doc) {
  return FirstWhere(doc.mobileList, [&doc](const CMobile& mobile) {
    return FirstWhere(doc.resetList, [&](const CReset& r) { return r.command == 'M' && r.argument1 == mobile.vnum; });
  });
}

// Returns the target of the first exit that leads to a different room of this document. Exits to
// vnums the document has no room for are passed over, since FindRoom gives null for them. When no
// exit qualifies the first room stands in, so the result is null only for an area without rooms.
CRoom* RoomEnteredFromElsewhere(CTarnwickDoc& doc) {
  for (const auto& room : doc.roomList)
    for (const auto& exit : room->exits)
      if (exit->toVnum != room->vnum)
        if (CRoom* target = doc.FindRoom(exit->toVnum)) return target;
  return First(doc.roomList);
}

std::vector<CMUDitem*> AllReferences(const CMUDitem& item) {
  std::vector<CMUDitem*> items;
  for (const SReferencingItem& reference : FindReferencingItems(item)) items.push_back(reference.item);
  return items;
}

// ---- A renumbering of the references, as the analysis layer does it, for the tests.

bool CarryRenumbering(CTarnwickDoc& doc, const CRenumberMap& map) {
  // AnalyseProgram needs somewhere to put an error, but nothing here looks at it: the function
  // returns true on its single way out, so an edit given it as its callback is not refused on
  // account of a program.
  std::string error;
  auto programs = [&](ItemList<CMUDprogram>& list) {
    for (const auto& program : list) AnalyseProgram(doc.workspace.serverData, program->text, error, program->vnums, &map);
  };
  for (const auto& mobile : doc.mobileList) programs(mobile->programs);
  for (const auto& object : doc.objectList) programs(object->programs);
  // An exit mixes two kinds of vnum: its key is an object, its target a room. Sending either
  // through the wrong map would leave a renumbered reference behind, or change one that only
  // happens to have the same number.
  for (const auto& room : doc.roomList) {
    programs(room->programs);
    room->teleVnum = map.MapRoom(room->teleVnum);
    for (const auto& exit : room->exits) {
      exit->key = map.MapObject(exit->key);
      exit->toVnum = map.MapRoom(exit->toVnum);
    }
  }
  for (const auto& reset : doc.resetList) {
    // Which map applies depends on the command as well as on the argument. Say room 3001 becomes
    // 3050: the reset M 3001 1 3001 sends argument1 through the mobile map, which has no pair for
    // it, and argument3 through the room map, giving M 3001 1 3050. argument2 is not a vnum for
    // these commands and is left alone, as are resets with other commands.
    switch (reset->command) {
      case 'D': case 'R': reset->argument1 = map.MapRoom(reset->argument1); break;
      case 'E': case 'G': case 'H': reset->argument1 = map.MapObject(reset->argument1); break;
      case 'M':
        reset->argument1 = map.MapMobile(reset->argument1);
        reset->argument3 = map.MapRoom(reset->argument3);
        break;
      case 'O':
        reset->argument1 = map.MapObject(reset->argument1);
        reset->argument3 = map.MapRoom(reset->argument3);
        break;
      case 'P':
        reset->argument1 = map.MapObject(reset->argument1);
        reset->argument3 = map.MapObject(reset->argument3);
        break;
      default: break;
    }
  }
  for (const auto& shop : doc.shopList) shop->keeper = map.MapMobile(shop->keeper);
  for (const auto& repair : doc.repairList) repair->keeper = map.MapMobile(repair->keeper);
  return true;
}

// Builds the callback that MakeVnumChangeEdit uses to carry one new vnum into the references. Each
// call fills a fresh map with a single pair of the matching kind, so the other two kinds keep
// their numbers. The document is captured by reference and must outlive the callback and the edit
// that holds it.
FRenumberReferences Renumberer(CTarnwickDoc& doc) {
  return [&doc](EVnumKind kind, int32_t oldVnum, int32_t newVnum) {
    CRenumberMap map;
    if (kind == EVnumKind::Mobile) map.mobiles.Add(oldVnum, newVnum);
    if (kind == EVnumKind::Object) map.objects.Add(oldVnum, newVnum);
    if (kind == EVnumKind::Room) map.rooms.Add(oldVnum, newVnum);
    return CarryRenumbering(doc, map);
  };
}

// Mirrors the mobile vnums within their span (the lowest becomes the highest) and carries the
// change into the references, then sorts the lists: every mobile moves.
bool MirrorMobileVnums(CTarnwickDoc& doc) {
  // With fewer than two mobiles the mirror image equals the original, so false reports that
  // nothing was done.
  if (doc.mobileList.size() < 2) return false;
  // The first and last mobiles give the span only because the list is sorted by vnum. For 3000,
  // 3001 and 3005 the sum is 6005, so the new vnums are 3005, 3004 and 3000.
  int32_t low = doc.mobileList.front()->vnum;
  int32_t high = doc.mobileList.back()->vnum;
  CRenumberMap map;
  // The map is filled before the first SetVnum, because afterwards mobile->vnum is already the new
  // number. Holding all pairs in one map also lets each reference be moved once: carried pair by
  // pair, a reference going from 3000 to 3005 would be sent back by the pair for 3005.
  for (const auto& mobile : doc.mobileList) {
    map.mobiles.Add(mobile->vnum, low + high - mobile->vnum);
  }
  // Each mobile is visited once and its new vnum comes from its own old one, so the order of the
  // loop does not matter. On the way two mobiles can share a vnum, as when 3000 has become 3005
  // and the old 3005 is still waiting.
  for (const auto& mobile : doc.mobileList) doc.SetVnum(*mobile, low + high - mobile->vnum);
  CarryRenumbering(doc, map);
  // Comes last because the new vnums run in descending order through the list, and the lists are
  // kept in ascending order.
  doc.SortByVnum();
  return true;
}

// ---- The table of edits.

using FMakeEdit = std::function<std::unique_ptr<CEdit>(CTarnwickDoc&)>;

// A named recipe for one edit. The name is also the key under which the test counts results, so
// two cases with the same name would hide each other's failures.
struct SEditCase {
  const char* name;
  FMakeEdit make;  // none when the area has nothing to apply it to
  bool changesSave = true;  // false for a new shop, which is saved once it has a keeper
};

// A null item means the area has nothing to edit, and becomes a null edit. The value is worked out
// by the caller before that check runs, so a caller that reads the item to build the value has to
// guard against null itself.
template <class T>
std::unique_ptr<CEdit> SetField(T* item, const char* name, FieldValue value) {
  if (!item) return nullptr;
  return MakeSetFieldsEdit(*item, {{FieldTableOf(*item).Find(name), std::move(value)}});
}

// Stops a null parent here, because MakeAddEdit also takes null as a parent, for items that belong
// to the document itself. An area without a suitable owner thus skips the case.
std::unique_ptr<CEdit> AddTo(CTarnwickDoc& doc, EItemView kind, CMUDitem* parent,
                             CMUDitem* after = nullptr) {
  return parent ? MakeAddEdit(doc, kind, parent, after) : nullptr;
}

// Without references the edit removes the item and leaves whatever refers to it in place, still
// holding the old vnum. With them, the references are looked up now, while the item is still in
// the document.
std::unique_ptr<CEdit> DeleteOf(CMUDitem* item, bool withReferences = true) {
  if (!item) return nullptr;
  return MakeDeleteEdit(*item, withReferences ? AllReferences(*item) : std::vector<CMUDitem*>{});
}

std::unique_ptr<CEdit> DuplicateOf(CMUDitem* item) {
  return item ? MakeDuplicateEdit(*item) : nullptr;
}

// Looks through the owners in list order for the first child of the given kind. ForEachChild runs
// over all children of an owner, so the !found test is what keeps the first match from being
// replaced by a later one.
template <class T>
CMUDitem* FirstChild(ItemList<T>& owners, EItemView kind) {
  for (const auto& owner : owners) {
    CMUDitem* found = nullptr;
    ForEachChild(*owner, [&](CMUDitem& child) {
      if (!found && child.viewClass == kind) found = &child;
    });
    if (found) return found;
  }
  return nullptr;
}

// The table is built once and shared. Its functions capture nothing and take the document as an
// argument, so the same entries work on each freshly loaded area. A function returns null when the
// area lacks what it needs; a case that finds nothing in any world fails the totals at the end of
// the test.
const std::vector<SEditCase>& EditCases() {
  static const std::vector<SEditCase> cases = {
      {"set two mobile fields",
       [](CTarnwickDoc& doc) -> std::unique_ptr<CEdit> {
         CMobile* mobile = MobileWithReset(doc);
         if (!mobile) return nullptr;
         const CFieldTable& table = FieldTableOf(*mobile);
         // Both values belong to one edit, so the tree must be told of a single completed change,
         // not of two: ExpectTreeMatches counts them.
         return MakeSetFieldsEdit(*mobile,
                                  {{table.Find("shortDescription"), mobile->shortDescription + " (edited)"},
                                   {table.Find("level"), int64_t{mobile->level + 1}}});
       }},
      {"set a room's name",
       [](CTarnwickDoc& doc) {
         // A room entered from elsewhere is chosen because an exit's summary includes the name of
         // the room it leads to, as in "North to #3002 (The Hall)". Renaming the target must
         // therefore refresh rows that belong to other rooms.
         CRoom* room = RoomEnteredFromElsewhere(doc);
         return SetField(room, "name", room ? room->name + " (renamed)" : "");
       }},
      {"set a reset's argument",
       [](CTarnwickDoc& doc) {
         CReset* reset = First(doc.resetList);
         return SetField(reset, "argument2", int64_t{reset ? reset->argument2 + 1 : 0});
       }},
      {"set a header field", [](CTarnwickDoc& doc) {
         return SetField(doc.areaHeader.get(), "name", std::string("Renamed"));
       }},
      {"add mobile", [](CTarnwickDoc& doc) { return MakeAddEdit(doc, EItemView::Mobile); }},
      {"add object", [](CTarnwickDoc& doc) { return MakeAddEdit(doc, EItemView::Object); }},
      {"add room", [](CTarnwickDoc& doc) { return MakeAddEdit(doc, EItemView::Room); }},
      {"add reset at the head", [](CTarnwickDoc& doc) { return MakeAddEdit(doc, EItemView::Reset); }},
      {"add reset after a reset",
       [](CTarnwickDoc& doc) {
         CReset* reset = FirstWhere(doc.resetList, [](const CReset& r) { return r.command == 'M'; });
         return reset ? MakeAddEdit(doc, EItemView::Reset, nullptr, reset) : nullptr;
       }},
      {"add a mobile reset last",
       [](CTarnwickDoc& doc) -> std::unique_ptr<CEdit> {
         CMobile* mobile = First(doc.mobileList);
         CRoom* room = First(doc.roomList);
         if (!mobile || !room) return nullptr;
         // A null position puts the reset last, unlike MakeAddEdit without a position, which puts
         // a new reset at the head. The second value in the braces is the reset's extra field.
         return MakeAddResetEdit(doc, {'M', 0, mobile->vnum, 1, room->vnum, 1}, nullptr);
       }},
      {"add an equip reset after a mobile reset",
       [](CTarnwickDoc& doc) -> std::unique_ptr<CEdit> {
         CReset* reset = FirstWhere(doc.resetList, [](const CReset& r) { return r.command == 'M'; });
         CMUDObject* object = First(doc.objectList);
         if (!reset || !object) return nullptr;
         // The 16 in argument3 is the wear place that a summary shows as "(Wield)".
         return MakeAddResetEdit(doc, {'E', 1, object->vnum, 1, 16, 1}, reset);
       }},
      {"add an exit with its reverse",
       [](CTarnwickDoc& doc) -> std::unique_ptr<CEdit> {
         // Two different rooms are needed. Each entry names the room that receives the exit, the
         // direction and the target vnum: 2 is south and 0 is north, so the pair leads there and
         // back.
         if (doc.roomList.size() < 2) return nullptr;
         CRoom& from = *doc.roomList.front();
         CRoom& to = *doc.roomList.back();
         return MakeAddExitsEdit({{&to, 2, from.vnum}, {&from, 0, to.vnum}});
       }},
      {"add shop", [](CTarnwickDoc& doc) { return MakeAddEdit(doc, EItemView::Shop); }, false},
      {"add repair shop", [](CTarnwickDoc& doc) { return MakeAddEdit(doc, EItemView::Repair); },
       false},
      {"add help", [](CTarnwickDoc& doc) { return MakeAddEdit(doc, EItemView::Help); }},
      {"add program after a program",
       [](CTarnwickDoc& doc) {
         CMobile* mobile = FirstWhere(doc.mobileList, [](const CMobile& m) { return !m.programs.empty(); });
         return mobile ? AddTo(doc, EItemView::MUDProgram, mobile, mobile->programs.front().get()) : nullptr;
       }},
      {"add program to a room",
       [](CTarnwickDoc& doc) { return AddTo(doc, EItemView::MUDProgram, Richest(doc.roomList)); }},
      {"add exit", [](CTarnwickDoc& doc) { return AddTo(doc, EItemView::RoomExit, Richest(doc.roomList)); }},
      {"add room map", [](CTarnwickDoc& doc) { return AddTo(doc, EItemView::RoomMap, Richest(doc.roomList)); }},
      {"add affect",
       [](CTarnwickDoc& doc) { return AddTo(doc, EItemView::ObjectAffect, Richest(doc.objectList)); }},
      {"add object description",
       [](CTarnwickDoc& doc) {
         return AddTo(doc, EItemView::ObjectExtraDescription, Richest(doc.objectList));
       }},
      {"add room description",
       [](CTarnwickDoc& doc) {
         return AddTo(doc, EItemView::ObjectExtraDescription, Richest(doc.roomList));
       }},
      {"duplicate mobile", [](CTarnwickDoc& doc) { return DuplicateOf(Richest(doc.mobileList)); }},
      {"duplicate object", [](CTarnwickDoc& doc) { return DuplicateOf(Richest(doc.objectList)); }},
      {"duplicate room", [](CTarnwickDoc& doc) { return DuplicateOf(Richest(doc.roomList)); }},
      {"duplicate reset", [](CTarnwickDoc& doc) { return DuplicateOf(First(doc.resetList)); }},
      {"duplicate exit",
       [](CTarnwickDoc& doc) { return DuplicateOf(FirstChild(doc.roomList, EItemView::RoomExit)); }},
      {"duplicate program",
       [](CTarnwickDoc& doc) {
         return DuplicateOf(FirstChild(doc.mobileList, EItemView::MUDProgram));
       }},
      {"duplicate affect",
       [](CTarnwickDoc& doc) {
         return DuplicateOf(FirstChild(doc.objectList, EItemView::ObjectAffect));
       }},
      {"delete mobile with its resets",
       [](CTarnwickDoc& doc) { return DeleteOf(MobileWithReset(doc)); }},
      {"delete object with its resets",
       [](CTarnwickDoc& doc) {
         // Takes an object that something refers to, so that the delete has to remove, and its
         // undo has to put back, more than the object alone.
         CMUDObject* object = FirstWhere(doc.objectList, [](const CMUDObject& o) { return !FindReferencingItems(o).empty(); });
         return DeleteOf(object);
       }},
      {"delete room with exits and resets",
       [](CTarnwickDoc& doc) { return DeleteOf(RoomEnteredFromElsewhere(doc)); }},
      {"delete room keeping the exits to it",
       [](CTarnwickDoc& doc) { return DeleteOf(RoomEnteredFromElsewhere(doc), false); }},
      {"delete mobile reset with its equipment",
       [](CTarnwickDoc& doc) {
         // Looks for an M reset with an E or G reset right behind it. The comparison with end()
         // must come before the next element is read, since the M reset may be the last. Only the
         // M reset is handed to the delete as its item; the equipment behind it goes along with
         // it.
         for (auto it = doc.resetList.begin(); it != doc.resetList.end(); ++it)
           if ((*it)->command == 'M' && std::next(it) != doc.resetList.end() &&
               ((*std::next(it))->command == 'E' || (*std::next(it))->command == 'G'))
             return DeleteOf(it->get());
         return std::unique_ptr<CEdit>();
       }},
      {"delete exit",
       [](CTarnwickDoc& doc) { return DeleteOf(FirstChild(doc.roomList, EItemView::RoomExit)); }},
      {"delete program",
       [](CTarnwickDoc& doc) { return DeleteOf(FirstChild(doc.mobileList, EItemView::MUDProgram)); }},
      {"delete affect",
       [](CTarnwickDoc& doc) { return DeleteOf(FirstChild(doc.objectList, EItemView::ObjectAffect)); }},
      {"delete description",
       [](CTarnwickDoc& doc) {
         return DeleteOf(FirstChild(doc.roomList, EItemView::ObjectExtraDescription));
       }},
      {"delete shop", [](CTarnwickDoc& doc) { return DeleteOf(First(doc.shopList)); }},
      {"renumber a mobile past the end",
       [](CTarnwickDoc& doc) -> std::unique_ptr<CEdit> {
         CMobile* mobile = MobileWithReset(doc);
         if (!mobile) return nullptr;
         // A vnum above that of the last mobile forces the renumbered one to the end of the sorted
         // list, so its place in the list and in the tree changes as well as its number.
         return MakeVnumChangeEdit(*mobile, doc.mobileList.back()->vnum + 7, Renumberer(doc));
       }},
      {"renumber a room before the start",
       [](CTarnwickDoc& doc) -> std::unique_ptr<CEdit> {
         CRoom* room = RoomEnteredFromElsewhere(doc);
         // The new vnum is one below the first room's, so that room must have at least 2: from
         // 3000 the edit goes to 2999, but from 1 it would go to 0, which ends a section in the
         // file.
         if (!room || doc.roomList.front()->vnum < 2) return nullptr;
         return MakeVnumChangeEdit(*room, doc.roomList.front()->vnum - 1, Renumberer(doc));
       }},
      {"renumber an object",
       [](CTarnwickDoc& doc) -> std::unique_ptr<CEdit> {
         CMUDObject* object = FirstWhere(doc.objectList, [](const CMUDObject& o) { return !FindReferencingItems(o).empty(); });
         if (!object) return nullptr;
         return MakeVnumChangeEdit(*object, doc.objectList.back()->vnum + 1, Renumberer(doc));
       }},
      {"rewrite the whole area",
       [](CTarnwickDoc& doc) {
         return MakeAreaRewriteEdit(doc, "Renumber area", [&doc] { return MirrorMobileVnums(doc); });
       }},
      {"change the area type",
       [](CTarnwickDoc& doc) {
         // Switches to the other type, whichever is loaded, because an edit to the type the
         // document already has comes back null.
         return MakeAreaTypeEdit(doc, doc.areaType == EAreaType::Rom ? EAreaType::Smaug : EAreaType::Rom);
       }},
  };
  return cases;
}

// Holds a loaded area with a tree that hears only the document's notices. A test calls Load first,
// then applies and reverts edits, and compares the saved bytes, the tree and the lookups with
// values worked out afresh from the document.
class EditTest : public ::testing::Test {
 protected:
  void Load(const SWorld& world) {
    // The tree goes before the document it was built on. Load runs many times in one test, so
    // without these two resets the new workspace would replace the old one while the old document
    // still used it.
    tree_.reset();
    doc_.reset();  // before the workspace it lists itself in
    workspace_ = std::make_unique<CHeadlessWorkspace>();
    SetSaveRomPrograms(workspace_->Settings(), true);
    if (!world.config.empty()) {
      ASSERT_TRUE(LoadConfigFile(*workspace_, world.config, world.type));
    }
    if (!world.serverData.empty()) {
      ASSERT_TRUE(LoadCommandsFile(*workspace_, world.serverData + "/commands.dat"));
      ASSERT_TRUE(LoadSocialsFile(*workspace_, world.serverData + "/socials.dat"));
      ASSERT_TRUE(LoadSkillsFile(*workspace_, world.serverData + "/skills.dat"));
    }
    doc_ = std::make_unique<CTarnwickDoc>(*workspace_);
    // LoadArea is given only the document and the bytes, so the type must already be set on the
    // document when it is called.
    doc_->areaType = world.type;
    doc_->title = "edit.are";
    ASSERT_TRUE(LoadArea(*doc_, testsupport::ReadFile(world.area)));
    // Room for new items (the ranges are not saved: the readers widen them over the vnums).
    CArea& header = *doc_->areaHeader;
    // A range ending at 3050 now ends at 3150. Without this space an add or a duplicate in a fully
    // used range would ask whether to widen it, which is a path with a test of its own. It happens
    // before the tree is built and before the first save, so it counts as part of the starting
    // state.
    header.mobHighVnum += 100;
    header.objHighVnum += 100;
    header.roomHighVnum += 100;
    // Built last, from the finished document, so its count of completed changes starts from zero
    // and loading adds nothing to it.
    tree_ = std::make_unique<CRecordingTree>(*doc_);
  }

  // Copies the bytes into a string of its own, because the object returned by WriteArea is gone at
  // the end of the statement. Two saves can then be kept and compared.
  std::string Save() {
    std::string bytes;
    bytes = std::string(WriteArea(*doc_, AreaSaveOptions(*doc_)).Bytes());
    return bytes;
  }

  // The tree that followed the notices equals a tree freshly built from the document, row for
  // row, and it was told of as many completed changes as there were steps.
  void ExpectTreeMatches(const std::string& step, int steps) {
    SCOPED_TRACE(step);
    CRecordingTree fresh(*doc_);
    EXPECT_EQ(tree_->Outline(), fresh.Outline());
    EXPECT_EQ(tree_->Rows(), fresh.Rows());
    EXPECT_EQ(tree_->NodeCount(), fresh.NodeCount());
    // The count covers all Apply and Revert calls since Load, so steps is a running total and not
    // the number of edits. One notice too many or too few fails here even when the rows agree.
    EXPECT_EQ(tree_->changesDone, steps);
  }

  // Compares an indexed lookup with a plain walk through the list. Among items sharing a vnum the
  // first in list order is expected, and for a vnum no longer in the list both sides must be null.
  template <class T, class Find>
  void ExpectLookups(ItemList<T>& list, Find find, const std::set<int32_t>& vnums) {
    for (int32_t vnum : vnums) {
      T* first = FirstWhere(list, [vnum](const T& item) { return item.vnum == vnum; });
      EXPECT_EQ((doc_.get()->*find)(vnum), first) << "vnum " << vnum;
    }
  }

  // The caller passes vnums from before and after the edit, so that stale index entries show up as
  // well as missing ones. Each vnum is tried for all three kinds: a number used only by a room
  // must find no mobile and no object.
  void ExpectIndexesRight(const std::set<int32_t>& vnums) {
    ExpectLookups(doc_->mobileList, &CTarnwickDoc::FindMobile, vnums);
    ExpectLookups(doc_->objectList, &CTarnwickDoc::FindObject, vnums);
    ExpectLookups(doc_->roomList, &CTarnwickDoc::FindRoom, vnums);
    const CArea& header = *doc_->areaHeader;
    auto place = doc_->FreeRoomPlace();
    // The expected free vnum is worked out from the room list and the header's range. Both sides
    // are turned into optionals so that a full range, where there is no place at all, compares as
    // equal too.
    std::optional<int32_t> expected = ExpectedFreeVnum(doc_->roomList, header.roomLowVnum, header.roomHighVnum);
    EXPECT_EQ(place ? std::optional<int32_t>(place->vnum) : std::nullopt, expected);
  }

  std::set<int32_t> AllVnums() {
    std::set<int32_t> vnums;
    for (const auto& mobile : doc_->mobileList) vnums.insert(mobile->vnum);
    for (const auto& object : doc_->objectList) vnums.insert(object->vnum);
    for (const auto& room : doc_->roomList) vnums.insert(room->vnum);
    return vnums;
  }

  // Destroyed in reverse: the tree, the document, then its workspace.
  std::unique_ptr<CHeadlessWorkspace> workspace_;
  std::unique_ptr<CTarnwickDoc> doc_;
  std::unique_ptr<CRecordingTree> tree_;
};

// Runs each case in each world on a newly loaded document, so no case sees what another left
// behind. The order is make, apply, revert, apply, revert: the second round catches an edit that
// loses its stored state when first undone.
TEST_F(EditTest, EveryEditAppliesRevertsAndAppliesAgainExactly) {
  std::map<std::string, int> applied;
  std::map<std::string, int> changed;
  for (const SWorld& world : Worlds()) {
    for (const SEditCase& editCase : EditCases()) {
      SCOPED_TRACE(std::string(world.name) + ": " + editCase.name);
      Load(world);
      std::string before = Save();
      std::set<int32_t> vnums = AllVnums();
      // Cleared so that the flag shows two things: that making an edit leaves the document
      // unmodified, and that Apply sets it.
      doc_->SetModifiedFlag(false);
      std::unique_ptr<CEdit> edit = editCase.make(*doc_);
      if (!edit) continue;
      ++applied[editCase.name];
      EXPECT_FALSE(edit->Text().empty());
      // Compared inside EXPECT_TRUE so that a failure prints the short message and not two whole
      // area files.
      EXPECT_TRUE(Save() == before) << "making the edit changed the document";
      EXPECT_FALSE(doc_->IsModified());
      ExpectTreeMatches("made", 0);

      edit->Apply();
      EXPECT_TRUE(doc_->IsModified());
      std::string after = Save();
      // Some items are not saved in every form (room maps in ROM areas).
      if (after != before) ++changed[editCase.name];
      ExpectTreeMatches("applied", 1);
      // The set now joins the vnums from before and after the edit. After a renumbering from 3001
      // to 3050 both are looked up in each state, and in each state one of them must be absent
      // unless another item has it.
      for (int32_t vnum : AllVnums()) vnums.insert(vnum);
      ExpectIndexesRight(vnums);

      edit->Revert();
      EXPECT_TRUE(Save() == before) << "revert did not give the bytes before";
      ExpectTreeMatches("reverted", 2);
      ExpectIndexesRight(vnums);

      edit->Apply();
      EXPECT_TRUE(Save() == after) << "applying again did not give the bytes after";
      ExpectTreeMatches("applied again", 3);
      ExpectIndexesRight(vnums);

      edit->Revert();
      EXPECT_TRUE(Save() == before);
    }
  }
  // Every case found something to edit, and changed the saved bytes, in at least one world.
  for (const SEditCase& editCase : EditCases()) {
    // Indexing the map creates a zero for a case that was never counted, so a case that found
    // nothing in any world is reported by name.
    EXPECT_GT(applied[editCase.name], 0) << editCase.name;
    if (editCase.changesSave) {
      EXPECT_GT(changed[editCase.name], 0) << editCase.name;
    }
  }
}

// A sequence of edits undone in reverse and redone in order, as an undo stack drives them.
TEST_F(EditTest, AStackOfEditsUndoesAndRedoes) {
  Load(Worlds().front());
  // states[i] is the save just before stack[i] was applied and states[i + 1] the one just after.
  // The list is therefore one longer than the stack, and both loops below rely on that.
  std::vector<std::string> states = {Save()};
  std::vector<std::unique_ptr<CEdit>> stack;
  // Applies each edit before the next one is made, because an edit is built against the document
  // as it stands. The push calls below must stay in this order.
  auto push = [&](std::unique_ptr<CEdit> edit) {
    ASSERT_NE(edit, nullptr);
    edit->Apply();
    stack.push_back(std::move(edit));
    states.push_back(Save());
  };
  // Asked before the add, the free place foretells which vnum the new room gets, and so how to
  // find it.
  auto place = doc_->FreeRoomPlace();
  ASSERT_TRUE(place);
  push(MakeAddEdit(*doc_, EItemView::Room));
  ASSERT_NE(doc_->FindRoom(place->vnum), nullptr);
  // The later edits are all made on this one object. Undoing the add takes the room out and
  // redoing it must bring the same object back, or the exit, the name and the renumbering would be
  // applied to a room outside the document.
  CRoom& fresh = *doc_->FindRoom(place->vnum);
  push(MakeAddEdit(*doc_, EItemView::RoomExit, &fresh));
  push(MakeSetFieldsEdit(fresh, {{FieldTableOf(fresh).Find("name"), std::string("Fresh")}}));
  push(MakeVnumChangeEdit(fresh, doc_->roomList.back()->vnum + 3, Renumberer(*doc_)));
  push(MakeDuplicateEdit(fresh));
  // The references are collected at this point, after the renumbering and the duplicate, so they
  // are those of the room's current vnum.
  push(MakeDeleteEdit(fresh, AllReferences(fresh)));
  // The index is lowered inside the condition, so the body sees size - 1 down to 0 and the
  // unsigned value is not tested after passing below zero.
  for (size_t i = stack.size(); i-- > 0;) {
    stack[i]->Revert();
    EXPECT_TRUE(Save() == states[i]) << "undo " << stack[i]->Text();
    // With six edits there were six notices from the pushes. Undoing the last (i = 5) makes seven,
    // which is 12 - 5, and undoing the first (i = 0) makes twelve. Redoing all of them brings the
    // total to eighteen, as checked after the second loop.
    ExpectTreeMatches("undo " + stack[i]->Text(), static_cast<int>(2 * stack.size() - i));
  }
  for (size_t i = 0; i < stack.size(); ++i) {
    stack[i]->Apply();
    EXPECT_TRUE(Save() == states[i + 1]) << "redo " << stack[i]->Text();
  }
  ExpectTreeMatches("redone", static_cast<int>(3 * stack.size()));
  ExpectIndexesRight(AllVnums());
}

// A header can be added only where there is none, and resets, shops and repair shops need one to
// exist. Both refusals show as a null edit; those for a missing header also leave a message.
TEST_F(AreaTest, AddingTheHeaderPutsItOnTheAreaNode) {
  auto headless = MakeArea(workspace, "unused");
  CTarnwickDoc& bare = *headless;
  bare.areaHeader.reset();
  // Built after the header was taken away, so the area node starts empty and can gain its item
  // only through the notice that Apply sends.
  CRecordingTree bareTree(bare);
  // Without "#AREA" a file holds helps alone.
  for (EItemView kind : {EItemView::Reset, EItemView::Shop, EItemView::Repair})
    EXPECT_EQ(MakeAddEdit(bare, kind), nullptr);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"No area header - cannot add a new reset",
                                                  "No area header - cannot add a new shop",
                                                  "No area header - cannot add a new repair shop"}));
  auto edit = MakeAddEdit(bare, EItemView::Area);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->Text(), "Add area header");
  edit->Apply();
  ASSERT_NE(bare.areaHeader, nullptr);
  EXPECT_EQ(bare.areaHeader->name, "area name");
  EXPECT_EQ(bareTree.AreaItem(), bare.areaHeader.get());
  // Kept as a plain pointer to compare identity later. While the add is undone the edit must hold
  // on to the header, because later edits may refer to that very object.
  CArea* header = bare.areaHeader.get();
  edit->Revert();
  EXPECT_EQ(bare.areaHeader, nullptr);
  EXPECT_EQ(bareTree.AreaItem(), nullptr);
  edit->Apply();
  EXPECT_EQ(bare.areaHeader.get(), header) << "the same header comes back";
  EXPECT_EQ(MakeAddEdit(bare, EItemView::Area), nullptr) << "one header at most";
  EXPECT_EQ(MakeDeleteEdit(*header, {}), nullptr) << "the header is never deleted";
}

// Each maker returns null when there is nothing to undo, so a caller must check the result before
// applying it or putting it on a stack.
TEST_F(AreaTest, EditsThatWouldChangeNothingAreNotMade) {
  CMobile& mobile = AddMobile(*doc, 3001, "the guard");
  ShowTree();
  const CFieldTable& table = FieldTableOf(mobile);
  EXPECT_EQ(MakeSetFieldsEdit(mobile, {{table.Find("shortDescription"), std::string("the guard")}}), nullptr);
  EXPECT_EQ(MakeVnumChangeEdit(mobile, 3001, nullptr), nullptr);
  EXPECT_EQ(MakeAreaTypeEdit(*doc, doc->areaType), nullptr);
  // The callback reports success but alters nothing. The edit is refused because of the unchanged
  // document, not because of the returned value.
  EXPECT_EQ(MakeAreaRewriteEdit(*doc, "Renumber area", [] { return true; }), nullptr);
  EXPECT_EQ(MakeDuplicateEdit(*Add<CShop>(EItemView::Shop)), nullptr) << "shops are not duplicated";
  // A refused renumbering leaves the old vnum.
  EXPECT_EQ(MakeVnumChangeEdit(mobile, 3050, [](EVnumKind, int32_t, int32_t) { return false; }), nullptr);
  EXPECT_EQ(mobile.vnum, 3001);
  EXPECT_EQ(doc->FindMobile(3001), &mobile);
  EXPECT_EQ(doc->FindMobile(3050), nullptr);
}

// The dialog's choice decides which references go; a reference named twice goes once.
TEST_F(AreaTest, DeleteTakesTheReferencesChosenInTheDialog) {
  // The mobile and the room share the number 3001, which is allowed since each kind is numbered
  // separately. Two M resets refer to the mobile. The E reset names object 3010 and so is no
  // reference to it, only equipment of the M reset before it.
  CMobile& mobile = AddMobile(*doc, 3001, "the guard");
  AddRoom(*doc, 3001, "The Temple");
  AddReset(*doc, 'M', 3001, 1, 3001);
  AddReset(*doc, 'E', 3010, 1, 16);
  AddReset(*doc, 'M', 3001, 1, 3001);
  AddReset(*doc, 'O', 3010, 1, 3001);
  ShowTree();
  // Cancel is the absent value, and gives no edit at all. It differs from a list of false values,
  // which would delete the mobile and keep its references.
  Prompter().referenceAnswers.push_back(std::nullopt);  // Cancel
  EXPECT_EQ(MakeDeleteEditAsking(mobile, Prompter()), nullptr);
  // One answer for each reference, in the order found: the first M reset goes, the second stays.
  // Of M, E, M, O this leaves M, O, because the E reset goes with the M reset it follows.
  Prompter().referenceAnswers.push_back(std::vector<bool>{true, false});
  auto edit = MakeDeleteEditAsking(mobile, Prompter());
  ASSERT_NE(edit, nullptr);
  edit->Apply();
  EXPECT_EQ(Commands(*doc), (std::vector<char>{'M', 'O'})) << "the first M reset with its equipment";
  EXPECT_EQ(doc->FindMobile(3001), nullptr);
  edit->Revert();
  EXPECT_EQ(Commands(*doc), (std::vector<char>{'M', 'E', 'M', 'O'}));
  EXPECT_EQ(doc->FindMobile(3001), &mobile);

  // Naming the reset twice must not take out a second one, and the undo must return the same
  // object to the head of the list, not a copy.
  CReset* first = doc->resetList.front().get();
  auto twice = MakeDeleteEdit(mobile, {first, first});
  twice->Apply();
  EXPECT_EQ(Commands(*doc), (std::vector<char>{'M', 'O'}));
  twice->Revert();
  EXPECT_EQ(doc->resetList.front().get(), first);
}

// The workbench's adds: a reset with its fields, last or right after another; an exit and the
// exit back as one step, which its undo takes away together.
TEST_F(AreaTest, AddedResetsAndExitsComeAndGoAsOneStep) {
  CRoom& temple = AddRoom(*doc, 3001, "The Temple");
  CRoom& hall = AddRoom(*doc, 3002, "The Hall");
  AddMobile(*doc, 3001, "the guard");
  AddObject(*doc, 3010, "a sword");
  CReset& mobileReset = AddReset(*doc, 'M', 3001, 1, 3001);
  AddReset(*doc, 'O', 3010, 1, 3001);
  ShowTree();

  auto equip = MakeAddResetEdit(*doc, {'E', 1, 3010, 1, 16, 1}, &mobileReset);
  ASSERT_NE(equip, nullptr);
  EXPECT_EQ(equip->Text(), "Add equip reset");
  equip->Apply();
  EXPECT_EQ(Commands(*doc), (std::vector<char>{'M', 'E', 'O'}));
  const CReset& added = **std::next(doc->resetList.begin());
  EXPECT_EQ(added.GetSummary(), "-- Equip: #3010 a sword (Wield)");
  EXPECT_EQ(added.extra, 1);
  // The row is checked in the tree as well as in the list: index 1 is the place right behind the
  // mobile reset.
  EXPECT_EQ(SectionTexts(ESection::Resets)[1], "-- Equip: #3010 a sword (Wield)");
  auto last = MakeAddResetEdit(*doc, {'M', 0, 3001, 1, 3002, 1}, nullptr);
  EXPECT_EQ(last->Text(), "Add mobile reset");
  last->Apply();
  EXPECT_EQ(doc->resetList.back()->GetSummary(), "Mob: #3001 the guard => #3002 The Hall");
  // Undone in the reverse of the order applied, as an undo stack would do it; each Revert expects
  // the document as its own Apply left it.
  last->Revert();
  equip->Revert();
  EXPECT_EQ(Commands(*doc), (std::vector<char>{'M', 'O'}));
  // The reset is built on this document but was not put into its list, so there is no place
  // "after" it and the edit is refused.
  CReset stray(*doc);
  EXPECT_EQ(MakeAddResetEdit(*doc, {}, &stray), nullptr) << "after a reset outside the list";

  // The exits are given with the way back first, and each must land in the room named in its own
  // entry, not in the order of a path. The text stays "Add exit" for the pair.
  auto exits = MakeAddExitsEdit({{&hall, 2, 3001}, {&temple, 0, 3002}});
  ASSERT_NE(exits, nullptr);
  EXPECT_EQ(exits->Text(), "Add exit");
  exits->Apply();
  ASSERT_EQ(temple.exits.size(), 1u);
  ASSERT_EQ(hall.exits.size(), 1u);
  EXPECT_EQ(tree->ChildTexts(temple), (std::vector<std::string>{temple.exits.front()->GetSummary()}));
  EXPECT_EQ(temple.exits.front()->GetSummary(), "North to #3002 (The Hall)");
  EXPECT_EQ(hall.exits.front()->GetSummary(), "South to #3001 (The Temple)");
  exits->Revert();
  EXPECT_TRUE(temple.exits.empty());
  EXPECT_TRUE(hall.exits.empty());
  EXPECT_TRUE(tree->Children(hall).empty());
}

// A full range asks whether to widen it to the next free vnum: No adds nothing; Yes widens
// the range and adds in one step, which an undo takes back whole. The same holds for a
// duplicate. Without a free vnum up to maxvnum there is no question, only the message.
TEST_F(AreaTest, AddIntoAFullRangeOffersToWidenIt) {
  // The range holds a single vnum, and the mobile below takes it. The next free one is therefore
  // 21001, which is what the question must offer.
  doc->areaHeader->mobLowVnum = doc->areaHeader->mobHighVnum = 21000;
  CMobile& only = AddMobile(*doc, 21000, "the only one");
  ShowTree();
  const std::string question = "No free mob vnums in the range 21000 to 21000.\n\nWiden the range to include vnum 21001?";
  // Answers are queued before the call that asks, because MakeAddEdit puts its question while the
  // edit is being made, not when it is applied.
  Prompter().answers.push_back(EAnswer::No);
  EXPECT_EQ(MakeAddEdit(*doc, EItemView::Mobile), nullptr);
  ASSERT_EQ(Prompter().messages.size(), 1u);
  EXPECT_EQ(Prompter().messages[0].text, question);
  EXPECT_EQ(Prompter().messages[0].icon, EIcon::Question);
  EXPECT_EQ(Prompter().messages[0].buttons, EButtons::YesNo);
  EXPECT_EQ(doc->areaHeader->mobHighVnum, 21000);

  Prompter().answers.push_back(EAnswer::Yes);
  auto add = MakeAddEdit(*doc, EItemView::Mobile);
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->Text(), "Add mobile");
  add->Apply();
  EXPECT_EQ(doc->areaHeader->mobHighVnum, 21001);
  EXPECT_NE(doc->FindMobile(21001), nullptr);
  add->Revert();
  EXPECT_EQ(doc->areaHeader->mobHighVnum, 21000);
  EXPECT_EQ(doc->FindMobile(21001), nullptr);

  Prompter().answers.push_back(EAnswer::Yes);
  auto copy = MakeDuplicateEdit(only);
  ASSERT_NE(copy, nullptr);
  copy->Apply();
  EXPECT_EQ(doc->areaHeader->mobHighVnum, 21001);
  // The copy took its vnum from the widened range but keeps the description of the mobile it was
  // made from.
  EXPECT_EQ(doc->FindMobile(21001)->shortDescription, "the only one");
  copy->Revert();
  EXPECT_EQ(doc->areaHeader->mobHighVnum, 21000);

  // The last vnum a server takes is in use: nothing to widen to.
  doc->areaHeader->roomLowVnum = doc->areaHeader->roomHighVnum = workspace.limits.general.maxvnum;
  AddRoom(*doc, workspace.limits.general.maxvnum);
  // Emptied so that the count of one below refers to this refusal alone, not to the questions
  // asked earlier in the test.
  Prompter().messages.clear();
  EXPECT_EQ(MakeAddEdit(*doc, EItemView::Room), nullptr);
  ASSERT_EQ(Prompter().messages.size(), 1u);
  EXPECT_EQ(Prompter().messages[0].icon, EIcon::Exclamation);
}

// ---- What a form accepts is what a save reads back.

// One small world holding an item of every kind a form edits, with the lookups to find each
// kind again in a document read from its save.
class ReadBackTest : public AreaTest {
 protected:
  // ItemOf finds these items again by their vnums, 3001 for the mobile and the room and 3010 for
  // the object, so the numbers in both places must change together. Several items are put straight
  // into their lists, which is why Reindex comes at the end.
  void SetUp() override {
    SetSaveRomPrograms(workspace.Settings(), true);
    CMobile& mobile = AddMobile(*doc, 3001, "the guard");
    mobile.programs.push_back(std::make_unique<CMUDprogram>(mobile));
    mobile.programs.back()->text = "say hi\r\n";
    AddObject(*doc, 3010);
    CRoom& room = AddRoom(*doc, 3001, "The Gate");
    AddExitTo(room, 0, 3001).flags = 1;
    room.extraDescriptions.push_back(std::make_unique<CExtraDescription>(room));
    AddReset(*doc, 'M', 3001, 1, 3001);
    doc->shopList.push_back(std::make_unique<CShop>(*doc));
    doc->shopList.back()->keeper = 3001;
    doc->helpList.push_back(std::make_unique<CHelp>(*doc));
    doc->Reindex();
  }

  // Takes the document as an argument because the test uses it twice: on the document being edited
  // and on the one read back. A null result there means that the save lost the item, or that the
  // kind is not among those prepared in SetUp.
  static CMUDitem* ItemOf(CTarnwickDoc& in, EItemView kind) {
    CRoom* room = in.FindRoom(3001);
    CMobile* mobile = in.FindMobile(3001);
    switch (kind) {
      case EItemView::Area: return in.areaHeader.get();
      case EItemView::Mobile: return mobile;
      case EItemView::Object: return in.FindObject(3010);
      case EItemView::Room: return room;
      case EItemView::RoomExit: return room && !room->exits.empty() ? room->exits.front().get() : nullptr;
      case EItemView::ObjectExtraDescription:
        return room && !room->extraDescriptions.empty() ? room->extraDescriptions.front().get() : nullptr;
      case EItemView::Help: return in.helpList.empty() ? nullptr : in.helpList.front().get();
      case EItemView::MUDProgram:
        return mobile && !mobile->programs.empty() ? mobile->programs.front().get() : nullptr;
      default: return nullptr;
    }
  }
};

TEST_F(ReadBackTest, FormValuesAreHeldAsTheSaveReadsThemBack) {
  constexpr EAreaType kSmaug = EAreaType::Smaug;
  constexpr EAreaType kRom = EAreaType::Rom;
  struct SCase {
    EAreaType type;
    EItemView kind;
    const char* field;
    FieldValue typed;
    FieldValue held;
  };
  // Bit 33 lies outside a 32-bit set. high | 1 is 8589934593, and keeping the low 32 bits leaves
  // 1; a field with 64 bits keeps the whole value.
  const int64_t high = int64_t{1} << 33;
  // Each row gives what is typed and what must then be held, both in the item and after a save and
  // a load. ROM armour classes drop to whole tens toward zero, so 15 becomes 10 and -15 becomes
  // -10. The same value can have different results in the two types, as the object weight 0 does.
  const SCase cases[] = {
      // Leading white space, blank first lines included, is passed over by the readers.
      {kSmaug, EItemView::Mobile, "name", std::string(" \tguard"), std::string("guard")},
      {kSmaug, EItemView::Mobile, "shortDescription", std::string("  the guard"), std::string("the guard")},
      {kRom, EItemView::Room, "name", std::string("\r\n  The Gate"), std::string("The Gate")},
      {kSmaug, EItemView::RoomExit, "description", std::string("\r\n  A door.\r\n"), std::string("A door.\r\n")},
      {kSmaug, EItemView::RoomExit, "keywords", std::string("  door"), std::string("door")},
      {kRom, EItemView::ObjectExtraDescription, "keywords", std::string(" well"), std::string("well")},
      {kSmaug, EItemView::Area, "resetMessage", std::string("   "), std::string()},
      {kSmaug, EItemView::Area, "author", std::string("  Me"), std::string("Me")},
      {kRom, EItemView::Room, "clan", std::string("  "), std::string()},
      {kRom, EItemView::Object, "material", std::string(" iron"), std::string("iron")},
      {kSmaug, EItemView::Help, "keywords", std::string("  magic"), std::string("magic")},
      // First letters the readers capitalise.
      {kSmaug, EItemView::Mobile, "longDescription", std::string("  a guard stands here."),
       std::string("A guard stands here.")},
      {kRom, EItemView::Mobile, "description", std::string("a tall guard.\r\n"), std::string("A tall guard.\r\n")},
      {kSmaug, EItemView::Object, "longDescription", std::string("a sword lies here."),
       std::string("A sword lies here.")},
      {kRom, EItemView::Object, "longDescription", std::string("a sword lies here."),
       std::string("a sword lies here.")},
      // SMAUG weights of at least 1; ROM armour classes in tenths.
      {kSmaug, EItemView::Object, "weight", int64_t{0}, int64_t{1}},
      {kSmaug, EItemView::Object, "weight", int64_t{-4}, int64_t{1}},
      {kRom, EItemView::Object, "weight", int64_t{0}, int64_t{0}},
      {kRom, EItemView::Mobile, "acPierce", int64_t{15}, int64_t{10}},
      {kRom, EItemView::Mobile, "acBash", int64_t{-15}, int64_t{-10}},
      // Exit flags that the files take for door lock codes.
      {kSmaug, EItemView::RoomExit, "flags", int64_t{2}, int64_t{33}},
      {kSmaug, EItemView::RoomExit, "flags", int64_t{3}, int64_t{3}},
      {kRom, EItemView::RoomExit, "flags", int64_t{3}, int64_t{65}},
      {kRom, EItemView::RoomExit, "flags", int64_t{4}, int64_t{97}},
      // Flag sets the files hold in 32 bits; SMAUG actions in 64.
      {kSmaug, EItemView::Mobile, "parts", high | 1, int64_t{1}},
      {kRom, EItemView::Mobile, "resistant", high | 4, int64_t{4}},
      {kSmaug, EItemView::Room, "flags", high | 4, int64_t{4}},
      {kSmaug, EItemView::RoomExit, "flags", high | 1, int64_t{1}},
      {kRom, EItemView::Mobile, "act", high | 2, int64_t{2}},
      {kSmaug, EItemView::Mobile, "act", high | 2, high | 2},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + testing::PrintToString(c.typed) + (c.type == kRom ? " ROM" : " SMAUG"));
    // Set directly and not through MakeAreaTypeEdit, so changing the type between rows does not
    // convert the items. The rows share one document, and a value set by one row is still there
    // for the next.
    doc->areaType = c.type;
    CMUDitem* item = ItemOf(*doc, c.kind);
    ASSERT_NE(item, nullptr);
    const SField* field = FieldTableOf(c.kind).Find(c.field);
    ASSERT_NE(field, nullptr);
    SFieldCheck check = CheckFieldValue(*field, c.typed, workspace.limits);
    ASSERT_TRUE(check.passed) << check.message;
    // The edit may be null when the item already holds the value: "  the guard" comes down to "the
    // guard", which the mobile has from SetUp. The check after it holds either way.
    if (auto edit = MakeSetFieldsEdit(*item, {{field, check.value}})) edit->Apply();
    EXPECT_EQ(field->Get(*item), c.held) << "held";

    std::string saved;
    saved = std::string(WriteArea(*doc, AreaSaveOptions(*doc)).Bytes());
    // A second document in the same workspace, so both use the same settings and tables and a
    // difference can come only from the save and the load.
    CTarnwickDoc again(workspace);
    again.areaType = c.type;
    ASSERT_TRUE(LoadArea(again, saved)) << saved;
    CMUDitem* readBack = ItemOf(again, c.kind);
    ASSERT_NE(readBack, nullptr);
    EXPECT_EQ(field->Get(*readBack), c.held) << "read back";
  }
}

// A new type makes every item hold what a file of that type gives back; undo gives the old values.
TEST_F(ReadBackTest, ChangingTheTypeHoldsWhatTheNewFormReadsBack) {
  doc->areaType = EAreaType::Rom;
  CMUDObject& object = *doc->FindObject(3010);
  object.weight = 0;
  object.longDescription = "a sword lies here.";
  CMobile& mobile = *doc->FindMobile(3001);
  // Bit 40 needs more than 32 bits, while 2 fits in either type. Setting the field directly gives
  // a state that a form would not let through for ROM.
  mobile.act = (int64_t{1} << 40) | 2;
  auto toSmaug = MakeAreaTypeEdit(*doc, EAreaType::Smaug);
  toSmaug->Apply();
  EXPECT_EQ(object.weight, 1);
  EXPECT_EQ(object.longDescription, "A sword lies here.");
  EXPECT_EQ(mobile.act, 2u) << "an action ROM has no name for has no SMAUG counterpart";
  std::string saved;
  saved = std::string(WriteArea(*doc, AreaSaveOptions(*doc)).Bytes());
  CTarnwickDoc again(workspace);
  again.areaType = EAreaType::Smaug;
  ASSERT_TRUE(LoadArea(again, saved));
  EXPECT_EQ(again.FindObject(3010)->weight, 1);
  EXPECT_EQ(again.FindObject(3010)->longDescription, "A sword lies here.");
  toSmaug->Revert();
  // Bit 40 cannot be worked out from the converted value 2, so the edit has to keep the old values
  // and put them back; converting in the other direction would not do.
  EXPECT_EQ(mobile.act, (uint64_t{1} << 40) | 2);
  EXPECT_EQ(object.weight, 0);
  EXPECT_EQ(object.longDescription, "a sword lies here.");

  // The type is set directly again, leaving the value with bit 40 as it is. Now it is a SMAUG
  // value, and the change to ROM must cut it to 32 bits.
  doc->areaType = EAreaType::Smaug;
  auto toRom = MakeAreaTypeEdit(*doc, EAreaType::Rom);
  toRom->Apply();
  EXPECT_EQ(mobile.act, 2u) << "ROM holds 32 bits";
  toRom->Revert();
  EXPECT_EQ(mobile.act, (uint64_t{1} << 40) | 2);
}

// Two mobiles share vnum 3001; the first is the shopkeeper. Moving it away and back leaves the
// lookups finding it first again, and the shop's comment naming it.
TEST_F(AreaTest, UndoingAVnumChangeAmongDuplicatesRestoresTheLookups) {
  CMobile& baker = AddMobile(*doc, 3001, "the baker");
  AddMobile(*doc, 3001, "the thief");
  Add<CShop>(EItemView::Shop)->keeper = 3001;
  doc->Reindex();
  ShowTree();
  auto save = [this] {
    std::string bytes;
    bytes = std::string(WriteArea(*doc, AreaSaveOptions(*doc)).Bytes());
    return bytes;
  };
  const std::string before = save();
  // Makes sure that the keeper's name is in the file to begin with. The comparison after the undo
  // then covers which of the two mobiles the lookup finds, and not only the vnums.
  ASSERT_NE(before.find(" ; the baker"), std::string::npos);
  // No callback is given, so the shop's keeper stays 3001 and for the moment means the thief, the
  // one mobile left with that vnum.
  auto edit = MakeVnumChangeEdit(baker, 3050, nullptr);
  ASSERT_NE(edit, nullptr);
  edit->Apply();
  EXPECT_EQ(doc->FindMobile(3001)->shortDescription, "the thief");
  edit->Revert();
  // The baker comes back to a vnum the index already holds for the thief. Simply adding it again
  // behind the thief would give the wrong one, since the first in list order must win.
  EXPECT_EQ(doc->FindMobile(3001), &baker);
  EXPECT_EQ(save(), before);
  edit->Apply();
  edit->Revert();
  EXPECT_EQ(doc->FindMobile(3001), &baker);
}

// New mobiles, objects and rooms never take vnum 0 (which ends a section) or below.
TEST_F(AreaTest, AddsTakeVnumsOfOneOrMore) {
  CArea& header = *doc->areaHeader;
  header.mobLowVnum = 0;
  header.mobHighVnum = 0;
  // No answer is queued here, and the prompter then agrees to the question. The one vnum in the
  // range, 0, cannot be used, so the range counts as full and 1 is offered.
  auto mobile = MakeAddEdit(*doc, EItemView::Mobile);
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "No free mob vnums in the range 0 to 0.\n\nWiden the range to include vnum 1?"});
  ASSERT_NE(mobile, nullptr);
  mobile->Apply();
  EXPECT_EQ(Vnums(doc->mobileList), std::vector<int32_t>{1});
  EXPECT_GE(header.mobHighVnum, 1);
  // The search for a free vnum begins at 1 even though the range begins at -5; the empty room list
  // would otherwise make -5 the first free number.
  header.roomLowVnum = -5;
  auto room = MakeAddEdit(*doc, EItemView::Room);
  ASSERT_NE(room, nullptr);
  room->Apply();
  EXPECT_EQ(Vnums(doc->roomList), std::vector<int32_t>{1});
}

// The edits are made but not applied, so each text is built from the same unchanged room and the
// order of the lines does not matter.
TEST_F(AreaTest, MenuTextsNameTheEdit) {
  CRoom& room = AddRoom(*doc, 3001);
  ShowTree();
  EXPECT_EQ(MakeDeleteEdit(room, {})->Text(), "Delete room #3001");
  EXPECT_EQ(MakeAddEdit(*doc, EItemView::Mobile)->Text(), "Add mobile");
  EXPECT_EQ(MakeDuplicateEdit(room)->Text(), "Duplicate room #3001");
  EXPECT_EQ(MakeVnumChangeEdit(room, 3007, nullptr)->Text(), "Renumber room #3001 to #3007");
  EXPECT_EQ(MakeAreaTypeEdit(*doc, EAreaType::Rom)->Text(), "Change area type to ROM");
}

}  // namespace
