#include "platform/PackedText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Texts of every kind a field holds keep their bytes through copies, moves and assignments,
// including bytes a C string would stop at.
TEST(PackedTextTest, KeepsEveryByteThroughCopyMoveAndAssignment) {
  const std::string samples[] = {"", "a", std::string("nul\0inside", 10), std::string(70000, 'x'), "line\r\nline"};
  for (const std::string& sample : samples) {
    CPackedText text(sample);
    EXPECT_EQ(text.size(), sample.size());
    EXPECT_EQ(text.empty(), sample.empty());
    EXPECT_EQ(text.view(), sample);
    EXPECT_EQ(text.c_str()[text.size()], '\0');
    CPackedText copy = text;
    EXPECT_EQ(copy, text);
    EXPECT_NE(copy.data(), sample.empty() ? nullptr : text.data());
    CPackedText moved = std::move(copy);
    EXPECT_EQ(moved.str(), sample);
    CPackedText assigned = "before";
    assigned = text;
    EXPECT_EQ(assigned, sample);
  }
}

// Assigning a text its own characters, or a part of them, must not read freed memory.
TEST(PackedTextTest, AssignsFromItsOwnCharacters) {
  CPackedText text = "keywords door";
  text = text;
  EXPECT_EQ(text, "keywords door");
  text = text.view().substr(9);
  EXPECT_EQ(text, "door");
  text += " gate";
  EXPECT_EQ(text, "door gate");
  text = "";
  EXPECT_TRUE(text.empty());
  EXPECT_STREQ(text.c_str(), "");
}

TEST(PackedTextTest, ComparesAndJoinsAsItsCharacters) {
  CPackedText north = "north";
  EXPECT_TRUE(north == std::string("north"));
  EXPECT_FALSE(north == "nort");
  EXPECT_LT(CPackedText("east"), north);
  EXPECT_EQ("go " + north, "go north");
  EXPECT_EQ(north + "east", "northeast");
  EXPECT_EQ(north.find("th"), 3u);
}

}  // namespace
