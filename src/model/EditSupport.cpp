#include "model/EditSupport.h"

#include "model/ResetCommands.h"

namespace {

template <class T>
void VisitAll(ItemList<T>& list, const std::function<void(CMUDitem&)>& visit) {
  for (auto& item : list) visit(*item);
}

// The section node of an item of the document's own lists.
std::optional<ESection> SectionOf(const CMUDitem& item) {
  switch (item.viewClass) {
    case EItemView::Mobile:
      return ESection::Mobiles;
    case EItemView::Object:
      return ESection::Objects;
    case EItemView::Room:
      return ESection::Rooms;
    case EItemView::Reset:
      return ESection::Resets;
    case EItemView::Shop:
      return ESection::Shops;
    case EItemView::Repair:
      return ESection::Repairs;
    case EItemView::Help:
      return ESection::Helps;
    default:
      return std::nullopt;
  }
}

void RefreshIf(CMUDitem& item, bool refresh) {
  if (refresh) item.RefreshNodeText();
}

// The header's place: the Area section node carries it.
class CHeaderSlot final : public CItemSlot {
 public:
  CHeaderSlot(CTarnwickDoc& doc, CTreeHost* tree) : doc_(doc), item_(*doc.areaHeader), tree_(tree) {}
  CHeaderSlot(CTarnwickDoc& doc, std::unique_ptr<CArea> header, CTreeHost* tree)
      : doc_(doc), held_(std::move(header)), item_(*held_), tree_(tree) {}

  void Unlink() override {
    held_ = std::move(doc_.areaHeader);
    if (tree_ && item_.treeNode != HTreeNode::None) tree_->SetNodeItem(item_.treeNode, nullptr);
    item_.treeNode = HTreeNode::None;
    doc_.SetModifiedFlag();
  }

  void Relink() override {
    doc_.areaHeader = std::move(held_);
    if (tree_) {
      HTreeNode areaNode = tree_->SectionNode(ESection::Area);
      tree_->SetNodeItem(areaNode, &item_);
      item_.treeNode = areaNode;
      item_.treeView = tree_;
    }
    doc_.SetModifiedFlag();
  }

 private:
  CTarnwickDoc& doc_;
  std::unique_ptr<CArea> held_;
  CArea& item_;
  CTreeHost* tree_;
};

template <class T>
std::unique_ptr<CItemSlot> SlotIn(ItemList<T>& list, CMUDitem& item, CTreeHost* tree) {
  auto at = PositionIn(list, item);
  if (at == list.end()) return nullptr;
  return std::make_unique<CListSlot<T>>(list, at, tree);
}

bool SameVnums(const SProgramVnums& a, const SProgramVnums& b) {
  return a.rooms == b.rooms && a.objects == b.objects && a.mobiles == b.mobiles;
}

}  // namespace

void ForEachChild(CMUDitem& item, const std::function<void(CMUDitem&)>& visit) {
  if (auto* mobile = dynamic_cast<CMobile*>(&item)) {
    VisitAll(mobile->programs, visit);
  } else if (auto* object = dynamic_cast<CMUDObject*>(&item)) {
    VisitAll(object->extraDescriptions, visit);
    VisitAll(object->affects, visit);
    VisitAll(object->programs, visit);
  } else if (auto* room = dynamic_cast<CRoom*>(&item)) {
    VisitAll(room->extraDescriptions, visit);
    VisitAll(room->exits, visit);
    VisitAll(room->programs, visit);
    VisitAll(room->roomMaps, visit);
  }
}

void ForEachItem(CTarnwickDoc& doc, const std::function<void(CMUDitem&)>& visit) {
  if (doc.areaHeader) visit(*doc.areaHeader);
  auto withChildren = [&visit](CMUDitem& item) {
    visit(item);
    ForEachChild(item, visit);
  };
  VisitAll(doc.helpList, visit);
  VisitAll(doc.mobileList, withChildren);
  VisitAll(doc.objectList, withChildren);
  VisitAll(doc.resetList, visit);
  VisitAll(doc.roomList, withChildren);
  VisitAll(doc.shopList, visit);
  VisitAll(doc.repairList, visit);
}

void RemoveNodes(CMUDitem& item) {
  // Deleting the item's node deletes its children's nodes with it.
  item.DetachNode();
  ForEachChild(item, [](CMUDitem& child) { child.treeNode = HTreeNode::None; });
}

void InsertNodes(CMUDitem& item, CTreeHost& tree, const CMUDitem* previous) {
  HTreeNode parent = HTreeNode::None;
  HTreeNode after = HTreeNode::None;
  if (item.parentItem) {
    parent = item.parentItem->treeNode;
    bool before = true;
    ForEachChild(*item.parentItem, [&](CMUDitem& sibling) {
      if (&sibling == &item) before = false;
      else if (before && sibling.treeNode != HTreeNode::None) after = sibling.treeNode;
    });
  } else if (std::optional<ESection> section = SectionOf(item)) {
    parent = tree.SectionNode(*section);
    if (previous) after = previous->treeNode;
  }
  if (parent == HTreeNode::None) return;
  item.InsertNode(tree, parent, after == HTreeNode::None ? ENodePlace::First : ENodePlace::After, after);
  ForEachChild(item, [&](CMUDitem& child) { child.InsertNode(tree, item.treeNode, ENodePlace::Last); });
}

void RefreshLabelsNaming(CTarnwickDoc& doc, EItemView kind, int32_t vnum) {
  for (auto& reset : doc.resetList) RefreshIf(*reset, ResetNames(*reset, kind, vnum));
  if (kind == EItemView::Mobile) {
    for (auto& shop : doc.shopList) RefreshIf(*shop, shop->keeper == vnum);
    for (auto& repair : doc.repairList) RefreshIf(*repair, repair->keeper == vnum);
  }
  if (kind == EItemView::Room) {
    for (auto& room : doc.roomList)
      for (auto& exit : room->exits) RefreshIf(*exit, exit->toVnum == vnum);
  }
}

void RefreshAllLabels(CTarnwickDoc& doc) {
  ForEachItem(doc, [](CMUDitem& item) { item.RefreshNodeText(); });
}

std::optional<int32_t> OwnVnum(const CMUDitem& item) {
  if (const auto* mobile = dynamic_cast<const CMobile*>(&item)) return mobile->vnum;
  if (const auto* object = dynamic_cast<const CMUDObject*>(&item)) return object->vnum;
  if (const auto* room = dynamic_cast<const CRoom*>(&item)) return room->vnum;
  return std::nullopt;
}

std::unique_ptr<CItemSlot> SlotOf(CMUDitem& item, CTreeHost* tree) {
  CTarnwickDoc& doc = item.document;
  CMUDitem* parent = item.parentItem;
  switch (item.viewClass) {
    case EItemView::Area:
      return doc.areaHeader.get() == &item ? std::make_unique<CHeaderSlot>(doc, tree) : nullptr;
    case EItemView::Mobile:
      return SlotIn(doc.mobileList, item, tree);
    case EItemView::Object:
      return SlotIn(doc.objectList, item, tree);
    case EItemView::Room:
      return SlotIn(doc.roomList, item, tree);
    case EItemView::Reset:
      return SlotIn(doc.resetList, item, tree);
    case EItemView::Shop:
      return SlotIn(doc.shopList, item, tree);
    case EItemView::Repair:
      return SlotIn(doc.repairList, item, tree);
    case EItemView::Help:
      return SlotIn(doc.helpList, item, tree);
    default:
      break;
  }
  if (auto* object = dynamic_cast<CMUDObject*>(parent)) {
    if (item.viewClass == EItemView::ObjectAffect) return SlotIn(object->affects, item, tree);
    if (item.viewClass == EItemView::ObjectExtraDescription) return SlotIn(object->extraDescriptions, item, tree);
    if (item.viewClass == EItemView::MUDProgram) return SlotIn(object->programs, item, tree);
  } else if (auto* room = dynamic_cast<CRoom*>(parent)) {
    if (item.viewClass == EItemView::RoomExit) return SlotIn(room->exits, item, tree);
    if (item.viewClass == EItemView::RoomMap) return SlotIn(room->roomMaps, item, tree);
    if (item.viewClass == EItemView::ObjectExtraDescription) return SlotIn(room->extraDescriptions, item, tree);
    if (item.viewClass == EItemView::MUDProgram) return SlotIn(room->programs, item, tree);
  } else if (auto* mobile = dynamic_cast<CMobile*>(parent)) {
    if (item.viewClass == EItemView::MUDProgram) return SlotIn(mobile->programs, item, tree);
  }
  return nullptr;
}

std::unique_ptr<CItemSlot> NewHeaderSlot(CTarnwickDoc& doc, std::unique_ptr<CArea> header, CTreeHost* tree) {
  return std::make_unique<CHeaderSlot>(doc, std::move(header), tree);
}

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
  for (const SField& field : FieldTableOf(*state.item).Fields()) field.Set(*state.item, state.values[i++]);
  if (auto* program = dynamic_cast<CMUDprogram*>(state.item)) program->vnums = state.vnums;
  if (auto* area = dynamic_cast<CArea*>(state.item)) {
    area->romLowVnum = state.romRange[0];
    area->romHighVnum = state.romRange[1];
  }
}

bool SameState(const SItemState& a, const SItemState& b) {
  return a.item == b.item && a.values == b.values && SameVnums(a.vnums, b.vnums) && a.romRange == b.romRange;
}
