// A builder who has never seen an area file makes a small area in the editor, from File > New,
// through the menus, the tree, the forms and the dialogs only: the header, three rooms joined
// by exits both ways, a shopkeeper, a weapon with values and an affect, a loaf of bread, the
// keeper loaded into a room with the weapon wielded and the bread given, bread on the floor, a
// shop selling the weapon, a help and a greeting program. The area is saved in SMAUG form,
// opened again, and every field of every item is compared with the area as built. A second
// builder makes three rooms on the map alone (dig, name, link), undoes and redoes every step,
// and exports the map.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <memory>

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/TarnwickApp.h"
#include "app/WarningsDlg.h"
#include "formats/AreaWriter.h"
#include "model/FieldTable.h"
#include "model/TarnwickDoc.h"
#include "tools/MapPositionsFile.h"
#include "views/AddExitDlg.h"
#include "views/AreaTreeModel.h"
#include "views/ChoiceDialogs.h"
#include "views/Choosers.h"
#include "views/FlagSetPage.h"
#include "views/FormView.h"
#include "views/MapView.h"
#include "views/ReferencesPage.h"
#include "views/RoomWorkbench.h"
#include "views/TarnwickView.h"

#include "support/EditorTestBase.h"
#include "support/ModalScript.h"

namespace {

// The fields two documents must agree on, of an item kind, in the SMAUG form.
void CompareFields(const CMUDitem& built, const CMUDitem& read, const std::string& where) {
  for (const SField& field : FieldTableOf(built).Fields()) {
    // Read-only rows are worked out from the other fields.
    if (!field.ShownIn(EAreaType::Smaug) || field.kind == EFieldKind::ReadOnlyText) continue;
    QVERIFY2(field.Get(built) == field.Get(read), (where + " " + field.name + ": " + FieldText(field, built) +
                                                   " became " + FieldText(field, read)).c_str());
  }
}

template <class T, class Compare>
void CompareLists(const ItemList<T>& built, const ItemList<T>& read, const std::string& where, Compare children) {
  QCOMPARE(read.size(), built.size());
  auto other = read.begin();
  for (const auto& item : built) {
    std::string name = where + " " + item->GetSummary();
    CompareFields(*item, **other, name);
    children(*item, **other, name);
    ++other;
  }
}

template <class T>
void CompareLists(const ItemList<T>& built, const ItemList<T>& read, const std::string& where) {
  CompareLists(built, read, where, [](const T&, const T&, const std::string&) {});
}

}  // namespace

class BuildAreaTest : public CEditorTestBase {
  Q_OBJECT

  CTarnwickView& View() { return *Frame().ActiveChild()->View(); }
  CFormView& Form() { return *View().ItemForm(); }

  // Clicks the tree line with that text (a section, or an item by its label).
  void Click(const QString& text) {
    CAreaTreeModel& model = View().Model();
    QModelIndexList found =
        model.match(model.index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchFixedString | Qt::MatchRecursive);
    QVERIFY2(!found.isEmpty(), qPrintable("no tree line " + text));
    View().setCurrentIndex(found.front());
    QVERIFY2(View().currentIndex() == found.front(), qPrintable("the form refused to leave for " + text));
  }

  void Tab(const QString& title) {
    QTabWidget* tabs = Form().Tabs();
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->tabText(i).remove('&') == title) {
        tabs->setCurrentIndex(i);
        return;
      }
    QFAIL(qPrintable("no tab " + title));
  }

  // Types into a field's box, or picks the entry with that text.
  void Type(const char* field, const QString& text) {
    QWidget* control = Form().ControlOf(field);
    QVERIFY2(control, field);
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
      line->setText(text);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(control)) {
      lines->setPlainText(text);
    } else if (auto* box = qobject_cast<QComboBox*>(control)) {
      int index = box->findText(text, Qt::MatchFixedString);
      QVERIFY2(index >= 0, qPrintable(QString(field) + " has no entry " + text));
      box->setCurrentIndex(index);
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
      spin->setValue(text.toInt());
    } else {
      QFAIL(field);
    }
  }

  // Sets the named flags on a flag page of the form.
  void SetFlags(const char* field, const QStringList& names) {
    auto* page = qobject_cast<CFlagSetPage*>(Form().ControlOf(field));
    QVERIFY2(page, field);
    for (const QString& name : names) {
      QList<QListWidgetItem*> found = page->NotSetList()->findItems(name, Qt::MatchFixedString);
      QVERIFY2(!found.isEmpty(), qPrintable(name));
      found.front()->setSelected(true);
    }
    page->InsertButton()->click();
  }

  // Area > Add on the selected node.
  void Add() { Trigger("areaAdd"); }

  CRoomWorkbench& Workbench(const QString& room) {
    Click(room);
    Tab("Summary");
    return *Form().findChild<CRoomWorkbench*>();
  }

  // Add exit on a room's workbench, with the exit back, to the room whose chooser line starts
  // with `to`.
  void AddExit(const QString& room, const QString& direction, const QString& to) {
    CModalScript script;
    script.Then<CAddExitDlg>([direction](CAddExitDlg* dialog) {
      dialog->DirectionCombo()->setCurrentIndex(dialog->DirectionCombo()->findText(direction));
      dialog->ReverseBox()->setChecked(true);
      dialog->ChooseRoomButton()->click();
    });
    script.Then<CChooseRoomDlg>([to](CChooseRoomDlg* dialog) { ChooseLine(dialog, to); });
    Workbench(room).Entrances()->findChild<QPushButton*>("addExit")->click();
    QTRY_VERIFY(script.Done());
  }

  // A button of the References list of a room's workbench, pressed with `line` selected.
  void OnReference(const QString& room, const char* button, const QString& line, CModalScript& script) {
    CReferencesPage* references = Workbench(room).References();
    if (!line.isEmpty()) SelectLine(references->List(), line);
    QPushButton* pressed = references->findChild<QPushButton*>(button);
    QVERIFY2(pressed->isEnabled(), button);
    pressed->click();
    QTRY_VERIFY(script.Done());
  }

 private slots:
  void initTestCase() { UseOwnSettings(); }

  void init() {
    // The server's tables, so that programs are checked as they are saved.
    const QString tables = QString(TARNWICK_SOURCE_DIR) + "/examples/smaug/";
    StartApp({{"Global prefs/Default area type", 1},
              {"Global prefs/Commands file", tables + "commands.dat"},
              {"Global prefs/Socials file", tables + "socials.dat"},
              {"Global prefs/Skills file", tables + "skills.dat"}});
  }

  void cleanup() { StopApp(); }

  // The three rooms of the workbench area, made on the map alone: the first by a click on the
  // empty map, the second dug north from it by a drag, the third dug east from the second with
  // Ctrl+Right, each named in its form as it is made, the third linked to the first by a drag
  // onto it. Saved; every step undone and redone, each giving the same bytes both ways and the
  // last the bytes saved; the map exported as SVG through File > Export > Map.
  void buildThreeRoomsOnTheMap() {
    Trigger("fileNew");
    Click("Area");
    Add();
    Type("name", "Reed Hollow");
    CChildFrame& child = *Frame().ActiveChild();
    CTarnwickDoc& doc = child.Document();
    CMapView& map = *child.Map();
    QWidget* viewport = map.Canvas()->viewport();
    auto index = [&map](int32_t vnum) { return map.Layout().IndexOf(vnum); };
    auto cell = [&](int32_t vnum) { return map.Layout().rooms[static_cast<size_t>(index(vnum))].cell; };
    auto at = [&map](const SMapCell& place) {
      const SMapPoint point = CellCentre(place);
      return map.Canvas()->mapFromScene(QPointF(point.x, point.y));
    };
    auto drag = [&](int32_t vnum, const SMapCell& to) {
      map.Canvas()->centerOn(map.RoomCentre(index(vnum)));
      QTest::mousePress(viewport, Qt::LeftButton, {}, at(cell(vnum)));
      QTest::mouseMove(viewport, at(to));
      QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(to));
    };
    auto nameInForm = [this, &child](int32_t vnum, const QString& name) {
      QVERIFY(child.View()->SelectedItem() == child.Document().FindRoom(vnum));
      Tab("Name");
      Type("name", name);
    };

    QVERIFY(map.Layout().rooms.empty());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->rect().center());
    QCOMPARE(doc.roomList.size(), size_t{1});
    nameInForm(9900, "The Jetty");
    drag(9900, {0, -1, 0});
    nameInForm(9901, "The Reed Bank");
    // Leaving the form for the map saved the name, and its box shows it.
    QCOMPARE(map.ShownBox(index(9900))->nameText, std::string("The Jetty"));
    QTest::keyClick(map.Canvas(), Qt::Key_Right, Qt::ControlModifier);
    nameInForm(9902, "The Hut");
    drag(9902, cell(9900));
    QCOMPARE(map.ShownBox(index(9902))->nameText, std::string("The Hut"));

    const SMapCell first = cell(9900);
    QCOMPARE(cell(9901), (SMapCell{first.x, first.y - 1, 0}));
    QCOMPARE(cell(9902), (SMapCell{first.x + 1, first.y - 1, 0}));
    auto exitsOf = [&doc](int32_t vnum) {
      QStringList exits;
      for (const auto& exit : doc.FindRoom(vnum)->exits) exits << QString::fromStdString(exit->GetSummary());
      return exits;
    };
    QCOMPARE(exitsOf(9900), QStringList({"North to #9901 (The Reed Bank)", "Northeast to #9902 (The Hut)"}));
    QCOMPARE(exitsOf(9901), QStringList({"South to #9900 (The Jetty)", "East to #9902 (The Hut)"}));
    QCOMPARE(exitsOf(9902), QStringList({"West to #9901 (The Reed Bank)", "Southwest to #9900 (The Jetty)"}));
    for (const SMapExit& exit : map.Layout().exits) {
      QCOMPARE(exit.kind, EMapExitKind::TwoWay);
      QVERIFY(!exit.bent);
    }

    const QString path = files_.filePath("mapbuilt.are");
    CModalScript saveAs;
    saveAs.Then<QFileDialog>([&](QFileDialog* dialog) { ChooseFile(dialog, path); });
    Trigger("fileSaveAs");
    QTRY_VERIFY(saveAs.Done());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();

    // Every step back to the new area without a header, and forward again.
    QUndoStack& undo = child.View()->UndoStack();
    const int steps = undo.count();
    auto written = [&doc] { return std::string(WriteArea(doc, AreaSaveOptions(doc)).Bytes()); };
    std::vector<std::string> after(static_cast<size_t>(steps) + 1);
    for (int step = steps; step >= 0; --step) {
      undo.setIndex(step);
      after[static_cast<size_t>(step)] = written();
    }
    QVERIFY(!doc.areaHeader);
    QVERIFY(map.Layout().rooms.empty());
    for (int step = 1; step <= steps; ++step) {
      undo.setIndex(step);
      QVERIFY2(written() == after[static_cast<size_t>(step)], qPrintable(undo.text(step - 1)));
    }
    QCOMPARE(QByteArray::fromStdString(after.back()), bytes);
    QCOMPARE(cell(9900), first);
    QCOMPARE(cell(9902), (SMapCell{first.x + 1, first.y - 1, 0}));

    const QString svgPath = files_.filePath("mapbuilt.svg");
    CModalScript exportMap;
    exportMap.Then<QFileDialog>([&](QFileDialog* dialog) { ChooseFile(dialog, svgPath); });
    Trigger("fileExportMapArea");
    QTRY_VERIFY(exportMap.Done());
    QFile svgFile(svgPath);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(svgFile.readAll());
    for (const char* text : {">#9900<", ">#9901<", ">#9902<", ">The Jetty<", ">The Reed Bank<", ">The Hut<"})
      QVERIFY2(svg.contains(text), text);
    QCOMPARE(svg.count("<polyline"), 6);
  }

  // A room placed on a free cell of a new area, which has no file yet: its cell goes into the
  // side file beside the area when the area is first saved.
  void placedRoomKeptBesideTheSavedArea() {
    Trigger("fileNew");
    Click("Area");
    Add();
    CMapView& map = *Frame().ActiveChild()->Map();
    QWidget* viewport = map.Canvas()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->rect().center());
    const SMapCell away{2, 2, 0};  // two cells beyond the rooms the map scrolls to
    const SMapPoint point = CellCentre(away);
    map.Canvas()->centerOn(point.x, point.y);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, map.Canvas()->mapFromScene(QPointF(point.x, point.y)));
    QCOMPARE(map.Layout().rooms.size(), size_t{2});

    const QString path = files_.filePath("placed.are");
    CModalScript saveAs;
    saveAs.Then<QFileDialog>([&](QFileDialog* dialog) { ChooseFile(dialog, path); });
    Trigger("fileSaveAs");
    QTRY_VERIFY(saveAs.Done());
    const MapPositions kept = ReadMapPositions(MapPositionsPath(path.toStdString()));
    QVERIFY(kept.count(9901));
    QCOMPARE(kept.at(9901), away);
  }

  void buildSaveAndReopen() {
    Trigger("fileNew");
    QVERIFY(Frame().ActiveChild());

    // The header: Area, then Add.
    Click("Area");
    Add();
    Type("name", "Reed Hollow");
    Type("author", "Wren");

    // Three rooms.
    const std::pair<const char*, const char*> rooms[] = {
        {"The Jetty", "Grey planks run out over the black water of the hollow."},
        {"The Reed Bank", "Reeds taller than a man hiss in the wind."},
        {"The Hut", "A low hut of woven reed, smelling of smoke."}};
    for (const auto& [name, description] : rooms) {
      Click("Rooms");
      Add();
      Tab("Name");
      Type("name", name);
      Type("description", description);
    }
    // Joined both ways, without typing a destination vnum.
    AddExit("#9900 The Jetty", "North", "#9901");
    AddExit("#9901 The Reed Bank", "East", "#9902");

    // The shopkeeper.
    Click("Mobiles");
    Add();
    Tab("Name");
    Type("name", "marda keeper");
    Type("shortDescription", "Marda the keeper");
    Type("longDescription", "Marda the keeper waits behind her counter.");
    Type("level", "10");
    Tab("Stats");
    // Hit dice and armour as the Suggest buttons offer them for level 10.
    auto* suggestDice = Form().findChild<QPushButton*>("suggestHitDice");
    QVERIFY(suggestDice);
    suggestDice->click();
    Form().findChild<QPushButton*>("suggestArmourClass")->click();
    const int hitDice = qobject_cast<QLineEdit*>(Form().ControlOf("hitNoDice"))->text().toInt();
    QVERIFY2(hitDice >= 10 * 8 + 10 * 10 / 4 && hitDice <= 10 * 8 + 10 * 10, qPrintable(QString::number(hitDice)));
    QCOMPARE(qobject_cast<QLineEdit*>(Form().ControlOf("hitSizeDice"))->text(), QString("1"));
    QCOMPARE(qobject_cast<QLineEdit*>(Form().ControlOf("armorClass"))->text(), QString::number(100 - 200 * 10 / 32));

    // A weapon with its values, its wear flags and an affect, and a loaf of bread.
    Click("Objects");
    Add();
    Tab("Name");
    Type("itemType", "weapon");
    Type("name", "sword short");
    Type("shortDescription", "a short sword");
    Type("longDescription", "A short sword lies here.");
    Tab("Stats");
    Type("weight", "5");
    Type("cost", "120");
    Type("value0", "12");
    Type("value1", "2");
    Type("value2", "5");
    Type("value3", "3");
    Tab("Wear Flags");
    SetFlags("wearFlags", {"Take", "Wield"});
    CModalScript affect;
    affect.Then<CAddWhatDlg>([](CAddWhatDlg* dialog) {
      for (QRadioButton* button : dialog->findChildren<QRadioButton*>())
        if (button->text() == "&Affect") button->setChecked(true);
      dialog->accept();
    });
    Add();
    QTRY_VERIFY(affect.Done());
    Type("location", "hitroll");
    Type("modifier", "2");

    Click("Objects");
    Add();
    Tab("Name");
    Type("itemType", "food");
    Type("name", "bread loaf");
    Type("shortDescription", "a loaf of bread");
    Type("longDescription", "A loaf of bread sits here.");
    Tab("Stats");
    Type("cost", "5");
    Tab("Wear Flags");
    SetFlags("wearFlags", {"Take"});

    // The keeper on the jetty, wielding the sword and given bread; bread on the floor.
    CModalScript addMob;
    addMob.Then<CChooseMobileDlg>([](CChooseMobileDlg* dialog) { ChooseLine(dialog, "#9900"); });
    OnReference("#9900 The Jetty", "addMobile", "", addMob);
    CModalScript equip;
    QString offered;
    equip.Then<CChooseObjectDlg>([](CChooseObjectDlg* dialog) { ChooseLine(dialog, "#9900"); });
    equip.Then<CEquipLocationDlg>([&offered](CEquipLocationDlg* dialog) {
      offered = dialog->LocationCombo()->currentText();
      dialog->accept();
    });
    OnReference("#9900 The Jetty", "equip", "Mobile: #9900", equip);
    QCOMPARE(offered, QString("Wield"));
    CModalScript give;
    give.Then<CChooseObjectDlg>([](CChooseObjectDlg* dialog) { ChooseLine(dialog, "#9901"); });
    OnReference("#9900 The Jetty", "give", "Mobile: #9900", give);
    CModalScript floor;
    floor.Then<CChooseObjectDlg>([](CChooseObjectDlg* dialog) { ChooseLine(dialog, "#9901"); });
    OnReference("#9900 The Jetty", "addObject", "", floor);

    // A shop selling the sword.
    Click("Shops");
    Add();
    CModalScript keeper;
    keeper.Then<CChooseMobileDlg>([](CChooseMobileDlg* dialog) { ChooseLine(dialog, "#9900"); });
    Form().findChild<QPushButton*>("keeperChoose")->click();
    QTRY_VERIFY(keeper.Done());
    CModalScript sell;
    sell.Then<CChooseObjectDlg>([](CChooseObjectDlg* dialog) { ChooseLine(dialog, "#9900"); });
    Form().findChild<QPushButton*>("addItem")->click();
    QTRY_VERIFY(sell.Done());
    QCOMPARE(Form().findChild<QListWidget*>("selling")->item(0)->text(), QString("#9900 a short sword"));

    // A help.
    Click("Helps");
    Add();
    Type("keywords", "REED HOLLOW");
    Type("text", "Reed Hollow is a small hamlet of reed huts on the black water.");

    // A greeting program for the keeper, checked as it is saved.
    Click("#9900 Marda the keeper");
    Add();
    Type("progType", "greet_prog");
    Type("arguments", "100");
    Type("text", "say Welcome to Reed Hollow, $n!");
    Click("Helps");  // leaving the program saves it

    // Saved in SMAUG form.
    CTarnwickDoc& built = Frame().ActiveChild()->Document();
    QString path = files_.filePath("reedhollow.are");
    CModalScript saveAs;
    saveAs.Then<QFileDialog>([&](QFileDialog* dialog) { ChooseFile(dialog, path); });
    Trigger("fileSaveAs");
    QTRY_VERIFY(saveAs.Done());
    QVERIFY(!built.IsModified());
    QCOMPARE(built.areaType, EAreaType::Smaug);

    // What was built, as a builder meant it.
    QCOMPARE(built.roomList.size(), size_t{3});
    auto exitsOf = [&built](int32_t vnum) {
      QStringList exits;
      for (const auto& exit : built.FindRoom(vnum)->exits) exits << QString::fromStdString(exit->GetSummary());
      return exits;
    };
    QCOMPARE(exitsOf(9900), QStringList({"North to #9901 (The Reed Bank)"}));
    QCOMPARE(exitsOf(9901), QStringList({"South to #9900 (The Jetty)", "East to #9902 (The Hut)"}));
    QCOMPARE(exitsOf(9902), QStringList({"West to #9901 (The Reed Bank)"}));
    QStringList resets;
    for (const auto& reset : built.resetList) resets << QString::fromStdString(reset->GetSummary());
    QCOMPARE(resets, QStringList({"Mob: #9900 Marda the keeper => #9900 The Jetty", "-- Give:  #9900 a short sword",
                                  "-- Give:  #9901 a loaf of bread", "-- Equip: #9900 a short sword (Wield)",
                                  "Object: #9901 a loaf of bread => #9900 The Jetty"}));
    QCOMPARE(built.shopList.front()->GetSummary(), std::string("#9900 Marda the keeper"));
    QCOMPARE(built.FindObject(9900)->affects.size(), size_t{1});
    QCOMPARE(built.FindMobile(9900)->programs.front()->GetSummary(), std::string("greet 100"));

    // Opened again: every field as built.
    CModalScript open;
    open.Then<QFileDialog>([&](QFileDialog* dialog) { ChooseFile(dialog, path); });
    Trigger("fileOpen");
    QTRY_VERIFY(open.Done());
    QTRY_COMPARE(Frame().Children().size(), 2);
    CTarnwickDoc& read = Frame().ActiveChild()->Document();
    QVERIFY(&read != &built);
    QCOMPARE(read.warningCount, 0);
    QVERIFY(read.areaHeader);
    // A SMAUG file keeps no vnum ranges: reopened, they are the span of the items.
    for (const SField& field : FieldTableOf(EItemView::Area).Fields()) {
      std::string name = field.name;
      if (name.find("Vnum") != std::string::npos || !field.ShownIn(EAreaType::Smaug) ||
          field.kind == EFieldKind::ReadOnlyText)
        continue;
      QVERIFY2(field.Get(*built.areaHeader) == field.Get(*read.areaHeader), field.name);
    }
    CompareLists(built.roomList, read.roomList, "room", [](const CRoom& a, const CRoom& b, const std::string& where) {
      CompareLists(a.exits, b.exits, where + " exit");
      CompareLists(a.extraDescriptions, b.extraDescriptions, where + " description");
      CompareLists(a.programs, b.programs, where + " program");
    });
    CompareLists(built.mobileList, read.mobileList, "mobile",
                 [](const CMobile& a, const CMobile& b, const std::string& where) {
                   CompareLists(a.programs, b.programs, where + " program");
                 });
    CompareLists(built.objectList, read.objectList, "object",
                 [](const CMUDObject& a, const CMUDObject& b, const std::string& where) {
                   CompareLists(a.affects, b.affects, where + " affect");
                   CompareLists(a.extraDescriptions, b.extraDescriptions, where + " description");
                   CompareLists(a.programs, b.programs, where + " program");
                 });
    CompareLists(built.resetList, read.resetList, "reset");
    CompareLists(built.shopList, read.shopList, "shop");
    CompareLists(built.repairList, read.repairList, "repair");
    CompareLists(built.helpList, read.helpList, "help");
  }
};

QTEST_MAIN(BuildAreaTest)
#include "BuildAreaTest.moc"
