/*
 * Finds what would be left pointing at a deleted mobile, object or room, puts it to the user and
 * collects the answer. FindReferencingItems searches the item's own document, not the other open
 * areas. Its result ties the steps together: ReferenceDialogLines makes one line per entry at the
 * same position, and ChooseReferencesToDelete matches selections back by that position, so neither
 * list may be reordered in between. ForEachItemNaming is a separate walk that takes a test instead
 * of one item.
 */
#include "model/References.h"

#include "model/ResetCommands.h"
#include "model/TarnwickDoc.h"
#include "platform/Prompter.h"

namespace {

// The resets that name the mobile, object or room, in list order. A listed mobile reset
// brings along the equip and give resets that belong to it, since they go with it. Equip and
// give resets name the mobile they belong to when it is in this document.
void AddResetReferences(const CMUDitem& item, EItemView kind, int32_t vnum,
                        std::vector<SReferencingItem>& references) {
  const CTarnwickDoc& doc = item.document;
  const CReset* listedMobileReset = nullptr;
  int listedAt = -1;
  ForEachResetWithItsMobile(doc.resetList, [&](CReset& reset, const CReset* mobileReset) {
    bool named = ResetNames(reset, kind, vnum);
    if (LoadsMobile(reset.command)) {
      listedMobileReset = named ? &reset : nullptr;
      // The position the mobile reset is about to take, read before it is pushed. With three
      // entrances already listed for a room, its first mobile reset gets 3, and the equips that
      // follow it carry 3 in goesWith.
      listedAt = static_cast<int>(references.size());
    }
    // Mobile resets arrive here with a null mobileReset, so they never go along with themselves.
    // The null test also keeps two null pointers from counting as a match.
    bool goesAlong = mobileReset && mobileReset == listedMobileReset;
    if (!named && !goesAlong) return;
    references.push_back({&reset, mobileReset ? doc.FindMobile(LoadedMobileVnum(*mobileReset)) : nullptr,
                          goesAlong ? listedAt : -1});
  });
}

void AddEntrances(const CRoom& target, std::vector<SReferencingItem>& references) {
  for (const auto& room : target.document.roomList) {
    // The room owns its exits, so one that leads back into the room goes with it and needs no
    // question.
    if (room.get() == &target) continue;
    for (const auto& exit : room->exits)
      if (exit->toVnum == target.vnum) references.push_back({exit.get(), room.get()});
  }
}

}  // namespace

std::vector<SReferencingItem> FindReferencingItems(const CMUDitem& item) {
  std::vector<SReferencingItem> references;
  if (const auto* mobile = dynamic_cast<const CMobile*>(&item)) {
    AddResetReferences(item, EItemView::Mobile, mobile->vnum, references);
  } else if (const auto* object = dynamic_cast<const CMUDObject*>(&item)) {
    AddResetReferences(item, EItemView::Object, object->vnum, references);
  } else if (const auto* room = dynamic_cast<const CRoom*>(&item)) {
    AddEntrances(*room, references);
    AddResetReferences(item, EItemView::Room, room->vnum, references);
  }
  return references;
}

std::vector<SReferenceLine> ReferenceDialogLines(const std::vector<SReferencingItem>& references) {
  std::vector<SReferenceLine> lines;
  for (const SReferencingItem& reference : references) {
    std::string text = reference.item->CapitalisedTypeName() + ": ";
    if (reference.owner) text += reference.owner->GetSummary() + ": ";
    text += reference.item->GetSummary();
    lines.push_back({std::move(text), true, reference.goesWith});
  }
  return lines;
}

bool ChooseReferencesToDelete(CPrompter& prompter, const CMUDitem& deleted,
                              const std::vector<SReferencingItem>& references, std::vector<CMUDitem*>& chosen) {
  // Emptied before any return, so a Cancel leaves nothing chosen from an earlier call.
  chosen.clear();
  if (references.empty()) return true;
  std::vector<SReferenceLine> lines = ReferenceDialogLines(references);
  if (!prompter.AskDeleteReferences(deleted.GetSummary(), lines)) return false;
  // Should the prompter hand back fewer lines than it was given, the references without a line
  // stay unchosen.
  for (size_t i = 0; i < references.size(); ++i)
    if (i < lines.size() && lines[i].selected) chosen.push_back(references[i].item);
  return true;
}

void ForEachItemNaming(CTarnwickDoc& doc, const std::function<bool(EVnumKind, int32_t)>& named,
                       const std::function<void(CMUDitem&)>& visit) {
  for (const auto& reset : doc.resetList) {
    bool names = false;
    // One flag gathers the answers for the whole reset, so a reset naming two matching vnums is
    // visited once. The dereference relies on ForEachNamedVnum passing on just mobile, object and
    // room kinds.
    ForEachNamedVnum(*reset, [&](int32_t vnum, EResetSlot, EItemView kind) {
      names = names || named(*VnumKindOf(kind), vnum);
    });
    if (names) visit(*reset);
  }
  for (const auto& shop : doc.shopList)
    if (named(EVnumKind::Mobile, shop->keeper)) visit(*shop);
  for (const auto& repair : doc.repairList)
    if (named(EVnumKind::Mobile, repair->keeper)) visit(*repair);
  for (const auto& room : doc.roomList)
    for (const auto& exit : room->exits)
      if (named(EVnumKind::Room, exit->toVnum)) visit(*exit);
}
