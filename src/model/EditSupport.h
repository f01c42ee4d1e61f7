#pragma once
// What the undoable edits share: the slots that take an item out of its list and put it back
// (the document tells its observers as they do), and field-by-field copies of an item's state.
#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "model/AreaTree.h"
#include "model/FieldTable.h"
#include "model/TarnwickDoc.h"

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
  CListSlot(List& list, Position at) : list_(list), at_(at), next_(std::next(at)), item_(**at) {}
  // A new item that goes before `before` in the list.
  CListSlot(List& list, Position before, std::unique_ptr<T> item) : list_(list), next_(before), item_(*item) {
    held_.push_back(std::move(item));
    at_ = held_.begin();
  }

  void Unlink() override {
    next_ = std::next(at_);
    item_.document.SpliceOut(list_, at_, held_);
  }

  void Relink() override { item_.document.SpliceIn(list_, next_, held_, at_); }

 private:
  List& list_;
  List held_;  // the item while it is out of its list
  Position at_;
  Position next_;  // what followed the item in its list
  T& item_;
};

// The slot of a new area header, which goes in when the slot is relinked.
std::unique_ptr<CItemSlot> NewHeaderSlot(CTarnwickDoc& doc, std::unique_ptr<CArea> header);

// Finds the item in the list; the list's end when it is not there.
template <class T>
typename ItemList<T>::const_iterator PositionIn(const ItemList<T>& list, const CMUDitem& item) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == &item) return it;
  return list.end();
}

// The slot of an item where it stands now: in the document's lists, its parent's lists, or
// the header. None when the item is in no list.
std::unique_ptr<CItemSlot> SlotOf(CMUDitem& item);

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
