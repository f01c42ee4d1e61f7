/*
 * Walks the open areas after a renumbering and warns about references that still carry an old
 * vnum. Every area has its object values read, and the areas other than the renumbered one also
 * have their programs, exits, teleports, resets and keepers read. Each vnum found goes through one
 * test, which asks the map whether it moved and then whether the reference led into the renumbered
 * area. The answers to the second question are kept per kind for the run, so the set and order of
 * open areas must not change meanwhile.
 */
#include "analysis/VnumReferences.h"

#include <array>
#include <unordered_map>

#include "model/TarnwickDoc.h"
#include "platform/Text.h"

namespace {

class CUnfollowedReferences {
 public:
  CUnfollowedReferences(CTarnwickDoc& doc, const CRenumberMap& map) : doc_(doc), map_(map) {}

  void ListAll() {
    for (CTarnwickDoc* area : doc_.workspace.openAreas) {
      ListObjectValues(*area);
      if (area != &doc_) ListOtherArea(*area);
    }
  }

 private:
  // The vnum was moved, and a reference to it from another area led into this one.
  bool Moved(EVnumKind kind, int32_t vnum) { return map_.Pairs(kind).Moves(vnum) && LedHere(kind, vnum); }

  // Areas are searched in open order and the first holder of a vnum wins. If an area opened before
  // the renumbered one holds room 3001, a reference to 3001 means that room and the answer is
  // false. The search stops at the renumbered area without asking it, since after the move it need
  // not hold the old vnum any more.
  bool LedHere(EVnumKind kind, int32_t vnum) {
    auto& known = ledHere_[static_cast<size_t>(kind)];
    auto found = known.find(vnum);
    if (found != known.end()) return found->second;
    bool here = true;
    for (const CTarnwickDoc* area : doc_.workspace.openAreas) {
      if (area == &doc_) break;
      if (Holds(*area, kind, vnum)) {
        here = false;
        break;
      }
    }
    // The answer depends only on kind and vnum, so repeated references to one vnum search the
    // areas once.
    known.emplace(vnum, here);
    return here;
  }

  static bool Holds(const CTarnwickDoc& area, EVnumKind kind, int32_t vnum) {
    switch (kind) {
      case EVnumKind::Mobile: return area.FindMobile(vnum);
      case EVnumKind::Object: return area.FindObject(vnum);
      case EVnumKind::Room: return area.FindRoom(vnum);
    }
    return false;
  }

  // "<what> still names old room 3001 (now 4001)" on the item, when the vnum was moved.
  void Check(const CMUDitem& item, const std::string& what, EVnumKind kind, int32_t vnum) {
    if (!Moved(kind, vnum)) return;
    // The warning goes to the renumbered document even when the item belongs to another area.
    doc_.AddItemWarning(&item, "%s still names old %s %i (now %i)", what.c_str(), VnumKindName(kind), vnum,
                        map_.Pairs(kind).Map(vnum));
  }

  void ListObjectValues(const CTarnwickDoc& area) {
    for (const auto& object : area.objectList)
      ForEachValueVnum(*object, area.areaType, [&](int32_t vnum, int index, EVnumKind kind) {
        Check(*object, Format("Value %i", index), kind, vnum);
      });
  }

  template <class TItem>
  void ListPrograms(const TItem& owner) {
    for (const auto& program : owner.programs) {
      std::string what = "<" + program->GetSummary() + "> program";
      for (int32_t vnum : program->vnums.mobiles) Check(owner, what, EVnumKind::Mobile, vnum);
      for (int32_t vnum : program->vnums.objects) Check(owner, what, EVnumKind::Object, vnum);
      for (int32_t vnum : program->vnums.rooms) Check(owner, what, EVnumKind::Room, vnum);
    }
  }

  void ListOtherArea(const CTarnwickDoc& area) {
    for (const auto& mobile : area.mobileList) ListPrograms(*mobile);
    for (const auto& room : area.roomList) {
      // Zero and negative teleports and keys are passed over before the map is asked; exit targets
      // go straight to it.
      if (room->teleVnum > 0) Check(*room, "Teleport", EVnumKind::Room, room->teleVnum);
      for (const auto& exit : room->exits) {
        Check(*exit, Format("Exit of room #%i", room->vnum), EVnumKind::Room, exit->toVnum);
        if (exit->key > 0) Check(*exit, Format("Key of exit of room #%i", room->vnum), EVnumKind::Object, exit->key);
      }
      ListPrograms(*room);
    }
    for (const auto& object : area.objectList) ListPrograms(*object);
    for (const auto& reset : area.resetList)
      ForEachResetVnum(*reset, [&](int32_t vnum, int argument, EVnumKind kind) {
        Check(*reset, Format("Argument %i", argument), kind, vnum);
      });
    for (const auto& shop : area.shopList) Check(*shop, "Keeper", EVnumKind::Mobile, shop->keeper);
    for (const auto& repair : area.repairList) Check(*repair, "Keeper", EVnumKind::Mobile, repair->keeper);
  }

  CTarnwickDoc& doc_;
  const CRenumberMap& map_;
  // Indexed by the kind's numeric value, so the kinds must stay numbered from 0 without holes.
  std::array<std::unordered_map<int32_t, bool>, kEveryVnumKind.size()> ledHere_;
};

}  // namespace

void ListUnfollowedReferences(CTarnwickDoc& doc, const CRenumberMap& map) {
  CUnfollowedReferences(doc, map).ListAll();
}
