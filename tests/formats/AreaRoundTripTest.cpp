// Every real-world area file, read and written back: in its own form a second save gives the
// same bytes as the first, and a trip through the other form still reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/TarnwickDoc.h"
#include "analysis/HeadlessWorkspace.h"
#include "serverdata/ServerDataFiles.h"
#include "support/TestSupport.h"
#include "tables/ConfigFile.h"

namespace {

constexpr EAreaType kSmaug = EAreaType::Smaug;
constexpr EAreaType kRom = EAreaType::Rom;

// How many items of each kind a document holds, children included.
std::array<size_t, 12> ItemCounts(const CTarnwickDoc& doc) {
  std::array<size_t, 12> counts{doc.mobileList.size(), doc.objectList.size(), doc.roomList.size(),
                                doc.resetList.size(),  doc.shopList.size(),   doc.repairList.size(),
                                doc.helpList.size()};
  for (const auto& mobile : doc.mobileList) counts[7] += mobile->programs.size();
  for (const auto& object : doc.objectList) {
    counts[7] += object->programs.size();
    counts[8] += object->affects.size();
    counts[9] += object->extraDescriptions.size();
  }
  for (const auto& room : doc.roomList) {
    counts[7] += room->programs.size();
    counts[9] += room->extraDescriptions.size();
    counts[10] += room->exits.size();
    counts[11] += room->roomMaps.size();
  }
  return counts;
}

// A load or a save of one document, with what it reported.
struct SPass {
  bool ok = false;
  std::array<size_t, 12> counts{};
  std::string bytes;     // what the save wrote
  int loadWarnings = 0;
  std::string saveWarnings;
};

class AreaRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testsupport::CorpusDir().empty()) GTEST_SKIP() << "no corpus";
  }

  // Each form's tables: the SMAUG server tables, or the ROM configuration.
  void PrepareWorkspace(EAreaType type) {
    SetSaveRomPrograms(workspace_.Settings(), true);
    std::string corpus = testsupport::CorpusDir();
    if (type == kSmaug) {
      ASSERT_TRUE(LoadCommandsFile(workspace_, corpus + "/smaug14/commands.dat"));
      ASSERT_TRUE(LoadSocialsFile(workspace_, corpus + "/smaug14/socials.dat"));
      ASSERT_TRUE(LoadSkillsFile(workspace_, corpus + "/smaug14/skills.dat"));
    } else {
      ASSERT_TRUE(LoadConfigFile(workspace_, std::string(TARNWICK_SOURCE_DIR) + "/config/rom24.dat"));
    }
  }

  // Reads bytes as readType and, when that succeeds, writes them back as writeType.
  SPass LoadAndSave(const std::string& bytes, EAreaType readType, EAreaType writeType) {
    SPass pass;
    CTarnwickDoc doc(workspace_);
    doc.areaType = readType;
    doc.title = "roundtrip.are";
    if (!LoadArea(doc, bytes)) return pass;
    pass.counts = ItemCounts(doc);
    pass.loadWarnings = doc.warningCount;
    doc.areaType = writeType;
    try {
      WriteArea(doc, pass.bytes);
    } catch (const std::exception&) {
      return pass;
    }
    pass.saveWarnings = doc.warnings;
    pass.ok = true;
    return pass;
  }

  static std::vector<std::string> CorpusAreas(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::CorpusDir() + "/" + folder)) {
      std::string name = entry.path().filename().string();
      bool notAnArea = name == "social.are" || name == "proto.are";
      if (entry.path().extension() == ".are" && !notAnArea) paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
  }

  void RoundTripEveryArea(const std::string& folder, EAreaType type) {
    PrepareWorkspace(type);
    std::vector<std::string> paths = CorpusAreas(folder);
    ASSERT_FALSE(paths.empty());
    EAreaType other = type == kSmaug ? kRom : kSmaug;
    for (const std::string& path : paths) {
      SCOPED_TRACE(path);
      SPass first = LoadAndSave(testsupport::ReadFile(path), type, type);
      ASSERT_TRUE(first.ok);
      SPass second = LoadAndSave(first.bytes, type, type);
      ASSERT_TRUE(second.ok);
      EXPECT_EQ(first.counts, second.counts);
      EXPECT_TRUE(first.bytes == second.bytes) << "the second save differs from the first";
      EXPECT_EQ(first.loadWarnings, second.loadWarnings);
      EXPECT_EQ(first.saveWarnings, "");

      SPass converted = LoadAndSave(first.bytes, type, other);
      ASSERT_TRUE(converted.ok);
      SPass back = LoadAndSave(converted.bytes, other, type);
      EXPECT_TRUE(back.ok) << "the other form does not read";
      SPass again = LoadAndSave(back.bytes, type, type);
      EXPECT_TRUE(again.ok) << "the form converted back does not read";
      EXPECT_EQ(std::vector<size_t>(first.counts.begin(), first.counts.begin() + 7),
                std::vector<size_t>(again.counts.begin(), again.counts.begin() + 7));
    }
  }

  CHeadlessWorkspace workspace_;
};

TEST_F(AreaRoundTripTest, SmaugAreasSaveStablyAndSurviveTheRomForm) { RoundTripEveryArea("smaug14", kSmaug); }

TEST_F(AreaRoundTripTest, RomAreasSaveStablyAndSurviveTheSmaugForm) { RoundTripEveryArea("rom24", kRom); }

}  // namespace
