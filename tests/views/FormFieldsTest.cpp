// The forms a new builder fills in, driven offscreen as a user would: number boxes sized to
// their bounds, the mobile's Suggest buttons, a new mobile's positions, an affect's bits
// following its kind, the read-only rows and notes, Edit buttons, drop-downs in list order,
// Tab in a description, Add into a full vnum range, and a program checked on save.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>
#include <memory>

#include "ViewsFixture.h"
#include "platform/Random.h"
#include "tables/ConfigFile.h"
#include "tables/FlagNames.h"
#include "views/EditTextDlg.h"
#include "views/ReferencesPage.h"
#include "views/ViewText.h"

namespace {

QLineEdit* Box(CFormView* form, const char* field) { return qobject_cast<QLineEdit*>(form->ControlOf(field)); }
QComboBox* List(CFormView* form, const char* field) { return qobject_cast<QComboBox*>(form->ControlOf(field)); }

template <class T = QPushButton>
T* Part(CFormView* form, const QString& name) {
  return form->findChild<T*>(name);
}

QStringList Entries(const QComboBox* box) {
  QStringList entries;
  for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
  return entries;
}

QStringList Names(const CValueList& list) {
  QStringList names;
  for (const SValueEntry& entry : list.Entries()) names << FromBytes(entry.name);
  return names;
}

// Whether a label with exactly this text stands on the form and is not hidden.
bool ShowsLabel(CFormView* form, const QString& text) {
  for (QLabel* label : form->findChildren<QLabel*>())
    if (label->text() == text && !label->isHidden()) return true;
  return false;
}

void ShowTab(CFormView* form, const QString& title) {
  QTabWidget* tabs = form->Tabs();
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->tabText(i) == title) tabs->setCurrentIndex(i);
  QCOMPARE(tabs->tabText(tabs->currentIndex()), title);
}

QStringList ShownBits(CFormView* form) {
  QStringList shown;
  for (int bit = 0; bit < 32; ++bit)
    if (auto* box = Part<QCheckBox>(form, QString("bitvectorBit%1").arg(bit)); box && box->isVisible())
      shown << box->text();
  return shown;
}

}  // namespace

class FormFieldsTest : public CViewsTestBase {
  Q_OBJECT

  // The ROM example area, read with the ROM configuration.
  std::unique_ptr<SArea> OpenRomExample() {
    if (!LoadConfigFile(*workspace_, TARNWICK_SOURCE_DIR "/config/rom24.dat", EAreaType::Rom)) return nullptr;
    auto area = std::make_unique<SArea>(*workspace_, ExampleArea("/examples/rom/tarnwick_rom.are"), services_,
                                        EAreaType::Rom);
    return area->loaded ? std::move(area) : nullptr;
  }

 private slots:
  void init() { QVERIFY(Start()); }
  void cleanup() { Stop(); }

  // A number box is as wide as its bounds need, not as wide as the window; its arrows stay
  // within the bounds.
  void numberBoxesSizedToTheirBounds() {
    auto area = OpenExample();
    QVERIFY(area);
    area->doc.FindMobile(7100)->Show();
    CFormView* form = area->Form();
    ShowTab(form, "Name");
    QWidget* level = form->ControlOf("level")->parentWidget();  // the spin box around the edit
    QWidget* vnum = form->ControlOf("vnum")->parentWidget();
    QVERIFY(qobject_cast<QAbstractSpinBox*>(level));
    QVERIFY(level->width() < vnum->width());
    QVERIFY(vnum->width() < Box(form, "name")->width() / 2);
    Box(form, "level")->setText("65");
    QTest::keyClick(Box(form, "level"), Qt::Key_Up);
    QCOMPARE(Box(form, "level")->text(), QString("65"));
    QTest::keyClick(Box(form, "level"), Qt::Key_Down);
    QCOMPARE(Box(form, "level")->text(), QString("64"));
  }

  // "Hit dice" gives (L x 8 + a draw from L^2/4 to L^2) d 1 + 0 with the mobile's stored level;
  // "AC" gives 100 + (-200 x L) / 32 in the first AC box. The mobile gets them on save.
  void suggestHitDiceAndArmour_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("armour");
    QTest::newRow("level 0") << 0 << 100;
    QTest::newRow("level 10") << 10 << 38;
    QTest::newRow("level 32") << 32 << -100;
    QTest::newRow("level 50") << 50 << -212;
  }
  void suggestHitDiceAndArmour() {
    QFETCH(int, level);
    QFETCH(int, armour);
    auto area = OpenExample();
    QVERIFY(area);
    CMobile* mobile = area->doc.FindMobile(7100);
    mobile->level = level;
    workspace_->random.Seed(1234);
    CRandom same;
    same.Seed(1234);
    const int expected = level * 8 + same.RandomRange(level * level / 4, level * level);
    QVERIFY(expected >= level * 8 + level * level / 4 && expected <= level * 8 + level * level);
    mobile->Show();
    CFormView* form = area->Form();
    ShowTab(form, "Stats");
    Part(form, "suggestHitDice")->click();
    Part(form, "suggestArmourClass")->click();
    QCOMPARE(Box(form, "hitNoDice")->text(), QString::number(expected));
    QCOMPARE(Box(form, "hitSizeDice")->text(), QString("1"));
    QCOMPARE(Box(form, "hitPlus")->text(), QString("0"));
    QCOMPARE(Box(form, "armorClass")->text(), QString::number(armour));
    QVERIFY(area->view->SaveForm());
    QCOMPARE(mobile->hitNoDice, expected);
    QCOMPARE(mobile->hitSizeDice, 1);
    QCOMPARE(mobile->armorClass, armour);
    QCOMPARE(area->view->UndoStack().count(), 1);
  }

  // A new mobile stands, shows it, and is saved standing: 8 in a SMAUG file, "stand" in ROM.
  void newMobileStands() {
    auto area = OpenExample();
    QVERIFY(area);
    area->view->SelectSection(ESection::Mobiles);
    area->view->OnAdd();
    auto* mobile = dynamic_cast<CMobile*>(area->view->SelectedItem());
    QVERIFY(mobile);
    CFormView* form = area->Form();
    QCOMPARE(List(form, "position")->currentText(), QString("standing"));
    QCOMPARE(List(form, "defaultPosition")->currentText(), QString("standing"));
    QVERIFY(area->view->SaveForm());
    QCOMPARE(mobile->position, 8);
    QCOMPARE(mobile->defaultPosition, 8);

    auto rom = OpenRomExample();
    QVERIFY(rom);
    rom->view->SelectSection(ESection::Mobiles);
    rom->view->OnAdd();
    auto* romMobile = dynamic_cast<CMobile*>(rom->view->SelectedItem());
    QVERIFY(romMobile);
    QCOMPARE(List(rom->Form(), "position")->currentText(), QString("stand"));
    QVERIFY(rom->Saved().find("stand stand") != std::string::npos);
  }

  // A word the file named a value by that the tables lack is the list's first entry. Saving the
  // form keeps it; choosing the entry of the same value under its table name drops it, and undo
  // brings it back.
  void wordFromTheFileIsAnEntryOfItsList() {
    if (!LoadConfigFile(*workspace_, TARNWICK_SOURCE_DIR "/config/rom24.dat", EAreaType::Rom)) QFAIL("no ROM configuration");
    const std::string bytes =
        "#AREA\nhobbits.are~\nHobbiton~\nTester~\n6000 6099\n\n#MOBILES\n#6000\nhobbit~\na hobbit~\n"
        "A hobbit is here.\n~\n~\nhobbit~\nA 0 0 0\n1 0 1d1+0 1d1+0 1d1+0 punch\n0 0 0 0\n0 0 0 0\n"
        "stand stand male 0\n0 0 small 0\n#0\n\n#$\n";
    SArea area(*workspace_, bytes, services_, EAreaType::Rom);
    QVERIFY(area.loaded);
    area.doc.mobileList.front()->Show();
    CFormView* form = area.Form();
    ShowTab(form, "Stats");
    QComboBox* race = List(form, "race");
    QCOMPARE(race->currentText(), QString("hobbit (as in the file)"));
    QVERIFY(area.view->SaveForm());
    QCOMPARE(area.view->UndoStack().count(), 0);
    QVERIFY(area.Saved().find("\nhobbit~\n") != std::string::npos);

    race->setCurrentIndex(race->findText("unique"));
    QVERIFY(area.view->SaveForm());
    QCOMPARE(area.view->UndoStack().count(), 1);
    QVERIFY(area.Saved().find("\nunique~\n") != std::string::npos);
    QCOMPARE(race->currentText(), QString("unique"));
    QCOMPARE(race->findText("hobbit (as in the file)"), -1);
    area.view->UndoStack().undo();
    QVERIFY(area.Saved().find("\nhobbit~\n") != std::string::npos);
  }

  // An affect's boxes name bits 0 to 31 by the table its kind chooses and follow a new kind
  // before anything is saved; a kind without a table hides them. A box changes its bit only.
  void affectBitsFollowTheirKind() {
    auto area = OpenRomExample();
    QVERIFY(area);
    CAffect* affect = area->doc.FindObject(7201)->affects.front().get();
    QCOMPARE(affect->where, 3);  // resist
    const CTables& tables = workspace_->romTables;
    auto namesOf = [&tables](EFlags table) {
      QStringList names;
      for (int bit = 0; bit < 32; ++bit)
        if (!tables.Flags(table).Name(bit).empty()) names << FromBytes(tables.Flags(table).Name(bit));
      return names;
    };
    affect->Show();
    CFormView* form = area->Form();
    QCOMPARE(form->findChildren<QCheckBox*>().size(), 32);
    QCOMPARE(ShownBits(form), namesOf(EFlags::Resist));
    QComboBox* where = List(form, "where");
    where->setCurrentIndex(where->findText("weapon"));
    QCOMPARE(ShownBits(form), namesOf(EFlags::WeaponFlags));
    QVERIFY(ShowsLabel(form, "Affect what:"));
    where->setCurrentIndex(where->findText("object"));
    QCOMPARE(ShownBits(form), QStringList());
    QVERIFY(!ShowsLabel(form, "Affect what:"));
    QCOMPARE(affect->where, 3);

    workspace_->romTables.Flags(EFlags::Affect).SetName(31, "Top");
    const uint64_t before = affect->bitvector;
    where->setCurrentIndex(where->findText("affects"));
    Part<QCheckBox>(form, "bitvectorBit31")->setChecked(true);
    QVERIFY(area->view->SaveForm());
    QCOMPARE(affect->where, 0);
    QCOMPARE(affect->bitvector, before | (uint64_t{1} << 31));
  }

  // The read-only rows and notes of the area, object and exit forms, by area type.
  void readOnlyRowsAndNotes() {
    auto area = OpenExample();
    QVERIFY(area);
    area->doc.pathName = "/worlds/tarnwick.are";
    CArea& header = *area->doc.areaHeader;
    area->view->SelectSection(ESection::Helps);
    header.Show();
    CFormView* form = area->Form();
    QCOMPARE(Box(form, "fileName")->text(), QString("/worlds/tarnwick.are"));
    QCOMPARE(Box(form, "levelRanges")->text(), QString("Soft: %1 to %2.  Hard: %3 to %4")
                                                   .arg(header.lowSoftRange).arg(header.highSoftRange)
                                                   .arg(header.lowHardRange).arg(header.highHardRange));
    QCOMPARE(qobject_cast<QPlainTextEdit*>(form->ControlOf("vnumRanges"))->toPlainText(),
             QString("Mobs: %1 to %2\nObjects: %3 to %4\nRooms: %5 to %6")
                 .arg(header.mobLowVnum).arg(header.mobHighVnum).arg(header.objLowVnum).arg(header.objHighVnum)
                 .arg(header.roomLowVnum).arg(header.roomHighVnum));
    QVERIFY(ShowsLabel(form, "Version 1 is for SMAUG v 1.4"));
    ShowTab(form, "Vnums");
    QVERIFY(ShowsLabel(form, "SMAUG area files store no vnum ranges."));
    ShowTab(form, "Ranges / Economy");
    QVERIFY(ShowsLabel(form, "(recommended)") && ShowsLabel(form, "(enforced)"));

    area->doc.FindObject(7104)->Show();
    form = area->Form();
    ShowTab(form, "Stats");
    QCOMPARE(Box(form, "typeName")->text(), QString("weapon"));
    QVERIFY(ShowsLabel(form, "pound(s)"));

    CRoom* inn = area->doc.FindRoom(7102);
    CExit* trapdoor = CTarnwickDoc::FindExit(inn, 5);
    QVERIFY(trapdoor);
    trapdoor->Show();
    form = area->Form();
    QCOMPARE(Box(form, "flagNames")->text(), QString("isdoor"));
    QVERIFY(ShowsLabel(form, "(Enter -1 for no exit.)") && ShowsLabel(form, "(Enter -1 for no key.)"));

    auto rom = OpenRomExample();
    QVERIFY(rom);
    rom->doc.areaHeader->Show();
    QVERIFY(!ShowsLabel(rom->Form(), "Version 1 is for SMAUG v 1.4"));
    rom->doc.objectList.front()->Show();
    ShowTab(rom->Form(), "Stats");
    QVERIFY(ShowsLabel(rom->Form(), "1/10ths. pound"));
  }

  // The economy's total follows both boxes as typed; a box that holds no number counts as 0.
  void economyTotal_data() {
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("total");
    QTest::newRow("both") << "3" << "5" << "3000000005";
    QTest::newRow("largest") << "999999999" << "999999999" << "999999999999999999";
    QTest::newRow("cleared") << "" << "7" << "7";
    QTest::newRow("not a number") << "2" << "x" << "2000000000";
  }
  void economyTotal() {
    QFETCH(QString, high);
    QFETCH(QString, low);
    QFETCH(QString, total);
    auto area = OpenExample();
    QVERIFY(area);
    area->doc.areaHeader->Show();
    CFormView* form = area->Form();
    ShowTab(form, "Ranges / Economy");
    Box(form, "highEconomy")->setText(high);
    Box(form, "lowEconomy")->setText(low);
    QCOMPARE(Box(form, "economyTotal")->text(), total);
  }

  // A new weapon's condition (0) reads as the condition the server gives it, not "Unknown".
  void newWeaponConditionIsAnEntry() {
    auto area = OpenExample();
    QVERIFY(area);
    area->view->SelectSection(ESection::Objects);
    area->view->OnAdd();
    CFormView* form = area->Form();
    ShowTab(form, "Name");
    QComboBox* type = List(form, "itemType");
    type->setCurrentIndex(type->findText("weapon"));
    ShowTab(form, "Stats");
    QCOMPARE(Box(form, "value0")->text(), QString("0"));
    QCOMPARE(Part<QLineEdit>(form, "value0Meaning")->text(), QString("in superb condition"));
  }

  // Single-line texts with a "..." button open the Edit dialog on their text; OK puts the
  // result back on one line, Cancel changes nothing.
  void editButtonsOnSingleLineTexts_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    QTest::newRow("mobile name") << int(EItemView::Mobile) << "name";
    QTest::newRow("mobile short") << int(EItemView::Mobile) << "shortDescription";
    QTest::newRow("object name") << int(EItemView::Object) << "name";
    QTest::newRow("object short") << int(EItemView::Object) << "shortDescription";
    QTest::newRow("room name") << int(EItemView::Room) << "name";
  }
  void editButtonsOnSingleLineTexts() {
    QFETCH(int, kind);
    QFETCH(QString, field);
    auto area = OpenExample();
    QVERIFY(area);
    CMUDitem* item = nullptr;
    if (kind == int(EItemView::Mobile)) item = area->doc.mobileList.front().get();
    if (kind == int(EItemView::Object)) item = area->doc.objectList.front().get();
    if (kind == int(EItemView::Room)) item = area->doc.roomList.front().get();
    item->Show();
    CFormView* form = area->Form();
    ShowTab(form, "Name");
    QPushButton* open = Part(form, field + "Edit");
    QVERIFY(open);
    QCOMPARE(open->text(), QString("..."));
    QString before = Box(form, field.toLatin1())->text();
    CModalScript script;
    QString offered;
    script.Then<CEditTextDlg>([&offered](CEditTextDlg* dialog) {
      offered = dialog->Box()->toPlainText();
      dialog->Box()->setPlainText("a new\ntext");
      dialog->accept();
    });
    script.Then<CEditTextDlg>([](CEditTextDlg* dialog) {
      dialog->Box()->setPlainText("thrown away");
      dialog->reject();
    });
    open->click();
    open->click();
    QVERIFY(script.Done());
    QCOMPARE(offered, before);
    QCOMPARE(Box(form, field.toLatin1())->text(), QString("a new text"));
  }

  // Drop-downs the forms keep in list order, and one entry for a name a list holds twice.
  void dropDownsInListOrder() {
    auto area = OpenExample();
    QVERIFY(area);
    const CTables& tables = workspace_->tables;
    CTarnwickDoc::FindExit(area->doc.FindRoom(7102), 5)->Show();
    QCOMPARE(Entries(List(area->Form(), "direction")), Names(tables.List(EList::Direction)));
    area->doc.areaHeader->Show();
    QCOMPARE(Entries(List(area->Form(), "areaType")), QStringList({"SMAUG", "ROM"}));

    CMUDprogram* program = area->doc.FindMobile(7100)->programs.front().get();
    program->progType = 24;  // the second "greet_prog"
    program->Show();
    QComboBox* type = List(area->Form(), "progType");
    QCOMPARE(Entries(type).count("greet_prog"), 1);
    QCOMPARE(type->currentText(), QString("greet_prog"));
    QVERIFY(area->view->SaveForm());
    QCOMPARE(program->progType, 24);  // the name the file holds is the same
    QCOMPARE(area->view->UndoStack().count(), 0);

    auto rom = OpenRomExample();
    QVERIFY(rom);
    rom->doc.mobileList.front()->Show();
    QCOMPARE(Entries(List(rom->Form(), "size")), Names(tables.List(EList::Size)));
  }

  // Tab in a description moves to the next field and types nothing; Ctrl+Tab still turns
  // the form's tabs.
  void tabInADescriptionMovesOn() {
    auto area = OpenExample();
    QVERIFY(area);
    CRoom* room = area->doc.FindRoom(7100);
    room->Show();
    CFormView* form = area->Form();
    ShowTab(form, "Name");
    auto* description = qobject_cast<QPlainTextEdit*>(form->ControlOf("description"));
    QVERIFY(description);
    const QString before = description->toPlainText();
    description->setFocus();
    QTRY_VERIFY(description->hasFocus());
    QTest::keyClick(description, Qt::Key_Tab);
    QCOMPARE(description->toPlainText(), before);
    QVERIFY(!description->hasFocus());
    const int tab = form->Tabs()->currentIndex();
    QTest::keyClick(description, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(form->Tabs()->currentIndex(), (tab + 1) % form->Tabs()->count());
    QCOMPARE(description->toPlainText(), before);
  }

  // Add into a full range asks to widen it: No adds nothing; Yes widens the range and adds
  // the mobile as one undo step.
  void addIntoAFullRange() {
    auto area = OpenExample();
    QVERIFY(area);
    CArea& header = *area->doc.areaHeader;
    header.mobLowVnum = 7100;
    header.mobHighVnum = 7109;
    const size_t mobiles = area->doc.mobileList.size();
    area->view->SelectSection(ESection::Mobiles);
    prompter_.answers.push_back(EAnswer::No);
    area->view->OnAdd();
    QCOMPARE(prompter_.Texts().back(),
             std::string("No free mob vnums in the range 7100 to 7109.\n\nWiden the range to include vnum 7110?"));
    QCOMPARE(area->doc.mobileList.size(), mobiles);
    QCOMPARE(area->view->UndoStack().count(), 0);

    prompter_.answers.push_back(EAnswer::Yes);
    area->view->OnAdd();
    QCOMPARE(area->doc.mobileList.size(), mobiles + 1);
    QCOMPARE(header.mobHighVnum, 7110);
    QCOMPARE(area->view->SelectedItem(), static_cast<CMUDitem*>(area->doc.FindMobile(7110)));
    QCOMPARE(area->view->UndoStack().count(), 1);
    QCOMPARE(area->view->UndoStack().undoText(), QString("Add mobile"));
    area->view->OnUndo();
    QCOMPARE(header.mobHighVnum, 7109);
    QCOMPARE(area->doc.FindMobile(7110), static_cast<CMobile*>(nullptr));
  }

  // A program typed into the form is analysed on save: an error shows the report and keeps
  // the focus in the box; with "Ignore validation errors" on, Yes to "Ignore this error?"
  // saves it. A good program's vnums reach the references lists at once, and undo takes them
  // back with the text.
  void programCheckedOnSave() {
    auto area = OpenExample();
    QVERIFY(area);
    CMUDprogram* program = area->doc.FindMobile(7100)->programs.front().get();
    const std::string before = program->text;
    program->Show();
    CFormView* form = area->Form();
    auto* commands = qobject_cast<QPlainTextEdit*>(form->ControlOf("text"));
    commands->setPlainText("if ispc($n)\n  say hello\n");
    CModalScript refused;
    refused.ThenMessage();
    QVERIFY(!area->view->SaveForm());
    QVERIFY(refused.Done());
    QVERIFY(!refused.messages.value(0).isEmpty());
    QCOMPARE(refused.icons.value(0), QMessageBox::Warning);
    QCOMPARE(program->text, before);
    QCOMPARE(commands->window()->focusWidget(), static_cast<QWidget*>(commands));

    ignore_ = true;
    CModalScript ignored;
    ignored.ThenMessage();
    QMessageBox::StandardButton preset = QMessageBox::NoButton;
    ignored.Then<QMessageBox>([&ignored, &preset](QMessageBox* box) {
      ignored.messages << box->text();
      preset = box->standardButton(box->defaultButton());
      box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(area->view->SaveForm());
    QVERIFY(ignored.Done());
    QCOMPARE(ignored.messages.value(1), QString("Ignore this error?"));
    QCOMPARE(preset, QMessageBox::No);
    QCOMPARE(program->text, std::string("if ispc($n)\r\n  say hello\r\n"));
    ignore_ = false;

    commands->setPlainText("mpoload 7104\n");
    QVERIFY(area->view->SaveForm());
    QCOMPARE(program->vnums.objects, std::vector<int32_t>({7104}));
    area->doc.FindObject(7104)->Show();
    QTabWidget* tabs = area->Form()->Tabs();
    auto* references = tabs->widget(tabs->count() - 1)->findChild<CReferencesPage*>();
    QVERIFY(references);
    bool named = false;
    for (int row = 0; row < references->List()->count(); ++row)
      named = named || references->List()->item(row)->text().startsWith("Mob prog: #7100");
    QVERIFY(named);
    area->view->OnUndo();
    QCOMPARE(program->text, std::string("if ispc($n)\r\n  say hello\r\n"));
    QVERIFY(program->vnums.objects.empty());
  }
};

QTEST_MAIN(FormFieldsTest)
#include "FormFieldsTest.moc"
