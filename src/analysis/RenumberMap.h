#pragma once
// Old and new vnums per kind, in matching order. A vnum maps through its first occurrence
// among the old vnums of its kind; a vnum not found stays as it is. Each kind keeps an index
// from old vnum to its first pair, so mapping costs the same however many pairs there are.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/VnumKind.h"

class CVnumPairs {
 public:
  void Add(int32_t oldVnum, int32_t newVnum) {
    firstPair_.try_emplace(oldVnum, old_.size());
    old_.push_back(oldVnum);
    new_.push_back(newVnum);
  }
  // The new vnum of the first pair whose old vnum this is; the vnum itself when none is.
  int32_t Map(int32_t vnum) const {
    auto found = firstPair_.find(vnum);
    return found == firstPair_.end() ? vnum : new_[found->second];
  }
  // Whether a pair moves this vnum to another one.
  bool Moves(int32_t vnum) const { return Map(vnum) != vnum; }

  size_t Size() const { return old_.size(); }
  const std::vector<int32_t>& OldVnums() const { return old_; }
  const std::vector<int32_t>& NewVnums() const { return new_; }

 private:
  std::vector<int32_t> old_, new_;
  std::unordered_map<int32_t, size_t> firstPair_;
};

struct CRenumberMap {
  CVnumPairs mobiles, objects, rooms;

  int32_t MapMobile(int32_t vnum) const { return mobiles.Map(vnum); }
  int32_t MapObject(int32_t vnum) const { return objects.Map(vnum); }
  int32_t MapRoom(int32_t vnum) const { return rooms.Map(vnum); }

  const CVnumPairs& Pairs(EVnumKind kind) const {
    switch (kind) {
      case EVnumKind::Mobile: return mobiles;
      case EVnumKind::Object: return objects;
      case EVnumKind::Room: break;
    }
    return rooms;
  }
  CVnumPairs& Pairs(EVnumKind kind) { return const_cast<CVnumPairs&>(static_cast<const CRenumberMap&>(*this).Pairs(kind)); }
};
