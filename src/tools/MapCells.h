#pragma once
// The grid cells of the area map, and the index of the room standing on each.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

struct SMapCell {
  int x = 0;
  int y = 0;  // grows southwards
  int level = 0;  // grows upwards
  auto operator<=>(const SMapCell&) const = default;
};

// One open-addressed array with linear probing, sixteen bytes a cell. The cells are held
// relative to an offset, so that moving every room of the index by the same step is one
// addition.
class CMapCellIndex {
 public:
  // Room for `count` cells without growing again.
  void Reserve(size_t count) {
    if (SlotsFor(count) > slots_.size()) Rehash(SlotsFor(count));
  }

  // Takes every room out. An array far larger than its last contents needed is let go, so
  // that one index can serve many small groups after a large one at the cost of each.
  void Clear() {
    offset_ = {};
    if (size_ == 0) return;
    if (slots_.size() > 4 * SlotsFor(size_)) slots_ = {};
    else std::fill(slots_.begin(), slots_.end(), SSlot{});
    size_ = 0;
  }

  size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }

  // The room on the cell; -1 when it is free.
  int Find(const SMapCell& cell) const {
    if (slots_.empty()) return -1;
    const SMapCell key = Key(cell);
    for (size_t at = Home(key);; at = (at + 1) & mask_) {
      const SSlot& slot = slots_[at];
      if (slot.room < 0) return -1;
      if (slot.cell == key) return slot.room;
    }
  }
  bool Holds(const SMapCell& cell) const { return Find(cell) >= 0; }

  // Puts the room (an index, not negative) on the cell; false, and nothing changed, when a room
  // stands there already.
  bool Insert(const SMapCell& cell, int room) {
    if (SlotsFor(size_ + 1) > slots_.size()) Rehash(SlotsFor(size_ + 1));
    const SMapCell key = Key(cell);
    size_t at = Home(key);
    for (; slots_[at].room >= 0; at = (at + 1) & mask_)
      if (slots_[at].cell == key) return false;
    slots_[at] = {key, room};
    ++size_;
    return true;
  }

  // Every room moves by the step on its level.
  void Shift(int dx, int dy) {
    offset_.x += dx;
    offset_.y += dy;
  }

 private:
  struct SSlot {
    SMapCell cell;  // less the offset
    int room = -1;  // -1 for a free slot
  };

  // At most four fifths full; a power of two.
  static size_t SlotsFor(size_t count) { return count == 0 ? 0 : std::bit_ceil(count + count / 4 + 16); }

  SMapCell Key(const SMapCell& cell) const { return {cell.x - offset_.x, cell.y - offset_.y, cell.level}; }

  size_t Home(const SMapCell& key) const {
    const uint64_t mixed = static_cast<uint64_t>(static_cast<uint32_t>(key.x)) * 0x9e3779b97f4a7c15u ^
                           static_cast<uint64_t>(static_cast<uint32_t>(key.y)) * 0xc2b2ae3d27d4eb4fu ^
                           static_cast<uint64_t>(static_cast<uint32_t>(key.level)) * 0x165667b19e3779f9u;
    // The high bits of one more product, so that neighbouring cells spread over the array.
    return static_cast<size_t>(((mixed ^ (mixed >> 29)) * 0x9e3779b97f4a7c15u) >> shift_);
  }

  void Rehash(size_t capacity) {
    std::vector<SSlot> old = std::move(slots_);
    slots_.assign(capacity, SSlot{});
    mask_ = capacity - 1;
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(capacity));
    for (const SSlot& slot : old) {
      if (slot.room < 0) continue;
      size_t at = Home(slot.cell);
      while (slots_[at].room >= 0) at = (at + 1) & mask_;
      slots_[at] = slot;
    }
  }

  std::vector<SSlot> slots_;
  size_t size_ = 0;
  size_t mask_ = 0;
  unsigned shift_ = 64;
  SMapCell offset_;
};
