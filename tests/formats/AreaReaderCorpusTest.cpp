// Every real-world area loads: the SMAUG ones with the real commands, socials and skills
// tables, the ROM ones with the ROM configuration file. Two ROM files are not areas the reader
// can take and must fail as its rules say. Each area's mobiles, objects and rooms are counted
// independently of the reader, so a reader that lost its way without failing shows. The
// warnings each file gives were judged one by one (references to other areas, multi-line long
// descriptions, faulty programs: the files' own); their numbers are pinned so any change shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/TarnwickDoc.h"
#include "analysis/HeadlessWorkspace.h"
#include "platform/Text.h"
#include "serverdata/ServerDataFiles.h"
#include "support/TestSupport.h"
#include "tables/ConfigFile.h"
#include "text/FileIO.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> AreaFiles(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".are") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

// Lines "#<vnum>" (vnum not 0) in the #MOBILES, #OBJECTS and #ROOMS sections.
std::array<size_t, 3> CountItemHeaders(const std::string& bytes) {
  static const char* const kSections[] = {"#MOBILES", "#OBJECTS", "#ROOMS"};
  std::array<size_t, 3> counts{};
  int section = -1;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = std::min(bytes.find('\n', start), bytes.size());
    std::string_view line = Trim(std::string_view(bytes).substr(start, end - start));
    start = end + 1;
    if (line.size() < 2 || line[0] != '#') continue;
    if (!IsDigit(line[1])) {
      section = -1;
      for (int i = 0; i < 3; ++i)
        if (EqualsNoCase(line, kSections[i])) section = i;
    } else if (section >= 0 && line != "#0" && std::all_of(line.begin() + 1, line.end(), IsDigit)) {
      ++counts[static_cast<size_t>(section)];
    }
  }
  return counts;
}

class AreaReaderCorpusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    corpus_ = testsupport::CorpusDir();
    if (corpus_.empty()) GTEST_SKIP() << "no corpus";
  }

  // Loads every area of the folder, each into its own document closed before the next, and
  // checks its item counts. Gives the number of warnings of each file that has any; failures
  // are recorded in failures_.
  std::map<std::string, int> LoadAll(EAreaType type, const std::string& folder) {
    std::map<std::string, int> warnings;
    for (const std::string& path : AreaFiles(folder)) {
      std::string name = fs::path(path).filename().string();
      CTarnwickDoc doc(workspace_);
      doc.areaType = type;
      size_t shown = workspace_.Prompter().messages.size();
      if (!LoadAreaFile(doc, path)) {
        std::vector<std::string> texts = workspace_.Prompter().Texts();
        failures_[name] = std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end());
        continue;
      }
      EXPECT_EQ(CountItemHeaders(testsupport::ReadFile(path)),
                (std::array{doc.mobileList.size(), doc.objectList.size(), doc.roomList.size()}))
          << name;
      if (doc.warningCount > 0) {
        warnings[name] = doc.warningCount;
        warningTexts_ += "[" + name + "]\n" + doc.warnings;
      }
      ExpectKeptFileAlike(doc, path);
      ExpectReadAlikeGivingBytesBack(doc, path);
    }
    return warnings;
  }

  // A load that keeps the file open (the bytes given back behind the reader at every page)
  // places every item's text as a load that holds the bytes does: a save after a change keeps
  // the same texts, read from the file again.
  void ExpectKeptFileAlike(CTarnwickDoc& fromFile, const std::string& path) {
    CTarnwickDoc held(workspace_), kept(workspace_);
    held.areaType = kept.areaType = fromFile.areaType;
    ASSERT_TRUE(LoadArea(held, testsupport::ReadFile(path), false)) << path;
    CFileBytes bytes;
    ASSERT_TRUE(bytes.Read(path));
    bytes.SetReleaseStep(1);
    ASSERT_TRUE(LoadArea(kept, bytes, false)) << path;
    EXPECT_FALSE(kept.originalText->HasBytes());
    EXPECT_EQ(kept.originalText->Usable(), held.originalText->Usable()) << path;
    for (CTarnwickDoc* doc : {&held, &kept})
      if (!doc->roomList.empty()) doc->roomList.front()->name = "A room renamed";
    std::string heldSave(WriteArea(held, AreaSaveOptions(held)).Bytes());
    EXPECT_TRUE(WriteArea(kept, AreaSaveOptions(kept)).Bytes() == heldSave) << path;
    EXPECT_FALSE(kept.originalText->HasBytes()) << "the save gives the bytes back";
  }

  // A load that gives the file's bytes back page by page behind the reader reads the same
  // document: the reader never looks back at what it passed.
  void ExpectReadAlikeGivingBytesBack(CTarnwickDoc& kept, const std::string& path) {
    CTarnwickDoc dropped(workspace_);
    dropped.areaType = kept.areaType;
    CFileBytes bytes;
    ASSERT_TRUE(bytes.Read(path));
    bytes.SetReleaseStep(1);
    ASSERT_TRUE(LoadAreaWithoutText(dropped, bytes, true)) << path;
    EXPECT_EQ(dropped.warnings, kept.warnings) << path;
    kept.originalText.reset();
    EXPECT_TRUE(WriteArea(dropped, AreaSaveOptions(dropped)).Bytes() == WriteArea(kept, AreaSaveOptions(kept)).Bytes())
        << path;
  }

  std::string corpus_;
  CHeadlessWorkspace workspace_;
  std::map<std::string, std::vector<std::string>> failures_;
  std::string warningTexts_;  // shown when the numbers change
};

TEST_F(AreaReaderCorpusTest, SmaugAreasLoad) {
  std::string folder = corpus_ + "/smaug14";
  ASSERT_TRUE(LoadCommandsFile(workspace_, folder + "/commands.dat"));
  ASSERT_TRUE(LoadSocialsFile(workspace_, folder + "/socials.dat"));
  ASSERT_TRUE(LoadSkillsFile(workspace_, folder + "/skills.dat"));
  std::map<std::string, int> warnings = LoadAll(EAreaType::Smaug, folder);
  EXPECT_EQ(failures_, (std::map<std::string, std::vector<std::string>>{}));
  // Resets naming items of areas not open; programs using commands the tables lack.
  std::map<std::string, int> expected = {
      {"Build.are", 1}, {"gallery.are", 2}, {"newdark.are", 8}, {"redferne.are", 12}, {"srefuge.are", 4},
  };
  EXPECT_EQ(warnings, expected) << warningTexts_;
}

// With no configuration file at all: ROM areas read with ROM's own tables.
TEST_F(AreaReaderCorpusTest, RomAreasLoad) {
  std::string folder = corpus_ + "/rom24";
  std::map<std::string, int> warnings = LoadAll(EAreaType::Rom, folder);

  // A template whose vnums are placeholders (the file of socials loads, its section kept).
  std::map<std::string, std::vector<std::string>> expectedFailures = {
      {"proto.are", {"Expected a number", "Error occurred at (line 5) \"XX00 XX99\""}},
  };
  EXPECT_EQ(failures_, expectedFailures);
  // Resets naming items of areas not open; long descriptions of two or more lines.
  std::map<std::string, int> expected = {
      {"arachnos.are", 5},  {"astral.are", 11},  {"daycare.are", 1},   {"dwarven.are", 4}, {"eastern.are", 6},
      {"grave.are", 1},     {"haon.are", 4},     {"hitower.are", 3},   {"mahntor.are", 1}, {"midennir.are", 11},
      {"midgaard.are", 7},  {"mirror.are", 53},  {"moria.are", 32},    {"newthalos.are", 7}, {"ofcol.are", 12},
      {"ofcol2.are", 2},    {"pyramid.are", 7},  {"redferne.are", 12}, {"school.are", 2},  {"shire.are", 22},
      {"thalos.are", 9},    {"valley.are", 2},
  };
  EXPECT_EQ(warnings, expected) << warningTexts_;
}

TEST_F(AreaReaderCorpusTest, RomValuesComeFromTheConfiguration) {
  ASSERT_TRUE(LoadConfigFile(workspace_, std::string(TARNWICK_SOURCE_DIR) + "/config/rom24.dat", EAreaType::Rom));
  CTarnwickDoc doc(workspace_);
  doc.areaType = EAreaType::Rom;
  ASSERT_TRUE(LoadAreaFile(doc, corpus_ + "/rom24/midgaard.are"));
  const CTables& tables = workspace_.romTables;
  // #3000: "human~", "ABV D 900 0", "23 0 1d1+999 1d1+999 1d8+32 magic",
  // "stand stand male 15000", "0 0 medium 0".
  const CMobile& wizard = *doc.FindMobile(3000);
  EXPECT_EQ(tables.List(EList::Race).NameOf(wizard.race, false), "human");
  EXPECT_EQ(tables.List(EList::AttackList).NameOf(wizard.damageType, false), "magic");
  EXPECT_EQ(tables.List(EList::Position).NameOf(wizard.position, false).substr(0, 5), "stand");
  EXPECT_EQ(tables.List(EList::Sex).NameOf(wizard.sex, false), "male");
  EXPECT_EQ(tables.List(EList::Size).NameOf(wizard.size, false), "medium");
  EXPECT_EQ(wizard.act, (1u << 0) | (1u << 1) | (1u << 21));
  EXPECT_EQ(wizard.acPierce, -150);
  EXPECT_EQ(wizard.gold, 15000);
  EXPECT_EQ(doc.areaHeader->name, "Midgaard");
}

}  // namespace
