#pragma once
// The items something refers to, gathered during a check: a flat list of marks that a run
// fills with repeats and in any order, sorted once when first asked. A check asks only after
// it has marked everything, so the list is sorted once per run; a node-based set would cost
// an allocation and a scattered write per mark.
#include <algorithm>
#include <cstddef>
#include <vector>

class CMUDitem;

class CUsedItems {
 public:
  void Clear() {
    marks_.clear();
    sorted_ = true;
  }
  void Reserve(size_t count) { marks_.reserve(count); }
  void Mark(const CMUDitem* item) {
    // Runs of the same item (a room's exits into one room, resets of one mobile) add one mark.
    if (!marks_.empty() && marks_.back() == item) return;
    marks_.push_back(item);
    sorted_ = false;
  }
  bool Has(const CMUDitem* item) const {
    Settle();
    return std::binary_search(marks_.begin(), marks_.end(), item);
  }

 private:
  void Settle() const {
    if (sorted_) return;
    std::sort(marks_.begin(), marks_.end());
    marks_.erase(std::unique(marks_.begin(), marks_.end()), marks_.end());
    sorted_ = true;
  }

  mutable std::vector<const CMUDitem*> marks_;
  mutable bool sorted_ = true;
};
