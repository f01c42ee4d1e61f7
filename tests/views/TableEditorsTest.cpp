// The skills, commands and socials editors under Qt's offscreen platform, over the example
// world's tables: the lists' Add, Edit, Delete and sorting, the entry dialogs' checks, the
// skill sheet's pages and affects, Cancel, and OK on every entry of the real tables.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>

#include "ViewsFixture.h"
#include "serverdata/TableEdits.h"
#include "support/QtTestFiles.h"
#include "views/RecordList.h"
#include "views/SkillsSheet.h"
#include "views/TableEditDlgs.h"
#include "views/TableListDlgs.h"

namespace {

// Runs the action once the script's step has returned: a dialog that opens a modal dialog of
// its own must not do so inside the step.
void Later(QObject* context, std::function<void()> action) { QTimer::singleShot(0, context, std::move(action)); }

// A step of the script that acts once the events in hand are done: a dialog that comes back
// after a nested one closes is seen before the code after the nested dialog has run.
template <class Dialog>
void ThenLater(CModalScript& script, std::function<void(Dialog*)> act) {
  // The timer has the dialog as its context, so if the dialog is destroyed before the event loop
  // comes round, the action is dropped instead of touching a dead object.
  script.Then<Dialog>([act](Dialog* dialog) { Later(dialog, [act, dialog] { act(dialog); }); });
}

// The key is the label as the form spells it, ampersand included. The label must name a line edit:
// for another kind of control the cast gives null, and the callers use the result unchecked.
QLineEdit* Line(CTableFieldForm* form, const char* label) { return qobject_cast<QLineEdit*>(form->Control(label)); }
QComboBox* Combo(CTableFieldForm* form, const char* label) { return qobject_cast<QComboBox*>(form->Control(label)); }

// The text must match an entry: findText() gives -1 for one that is not there, and setting index
// -1 leaves the combo without a choice.
void Choose(QComboBox* combo, const QString& text) { combo->setCurrentIndex(combo->findText(text)); }

// Reads the rows from top to bottom as they stand, so the result can be compared with an expected
// sort order.
QStringList Column(const QTreeWidget* list, int column) {
  QStringList texts;
  for (int row = 0; row < list->topLevelItemCount(); ++row) texts << list->topLevelItem(row)->text(column);
  return texts;
}

// First match from the top, compared exactly, case included. Null means that no row has the name,
// which is how the delete test shows that a row is gone.
QTreeWidgetItem* RowNamed(QTreeWidget* list, int column, const QString& name) {
  for (int row = 0; row < list->topLevelItemCount(); ++row)
    if (list->topLevelItem(row)->text(column) == name) return list->topLevelItem(row);
  return nullptr;
}

// Closes every message box that comes up and keeps its text: for code that should show none.
class CMessageCatcher : public QObject {
 public:
  // A modal box runs its own event loop inside the call that opened it, and the timer keeps firing
  // there. Rejecting the box ends that loop and lets the call return, so an unexpected message is
  // recorded instead of hanging the test.
  CMessageCatcher() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        messages << box->text();
        box->reject();
      }
    });
    timer_.start(5);
  }
  QStringList messages;

 private:
  QTimer timer_;
};

template <class TRecord>
const std::vector<TRecord>& Records(const CServerTables& tables) {
  return tables.*STableOf<TRecord>::records;
}

}  // namespace

// The tests change the tables through the dialogs, so each function needs a workspace of its own:
// init() loads the three example tables again and cleanup() drops them. The counts checked below
// (37 commands, 8 socials, 16 skills) are those of the example files.
class TableEditorsTest : public CViewsTestBase {
  Q_OBJECT

  CServerTables& Tables() { return workspace_->serverData; }

 private slots:
  // QtTest does not run the test function when init() fails, so a table that does not load shows
  // up here and not as wrong counts later.
  void init() { QVERIFY(Start()); }
  void cleanup() { Stop(); }

  void commandsListAddEditDeleteAndSort() {
    CCommandsListDlg dialog(*workspace_);
    dialog.show();
    CRecordList* list = dialog.List();
    QCOMPARE(dialog.windowTitle(), QString("Commands list"));
    QCOMPARE(list->topLevelItemCount(), 37);
    QCOMPARE(list->headerItem()->text(2), QString("Level"));
    QCOMPARE(list->columnWidth(1), 200);
    QCOMPARE(dialog.StatusLine()->text(), QString("37 commands"));
    // No row is selected yet, and both buttons act on the selected entry.
    QVERIFY(!dialog.EditButton()->isEnabled() && !dialog.DeleteButton()->isEnabled());
    QStringList names = Column(list, 0);
    QStringList sorted = names;
    // The list must ignore case when it sorts by name, so the expected order is built with the
    // same kind of comparison.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
      return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(names, sorted);

    // A click on Level sorts by it, a second click reverses the order.
    QHeaderView* header = list->header();
    // The section's left edge in viewport coordinates plus five pixels puts the click inside the
    // Level heading, wherever the column starts.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(2) + 5, 5));
    QCOMPARE(list->SortColumn(), 2);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(list->topLevelItem(0)->text(2).toInt(), 0);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(2) + 5, 5));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // Ascending order put a level of 0 on top. A level above 0 there now shows that the rows were
    // turned round and not just the arrow in the header.
    QVERIFY(list->topLevelItem(0)->text(2).toInt() > 0);
    list->SortBy(0);

    // Add: a level out of bounds is refused and the focus goes back to it.
    CModalScript script;
    // The steps are queued before the click on Add, because the click does not return until the
    // dialog is closed. The name has blanks around it and a capital to show that it is stored as
    // "wave", and 66 is one above the highest level allowed.
    ThenLater<CEditCommandDlg>(script, [](CEditCommandDlg* edit) {
      Line(edit->Form(), "&Name:")->setText("  Wave ");
      Combo(edit->Form(), "&Function:")->setEditText("do_wave");
      Line(edit->Form(), "&Level:")->setText("66");
      Later(edit, [edit] { edit->accept(); });
    });
    script.ThenMessage();
    // The same dialog after the refusal: the name and function typed before are still in it, so
    // correcting the level is enough for OK to pass.
    ThenLater<CEditCommandDlg>(script, [](CEditCommandDlg* edit) {
      QCOMPARE(edit->focusWidget(), edit->Form()->Control("&Level:"));
      Line(edit->Form(), "&Level:")->setText("5");
      Later(edit, [edit] { edit->accept(); });
    });
    dialog.AddButton()->click();
    // Done() after the click shows that the expected dialogs came up and were answered.
    QVERIFY(script.Done());
    QCOMPARE(script.messages, QStringList{"Please enter an integer between 0 and 65."});
    const std::vector<CCommand>& commands = Tables().commands;
    // Looked up by name, since the table is kept in name order and the new command's index depends
    // on its neighbours.
    auto wave = std::find_if(commands.begin(), commands.end(), [](const CCommand& c) { return c.name == "wave"; });
    QVERIFY(wave != commands.end());
    QCOMPARE(wave->level, 5);
    QCOMPARE(wave->code, std::string("do_wave"));
    // The table itself must stay in name order, not just the rows of the list, which sort on their
    // own.
    QVERIFY(std::is_sorted(commands.begin(), commands.end(),
                           [](const CCommand& a, const CCommand& b) { return CompareNoCase(a.name, b.name) < 0; }));
    QVERIFY(Tables().commandsChanged);
    QCOMPARE(dialog.StatusLine()->text(), QString("38 commands"));
    QCOMPARE(list->currentItem()->text(0), QString("wave"));

    // Cancel leaves the command and the changed mark alone; a double click edits.
    Tables().commandsChanged = false;
    // The Add set the changed mark, so it was cleared just before this; otherwise the check after
    // Cancel could not tell an old mark from a new one.
    ThenLater<CEditCommandDlg>(script, [](CEditCommandDlg* edit) {
      Line(edit->Form(), "&Level:")->setText("9");
      Later(edit, [edit] { edit->reject(); });
    });
    dialog.EditButton()->click();
    // SelectedEntry() is an index into the table and not a row number, so it holds whatever the
    // sort order. It is dereferenced here, so a row must be selected.
    QCOMPARE(Tables().commands[*list->SelectedEntry()].level, 5);
    QVERIFY(!Tables().commandsChanged);
    ThenLater<CEditCommandDlg>(script, [](CEditCommandDlg* edit) {
      // Still 5: the 9 typed before Cancel did not reach the table.
      QCOMPARE(Line(edit->Form(), "&Level:")->text(), QString("5"));
      Line(edit->Form(), "&Level:")->setText("7");
      Later(edit, [edit] { edit->accept(); });
    });
    // Emitting the signal stands for the mouse's double click. The edit dialog opens and closes
    // inside the emit, so the result can be checked on the next line.
    emit list->itemDoubleClicked(list->currentItem(), 0);
    QVERIFY(script.Done());
    QCOMPARE(Tables().commands[*list->SelectedEntry()].level, 7);
    QVERIFY(Tables().commandsChanged);

    // Delete asks first; No keeps the command.
    script.ThenMessage(QMessageBox::No);
    dialog.DeleteButton()->click();
    QCOMPARE(Tables().commands.size(), size_t{38});
    script.ThenMessage(QMessageBox::Yes);
    dialog.DeleteButton()->click();
    QCOMPARE(Tables().commands.size(), size_t{37});
    // The script collects messages over the whole test. Entry 0 is the refused level, so the two
    // delete questions start at 1.
    QCOMPARE(script.messages.mid(1), QStringList({"OK to delete the command \"wave\"?",
                                                  "OK to delete the command \"wave\"?"}));
    QCOMPARE(dialog.StatusLine()->text(), QString("37 commands"));
    QVERIFY(!RowNamed(list, 0, "wave"));
  }

  void socialsListChecksAndTableOrder() {
    CSocialsListDlg dialog(*workspace_);
    CRecordList* list = dialog.List();
    QVERIFY(list->isHeaderHidden());
    QCOMPARE(dialog.StatusLine()->text(), QString("8 socials"));
    QCOMPARE(Column(list, 0).front(), QString("bow"));

    CModalScript script;
    // Three refusals in a row in one dialog, each step mending what the last message named. With
    // the name "Wave" and nothing else, the missing "Char no-arg" entry is reported before the
    // name that is already taken.
    ThenLater<CEditSocialDlg>(script, [](CEditSocialDlg* edit) {
      Line(edit->Form(), "&Name:")->setText("Wave");
      Later(edit, [edit] { edit->accept(); });
    });
    script.ThenMessage();
    // The name is still "Wave". It clashes with the table's "wave", so names are compared without
    // regard to case, and the message shows the lower-case form.
    ThenLater<CEditSocialDlg>(script, [](CEditSocialDlg* edit) {
      Line(edit->Form(), "Char no-arg:")->setText("You salute.");
      Later(edit, [edit] { edit->accept(); });
    });
    script.ThenMessage();
    // A free name gets past the duplicate check, which leaves the tilde as the one thing wrong.
    ThenLater<CEditSocialDlg>(script, [](CEditSocialDlg* edit) {
      Line(edit->Form(), "&Name:")->setText("Salute");
      Line(edit->Form(), "Others auto:")->setText("$n~");
      Later(edit, [edit] { edit->accept(); });
    });
    script.ThenMessage();
    ThenLater<CEditSocialDlg>(script, [](CEditSocialDlg* edit) {
      // The focus is on the refused field, so the user need not look for it among the others.
      QCOMPARE(edit->focusWidget(), edit->Form()->Control("Others auto:"));
      Line(edit->Form(), "Others auto:")->setText("$n salutes $mself.");
      Later(edit, [edit] { edit->accept(); });
    });
    dialog.AddButton()->click();
    QVERIFY(script.Done());
    QCOMPARE(script.messages, QStringList({"Social must have a \"Char no-arg\" entry.",
                                           "There is already a social called \"wave\"",
                                           "This field is not permitted to have a tilde (~) character in it"}));
    QCOMPARE(Column(list, 0), QStringList({"bow", "chuckle", "grin", "nod", "salute", "shiver", "sigh", "smile", "wave"}));
    // Index 4 follows from the sorted names: bow 0, chuckle 1, grin 2, nod 3, salute 4. The new
    // social was put in its place in the table, not at the end.
    const CSocial& salute = Tables().socials[4];
    QCOMPARE(salute.charNoArg, std::string("You salute."));
    QCOMPARE(salute.othersAuto, std::string("$n salutes $mself."));
    QCOMPARE(dialog.StatusLine()->text(), QString("9 socials"));

    ThenLater<CEditSocialDlg>(script, [](CEditSocialDlg* edit) {
      Line(edit->Form(), "Char found:")->setText("You salute $N.");
      Later(edit, [edit] { edit->reject(); });
    });
    Tables().socialsChanged = false;
    dialog.EditButton()->click();
    // Add left this entry empty, and the text typed before Cancel must not have filled it.
    QCOMPARE(Tables().socials[4].charFound, std::string());
    QVERIFY(!Tables().socialsChanged);
  }

  // The sheet: a refused page keeps the user on it; the function follows the type; an affect
  // is added; the flags boxes and the Name page's flags line agree.
  void skillSheetEditsPagesAndAffects() {
    CSkillsListDlg dialog(*workspace_);
    CRecordList* list = dialog.List();
    QCOMPARE(dialog.StatusLine()->text(), QString("16 skills/spells/tongues/weapons"));
    // In the skills list the name is in column 1, not in column 0 as in the other two lists.
    list->setCurrentItem(RowNamed(list, 1, "armor"));
    // Column 3 shows the number of affects: 1 now, and 2 at the end, when one has been added.
    QCOMPARE(list->currentItem()->text(3), QString("1"));

    CModalScript script;
    ThenLater<CSkillsSheet>(script, [](CSkillsSheet* sheet) {
      CTableFieldForm* name = sheet->PageForm(0);
      QCOMPARE(Combo(name, "&Function:")->currentText(), QString("spell_smaug"));
      QVERIFY(Combo(name, "&Function:")->isEnabled());
      // Herb takes no function, so the combo is disabled. Going back to Spell must bring back the
      // earlier choice as well as enable the combo; otherwise a passing change of type would lose
      // the function.
      Choose(Combo(name, "Type:"), "Herb");
      QVERIFY(!Combo(name, "&Function:")->isEnabled());
      Choose(Combo(name, "Type:"), "Spell");
      QCOMPARE(Combo(name, "&Function:")->currentText(), QString("spell_smaug"));
      QVERIFY(Combo(name, "&Function:")->isEnabled());
      Line(name, "Min mana:")->setText("x");
      // Leaving a page checks its fields. The "x" in Min mana brings up a message, so the change
      // of page has to wait until the step has returned.
      Later(sheet, [sheet] { sheet->Pages()->setCurrentIndex(1); });
    });
    script.ThenMessage();
    ThenLater<CSkillsSheet>(script, [](CSkillsSheet* sheet) {
      // The refusal put the sheet back on page 0, with the field there to be corrected.
      QCOMPARE(sheet->Pages()->currentIndex(), 0);
      Line(sheet->PageForm(0), "Min mana:")->setText("12");
      // With the mana a number again the page can be left without a message, so this change needs
      // no delay.
      sheet->Pages()->setCurrentIndex(2);
      QCOMPARE(sheet->Affects()->topLevelItemCount(), 1);
      Later(sheet, [sheet] { sheet->AddAffectButton()->click(); });
    });
    ThenLater<CEditSkillAffectDlg>(script, [](CEditSkillAffectDlg* affect) {
      CTableFieldForm* form = affect->Form();
      QCOMPARE(Line(form, "&Modifier:")->text(), QString("0"));
      QCOMPARE(Line(form, "&Duration:")->text(), QString("0"));
      Choose(Combo(form, "&Type:"), "hit");
      // The duration is a text and not a number: "l*3" is stored as typed.
      Line(form, "&Duration:")->setText("l*3");
      Line(form, "&Modifier:")->setText("5");
      Line(form, "&Flags:")->setText("7");
      // The names line follows the number as it is typed. 7 reads as the one name Sanctuary, and
      // the same 7 is what the affect's bitVector holds in the end.
      QCOMPARE(affect->findChild<QLineEdit*>("Flags: names")->text(), QString("Sanctuary"));
      Later(affect, [affect] { affect->accept(); });
    });
    ThenLater<CSkillsSheet>(script, [](CSkillsSheet* sheet) {
      QCOMPARE(Column(sheet->Affects(), 0), QStringList({"armor", "hit"}));
      sheet->Pages()->setCurrentIndex(3);
      // Setting the property by name works on the QWidget that Control() returns, with no cast to
      // the check box's class.
      sheet->PageForm(3)->Control("Stops spell on first failure")->setProperty("checked", true);
      sheet->PageForm(3)->Control("Water")->setProperty("checked", true);
      // Going back to page 0 carries the boxes of page 3 over to its flags line.
      sheet->Pages()->setCurrentIndex(0);
      // Bit 29 has no name: only its separator shows.
      QCOMPARE(Line(sheet->PageForm(0), "Flags:")->text(), QString("water "));
      Later(sheet, [sheet] { sheet->accept(); });
    });
    dialog.EditButton()->click();
    QVERIFY(script.Done());
    QCOMPARE(script.messages, QStringList{"Please enter an integer."});
    // The index is asked for again after the edit, not kept from before it.
    const CSkill& armor = Tables().skills[*list->SelectedEntry()];
    QCOMPARE(armor.name, std::string("armor"));
    QCOMPARE(armor.mana, 12);
    // "Stops spell on first failure" is bit 29 and "Water" is bit 11, so the sum is 536870912 +
    // 2048 = 536872960.
    QCOMPARE(armor.flags, (1 << 29) | (1 << 11));
    QCOMPARE(armor.affects.size(), size_t{2});
    // The choice "hit" is stored as its number, 13. The new affect comes after the old one, at
    // index 1.
    QCOMPARE(armor.affects[1].location, 13);
    QCOMPARE(armor.affects[1].duration, std::string("l*3"));
    QCOMPARE(armor.affects[1].bitVector, 7);
    QVERIFY(Tables().skillsChanged);
    // The list's row was refreshed after OK and counts the added affect.
    QCOMPARE(list->currentItem()->text(3), QString("2"));
  }

  // Cancel takes back what the pages stored, affects included.
  void skillSheetCancelChangesNothing() {
    CSkillsListDlg dialog(*workspace_);
    dialog.List()->setCurrentItem(RowNamed(dialog.List(), 1, "bless"));
    // A copy and not a reference: a reference would compare the entry with itself at the end.
    const CSkill before = Tables().skills[*dialog.List()->SelectedEntry()];
    CModalScript script;
    ThenLater<CSkillsSheet>(script, [](CSkillsSheet* sheet) {
      Line(sheet->PageForm(0), "Min mana:")->setText("99");
      // Leaving page 0 passes its fields on to the sheet's skill, so the 99 is no longer just
      // typed text when Cancel comes.
      sheet->Pages()->setCurrentIndex(2);
      // Delete acts on the selected affect, so one is selected first.
      sheet->Affects()->setCurrentItem(sheet->Affects()->topLevelItem(0));
      Later(sheet, [sheet] { sheet->DeleteAffectButton()->click(); });
    });
    script.ThenMessage(QMessageBox::Yes);
    ThenLater<CSkillsSheet>(script, [](CSkillsSheet* sheet) {
      // One of two affects is left in the sheet, so Cancel has a deletion to take back as well as
      // the mana.
      QCOMPARE(sheet->Affects()->topLevelItemCount(), 1);
      Later(sheet, [sheet] { sheet->reject(); });
    });
    dialog.EditButton()->click();
    QVERIFY(script.Done());
    QCOMPARE(script.messages, QStringList{"OK to delete the select affect?"});
    // Compares the whole record, so a change in a field the test never touched would show too.
    QVERIFY(Tables().skills[*dialog.List()->SelectedEntry()] == before);
    QVERIFY(!Tables().skillsChanged);
  }

  void skillSheetAddsAndListDeletes() {
    CSkillsListDlg dialog(*workspace_);
    CModalScript script;
    // "Armor" is taken and no function has been chosen, so two things are wrong at once. The
    // function is asked for first; the name is refused after that has been put right.
    ThenLater<CSkillsSheet>(script, [](CSkillsSheet* sheet) {
      Line(sheet->PageForm(0), "&Name:")->setText("Armor");
      Choose(Combo(sheet->PageForm(0), "Type:"), "Spell");
      Later(sheet, [sheet] { sheet->accept(); });
    });
    script.ThenMessage();
    ThenLater<CSkillsSheet>(script, [](CSkillsSheet* sheet) {
      Choose(Combo(sheet->PageForm(0), "&Function:"), "spell_smaug");
      Later(sheet, [sheet] { sheet->accept(); });
    });
    script.ThenMessage();
    ThenLater<CSkillsSheet>(script, [](CSkillsSheet* sheet) {
      Line(sheet->PageForm(0), "&Name:")->setText(" frost ");
      Later(sheet, [sheet] { sheet->accept(); });
    });
    dialog.AddButton()->click();
    QVERIFY(script.Done());
    QCOMPARE(script.messages, QStringList({"Please choose a function before proceeding",
                                           "There is already a skill called \"Armor\""}));
    QCOMPARE(script.icons.front(), QMessageBox::Critical);
    QCOMPARE(dialog.StatusLine()->text(), QString("17 skills/spells/tongues/weapons"));
    const CSkill& frost = Tables().skills[*dialog.List()->SelectedEntry()];
    // The blanks typed around the name are gone.
    QCOMPARE(frost.name, std::string("frost"));
    QCOMPARE(frost.type, int32_t{kSkillTypeSpell});
    QCOMPARE(frost.code, std::string("spell_smaug"));

    script.ThenMessage(QMessageBox::Yes);
    dialog.DeleteButton()->click();
    // The question names the kind of entry as well as its name, here "Spell", as the list holds
    // more than spells.
    QCOMPARE(script.messages.back(), QString("OK to delete the Spell \"frost\"?"));
    QCOMPARE(Tables().skills.size(), size_t{16});
  }

  // Every entry of the stock tables opened in its dialog (every page of a skill and every
  // affect) and closed with OK: nothing is refused, nothing marked changed, the files the
  // same to the byte.
  void corpusEntriesSurviveOk() {
    qttestfiles::ECorpus state = qttestfiles::ECorpus::Absent;
    const std::string corpus = qttestfiles::CorpusDir(state);
    // A folder that was named but is missing is a failure, whereas no corpus at all skips the
    // test, so a mistyped setting does not pass for an absent corpus.
    if (state == qttestfiles::ECorpus::NamedButMissing) QFAIL("TARNWICK_CORPUS names a folder that is not there");
    if (corpus.empty()) QSKIP("no corpus");
    Tables() = CServerTables{};
    const std::string dir = corpus + "/smaug14/";
    QVERIFY(LoadSkillsFile(*workspace_, dir + "skills.dat") && LoadCommandsFile(*workspace_, dir + "commands.dat") &&
            LoadSocialsFile(*workspace_, dir + "socials.dat"));
    QTemporaryDir out;
    // Returns the bytes and not the path, because the second round writes to the same file names
    // and the first round's contents are needed for comparison.
    auto saved = [&](const char* name, bool (*write)(CServerDataContext&, const std::string&)) {
      QString path = out.filePath(name);
      return write(*workspace_, path.toStdString()) ? qttestfiles::ReadBytes(path) : std::string("(not written)");
    };
    // The yardstick is what the writer makes of the freshly loaded tables, not the corpus files
    // themselves, so a difference at the end comes from the dialogs.
    const std::string skills = saved("skills.dat", WriteSkillsFile);
    const std::string commands = saved("commands.dat", WriteCommandsFile);
    const std::string socials = saved("socials.dat", WriteSocialsFile);

    // It must exist before the loops start: accept() on a refused entry opens a modal box, and
    // with no script here nothing else would close it.
    CMessageCatcher catcher;
    int refused = 0;
    for (size_t i = 0; i < Tables().skills.size(); ++i) {
      CSkillsSheet sheet(*workspace_, &Tables().skills[i]);
      // The sheet opens on page 0, so this order leaves pages 0, 1, 2 and 3 in turn, and each
      // passes its check and stores its fields before the final OK.
      for (int page : {1, 2, 3, 0}) sheet.Pages()->setCurrentIndex(page);
      for (int row = 0; row < sheet.Affects()->topLevelItemCount(); ++row) {
        sheet.Affects()->setCurrentItem(sheet.Affects()->topLevelItem(row));
        const CSkillAffect& original = Tables().skills[i].affects[*sheet.Affects()->SelectedEntry()];
        CEditSkillAffectDlg affect(*workspace_, original);
        affect.accept();
        // Counts an affect that was accepted but came out different as well as one that was
        // refused.
        refused += affect.result() != QDialog::Accepted || !(affect.Affect() == original);
      }
      sheet.accept();
      refused += sheet.result() != QDialog::Accepted;
      // The type of the third argument decides which table is meant. Putting back an equal record
      // must leave the changed mark off, which is checked after the loops.
      ReplaceTableEntry(Tables(), i, sheet.Skill());
    }
    for (size_t i = 0; i < Tables().commands.size(); ++i) {
      CEditCommandDlg edit(*workspace_, &Tables().commands[i]);
      edit.accept();
      refused += edit.result() != QDialog::Accepted;
      ReplaceTableEntry(Tables(), i, edit.Command());
    }
    for (size_t i = 0; i < Tables().socials.size(); ++i) {
      CEditSocialDlg edit(*workspace_, &Tables().socials[i]);
      edit.accept();
      refused += edit.result() != QDialog::Accepted;
      ReplaceTableEntry(Tables(), i, edit.Social());
    }
    // Comes first so that a failure prints the texts of the messages and not just a number of
    // refusals.
    QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.messages.join('\n')));
    QCOMPARE(refused, 0);
    QVERIFY(!Tables().skillsChanged && !Tables().commandsChanged && !Tables().socialsChanged);
    QVERIFY(saved("skills.dat", WriteSkillsFile) == skills);
    QVERIFY(saved("commands.dat", WriteCommandsFile) == commands);
    QVERIFY(saved("socials.dat", WriteSocialsFile) == socials);
  }
};

// Makes the QApplication and runs the private slots in the order declared. The moc include has to
// follow the class, as its Q_OBJECT stands in a .cpp file.
QTEST_MAIN(TableEditorsTest)
#include "TableEditorsTest.moc"
