// The section dispatcher, the header sections, the end of a load and the failure report,
// in both forms.
#include <gtest/gtest.h>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "formats/AreaReaderTest.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

namespace {

using namespace areatest;

// A simple SMAUG mobile with the vnum.
std::string SmaugMobile(int vnum) {
  return Format("#%d\r\nm~\r\nthe m~\r\nM.\r\n~\r\n~\r\n0 0 0 S\r\n1 0 0 1d1+0 1d1+0\r\n0 0\r\n8 8 0\r\n", vnum);
}

std::string SmaugRoom(int vnum, const char* body = "") {
  return Format("#%d\r\nr~\r\n~\r\n0 0 0\r\n%sS\r\n", vnum, body);
}

class AreaLoadTest : public AreaReaderTest {};

// Each case must give exactly two messages: the reason, then the place with the last line read.
// Both are compared whole, so an extra message or a line count off by one fails.
TEST_F(AreaLoadTest, FatalErrorsStopTheLoad) {
  struct SCase {
    EAreaType type;
    std::string text;
    std::string message;
    long line;
    std::string lastLine;
  };
  // Beginnings shared by the cases. They stop inside a section, so the text a case adds is read as
  // the next detail of that section.
  const std::string mobiles = SmaugHeader() + "#MOBILES\r\n";
  const std::string rooms = SmaugHeader() + "#ROOMS\r\n";
  const std::string romMobile = RomHeader() + Lines({"#MOBILES", "#10", "m~", "the m~", "M.", "~", "~", "human~",
                                                     "0 0 0 0", "1 0 1d1+0 1d1+0 1d1+0 none", "0 0 0 0", "0 0 0 0",
                                                     "stand stand none 0", "0 0 medium 0"});
  const std::string romObject = RomHeader() + Lines({"#OBJECTS", "#20", "o~", "an o~", "An o.~", "wood~",
                                                     "trash 0 0", "0 0 0 0 0", "1 2 3 P"});
  const std::string romRoom = RomHeader() + Lines({"#ROOMS", "#1", "r~", "~", "0 0 0"});
  // A complete mobile with its section still open: what follows may be a program, another mobile
  // or "#0".
  const std::string program = mobiles + SmaugMobile(1);
  const SCase cases[] = {
      {kSmaug, SmaugHeader() + "#HELPS\r\n0 $~\r\n", "Unexpected end of file", 4, "0 $~"},
      {kSmaug, SmaugHeader() + "#MOB/ILE\r\n#0\r\n", "Unrecognised area section header: MOB/ILE", 3, "#MOB/ILE"},
      {kSmaug, "#MOBILES\r\n#0\r\n#$\r\n", "No #AREA declared", 1, "#MOBILES"},
      {kSmaug, "#RESETS\r\nS\r\n#$\r\n", "No #AREA declared", 1, "#RESETS"},
      {kSmaug, SmaugHeader() + "#AREA Again~\r\n", "Already have a #AREA declared", 3, "#AREA Again~"},
      {kSmaug, SmaugHeader() + "AUTHOR x~\r\n", "Area section must start with a \"#\"", 3, "AUTHOR x~"},
      {EAreaType{0}, "#AREA x~\r\n#$\r\n", "Unknown area type: 0", 1, "#AREA x~"},
      {EAreaType{3}, "#HELPS\r\n0 $~\r\n#AREA x~\r\n", "Unknown area type: 3", 3, "#AREA x~"},
      {kSmaug, mobiles + "10\r\n", "MOB details must start with a \"#\"", 4, "10"},
      {kSmaug, mobiles + SmaugMobile(1) + "X\r\n", "MOB details must start with a \"#\"", 14, "X"},
      {kSmaug, mobiles + "#1\r\nm~\r\nthe m~\r\nM.\r\n~\r\n~\r\n0 0 0 Q\r\n1 0 0 1d1+0 1d1+0\r\n0 0\r\n8 8 0\r\n",
       "MOB type must be \"S\" or \"C\"", 13, "8 8 0"},
      {kSmaug, SmaugHeader() + "#OBJECTS\r\n20\r\n", "Object details must start with a \"#\"", 4, "20"},
      {kSmaug, SmaugHeader() + "#OBJECTS\r\n#1\r\na~\r\nb~\r\nc~\r\n~\r\n13 0 1\r\n0\r\n1 1 1\r\nQ\r\n",
       "Object details must start with a \"#\"", 12, "Q"},
      {kSmaug, rooms + "#1\r\nr~\r\n~\r\n0 0 99\r\n", "Fread_rooms: vnum 1 has bad sector_type 99.", 7, "0 0 99"},
      {kSmaug, rooms + SmaugRoom(1, "D11\r\n"), "Fread_rooms: vnum 1 has bad door number 11.", 8, "D11"},
      {kSmaug, rooms + SmaugRoom(1, "D-1\r\n"), "Fread_rooms: vnum 1 has bad door number -1.", 8, "D-1"},
      {kSmaug, rooms + SmaugRoom(1, "X\r\n"), "Room details must start with a \"#\"", 8, "X"},
      {kSmaug, rooms + "1\r\n", "Room details must start with a \"#\"", 4, "1"},
      {kSmaug, rooms + SmaugRoom(1) + "X\r\n", "Room details must start with a \"#\"", 9, "X"},
      {kSmaug, SmaugHeader() + "#RESETS\r\nz 0 1 2 3\r\n", "Load_resets: bad command 'Z'.", 4, "z 0 1 2 3"},
      {kSmaug, SmaugHeader() + "#SPECIALS\r\nM 999 spec_fido\r\n", "Load_specials: mob 999 is not in area.", 4,
       "M 999 spec_fido"},
      {kSmaug, program + "#0\r\n#SPECIALS\r\nM 1 spec_fid\r\n",
       "Load_specials: mob 1 special function spec_fid does not exist.", 16, "M 1 spec_fid"},
      {kSmaug, SmaugHeader() + "#SPECIALS\r\nQ\r\n", "Load_specials: letter 'Q' not *, M, or S.", 4, "Q"},
      {kSmaug, program + "> blah_prog 100~\r\n", "Unknown program type blah_prog in MOB program", 14,
       "> blah_prog 100~"},
      {kSmaug, program + "> in_file_prog x~\r\n", "Have not implemented IN_FILE_PROG just now", 14,
       "> in_file_prog x~"},
      {kSmaug, program + "> greet_prog 100~\r\nsay hi\r\n~\r\n#0\r\n",
       "MOB program must be followed by \">\" or \"|\"", 17, "#0"},
      {kSmaug, SmaugHeader() + "#VERSION 1\r\n#OBJECTS\r\n#1\r\na~\r\nb~\r\nc~\r\n~\r\n2 0 1\r\n0\r\n1 1 1\r\n'x' y z\r\n",
       "Skills table not loaded - cannot look up skill name", 13, "'x' y z"},
      {kSmaug, SmaugHeader() + "#CLIMATE 1 x 3\r\n", "Expected a number", 3, "#CLIMATE 1 x 3"},
      {kRom, romMobile + "F xyz A\r\n", "Flag \"xyz\" not found.", 21, "F xyz A"},
      {kRom, romMobile + "F acts A\r\n", "Flag \"acts\" not found.", 21, "F acts A"},
      {kRom, romMobile + "X\r\n", "MOB details must start with a \"#\"", 21, "X"},
      {kRom, romObject + "F\r\nX 0 0 C\r\n", "Load_objects: Bad where 'X' on flag set.", 17, "X 0 0 C"},
      {kRom, romObject + "Q\r\n", "Object details must start with a \"#\"", 16, "Q"},
      {kRom, romRoom + "C a~\r\nC b~\r\n", "Load_rooms: duplicate clan fields.", 13, "C b~"},
      {kRom, romRoom + "O a~\r\nO b~\r\n", "Load_rooms: duplicate owner.", 13, "O b~"},
      {kRom, romRoom + "D11\r\n", "Fread_rooms: vnum 1 has bad door number 11.", 12, "D11"},
      {kRom, romRoom + "X\r\n", "Room details must start with a \"#\"", 12, "X"},
      {kRom, RomHeader() + "#MOBILES\r\n#10\r\nm~\r\nthe m~\r\nM.\r\n~\r\n~\r\nhuman~\r\nAB|C 0 0 0\r\n",
       "Expected a number", 15, "AB|C 0 0 0"},
  };
  for (const SCase& each : cases) {
    // The form of the file follows the area type passed in, not the text, so a ROM text needs kRom
    // here.
    std::vector<std::string> shown = LoadFails(each.type, each.text);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         each.message, Format("Error occurred at (line %ld) \"%s\"", each.line, each.lastLine.c_str())}))
        << each.text;
  }
}

// Any text that fails would do: the subject is how the failure is shown, not its reason.
TEST_F(AreaLoadTest, FailureReportUsesTheIconsAndEndsTheProgress) {
  LoadFails(kSmaug, "#AREA x~\r\n#MOBILE\r\n");
  const auto& messages = workspace.Prompter().messages;
  // An assertion, because the lines below index both messages and would read past the end if one
  // were absent.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].icon, EIcon::Exclamation);
  EXPECT_EQ(messages[0].buttons, EButtons::Ok);
  EXPECT_EQ(messages[1].icon, EIcon::Information);
  // A failed load has to close the progress display too, or the bar would stay on screen after the
  // messages.
  EXPECT_EQ(workspace.Progress().calls.back(), "end");
  EXPECT_FALSE(workspace.Progress().barShown);
}

// The document begins with leftovers of an earlier load, and with a load type unlike its area
// type, so that a value the loader forgot to set would show.
TEST_F(AreaLoadTest, StartOfALoad) {
  CTarnwickDoc doc(workspace);
  doc.areaType = kRom;
  doc.areaTypeAtLoad = kSmaug;
  doc.warnings = "old\r\n";
  doc.warningCount = 1;
  ASSERT_TRUE(LoadArea(doc, "#HELPS\r\n0 $~\r\n#$\r\n"));
  EXPECT_EQ(doc.warnings, "");
  EXPECT_EQ(doc.warningCount, 0);
  EXPECT_EQ(doc.areaTypeAtLoad, kRom);
  EXPECT_EQ(doc.operationWord, "loading");
  const std::vector<std::string>& calls = workspace.Progress().calls;
  ASSERT_FALSE(calls.empty());
  // The total given to the progress display is the length of the text in bytes: 8 for "#HELPS", 6
  // for "0 $~" and 4 for "#$", line ends included, make 18.
  EXPECT_EQ(calls.front(), "begin Loading area 18");
  EXPECT_EQ(calls.back(), "end");
}

// The line after "#$" does not begin with "#" and would stop the load if it were read as a
// section.
TEST_F(AreaLoadTest, SectionNamesIgnoreCaseAndNothingAfterTheEndIsRead) {
  CTarnwickDoc& doc = LoadOk(kSmaug, "#area Lower~\r\n#Mobiles\r\n" + SmaugMobile(5) + "#0\r\n#$\r\nnot an area\r\n");
  EXPECT_EQ(doc.areaHeader->name, "Lower");
  EXPECT_EQ(doc.mobileList.size(), 1u);
}

// Helps belong to no area, so they load before or without "#AREA", while mobiles and resets
// without it are refused. The closing "0 $~" entry is not kept as a help, which leaves one in the
// list.
TEST_F(AreaLoadTest, HelpsAloneNeedNoHeader) {
  CTarnwickDoc& doc = LoadOk(EAreaType::Unset, "#HELPS\r\n-1 SUMMARY~\r\nText.\r\n~\r\n\r\n0 $~\r\n#$\r\n");
  EXPECT_FALSE(doc.areaHeader);
  ASSERT_EQ(doc.helpList.size(), 1u);
  EXPECT_EQ(doc.helpList.front()->level, -1);
}

TEST_F(AreaLoadTest, HeaderSectionsInEitherForm) {
  // Two range lines are given on purpose: the later one replaces the earlier one whole. "5 20" has
  // only two numbers, so the hard range becomes 0 and 0 instead of keeping 0 and 50. The "$" ends
  // the ranges whatever follows it on the line.
  std::string sections = Lines({"#RANGES", "1 10 0 50", "  5 20", "$ ignored", "#FLAGS", "-1 15", "#ECONOMY 2 300",
                                "#AUTHOR Someone Else~", "#RESETMSG Hush.~", "#VERSION 2", "#NEIGHBOR North~",
                                "#NEIGHBOR South~", "#CLIMATE 0 1 4", "#$"});
  for (EAreaType type : {kSmaug, kRom}) {
    const CArea& area = *LoadOk(type, (type == kSmaug ? SmaugHeader() : RomHeader()) + sections).areaHeader;
    EXPECT_EQ((std::array{area.lowSoftRange, area.highSoftRange, area.lowHardRange, area.highHardRange}),
              (std::array{5, 20, 0, 0}));
    // The file's -1 sets all 32 low bits and no higher ones.
    EXPECT_EQ(area.flags, 0xFFFFFFFFu);
    EXPECT_EQ(area.resetFrequency, 15);
    // The high part of the economy comes first in the file, so "2 300" gives high 2 and low 300.
    EXPECT_EQ((std::array{area.highEconomy, area.lowEconomy, area.version}), (std::array{2, 300, 2}));
    EXPECT_EQ(area.author, "Someone Else");
    EXPECT_EQ(area.resetMessage, "Hush.");
    // A repeated "#NEIGHBOR" adds to the list in file order.
    EXPECT_EQ(area.neighbors, (std::vector<std::string>{"North", "South"}));
    EXPECT_EQ((std::array{area.climateTemperature, area.climatePrecipitation, area.climateWind}),
              (std::array{0, 1, 4}));
  }
  // Flags may be written in hexadecimal: 0x10 is 16.
  EXPECT_EQ(LoadOk(kSmaug, SmaugHeader() + "#FLAGS\r\n0x10 15\r\n#$\r\n").areaHeader->flags, 16u);
  // A header with nothing else keeps a new header's values.
  const CArea& plain = *LoadOk(kSmaug, SmaugHeader() + "#$\r\n").areaHeader;
  EXPECT_EQ(plain.author, "unknown");
  EXPECT_EQ(plain.highHardRange, 65);
}

// The vnums come unsorted, with 10 twice and 15 in a second "#MOBILES" section after the rooms.
// Sorting must therefore wait for the end of the load, and must keep both mobiles numbered 10.
TEST_F(AreaLoadTest, EndOfALoadSortsAndSettlesTheRanges) {
  CTarnwickDoc& doc = LoadOk(kSmaug, SmaugHeader() + "#MOBILES\r\n" + SmaugMobile(30) + SmaugMobile(10) +
                                         SmaugMobile(20) + SmaugMobile(10) + "#0\r\n#ROOMS\r\n" + SmaugRoom(7) +
                                         "#0\r\n#MOBILES\r\n" + SmaugMobile(15) + "#0\r\n#$\r\n");
  std::vector<int32_t> vnums;
  for (const auto& mobile : doc.mobileList) vnums.push_back(mobile->vnum);
  EXPECT_EQ(vnums, (std::vector<int32_t>{10, 10, 15, 20, 30}));
  const CArea& area = *doc.areaHeader;
  // The ranges are those of the items found: lowest and highest mobile, and for a single room the
  // same vnum twice.
  EXPECT_EQ((std::array{area.mobLowVnum, area.mobHighVnum}), (std::array{10, 30}));
  EXPECT_EQ((std::array{area.roomLowVnum, area.roomHighVnum}), (std::array{7, 7}));
  // With no objects loaded there is nothing to take a range from, and the object range is 9900 to
  // 9950.
  EXPECT_EQ((std::array{area.objLowVnum, area.objHighVnum}), (std::array{9900, 9950}));
  // Vnum 20 was read third but stands fourth once sorted (10, 10, 15, 20, 30), hence the offset of
  // 3.
  EXPECT_EQ(doc.FindMobile(20), std::next(doc.mobileList.begin(), 3)->get());  // lookups follow the sort
}

// Files that cannot be read are refused at once, with the reason: a device or a pipe would
// never end, or wait for a writer.
TEST_F(AreaLoadTest, ReadingAFile) {
  const std::string folder = testsupport::TempDir();
  // The pipe is removed first because making it fails if a stopped run left one behind. Nothing
  // ever writes to it, so a plain blocking open would hang the test.
  const std::string pipe = folder + "/pipe.are";
  ::unlink(pipe.c_str());
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {{folder + "/missing.are", std::strerror(ENOENT)},
               {"/dev/zero", "Not a regular file but a device"},
               {pipe, "Not a regular file but a named pipe"},
               {folder, "Not a regular file but a folder"}};
  for (const auto& c : cases) {
    // The prompter belongs to the workspace and outlives each document, so messages of the case
    // before must go.
    workspace.Prompter().messages.clear();
    CTarnwickDoc doc(workspace);
    EXPECT_FALSE(LoadAreaFile(doc, c.path));
    // One message only: with no text read there is no line to report, so the second message of a
    // failed load is absent.
    EXPECT_EQ(workspace.Prompter().Texts(),
              std::vector<std::string>{"Unable to open area file: " + c.path + "\n" + c.reason});
  }
  ::unlink(pipe.c_str());

  // A regular file goes through the same function, which shows that the checks on the kind of file
  // let it pass.
  CTarnwickDoc hamlet(workspace);
  hamlet.areaType = kRom;
  EXPECT_TRUE(LoadAreaFile(hamlet, testsupport::FixturePath("areas/rom_hamlet.are")));
  EXPECT_EQ(hamlet.roomList.size(), 3u);
}

}  // namespace
