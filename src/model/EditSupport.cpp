/*
 * Supplies what an edit needs to be taken back: the place of an item in its list, and a copy of
 * its fields. SlotOf finds the container from the item's kind and parent and returns a slot that
 * can unlink the item and link it again; the header, a lone pointer, has its own slot class.
 * CaptureState and RestoreState walk the same field table, so values are matched by position
 * alone. SameState tells whether two captures differ.
 */
#include "model/EditSupport.h"

namespace {

// The header's place.
class CHeaderSlot final : public CItemSlot {
 public:
  explicit CHeaderSlot(CTarnwickDoc& doc) : doc_(doc) {}
  // For a header that is not in the document yet: the slot owns it from the start, so Relink has
  // to come before Unlink.
  CHeaderSlot(CTarnwickDoc& doc, std::unique_ptr<CArea> header) : doc_(doc), held_(std::move(header)) {}

  void Unlink() override { held_ = doc_.TakeHeader(); }
  // Moving from held_ leaves it null, so Unlink must run before the next Relink or a null header
  // would be put in place.
  void Relink() override { doc_.PutHeader(std::move(held_)); }

 private:
  CTarnwickDoc& doc_;
  std::unique_ptr<CArea> held_;
};

template <class T>
std::unique_ptr<CItemSlot> SlotIn(ItemList<T>& list, CMUDitem& item) {
  auto at = PositionIn(list, item);
  // An item that is not in the list gives no slot, so callers of SlotOf must check for null.
  if (at == list.end()) return nullptr;
  return std::make_unique<CListSlot<T>>(list, at);
}

bool SameVnums(const SProgramVnums& a, const SProgramVnums& b) {
  return a.rooms == b.rooms && a.objects == b.objects && a.mobiles == b.mobiles;
}

}  // namespace

std::optional<int32_t> OwnVnum(const CMUDitem& item) {
  if (const auto* mobile = dynamic_cast<const CMobile*>(&item)) return mobile->vnum;
  if (const auto* object = dynamic_cast<const CMUDObject*>(&item)) return object->vnum;
  if (const auto* room = dynamic_cast<const CRoom*>(&item)) return room->vnum;
  return std::nullopt;
}

std::unique_ptr<CItemSlot> SlotOf(CMUDitem& item) {
  CTarnwickDoc& doc = item.document;
  CMUDitem* parent = item.parentItem;
  switch (item.viewClass) {
    case EItemView::Area:
      return doc.areaHeader.get() == &item ? std::make_unique<CHeaderSlot>(doc) : nullptr;
    case EItemView::Mobile:
      return SlotIn(doc.mobileList, item);
    case EItemView::Object:
      return SlotIn(doc.objectList, item);
    case EItemView::Room:
      return SlotIn(doc.roomList, item);
    case EItemView::Reset:
      return SlotIn(doc.resetList, item);
    case EItemView::Shop:
      return SlotIn(doc.shopList, item);
    case EItemView::Repair:
      return SlotIn(doc.repairList, item);
    case EItemView::Help:
      return SlotIn(doc.helpList, item);
    default:
      break;
  }
  // Programs and extra descriptions occur under more than one kind of parent, so the parent's type
  // picks the list. A null parent fails each cast and reaches the final nullptr.
  if (auto* object = dynamic_cast<CMUDObject*>(parent)) {
    if (item.viewClass == EItemView::ObjectAffect) return SlotIn(object->affects, item);
    if (item.viewClass == EItemView::ObjectExtraDescription) return SlotIn(object->extraDescriptions, item);
    if (item.viewClass == EItemView::MUDProgram) return SlotIn(object->programs, item);
  } else if (auto* room = dynamic_cast<CRoom*>(parent)) {
    if (item.viewClass == EItemView::RoomExit) return SlotIn(room->exits, item);
    if (item.viewClass == EItemView::RoomMap) return SlotIn(room->roomMaps, item);
    if (item.viewClass == EItemView::ObjectExtraDescription) return SlotIn(room->extraDescriptions, item);
    if (item.viewClass == EItemView::MUDProgram) return SlotIn(room->programs, item);
  } else if (auto* mobile = dynamic_cast<CMobile*>(parent)) {
    if (item.viewClass == EItemView::MUDProgram) return SlotIn(mobile->programs, item);
  }
  return nullptr;
}

std::unique_ptr<CItemSlot> NewHeaderSlot(CTarnwickDoc& doc, std::unique_ptr<CArea> header) {
  return std::make_unique<CHeaderSlot>(doc, std::move(header));
}

// The state points at the item without owning it, so the item must outlive the state. Program
// vnums and the ROM vnum range are kept beside the table's values.
SItemState CaptureState(CMUDitem& item) {
  SItemState state;
  state.item = &item;
  for (const SField& field : FieldTableOf(item).Fields()) state.values.push_back(field.Get(item));
  if (const auto* program = dynamic_cast<const CMUDprogram*>(&item)) state.vnums = program->vnums;
  if (const auto* area = dynamic_cast<const CArea*>(&item)) state.romRange = {area->romLowVnum, area->romHighVnum};
  return state;
}

void RestoreState(const SItemState& state) {
  size_t i = 0;
  // The index is not checked: the state must come from CaptureState, which stored one value per
  // field in this order.
  for (const SField& field : FieldTableOf(*state.item).Fields()) field.Set(*state.item, state.values[i++]);
  if (auto* program = dynamic_cast<CMUDprogram*>(state.item)) program->vnums = state.vnums;
  if (auto* area = dynamic_cast<CArea*>(state.item)) {
    area->romLowVnum = state.romRange[0];
    area->romHighVnum = state.romRange[1];
  }
}

// The item itself is compared too, so captures of two different items differ even when their
// fields are equal.
bool SameState(const SItemState& a, const SItemState& b) {
  return a.item == b.item && a.values == b.values && SameVnums(a.vnums, b.vnums) && a.romRange == b.romRange;
}
