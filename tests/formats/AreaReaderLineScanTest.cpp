#include "formats/AreaReaderLineScan.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

TEST(AreaReaderLineScanTest, CIntegerNotation) {
  struct SCase {
    std::string line;
    size_t read;
    std::array<int32_t, 4> numbers;
  };
  const SCase cases[] = {
      {"1 10 0 50", 4, {1, 10, 0, 50}},
      {"5 20", 2, {5, 20, 0, 0}},
      {"", 0, {0, 0, 0, 0}},
      {"\t -1  +7\t0x1F 0XaB", 4, {-1, 7, 31, 171}},
      {"010 -010 0 00", 4, {8, -8, 0, 0}},
      {"12abc 5 6 7", 1, {12, 0, 0, 0}},    // stops at the first number it cannot read
      {"1 2 3 4 5 6", 4, {1, 2, 3, 4}},     // anything after the last number is ignored
      {"08 9", 3, {0, 8, 9, 0}},            // "8" is no octal digit: "0", then "8"
      {"0x 5", 1, {0, 0, 0, 0}},            // "0x" without hex digits is the number 0, then "x"
      {"- 5", 0, {0, 0, 0, 0}},
      {"3-4+5", 3, {3, -4, 5, 0}},
      {"4294967295 0xFFFFFFFF 2147483648", 3, {-1, -1, INT32_MIN, 0}},  // wraps in 32 bits
      {"99999999999", 1, {1215752191, 0, 0, 0}},
  };
  for (const SCase& each : cases) {
    std::array<int32_t, 4> numbers;
    numbers.fill(77);
    EXPECT_EQ(ScanLineNumbers(each.line, numbers), each.read) << each.line;
    EXPECT_EQ(numbers, each.numbers) << each.line;
  }
}

}  // namespace
