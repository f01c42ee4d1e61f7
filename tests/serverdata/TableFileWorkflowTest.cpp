// Load, save and close behave alike for the three tables; each case runs over all three.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "analysis/HeadlessWorkspace.h"
#include "serverdata/ServerDataFiles.h"
#include "serverdata/ServerDataTestSupport.h"
#include "support/TestSupport.h"

namespace {

using serverdatatest::TempFile;

// Holds what differs between the tables: the functions to call, the texts to expect and a small
// valid file. The tests call through these pointers and so name no table themselves.
struct STableKind {
  const char* noun;
  bool (*load)(CServerDataContext&, const std::string&);
  bool (*askAndLoad)(CServerDataContext&);
  bool (*write)(CServerDataContext&, const std::string&);
  ESaveResult (*save)(CServerDataContext&);
  bool (*close)(CServerDataContext&);
  size_t (*size)(const CServerTables&);
  // A pointer to a member, not to one table's flag, so it works on the tables of whichever
  // workspace a test creates. In serverData.*kind.changed the dots bind first, so no brackets are
  // needed.
  bool CServerTables::*changed;
  const char* openTitle;
  const char* openFilter;
  const char* saveTitle;
  const char* question;
  const char* oneRecord;  // a file with one record
};

// The values follow the member order of STableKind, so a member added in the middle needs a value
// at the same place in each row. The lambdas capture nothing, which lets them convert to plain
// function pointers.
const STableKind kKinds[] = {
    {"skills", LoadSkillsFile, AskAndLoadSkillsFile, WriteSkillsFile, SaveSkillsFile, CloseSkillsFile,
     [](const CServerTables& t) { return t.skills.size(); }, &CServerTables::skillsChanged,
     "Select skills file", "Skills table files (*.dat)|*.dat||", "Skills file", "Skills file has changed. Save it?",
     "#SKILL\nName fireball~\nSlot 26\nEnd\n#END\n"},
    {"commands", LoadCommandsFile, AskAndLoadCommandsFile, WriteCommandsFile, SaveCommandsFile, CloseCommandsFile,
     [](const CServerTables& t) { return t.commands.size(); }, &CServerTables::commandsChanged,
     "Select commands file", "Commands files (*.dat)|*.dat||", "Commands file",
     "Commands file has changed. Save it?", "#COMMAND\nName look~\nCode do_look\nEnd\n#END\n"},
    {"socials", LoadSocialsFile, AskAndLoadSocialsFile, WriteSocialsFile, SaveSocialsFile, CloseSocialsFile,
     [](const CServerTables& t) { return t.socials.size(); }, &CServerTables::socialsChanged,
     "Select socials file", "Socials files (*.dat)|*.dat||", "Socials file", "Socials file has changed. Save it?",
     "#SOCIAL\nName bow~\nCharNoArg You bow.~\nEnd\n#END\n"},
};

// GoogleTest finds this by the namespace of STableKind and prints the noun in failure messages, in
// place of a dump of the struct's bytes.
void PrintTo(const STableKind& kind, std::ostream* out) { *out << kind.noun; }

class TableFileWorkflowTest : public ::testing::TestWithParam<STableKind> {
 protected:
  // Refers to the parameter of the running test. GoogleTest sets it before it builds the fixture,
  // so it can be read in a member initializer.
  const STableKind& kind = GetParam();
  CHeadlessWorkspace workspace;

  // Loads the one-record file and marks the table changed, as an edit would.
  void LoadChangedTable() {
    // An ASSERT leaves the function it stands in, so it needs a void function; this helper hands
    // nothing back for that reason.
    ASSERT_TRUE(kind.load(workspace, TempFile(kind.oneRecord)));
    ASSERT_EQ(kind.size(workspace.serverData), 1u);
    workspace.serverData.*kind.changed = true;
  }
};

TEST_P(TableFileWorkflowTest, LoadAsksForAnExistingFileAndShowsProgress) {
  std::string path = TempFile(kind.oneRecord);
  // The prompter hands out these names in place of a file dialog. With none queued, the dialog
  // counts as cancelled, which the end of this test relies on.
  workspace.Prompter().fileNames = {path};
  ASSERT_TRUE(kind.askAndLoad(workspace));
  EXPECT_EQ(kind.size(workspace.serverData), 1u);
  EXPECT_FALSE(workspace.serverData.*kind.changed);

  ASSERT_EQ(workspace.Prompter().fileDialogs.size(), 1u);
  const SFileDialog& dialog = workspace.Prompter().fileDialogs[0];
  EXPECT_EQ(dialog.title, kind.openTitle);
  EXPECT_EQ(dialog.defaultName, std::string(kind.noun) + ".dat");
  EXPECT_EQ(dialog.filter, kind.openFilter);
  EXPECT_TRUE(dialog.mustExist);

  const std::vector<std::string>& calls = workspace.Progress().calls;
  ASSERT_FALSE(calls.empty());
  // The number is the file's size in bytes, the full length of the progress; the skills record
  // gives "begin Loading skills 39".
  EXPECT_EQ(calls.front(), "begin Loading " + std::string(kind.noun) + " " + std::to_string(std::string(kind.oneRecord).size()));
  EXPECT_EQ(calls.back(), "end");
  EXPECT_EQ(workspace.Prompter().waitCursorDepth, 0);

  // Cancelling the dialog loads nothing and says nothing.
  CHeadlessWorkspace cancelled;
  EXPECT_FALSE(kind.askAndLoad(cancelled));
  EXPECT_EQ(kind.size(cancelled.serverData), 0u);
  EXPECT_TRUE(cancelled.Prompter().messages.empty());
}

TEST_P(TableFileWorkflowTest, MissingFileIsReported) {
  std::string path = testsupport::TempDir() + "/absent.dat";
  EXPECT_FALSE(kind.load(workspace, path));
  // A file that can't be opened gives one message, with no line position, since nothing was read.
  ASSERT_EQ(workspace.Prompter().messages.size(), 1u);
  EXPECT_EQ(workspace.Prompter().messages[0].text, "Unable to open " + std::string(kind.noun) + " file: " + path);
  EXPECT_EQ(workspace.Prompter().messages[0].icon, EIcon::Exclamation);
  EXPECT_EQ(workspace.Prompter().waitCursorDepth, 0);
}

TEST_P(TableFileWorkflowTest, FailedLoadKeepsWhatTheTableHeldBefore) {
  LoadChangedTable();
  std::string bad = kind.oneRecord;
  // The record before the bad section stays whole, so the load fails only after it has read one
  // good record.
  bad.replace(bad.find("#END"), 4, "#junk");
  EXPECT_FALSE(kind.load(workspace, TempFile(bad, "bad.dat")));
  // The file's complete record was appended before the failure and is taken back.
  EXPECT_EQ(kind.size(workspace.serverData), 1u);
  EXPECT_TRUE(workspace.serverData.*kind.changed);
}

TEST_P(TableFileWorkflowTest, SaveAsksForTheNameAndClearsTheChangedMark) {
  LoadChangedTable();
  // No file name is queued yet, so the save dialog is cancelled. That is a result of its own,
  // separate from a failed write, and the changed mark stays on.
  EXPECT_EQ(kind.save(workspace), ESaveResult::Cancelled);
  EXPECT_TRUE(workspace.serverData.*kind.changed);

  std::string path = testsupport::TempDir() + "/saved.dat";
  workspace.Prompter().fileNames = {path};
  EXPECT_EQ(kind.save(workspace), ESaveResult::Saved);
  EXPECT_FALSE(workspace.serverData.*kind.changed);
  EXPECT_TRUE(workspace.Prompter().messages.empty());

  // The cancelled attempt above opened a dialog as well, so the one that led to the save is at
  // index 1.
  ASSERT_EQ(workspace.Prompter().fileDialogs.size(), 2u);
  const SFileDialog& dialog = workspace.Prompter().fileDialogs[1];
  EXPECT_EQ(dialog.title, kind.saveTitle);
  EXPECT_EQ(dialog.defaultName, std::string(kind.noun) + ".dat");
  EXPECT_EQ(dialog.defaultExtension, "dat");
  EXPECT_EQ(dialog.filter, "Data files (*.dat)|*.dat||");
  EXPECT_TRUE(dialog.overwritePrompt);

  // What was saved loads back to the same table.
  CHeadlessWorkspace reread;
  ASSERT_TRUE(kind.load(reread, path));
  // All three tables are compared whichever kind is running, so a load that also filled one of the
  // other two would show.
  EXPECT_EQ(reread.serverData.skills, workspace.serverData.skills);
  EXPECT_EQ(reread.serverData.commands, workspace.serverData.commands);
  EXPECT_EQ(reread.serverData.socials, workspace.serverData.socials);
}

TEST_P(TableFileWorkflowTest, FailedWriteSaysWhyAndKeepsTheChangedMark) {
  LoadChangedTable();
  // The folder doesn't exist, so the file can't be created. The message must hold both the path
  // and the system's reason.
  std::string path = testsupport::TempDir() + "/no such folder/table.dat";
  workspace.Prompter().fileNames = {path};
  EXPECT_EQ(kind.save(workspace), ESaveResult::Failed);
  EXPECT_TRUE(workspace.serverData.*kind.changed);
  std::vector<std::string> texts = workspace.Prompter().Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find(path), std::string::npos) << texts[0];
  EXPECT_NE(texts[0].find("No such file or directory"), std::string::npos) << texts[0];
}

TEST_P(TableFileWorkflowTest, CloseOffersToSaveAChangedTable) {
  const std::string goodPath = testsupport::TempDir() + "/closing.dat";
  const std::string badPath = testsupport::TempDir() + "/missing/closing.dat";
  struct SCase {
    const char* what;
    bool changed;
    EAnswer answer;
    std::string saveAs;  // empty: the save dialog is cancelled
    bool closed;
    bool written;
  };
  // Closing empties the table in three cases: it was unchanged, the answer was No, or the save
  // succeeded. A cancelled or failed save after Yes must stop the close, or the edits would be
  // lost.
  const SCase cases[] = {
      {"unchanged closes without asking", false, EAnswer::Yes, "", true, false},
      {"No discards", true, EAnswer::No, "", true, false},
      {"Cancel keeps everything", true, EAnswer::Cancel, "", false, false},
      {"Yes then Cancel in the save dialog keeps the table", true, EAnswer::Yes, "", false, false},
      {"Yes saves, then closes", true, EAnswer::Yes, goodPath, true, true},
      {"Yes with a failing save keeps the table", true, EAnswer::Yes, badPath, false, false},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.what);
    CHeadlessWorkspace closing;
    ASSERT_TRUE(kind.load(closing, TempFile(kind.oneRecord)));
    closing.serverData.*kind.changed = c.changed;
    // The answer is queued for the unchanged table too, where it must stay unused because no
    // question is asked.
    closing.Prompter().answers = {c.answer};
    closing.Prompter().fileNames = {c.saveAs};

    EXPECT_EQ(kind.close(closing), c.closed);
    EXPECT_EQ(kind.size(closing.serverData), c.closed ? 0u : 1u);
    // The mark goes together with the table: closing clears it, even after No, and a table that
    // stays open keeps it. The cases that stay open all start out changed, so one comparison is
    // enough.
    EXPECT_EQ(closing.serverData.*kind.changed, !c.closed);
    const auto& messages = closing.Prompter().messages;
    if (c.changed) {
      ASSERT_FALSE(messages.empty());
      // Looks at the first message and not at the count, because a failing save adds its own
      // message after the question.
      EXPECT_EQ(messages[0].text, kind.question);
      EXPECT_EQ(messages[0].icon, EIcon::Question);
      EXPECT_EQ(messages[0].buttons, EButtons::YesNoCancel);
    } else {
      EXPECT_TRUE(messages.empty());
    }
    // An empty path can't name a file, so access fails and the cancelled cases count as not
    // written.
    EXPECT_EQ(::access(c.saveAs.c_str(), F_OK) == 0, c.written);
    // The same path may be used again when the test runs for the next table, so a file left behind
    // could be taken for a new one.
    if (c.written) ::unlink(c.saveAs.c_str());
  }
}

// The noun becomes the last part of each test name, as in "MissingFileIsReported/skills".
// GoogleTest needs these parts to be unique and made of letters, digits or underscores, so a new
// kind needs a noun of that form.
INSTANTIATE_TEST_SUITE_P(Tables, TableFileWorkflowTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<STableKind>& test) { return std::string(test.param.noun); });

}  // namespace
