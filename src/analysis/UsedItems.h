#pragma once
// The items something refers to, gathered during a check: marked in any order and with
// repeats, asked after. A flat hash set: a node-based set would cost an allocation and a
// scattered write per mark, a sorted list a sort of every mark.
#include <cstddef>

#include "platform/FlatMap.h"

class CMUDitem;

class CUsedItems {
 public:
  void Clear() { marks_.Clear(); }
  void Reserve(size_t count) { marks_.Reserve(count); }
  void Mark(const CMUDitem* item) { marks_[item] = true; }
  bool Has(const CMUDitem* item) const { return marks_.Find(item) != nullptr; }

 private:
  CFlatMap<const CMUDitem*, bool> marks_;
};
