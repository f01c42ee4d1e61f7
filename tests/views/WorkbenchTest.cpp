// The forms that build an area without its file syntax, driven offscreen as a builder would:
// the reset form by command, the room workbench and its Add exit with the exit back, the shop's
// selling list, and the delete of a room with the equipment of its mobile resets. Every action
// is one undo step, and undoing it gives the bytes of the area before it.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>

#include "ViewsFixture.h"
#include "model/ResetCommands.h"
#include "views/AddExitDlg.h"
#include "views/AreaTreeModel.h"
#include "views/ChoiceDialogs.h"
#include "views/Choosers.h"
#include "views/ReferencesPage.h"
#include "views/ResetForm.h"
#include "views/RoomWorkbench.h"
#include "views/ShopSellingList.h"

namespace {

// A shopkeeper loaded twice, a guard with a wield-only sword, three rooms joined by one exit.
const char* const kReedmarsh =
    "#AREA Reedmarsh~\n\n"
    "#MOBILES\n"
    "#300\nkeeper~\nthe keeper~\nThe keeper waits.\n~\n~\n1 0 0 S\n5 20 8 1d1+1 1d2+0\n0 0\n8 8 1\n"
    "#301\nguard~\nthe guard~\nThe guard stands.\n~\n~\n1 0 0 S\n5 20 8 1d1+1 1d2+0\n0 0\n8 8 1\n"
    "#0\n\n"
    "#OBJECTS\n"
    "#300\nsword~\na sword~\nA sword lies here.~\n~\n5 0 8193 0\n0 1 6 3\n8 10 0\n"
    "#301\nbread~\na loaf of bread~\nBread lies here.~\n~\n19 0 1 0\n5 0 0 0\n1 5 0\n"
    "#302\npebble~\na pebble~\nA pebble lies here.~\n~\n13 0 1 0\n0 0 0 0\n1 0 0\n"
    "#303\ncloak~\na reed cloak~\nA cloak lies here.~\n~\n9 0 1025 0\n1 0 0 0\n2 20 0\n"
    "#0\n\n"
    "#ROOMS\n"
    "#300\nThe Jetty~\nPlanks.\n~\n0 0 1 0 0 0\nD1\n~\ndoor~\n1 -1 302 0\nS\n"
    "#301\nThe Reed Bank~\nReeds.\n~\n0 0 1 0 0 0\nS\n"
    "#302\nThe Hut~\nA hut.\n~\n0 0 1 0 0 0\nD2\n~\n~\n0 -1 300 0\nS\n"
    "#0\n\n"
    "#RESETS\n"
    "M 0 300 1 300\nG 1 301 5\nG 1 302 5\n"
    "M 0 301 1 301\nE 1 300 1 16\n"
    "M 0 300 1 302\nG 1 303 5\n"
    "D 0 300 1 1\n"
    "S\n\n"
    "#SHOPS\n300 19 0 0 0 0 120 90 0 23\n0\n\n#$\n";

template <class T = QWidget>
T* Part(QWidget* form, const QString& name) {
  return form->findChild<T*>(name);
}

QStringList Lines(const QListWidget* list) {
  QStringList lines;
  for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
  return lines;
}

}  // namespace

class WorkbenchTest : public CViewsTestBase {
  Q_OBJECT

  std::unique_ptr<SArea> OpenMarsh() {
    auto area = std::make_unique<SArea>(*workspace_, kReedmarsh, services_);
    return area->loaded ? std::move(area) : nullptr;
  }
  static CReset* ResetAt(CTarnwickDoc& doc, size_t index) {
    return index < doc.resetList.size() ? std::next(doc.resetList.begin(), static_cast<long>(index))->get() : nullptr;
  }
  static CRoomWorkbench* Workbench(SArea& area, int32_t room) {
    area.doc.FindRoom(room)->Show();
    return area.Form() ? area.Form()->findChild<CRoomWorkbench*>() : nullptr;
  }

 private slots:
  void init() { QVERIFY(Start()); }
  void cleanup() { Stop(); }

  // Each command names its numbers: labels, meanings, which Choose and Go to are live, the
  // Location box for equip only. A click writes the command at once as one undo step, and the
  // tree label follows what the form holds.
  void resetFormByCommand() {
    auto area = OpenMarsh();
    QVERIFY(area);
    std::string before = area->Saved();
    CReset* reset = ResetAt(area->doc, 0);
    reset->Show();
    QWidget* form = area->Form();
    QVERIFY(Part<CResetForm>(form, "resetForm"));
    QVERIFY(Part<QRadioButton>(form, "commandM")->isChecked());
    struct Case {
      char command;
      std::array<const char*, 3> values;    // Arg1, Arg2, Arg3 typed
      std::array<const char*, 3> labels;
      std::array<const char*, 3> meanings;
      const char* chooseLive;  // which of Arg1-3 "Choose ..." is enabled, as 1 and 0
      const char* goToLive;
      bool location;
    };
    const Case cases[] = {
        {'M', {"301", "2", "301"}, {"Mobile", "Limit", "Room"}, {"#301 the guard", "limit = 2", "#301 The Reed Bank"},
         "101", "101", false},
        {'O', {"399", "1", "399"}, {"Object", "Limit", "Room"},
         {"Object #399 is not in this area", "limit = 1", "Room #399 is not in this area"}, "101", "000", false},
        {'P', {"301", "1", "303"}, {"Object", "Limit", "Dest. object"}, {"#301 a loaf of bread", "limit = 1", "#303 a reed cloak"},
         "101", "101", false},
        {'E', {"300", "1", "16"}, {"Object", "Limit", ""}, {"#300 a sword", "limit = 1", "Wield"}, "100", "100", true},
        {'G', {"300", "1", "0"}, {"Object", "Limit", ""}, {"#300 a sword", "limit = 1", ""}, "100", "100", false},
        {'H', {"300", "0", "0"}, {"Object", "", ""}, {"#300 a sword", "", ""}, "100", "100", false},
        {'D', {"300", "1", "2"}, {"Room", "Door", "Lock"},
         {"#300 The Jetty", "East (door) to #302 (The Hut)", "closed and locked"}, "110", "110", false},
        {'D', {"300", "11", "3"}, {"Room", "Door", "Lock"},
         {"#300 The Jetty", "Exit #11 is not a valid direction", "Bad lock"}, "110", "100", false},
        {'R', {"301", "4", "0"}, {"Room", "Max exits", ""}, {"#301 The Reed Bank", "max exits = 4", ""}, "100", "100", false},
        {'T', {"1", "3", "300"}, {"", "", ""}, {"", "", ""}, "000", "000", false},
    };
    int steps = 0;
    for (const Case& c : cases) {
      const QString which = QString("command %1 ").arg(c.command);
      auto* button = Part<QRadioButton>(form, QString("command") + c.command);
      if (reset->command != c.command) ++steps;
      button->click();
      QCOMPARE(reset->command, c.command);
      for (int i = 0; i < 3; ++i) {
        QString name = QString("argument%1").arg(i + 1);
        Part<QLineEdit>(form, name)->setText(c.values[i]);
      }
      for (int i = 0; i < 3; ++i) {
        QString name = QString("argument%1").arg(i + 1);
        QCOMPARE(which + Part<QLabel>(form, name + "Label")->text(), which + c.labels[i]);
        QCOMPARE(which + Part<QLineEdit>(form, name + "Meaning")->text(), which + c.meanings[i]);
        QCOMPARE(which + name + (Part<QPushButton>(form, name + "Choose")->isEnabled() ? " live" : " dead"),
                 which + name + (c.chooseLive[i] == '1' ? " live" : " dead"));
        QCOMPARE(which + name + (Part<QPushButton>(form, name + "GoTo")->isEnabled() ? " live" : " dead"),
                 which + name + (c.goToLive[i] == '1' ? " live" : " dead"));
      }
      QCOMPARE(Part(form, "location")->isVisibleTo(form), c.location);
      QCOMPARE(Part<QLabel>(form, "extraLabel")->text(), QString("Extra:"));
    }
    // Arg4 is not shown in a SMAUG area.
    QVERIFY(!Part(form, "argument4")->isVisibleTo(form));
    QCOMPARE(area->view->UndoStack().count(), steps);
    // The tree label reads what the form holds; the numbers reach the reset on save.
    QCOMPARE(area->view->currentIndex().data().toString(), QString("T 0 1 3 300"));
    QCOMPARE(reset->argument1, 300);
    QVERIFY(area->view->SaveForm());
    QCOMPARE(reset->argument1, 1);
    QCOMPARE(reset->argument2, 3);
    QCOMPARE(area->view->UndoStack().count(), steps + 1);
    while (area->view->UndoStack().canUndo()) area->view->OnUndo();
    QCOMPARE(area->Saved(), before);
    QCOMPARE(area->view->currentIndex().data().toString(),
             QString("Mob: #300 the keeper => #300 The Jetty"));
  }

  // Choosing a location writes its value into Arg3; a door's exit comes from the door exits of
  // its room; a typed number that is no integer is refused on save.
  void resetFormChoosesLocationAndDoor() {
    auto area = OpenMarsh();
    QVERIFY(area);
    ResetAt(area->doc, 4)->Show();  // E 1 300 1 16
    QWidget* form = area->Form();
    auto* location = Part<QComboBox>(form, "location");
    QCOMPARE(location->currentText(), QString("Wield"));
    location->setCurrentIndex(location->findText("Hold"));
    emit location->activated(location->currentIndex());
    QCOMPARE(Part<QLineEdit>(form, "argument3")->text(),
             QString::number(workspace_->tables.List(EList::WearList).ValueOf("Hold")));
    QCOMPARE(Part<QLineEdit>(form, "argument3Meaning")->text(), QString("Hold"));
    QVERIFY(!Part<QPushButton>(form, "argument3Choose")->isEnabled());

    CReset* door = ResetAt(area->doc, 7);
    door->Show();
    QCOMPARE(door->argument3, 1);
    form = area->Form();
    CModalScript script;
    QStringList exits;
    script.Then<CChooseExitDlg>([&exits](CChooseExitDlg* dialog) {
      exits = Lines(dialog->List());
      ChooseLine(dialog, "East");
    });
    Part<QLineEdit>(form, "argument2")->setText("0");
    QCOMPARE(Part<QLineEdit>(form, "argument2Meaning")->text(), QString("Door #0 is not in room #300"));
    QVERIFY(!Part<QPushButton>(form, "argument2GoTo")->isEnabled());
    Part<QPushButton>(form, "argument2Choose")->click();
    QVERIFY(script.Done());
    QCOMPARE(exits, QStringList({"East (door) to #302 (The Hut)"}));
    QCOMPARE(Part<QLineEdit>(form, "argument2")->text(), QString("1"));
    Part<QLineEdit>(form, "argument3")->setText("two");
    CModalScript refusal;
    refusal.ThenMessage();
    QVERIFY(!area->view->SaveForm());
    QCOMPARE(refusal.messages, QStringList({"Please enter an integer."}));
    QCOMPARE(door->argument3, 1);
    Part<QLineEdit>(form, "argument3")->setText("2");
    QVERIFY(area->view->SaveForm());
    QCOMPARE(door->argument3, 2);
  }

  // In a ROM area the Arg4 row shows: a limit for a mobile reset, a blank label for an object reset.
  void resetFormArg4InRomAreas() {
    auto area = OpenMarsh();
    QVERIFY(area);
    // The open form is stored on the way: it keeps within ROM's limits as within SMAUG's.
    area->doc.workspace.romLimits = area->doc.workspace.limits;
    area->doc.areaType = EAreaType::Rom;
    ResetAt(area->doc, 0)->argument4 = 1;
    ResetAt(area->doc, 0)->Show();
    QWidget* form = area->Form();
    QVERIFY(Part(form, "argument4")->isVisibleTo(form));
    QCOMPARE(Part<QLabel>(form, "argument4Label")->text(), QString("Limit"));
    QCOMPARE(Part<QLineEdit>(form, "argument4Meaning")->text(), QString("limit = 1"));
    Part<QRadioButton>(form, "commandO")->click();
    QCOMPARE(Part<QLabel>(form, "argument4Label")->text(), QString());
    QCOMPARE(Part<QLineEdit>(form, "argument4Meaning")->text(), QString());
  }

  // Add mob, Equip, Give, Add object and Remove on the room's Summary, each one undo step.
  void workbenchActionsAreOneStepEach() {
    auto area = OpenMarsh();
    QVERIFY(area);
    std::string before = area->Saved();
    CRoomWorkbench* bench = Workbench(*area, 301);
    QVERIFY(bench);
    QListWidget* references = bench->References()->List();
    QCOMPARE(Lines(references), QStringList({"Mobile: #301 the guard", "-- Equip: #300 a sword (Wield)"}));
    auto button = [&](const char* name) { return bench->References()->findChild<QPushButton*>(name); };
    QVERIFY(!button("equip")->isEnabled());
    QVERIFY(!button("remove")->isEnabled());

    CModalScript script;
    script.Then<CChooseMobileDlg>([](CChooseMobileDlg* dialog) { ChooseLine(dialog, "#300"); });
    button("addMobile")->click();
    QVERIFY(script.Done());
    bench = Workbench(*area, 301);
    references = bench->References()->List();
    QCOMPARE(area->doc.resetList.back()->GetSummary(), std::string("Mob: #300 the keeper => #301 The Reed Bank"));
    QCOMPARE(Lines(references).back(), QString("Mobile: #300 the keeper"));

    // Equip the keeper: the location dialog opens on where the sword is worn.
    SelectLine(references, "Mobile: #300");
    QVERIFY(button("equip")->isEnabled());
    QString offered;
    CModalScript equip;
    equip.Then<CChooseObjectDlg>([](CChooseObjectDlg* dialog) { ChooseLine(dialog, "#300"); });
    equip.Then<CEquipLocationDlg>([&offered](CEquipLocationDlg* dialog) {
      offered = dialog->LocationCombo()->currentText();
      dialog->accept();
    });
    button("equip")->click();
    QVERIFY(equip.Done());
    QCOMPARE(offered, QString("Wield"));
    // Cancelled at the location: nothing is added.
    size_t resets = area->doc.resetList.size();
    SelectLine(references, "Mobile: #300");
    CModalScript cancelled;
    cancelled.Then<CChooseObjectDlg>([](CChooseObjectDlg* dialog) { ChooseLine(dialog, "#303"); });
    cancelled.Then<CEquipLocationDlg>([](CEquipLocationDlg* dialog) { dialog->reject(); });
    button("equip")->click();
    QVERIFY(cancelled.Done());
    QCOMPARE(area->doc.resetList.size(), resets);

    SelectLine(references, "Mobile: #300");
    CModalScript give;
    give.Then<CChooseObjectDlg>([](CChooseObjectDlg* dialog) { ChooseLine(dialog, "#301"); });
    button("give")->click();
    QVERIFY(give.Done());
    CModalScript object;
    object.Then<CChooseObjectDlg>([](CChooseObjectDlg* dialog) { ChooseLine(dialog, "#302"); });
    button("addObject")->click();
    QVERIFY(object.Done());
    QCOMPARE(Lines(references), QStringList({"Mobile: #301 the guard", "-- Equip: #300 a sword (Wield)",
                                             "Mobile: #300 the keeper", "-- Give:  #301 a loaf of bread",
                                             "-- Equip: #300 a sword (Wield)", "Object: #302 a pebble"}));
    // The new resets follow the keeper's reset in the reset list: give, then equip.
    auto it = std::prev(area->doc.resetList.end(), 4);
    QCOMPARE((*it)->command, 'M');
    QCOMPARE((*std::next(it))->command, 'G');
    QCOMPARE((*std::next(it))->extra, 1);
    QCOMPARE((*std::next(it, 2))->argument3, 16);

    SelectLine(references, "-- Give:");
    CModalScript remove;
    remove.ThenMessage(QMessageBox::Yes);
    button("remove")->click();
    QVERIFY(remove.Done());
    QCOMPARE(remove.messages, QStringList({"OK to delete reset -- Give:  #301 a loaf of bread?"}));
    QCOMPARE(references->count(), 5);

    QCOMPARE(area->view->UndoStack().count(), 5);
    for (int step = 0; step < 5; ++step) area->view->OnUndo();
    QCOMPARE(area->Saved(), before);
  }

  // Add exit with the exit back: both exits in one step, which Undo takes away together; the
  // choice is remembered; No to an existing exit adds nothing; Cancel in the chooser neither.
  void addExitWithItsReverse() {
    auto area = OpenMarsh();
    QVERIFY(area);
    std::string before = area->Saved();
    CRoom* bank = area->doc.FindRoom(301);
    CRoom* jetty = area->doc.FindRoom(300);
    CRoomWorkbench* bench = Workbench(*area, 301);
    QPushButton* addExit = bench->Entrances()->findChild<QPushButton*>("addExit");

    CModalScript script;
    script.Then<CAddExitDlg>([](CAddExitDlg* dialog) {
      QVERIFY(!dialog->ReverseBox()->isChecked());
      QVERIFY(!dialog->ChooseRoomButton()->isEnabled());
      QCOMPARE(dialog->DirectionCombo()->itemText(0), QString("North"));
      QCOMPARE(dialog->DirectionCombo()->currentIndex(), -1);
      dialog->DirectionCombo()->setCurrentIndex(dialog->DirectionCombo()->findText("Up"));
      dialog->ReverseBox()->setChecked(true);
      dialog->ChooseRoomButton()->click();
    });
    script.Then<CChooseRoomDlg>([](CChooseRoomDlg* dialog) {
      QVERIFY(dialog->List()->selectedItems().isEmpty());
      ChooseLine(dialog, "#300");
    });
    addExit->click();
    QVERIFY(script.Done());
    QCOMPARE(bank->exits.size(), size_t{1});
    QCOMPARE(bank->exits.back()->GetSummary(), std::string("Up to #300 (The Jetty)"));
    QCOMPARE(jetty->exits.back()->GetSummary(), std::string("Down to #301 (The Reed Bank)"));
    QCOMPARE(area->view->SelectedItem(), static_cast<CMUDitem*>(bank->exits.back().get()));
    QCOMPARE(area->view->UndoStack().count(), 1);
    QCOMPARE(area->view->UndoStack().undoText(), QString("Add exit"));
    area->view->OnUndo();
    QCOMPARE(area->Saved(), before);
    area->view->OnRedo();
    QCOMPARE(jetty->exits.size(), size_t{2});
    area->view->OnUndo();

    // The reverse choice is remembered. The jetty has an east exit already: No to adding
    // another adds neither exit.
    bench = Workbench(*area, 301);
    CModalScript collide;
    collide.Then<CAddExitDlg>([](CAddExitDlg* dialog) {
      QVERIFY(dialog->ReverseBox()->isChecked());
      dialog->DirectionCombo()->setCurrentIndex(dialog->DirectionCombo()->findText("West"));
      dialog->accept();
    });
    collide.Then<CChooseRoomDlg>([](CChooseRoomDlg* dialog) { ChooseLine(dialog, "#300"); });
    collide.ThenMessage(QMessageBox::No);
    bench->Entrances()->findChild<QPushButton*>("addExit")->click();
    QVERIFY(collide.Done());
    QCOMPARE(collide.messages,
             QStringList({"Room #300 The Jetty already has an exit in the direction: East (door) to #302 (The Hut)"
                          "\n\nDo you want to add another \"East\" exit?"}));
    QVERIFY(bank->exits.empty());

    // The jetty has an east exit: No to another adds nothing; Cancel in the room chooser neither.
    bench = Workbench(*area, 300);
    CModalScript again;
    again.Then<CAddExitDlg>([](CAddExitDlg* dialog) {
      dialog->DirectionCombo()->setCurrentIndex(dialog->DirectionCombo()->findText("East"));
      dialog->accept();
    });
    again.ThenMessage(QMessageBox::No);
    again.Then<CAddExitDlg>([](CAddExitDlg* dialog) {
      dialog->DirectionCombo()->setCurrentIndex(dialog->DirectionCombo()->findText("North"));
      dialog->accept();
    });
    again.Then<CChooseRoomDlg>([](CChooseRoomDlg* dialog) { dialog->reject(); });
    QPushButton* jettyAdd = bench->Entrances()->findChild<QPushButton*>("addExit");
    jettyAdd->click();
    jettyAdd->click();
    QVERIFY(again.Done());
    QCOMPARE(again.messages.value(0),
             QString("There is already an exit in the direction: East (door) to #302 (The Hut)\n\nDo you want to add "
                     "another \"East\" exit?"));
    QCOMPARE(area->Saved(), before);
    QCOMPARE(area->view->UndoStack().count(), 1);  // the one undone above, still redoable

    // Without a direction the dialog refuses to go on.
    CAddExitDlg dialog(*jetty, false);
    CModalScript refusal;
    refusal.ThenMessage();
    dialog.accept();
    QCOMPARE(refusal.messages, QStringList({"Please choose an exit direction before proceeding"}));
    QCOMPARE(refusal.icons.value(0), QMessageBox::Critical);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  // An exit back into a room of another open area is a step of that area's own undo stack.
  void reverseExitInAnotherArea() {
    auto marsh = OpenMarsh();
    QVERIFY(marsh);
    auto fen = Open("#AREA Far Fen~\n\n#ROOMS\n#400\nThe Fen~\nMud.\n~\n0 0 1 0 0 0\nS\n#0\n\n#$\n");
    QVERIFY(fen);
    CRoomWorkbench* bench = Workbench(*marsh, 301);
    CModalScript script;
    script.Then<CAddExitDlg>([](CAddExitDlg* dialog) {
      dialog->DirectionCombo()->setCurrentIndex(dialog->DirectionCombo()->findText("North"));
      dialog->ReverseBox()->setChecked(true);
      dialog->accept();
    });
    script.Then<CChooseRoomDlg>([](CChooseRoomDlg* dialog) {
      dialog->AreaCombo()->setCurrentIndex(dialog->AreaCombo()->findText("Far Fen"));
      ChooseLine(dialog, "#400");
    });
    bench->Entrances()->findChild<QPushButton*>("addExit")->click();
    QVERIFY(script.Done());
    CRoom* fenRoom = fen->doc.FindRoom(400);
    QCOMPARE(marsh->doc.FindRoom(301)->exits.back()->GetSummary(), std::string("North to #400 (The Fen [Far Fen])"));
    QCOMPARE(fenRoom->exits.back()->GetSummary(), std::string("South to #301 (The Reed Bank [Reedmarsh])"));
    QCOMPARE(marsh->view->UndoStack().count(), 1);
    QCOMPARE(fen->view->UndoStack().count(), 1);
    fen->view->OnUndo();
    QVERIFY(fenRoom->exits.empty());
    QCOMPARE(marsh->doc.FindRoom(301)->exits.size(), size_t{1});
  }

  // The keeper's gives after each of its mobile resets, without those of cost 0; Add item after
  // the keeper's last mobile reset; Remove item; an unknown keeper lists nothing.
  void shopSellingList() {
    auto area = OpenMarsh();
    QVERIFY(area);
    std::string before = area->Saved();
    area->doc.shopList.front()->Show();
    QWidget* form = area->Form();
    auto* list = Part<QListWidget>(form, "selling");
    QVERIFY(list);
    QCOMPARE(Lines(list), QStringList({"#301 a loaf of bread", "#303 a reed cloak"}));
    bool noted = false;
    for (QLabel* label : form->findChildren<QLabel*>())
      noted |= label->text() == "Profit is a percentage of the item cost divided by 10.";
    QVERIFY(noted);
    QVERIFY(Part<QPushButton>(form, "addItem")->isEnabled());
    QVERIFY(!Part<QPushButton>(form, "removeItem")->isEnabled());

    CModalScript add;
    QString condition;
    add.Then<CChooseObjectDlg>([&condition](CChooseObjectDlg* dialog) {
      condition = dialog->ConditionLabel()->text();
      ChooseLine(dialog, "#300");
    });
    Part<QPushButton>(form, "addItem")->click();
    QVERIFY(add.Done());
    QCOMPARE(condition, QString("Cost must be non-zero"));
    form = area->Form();
    list = Part<QListWidget>(form, "selling");
    QCOMPARE(Lines(list), QStringList({"#300 a sword", "#301 a loaf of bread", "#303 a reed cloak"}));
    CReset* added = ResetAt(area->doc, 6);
    QCOMPARE(added->GetSummary(), std::string("-- Give:  #300 a sword"));
    QCOMPARE(ResetAt(area->doc, 5)->GetSummary(), std::string("Mob: #300 the keeper => #302 The Hut"));

    SelectLine(list, "#303");
    CModalScript remove;
    remove.ThenMessage(QMessageBox::Yes);
    Part<QPushButton>(form, "removeItem")->click();
    QVERIFY(remove.Done());
    QCOMPARE(Lines(list), QStringList({"#300 a sword", "#301 a loaf of bread"}));
    QCOMPARE(area->view->UndoStack().count(), 2);

    SelectLine(list, "#300");
    Part<QPushButton>(form, "goToItemReset")->click();
    QCOMPARE(area->view->SelectedItem(), static_cast<CMUDitem*>(added));

    area->doc.shopList.front()->Show();
    form = area->Form();
    qobject_cast<QLineEdit*>(area->Form()->ControlOf("keeper"))->setText("999");
    QCOMPARE(Part<QLineEdit>(form, "keeperMeaning")->text(), QString("Mobile 999 is not defined."));
    QCOMPARE(Part<QListWidget>(form, "selling")->count(), 0);
    QVERIFY(!Part<QPushButton>(form, "addItem")->isEnabled());
    qobject_cast<QLineEdit*>(area->Form()->ControlOf("keeper"))->setText("300");
    area->view->OnUndo();
    area->view->OnUndo();
    QCOMPARE(area->Saved(), before);
  }

  // Removing a room lists the equipment of its mobile resets, tied to them in the dialog.
  void deletingARoomListsTheEquipment() {
    auto area = OpenMarsh();
    QVERIFY(area);
    area->doc.FindRoom(301)->Show();
    QStringList lines;
    CModalScript script;
    script.ThenMessage(QMessageBox::Yes);
    script.Then<CDeleteReferencesDlg>([&lines](CDeleteReferencesDlg* dialog) {
      lines = Lines(dialog->List());
      dialog->List()->item(0)->setSelected(false);  // keep the guard's reset ...
      QVERIFY(!dialog->List()->item(1)->isSelected());  // ... and with it his sword
      dialog->List()->item(1)->setSelected(true);
      dialog->List()->item(0)->setSelected(true);
      dialog->List()->item(1)->setSelected(false);  // a line cannot leave its mobile reset
      QVERIFY(dialog->List()->item(1)->isSelected());
      dialog->reject();
    });
    area->view->OnRemove();
    QVERIFY(script.Done());
    QCOMPARE(lines, QStringList({"Reset: Mob: #301 the guard => #301 The Reed Bank",
                                 "Reset: #301 the guard: -- Equip: #300 a sword (Wield)"}));
    QVERIFY(area->doc.FindRoom(301));
  }
};

QTEST_MAIN(WorkbenchTest)
#include "WorkbenchTest.moc"
