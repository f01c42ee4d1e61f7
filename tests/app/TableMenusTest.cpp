// The Skills, Commands and Socials menus' Edit commands, driven from the main window as an
// administrator would: edit the tables, save them, and the files read back hold exactly
// what was changed.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "analysis/HeadlessWorkspace.h"
#include "app/MainFrame.h"
#include "app/TarnwickApp.h"
#include "serverdata/ServerDataFiles.h"
#include "serverdata/TableEdits.h"
#include "support/QtTestFiles.h"
#include "views/SkillsSheet.h"
#include "views/TableEditDlgs.h"
#include "views/TableListDlgs.h"

#include "support/EditorTestBase.h"
#include "support/ModalScript.h"

namespace {

// Runs the action on the next turn of the event loop, so a script step returns before the click it
// ordered opens another dialog, and the script is free to answer that one. If the context is
// destroyed first, the action is dropped.
void Later(QObject* context, std::function<void()> action) { QTimer::singleShot(0, context, std::move(action)); }

// The label must match in full, with its "&" and colon. The result is null when the control is not
// a line edit, and callers use it unchecked.
QLineEdit* Line(CTableFieldForm* form, const char* label) { return qobject_cast<QLineEdit*>(form->Control(label)); }

// Selects the row whose column holds the text, then presses the button.
void PressOnRow(CTableListDlg* list, int column, const QString& text, QPushButton* button) {
  // The text has to be in the column: without a match the current row stays as it was. Of several
  // equal rows the last one is taken.
  for (int row = 0; row < list->List()->topLevelItemCount(); ++row)
    if (list->List()->topLevelItem(row)->text(column) == text) list->List()->setCurrentItem(list->List()->topLevelItem(row));
  Later(list, [button] { button->click(); });
}

void CloseLater(QDialog* dialog) { Later(dialog, [dialog] { dialog->accept(); }); }

// The tables to edit: the stock SMAUG files when the corpus is there, else the example world's.
std::string TablesDir(qttestfiles::ECorpus& state) {
  // The state tells the caller whether a corpus was found. Both results end in a slash, so a file
  // name can be appended directly.
  std::string corpus = qttestfiles::CorpusDir(state);
  return corpus.empty() ? std::string(TARNWICK_SOURCE_DIR) + "/examples/smaug/" : corpus + "/smaug14/";
}

// The tables must contain a spell, since the result of the search is used as it is. The reference
// points into them and is good only while they are unchanged.
const CSkill& FirstSpell(const CServerTables& tables) {
  return *std::find_if(tables.skills.begin(), tables.skills.end(),
                       [](const CSkill& skill) { return skill.type == kSkillTypeSpell; });
}

}  // namespace

// QtTest calls init and cleanup around each test, so each one starts and stops an application of
// its own.
class TableMenusTest : public CEditorTestBase {
  Q_OBJECT

 private slots:
  void initTestCase() { UseOwnSettings(); }

  void init() {
    StartApp();
    CServerTables& tables = app_->Workspace().serverData;
    // Assigned through the reference, this empties the workspace's own tables along with their
    // changed flags, whatever the start may have loaded.
    tables = CServerTables{};
  }

  void cleanup() { StopApp(); }

  void editCommandsNeedTheirTables() {
    for (const char* action : {"skillsEdit", "commandsEdit", "socialsEdit"}) QVERIFY2(!Enabled(action), action);
    qttestfiles::ECorpus state = qttestfiles::ECorpus::Absent;
    QVERIFY(LoadSocialsFile(app_->Workspace(), TablesDir(state) + "socials.dat"));
    // Loading makes the table editable but is not a change, so there is nothing to save yet.
    QVERIFY(Enabled("socialsEdit") && !Enabled("socialsSave"));
    QCOMPARE(Frame().Action("socialsEdit")->text(), QString("&Edit socials..."));
  }

  // With its last skill deleted the table is empty: nothing left to edit, but exiting still
  // asks to save it, and Cancel keeps the program running.
  void deletingTheLastSkill() {
    QString path = files_.filePath("one-skill.dat");
    qttestfiles::WriteBytes(path, "#SKILL\nName tarnweed~\nType Herb\nSlot 411\nEnd\n\n#END\n");
    QVERIFY(LoadSkillsFile(app_->Workspace(), path.toStdString()));
    Frame().show();
    CModalScript script;
    // The button opens the confirmation, which is the next step; the list stays open beneath it.
    script.Then<CSkillsListDlg>([](CSkillsListDlg* list) { PressOnRow(list, 1, "tarnweed", list->DeleteButton()); });
    script.ThenMessage(QMessageBox::Yes);
    // This is the same list window again. The script skips only the widget it acted on last, and
    // that was the message box, so the list is taken as new.
    script.Then<CSkillsListDlg>([](CSkillsListDlg* list) { CloseLater(list); });
    Trigger("skillsEdit");
    QTRY_VERIFY(script.Done());
    QCOMPARE(script.messages, QStringList{"OK to delete the Herb \"tarnweed\"?"});
    QVERIFY(app_->Workspace().serverData.skills.empty());
    QVERIFY(!Enabled("skillsEdit") && Enabled("skillsLoad"));

    // Queued before the trigger, because exiting waits in the question until it is answered.
    script.ThenMessage(QMessageBox::Cancel);
    Frame().Action("fileExit")->trigger();
    QTRY_VERIFY(script.Done());
    // The script is used a second time and still holds the earlier confirmation, so the new
    // question is the last entry.
    QCOMPARE(script.messages.last(), QString("Skills file has changed. Save it?"));
    QVERIFY(Frame().isVisible());
    // Clears the unsaved change, so that stopping the application in cleanup does not ask again
    // when no script is there to answer.
    app_->Workspace().serverData.skillsChanged = false;
  }

  // The administrator adds a social, changes a spell's mana and a command's level, and saves
  // the three files; read back, they hold the tables as loaded with exactly those changes.
  void editSaveAndReload() {
    CWorkspace& workspace = app_->Workspace();
    qttestfiles::ECorpus state = qttestfiles::ECorpus::Absent;
    const std::string dir = TablesDir(state);
    // A corpus that was named but is not there fails the test, so it cannot pass quietly on the
    // example files.
    if (state == qttestfiles::ECorpus::NamedButMissing) QFAIL("TARNWICK_CORPUS names a folder that is not there");
    QVERIFY(LoadSkillsFile(workspace, dir + "skills.dat") && LoadCommandsFile(workspace, dir + "commands.dat") &&
            LoadSocialsFile(workspace, dir + "socials.dat"));
    // A copy taken before any edit. The same changes are made to it by hand further down, and it
    // is then compared with what the saved files hold.
    CServerTables expected = workspace.serverData;
    const QString spell = QString::fromStdString(FirstSpell(expected).name);
    const QString command = QString::fromStdString(expected.commands.front().name);
    Frame().show();

    CModalScript script;
    // Adding opens the edit dialog from within the list, so the press is put off until this step
    // has returned.
    script.Then<CSocialsListDlg>([](CSocialsListDlg* list) { Later(list, [list] { list->AddButton()->click(); }); });
    script.Then<CEditSocialDlg>([](CEditSocialDlg* edit) {
      Line(edit->Form(), "&Name:")->setText("tarnwave");
      Line(edit->Form(), "Char no-arg:")->setText("You wave across the tarn.");
      Line(edit->Form(), "Others no-arg:")->setText("$n waves across the tarn.");
      CloseLater(edit);
    });
    // Closing the edit dialog brings the list back, and it must be closed as well before the
    // trigger below can return.
    script.Then<CSocialsListDlg>([](CSocialsListDlg* list) { CloseLater(list); });
    Trigger("socialsEdit");
    QTRY_VERIFY(script.Done());

    // Skills have their name in column 1, while the commands list below has it in column 0.
    script.Then<CSkillsListDlg>([spell](CSkillsListDlg* list) { PressOnRow(list, 1, spell, list->EditButton()); });
    script.Then<CSkillsSheet>([](CSkillsSheet* sheet) {
      Line(sheet->PageForm(0), "Min mana:")->setText("77");
      CloseLater(sheet);
    });
    script.Then<CSkillsListDlg>([](CSkillsListDlg* list) { CloseLater(list); });
    Trigger("skillsEdit");
    QTRY_VERIFY(script.Done());

    script.Then<CCommandsListDlg>([command](CCommandsListDlg* list) {
      PressOnRow(list, 0, command, list->EditButton());
    });
    script.Then<CEditCommandDlg>([](CEditCommandDlg* edit) {
      Line(edit->Form(), "&Level:")->setText("3");
      CloseLater(edit);
    });
    script.Then<CCommandsListDlg>([](CCommandsListDlg* list) { CloseLater(list); });
    Trigger("commandsEdit");
    QTRY_VERIFY(script.Done());

    // The order is that of the save actions below, socials, skills, commands, and the reloading
    // picks its files by the same indexes.
    const QString saved[] = {files_.filePath("socials.dat"), files_.filePath("skills.dat"),
                             files_.filePath("commands.dat")};
    const char* saveActions[] = {"socialsSave", "skillsSave", "commandsSave"};
    for (size_t i = 0; i < std::size(saved); ++i) {
      QString path = saved[i];
      script.Then<QFileDialog>([path](QFileDialog* dialog) { ChooseFile(dialog, path); });
      Trigger(saveActions[i]);
      QTRY_VERIFY(script.Done());
      // A finished save clears the table's changed state, which disables its save command again.
      QVERIFY2(!Enabled(saveActions[i]), saveActions[i]);
    }

    CSocial social;
    social.name = "tarnwave";
    social.charNoArg = "You wave across the tarn.";
    social.othersNoArg = "$n waves across the tarn.";
    // Goes through the program's own insertion, so the new social stands at the same place as the
    // one added in the dialog.
    AddTableEntry(expected, social);
    std::find_if(expected.skills.begin(), expected.skills.end(), [&](const CSkill& s) {
      return s.name == spell.toStdString();
    })->mana = 77;
    expected.commands.front().level = 3;

    // A workspace that shares nothing with the application, so what it holds can only have come
    // from the saved files.
    CHeadlessWorkspace reloaded;
    QVERIFY(LoadSkillsFile(reloaded, saved[1].toStdString()) && LoadCommandsFile(reloaded, saved[2].toStdString()) &&
            LoadSocialsFile(reloaded, saved[0].toStdString()));
    QVERIFY(reloaded.serverData.socials == expected.socials);
    QVERIFY(reloaded.serverData.commands == expected.commands);
    // Compared first, because the loop below indexes both lists by the length of the expected one.
    QCOMPARE(reloaded.serverData.skills.size(), expected.skills.size());
    for (size_t i = 0; i < expected.skills.size(); ++i) {
      CSkill want = expected.skills[i];
      // Types the file cannot name read back as 0.
      if (want.type > kSkillTypeHerb) want.type = kSkillTypeUnknown;
      QVERIFY2(reloaded.serverData.skills[i] == want, want.name.c_str());
    }
    // Each file keeps the line ends it was read with.
    for (const char* name : {"skills.dat", "commands.dat", "socials.dat"}) {
      // One CR LF anywhere marks the file read as having such line ends, and the saved copy must
      // give the same answer.
      bool crlf = qttestfiles::ReadBytes(QString::fromStdString(dir + name)).find("\r\n") != std::string::npos;
      QCOMPARE(qttestfiles::ReadBytes(files_.filePath(name)).find("\r\n") != std::string::npos, crlf);
    }
  }
};

QTEST_MAIN(TableMenusTest)
#include "TableMenusTest.moc"
