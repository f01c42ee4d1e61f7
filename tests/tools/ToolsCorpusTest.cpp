// The tools over every real-world area, all areas of a form open together so that walks and
// lookups reach into neighbouring areas: every room displays and every exit behaves, the
// exports and the listing account for every room, exit and reset, and no exported line is
// broken by a text's line end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/HeadlessWorkspace.h"
#include "formats/AreaReader.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "serverdata/ServerDataFiles.h"
#include "support/TestSupport.h"
#include "tables/ConfigFile.h"
#include "tables/Tables.h"
#include "tools/AreaListing.h"
#include "tools/MushExport.h"
#include "tools/ToolsFixture.h"
#include "tools/Walkthrough.h"
#include "tools/XmlExport.h"

namespace {

namespace fs = std::filesystem;

// Counts matches that do not overlap, since the search resumes behind the last hit. The part must
// not be empty, or the position would not advance.
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// A test fills workspace_ with its tables, opens a folder with OpenAll and then calls CheckAll.
// The areas share that one workspace, which is what lets a room lookup cross from one area into
// another.
class ToolsCorpusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    corpus_ = testsupport::CorpusDir();
    // A skip in SetUp keeps the test body from running, so the bodies can rely on corpus_ being
    // set.
    if (corpus_.empty()) GTEST_SKIP() << "no corpus";
  }

  // Opens every area of the folder that loads, in name order.
  void OpenAll(EAreaType type, const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".are") files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes the areas open in the same sequence on
    // every run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      auto doc = std::make_unique<CTarnwickDoc>(workspace_);
      doc->areaType = type;
      // An area that does not load is discarded with its document and is no failure here; CheckAll
      // only insists that at least one area is left.
      if (LoadAreaFile(*doc, file.string())) areas_.push_back(std::move(doc));
    }
  }

  void CheckWalks(const CTarnwickDoc& area) {
    const CValueList& directions = workspace_.tables.List(EList::Direction);
    SWalkthroughOptions options{true, true};
    for (const auto& room : area.roomList) {
      CWalkthrough walk(area, *room, options);
      // A failed ASSERT returns from this helper alone, so the caller goes on with CheckExports
      // for the same area.
      ASSERT_TRUE(walk.Display().roomText.starts_with(room->GetSummary() + "\r\n" + room->description + "\r\n"))
          << room->GetSummary();
      for (const SValueEntry& direction : directions) {
        const CExit* exit = CTarnwickDoc::FindExit(room.get(), direction.value);
        SWalkStep step = walk.Run(direction.name);
        // The lookup covers all open areas, so an exit may properly lead into a neighbouring one.
        const CRoom* destination = exit ? area.FindRoomInAnyArea(exit->toVnum) : nullptr;
        if (destination) {
          EXPECT_EQ(&walk.CurrentRoom(), destination) << room->GetSummary() << " " << direction.name;
        } else {
          // Two ways of not moving: an exit whose room is in no open area reports its own summary,
          // and a direction without an exit reports "No exit to" and the direction's name.
          std::string expected = exit ? exit->GetSummary() : "No exit to " + direction.name;
          EXPECT_EQ(step.messages, std::vector<std::string>{expected}) << room->GetSummary();
        }
        // Goes back so that the next direction starts from this room again. Comparing addresses
        // also shows that the vnum leads to this very room and not to one of the same number
        // elsewhere.
        walk.Run(Format("goto %i", room->vnum));
        ASSERT_EQ(&walk.CurrentRoom(), room.get());
      }
      for (const auto& extra : room->extraDescriptions) {
        // Takes the first word of the keywords: "old sign" gives "old".
        std::string keyword = std::string(Trim(extra->keywords)).substr(0, extra->keywords.find(' '));
        // An empty keyword would leave a bare "look", which displays the room again instead of
        // giving messages.
        if (keyword.empty() || !IsAlpha(keyword[0])) continue;
        EXPECT_EQ(walk.Run("look " + keyword).kind, SWalkStep::EKind::Messages) << keyword;
      }
    }
  }

  void CheckExports(const CTarnwickDoc& area, const std::string& name) {
    size_t exitsInArea = 0, placed = 0;
    // Recounts from the area itself what the exporter should report, without using the exporter's
    // own numbers.
    SMushExportCounts expected;
    for (const auto& room : area.roomList)
      for (const auto& exit : room->exits)
        if (area.FindRoom(exit->toVnum)) ++exitsInArea;
    for (const auto& reset : area.resetList) {
      // The third argument is a room for M and O resets. For others it can mean something else,
      // such as the wear position 16 of an E reset, but the command tests below let those through
      // uncounted.
      if (!area.FindRoom(reset->argument3)) continue;
      if (reset->command == 'M' && area.FindMobile(reset->argument1)) ++expected.mobiles, ++placed;
      if (reset->command == 'O' && area.FindObject(reset->argument1)) ++expected.objects, ++placed;
    }

    SMushExportCounts counts;
    std::string script = MushcodeScript(area, counts);
    EXPECT_EQ(counts.rooms, static_cast<int>(area.roomList.size())) << name;
    EXPECT_EQ(counts.exits, static_cast<int>(exitsInArea)) << name;
    EXPECT_EQ(counts.mobiles, expected.mobiles) << name;
    EXPECT_EQ(counts.objects, expected.objects) << name;
    // A line end left inside a description or name would start a line with ordinary text, which
    // this prefix check catches.
    for (const std::string& line : toolstest::CrLfLines(script))
      ASSERT_TRUE(line.starts_with("think ") || line.starts_with("@")) << name << ": " << line;
    // Equal counts mean that each line feed has its carriage return; a bare one would raise the
    // left side.
    EXPECT_EQ(Occurrences(script, "\n"), Occurrences(script, "\r\n")) << name;

    SXmlExportCounts xmlCounts;
    CXmlResetIds ids;
    std::string rooms = RoomsXml(area, xmlCounts);
    // Exits are items nested within their room's item, so the opening tags add up to rooms plus
    // written exits.
    EXPECT_EQ(Occurrences(rooms, "<item>\r\n\r\n"), area.roomList.size() + static_cast<size_t>(xmlCounts.exits))
        << name;
    // An upper bound, not an equality: the XML export leaves out exits whose direction is beyond
    // its table, while the MUSHcode export counts them.
    EXPECT_LE(static_cast<size_t>(xmlCounts.exits), exitsInArea) << name;
    EXPECT_EQ(Occurrences(MobsXml(area, xmlCounts), "<item>\r\n\r\n"), area.mobileList.size()) << name;
    EXPECT_EQ(Occurrences(ObjectsXml(area, xmlCounts), "<item>\r\n\r\n"), area.objectList.size()) << name;
    EXPECT_EQ(Occurrences(ResetsXml(area, ids, xmlCounts), "<item>\r\n\r\n"), placed) << name;
    // The counter includes resets that were not written, unlike the item count above, which equals
    // the placed ones.
    EXPECT_EQ(xmlCounts.resets, static_cast<int>(area.resetList.size())) << name;

    std::vector<std::string> listing = toolstest::CrLfLines(AreaListing(area, true));
    auto at = listing.begin();
    for (const auto& room : area.roomList) {
      // Each search starts at the previous hit, so the listing must show the rooms in the order of
      // the room list.
      at = std::find(at, listing.end(), room->GetSummary());
      ASSERT_NE(at, listing.end()) << name << ": " << room->GetSummary();
    }
    // The heading must appear once for each room that has exits and not at all for the others.
    EXPECT_EQ(static_cast<size_t>(std::count(listing.begin(), listing.end(), "Exits: ")),
              static_cast<size_t>(std::count_if(area.roomList.begin(), area.roomList.end(),
                                                [](const auto& room) { return !room->exits.empty(); })))
        << name;
  }

  void CheckAll() {
    // Without this, a folder in which nothing loads would pass, as the loop below would have
    // nothing to check.
    ASSERT_FALSE(areas_.empty());
    for (const auto& area : areas_) {
      CheckWalks(*area);
      CheckExports(*area, area->pathName);
    }
  }

  std::string corpus_;
  // Declared before areas_, so it is destroyed after the documents that were constructed with it.
  CHeadlessWorkspace workspace_;
  std::vector<std::unique_ptr<CTarnwickDoc>> areas_;
};

TEST_F(ToolsCorpusTest, SmaugAreas) {
  std::string folder = corpus_ + "/smaug14";
  // The tables go into the workspace before any area is read, and each load is asserted so that a
  // bad table is not mistaken for an area problem.
  ASSERT_TRUE(LoadCommandsFile(workspace_, folder + "/commands.dat"));
  ASSERT_TRUE(LoadSocialsFile(workspace_, folder + "/socials.dat"));
  ASSERT_TRUE(LoadSkillsFile(workspace_, folder + "/skills.dat"));
  OpenAll(EAreaType::Smaug, folder);
  CheckAll();
}

TEST_F(ToolsCorpusTest, RomAreas) {
  ASSERT_TRUE(LoadConfigFile(workspace_, std::string(TARNWICK_SOURCE_DIR) + "/config/rom24.dat", EAreaType::Rom));
  OpenAll(EAreaType::Rom, corpus_ + "/rom24");
  CheckAll();
}

}  // namespace
