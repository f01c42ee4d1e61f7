// The area window's map, driven offscreen as a builder would: a room clicked on the map is
// selected in the tree and a room selected in the tree is marked on the map; digging by key
// and by drag, linking by drag (with the question when an exit that way exists), deleting an
// exit, each one undo step whose undo gives the area's bytes back; moving a room keeps its cell
// in the side file; the map exported as SVG and PNG.
#include <QComboBox>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "app/ChildFrame.h"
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
    doc->areaType = bytes == kFenwick ? EAreaType::Rom : EAreaType::Smaug;
    QVERIFY(LoadArea(*doc, bytes));
    doc->pathName = path;
    frame_ = std::make_unique<CChildFrame>(std::move(doc), nullptr, &services_);
    frame_->ShowItems();
    frame_->resize(1200, 700);
    frame_->show();
    doc_ = &frame_->Document();
    map_ = frame_->Map();
  }
  std::string Saved() const { return WriteArea(*doc_, AreaSaveOptions(*doc_)).bytes; }
  QUndoStack& Undo() const { return frame_->View()->UndoStack(); }
  int Index(int32_t vnum) const { return map_->Layout().IndexOf(vnum); }
  SMapCell CellOf(int32_t vnum) const { return map_->Layout().rooms[static_cast<size_t>(Index(vnum))].cell; }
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
