// The example world a new user sees first: each area reads with its own tables and no
// warning, saves back to the very bytes of the file, and survives a trip through the other form.
#include <gtest/gtest.h>

#include <string>

#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/TarnwickDoc.h"
#include "analysis/HeadlessWorkspace.h"
#include "serverdata/ServerDataFiles.h"
#include "support/TestSupport.h"
#include "tables/ConfigFile.h"

namespace {

const std::string kRoot = TARNWICK_SOURCE_DIR;

struct SExampleArea {
  const char* path;
  EAreaType type;            // 1 SMAUG, 2 ROM
  const char* config;  // configuration file, relative to the project
  bool serverTables;   // load the example skills, commands and socials
};

const SExampleArea kExamples[] = {
    {"examples/smaug/tarnwick.are", EAreaType{1}, "examples/config.dat", true},
    {"examples/rom/tarnwick_rom.are", EAreaType{2}, "config/rom24.dat", false},
};

class ExampleWorldTest : public ::testing::TestWithParam<SExampleArea> {
 protected:
  void SetUp() override {
    const SExampleArea& example = GetParam();
    ASSERT_TRUE(LoadConfigFile(workspace_, kRoot + "/" + example.config, example.type));
    if (example.serverTables) {
      ASSERT_TRUE(LoadCommandsFile(workspace_, kRoot + "/examples/smaug/commands.dat"));
      ASSERT_TRUE(LoadSocialsFile(workspace_, kRoot + "/examples/smaug/socials.dat"));
      ASSERT_TRUE(LoadSkillsFile(workspace_, kRoot + "/examples/smaug/skills.dat"));
    }
  }

  // Reads bytes in one form and writes them in another; empty when either step fails.
  std::string Convert(const std::string& bytes, EAreaType readType, EAreaType writeType, std::string* warnings) {
    CTarnwickDoc doc(workspace_);
    doc.areaType = readType;
    doc.title = "example.are";
    if (!LoadArea(doc, bytes)) return {};
    if (warnings) *warnings = doc.warnings;
    doc.areaType = writeType;
    SAreaWriteResult result = WriteArea(doc, AreaSaveOptions(doc));
    if (warnings) *warnings += result.warnings;
    return std::string(result.Bytes());
  }

  CHeadlessWorkspace workspace_;
};

TEST_P(ExampleWorldTest, ReadsCleanlyAndSavesItsOwnBytes) {
  const SExampleArea& example = GetParam();
  std::string original = testsupport::ReadFile(kRoot + "/" + example.path);
  std::string warnings;
  std::string saved = Convert(original, example.type, example.type, &warnings);
  EXPECT_EQ(warnings, "");
  EXPECT_TRUE(workspace_.Prompter().messages.empty());
  EXPECT_TRUE(saved == original) << "saving the example changed its bytes";
}

TEST_P(ExampleWorldTest, SurvivesTheOtherForm) {
  const SExampleArea& example = GetParam();
  EAreaType other = example.type == EAreaType::Smaug ? EAreaType::Rom : EAreaType::Smaug;
  std::string original = testsupport::ReadFile(kRoot + "/" + example.path);
  std::string converted = Convert(original, example.type, other, nullptr);
  ASSERT_FALSE(converted.empty());
  std::string back = Convert(converted, other, example.type, nullptr);
  ASSERT_FALSE(back.empty());
  EXPECT_FALSE(Convert(back, example.type, example.type, nullptr).empty());
  EXPECT_TRUE(workspace_.Prompter().messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleWorldTest, ::testing::ValuesIn(kExamples),
                         [](const auto& param) { return param.param.type == EAreaType::Smaug ? "Smaug" : "Rom"; });

}  // namespace
