#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/Random.h"
#include "platform/Text.h"

TEST(Text, FormatGrowsBeyondAnyFixedBuffer) {
  std::string long_text(5000, 'x');
  EXPECT_EQ(Format("<%s>%d", long_text.c_str(), 7), "<" + long_text + ">7");
  EXPECT_EQ(Format("%i item%s", 1, PluralS(1)), "1 item");
  EXPECT_EQ(Format("%i item%s", 0, PluralS(0)), "0 items");
}

// Joined stands in for Format where item summaries are built: it must give the same bytes,
// at the ends of the number range and for a text holding a NUL byte, which "%s" stops at.
TEST(Text, JoinedGivesWhatFormatGives) {
  const std::string withNul("ab\0cd", 5);
  const std::string latin1 = "\xC9t\xE9";
  struct SCase {
    std::string joined;
    std::string formatted;
  };
  const SCase cases[] = {
      {Joined({"#", INT32_MIN, " ", latin1}), Format("#%i %s", INT32_MIN, latin1.c_str())},
      {Joined({"#", INT32_MAX, " ", std::string()}), Format("#%i %s", INT32_MAX, "")},
      {Joined({'M', " ", 0, " ", -7}), Format("%c %i %i", 'M', 0, -7)},
      {Joined({"<", withNul, ">"}), Format("<%s>", withNul.c_str())},
  };
  for (const SCase& each : cases) EXPECT_EQ(each.joined, each.formatted);
}

TEST(Text, CaseHelpersTouchOnlyAsciiLetters) {
  EXPECT_EQ(ToLower("MiXeD \xC9t\xE9"), "mixed \xC9t\xE9");
  EXPECT_TRUE(EqualsNoCase("NORTH", "north"));
  EXPECT_FALSE(EqualsNoCase("\xC9", "\xE9"));
  EXPECT_LT(CompareNoCase("apple", "Banana"), 0);
  EXPECT_EQ(Trim(" \t\v\fx y\r\n"), "x y");
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
  CRandom a, b;
  a.Seed(12345);
  b.Seed(12345);
  for (int i = 0; i < 100; ++i) {
    int32_t value = a.RandomRange(-3, 7);
    EXPECT_EQ(value, b.RandomRange(-3, 7));
    EXPECT_GE(value, -3);
    EXPECT_LE(value, 7);
  }
  EXPECT_EQ(a.RandomRange(5, 5), 5);
  EXPECT_EQ(a.RandomRange(9, 2), 9);
}

TEST(Random, FirstValuesFollowTheGenerator) {
  // word0 = seed, word1 = 1, wordk = wordk-2 + wordk-1; first result = (w31 + w0) >> 6.
  CRandom random;
  random.Seed(0);
  uint32_t w[55];
  w[0] = 0;
  w[1] = 1;
  for (int k = 2; k < 55; ++k) w[k] = (w[k - 2] + w[k - 1]) & ((1u << 30) - 1);
  EXPECT_EQ(random.Next(), static_cast<int32_t>(((w[31] + w[0]) & ((1u << 30) - 1)) >> 6));
  EXPECT_EQ(random.Next(), static_cast<int32_t>(((w[32] + w[1]) & ((1u << 30) - 1)) >> 6));
}

TEST(Random, InterpolateRoundsTowardZero) {
  EXPECT_EQ(Interpolate(16, 0, 10), 5);
  EXPECT_EQ(Interpolate(1, 0, 10), 0);
  EXPECT_EQ(Interpolate(1, 0, -10), 0);
  EXPECT_EQ(Interpolate(32, 10, 20), 20);
}
