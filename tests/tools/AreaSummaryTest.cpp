/*
 * Checks the counts in an area summary, for an empty area and for one with known contents. Rows
 * flattens the summary's fields into label and number, so one comparison covers the labels, the
 * values and their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/AreaSummary.h"
#include "tools/ToolsFixture.h"

namespace {

// The labels bring their own colon, so a field becomes "Helps:2". "Programs:" occurs three times,
// and only its place tells whether it belongs to mobiles, objects or rooms; the order of the rows
// therefore matters.
std::vector<std::string> Rows(const SAreaSummary& summary) {
  std::vector<std::string> rows;
  for (const SSummaryField& field : SummaryFields(summary)) rows.push_back(field.label + std::to_string(field.value));
  return rows;
}

class AreaSummaryTest : public toolstest::ToolsAreaTest {};

TEST_F(AreaSummaryTest, EmptyAreaCountsTwelveZeros) {
  auto empty = modeltest::MakeArea(workspace, "Empty");
  EXPECT_EQ(Rows(CountAreaSummary(*empty)),
            (std::vector<std::string>{"Helps:0", "Mobiles:0", "Programs:0", "Objects:0", "Affects:0", "Programs:0",
                                      "Resets:0", "Rooms:0", "Exits:0", "Programs:0", "Shops:0", "Repairs:0"}));
}

TEST_F(AreaSummaryTest, CountsItemsAndTheirChildren) {
  CMobile& guard = *doc->FindMobile(3000);
  // Programs are added as one to the mobile, two to the lamp and one to a room, so counts mixed up
  // between objects and the others show.
  toolstest::AddProgram(guard, guard.programs, 8, "100", "say hi");
  CMUDObject& lamp = *doc->FindObject(3001);
  lamp.affects.push_back(std::make_unique<CAffect>(lamp));
  toolstest::AddProgram(lamp, lamp.programs, 8, "100", "say hi");
  toolstest::AddProgram(lamp, lamp.programs, 8, "100", "say hi");
  toolstest::AddProgram(Room(3003), Room(3003).programs, 8, "100", "say hi");
  // Shops get one entry and repairs none, which tells these two neighbouring rows apart.
  doc->shopList.push_back(std::make_unique<CShop>(*doc));
  doc->helpList.push_back(std::make_unique<CHelp>(*doc));
  doc->helpList.push_back(std::make_unique<CHelp>(*doc));
  EXPECT_EQ(Rows(CountAreaSummary(*doc)),
            (std::vector<std::string>{"Helps:2", "Mobiles:1", "Programs:1", "Objects:2", "Affects:1", "Programs:2",
                                      "Resets:6", "Rooms:3", "Exits:4", "Programs:1", "Shops:1", "Repairs:0"}));
}

}  // namespace
