// The area window's map, driven offscreen as a builder would: a room clicked on the map is
// selected in the tree and a room selected in the tree is marked on the map; digging by key
// and by drag, linking by drag (with the question when an exit that way exists), deleting an
// exit, each one undo step whose undo gives the area's bytes back; moving a room keeps its cell
// in the side file; the map exported as SVG and PNG.
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGraphicsItem>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUndoStack>

#include "app/ChildFrame.h"
#include "model/Edit.h"
#include "views/EditCommand.h"
#include "tools/MapPositionsFile.h"
#include "views/MapView.h"
#include "views/ViewsFixture.h"

namespace {

// One room in a ROM area with room vnums 100-199.
const char* const kFenwick =
    "#AREA\nfenwick.are~\nFenwick~\n{ 1 10} Tester Fenwick~\n100 199\n\n"
    "#ROOMS\n"
    "#100\nThe Green~\nGrass all round.\n~\n0 0 2\nS\n"
    "#0\n\n#$\n";

// A ROM area header and no rooms yet: its rooms start at 9900, as a new area's do.
const char* const kEmptyFenwick = "#AREA\nfenwick.are~\nFenwick~\n{ 1 10} Tester Fenwick~\n100 199\n\n#$\n";

enum { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };

}  // namespace

class MapTest : public CViewsTestBase {
  Q_OBJECT

  std::unique_ptr<CChildFrame> frame_;
  CTarnwickDoc* doc_ = nullptr;
  CMapView* map_ = nullptr;
  QTemporaryDir dir_;

  void OpenArea(const std::string& bytes = kFenwick, const std::string& path = {}) {
    auto doc = std::make_unique<CTarnwickDoc>(*workspace_);
    doc->areaType = bytes == kFenwick || bytes == kEmptyFenwick ? EAreaType::Rom : EAreaType::Smaug;
    QVERIFY(LoadArea(*doc, bytes));
    doc->pathName = path;
    frame_ = std::make_unique<CChildFrame>(std::move(doc), nullptr, &services_);
    frame_->ShowItems();
    frame_->resize(1200, 700);
    frame_->show();
    doc_ = &frame_->Document();
    map_ = frame_->Map();
  }
  std::string Saved() const { return std::string(WriteArea(*doc_, AreaSaveOptions(*doc_)).Bytes()); }
  QUndoStack& Undo() const { return frame_->View()->UndoStack(); }
  int Index(int32_t vnum) const { return map_->Layout().IndexOf(vnum); }
  // The room's cell; a cell far off the map for a vnum the map does not show.
  SMapCell CellOf(int32_t vnum) const {
    return Index(vnum) < 0 ? SMapCell{-999, -999, -999} : map_->Layout().rooms[static_cast<size_t>(Index(vnum))].cell;
  }
  QPoint ViewPoint(const QPointF& scenePoint) const { return map_->Canvas()->mapFromScene(scenePoint); }
  // A drag with the left button from the room's centre to the scene point.
  void Drag(int32_t vnum, const QPointF& to, Qt::KeyboardModifiers modifiers = {}) {
    map_->ShowItem(doc_->FindRoom(vnum));
    QWidget* viewport = map_->Canvas()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, modifiers, ViewPoint(map_->RoomCentre(Index(vnum))));
    QTest::mouseMove(viewport, ViewPoint(to));
    QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, ViewPoint(to));
  }
  QPointF CellPoint(const SMapCell& cell) const { return {CellCentre(cell).x, CellCentre(cell).y}; }
  // The tip the map shows for the scene point.
  QString TipAt(const QPointF& scenePoint) const {
    QWidget* viewport = map_->Canvas()->viewport();
    const QPoint at = ViewPoint(scenePoint);
    QHelpEvent event(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    return QToolTip::text();
  }
  static std::vector<std::pair<int32_t, int32_t>> Exits(const CRoom& room) {
    std::vector<std::pair<int32_t, int32_t>> exits;
    for (const auto& exit : room.exits) exits.emplace_back(exit->direction, exit->toVnum);
    return exits;
  }

 private slots:
  void init() { QVERIFY(Start()); }
  void cleanup() {
    frame_.reset();
    Stop();
  }

  void selectionFollowsBothWays() {
    OpenArea(ExampleArea());
    // A click on a room selects it in the tree and shows its form.
    const CRoom& room = *std::next(doc_->roomList.begin(), 3)->get();
    const int index = map_->Layout().IndexOf(room);
    map_->ShowLevel(map_->Layout().rooms[static_cast<size_t>(index)].cell.level);
    const QPointF centre = map_->RoomCentre(index);
    map_->Canvas()->centerOn(centre);
    QTest::mouseClick(map_->Canvas()->viewport(), Qt::LeftButton, {}, ViewPoint(centre));
    QVERIFY(frame_->View()->SelectedItem() == &room);
    QVERIFY(frame_->View()->ItemForm());
    // A room chosen in the tree (through one of its exits) is shown on the map, on its level.
    const CRoom& other = *doc_->roomList.back();
    QVERIFY(!other.exits.empty());
    frame_->View()->SelectItem(*other.exits.front());
    const QPointF wanted = map_->RoomCentre(map_->Layout().IndexOf(other));
    QVERIFY(map_->Canvas()->viewport()->rect().contains(map_->Canvas()->mapFromScene(wanted)));
    QCOMPARE(map_->Level(), map_->Layout().rooms[static_cast<size_t>(map_->Layout().IndexOf(other))].cell.level);
  }

  // Ctrl+Right digs east; a drag north digs north; each is one step with exits both ways, and
  // undoing both gives the area's bytes back; redo brings the same rooms again.
  void digByKeyAndDrag() {
    OpenArea();
    const std::string before = Saved();
    map_->Select(Index(100));
    QTest::keyClick(map_->Canvas(), Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(doc_->roomList.size(), size_t{2});
    QCOMPARE(Exits(*doc_->FindRoom(100)), (std::vector<std::pair<int32_t, int32_t>>{{kEast, 101}}));
    QCOMPARE(Exits(*doc_->FindRoom(101)), (std::vector<std::pair<int32_t, int32_t>>{{kWest, 100}}));
    QCOMPARE(Undo().count(), 1);
    QCOMPARE(Undo().text(0), QString("Dig room #101"));
    QCOMPARE(CellOf(101), Neighbour(CellOf(100), kEast));
    QVERIFY(frame_->View()->SelectedItem() == doc_->FindRoom(101));

    Drag(100, CellPoint(Neighbour(CellOf(100), kNorth)));
    QCOMPARE(Undo().count(), 2);
    QCOMPARE(Exits(*doc_->FindRoom(102)), (std::vector<std::pair<int32_t, int32_t>>{{kSouth, 100}}));
    QCOMPARE(CellOf(102), Neighbour(CellOf(100), kNorth));
    const std::string dug = Saved();
    Undo().undo();
    Undo().undo();
    QCOMPARE(Saved(), before);
    QCOMPARE(map_->Layout().rooms.size(), size_t{1});
    Undo().redo();
    Undo().redo();
    QCOMPARE(Saved(), dug);
  }

  // A drag onto another room links the two both ways in one step; where the room has an exit
  // that way already, the question of Add exit comes first and No leaves the area alone.
  void linkByDragAsksAboutExistingExits() {
    OpenArea();
    map_->Select(Index(100));
    QTest::keyClick(map_->Canvas(), Qt::Key_Right, Qt::ControlModifier);  // 101 east of 100
    map_->Select(Index(101));
    QTest::keyClick(map_->Canvas(), Qt::Key_Up, Qt::ControlModifier);     // 102 north of 101
    const std::string before = Saved();
    const int steps = Undo().count();
    // 100 to 102 lies northeast: a new link both ways.
    Drag(100, map_->RoomCentre(Index(102)));
    QCOMPARE(Undo().count(), steps + 1);
    QCOMPARE(Exits(*doc_->FindRoom(100)).back(), (std::pair<int32_t, int32_t>{6, 102}));
    QCOMPARE(Exits(*doc_->FindRoom(102)).back(), (std::pair<int32_t, int32_t>{9, 100}));
    Undo().undo();
    QCOMPARE(Saved(), before);
    // 100 to 101 again: 100 has its east exit already.
    CModalScript script;
    script.ThenMessage(QMessageBox::No);
    Drag(100, map_->RoomCentre(Index(101)));
    QVERIFY(script.Done());
    QVERIFY(script.messages.front().startsWith("There is already an exit in the direction: East"));
    QCOMPARE(Saved(), before);
    QCOMPARE(Undo().count(), steps + 1);  // the undone link waits for redo
  }

  // Delete removes the selected exit after the Remove question; undo puts it back.
  void deleteSelectedExit() {
    OpenArea();
    map_->Select(Index(100));
    QTest::keyClick(map_->Canvas(), Qt::Key_Down, Qt::ControlModifier);
    const std::string before = Saved();
    frame_->View()->SelectItem(*doc_->FindRoom(100)->exits.front());
    CModalScript script;
    script.ThenMessage(QMessageBox::Yes);
    QTest::keyClick(map_->Canvas(), Qt::Key_Delete);
    QVERIFY(script.Done());
    QVERIFY(doc_->FindRoom(100)->exits.empty());
    QCOMPARE(doc_->FindRoom(101)->exits.size(), size_t{1});
    Undo().undo();
    QCOMPARE(Saved(), before);
  }

  // Shift+drag moves a room; the cell goes into the side file beside the area, which a new
  // window reads; the area file is not written.
  void movedRoomKeptInSideFile() {
    const QString path = dir_.filePath("fenwick.are");
    OpenArea(kFenwick, path.toStdString());
    map_->Select(Index(100));
    QTest::keyClick(map_->Canvas(), Qt::Key_Right, Qt::ControlModifier);
    const SMapCell target{CellOf(100).x + 1, CellOf(100).y + 2, CellOf(100).level};
    const int steps = Undo().count();
    Drag(101, CellPoint(target), Qt::ShiftModifier);
    QCOMPARE(CellOf(101), target);
    QCOMPARE(Undo().count(), steps);
    QVERIFY(!QFile::exists(path));
    const MapPositions kept = ReadMapPositions(MapPositionsPath(path.toStdString()));
    QCOMPARE(kept.at(101), target);
    CMapView again(*doc_, *frame_->View());
    QCOMPARE(again.Layout().rooms[static_cast<size_t>(again.Layout().IndexOf(101))].cell, target);
  }

  // The first room of an area: a click anywhere on its empty map, one undo step, the room
  // selected for its form; the second click of a double-click makes no second room. A
  // double-click on a free cell away from the rooms makes a room there without exits, kept in
  // the side file; undo and redo bring it back to its cell, and a room dug after its undo that
  // reuses its vnum stands where its exit leads.
  void newRoomsOnFreeCells() {
    const QString path = dir_.filePath("fenwick.are");
    OpenArea(kEmptyFenwick, path.toStdString());
    QVERIFY(map_->Layout().rooms.empty());
    QWidget* viewport = map_->Canvas()->viewport();
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, viewport->rect().center() + QPoint(40, 30));
    QCOMPARE(doc_->roomList.size(), size_t{1});
    QCOMPARE(Undo().count(), 1);
    QCOMPARE(CellOf(9900), (SMapCell{0, 0, 0}));
    QVERIFY(frame_->View()->SelectedItem() == doc_->FindRoom(9900));
    QVERIFY(frame_->View()->ItemForm());

    const SMapCell away{3, 2, 0};
    map_->Canvas()->centerOn(CellPoint(away));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, ViewPoint(CellPoint(away)));
    QCOMPARE(Undo().count(), 2);
    QCOMPARE(CellOf(9901), away);
    QCOMPARE(CellOf(9900), (SMapCell{0, 0, 0}));
    QVERIFY(doc_->FindRoom(9901)->exits.empty());
    QCOMPARE(ReadMapPositions(MapPositionsPath(path.toStdString())).count(9901), size_t{1});
    // A double-click on a room makes nothing.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, ViewPoint(map_->RoomCentre(Index(9901))));
    QCOMPARE(doc_->roomList.size(), size_t{2});

    Undo().undo();
    QCOMPARE(ReadMapPositions(MapPositionsPath(path.toStdString())).count(9901), size_t{0});
    Undo().redo();
    QCOMPARE(CellOf(9901), away);
    Undo().undo();
    map_->Select(Index(9900));
    QTest::keyClick(map_->Canvas(), Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(CellOf(9901), Neighbour(CellOf(9900), kEast));
    QVERIFY(!map_->Layout().exits[0].bent);
  }

  // "New room here" of a free cell's context menu makes a room on that cell.
  void newRoomFromContextMenu() {
    OpenArea();
    const SMapCell cell = Neighbour(Neighbour(CellOf(100), kSouth), kSouth);
    map_->Canvas()->centerOn(CellPoint(cell));
    QWidget* viewport = map_->Canvas()->viewport();
    const QPoint at = ViewPoint(CellPoint(cell));
    QString offered;
    QTimer::singleShot(0, this, [&offered] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      offered = menu->actions().front()->text();
      menu->actions().front()->trigger();
      menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    QCOMPARE(offered, QString("&New room here"));
    QCOMPARE(CellOf(101), cell);
  }

  // Without an area header the first room cannot be made: the message says why.
  void firstRoomNeedsHeader() {
    OpenArea("#$\n");
    QWidget* viewport = map_->Canvas()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->rect().center());
    QVERIFY(doc_->roomList.empty());
    QCOMPARE(prompter_.messages.back().text, std::string("No area header - cannot add a new room"));
  }

  // A new name or sector redraws the room's own box, and its tip follows, without laying the
  // area out again (the layout is the same object); a new exit lays the area out again.
  void renameRedrawsOnlyThatRoom() {
    OpenArea();
    map_->Select(Index(100));
    QTest::keyClick(map_->Canvas(), Qt::Key_Right, Qt::ControlModifier);
    const SMapRoom* laidOut = map_->Layout().rooms.data();
    const SField* name = FieldTableOf(EItemView::Room).Find("name");
    PushEdit(Undo(), MakeSetFieldsEdit(*doc_->FindRoom(100), {{name, std::string("The Mill Pond")}}));
    QCOMPARE(map_->Layout().rooms.data(), laidOut);
    QCOMPARE(map_->ShownBox(Index(100))->nameText, std::string("The Mill Pond"));
    QCOMPARE(TipAt(map_->RoomCentre(Index(100))), QString("#100 The Mill Pond"));
    map_->Select(Index(101));
    QTest::keyClick(map_->Canvas(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(map_->Layout().rooms.size(), size_t{3});
    QVERIFY(map_->Layout().rooms.data() != laidOut);
  }

  // A click on an exit's line selects the exit; beside it, on the free cell, nothing is hit.
  void clickOnExitSelectsIt() {
    OpenArea();
    map_->Select(Index(100));
    QTest::keyClick(map_->Canvas(), Qt::Key_Right, Qt::ControlModifier);
    map_->ShowItem(doc_->FindRoom(100));
    // The east exit of 100 runs from its box's edge to the middle of the two cells.
    const QPointF onLine = (map_->RoomCentre(Index(100)) + map_->RoomCentre(Index(101))) / 2 - QPointF(10, 0);
    QTest::mouseClick(map_->Canvas()->viewport(), Qt::LeftButton, {}, ViewPoint(onLine));
    QVERIFY(frame_->View()->SelectedItem() == doc_->FindRoom(100)->exits.front().get());
    QCOMPARE(map_->ExitAtPoint(onLine + QPointF(0, 30)), -1);
    QVERIFY(!map_->FreeCellAt(onLine));
    QVERIFY(map_->FreeCellAt(CellPoint(Neighbour(CellOf(100), kSouth))));
  }

  void exportsSvgAndPng() {
    OpenArea(ExampleArea());
    const std::string svg = map_->Svg(true);
    for (const auto& room : doc_->roomList)
      QVERIFY2(svg.find(">#" + std::to_string(room->vnum) + "<") != std::string::npos, room->name.c_str());
    const QString png = dir_.filePath("map.png");
    QVERIFY(map_->SavePng(png, false));
    QImage image(png);
    QVERIFY(image.width() > 100 && image.height() > 100);
  }
};

QTEST_MAIN(MapTest)
#include "MapTest.moc"
