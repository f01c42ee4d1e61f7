#pragma once
// A hash map from an integer or a pointer to a small value, kept in one array: open
// addressing with linear probing and backward-shift deletion, so a lookup touches one or two
// neighbouring slots and an insertion allocates only when the array doubles. For the large
// indexes of a document (vnum lookups, where each item's text went), where a node-based map
// costs an allocation per entry and a cache miss per step of its chains.
//
// References to values stay valid until the next insertion or erasure.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

template <class K, class V>
class CFlatMap {
  static_assert(std::is_integral_v<K> || std::is_pointer_v<K>, "keys are integers or pointers");

 public:
  size_t Size() const { return size_ + (sentinelValue_ ? 1 : 0); }
  bool Empty() const { return Size() == 0; }

  void Clear() {
    slots_.clear();
    size_ = 0;
    mask_ = 0;
    sentinelValue_.reset();
  }

  // Room for `count` entries without growing again.
  void Reserve(size_t count) {
    size_t wanted = CapacityFor(count);
    if (wanted > slots_.size()) Rehash(wanted);
  }

  V* Find(K key) {
    if (key == Sentinel()) return sentinelValue_ ? &*sentinelValue_ : nullptr;
    if (slots_.empty()) return nullptr;
    for (size_t at = Home(key);; at = (at + 1) & mask_) {
      Slot& slot = slots_[at];
      if (slot.key == key) return &slot.value;
      if (slot.key == Sentinel()) return nullptr;
    }
  }
  const V* Find(K key) const { return const_cast<CFlatMap*>(this)->Find(key); }

  // The value under the key, default-made when the key is new.
  V& operator[](K key) {
    if (key == Sentinel()) {
      if (!sentinelValue_) sentinelValue_.emplace();
      return *sentinelValue_;
    }
    if (V* found = Find(key)) return *found;
    if (CapacityFor(size_ + 1) > slots_.size()) Rehash(CapacityFor(size_ + 1));
    size_t at = Home(key);
    while (slots_[at].key != Sentinel()) at = (at + 1) & mask_;
    slots_[at].key = key;
    slots_[at].value = V{};
    ++size_;
    return slots_[at].value;
  }

  bool Erase(K key) {
    if (key == Sentinel()) {
      bool had = sentinelValue_.has_value();
      sentinelValue_.reset();
      return had;
    }
    if (slots_.empty()) return false;
    size_t at = Home(key);
    while (slots_[at].key != key) {
      if (slots_[at].key == Sentinel()) return false;
      at = (at + 1) & mask_;
    }
    // Backward shift: each later slot of the run that may live at the hole moves into it.
    for (size_t next = (at + 1) & mask_;; next = (next + 1) & mask_) {
      if (slots_[next].key == Sentinel()) break;
      size_t home = Home(slots_[next].key);
      // The entry at `next` may move to `at` when its home is not cyclically in (at, next].
      bool movable = at <= next ? (home <= at || home > next) : (home <= at && home > next);
      if (!movable) continue;
      slots_[at] = std::move(slots_[next]);
      at = next;
    }
    slots_[at].key = Sentinel();
    slots_[at].value = V{};
    --size_;
    return true;
  }

 private:
  struct Slot {
    K key = Sentinel();
    V value{};
  };

  // The key no slot can hold: a null pointer, or the lowest integer, whose value is kept aside.
  static constexpr K Sentinel() {
    if constexpr (std::is_pointer_v<K>) return nullptr;
    else return std::numeric_limits<K>::min();
  }

  // At most four fifths full; a power of two. Fibonacci hashing spreads keys evenly enough
  // that runs stay short at that load.
  static size_t CapacityFor(size_t count) {
    if (count == 0) return 0;
    return std::bit_ceil(std::max<size_t>(16, count + count / 4 + 1));
  }

  // Fibonacci hashing: the high bits of the product, so that neighbouring vnums and aligned
  // pointers spread over the whole table.
  size_t Home(K key) const {
    uint64_t bits;
    if constexpr (std::is_pointer_v<K>) bits = reinterpret_cast<uintptr_t>(key);
    else bits = static_cast<uint64_t>(key);
    return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
  }

  void Rehash(size_t capacity) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(capacity, Slot{});
    mask_ = capacity - 1;
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(capacity));
    for (Slot& slot : old) {
      if (slot.key == Sentinel()) continue;
      size_t at = Home(slot.key);
      while (slots_[at].key != Sentinel()) at = (at + 1) & mask_;
      slots_[at] = std::move(slot);
    }
  }

  std::vector<Slot> slots_;
  size_t size_ = 0;  // entries in slots_
  size_t mask_ = 0;
  unsigned shift_ = 64;
  std::optional<V> sentinelValue_;
};
