// `tarnwick-cli map`: the SVG of a real-world area (every room, every level), one level alone,
// the PNG painter's module found beside the program or reported missing, and the wrong calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/TestSupport.h"

namespace {

using testsupport::RunCli;
using testsupport::ShellQuote;

// The search resumes one character after a hit, so overlapping matches count too: "aa" is found
// twice in "aaa". A part that does not occur gives 0.
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Gives the options that go before the command. The trailing blank lets a caller append "map ..."
// directly, and the quoting keeps a source folder with blanks in its name one argument.
std::string RomOptions() {
  return "--type rom --config " + ShellQuote(std::string(TARNWICK_SOURCE_DIR) + "/config/rom24.dat") + " ";
}

TEST(MapCliTest, DrawsACorpusAreaAsSvgAndPng) {
  const std::string corpus = testsupport::CorpusDir();
  if (corpus.empty()) GTEST_SKIP() << "no corpus";
  const std::string area = corpus + "/rom24/midgaard.are";
  const std::string dir = testsupport::TempDir();
  const std::string out = dir + "/midgaard.svg";
  testsupport::CliResult result = RunCli(RomOptions() + "map " + ShellQuote(area) + " " + ShellQuote(out));
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string svg = testsupport::ReadFile(out);
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ")) << svg.substr(0, 200);
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  // Every room of the area's #ROOMS section is drawn once.
  const std::string text = testsupport::ReadFile(area);
  // The search for "#0" starts at "#ROOMS" because sections before it can end with a "#0" of their
  // own, which would put the end ahead of the start.
  const size_t rooms = text.find("#ROOMS"), end = text.find("#0", text.find("#ROOMS"));
  std::string section = text.substr(rooms, end - rooms);
  size_t expected = 0;
  // The line break in the pattern ties the number to the start of a line, so "#12" in the middle
  // of a description is not taken for a room. The first room matches as well, since the section
  // begins with the "#ROOMS" line.
  const std::regex roomLine("\n#([0-9]+)");
  for (std::sregex_iterator it(section.begin(), section.end(), roomLine), last; it != last; ++it) {
    ++expected;
    // The surrounding ">" and "<" make the whole label match: a search for "#300" alone would also
    // hit "#3001".
    EXPECT_EQ(Count(svg, ">#" + (*it)[1].str() + "<"), 1u) << (*it)[1].str();
  }
  // Guards the loop above, which would check nothing and still pass if the pattern matched no
  // room.
  EXPECT_GT(expected, 100u);
  EXPECT_EQ(Count(svg, "<rect x="), expected + 1);  // and the background
  // The full map has to show several levels, or the count of one after "--level 0" below would
  // prove nothing.
  EXPECT_GT(Count(svg, "<g id=\"level"), 1u);

  // Writes to the same path as the full map, so a count of one also shows that the earlier drawing
  // was replaced and not added to.
  result = RunCli(RomOptions() + "map " + ShellQuote(area) + " " + ShellQuote(out) + " --level 0");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(Count(testsupport::ReadFile(out), "<g id=\"level"), 1u);
  const std::string png = dir + "/midgaard.png";
  result = RunCli(RomOptions() + "map " + ShellQuote(area) + " " + ShellQuote(png) + " --level 0");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(testsupport::ReadFile(png).starts_with("\x89PNG\r\n"));
  // The call is well formed and the area loads, so a level without rooms ends with status 1;
  // status 2 is kept for wrong arguments.
  result = RunCli(RomOptions() + "map " + ShellQuote(area) + " " + ShellQuote(out) + " --level 99");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "tarnwick-cli: map: the area has no rooms on level 99\n");
}

// The program links no Qt: it loads the PNG painter from beside itself (the build tree) or from
// the installed place relative to itself. A copy of the program alone has neither.
TEST(MapCliTest, PngIsPaintedByAModuleFoundFromTheProgramsOwnPlace) {
  const std::string area = ShellQuote(std::string(TARNWICK_SOURCE_DIR) + "/examples/smaug/tarnwick.are");
  const std::string dir = testsupport::TempDir();
  const std::string png = dir + "/village.png";
  testsupport::CliResult result = RunCli("map " + area + " " + ShellQuote(png));
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(testsupport::ReadFile(png).starts_with("\x89PNG\r\n\x1a\n"));

  // The copy goes into a new folder that holds nothing else, so the module that served the first
  // call is not beside it.
  const std::filesystem::path bin = std::filesystem::path(dir) / "alone" / "bin";
  std::filesystem::create_directories(bin);
  std::filesystem::copy_file(TARNWICK_CLI, bin / "tarnwick-cli");
  const std::string lonePng = dir + "/alone.png";
  result = testsupport::RunCliAt((bin / "tarnwick-cli").string(), "map " + area + " " + ShellQuote(lonePng));
  EXPECT_EQ(result.status, 1);
  // The expected text stops after the module's path and colon, because the reason that follows
  // comes from the system's loader and can differ. This path is the one beside the program; the
  // check after it looks for the installed place.
  const std::string expected = "Unable to write file: " + lonePng + "\nthe PNG module could not be loaded: " +
                               (bin / "tarnwick-map-png.so").string() + ": ";
  EXPECT_TRUE(result.err.starts_with(expected)) << result.err;
  EXPECT_NE(result.err.find("/tarnwick/tarnwick-map-png.so: "), std::string::npos) << result.err;
  EXPECT_FALSE(std::filesystem::exists(lonePng));
  // Every other command runs without it.
  result = testsupport::RunCliAt((bin / "tarnwick-cli").string(), "summary " + area);
  EXPECT_EQ(result.status, 0) << result.err;
}

// The test creates neither a.are nor an output file: status 2 has to come from the arguments
// themselves, before an area is opened.
TEST(MapCliTest, WrongCallsAreUsageErrors) {
  EXPECT_EQ(RunCli("map").status, 2);
  EXPECT_EQ(RunCli("map a.are").status, 2);
  testsupport::CliResult result = RunCli("map a.are out.pdf");
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(result.err.starts_with("tarnwick-cli: map writes SVG or PNG: OUT must end in .svg or .png\n"))
      << result.err;
  EXPECT_EQ(RunCli("map a.are out.svg --level x").status, 2);
}

}  // namespace
