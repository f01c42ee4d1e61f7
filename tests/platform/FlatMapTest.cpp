#include "platform/FlatMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <random>

namespace {

// Random insertions and erasures over a small key space, so that runs of neighbouring slots
// form, wrap around the end and are cut by erasures; after each step the map must agree with
// an ordered map on every key.
template <class K>
void AgreesWithReference(K (*keyOf)(int)) {
  CFlatMap<K, int> map;
  std::map<K, int> reference;
  std::mt19937 random(7);
  for (int step = 0; step < 20000; ++step) {
    K key = keyOf(static_cast<int>(random() % 300));
    if (random() % 3 == 0) {
      EXPECT_EQ(map.Erase(key), reference.erase(key) == 1);
    } else {
      map[key] = step;
      reference[key] = step;
    }
    if (step % 97 != 0) continue;
    ASSERT_EQ(map.Size(), reference.size());
    for (int i = 0; i < 300; ++i) {
      K probe = keyOf(i);
      auto expected = reference.find(probe);
      const int* found = map.Find(probe);
      ASSERT_EQ(found != nullptr, expected != reference.end()) << i;
      if (found) {
        EXPECT_EQ(*found, expected->second) << i;
      }
    }
  }
}

int32_t VnumKey(int i) {
  // Dense vnums, negative ones and the lowest number, which the map keeps aside.
  if (i == 0) return std::numeric_limits<int32_t>::min();
  return i % 2 ? 100000 + i : -i;
}

int* PointerKey(int i) {
  static int cells[300];
  return &cells[i];
}

}  // namespace

TEST(FlatMapTest, AgreesWithAnOrderedMapThroughInsertionsAndErasures) {
  AgreesWithReference<int32_t>(VnumKey);
  AgreesWithReference<int*>(PointerKey);
}

TEST(FlatMapTest, ReserveKeepsValuesAndGrowthKeepsThem) {
  CFlatMap<uint64_t, int> map;
  map.Reserve(1000);
  for (int i = 0; i < 5000; ++i) map[static_cast<uint64_t>(i) * 4096] = i;  // aligned, as pointers are
  ASSERT_EQ(map.Size(), 5000u);
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(*map.Find(static_cast<uint64_t>(i) * 4096), i);
  EXPECT_EQ(map.Find(1), nullptr);
  map.Clear();
  EXPECT_TRUE(map.Empty());
  EXPECT_EQ(map.Find(0), nullptr);
}
