#pragma once
// Keeps the vnum lookups and the free-vnum search of one item list (mobiles, objects or
// rooms) independent of the list's length:
// - a map from vnum to the first item with that vnum in list order, with the number of items
//   holding that vnum (the list is walked again only to find a new first among duplicates);
// - how far from the front the list is known to run without a vnum gap, so that each free
//   vnum search goes on where the previous one stopped.
// The list stays a plain list. Items appended to its end are picked up by the next call;
// every other change goes through Inserted, Take and VnumChanged, or is followed by Rebuild.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>

#include "model/Item.h"
#include "platform/FlatMap.h"

template <class T>
class CVnumIndex {
 public:
  using List = ItemList<T>;
  using Position = typename List::const_iterator;

  // The result of a free vnum search: the vnum (0 when outside the range), the candidate
  // found whether in the range or not, and the place the new item goes (before `before`).
  struct SFreeSlot {
    bool inRange = false;
    int32_t vnum = 0;
    int64_t candidate = 0;
    Position before;
  };

  void Rebuild(const List& list) {
    entries_.Clear();
    entries_.Reserve(list.size());
    indexedCount_ = 0;
    for (auto it = list.begin(); it != list.end(); ++it) Index(it);
    gapFreeUpTo_.reset();
  }

  // Indexes the items appended since the last call.
  void CatchUp(const List& list) {
    if (list.size() < indexedCount_) {
      Rebuild(list);
      return;
    }
    if (list.size() == indexedCount_) return;
    entries_.Reserve(list.size());
    for (auto it = indexedCount_ == 0 ? list.begin() : std::next(lastIndexed_); it != list.end(); ++it)
      Index(it);
  }

  T* Find(const List& list, int32_t vnum) {
    CatchUp(list);
    const SEntry* found = entries_.Find(vnum);
    return found ? found->first : nullptr;
  }

  // The first gap after the first item: a vnum greater than its predecessor's + 1 gives the
  // predecessor's + 1, to go right before it. Without a gap: low for an empty list, else the
  // last vnum + 1 at the end.
  SFreeSlot FindFreeVnum(const List& list, int32_t low, int32_t high) {
    CatchUp(list);
    if (list.empty()) return Slot(low, list.end(), low, high);
    Position previous = gapFreeUpTo_.value_or(list.begin());
    for (Position it = std::next(previous); it != list.end(); previous = it++) {
      if ((*it)->vnum > int64_t{(*previous)->vnum} + 1) {
        gapFreeUpTo_ = previous;
        return Slot(int64_t{(*previous)->vnum} + 1, it, low, high);
      }
    }
    gapFreeUpTo_ = previous;
    return Slot(int64_t{(*previous)->vnum} + 1, list.end(), low, high);
  }

  // The item at `at` was just inserted (the list was caught up before).
  void Inserted(const List& list, Position at) {
    if (std::next(at) == list.end()) lastIndexed_ = at;
    ++indexedCount_;
    Count((*at)->vnum, **at, list);
    // Right after the gap-free stretch nothing it covers changes; anywhere else it might.
    if (!(gapFreeUpTo_ && at != list.begin() && std::prev(at) == *gapFreeUpTo_)) gapFreeUpTo_.reset();
  }

  // Takes the item out of the list; none when the list does not hold it. The search starts
  // at the end, where new items usually stand.
  std::unique_ptr<T> Take(List& list, const CMUDitem& item) {
    CatchUp(list);
    bool metGapFreeEnd = false;
    for (auto it = list.end(); it != list.begin();) {
      --it;
      bool isGapFreeEnd = gapFreeUpTo_ && Position(it) == *gapFreeUpTo_;
      if (it->get() != &item) {
        metGapFreeEnd = metGapFreeEnd || isGapFreeEnd;
        continue;
      }
      // Leaving from within the gap-free stretch shortens it to the item's predecessor.
      if (metGapFreeEnd || isGapFreeEnd) {
        if (it == list.begin()) gapFreeUpTo_.reset();
        else gapFreeUpTo_ = std::prev(Position(it));
      }
      if (Position(it) == lastIndexed_ && it != list.begin()) lastIndexed_ = std::prev(Position(it));
      std::unique_ptr<T> taken = list.Take(it);
      --indexedCount_;
      Uncount(taken->vnum, *taken, list);
      return taken;
    }
    return nullptr;
  }

  // Moves the item at `at` from the list to the end of holder, keeping the node (and every
  // iterator to it) alive, so that SpliceIn can put it back.
  void SpliceOut(List& list, Position at, List& holder) {
    CatchUp(list);
    if (at == lastIndexed_ && at != list.begin()) lastIndexed_ = std::prev(at);
    T& item = **at;
    holder.splice(holder.end(), list, at);
    --indexedCount_;
    Uncount(item.vnum, item, list);
    gapFreeUpTo_.reset();
  }

  // Moves the node at `at` from holder into the list before `before`.
  void SpliceIn(List& list, Position before, List& holder, Position at) {
    CatchUp(list);
    list.splice(before, holder, at);
    Inserted(list, at);
  }

  // Moves the item at `at` within the list to before `before`. Among items sharing its vnum
  // the first in list order may change.
  void SpliceWithin(List& list, Position before, Position at) {
    CatchUp(list);
    list.splice(before, list, at);
    if (!list.empty()) lastIndexed_ = std::prev(list.end());
    gapFreeUpTo_.reset();
    SEntry* found = entries_.Find((*at)->vnum);
    if (found && found->count > 1) found->first = FirstWith(list, (*at)->vnum);
  }

  // Whether the list holds the item (caught up before); a walk only among duplicates.
  bool Holds(const List& list, const T& item) const {
    const SEntry* found = entries_.Find(item.vnum);
    if (!found) return false;
    if (found->first == &item) return true;
    for (const auto& each : list)
      if (each.get() == &item) return true;
    return false;
  }

  // The item's vnum was changed from oldVnum (the list was caught up before the change).
  void VnumChanged(const List& list, T& item, int32_t oldVnum) {
    Uncount(oldVnum, item, list);
    Count(item.vnum, item, list);
    gapFreeUpTo_.reset();
  }

 private:
  struct SEntry {
    T* first = nullptr;
    size_t count = 0;
  };

  static SFreeSlot Slot(int64_t candidate, Position before, int32_t low, int32_t high) {
    SFreeSlot slot;
    slot.inRange = candidate >= low && candidate <= high;
    slot.vnum = slot.inRange ? static_cast<int32_t>(candidate) : 0;
    slot.candidate = candidate;
    slot.before = before;
    return slot;
  }

  // An item after every indexed one.
  void Index(Position it) {
    SEntry& entry = entries_[(*it)->vnum];
    if (entry.count++ == 0) entry.first = it->get();
    lastIndexed_ = it;
    ++indexedCount_;
  }

  static T* FirstWith(const List& list, int32_t vnum) {
    for (const auto& each : list)
      if (each->vnum == vnum) return each.get();
    return nullptr;
  }

  // The item (in the list with this vnum) joins the items holding it.
  void Count(int32_t vnum, T& item, const List& list) {
    SEntry& entry = entries_[vnum];
    entry.first = entry.count++ == 0 ? &item : FirstWith(list, vnum);
  }

  // The item no longer holds this vnum (or left the list).
  void Uncount(int32_t vnum, const T& item, const List& list) {
    SEntry* found = entries_.Find(vnum);
    if (!found) return;
    if (--found->count == 0) {
      entries_.Erase(vnum);
    } else if (found->first == &item) {
      found->first = FirstWith(list, vnum);
    }
  }

  CFlatMap<int32_t, SEntry> entries_;
  size_t indexedCount_ = 0;
  Position lastIndexed_{};
  // Every item up to and including this one follows its predecessor without a gap.
  std::optional<Position> gapFreeUpTo_;
};
