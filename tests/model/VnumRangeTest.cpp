// The check a new own vnum of a mobile, object or room meets before a form commits it: the
// header's range of its kind, and the items of its kind in every open area.
#include "model/VnumRange.h"
#include "ModelFixture.h"

using namespace modeltest;

namespace {

class OwnVnumCheckTest : public AreaTest {
 protected:
  std::unique_ptr<CTarnwickDoc> other = MakeArea(workspace, "Eastwood", 4000, 4099);
};

TEST_F(OwnVnumCheckTest, ReportsTheRangeItLeavesAndTheItemThatHasIt) {
  CMobile& mobile = AddMobile(*doc, 3001);
  CMobile& neighbour = AddMobile(*doc, 3002);
  CMobile& elsewhere = AddMobile(*other, 4002);
  AddRoom(*doc, 3003);  // a room's vnum is no mobile's
  struct SCase {
    int32_t vnum;
    bool outsideRange;
    const CMUDitem* usedBy;
  };
  const SCase cases[] = {
      {3001, false, nullptr},    // its own
      {3003, false, nullptr},    {3002, false, &neighbour},
      {4002, true, &elsewhere},  {2999, true, nullptr},
  };
  for (const SCase& c : cases) {
    SOwnVnumCheck check = CheckOwnVnum(mobile, c.vnum);
    EXPECT_EQ(check.outsideRange.has_value(), c.outsideRange) << c.vnum;
    if (check.outsideRange) {
      EXPECT_EQ(check.outsideRange->low, 3000);
      EXPECT_EQ(check.outsideRange->high, 3099);
    }
    EXPECT_EQ(check.usedBy, c.usedBy) << c.vnum;
  }
}

TEST_F(OwnVnumCheckTest, FollowsTheRangeOfTheItemsKind) {
  doc->areaHeader->objHighVnum = 3010;
  CMUDObject& object = AddObject(*doc, 3001);
  EXPECT_TRUE(CheckOwnVnum(object, 3011).outsideRange);
  EXPECT_FALSE(CheckOwnVnum(AddRoom(*doc, 3001), 3011).outsideRange);
}

}  // namespace
