#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "analysis/NamePrefixIndex.h"
#include "platform/Text.h"

namespace {

struct SEntry {
  std::string name;
  bool wanted = true;
};

// The rule the index must give: the first wanted entry in table order whose name begins
// with the prefix; -1 when none.
int FirstByScan(const std::vector<SEntry>& table, const std::string& prefix) {
  if (prefix.empty()) return -1;
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].wanted && StartsWithNoCase(table[i].name, prefix)) return static_cast<int>(i);
  return -1;
}

int FirstByIndex(std::vector<SEntry>& table, const std::string& prefix) {
  CNamePrefixIndex<SEntry> index;
  index.Build(table, [](const SEntry& entry) { return entry.wanted; });
  SEntry* found = index.FindFirst(table, prefix);
  return found ? static_cast<int>(found - table.data()) : -1;
}

// Random tables over a small alphabet (so that names share prefixes and repeat, in both
// cases), sorted and unsorted, against a scan of the table.
TEST(NamePrefixIndex, FindsTheFirstMatchInTableOrder) {
  std::mt19937 random(7);
  const std::string letters = "abAB c'";
  auto word = [&](size_t longest) {
    std::string text;
    for (size_t n = random() % (longest + 1); n > 0; --n) text += letters[random() % letters.size()];
    return text;
  };
  for (int round = 0; round < 400; ++round) {
    std::vector<SEntry> table(random() % 40);
    for (SEntry& entry : table) entry = {word(4), random() % 5 != 0};
    if (round % 2)
      std::stable_sort(table.begin(), table.end(),
                       [](const SEntry& a, const SEntry& b) { return CompareNoCase(a.name, b.name) < 0; });
    for (int query = 0; query < 30; ++query) {
      std::string prefix = word(3);
      ASSERT_EQ(FirstByIndex(table, prefix), FirstByScan(table, prefix)) << "prefix '" << prefix << "' round " << round;
    }
  }
}

TEST(NamePrefixIndex, EmptyTextAndEmptyTableMatchNothing) {
  std::vector<SEntry> table = {{"alpha"}, {"beta"}};
  EXPECT_EQ(FirstByIndex(table, ""), -1);
  std::vector<SEntry> none;
  EXPECT_EQ(FirstByIndex(none, "a"), -1);
}

}  // namespace
