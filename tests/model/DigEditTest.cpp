// Digging a room from another: the new room with the first free vnum and the exits both ways
// come and go as one step; a full range is widened on the user's word in the same step.
#include <gtest/gtest.h>

#include "model/Edit.h"
#include "model/ModelFixture.h"

namespace {

using namespace modeltest;

class DigEditTest : public AreaTest {};

TEST_F(DigEditTest, RoomAndExitsBothWaysInOneStep) {
  CRoom& green = AddRoom(*doc, 3000, "The Green");
  doc->Reindex();
  CEdit* dig = Do(MakeDigEdit(green, 6));  // northeast
  ASSERT_TRUE(dig);
  EXPECT_EQ(dig->Text(), "Dig room #3001");
  CRoom* dug = doc->FindRoom(3001);
  ASSERT_TRUE(dug);
  ASSERT_EQ(green.exits.size(), 1u);
  EXPECT_EQ(green.exits.front()->direction, 6);
  EXPECT_EQ(green.exits.front()->toVnum, 3001);
  ASSERT_EQ(dug->exits.size(), 1u);
  EXPECT_EQ(dug->exits.front()->direction, 9);  // southwest
  EXPECT_EQ(dug->exits.front()->toVnum, 3000);
  dig->Revert();
  EXPECT_EQ(doc->roomList.size(), 1u);
  EXPECT_TRUE(green.exits.empty());
  dig->Apply();
  EXPECT_EQ(doc->FindRoom(3001), dug);
  EXPECT_EQ(green.exits.size(), 1u);
  // A direction without a way back digs nothing.
  EXPECT_FALSE(MakeDigEdit(green, 11));
  EXPECT_FALSE(MakeDigEdit(green, -1));
}

TEST_F(DigEditTest, FullRangeIsWidenedInTheSameStep) {
  doc->areaHeader->roomLowVnum = doc->areaHeader->roomHighVnum = 3000;
  CRoom& green = AddRoom(*doc, 3000, "The Green");
  doc->Reindex();
  Prompter().answers.push_back(EAnswer::No);
  EXPECT_FALSE(MakeDigEdit(green, 0));
  CEdit* dig = Do(MakeDigEdit(green, 0));  // Yes: the range takes 3001
  ASSERT_TRUE(dig);
  EXPECT_EQ(doc->areaHeader->roomHighVnum, 3001);
  ASSERT_TRUE(doc->FindRoom(3001));
  dig->Revert();
  EXPECT_EQ(doc->areaHeader->roomHighVnum, 3000);
  EXPECT_FALSE(doc->FindRoom(3001));
}

}  // namespace
