/*
 * Checks how a list of area files becomes names, then paths, then loaded documents. The first test
 * works on plain text, the second on list files written to a temporary folder, and the third on
 * fixture files loaded into a headless workspace. That workspace records prompts and progress
 * calls, so the tests can compare messages and dialog steps as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/HeadlessWorkspace.h"
#include "formats/AreaList.h"
#include "model/TarnwickDoc.h"
#include "support/TestSupport.h"

namespace {

using Names = std::vector<std::string>;

TEST(AreaList, NamesUpToTheDollarLine) {
  struct SCase {
    const char* text;
    Names names;
  };
  // Blanks around a name are dropped and ".are" matches in either case, while other lines are
  // skipped. "$ " still ends the list, but "$x.are" is a name because the dollar does not stand
  // alone. Without a dollar line the list runs to the end of the text.
  const SCase cases[] = {
      {"limbo.are\nmidgaard.are\n$\nlater.are\n", {"limbo.are", "midgaard.are"}},
      {"  Build.are \r\nhelp.ARE\r\n$\r\n", {"Build.are", "help.ARE"}},
      {"readme.txt\n\n# notes\nsub/dir/keep.are\n", {"sub/dir/keep.are"}},
      {"$ \nlimbo.are\n", {}},
      {"$x.are\n", {"$x.are"}},
      {"", {}},
  };
  for (const SCase& c : cases) EXPECT_EQ(AreaListNames(c.text), c.names) << c.text;
}

TEST(AreaList, PathsAreRelativeToTheListsFolder) {
  CHeadlessWorkspace workspace;
  std::string dir = testsupport::TempDir();
  testsupport::WriteFile(dir + "/area.lst", "one.are\n/abs/two.are\nsub/three.are\n$\n");
  std::vector<std::string> paths;
  ASSERT_TRUE(ReadAreaList(workspace, dir + "/area.lst", paths));
  EXPECT_EQ(paths, (Names{dir + "/one.are", "/abs/two.are", dir + "/sub/three.are"}));

  testsupport::WriteFile(dir + "/empty.lst", "nothing here\n");
  EXPECT_FALSE(ReadAreaList(workspace, dir + "/empty.lst", paths));
  EXPECT_FALSE(ReadAreaList(workspace, dir + "/absent.lst", paths));
  // Messages add up over all three reads, so a count of two also shows that the successful read
  // prompted nothing.
  ASSERT_EQ(workspace.Prompter().messages.size(), 2u);
  EXPECT_EQ(workspace.Prompter().messages[0].text, "No lines with area file names (*.are) in them");
  EXPECT_EQ(workspace.Prompter().messages[1].text, "Unable to read area list file: " + dir + "/absent.lst");
}

TEST(AreaList, LoadsEachAreaOnceAndLeavesOutFailures) {
  CHeadlessWorkspace workspace;
  std::string list = testsupport::FixturePath("check/broken.lst");
  std::string keep = testsupport::FixturePath("check/keep.are");

  SAreaListLoad load;
  ASSERT_TRUE(LoadAreaList(workspace, list, EAreaType::Smaug, load));
  ASSERT_EQ(load.areas.size(), 1u);
  EXPECT_EQ(load.areas[0]->areaHeader->name, "The Keep");
  EXPECT_EQ(load.areas[0]->pathName, keep);
  EXPECT_EQ(load.areas[0]->title, "keep.are");
  EXPECT_EQ(load.failed, Names{testsupport::FixturePath("check/missing.are")});
  EXPECT_FALSE(load.cancelled);
  // The total of 2 is the one area loaded plus the one that failed.
  EXPECT_EQ(workspace.Progress().calls.front(), "dialog Loading areas ... 0 2");
  EXPECT_EQ(workspace.Progress().calls.back(), "dialog-end");

  // An area already open is not loaded again.
  SAreaListLoad again;
  ASSERT_TRUE(LoadAreaList(workspace, list, EAreaType::Smaug, again));
  EXPECT_TRUE(again.areas.empty());
  EXPECT_EQ(workspace.openAreas.size(), 1u);

  // A new workspace is needed here, since the first already has the area open and would skip it.
  CHeadlessWorkspace fresh;
  fresh.Progress().cancelAtPosition = 1;  // Cancel pressed while the first area loads
  SAreaListLoad cancelled;
  // Cancelling still returns true and keeps the area loaded so far; the missing file is not
  // reported as failed.
  ASSERT_TRUE(LoadAreaList(fresh, list, EAreaType::Smaug, cancelled));
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_EQ(cancelled.areas.size(), 1u);
  EXPECT_TRUE(cancelled.failed.empty());
}

}  // namespace
