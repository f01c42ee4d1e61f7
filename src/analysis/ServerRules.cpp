/*
 * Runs a table of rules over the areas to be checked and reports what they find as errors. Check
 * builds one CServerRuleRun, whose constructor indexes the vnums of all open areas, surveys their
 * ranges and replays their mobile resets; each area then goes through the rules whose form bits
 * match its type. The rules look vnums up across all open areas but report on items of the area
 * they are given, so a reference into another open area counts as found. Every finding passes
 * through Report, which announces the area before its first problem and keeps the count that Check
 * gives back.
 */
#include "analysis/ServerRules.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "analysis/CheckReport.h"
#include "analysis/ProgramAnalyser.h"
#include "analysis/WorldVnums.h"
#include "model/ResetCommands.h"
#include "model/TarnwickDoc.h"
#include "platform/FlatMap.h"
#include "platform/Text.h"
#include "tables/ItemTypes.h"

namespace {

// An exit with this destination is not looked up by the missing-room rule; any other number is, 0
// included.
constexpr int32_t kNoDestination = -1;

// ROM's exits that need not lead back: the four straight and two vertical directions only,
// and none from rooms 1200-1299.
constexpr int32_t kLastPlainDirection = 5;
// Both ends are inclusive and are compared with the room the exit starts from: an exit from room
// 1250 is exempt, one from room 1300 into room 1250 is not.
constexpr int32_t kExemptRoomsLow = 1200;
constexpr int32_t kExemptRoomsHigh = 1299;

// ROM's level rule for what a mobile is given or wears.
constexpr int32_t kLevelsAboveMobile = 3;
// An equipped weapon must fall below both bounds to be reported. For a level 40 mobile, level 34
// is reported and 35 is not; for a level 60 mobile, 44 is reported and 45 is not, although it is
// 15 levels lower.
constexpr int32_t kWeaponLevelsBelowMobile = 5;
constexpr int32_t kWeaponLevelAlwaysFine = 45;

// The special functions of each server.
const char* const kSmaugSpecials[] = {
    "spec_breath_any", "spec_breath_acid", "spec_breath_fire", "spec_breath_frost", "spec_breath_gas",
    "spec_breath_lightning", "spec_cast_adept", "spec_cast_cleric", "spec_cast_mage", "spec_cast_undead",
    "spec_executioner", "spec_fido", "spec_guard", "spec_janitor", "spec_mayor", "spec_poison", "spec_thief",
    "spec_questmaster"};
// The entries up to spec_thief are the same as in the list above, so a special that both servers
// gain has to be added to both arrays.
const char* const kRomSpecials[] = {
    "spec_breath_any", "spec_breath_acid", "spec_breath_fire", "spec_breath_frost", "spec_breath_gas",
    "spec_breath_lightning", "spec_cast_adept", "spec_cast_cleric", "spec_cast_mage", "spec_cast_undead",
    "spec_executioner", "spec_fido", "spec_guard", "spec_janitor", "spec_mayor", "spec_poison", "spec_thief",
    "spec_cast_judge", "spec_nasty", "spec_troll_member", "spec_ogre_member", "spec_patrolman"};

// The first item of each vnum in the world (areas in open order, which is the order of the
// area list, then list order), and the mobiles that keep a shop.
class CWorldIndex {
 public:
  // Keeps bare pointers to the items, so the documents must keep them in place for as long as the
  // index is used.
  explicit CWorldIndex(const std::vector<CTarnwickDoc*>& world) {
    size_t mobiles = 0, objects = 0, rooms = 0;
    for (const CTarnwickDoc* doc : world) {
      mobiles += doc->mobileList.size();
      objects += doc->objectList.size();
      rooms += doc->roomList.size();
    }
    // The sums count a duplicated vnum each time it occurs, so they are upper bounds for the
    // number of entries.
    mobiles_.Reserve(mobiles);
    objects_.Reserve(objects);
    rooms_.Reserve(rooms);
    for (const CTarnwickDoc* doc : world) {
      AddFirsts(mobiles_, doc->mobileList);
      AddFirsts(objects_, doc->objectList);
      AddFirsts(rooms_, doc->roomList);
      for (const auto& shop : doc->shopList) keepers_[shop->keeper] = true;
    }
  }

  const CMobile* Mobile(int32_t vnum) const { return Find(mobiles_, vnum); }
  const CMUDObject* Object(int32_t vnum) const { return Find(objects_, vnum); }
  const CRoom* Room(int32_t vnum) const { return Find(rooms_, vnum); }
  // Any kind other than mobile or object is looked up among the rooms, so callers pass one of
  // these three kinds.
  const CMUDitem* Item(EItemView kind, int32_t vnum) const {
    if (kind == EItemView::Mobile) return Mobile(vnum);
    if (kind == EItemView::Object) return Object(vnum);
    return Room(vnum);
  }
  bool KeepsShop(int32_t mobileVnum) const { return keepers_.Find(mobileVnum) != nullptr; }

 private:
  template <class T>
  static void AddFirsts(CFlatMap<int32_t, const T*>& firsts, const ItemList<T>& list) {
    for (const auto& item : list) {
      // Looking the vnum up creates its entry, and this relies on a new entry starting as null.
      // Only a null entry is filled, which keeps the first definition when a later item has the
      // same vnum.
      const T*& first = firsts[item->vnum];
      if (!first) first = item.get();
    }
  }
  template <class T>
  static const T* Find(const CFlatMap<int32_t, const T*>& firsts, int32_t vnum) {
    const T* const* found = firsts.Find(vnum);
    return found ? *found : nullptr;
  }

  CFlatMap<int32_t, const CMobile*> mobiles_;
  CFlatMap<int32_t, const CMUDObject*> objects_;
  CFlatMap<int32_t, const CRoom*> rooms_;
  CFlatMap<int32_t, bool> keepers_;
};

// The mobile resets that load no mobile when the world boots: a mobile reset loads its mobile
// while fewer than its limit of that mobile are about, and, in ROM areas, fewer than its room
// limit in its room. Resets run in world order (areas in list order, resets in file order).
class CBootMobileLoads {
 public:
  // Replays the mobile resets and notes those that find a limit reached. With a limit of 2 and
  // three resets of one mobile, the first two load and the third is idle.
  explicit CBootMobileLoads(const std::vector<CTarnwickDoc*>& world) {
    CFlatMap<int32_t, long long> inWorld;
    CFlatMap<int64_t, long long> inRoom;  // by mobile and room
    for (const CTarnwickDoc* doc : world) {
      // The area holding the reset decides whether the room limit applies, while the counts run on
      // across all areas.
      bool roomLimits = doc->areaType == EAreaType::Rom;
      for (const auto& reset : doc->resetList) {
        if (!LoadsMobile(reset->command)) continue;
        int32_t mobile = LoadedMobileVnum(*reset);
        long long& about = inWorld[mobile];
        // The mobile fills the upper 32 bits of the key and the room the lower 32; mobile 1 in
        // room 2 gives 4294967298. Without the unsigned cast a negative room number would be
        // sign-extended over the mobile's half.
        long long& here = inRoom[(int64_t{mobile} << 32) | static_cast<uint32_t>(reset->argument3)];
        // An idle reset adds nothing to either count. With a limit of 0 or less the very first
        // reset is idle already, as the counts start at 0.
        if (about >= reset->argument2 || (roomLimits && here >= reset->argument4)) {
          idle_[reset.get()] = true;
          continue;
        }
        ++about;
        ++here;
      }
    }
  }

  // Resets are told apart by address, so pass the reset in the document's list; a copy would be
  // taken as loading.
  bool Loads(const CReset& mobileReset) const { return idle_.Find(&mobileReset) == nullptr; }

 private:
  CFlatMap<const CReset*, bool> idle_;
};

const char* KindWord(EItemView kind) {
  return kind == EItemView::Mobile ? "mobile" : kind == EItemView::Object ? "object" : "room";
}

// "midgaard.are:1204", or the file alone for an item read from no file.
std::string PlaceOf(const CMUDitem& item) {
  std::string file = AreaFileLabel(item.document);
  return item.sourceLine > 0 ? Format("%s:%d", file.c_str(), item.sourceLine) : file;
}

// One run of the rules over the areas checked.
class CServerRuleRun {
 public:
  // The index, the ranges and the boot loads are built from all open areas even when fewer are
  // checked, because duplicates and limits depend on the others. The arguments held by reference
  // must outlive the run.
  CServerRuleRun(CWorkspace& workspace, CProgramLookups& lookups, CCheckReport& report,
                 const std::unordered_set<const CMUDprogram*>& faultyPrograms)
      : workspace_(workspace), lookups_(lookups), report_(report), faultyPrograms_(faultyPrograms),
        world_(workspace.openAreas),
        vnums_(SurveyWorldVnums(workspace.openAreas)), bootLoads_(workspace.openAreas) {}

  void ExitsToMissingRooms(const CTarnwickDoc& doc);
  void ExitsThatDoNotLeadBack(const CTarnwickDoc& doc);
  void ObjectsAboveTheirMobile(const CTarnwickDoc& doc);
  void ResetsNamingMissingItems(const CTarnwickDoc& doc);
  void DoorResetsOnNoDoor(const CTarnwickDoc& doc);
  void UnknownSpecials(const CTarnwickDoc& doc);
  void UnknownProgramCommandsOf(const CTarnwickDoc& doc);
  void DuplicatedVnums(const CTarnwickDoc& doc);
  void OverlappingRanges(const CTarnwickDoc& doc);

  // The hook is dropped after its call, so it runs once for an area however many problems follow.
  // The finished message is passed through "%s" so that a percent sign in an item's name is not
  // read as a format. Change the returned problem before reporting the next one, since the report
  // keeps its problems in a vector that may move them.
  SCheckProblem& Report(const CMUDitem* item, const char* rule, const std::string& message) {
    if (beforeProblem_) beforeProblem_();
    beforeProblem_ = nullptr;
    ++reported_;
    return report_.Error(item, rule, "%s", message.c_str());
  }

  // Called before the next problem and then emptied; Check sets it anew for each area.
  std::function<void()> beforeProblem_;
  // The total over all areas of the run; it is not reset between them.
  int reported_ = 0;

 private:
  std::string DirectionName(int32_t direction) const {
    return ToLower(workspace_.tables.List(EList::Direction).NameOf(direction, true));
  }
  template <class TItem>
  void CheckPrograms(const TItem& owner);

  CWorkspace& workspace_;
  CProgramLookups& lookups_;
  CCheckReport& report_;
  // The programs that CheckPrograms reads for unknown commands; it passes over all others.
  const std::unordered_set<const CMUDprogram*>& faultyPrograms_;
  CWorldIndex world_;
  SWorldVnums vnums_;
  CBootMobileLoads bootLoads_;
};

void CServerRuleRun::ExitsToMissingRooms(const CTarnwickDoc& doc) {
  for (const auto& room : doc.roomList)
    for (const auto& exit : room->exits)
      if (exit->toVnum != kNoDestination && !world_.Room(exit->toVnum))
        Report(exit.get(), "exit-missing-room",
               Format("Exit %s of room %d leads to room %d, which no area holds",
                      DirectionName(exit->direction).c_str(), room->vnum, exit->toVnum));
}

// An exit from A to B where B's exit the other way leads to a room other than A.
void CServerRuleRun::ExitsThatDoNotLeadBack(const CTarnwickDoc& doc) {
  for (const auto& room : doc.roomList) {
    if (room->vnum >= kExemptRoomsLow && room->vnum <= kExemptRoomsHigh) continue;
    for (const auto& exit : room->exits) {
      if (exit->direction < 0 || exit->direction > kLastPlainDirection) continue;
      // Null when no area holds the destination. The null goes on to FindExit, and the lines below
      // count on getting no exit back for it, since the report reads the destination's vnum.
      const CRoom* destination = world_.Room(exit->toVnum);
      int32_t reverse = ReverseDirection(exit->direction);
      const CExit* back = CTarnwickDoc::FindExit(destination, reverse);
      // One-way exits pass, and so does a way back into a room no area holds. If room 3001 leads
      // to 3002, whose reverse exit leads to an existing room 3005, the exit of 3001 is reported.
      if (!back || back->toVnum == room->vnum || !world_.Room(back->toVnum)) continue;
      Report(exit.get(), "exit-not-back",
             Format("Fix_exits: %d:%d -> %d:%d -> %d.", room->vnum, exit->direction, destination->vnum, reverse,
                    back->toVnum));
    }
  }
}

// A give or equip reset of a mobile that keeps no shop: an object more than 3 levels above the
// mobile, or an equipped weapon more than 5 levels below it (and below level 45). A mobile
// reset that loads nothing at boot gives nothing either.
void CServerRuleRun::ObjectsAboveTheirMobile(const CTarnwickDoc& doc) {
  ForEachResetWithItsMobile(doc.resetList, [&](const CReset& reset, const CReset* mobileReset) {
    // There is no mobile reset to compare with when the reset follows none.
    if (!mobileReset || !bootLoads_.Loads(*mobileReset)) return;
    const CMobile* mobile = world_.Mobile(LoadedMobileVnum(*mobileReset));
    const CMUDObject* object = world_.Object(reset.argument1);
    if (!mobile || !object || world_.KeepsShop(mobile->vnum)) return;
    // Whether the object is worn is read from the command's description, by its third argument
    // naming a wear location, and not from the command letter. A weapon that is merely given is
    // held to the upper limit alone.
    bool equipped = ResetArgumentOf(reset.command, EResetSlot::Arg3).names == EResetNames::WearLocation;
    // For a level 10 mobile an object of level 13 passes and one of level 14 is reported.
    bool aboveMobile = object->level > mobile->level + kLevelsAboveMobile;
    bool weakWeapon = equipped && object->itemType == kItemWeapon &&
                      object->level < mobile->level - kWeaponLevelsBelowMobile &&
                      object->level < kWeaponLevelAlwaysFine;
    if (aboveMobile || weakWeapon)
      Report(&reset, "object-level",
             Format("Err: obj %s (%d) -- %d, mob %s (%d) -- %d", object->shortDescription.c_str(), object->vnum,
                    object->level, mobile->shortDescription.c_str(), mobile->vnum, mobile->level));
  });
}

void CServerRuleRun::ResetsNamingMissingItems(const CTarnwickDoc& doc) {
  for (const auto& reset : doc.resetList)
    ForEachNamedVnum(*reset, [&](int32_t vnum, EResetSlot, EItemView kind) {
      // Runs for each vnum the reset names, so one reset can give several problems.
      if (!world_.Item(kind, vnum))
        Report(reset.get(), "reset-missing-item",
               Format("'%c' reset names %s %d, which no area holds", reset->command, KindWord(kind), vnum));
    });
}

void CServerRuleRun::DoorResetsOnNoDoor(const CTarnwickDoc& doc) {
  for (const auto& reset : doc.resetList) {
    const SResetCommand* command = ResetCommandOf(reset->command);
    // A letter without a description has no arguments to examine.
    if (!command) continue;
    for (EResetSlot slot : kResetSlots) {
      // The command's description tells which argument holds the direction; the room is taken from
      // the first argument.
      if (command->Argument(slot).names != EResetNames::Door) continue;
      const CRoom* room = world_.Room(reset->argument1);
      if (!room) continue;  // reported as a missing room
      // ResetSlotMember gives a pointer to member, which picks the argument for the slot at run
      // time.
      int32_t direction = (*reset).*ResetSlotMember(slot);
      const CExit* exit = CTarnwickDoc::FindExit(room, direction);
      if (!exit)
        Report(reset.get(), "reset-not-door",
               Format("'%c' reset sets exit %d of room %d, which the room does not have", reset->command, direction,
                      room->vnum));
      else if (!(exit->flags & kExitIsDoor))
        Report(reset.get(), "reset-not-door",
               Format("'%c' reset sets exit %s of room %d, which is no door", reset->command,
                      DirectionName(direction).c_str(), room->vnum));
    }
  }
}

void CServerRuleRun::UnknownSpecials(const CTarnwickDoc& doc) {
  bool rom = doc.areaType == EAreaType::Rom;
  const CValueList& specials = doc.Tables().List(EList::Special);
  for (const auto& mobile : doc.mobileList) {
    // 0 stands for no special function.
    if (mobile->special == 0) continue;
    bool named = false;
    std::string name = specials.NameOf(mobile->special, false, &named);
    // A number without a name becomes text such as "#12". No entry of either server's list begins
    // with "#", so it is reported as unknown.
    if (!named) name = Format("#%d", mobile->special);
    if (!ServerHasSpecial(rom, name))
      Report(mobile.get(), "special-unknown",
             Format("Mobile %d has special function %s, which the %s server does not have", mobile->vnum,
                    name.c_str(), AreaTypeName(doc.areaType)));
  }
}

template <class TItem>
void CServerRuleRun::CheckPrograms(const TItem& owner) {
  for (const auto& program : owner.programs) {
    if (!faultyPrograms_.count(program.get())) continue;
    for (const SUnknownProgramCommand& unknown : UnknownProgramCommands(lookups_, program->text)) {
      SCheckProblem& problem = Report(
          program.get(), "program-unknown-command",
          Format("\"%s\" at line %d of program <%s> of %s %d is no command, social or skill the server knows",
                 unknown.word.c_str(), unknown.line, program->GetSummary().c_str(), owner.GetTypeName(), owner.vnum));
      if (program->sourceLine > 0) problem.line = program->sourceLine + unknown.line;
    }
  }
}

void CServerRuleRun::UnknownProgramCommandsOf(const CTarnwickDoc& doc) {
  for (const auto& mobile : doc.mobileList) CheckPrograms(*mobile);
  for (const auto& room : doc.roomList) CheckPrograms(*room);
  for (const auto& object : doc.objectList) CheckPrograms(*object);
}

// Every definition of a vnum after the first in the world.
void CServerRuleRun::DuplicatedVnums(const CTarnwickDoc& doc) {
  // Compares by address with the first definition in the world. Of three items sharing a vnum the
  // second and third are reported, both naming the first, and the first itself is not.
  auto check = [this](const auto& list, const char* noun) {
    for (const auto& item : list) {
      const CMUDitem* first = world_.Item(item->viewClass, item->vnum);
      if (first && first != item.get())
        Report(item.get(), "vnum-duplicated",
               Format("%s %d is already defined at %s", noun, item->vnum, PlaceOf(*first).c_str()));
    }
  };
  check(doc.mobileList, "Mobile");
  check(doc.objectList, "Object");
  check(doc.roomList, "Room");
}

// Reported on the later of the two areas, naming the earlier.
void CServerRuleRun::OverlappingRanges(const CTarnwickDoc& doc) {
  // The overlaps cover all open areas, so each is met again for every area checked; the test for
  // the later area keeps it from being reported twice. The problem is attached to the area header,
  // so an area without one is passed over.
  for (const SRangeOverlap& overlap : vnums_.overlaps) {
    const CTarnwickDoc& later = *vnums_.areas[overlap.second].doc;
    if (&later != &doc || !doc.areaHeader) continue;
    const CTarnwickDoc& earlier = *vnums_.areas[overlap.first].doc;
    const SVnumRange& mine = overlap.secondRange;
    const SVnumRange& theirs = overlap.firstRange;
    Report(doc.areaHeader.get(), "range-overlap",
           Format("Area %s %d-%d overlap %s %d-%d of %s", VnumKindsText(mine.kinds).c_str(), mine.low, mine.high,
                  VnumKindsText(theirs.kinds).c_str(), theirs.low, theirs.high, AreaFileLabel(earlier).c_str()));
  }
}

constexpr unsigned kSmaugForm = 1;
constexpr unsigned kRomForm = 2;
constexpr unsigned kBothForms = kSmaugForm | kRomForm;

// A rule runs on an area when its forms share a bit with the area's form.
struct SServerRule {
  unsigned forms;
  void (CServerRuleRun::*check)(const CTarnwickDoc& doc);
};

// The order here is the order of the problems within an area. A new rule needs a public member
// function of this signature and a row in this table.
const SServerRule kRules[] = {
    {kBothForms, &CServerRuleRun::DuplicatedVnums},
    {kBothForms, &CServerRuleRun::OverlappingRanges},
    {kBothForms, &CServerRuleRun::ExitsToMissingRooms},
    {kRomForm, &CServerRuleRun::ExitsThatDoNotLeadBack},
    {kBothForms, &CServerRuleRun::ResetsNamingMissingItems},
    {kBothForms, &CServerRuleRun::DoorResetsOnNoDoor},
    {kRomForm, &CServerRuleRun::ObjectsAboveTheirMobile},
    {kBothForms, &CServerRuleRun::UnknownSpecials},
    {kBothForms, &CServerRuleRun::UnknownProgramCommandsOf},
};

}  // namespace

// Ignores case but otherwise needs the whole name. The lambda is generic because the two arrays
// differ in length and so in type.
bool ServerHasSpecial(bool rom, const std::string& name) {
  auto has = [&name](const auto& list) {
    return std::any_of(std::begin(list), std::end(list),
                       [&name](const char* each) { return EqualsNoCase(each, name); });
  };
  return rom ? has(kRomSpecials) : has(kSmaugSpecials);
}

// Gives the number of problems reported. beforeArea runs just for areas that have a problem,
// before their first one; it must hold a function, as calling an empty one throws.
int CServerRules::Check(const std::vector<CTarnwickDoc*>& areas,
                        const std::function<void(const CTarnwickDoc&)>& beforeArea) {
  // One run serves all the areas, so its index and boot loads are built once; the open areas must
  // not change until the loop ends.
  CServerRuleRun run(workspace_, lookups_, report_, faultyPrograms_);
  for (const CTarnwickDoc* doc : areas) {
    // Any area type other than ROM is checked by the rules of the SMAUG form.
    unsigned form = doc->areaType == EAreaType::Rom ? kRomForm : kSmaugForm;
    // Also replaces a hook left unused by an area without problems, which would otherwise announce
    // the wrong area later. The document pointer is captured by value because the loop variable
    // changes.
    run.beforeProblem_ = [&beforeArea, doc] { beforeArea(*doc); };
    for (const SServerRule& rule : kRules)
      if (rule.forms & form) (run.*rule.check)(*doc);
  }
  return run.reported_;
}
