#pragma once
// Old and new vnums per kind, in matching order. A vnum maps through its first occurrence
// among the old vnums of its kind; a vnum not found stays as it is.
#include <cstdint>
#include <vector>

struct CRenumberMap {
  std::vector<int32_t> oldMobiles, newMobiles;
  std::vector<int32_t> oldObjects, newObjects;
  std::vector<int32_t> oldRooms, newRooms;

  int32_t MapMobile(int32_t vnum) const { return Map(oldMobiles, newMobiles, vnum); }
  int32_t MapObject(int32_t vnum) const { return Map(oldObjects, newObjects, vnum); }
  int32_t MapRoom(int32_t vnum) const { return Map(oldRooms, newRooms, vnum); }

 private:
  static int32_t Map(const std::vector<int32_t>& from, const std::vector<int32_t>& to, int32_t vnum) {
    for (size_t i = 0; i < from.size() && i < to.size(); ++i)
      if (from[i] == vnum) return to[i];
    return vnum;
  }
};
