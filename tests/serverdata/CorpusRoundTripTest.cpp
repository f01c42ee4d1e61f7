// The real server data files load, survive a save and reload, and save identically twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/HeadlessWorkspace.h"
#include "platform/Text.h"
#include "serverdata/ServerDataFiles.h"
#include "support/TestSupport.h"

namespace {

// One row for each file kind. The same test body runs for all of them, so what differs between the
// kinds has to be held here.
struct SCorpusFile {
  const char* file;
  const char* section;  // the record line that opens each record
  bool (*load)(CServerDataContext&, const std::string&);
  bool (*write)(CServerDataContext&, const std::string&);
};

const SCorpusFile kFiles[] = {
    {"skills.dat", "#SKILL", LoadSkillsFile, WriteSkillsFile},
    {"commands.dat", "#COMMAND", LoadCommandsFile, WriteCommandsFile},
    {"socials.dat", "#SOCIAL", LoadSocialsFile, WriteSocialsFile},
};

size_t CountLines(const std::string& text, const std::string& line) {
  size_t count = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // Only line feeds split the text, so a CR LF file leaves a CR at the end of each line;
    // trimming the right side removes it before the comparison.
    if (TrimRight(std::string_view(text).substr(start, end - start)) == line) ++count;
    // For a last line without a line feed this goes one past the size, which ends the loop.
    start = end + 1;
  }
  return count;
}

template <class TRecord>
bool SortedByName(const std::vector<TRecord>& records) {
  // Equal names are accepted, because is_sorted fails only when a record is less than the one
  // before it.
  return std::is_sorted(records.begin(), records.end(),
                        [](const TRecord& a, const TRecord& b) { return CompareNoCase(a.name, b.name) < 0; });
}

// Only the types the reader knows survive a save; the others come back as 0.
std::vector<CSkill> AfterSaving(std::vector<CSkill> skills) {
  for (CSkill& skill : skills)
    if (skill.type < kSkillTypeSpell || skill.type > kSkillTypeHerb) skill.type = kSkillTypeUnknown;
  return skills;
}

// GoogleTest finds this by argument type and shows the file name for a parameter; without it, a
// failure would print the raw bytes of the struct.
void PrintTo(const SCorpusFile& file, std::ostream* out) { *out << file.file; }

class CorpusRoundTripTest : public ::testing::TestWithParam<SCorpusFile> {};

TEST_P(CorpusRoundTripTest, LoadSaveLoadKeepsTheTable) {
  std::string corpus = testsupport::CorpusDir();
  // The corpus is optional, so the test is skipped rather than failed where there is none.
  if (corpus.empty()) GTEST_SKIP() << "no corpus";
  const SCorpusFile& file = GetParam();
  std::string path = corpus + "/smaug14/" + file.file;

  CHeadlessWorkspace first;
  ASSERT_TRUE(file.load(first, path)) << ::testing::PrintToString(first.Prompter().Texts());
  const CServerTables& loaded = first.serverData;
  // Each run fills just one of the three tables, so the sum is the record count of the file under
  // test.
  size_t records = loaded.skills.size() + loaded.commands.size() + loaded.socials.size();
  // The count is taken from the text itself, independent of the reader, so a record dropped during
  // the load shows up here.
  EXPECT_EQ(records, CountLines(testsupport::ReadFile(path), file.section));
  EXPECT_TRUE(SortedByName(loaded.skills) && SortedByName(loaded.commands) && SortedByName(loaded.socials));

  std::string dir = testsupport::TempDir();
  ASSERT_TRUE(file.write(first, dir + "/once.dat"));
  CHeadlessWorkspace second;
  ASSERT_TRUE(file.load(second, dir + "/once.dat"));
  // Only skills need an adjusted expectation, because a type outside the known range is not kept
  // by the save. Commands and socials must come back exactly.
  EXPECT_EQ(second.serverData.skills, AfterSaving(loaded.skills));
  EXPECT_EQ(second.serverData.commands, loaded.commands);
  EXPECT_EQ(second.serverData.socials, loaded.socials);

  // The second save is compared with the first, not with the corpus file, whose layout may differ
  // from what the writer produces.
  ASSERT_TRUE(file.write(second, dir + "/twice.dat"));
  EXPECT_EQ(testsupport::ReadFile(dir + "/twice.dat"), testsupport::ReadFile(dir + "/once.dat"));
}

INSTANTIATE_TEST_SUITE_P(Smaug, CorpusRoundTripTest, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<SCorpusFile>& test) {
                           // Skips the "#", giving names such as "SKILL"; GoogleTest allows only
                           // letters, digits and underscores in a test name.
                           return std::string(test.param.section + 1);
                         });

}  // namespace
