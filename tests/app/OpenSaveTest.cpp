// The open and save workflow without windows: type settling, the fatal-read message, the
// type-change question, the save-modified question, warnings text and Open Area List.
#include <gtest/gtest.h>

#include "analysis/HeadlessWorkspace.h"
#include <optional>

#include "formats/OpenSave.h"
#include "model/FormConversion.h"
#include "model/ItemWarnings.h"
#include "model/TarnwickDoc.h"
#include "support/TestSupport.h"

namespace {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// A small SMAUG area whose reset names a mobile that does not exist: one load warning.
const char* const kSmallArea =
    "#AREA Reed Hollow~\n\n"
    "#ROOMS\n#5000\nA hollow among reeds~\nReeds.\n~\n0 0 1\nS\n#0\n\n"
    "#RESETS\nM 0 5999 1 5000\nS\n\n#$\n";

// The default text loads but leaves a warning, so a test that needs an unreadable file or other
// rooms passes its own text. The path returned is the one the document later compares with on a
// save.
std::string WriteArea(const std::string& name, const char* text = kSmallArea) {
  std::string path = TempDir() + "/" + name;
  WriteFile(path, text);
  return path;
}

// Gives every test a fresh workspace whose prompter takes its answers from queues the test fills
// beforehand and keeps what it was asked to show.
class OpenSaveTest : public ::testing::Test {
 protected:
  CHeadlessWorkspace workspace;
  // A reference into the workspace above, so the workspace has to stay declared first: members are
  // initialised in the order of declaration.
  CRecordingPrompter& prompter = workspace.Prompter();
};

TEST_F(OpenSaveTest, TypeIsAskedOnlyWhenUnsetAndCancelOpensNothing) {
  std::string path = WriteArea("hollow.are");
  CTarnwickDoc asked(workspace);
  asked.areaType = EAreaType::Unset;
  prompter.areaTypes.push_back(EAreaType::Unset);  // Cancel
  EXPECT_FALSE(OpenAreaDocument(asked, path));
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_TRUE(asked.roomList.empty());

  // A device is refused at once, before the type is asked.
  CTarnwickDoc device(workspace);
  device.areaType = EAreaType::Unset;
  prompter.areaTypes.push_back(EAreaType::Smaug);
  EXPECT_FALSE(OpenAreaDocument(device, "/dev/zero"));
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Unable to open area file: /dev/zero\nNot a regular file but a device"});
  // Asking would have taken the answer from the queue, so one entry left over shows that the
  // device was refused before the question.
  EXPECT_EQ(prompter.areaTypes.size(), 1u) << "the type was asked";
  prompter.areaTypes.clear();
  prompter.messages.clear();

  // With the queues emptied and a type already set, this document has to open without an answer
  // from anyone.
  CTarnwickDoc preset(workspace);
  preset.areaType = EAreaType::Smaug;
  ASSERT_TRUE(OpenAreaDocument(preset, path));
  EXPECT_EQ(preset.pathName, path);
  EXPECT_EQ(preset.title, "hollow.are");
  EXPECT_EQ(preset.roomList.size(), 1u);
  // Filling the document from the file does not count as a change, so closing it straight away has
  // nothing to save.
  EXPECT_FALSE(preset.IsModified());
}

TEST_F(OpenSaveTest, UnreadableFormEndsWithUnexpectedFileFormat) {
  std::string path = WriteArea("broken.are", "#AREA Broken~\n#NOSUCHSECTION\n");
  CTarnwickDoc doc(workspace);
  doc.areaType = EAreaType::Smaug;
  EXPECT_FALSE(OpenAreaDocument(doc, path));
  // The earlier messages are left open in number and wording beyond this minimum; only the closing
  // one is pinned.
  ASSERT_GE(prompter.messages.size(), 3u);
  EXPECT_EQ(prompter.messages.back().text, "Unexpected file format.");
}

TEST_F(OpenSaveTest, TypeChangeQuestionOnlyForSaveOverOwnFile) {
  std::string path = WriteArea("hollow.are");
  CTarnwickDoc doc(workspace);
  doc.areaType = EAreaType::Smaug;
  ASSERT_TRUE(OpenAreaDocument(doc, path));
  std::string original = ReadFile(path);
  // Setting the field leaves the document's path and contents alone, so the next save goes over
  // its own file in another type, which is what raises the question.
  doc.areaType = EAreaType::Rom;
  doc.SetModifiedFlag();

  prompter.answers.push_back(EAnswer::No);
  EXPECT_FALSE(SaveAreaDocument(doc, path));
  // An ASSERT because the lines below index the first message; an EXPECT would let them read past
  // an empty list.
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text,
            "You have changed the type of this area from SMAUG to ROM.\n\nYou are advised to do a \"Save As\" and "
            "save under a different name as some features of areas are not common to both area types.\n\nDo you "
            "wish to continue with the save?");
  EXPECT_EQ(prompter.messages[0].icon, EIcon::Question);
  EXPECT_EQ(prompter.messages[0].buttons, EButtons::YesNo);
  // The question comes before anything is written: after No the file still holds its old bytes and
  // the document still counts as modified.
  EXPECT_EQ(ReadFile(path), original);
  EXPECT_TRUE(doc.IsModified());

  // Save As elsewhere asks nothing; a later save over that (now current) path asks again.
  std::string other = TempDir() + "/hollow_rom.are";
  EXPECT_TRUE(SaveAreaDocument(doc, other));
  EXPECT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(doc.pathName, other);
  // The area is ROM before and after the save above, yet saving over that path asks again: a save
  // under another name does not settle the type change.
  prompter.answers.push_back(EAnswer::Yes);
  EXPECT_TRUE(SaveAreaDocument(doc, other));
  EXPECT_EQ(prompter.messages.size(), 2u);
}

TEST_F(OpenSaveTest, RefusingFormBlocksSaveButOnlyClosingSilently) {
  std::string path = WriteArea("hollow.are");
  CTarnwickDoc doc(workspace);
  doc.areaType = EAreaType::Smaug;
  ASSERT_TRUE(OpenAreaDocument(doc, path));
  doc.SetModifiedFlag();
  // Stands in for a form that will not hand over its contents; the save calls it first and gives
  // up when it returns false.
  auto refuse = [] { return false; };
  EXPECT_FALSE(SaveAreaDocument(doc, path, refuse));
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Document not saved."});
  // Closing meets the same refusal without a word: the count below stays at one, so not even the
  // "Save changes" question was put.
  EXPECT_FALSE(SaveModifiedDocument(doc, refuse));
  EXPECT_EQ(prompter.messages.size(), 1u);
}

// Save As offers the forms as its file types, on the area's own; the other one converts the
// area and lists what it could not carry over among the save's warnings.
TEST_F(OpenSaveTest, SaveAsInTheOtherFormConvertsTheArea) {
  // The room has a flag, a sector and an exit in direction 6, so that one save shows both a value
  // written differently and something ROM cannot hold.
  std::string path = WriteArea("hollow.are",
                               "#AREA Reed Hollow~\n\n#ROOMS\n#5000\nA hollow~\nReeds.\n~\n0 4 6\n"
                               "D6\n~\n~\n0 -1 5000\nS\n#0\n\n#$\n");
  CTarnwickDoc doc(workspace);
  doc.areaType = EAreaType::Smaug;
  ASSERT_TRUE(OpenAreaDocument(doc, path));
  std::string romPath = TempDir() + "/hollow-rom.are";
  prompter.fileNames = {romPath};
  prompter.filterChoices = {1};  // "ROM area"
  std::optional<EAreaType> asked;
  // Notes the form it was given before converting, so the test can tell which form was asked for,
  // and later that the callback was not called at all.
  auto convert = [&](EAreaType form, CItemWarnings& warnings) {
    asked = form;
    ConvertAreaForm(doc, form, warnings);
    return true;
  };
  ASSERT_TRUE(SaveAreaDocumentAs(doc, {}, convert));
  EXPECT_EQ(asked, EAreaType::Rom);
  EXPECT_EQ(doc.areaType, EAreaType::Rom);
  EXPECT_EQ(doc.pathName, romPath);
  std::string saved = ReadFile(romPath);
  // The ROM header carries a file name line, and it is the new name, not hollow.are from which the
  // area was read.
  EXPECT_TRUE(saved.starts_with("#AREA\nhollow-rom.are~\nReed Hollow~\n")) << saved;
  // ROM writes flags as letters, A for 1, B for 2, C for 4, so the room's "0 4 6" has to come out
  // as "0 C 6".
  EXPECT_NE(saved.find("\n0 C 6\n"), std::string::npos) << "no mob, water swim: " << saved;
  EXPECT_NE(doc.warnings.find("Exit direction 6 has no ROM counterpart, exit not saved"), std::string::npos)
      << doc.warnings;

  // "All files" keeps the area's own form; no conversion is asked for.
  asked.reset();
  prompter.fileNames = {romPath};
  prompter.filterChoices = {2};
  ASSERT_TRUE(SaveAreaDocumentAs(doc, {}, convert));
  EXPECT_FALSE(asked);
  EXPECT_EQ(doc.areaType, EAreaType::Rom);
}

TEST_F(OpenSaveTest, SaveModifiedAnswers) {
  std::string path = WriteArea("hollow.are");
  // The answer given, the value SaveModifiedDocument must return, and whether the renamed area
  // must reach the disk. No and Cancel both leave the file alone and differ only in whether the
  // document may close.
  struct SCase {
    EAnswer answer;
    bool closes;
    bool written;
  };
  const SCase cases[] = {{EAnswer::Yes, true, true}, {EAnswer::No, true, false}, {EAnswer::Cancel, false, false}};
  for (const SCase& c : cases) {
    // The Yes case leaves "Renamed Hollow" in the file; without fresh text the No case after it
    // would look as if it had written too.
    WriteFile(path, kSmallArea);
    CTarnwickDoc doc(workspace);
    doc.areaType = EAreaType::Smaug;
    ASSERT_TRUE(OpenAreaDocument(doc, path));
    doc.areaHeader->name = "Renamed Hollow";
    doc.SetModifiedFlag();
    // The prompter is shared by all the passes, so its messages are dropped here to let each pass
    // count exactly one question.
    prompter.messages.clear();
    prompter.answers.push_back(c.answer);
    EXPECT_EQ(SaveModifiedDocument(doc), c.closes);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "Save changes to hollow.are?");
    EXPECT_EQ(ReadFile(path).find("Renamed Hollow") != std::string::npos, c.written);
  }
}

TEST_F(OpenSaveTest, WarningsReportAndShowWarningsSetting) {
  std::string path = WriteArea("hollow.are");
  CTarnwickDoc doc(workspace);
  doc.areaType = EAreaType::Smaug;
  ASSERT_TRUE(OpenAreaDocument(doc, path));
  ASSERT_FALSE(doc.warnings.empty());
  std::string report = WarningsReport(doc, "hollow.are");
  // A reverse search starting at 0 can match only at the very beginning, so this tests for a
  // prefix.
  EXPECT_EQ(report.rfind("Problems loading area: hollow.are\r\n\r\n", 0), 0u);
  EXPECT_NE(report.find("5999"), std::string::npos);
  EXPECT_TRUE(report.ends_with("\r\nPress <Esc> to dismiss this window"));
  EXPECT_TRUE(WantsWarningsWindow(doc));
  // The document still has its warnings here, so it is the setting alone that now keeps the window
  // away.
  SetShowWarnings(workspace.Settings(), false);
  EXPECT_FALSE(WantsWarningsWindow(doc));
}

class OpenAreaListTest : public OpenSaveTest {
 protected:
  std::vector<std::string> opened;
  // Keeps the opened documents alive until the test ends, as open windows would, so that a later
  // line naming the same area meets it already open.
  std::vector<std::unique_ptr<CTarnwickDoc>> docs;

  int Run() {
    return OpenAreaList(workspace, [this](const std::string& path, EAreaType type) {
      // Recorded before the attempt, so the list shows every path the callback was given,
      // including one that fails to open.
      opened.push_back(path);
      auto doc = std::make_unique<CTarnwickDoc>(workspace);
      doc->areaType = type;
      bool ok = OpenAreaDocument(*doc, path);
      if (ok) docs.push_back(std::move(doc));
      return ok;
    });
  }
};

TEST_F(OpenAreaListTest, OpensEachNamedAreaOnceBesideTheList) {
  std::string dir = TempDir();
  WriteFile(dir + "/one.are", kSmallArea);
  WriteFile(dir + "/two.are", kSmallArea);
  WriteFile(dir + "/area.lst", "one.are\nONE.ARE\ntwo.are\n$\n");  // an open area counts without case
  prompter.fileNames.push_back(dir + "/area.lst");
  EXPECT_EQ(Run(), 2);
  EXPECT_EQ(opened, (std::vector<std::string>{dir + "/one.are", dir + "/two.are"}));
  EXPECT_TRUE(ShowWarnings(workspace.Settings()));
  // The range counts the names in the list, the repeated one included: one.are, ONE.ARE and
  // two.are make 3 although only two are opened.
  EXPECT_EQ(workspace.Progress().calls.front(), "dialog Loading areas ... 0 3");
}

TEST_F(OpenAreaListTest, CancelStopsBeforeTheNextFileAndKeepsShowWarnings) {
  std::string dir = TempDir();
  WriteFile(dir + "/one.are", kSmallArea);
  WriteFile(dir + "/two.are", kSmallArea);
  WriteFile(dir + "/area.lst", "one.are\ntwo.are\n");
  workspace.Settings().SetInt("Global prefs", "Show warnings", 1);
  // The first area is already open when progress reaches 1, so the cancel takes effect before
  // two.are and the run returns 1.
  workspace.Progress().cancelAtPosition = 1;
  prompter.fileNames.push_back(dir + "/area.lst");
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(opened.size(), 1u);
  // The fallback of -1 tells a setting that was kept from one that was lost on the way out.
  EXPECT_EQ(workspace.Settings().GetInt("Global prefs", "Show warnings", -1), 1);
}

TEST_F(OpenAreaListTest, NothingToOpen) {
  std::string dir = TempDir();
  // The "$" line ends the list, so the name after it is not read and the list counts as empty.
  WriteFile(dir + "/area.lst", "$\none.are\n");
  prompter.fileNames.push_back(dir + "/area.lst");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"No lines with area file names (*.are) in them"});

  // With "Default area type" 0, cancelling the type question asks for no list at all.
  workspace.Settings().SetInt("Global prefs", "Default area type", 0);
  workspace.Settings().SetInt("Global prefs", "Show warnings", 0);
  prompter.areaTypes.push_back(EAreaType::Unset);
  EXPECT_EQ(Run(), 0);
  // The one dialog is from the first run; the second stopped at the type question before asking
  // for a file.
  EXPECT_EQ(prompter.fileDialogs.size(), 1u);
  EXPECT_EQ(workspace.Settings().GetInt("Global prefs", "Show warnings", -1), 0);
}

}  // namespace
