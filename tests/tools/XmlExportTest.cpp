/*
 * Compares the XML export of a small area with literal documents for rooms, mobiles, objects and
 * resets. Each generating function returns its text and records totals in an SXmlExportCounts,
 * from which the summary is made. Resets also need a CXmlResetIds, which joins a prefix derived
 * from the time to a number that keeps rising from call to call. The tests fix the clock to make
 * the prefix predictable, and finally write all four documents to a folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"
#include "tools/ToolsFixture.h"
#include "tools/XmlExport.h"

namespace {

// The text with every line feed made CR LF.
std::string CrLf(std::string_view text) {
  std::string out;
  for (char c : text) {
    // The expected texts must be written with bare line feeds; one that already had its carriage
    // return would get a second.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// 1999-12-15 12:30:59: the year gives index -1, which takes index 0.
std::tm FixedTime() {
  std::tm time{};
  // tm_year counts from 1900 and tm_mon from 0, so these are 1999 and December. The fields pick A,
  // L, P, M, e and 7 in turn, which makes the prefix "ALPMe7" expected below.
  time.tm_year = 99;
  time.tm_mon = 11;
  time.tm_mday = 15;
  time.tm_hour = 12;
  time.tm_min = 30;
  time.tm_sec = 59;
  return time;
}

// Area "The Cove": the dock (no mobiles; north through a closed no-mob door to the shed, an
// exit in a direction beyond the table, one out of the area) and the shed (south to the dock).
class XmlExportTest : public modeltest::AreaTest {
 protected:
  void SetUp() override {
    using namespace modeltest;
    cove = MakeArea(workspace, "The Cove", 6000, 6099);
    // The quotes check escaping: inside an attribute they must come out as &quot;.
    cove->areaHeader->author = "Ann \"Quill\" Lee";
    CRoom& dock = AddRoom(*cove, 6000, "Dock");
    // The leading blanks and the last line end are trimmed from the output, while the line end
    // between the two sentences stays.
    dock.description = "  Planks and \"rope\".\r\nGulls.\r\n";
    dock.flags = 4;
    CExit& north = AddExitTo(dock, 0, 6001);
    north.description.clear();
    // The two bits come out as the closed and nomob flags of the exit, where the shed's exit has 0
    // for both.
    north.flags = 2 | (1u << 24);
    AddExitTo(dock, 11, 6001);
    AddExitTo(dock, 1, 9999);
    CRoom& shed = AddRoom(*cove, 6001, "Shed");
    shed.description = "Dark.\r\n";
    AddExitTo(shed, 2, 6000).description = "The dock.\r\n";

    CMobile& guard = AddMobile(*cove, 6000, "the guard");
    // The runs of blanks are deliberate: two become one bar and three become two, giving
    // "^city|guard||old$".
    guard.name = "city  guard   old";
    guard.longDescription = "A guard waits.";
    // Nothing is left of this after trimming, so the guard's item has no describe attribute,
    // unlike the gull's.
    guard.description = "  \r\n";
    // Intelligence gets a value that stands out because the export has no attribute for it; 99
    // must not turn up among the numbers.
    guard.strength = 11, guard.intelligence = 99, guard.wisdom = 12, guard.dexterity = 14;
    guard.constitution = 15, guard.charisma = 16, guard.luck = 17;
    guard.hitNoDice = 3, guard.hitSizeDice = 8, guard.hitPlus = -2;
    guard.act = 0x2 | 0x80;
    CMobile& gull = AddMobile(*cove, 6001, "a gull");
    gull.name = "gull";
    gull.longDescription = "A gull.";
    gull.description = "White.\r\n";
    // The gull has the two behaviour flags that the guard lacks, so each of the four flags is seen
    // both as 1 and as 0. Its abilities are left alone to show the defaults of 13.
    gull.act = 0x20 | 0x40;
    CMUDObject& rope = AddObject(*cove, 6000, "a rope");
    rope.name = "rope";
    rope.longDescription = "A rope.";
    rope.cost = 5;
    rope.weight = 2;
    rope.wearFlags = 1;

    // Three of the five resets are written. The E reset and the object for room 9999, which does
    // not exist, are passed over.
    AddReset(*cove, 'M', 6000, 1, 6000);
    AddReset(*cove, 'E', 6000, 1, 16);
    AddReset(*cove, 'O', 6000, 1, 6001);
    AddReset(*cove, 'O', 6000, 1, 9999);
    AddReset(*cove, 'M', 6001, 1, 6001);
    cove->Reindex();
  }

  std::unique_ptr<CTarnwickDoc> cove;
  // Each test gets a new instance, so numbering starts at 1 every time; within a test it carries
  // on between exports.
  CXmlResetIds ids{FixedTime};
};

TEST_F(XmlExportTest, RoomsWithTheirExits) {
  SXmlExportCounts counts;
  std::string exitGroups[2];
  // The columns are the describe text, the match pattern, the direction and its opposite for
  // arrivals. The dock's exit has no description, so the name of its destination, "Shed", takes
  // that place.
  const char* const ways[2][4] = {{"Shed", "^(n|north)$", "north", "south"}, {"The dock.", "^(s|south)$", "south", "north"}};
  for (int i = 0; i < 2; ++i)
    exitGroups[i] = Format(
        "<item>\n\n<string\n  describe=\"%s\"\n  match=\"%s\"\n  short=\"%s\"\n  handler=\"DoDirection\"\n"
        "  depart_room=\"%%<player> wanders off %s.\"\n  depart_self=\"You go %s.\"\n"
        "  success_room=\"%%<player> arrives from %s.\"\n/>\n\n",
        ways[i][0], ways[i][1], ways[i][2], ways[i][2], ways[i][2], ways[i][3]);
  // An exit's item closes before the item of its room. The dock shows one exit of its three: the
  // others have a direction beyond the table or a destination outside the area.
  EXPECT_EQ(RoomsXml(*cove, counts),
            CrLf("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<!DOCTYPE rooms>\n<rooms>\n"
                 "<string\n  short=\"The Cove\"\n  author=\"Ann &quot;Quill&quot; Lee\"\n/>\n\n"
                 "<item>\n\n<string\n  short=\"Dock\"\n  description=\"Planks and &quot;rope&quot;.\nGulls.\"\n/>\n\n"
                 "<number\n  vnum=\"6000\"\n/>\n\n<flag\n  nomob=\"1\"\n/>\n\n" +
                 exitGroups[0] +
                 "<number\n  target=\"6001\"\n/>\n\n<flag\n  exit=\"1\"\n  closed=\"1\"\n  nomob=\"1\"\n/>\n\n"
                 "</item>\n\n</item>\n"
                 "<item>\n\n<string\n  short=\"Shed\"\n  description=\"Dark.\"\n/>\n\n"
                 "<number\n  vnum=\"6001\"\n/>\n\n<flag\n  nomob=\"0\"\n/>\n\n" +
                 exitGroups[1] +
                 "<number\n  target=\"6000\"\n/>\n\n<flag\n  exit=\"1\"\n  closed=\"0\"\n  nomob=\"0\"\n/>\n\n"
                 "</item>\n\n</item>\n</rooms>\n"));
  EXPECT_EQ(counts.rooms, 2);
  // One exit from each room; the two skipped exits are not counted, in contrast to the resets.
  EXPECT_EQ(counts.exits, 2);
}

TEST_F(XmlExportTest, MobilesAndObjects) {
  SXmlExportCounts counts;
  // The gull shows the untouched hit dice as 8, 1 and 0, and the guard's -2 checks that a negative
  // bonus keeps its sign.
  EXPECT_EQ(MobsXml(*cove, counts),
            CrLf("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<!DOCTYPE mobs>\n<mobs>\n"
                 "<item>\n\n<string\n  id=\"6000\"\n  match=\"^city|guard||old$\"\n  short=\"the guard\"\n"
                 "  long=\"A guard waits.\"\n/>\n\n"
                 "<number\n  str=\"11\"\n  wis=\"12\"\n  dex=\"14\"\n  con=\"15\"\n  cha=\"16\"\n  lck=\"17\"\n"
                 "  hit_number=\"3\"\n  hit_dice=\"8\"\n  hit_plus=\"-2\"\n/>\n\n"
                 "<flag\n  sentinel=\"1\"\n  stay_in_area=\"0\"\n  wimpy=\"1\"\n  aggressive=\"0\"\n/>\n\n</item>\n"
                 "<item>\n\n<string\n  id=\"6001\"\n  match=\"^gull$\"\n  short=\"a gull\"\n  long=\"A gull.\"\n"
                 "  describe=\"White.\"\n/>\n\n"
                 "<number\n  str=\"13\"\n  wis=\"13\"\n  dex=\"13\"\n  con=\"13\"\n  cha=\"13\"\n  lck=\"13\"\n"
                 "  hit_number=\"8\"\n  hit_dice=\"1\"\n  hit_plus=\"0\"\n/>\n\n"
                 "<flag\n  sentinel=\"0\"\n  stay_in_area=\"1\"\n  wimpy=\"0\"\n  aggressive=\"1\"\n/>\n\n</item>\n"
                 "</mobs>\n"));
  EXPECT_EQ(ObjectsXml(*cove, counts),
            CrLf("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<!DOCTYPE objects>\n<objects>\n"
                 "<item>\n\n<string\n  id=\"6000\"\n  match=\"^rope$\"\n  short=\"a rope\"\n  long=\"A rope.\"\n/>\n\n"
                 "<number\n  value=\"5\"\n  weight=\"2\"\n/>\n\n<flag\n  take=\"1\"\n/>\n\n</item>\n</objects>\n"));
  EXPECT_EQ(counts.mobiles, 2);
  EXPECT_EQ(counts.objects, 1);
}

TEST_F(XmlExportTest, ResetsWithIdentifiersThatGoOnCounting) {
  // Builds one expected item: the target is the vnum of the mobile or object, and the number is
  // the room that receives it.
  auto resetItem = [](const char* type, int id, int target, int room) {
    return Format("<item>\n\n<string\n  type=\"%s\"\n  id=\"ALPMe7.%i\"\n  target=\"%i\"\n/>\n\n"
                  "<number\n  vnum=\"%i\"\n/>\n\n</item>\n",
                  type, id, target, room);
  };
  const std::string head = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<!DOCTYPE resets>\n<resets>\n";
  SXmlExportCounts counts;
  // Identifiers go to written resets alone, so they run 1, 2, 3 without gaps for the two that are
  // passed over.
  EXPECT_EQ(ResetsXml(*cove, ids, counts),
            CrLf(head + resetItem("m", 1, 6000, 6000) + resetItem("o", 2, 6000, 6001) +
                 resetItem("m", 3, 6001, 6001) + "</resets>\n"));
  EXPECT_EQ(counts.resets, 5);  // every reset counts, written or not
  // The same ids object is used again, so the second export starts at 4 and repeats no identifier
  // of the first.
  EXPECT_NE(ResetsXml(*cove, ids, counts).find("id=\"ALPMe7.4\""), std::string::npos);

  auto empty = modeltest::MakeArea(workspace, "Empty", 7000, 7099);
  SXmlExportCounts none;
  // An area without resets still gives a complete document with an empty root element.
  EXPECT_EQ(ResetsXml(*empty, ids, none), CrLf(head + "</resets>\n"));
  EXPECT_EQ(XmlExportSummary(none), "Exported 0 rooms, 0 exits, 0 mobiles, 0 objects, 0 resets.\r\n\r\n");
}

TEST_F(XmlExportTest, PrefixTakesEachTimeFieldAsAnIndex) {
  CXmlResetIds now([] {
    std::tm time{};
    time.tm_year = 126, time.tm_mon = 0, time.tm_mday = 31, time.tm_hour = 23, time.tm_min = 59, time.tm_sec = 61;
    return time;
  });
  // The year index counts from 2000, so 126 gives 26, which is "a". Day 31 gives "f", hour 23 "X"
  // and minute 59 "7". The leap second 61 falls back to "A", the entry at index 0.
  EXPECT_EQ(now.Next(), "aAfX7A.1");
}

TEST_F(XmlExportTest, WritesFourFilesOrStopsAtTheFirstFailure) {
  std::string dir = testsupport::TempDir();
  ASSERT_TRUE(ExportXmlTo(*cove, dir, ids));
  SXmlExportCounts counts;
  // These three documents do not depend on the identifiers, so generating them again must match
  // the files. The resets would get new numbers on a second run, so that file is searched for its
  // last identifier instead.
  EXPECT_EQ(testsupport::ReadFile(dir + "/rooms.xml"), RoomsXml(*cove, counts));
  EXPECT_EQ(testsupport::ReadFile(dir + "/mobs.xml"), MobsXml(*cove, counts));
  EXPECT_EQ(testsupport::ReadFile(dir + "/objects.xml"), ObjectsXml(*cove, counts));
  EXPECT_NE(testsupport::ReadFile(dir + "/resets.xml").find("id=\"ALPMe7.3\""), std::string::npos);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Exported 2 rooms, 2 exits, 2 mobiles, 1 object, 5 resets.\r\n\r\n"}));
  EXPECT_EQ(Prompter().messages[0].icon, EIcon::Information);

  std::string second = testsupport::TempDir();
  // A directory in the place of objects.xml cannot be opened as a file for writing, which makes
  // the third of the four files fail.
  std::filesystem::create_directory(second + "/objects.xml");
  EXPECT_FALSE(ExportXmlTo(*cove, second, ids));
  // Files written before the failure stay in the folder, and the one due after it is not started.
  EXPECT_TRUE(std::filesystem::exists(second + "/mobs.xml"));
  EXPECT_FALSE(std::filesystem::exists(second + "/resets.xml"));
  // The first entry is the summary of the successful export; the failed one adds its error and no
  // summary.
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_TRUE(Messages()[1].starts_with("Unable to write file: " + second + "/objects.xml\n")) << Messages()[1];
}

}  // namespace
