// What a form offers beside its numbers and on its save, driven offscreen as a user would:
// object values named and chosen by item type, reset arguments chosen by command, Go to on a
// keeper, the area type as one undo step, and the spelling check of a saved text.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <memory>

#include "ViewsFixture.h"
#include "model/Affect.h"
#include "platform/Recording.h"
#include "platform/SettingsStore.h"
#include "serverdata/ServerDataFiles.h"
#include "views/Choosers.h"
#include "views/FindDialogs.h"
#include "views/FlagSetPage.h"
#include "views/SpellCheckDlg.h"

namespace {

QLineEdit* Box(CFormView* form, const char* field) { return qobject_cast<QLineEdit*>(form->ControlOf(field)); }

template <class T = QPushButton>
T* Part(CFormView* form, const QString& name) {
  return form->findChild<T*>(name);
}

// The label of a field's row (the form's labels are buddies of their rows).
QLabel* RowLabel(CFormView* form, const char* field) {
  QWidget* editor = form->ControlOf(field);
  for (QLabel* label : form->findChildren<QLabel*>())
    if (label->buddy() && (label->buddy() == editor || label->buddy()->isAncestorOf(editor))) return label;
  return nullptr;
}

}  // namespace

class FormAssistTest : public CViewsTestBase {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(Start()); }
  void cleanup() { Stop(); }

  // The chest's values are named by its type; its key is chosen from the takeable objects,
  // and the save is one undo step.
  void containerKeyChosenAndUndone() {
    auto area = OpenExample();
    QVERIFY(area);
    CMUDObject* chest = area->doc.FindObject(7108);
    std::string before = area->Saved();
    chest->Show();
    CFormView* form = area->Form();
    QVERIFY(form);
    QCOMPARE(RowLabel(form, "value0")->text(), QString("Capacity:"));
    QCOMPARE(RowLabel(form, "value2")->text(), QString("Key vnum:"));
    QCOMPARE(Part<QLineEdit>(form, "value2Meaning")->text(), QString("an iron cellar key"));
    QVERIFY(!Part(form, "value2Choose")->isHidden());
    QVERIFY(Part(form, "value0Choose")->isHidden());
    Box(form, "value2")->setText("0");
    QCOMPARE(Part<QLineEdit>(form, "value2Meaning")->text(), QString("(no key)"));
    QVERIFY(!Part(form, "value2GoTo")->isEnabled());

    CModalScript script;
    QString caption;
    script.Then<CChooseObjectDlg>([&caption](CChooseObjectDlg* dialog) {
      caption = dialog->windowTitle();
      ChooseLine(dialog, "#7100");
    });
    Part(form, "value2Choose")->click();
    QVERIFY(script.Done());
    QCOMPARE(caption, QString("Choose object"));
    QCOMPARE(Box(form, "value2")->text(), QString("7100"));
    QCOMPARE(Part<QLineEdit>(form, "value2Meaning")->text(), QString("a brass lantern"));
    QVERIFY(Part(form, "value2GoTo")->isEnabled());

    QVERIFY(area->view->SaveForm());
    QCOMPARE(chest->values[2], 7100);
    QCOMPARE(area->view->UndoStack().count(), 1);
    area->view->OnUndo();
    QCOMPARE(area->Saved(), before);
  }

  // A scroll's spells are named from the skills table and chosen from its spells; without the
  // table the chooser refuses with a message and the value stays.
  void scrollSpellsChosenFromSkills() {
    auto area = OpenExample();
    QVERIFY(area);
    area->doc.FindObject(7106)->Show();
    CFormView* form = area->Form();
    QCOMPARE(RowLabel(form, "value1")->text(), QString("Spell 1:"));
    QString slot = Box(form, "value1")->text();
    QCOMPARE(Part<QLineEdit>(form, "value1Meaning")->text(),
             QString::fromStdString(workspace_->serverData.SkillNameOfSlot(slot.toInt(), false)));
    QCOMPARE(Part<QLineEdit>(form, "value2Meaning")->text(), QString("(none)"));

    CModalScript script;
    int32_t chosen = 0;
    script.Then<CChooseSpellDlg>([&chosen](CChooseSpellDlg* dialog) {
      dialog->List()->setCurrentRow(0);
      dialog->OkButton()->click();
      chosen = dialog->Slot();
    });
    Part(form, "value2Choose")->click();
    QVERIFY(script.Done());
    QCOMPARE(Box(form, "value2")->text(), QString::number(chosen));

    workspace_->serverData.skills.clear();
    CModalScript refused;
    refused.ThenMessage();
    Part(form, "value3Choose")->click();
    QVERIFY(refused.Done());
    QCOMPARE(refused.messages.value(0), QString("Please load the skills table before choosing spells"));
    QCOMPARE(Box(form, "value3")->text(), QString("-1"));
    Box(form, "value3")->setText("3");
    QCOMPARE(Part<QLineEdit>(form, "value3Meaning")->text(), QString("(Skill list not loaded)"));
  }

  // A room's teleport fields are live only while its Teleport flag is set, following a change
  // made on the Flags tab.
  void teleportFollowsItsFlag() {
    auto area = OpenExample();
    QVERIFY(area);
    CRoom* room = area->doc.FindRoom(7100);
    QVERIFY(!(room->flags & (uint64_t{1} << 22)));
    room->Show();
    CFormView* form = area->Form();
    QTabWidget* tabs = form->Tabs();
    QVERIFY(!Box(form, "teleVnum")->isEnabled());
    QVERIFY(!Part(form, "teleVnumChoose")->isEnabled());
    QVERIFY(!Box(form, "teleDelay")->isEnabled());
    auto* flags = qobject_cast<CFlagSetPage*>(form->ControlOf("flags"));
    QVERIFY(flags);
    tabs->setCurrentWidget(tabs->widget(tabs->count() - 1));
    QList<QListWidgetItem*> teleport = flags->NotSetList()->findItems("Teleport", Qt::MatchFixedString);
    QCOMPARE(teleport.size(), 1);
    teleport.front()->setSelected(true);
    flags->InsertButton()->click();
    tabs->setCurrentIndex(1);  // Name
    QVERIFY(room->flags & (uint64_t{1} << 22));
    QVERIFY(Box(form, "teleVnum")->isEnabled());
    QVERIFY(Part(form, "teleVnumChoose")->isEnabled());
  }

  // Leaving a tab commits what it holds as one step; a refusal keeps the user on the tab.
  void leavingTabCommitsIt() {
    auto area = OpenExample();
    QVERIFY(area);
    CMobile* mobile = area->doc.FindMobile(7100);
    mobile->Show();
    CFormView* form = area->Form();
    QTabWidget* tabs = form->Tabs();
    auto tabIndex = [tabs](const QString& title) {
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == title) return i;
      return -1;
    };
    tabs->setCurrentIndex(tabIndex("Name"));
    Box(form, "level")->setText("12x");
    CModalScript script;
    script.ThenMessage(QMessageBox::Ok);
    tabs->setCurrentIndex(tabIndex("Stats"));
    QTRY_VERIFY(script.Done());
    QCOMPARE(script.messages.value(0), QString("Please enter an integer."));
    QCOMPARE(tabs->currentIndex(), tabIndex("Name"));
    QCOMPARE(area->view->UndoStack().count(), 0);

    Box(form, "level")->setText(QString::number(mobile->level + 1));
    int raised = mobile->level + 1;
    tabs->setCurrentIndex(tabIndex("Stats"));
    QCOMPARE(tabs->currentIndex(), tabIndex("Stats"));
    QCOMPARE(mobile->level, raised);
    QCOMPARE(area->view->UndoStack().count(), 1);
  }

  // A door reset's direction comes from the door exits of its room; the choosers follow the
  // command chosen on the form.
  void resetArgumentsChosenByCommand() {
    auto area = OpenExample();
    QVERIFY(area);
    CReset* door = nullptr;
    for (const auto& reset : area->doc.resetList)
      if (reset->command == 'D' && reset->argument1 == 7102) door = reset.get();
    QVERIFY(door);
    door->Show();
    CFormView* form = area->Form();
    QVERIFY(form);
    // A door's Arg3 has no chooser, a mobile's names a room.
    QVERIFY(Part(form, "argument2Choose")->isEnabled());
    QVERIFY(!Part(form, "argument3Choose")->isEnabled());
    Part<QRadioButton>(form, "commandM")->click();
    QVERIFY(Part(form, "argument3Choose")->isEnabled());
    QVERIFY(!Part(form, "argument2Choose")->isEnabled());
    Part<QRadioButton>(form, "commandD")->click();
    QStringList exits;
    CModalScript script;
    script.Then<CChooseExitDlg>([&exits](CChooseExitDlg* dialog) {
      for (int row = 0; row < dialog->List()->count(); ++row) exits << dialog->List()->item(row)->text();
      dialog->List()->setCurrentRow(0);
      dialog->OkButton()->click();
    });
    Part<QLineEdit>(form, "argument2")->setText("0");
    Part(form, "argument2Choose")->click();
    QVERIFY(script.Done());
    QCOMPARE(exits.size(), 1);  // only the trapdoor has a door
    QCOMPARE(Part<QLineEdit>(form, "argument2")->text(), QString("5"));
    QVERIFY(Part(form, "argument2GoTo")->isEnabled());
  }

  // Go to beside a shop's keeper shows the keeper's form.
  void keeperGoTo() {
    auto area = OpenExample();
    QVERIFY(area);
    area->doc.shopList.front()->Show();
    CFormView* form = area->Form();
    QVERIFY(form);
    QCOMPARE(Part<QLineEdit>(form, "keeperMeaning")->text(), QString("Marda Quill"));
    Part(form, "keeperGoTo")->click();
    QTRY_COMPARE(area->view->SelectedItem(), static_cast<CMUDitem*>(area->doc.FindMobile(7100)));
  }

  // A new area type on the area form is one undo step; undone, the area saves as before. An
  // affect ROM has no location for goes with the change and comes back with its undo.
  void areaTypeIsOneStep() {
    auto area = OpenExample();
    QVERIFY(area);
    CMUDObject& object = *area->doc.objectList.front();
    const auto& luck = object.affects.emplace_back(std::make_unique<CAffect>(object));
    luck->location = area->doc.Tables().List(EList::Affects).ValueOf("luck");
    size_t affects = object.affects.size();
    std::string before = area->Saved();
    area->doc.areaHeader->Show();
    auto* type = qobject_cast<QComboBox*>(area->Form()->ControlOf("areaType"));
    QVERIFY(type);
    QCOMPARE(type->currentText(), QString("SMAUG"));
    type->setCurrentIndex(type->findText("ROM"));
    QVERIFY(area->view->SaveForm());
    QCOMPARE(area->doc.areaType, EAreaType::Rom);
    QCOMPARE(area->view->UndoStack().undoText(), QString("Change area type to ROM"));
    QCOMPARE(object.affects.size(), affects - 1);
    std::string rom = area->Saved();
    QVERIFY(rom != before);
    area->view->OnUndo();
    QCOMPARE(area->doc.areaType, EAreaType::Smaug);
    QCOMPARE(object.affects.size(), affects);
    QCOMPARE(area->Saved(), before);
    area->view->OnRedo();
    QCOMPARE(area->Saved(), rom);
  }

  // A neighbouring area's name is refused with a tilde, added without, and the save is one step.
  void neighbourAddedThroughItsDialog() {
    auto area = OpenExample();
    QVERIFY(area);
    std::string before = area->Saved();
    size_t neighbours = area->doc.areaHeader->neighbors.size();
    area->doc.areaHeader->Show();
    CFormView* form = area->Form();
    Box(form, "version")->setText("1");  // only version 1 files hold neighbours
    CModalScript script;
    script.Then<CNeighbourNameDlg>([](CNeighbourNameDlg* dialog) {
      dialog->findChild<QLineEdit*>()->setText("Dark~wood");
      QTimer::singleShot(0, dialog, [dialog] {
        dialog->accept();  // refused: the message box comes up over the dialog
      });
    });
    script.ThenMessage(QMessageBox::Ok);
    script.Then<CNeighbourNameDlg>([](CNeighbourNameDlg* dialog) {
      dialog->findChild<QLineEdit*>()->setText("Darkwood");
      dialog->accept();
    });
    Part(form, "neighborsAdd")->click();
    QVERIFY(script.Done());
    QCOMPARE(script.messages.value(0), QString("This field is not permitted to have a tilde (~) character in it"));
    QVERIFY(area->view->SaveForm());
    QCOMPARE(area->doc.areaHeader->neighbors.size(), neighbours + 1);
    QCOMPARE(area->doc.areaHeader->neighbors.back(), std::string("Darkwood"));
    QVERIFY(area->Saved().find("#NEIGHBOR Darkwood~") != std::string::npos);
    area->view->OnUndo();
    QCOMPARE(area->Saved(), before);
  }

  // With spell checking on for room names, saving a room checks its typed name first and the
  // correction is what is saved.
  void savedNameIsSpellCheckedFirst() {
    CWordListSpellEngine engine({"The", "Tarnwick", "Road"});
    engine.suggestions["Raod"] = {"Road"};
    workspace_->spellEngine = &engine;
    settings_.SetInt("Global prefs", "SpellCheckOptions", 1 | 8 | (1 << 15));
    auto area = OpenExample();
    QVERIFY(area);
    CRoom* room = area->doc.FindRoom(7100);
    room->Show();
    Box(area->Form(), "name")->setText("The Tarnwick Raod");
    CModalScript script;
    QString word;
    script.Then<CSpellCheckDlg>([&word](CSpellCheckDlg* dialog) {
      word = dialog->Word()->text();
      dialog->ChangeTo()->setText("Road");
      dialog->Change();
      dialog->reject();
    });
    QVERIFY(area->view->SaveForm());
    QVERIFY(script.Done());
    QCOMPARE(word, QString("Raod"));
    QCOMPARE(room->name, std::string("The Tarnwick Road"));
    workspace_->spellEngine = nullptr;
  }
};

QTEST_MAIN(FormAssistTest)
#include "FormAssistTest.moc"
