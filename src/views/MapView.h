#pragma once
// The area window's map: the rooms of one level on their grid cells with their exits, a level
// switcher above. It follows the document's change notices, so edits made anywhere (and undo)
// show at once. Clicking a room or an exit selects it in the tree (which shows its form); a
// room selected in the tree is centred here.
//
// Digging, each one step on the window's undo stack:
// - drag from a room towards a free neighbouring cell, or press Ctrl with a direction key
//   (arrows, keypad digits, Page Up and Page Down for up and down): a new room there with the
//   exits both ways;
// - drag from a room onto another room (or towards a neighbouring cell a room holds): exits
//   both ways between them, asking first where one of them has an exit that way already;
// - Delete: removes the selected room or exit as the tree's Remove does;
// - a click on the empty map of an area without rooms, a double-click on a free cell or "New
//   room here" of its context menu: a new room on that cell with the area's next free vnum.
// Shift+drag moves a room to another cell; the cells of moved rooms and of rooms made on a free
// cell are kept in the side file beside the area file.
//
// Only changes of rooms, exits and map entries lay the area out again; a room's new name or
// sector repaints that room alone. The boxes and paths are drawn from the layout as they are
// painted, so the map keeps nothing per room beyond the layout and the shown level's tiles.
#include <QGraphicsView>
#include <QWidget>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

#include "model/DocumentObserver.h"
#include "tools/MapDrawing.h"
#include "tools/MapLayout.h"

class CEdit;
class CTarnwickView;
class CTarnwickDoc;
class CExit;
class CRoom;
class QComboBox;
class QGraphicsItem;
class QGraphicsLineItem;
class QGraphicsScene;
class QLabel;

class CMapView;
class CMapLevelItem;

// The drawing surface: turns presses, drags and keys into the map's gestures.
class CMapCanvas : public QGraphicsView {
  Q_OBJECT
 public:
  CMapCanvas(CMapView& map, QGraphicsScene* scene, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool viewportEvent(QEvent* event) override;  // a room's tip
  void showEvent(QShowEvent* event) override;

 private:
  CMapView& map_;
  bool shown_ = false;
  int pressedRoom_ = -1;
  std::optional<QPoint> madeRoomAt_;  // where the last press made the first room
  QPoint pressedAt_;
  QGraphicsLineItem* rubber_ = nullptr;
};

class CMapView : public QWidget, private CDocumentObserver {
  Q_OBJECT
 public:
  CMapView(CTarnwickDoc& doc, CTarnwickView& tree, QWidget* parent = nullptr);
  ~CMapView() override;

  const SMapLayout& Layout() const { return layout_; }
  // Reads the side file again and lays the area out anew (after a load).
  void Refresh();
  int Level() const { return level_; }
  void ShowLevel(int level);
  QComboBox* LevelBox() const { return levels_; }
  CMapCanvas* Canvas() const { return canvas_; }
  // The room (or the room of the exit, the exit itself marked) shown, centred; nothing for
  // other items.
  void ShowItem(const CMUDitem* item);
  // The map of the levels as files: SVG, or PNG (drawn from the same scene).
  std::string Svg(bool allLevels) const;
  bool SavePng(const QString& path, bool allLevels) const;

  // The gestures, by room index of the layout.
  void Select(int room);
  void SelectExit(int exit);
  // A drag from the room ending at the scene point: dig, link, or (moving) a new cell.
  void DragEnded(int room, const QPointF& to, bool moving);
  // Scrolls the drawing's top-left corner to the pane's, the free cells around it just out of view.
  void ShowDrawingStart();
  // Digs (or links, when a room holds that cell) from the selected room.
  void DigFromSelected(int32_t direction);
  void DeleteSelected();
  // A new room with the area's next free vnum, one undo step. On a map without rooms it is the
  // first room, wherever the click was; elsewhere it takes the cell, which must be free, and
  // the cell is kept (with the cells of every room shown, so that nothing else moves).
  void MakeRoomAt(const SMapCell& cell);
  // Writes the kept cells beside the area file; after a save, which may have given a new area
  // its file.
  void SaveKeptCells();
  // The scene position of a room; for tests.
  QPointF RoomCentre(int room) const;
  // The box of the room as the map paints it; none when its level is not shown.
  std::optional<SMapRoomBox> ShownBox(int room) const;
  // The room's tip: its vnum and whole name (the box may show it shortened).
  QString RoomTitle(int room) const;
  int RoomAtPoint(const QPointF& point) const;
  // The exit (index of the layout) whose line of the level shown passes under the point; -1
  // when none does.
  int ExitAtPoint(const QPointF& point) const;
  // The cell under the point of the level shown when no room stands on it and no exit passes
  // under the point; none otherwise.
  std::optional<SMapCell> FreeCellAt(const QPointF& point) const;

 private:
  // CDocumentObserver: a change of rooms, exits or map entries marks the layout stale, a new
  // name or sector the room's box; the map follows once the change is done.
  void ItemInserted(CMUDitem& item, const CMUDitem* previous) override;
  void ItemAboutToBeRemoved(CMUDitem& item) override;
  void ItemChanged(CMUDitem& item) override;
  void ItemMoved(CMUDitem& item, const CMUDitem*) override;
  void AreaReplaced() override { stale_ = true; }
  void ChangesDone() override;

  void Relayout();
  void Draw();
  void FillScene();
  void AddFirstRoomPrompt();
  void UpdateHint();
  // Holds every room shown on its present cell, as the kept cells of the side file.
  void KeepDrawing();
  void WriteKeptCells();
  std::vector<SMapLevelDrawing> Drawings(bool allLevels) const;
  int SelectedRoom() const;
  int SelectedExit() const;
  void DigOrLink(int room, int32_t direction, int target);
  void Link(int room, int32_t direction, int target);
  void Push(std::unique_ptr<CEdit> edit);
  void MoveRoom(int room, const SMapCell& cell);

  CTarnwickDoc& doc_;
  CTarnwickView& tree_;
  QComboBox* levels_;
  QLabel* hint_;
  QGraphicsScene* scene_;
  CMapCanvas* canvas_;
  SMapLayout layout_;
  MapPositions kept_;
  int level_ = 0;
  // The selection, compared by address only: an item an edit took out may be gone.
  const CMUDitem* selectedRoom_ = nullptr;
  const CMUDitem* selectedExit_ = nullptr;
  bool stale_ = false;
  bool redraw_ = false;       // the empty map's prompt follows the area header
  bool keptChanged_ = false;  // the side file is behind
  std::set<const CRoom*> renamed_;  // rooms whose box shows an old name or sector
  CRoom* inserted_ = nullptr;  // the last room an edit put in, to select after a dig
  // The cell for the room MakeRoomAt's edit puts in.
  std::optional<SMapCell> newRoomCell_;
  // Kept cells of rooms an edit took out, by room: undo and redo bring back the same room, and
  // it takes its cell again; a new room that reuses the vnum meanwhile does not.
  std::unordered_map<const CRoom*, SMapCell> parked_;
  CMapLevelItem* levelItem_ = nullptr;  // paints the level shown
};
