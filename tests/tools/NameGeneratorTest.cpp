/*
 * Checks a generator that joins a random beginning, middle and ending into a name. ReadNames fills
 * the three lists from text divided by marker lines, NextName draws from them, and GenerateName
 * first asks for a names file as long as none is loaded. Fixed seeds make the draws repeatable,
 * and a recording prompter stands in for the file dialog.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/Recording.h"
#include "support/TestSupport.h"
#include "tools/NameGenerator.h"

namespace {

using Parts = std::vector<std::string>;

// Mixes what the reader has to accept: CR LF and bare LF, blanks and a tab around parts, and
// markers in any case. Text before the start marker and after the stop marker is dropped. The
// blank line under the middle marker counts as a part, an empty one.
const char* const kNames =
    "Names for the tests\r\n"
    "[Start]\r\n"
    "  Bran \r\n"
    "Tarn\r\n"
    "[MIDDLE]\r\n"
    "\r\n"
    "\to\r\n"
    "[end]\n"
    "wick\n"
    "  noch\n"
    "[sToP]\n"
    "ignored\n";

TEST(NameGeneratorTest, ReadsTheThreeListsBetweenMarkers) {
  CNameGenerator generator(1);
  std::string error;
  ASSERT_TRUE(generator.ReadNames(kNames, error)) << error;
  EXPECT_TRUE(generator.Loaded());
  EXPECT_EQ(generator.Beginnings(), (Parts{"Bran", "Tarn"}));
  EXPECT_EQ(generator.Middles(), (Parts{"", "o"}));
  EXPECT_EQ(generator.Endings(), (Parts{"wick", "noch"}));
}

TEST(NameGeneratorTest, MissingMarkersStopTheRead) {
  struct SCase {
    const char* text;
    const char* error;
    Parts beginnings;
    Parts middles;
  };
  // Each row gets one marker further than the row before. The lists completed or begun before the
  // read stopped keep their parts, so the third row still has "Bran" and "o".
  const SCase cases[] = {
      {"Bran\nTarn\n", "No [start] in names file", {}, {}},
      {"[start]\nBran\n", "No [middle] in names file", {"Bran"}, {}},
      {"[start]\nBran\n[middle]\no\n", "No [end] in names file", {"Bran"}, {"o"}},
      {"[start]\nBran\n[middle]\no\n[end]\nwick\n", "No [stop] in names file", {"Bran"}, {"o"}},
  };
  for (const SCase& test : cases) {
    CNameGenerator generator(1);
    std::string error;
    EXPECT_FALSE(generator.ReadNames(test.text, error)) << test.text;
    EXPECT_EQ(error, test.error);
    EXPECT_FALSE(generator.Loaded());
    EXPECT_EQ(generator.Beginnings(), test.beginnings) << test.text;
    EXPECT_EQ(generator.Middles(), test.middles) << test.text;
    // Parts left over from a failed read must not produce names: until a read succeeds the result
    // is empty.
    EXPECT_EQ(generator.NextName(), "");
  }
}

TEST(NameGeneratorTest, EachPartIsAFreshValueModuloTheListLength) {
  CNameGenerator generator(42);
  std::string error;
  ASSERT_TRUE(generator.ReadNames(kNames, error));
  // The same engine with the same seed predicts every draw. A name uses three draws, in the order
  // beginning, middle, ending, and any extra or reordered draw would shift all later names.
  std::minstd_rand reference(42);
  bool sawTwoParts = false;
  for (int i = 0; i < 50; ++i) {
    // Separate statements fix the order of the draws; within a single expression the operands of +
    // could be evaluated in either order.
    std::string expected = generator.Beginnings()[reference() % 2];
    expected += generator.Middles()[reference() % 2];
    expected += generator.Endings()[reference() % 2];
    std::string name = generator.NextName();
    EXPECT_EQ(name, expected);
    sawTwoParts = sawTwoParts || name == "Branwick" || name == "Tarnnoch" || name == "Brannoch" || name == "Tarnwick";
  }
  EXPECT_TRUE(sawTwoParts) << "the empty middle gives names of two parts";
}

TEST(NameGeneratorTest, AnEmptyListAddsNothing) {
  CNameGenerator generator(7);
  std::string error;
  ASSERT_TRUE(generator.ReadNames("[start]\n[middle]\no\n[end]\nwick\n[stop]\n", error));
  EXPECT_TRUE(generator.Beginnings().empty());
  // The other lists hold one part each, so "owick" is the result whatever the seed.
  EXPECT_EQ(generator.NextName(), "owick");
}

TEST(NameGeneratorTest, GenerateAsksForTheFileUntilOneLoads) {
  std::string dir = testsupport::TempDir();
  testsupport::WriteFile(dir + "/broken.txt", "[start]\nBran\n[middle]\n");
  testsupport::WriteFile(dir + "/names.txt", "[start]\nBran\n[middle]\no\n[end]\nwick\n[stop]\n");
  CRecordingPrompter prompter;
  // One name is used up per dialog. Five calls follow but just four names are needed, because the
  // last call finds the lists loaded.
  prompter.fileNames = {"", dir + "/missing.txt", dir + "/broken.txt", dir + "/names.txt"};
  CNameGenerator generator(3);
  EXPECT_EQ(generator.GenerateName(prompter), "");  // cancelled
  EXPECT_EQ(generator.GenerateName(prompter), "");
  EXPECT_EQ(generator.GenerateName(prompter), "");
  EXPECT_EQ(generator.GenerateName(prompter), "Branowick");
  EXPECT_EQ(generator.GenerateName(prompter), "Branowick");  // loaded: no more dialogs
  EXPECT_EQ(prompter.fileDialogs.size(), 4u);
  EXPECT_EQ(prompter.fileDialogs[0].title, "Select names file");
  EXPECT_EQ(prompter.fileDialogs[0].defaultName, "names.txt");
  // Each failed load gives one message, and the cancelled dialog gives none.
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{"Unable to open names file: " + dir + "/missing.txt",
                                                         "No [end] in names file"}));

  // Reload names starts again from nothing.
  prompter.fileNames = {""};
  // Cancelling does not bring the old lists back: they are gone even though no new file was read.
  EXPECT_FALSE(generator.LoadNames(prompter));
  EXPECT_FALSE(generator.Loaded());
  EXPECT_TRUE(generator.Beginnings().empty());
}

}  // namespace
