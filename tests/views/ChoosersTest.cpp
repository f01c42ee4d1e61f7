// The choosers under Qt's offscreen platform: three small areas are open, the dialogs are
// built as the forms build them, and the dialogs they open are answered by a script.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "ViewsFixture.h"
#include "formats/AreaReader.h"
#include "model/TarnwickDoc.h"
#include "platform/Recording.h"
#include "platform/SettingsStore.h"
#include "views/ChoiceDialogs.h"
#include "views/Choosers.h"
#include "views/FindDialogs.h"

namespace {

// Opened first, so it is the caller's area in most tests.
const char* const kBrackwater =
    "#AREA Brackwater~\n\n"
    "#MOBILES\n"
    "#100\nboatman old~\nan old boatman~\nAn old boatman leans on his pole.\n~\n~\n"
    "1 0 0 C\n7 10 2 1d1+1 1d2+0\n0 0\n8 8 1\n13 14 15 12 14 16 11\n0 0 0 0 0\n"
    "2 3 0 0 1 1 0\n0 0 0 0 0 0 0 0\n"
    "#101\ncrab mud~\na mud crab~\nA mud crab scuttles sideways.\n~\n~\n"
    "1 0 0 S\n2 20 8 1d1+1 1d2+0\n0 0\n8 8 0\n"
    "#0\n\n"
    "#OBJECTS\n"
    "#100\nbasket wicker~\na wicker basket~\nA wicker basket sits here.~\n~\n15 0 1 0\n50 0 0 0\n5 10 0\n"
    "#101\nsword rusty~\na rusty sword~\nA rusty sword lies here.~\n~\n5 0 8193 0\n0 1 6 3\n8 0 0\n"
    "#102\nbasket eels~\na basket of eels~\nA basket of eels reeks here.~\n~\n15 0 0 0\n20 0 0 0\n3 4 0\n"
    "#103\nring copper~\na copper ring~\nA copper ring glints here.~\n~\n8 0 2 0\n0 0 0 0\n1 0 0\n"
    "#0\n\n"
    "#ROOMS\n"
    "#100\nThe jetty~\nPlanks over black water.\n~\n0 9 1 0 0 0\n"
    "D0\n~\n~\n1 -1 101 0\n"
    "D1\n~\n~\n0 -1 101 0\n"
    "D2\n~\ngate iron~\n3 -1 200 0\n"
    "S\n"
    "#101\nThe reed bank~\nReeds.\n~\n0 0 1 0 0 0\nS\n"
    "#0\n\n#$\n";

const char* const kAlderfen =
    "#AREA Alderfen~\n\n"
    "#MOBILES\n#200\nheron grey~\na grey heron~\nA grey heron stands on one leg.\n~\n~\n"
    "1 0 0 S\n3 20 8 1d1+1 1d2+0\n0 0\n8 8 2\n#0\n\n"
    "#OBJECTS\n#200\nchest oak~\nan oak chest~\nAn oak chest stands here.~\n~\n15 0 0 0\n90 0 0 0\n40 25 0\n"
    "#0\n\n"
    "#ROOMS\n#200\nThe heron pool~\nStill water.\n~\n0 0 1 0 0 0\nS\n#0\n\n#$\n";

const char* const kEmptyMarsh = "#AREA Empty Marsh~\n\n#$\n";

QStringList Lines(const QListWidget* list) {
  QStringList lines;
  for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
  return lines;
}

QString Selected(const QListWidget* list) {
  QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text();
}

QStringList InfoLines(const CChooseAreaItemDlg& dialog) {
  QStringList lines;
  for (size_t i = 0; i < dialog.InfoLineCount(); ++i) lines << dialog.InfoLine(i)->text();
  return lines;
}

void SelectText(QListWidget* list, const QString& text) {
  QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  QVERIFY(!found.isEmpty());
  list->setCurrentItem(found.front());
}

}  // namespace

class ChoosersTest : public QObject {
  Q_OBJECT

  CRecordingPrompter prompter_;
  CRecordingProgress progress_;
  CMemorySettingsStore settings_;
  std::unique_ptr<CWorkspace> workspace_;
  std::vector<std::unique_ptr<CTarnwickDoc>> areas_;

  CTarnwickDoc& Open(const char* bytes) {
    areas_.push_back(std::make_unique<CTarnwickDoc>(*workspace_));
    CTarnwickDoc& doc = *areas_.back();
    doc.areaType = EAreaType::Smaug;
    [&] { QVERIFY(LoadArea(doc, bytes)); }();
    return doc;
  }
  CTarnwickDoc& Brackwater() { return *areas_[0]; }
  CTarnwickDoc& Alderfen() { return *areas_[1]; }
  CTarnwickDoc& EmptyMarsh() { return *areas_[2]; }

 private slots:
  void init() {
    workspace_ = std::make_unique<CWorkspace>(prompter_, progress_, settings_);
    Open(kBrackwater);
    Open(kAlderfen);
    Open(kEmptyMarsh);
  }
  void cleanup() {
    areas_.clear();
    workspace_.reset();
  }

  // The drop-down lists the areas with a header, sorted; the chooser opens on the area that
  // holds the current vnum, whoever calls it, with the item selected and described.
  void opensOnTheAreaHoldingTheVnum() {
    CTarnwickDoc headerless(*workspace_);
    CChooseMobileDlg dialog(Brackwater(), 200);
    QCOMPARE(dialog.windowTitle(), QString("Choose mobile"));
    QComboBox* area = dialog.AreaCombo();
    QCOMPARE(area->count(), 3);
    QCOMPARE(QStringList({area->itemText(0), area->itemText(1), area->itemText(2)}),
             QStringList({"Alderfen", "Brackwater", "Empty Marsh"}));
    QCOMPARE(area->currentText(), QString("Alderfen"));
    QCOMPARE(&dialog.ShownDocument(), &Alderfen());
    QCOMPARE(Lines(dialog.List()), QStringList({"#200 a grey heron"}));
    QCOMPARE(Selected(dialog.List()), QString("#200 a grey heron"));
    QVERIFY(dialog.OkButton()->isEnabled());

    // Another area: its items in list order, nothing selected, no information.
    area->setCurrentIndex(area->findText("Brackwater"));
    QCOMPARE(Lines(dialog.List()), QStringList({"#100 an old boatman", "#101 a mud crab"}));
    QCOMPARE(Selected(dialog.List()), QString());
    QVERIFY(!dialog.OkButton()->isEnabled());
    QCOMPARE(InfoLines(dialog), QStringList({"", "", ""}));

    SelectText(dialog.List(), "#101 a mud crab");
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Vnum(), 101);
  }

  // Without a current vnum the caller's area is shown with nothing selected; an area
  // without items gives an empty list and no OK.
  void callerAreaAndEmptyArea() {
    CChooseRoomDlg none(Brackwater(), -1);
    QCOMPARE(&none.ShownDocument(), &Brackwater());
    QCOMPARE(none.AreaCombo()->currentText(), QString("Brackwater"));
    QCOMPARE(Selected(none.List()), QString());
    QVERIFY(!none.OkButton()->isEnabled());
    none.accept();  // what a stray OK would do: nothing
    QCOMPARE(none.result(), int(QDialog::Rejected));
    QCOMPARE(none.Vnum(), -1);

    CChooseObjectDlg empty(EmptyMarsh(), 100, EObjectChooserMode::All);
    QCOMPARE(&empty.ShownDocument(), &Brackwater());  // 100 lives there
    empty.AreaCombo()->setCurrentIndex(empty.AreaCombo()->findText("Empty Marsh"));
    QCOMPARE(empty.List()->count(), 0);
    QVERIFY(!empty.OkButton()->isEnabled());
    QCOMPARE(InfoLines(empty), QStringList({"", "", ""}));
  }

  void informationLinesFollowTheSelection() {
    CChooseMobileDlg mobile(Brackwater(), 100);
    QCOMPARE(InfoLines(mobile), QStringList({"An old boatman leans on his pole.",
                                             "'boatman old' is a level 7 male dwarf warrior",
                                             "Str: 13, Int: 14, Wis: 15, Dex: 12, Con: 14, Cha: 16, Lck: 11"}));
    mobile.List()->clearSelection();
    QCOMPARE(InfoLines(mobile), QStringList({"", "", ""}));

    CChooseObjectDlg object(Brackwater(), 100, EObjectChooserMode::All);
    QCOMPARE(object.windowTitle(), QString("Choose object"));
    QCOMPARE(InfoLines(object),
             QStringList({"A wicker basket sits here.", "Type: container, weight: 5, Cost: 10", "Capacity: 50"}));
    SelectText(object.List(), "#101 a rusty sword");
    QCOMPARE(InfoLines(object), QStringList({"A rusty sword lies here.", "Type: weapon, weight: 8, Cost: 0",
                                             "Attack: 1d6, weapon type: slash"}));

    CChooseRoomDlg room(Alderfen(), 100);
    QCOMPARE(room.windowTitle(), QString("Choose room"));
    QCOMPARE(InfoLines(room), QStringList({"Dark Indoors"}));
    SelectText(room.List(), "#101 The reed bank");
    QCOMPARE(InfoLines(room), QStringList({""}));
  }

  // Each mode lists only the objects that meet its condition, shown above the list.
  void objectModes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("all") << 0 << ""
                         << QStringList({"#100 a wicker basket", "#101 a rusty sword", "#102 a basket of eels",
                                         "#103 a copper ring"});
    QTest::newRow("priced") << 1 << "Cost must be non-zero"
                            << QStringList({"#100 a wicker basket", "#102 a basket of eels"});
    QTest::newRow("wearable") << 2 << "Must have a \"wear\" flag set"
                              << QStringList({"#101 a rusty sword", "#103 a copper ring"});
    QTest::newRow("takeable") << 3 << "Must have a \"take\" flag set"
                              << QStringList({"#100 a wicker basket", "#101 a rusty sword"});
    QTest::newRow("container") << 4 << "Must be a container"
                               << QStringList({"#100 a wicker basket", "#102 a basket of eels"});
  }
  void objectModes() {
    QFETCH(int, mode);
    QFETCH(QString, condition);
    QFETCH(QStringList, lines);
    CChooseObjectDlg dialog(Brackwater(), -1, static_cast<EObjectChooserMode>(mode));
    QCOMPARE(dialog.ConditionLabel()->text(), condition);
    QCOMPARE(Lines(dialog.List()), lines);
  }

  // The type filter narrows the mode's list; the entry with value 0 lists every type again.
  void objectTypeFilter() {
    CChooseObjectDlg containers(Brackwater(), 102, EObjectChooserMode::Container);
    QComboBox* type = containers.TypeCombo();
    QCOMPARE(type->currentIndex(), -1);
    QCOMPARE(Selected(containers.List()), QString("#102 a basket of eels"));
    type->setCurrentIndex(type->findText("weapon"));
    QCOMPARE(containers.List()->count(), 0);
    QVERIFY(!containers.OkButton()->isEnabled());
    type->setCurrentIndex(type->findData(0));
    QCOMPARE(Lines(containers.List()), QStringList({"#100 a wicker basket", "#102 a basket of eels"}));

    // Opened on a type: only that type; the selection survives a change that keeps the item.
    CChooseObjectDlg weapons(Brackwater(), 101, EObjectChooserMode::All, 5);
    QCOMPARE(weapons.TypeCombo()->currentText(), QString("weapon"));
    QCOMPARE(Lines(weapons.List()), QStringList({"#101 a rusty sword"}));
    weapons.TypeCombo()->setCurrentIndex(weapons.TypeCombo()->findData(0));
    QCOMPARE(Selected(weapons.List()), QString("#101 a rusty sword"));
  }

  // Find selects the first line containing the text (case and outer blanks ignored), Find Next
  // the following ones without wrapping; past the last match the message says " again".
  void findAndFindNext() {
    CChooseObjectDlg dialog(Brackwater(), 101, EObjectChooserMode::All);
    QVERIFY(!dialog.FindNextButton()->isEnabled());
    CModalScript script;
    script.ThenFind("  BASKET ");
    dialog.FindButton()->click();
    QTRY_VERIFY(script.Done());
    QVERIFY(dialog.FindNextButton()->isEnabled());
    QCOMPARE(Selected(dialog.List()), QString("#100 a wicker basket"));
    QCOMPARE(InfoLines(dialog).value(0), QString("A wicker basket sits here."));

    dialog.FindNextButton()->click();
    QCOMPARE(Selected(dialog.List()), QString("#102 a basket of eels"));

    script.ThenMessage();
    dialog.FindNextButton()->click();
    QTRY_VERIFY(script.Done());
    script.ThenMessage();  // the last match is forgotten after the message
    dialog.FindNextButton()->click();
    QTRY_VERIFY(script.Done());
    QCOMPARE(script.messages, QStringList({"Could not find \"basket\" again", "Could not find \"basket\""}));
    QCOMPARE(script.icons.value(0), QMessageBox::Information);
    QCOMPARE(Selected(dialog.List()), QString("#102 a basket of eels"));

    // Find again offers the previous text and starts from the top, the selection cleared.
    script.ThenFind("ring");
    dialog.FindButton()->click();
    QTRY_VERIFY(script.Done());
    QCOMPARE(script.offered, QStringList({"", "basket"}));
    QCOMPARE(Selected(dialog.List()), QString("#103 a copper ring"));

    // Nothing matches: the selection stays cleared and OK with it.
    script.ThenFind("lantern");
    script.ThenMessage();
    dialog.FindButton()->click();
    QTRY_VERIFY(script.Done());
    QCOMPARE(script.messages.back(), QString("Could not find \"lantern\""));
    QCOMPARE(Selected(dialog.List()), QString());
    QVERIFY(!dialog.OkButton()->isEnabled());
  }

  // The value chooser searches its list the same way.
  void valueChooserFinds() {
    CChooseValueDlg dialog(workspace_->tables.List(EList::Direction), 2, "Choose direction");
    QCOMPARE(Selected(dialog.List()), QString("South"));
    CModalScript script;
    script.ThenFind("north");
    dialog.FindButton()->click();
    QTRY_VERIFY(script.Done());
    QCOMPARE(Selected(dialog.List()), QString("North"));
    dialog.FindNextButton()->click();
    QCOMPARE(Selected(dialog.List()), QString("Northeast"));
    dialog.accept();
    QCOMPARE(dialog.Value(), 6);
  }

  // Only exits with the door bit, in the room's order; the current direction is selected.
  void exitChooserListsDoors() {
    const CRoom& jetty = *Brackwater().FindRoom(100);
    CChooseExitDlg dialog(jetty, 2);
    QCOMPARE(dialog.windowTitle(), QString("Choose exit"));
    QCOMPARE(Lines(dialog.List()), QStringList({"North to #101 (The reed bank)",
                                                "South (gate iron) to #200 (The heron pool [Alderfen])"}));
    QCOMPARE(Selected(dialog.List()), QString("South (gate iron) to #200 (The heron pool [Alderfen])"));
    SelectText(dialog.List(), "North to #101 (The reed bank)");
    dialog.accept();
    QCOMPARE(dialog.Direction(), 0);
  }

  // Spells with a slot, sorted by name; the chosen one gives its slot.
  void spellChooserListsSpells() {
    struct SSkillRow {
      const char* name;
      int32_t slot;
      int32_t type;
    };
    const SSkillRow skills[] = {{"sleep", 38, kSkillTypeSpell},  {"kick", 60, kSkillTypeSkill},
                                {"armor", 1, kSkillTypeSpell},   {"unslotted", 0, kSkillTypeSpell},
                                {"dagger", 70, kSkillTypeWeapon}, {"bless", 3, kSkillTypeSpell}};
    for (const SSkillRow& row : skills) {
      CSkill skill;
      skill.name = row.name;
      skill.slot = row.slot;
      skill.type = row.type;
      workspace_->serverData.skills.push_back(skill);
    }
    CChooseSpellDlg dialog(*workspace_, 3);
    QCOMPARE(dialog.windowTitle(), QString("Choose spell"));
    QCOMPARE(Lines(dialog.List()), QStringList({"armor", "bless", "sleep"}));
    QCOMPARE(Selected(dialog.List()), QString("bless"));
    SelectText(dialog.List(), "sleep");
    dialog.accept();
    QCOMPARE(dialog.Slot(), 38);
  }

  // Cancel leaves every chooser's result at the value it was given, whatever was selected.
  void cancelKeepsTheCurrentValue() {
    CChooseMobileDlg mobile(Brackwater(), 100);
    SelectText(mobile.List(), "#101 a mud crab");
    mobile.reject();
    QCOMPARE(mobile.Vnum(), 100);

    CChooseExitDlg exit(*Brackwater().FindRoom(100), 2);
    SelectText(exit.List(), "North to #101 (The reed bank)");
    exit.reject();
    QCOMPARE(exit.Direction(), 2);

    CEquipLocationDlg equip(*Brackwater().FindObject(101), 17);
    equip.LocationCombo()->setCurrentIndex(equip.LocationCombo()->findText("Light"));
    equip.reject();
    QCOMPARE(equip.Location(), 17);
  }

  // A double click on a line is OK with that line.
  void doubleClickChooses() {
    CChooseRoomDlg dialog(Brackwater(), 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidgetItem* reeds = dialog.List()->item(1);
    QRect rect = dialog.List()->visualItemRect(reeds);
    // A real double click begins with a press; the view acts only on a line it saw pressed.
    QTest::mouseClick(dialog.List()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(dialog.List()->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Vnum(), 101);
  }

  void equipLocation() {
    CEquipLocationDlg dialog(*Brackwater().FindObject(101), 17);
    QCOMPARE(dialog.windowTitle(), QString("Equip at what location?"));
    QCOMPARE(dialog.ObjectLine()->text(), QString("#101 a rusty sword"));
    QCOMPARE(dialog.WearFlagsLine()->text(), QString("Take Wield"));
    QComboBox* location = dialog.LocationCombo();
    QCOMPARE(location->currentText(), QString("Hold"));
    QCOMPARE(location->itemText(0), QString("(none)"));
    QCOMPARE(location->itemText(1), QString("About"));
    location->setCurrentIndex(location->findText("Light"));
    dialog.accept();
    QCOMPARE(dialog.Location(), 0);

    // A location that is not in the list stays when nothing is chosen.
    CEquipLocationDlg unknown(*Brackwater().FindObject(101), 99);
    QCOMPARE(unknown.LocationCombo()->currentIndex(), -1);
    unknown.accept();
    QCOMPARE(unknown.Location(), 99);
  }
};

QTEST_MAIN(ChoosersTest)
#include "ChoosersTest.moc"
