#pragma once
// What the undoable edits share: walking an item's children in tree order, taking tree nodes
// away and re-creating them at the place a freshly filled tree gives them, refreshing the
// labels a change affects, and the slots that take an item out of its list and put it back.
#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "model/FieldTable.h"
#include "model/TarnwickDoc.h"

// Each child of a mobile, object or room, in the order the area tree shows them.
void ForEachChild(CMUDitem& item, const std::function<void(CMUDitem&)>& visit);
// The header, then every item of the document with its children, in tree order.
void ForEachItem(CTarnwickDoc& doc, const std::function<void(CMUDitem&)>& visit);

// Removes the item's node with those of its children.
void RemoveNodes(CMUDitem& item);
// Creates the nodes of an item and its children in the tree: a child of a mobile, object or
// room right after the last of its parent's children before it in tree order; an item of the
// document's own lists right after `previous` (the item before it in its list; first when
// none). Nothing when the tree does not show the item's parent or section.
void InsertNodes(CMUDitem& item, CTreeHost& tree, const CMUDitem* previous);
// Refreshes the labels that name a mobile, object or room (kind) by its vnum: resets for all
// three, shops and repair shops for mobiles, exits for rooms. One pass over those lists.
void RefreshLabelsNaming(CTarnwickDoc& doc, EItemView kind, int32_t vnum);
// Refreshes the label of every item of the document.
void RefreshAllLabels(CTarnwickDoc& doc);
// The vnum of a mobile, object or room; none for the other kinds.
std::optional<int32_t> OwnVnum(const CMUDitem& item);

// An item and its place: takes it out of its list (into the slot) and puts it back.
class CItemSlot {
 public:
  virtual ~CItemSlot() = default;
  virtual void Unlink() = 0;
  virtual void Relink() = 0;
};

// The place of an item in one of the item lists.
template <class T>
class CListSlot final : public CItemSlot {
 public:
  using List = ItemList<T>;
  using Position = typename List::const_iterator;

  // The item at `at` in the list.
  CListSlot(List& list, Position at, CTreeHost* tree)
      : list_(list), at_(at), next_(std::next(at)), item_(**at), tree_(tree) {}
  // A new item that goes before `before` in the list.
  CListSlot(List& list, Position before, std::unique_ptr<T> item, CTreeHost* tree)
      : list_(list), next_(before), item_(*item), tree_(tree) {
    held_.push_back(std::move(item));
    at_ = held_.begin();
  }

  void Unlink() override {
    next_ = std::next(at_);
    RemoveNodes(item_);
    item_.document.SpliceOut(list_, at_, held_);
    Changed();
  }

  void Relink() override {
    item_.document.SpliceIn(list_, next_, held_, at_);
    if (tree_) InsertNodes(item_, *tree_, at_ == list_.begin() ? nullptr : std::prev(at_)->get());
    Changed();
  }

 private:
  void Changed() {
    if constexpr (std::is_same_v<T, CMUDprogram>) {
      int32_t order = 0;
      for (auto& program : list_) program->order = order++;
    }
    if (tree_) {
      if (std::optional<int32_t> vnum = OwnVnum(item_)) RefreshLabelsNaming(item_.document, item_.viewClass, *vnum);
    }
  }

  List& list_;
  List held_;  // the item while it is out of its list
  Position at_;
  Position next_;  // what followed the item in its list
  T& item_;
  CTreeHost* tree_;
};

// The slot of a new area header, which goes in when the slot is relinked.
std::unique_ptr<CItemSlot> NewHeaderSlot(CTarnwickDoc& doc, std::unique_ptr<CArea> header, CTreeHost* tree);

// Finds the item in the list; the list's end when it is not there.
template <class T>
typename ItemList<T>::const_iterator PositionIn(const ItemList<T>& list, const CMUDitem& item) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == &item) return it;
  return list.end();
}

// The slot of an item where it stands now: in the document's lists, its parent's lists, or
// the header. None when the item is in no list.
std::unique_ptr<CItemSlot> SlotOf(CMUDitem& item, CTreeHost* tree);

// A field-by-field copy of an item's state (its field table, a program's vnum lists, and the
// vnum range of a ROM area header, which renumbering moves).
struct SItemState {
  CMUDitem* item = nullptr;
  std::vector<FieldValue> values;
  SProgramVnums vnums;
  std::array<int32_t, 2> romRange{};
};
SItemState CaptureState(CMUDitem& item);
void RestoreState(const SItemState& state);
bool SameState(const SItemState& a, const SItemState& b);
