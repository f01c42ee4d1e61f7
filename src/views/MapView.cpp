/*
 * Draws one level of the area's rooms and exits and turns mouse and key input on it into undoable
 * edits of the document. The canvas translates events into calls on the map view, which builds an
 * edit and sends it through Push; the document then reports the change back through the observer
 * methods. Those methods mostly set marks, and ChangesDone acts on them once per round of changes,
 * by a new layout or by repainting single boxes. Room and exit numbers passed between the classes
 * are indices into layout_, so they hold only until the next Relayout, while the selection is kept
 * as item pointers and looked up again. Cells fixed by hand live in kept_ by vnum and go to a
 * positions file, outside the undo stack.
 */
#include "views/MapView.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFont>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "model/Edit.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "text/FileIO.h"
#include "tools/MapPositionsFile.h"
#include "views/AddExitDlg.h"
#include "views/EditCommand.h"
#include "views/MapPainter.h"
#include "views/TarnwickView.h"
#include "views/ViewText.h"

namespace {

// A press that moves less than this is a click, not a drag.
constexpr int kDragDistance = 8;
// How many rings of cells beyond the rooms the map scrolls to.
constexpr int kFreeRing = 2;
// A click this close to an exit's line hits the exit.
constexpr double kExitReach = 5;

QPointF ToQt(const SMapPoint& point) { return {point.x, point.y}; }
QRectF ToQt(const SMapRect& rect) { return QRectF(ToQt(rect.topLeft), ToQt(rect.bottomRight)); }

}  // namespace

// The level shown, its rooms and exits drawn as they are painted: only those that lie in the
// part being painted, exits under rooms, the selected room and exit marked.
class CMapLevelItem final : public QGraphicsItem {
 public:
  // The tiles are built here, once, from the layout as it is now. A changed layout therefore needs
  // a new item, which Relayout gets by ending in Draw.
  CMapLevelItem(const SMapLayout& layout, int level, int selectedRoom, int selectedExit)
      : layout_(layout), tiles_(layout, level), selectedRoom_(selectedRoom), selectedExit_(selectedExit) {
    setFlag(ItemUsesExtendedStyleOption);  // the exposed part comes with each paint
  }
  const CMapLevelTiles& Tiles() const { return tiles_; }
  QRectF boundingRect() const override { return ToQt(tiles_.Bounds()); }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override {
    const QRectF exposed = option->exposedRect;
    tiles_.Find({{exposed.left(), exposed.top()}, {exposed.right(), exposed.bottom()}}, rooms_, exits_);
    for (int exit : exits_) PaintMapExit(*painter, DrawMapExit(layout_, exit), exit == selectedExit_);
    for (int room : rooms_) PaintMapRoom(*painter, DrawMapRoom(layout_, room), room == selectedRoom_);
  }
  // Marks another room and exit (indices of the layout), repainting what changes.
  void Select(int room, int exit) {
    if (room == selectedRoom_ && exit == selectedExit_) return;
    // The exchange hands back the old index, so the old box is repainted without its mark and the
    // new one with it. An index of -1 on either side is skipped by the repaint methods.
    RepaintRoom(std::exchange(selectedRoom_, room));
    RepaintExit(std::exchange(selectedExit_, exit));
    RepaintRoom(room);
    RepaintExit(exit);
  }
  // The room's box, for a new name or sector (it stays on its cell); nothing for a room of
  // another level.
  void RepaintRoom(int room) {
    if (room >= 0 && layout_.rooms[static_cast<size_t>(room)].cell.level == tiles_.Level())
      update(ToQt(RoomBounds(DrawMapRoom(layout_, room))));
  }

 private:
  // An exit counts as part of the level of the room it leaves from, wherever it leads.
  void RepaintExit(int exit) {
    if (exit < 0) return;
    const int from = layout_.exits[static_cast<size_t>(exit)].from;
    if (layout_.rooms[static_cast<size_t>(from)].cell.level == tiles_.Level())
      update(ToQt(ExitBounds(DrawMapExit(layout_, exit))));
  }

  // The map view's own layout, not a copy: the item must go before the layout does.
  const SMapLayout& layout_;
  CMapLevelTiles tiles_;
  int selectedRoom_;
  int selectedExit_;
  // What the last paint found, kept to spare an allocation per frame.
  mutable std::vector<int> rooms_, exits_;
};

namespace {

// The direction from one point to another, by the nearest of the eight compass headings.
int32_t CompassDirection(const QPointF& from, const QPointF& to) {
  // Scene y grows downwards, so the difference is negated to make north a positive angle.
  const double angle = std::atan2(-(to.y() - from.y()), to.x() - from.x());  // counter-clockwise from east
  static constexpr int32_t kOctants[] = {1, 6, 0, 7, 3, 9, 2, 8};  // E NE N NW W SW S SE
  // Rounds to the nearest 45 degrees; adding 8 keeps the remainder from being negative. Due south
  // is -90 degrees: -2 + 8 = 6, and kOctants[6] is 2. Due west is 180 degrees: 4 + 8 = 12, which
  // wraps to 4 and gives 3.
  const int octant = static_cast<int>(std::lround(angle / (M_PI / 4)) + 8) % 8;
  return kOctants[octant];
}

}  // namespace

// The canvas ---------------------------------------------------------------------------------

CMapCanvas::CMapCanvas(CMapView& map, QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent), map_(map) {
  setObjectName("mapCanvas");
  setDragMode(QGraphicsView::ScrollHandDrag);
  setRenderHint(QPainter::Antialiasing);
  // Zooming with the wheel keeps the point under the pointer in place.
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
  setFocusPolicy(Qt::StrongFocus);
}

void CMapCanvas::mousePressEvent(QMouseEvent* event) {
  const QPointF at = mapToScene(event->position().toPoint());
  // Forgotten at each press, so that only the double-click begun by the press that made the first
  // room is held back.
  madeRoomAt_.reset();
  if (event->button() == Qt::LeftButton && map_.Layout().rooms.empty()) {
    // The empty map says "Click to make the first room".
    madeRoomAt_ = event->position().toPoint();
    map_.MakeRoomAt({0, 0, 0});
    return;
  }
  // Only a left press on a room's box can begin a drag; -1 leaves the moves and the release to the
  // base class, which scrolls the map by hand.
  pressedRoom_ = event->button() == Qt::LeftButton ? map_.RoomAtPoint(at) : -1;
  if (pressedRoom_ < 0) {
    // Tested after the room, so for a left press the room's box wins over a line running beneath
    // it. The button does not matter here.
    if (const int exit = map_.ExitAtPoint(at); exit >= 0) {
      map_.SelectExit(exit);
      return;
    }
    QGraphicsView::mousePressEvent(event);
    return;
  }
  pressedAt_ = event->position().toPoint();
  map_.Select(pressedRoom_);
}

void CMapCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (pressedRoom_ < 0) {
    QGraphicsView::mouseMoveEvent(event);
    return;
  }
  // The distance is the horizontal plus the vertical part: 5 across and 2 down make 7, still a
  // click; 5 and 3 make 8, a drag.
  if ((event->position().toPoint() - pressedAt_).manhattanLength() < kDragDistance) return;
  // Starts at the room's centre, not where the button went down, because DragEnded takes its
  // heading from the centre too: the line shows the direction that will be used.
  const QLineF line(map_.RoomCentre(pressedRoom_), mapToScene(event->position().toPoint()));
  if (!rubber_) rubber_ = scene()->addLine(line, QPen(QColor(0x10, 0x60, 0xe0), 2, Qt::DashLine));
  else rubber_->setLine(line);
}

void CMapCanvas::mouseReleaseEvent(QMouseEvent* event) {
  // The drag ends before anything else happens, since DragEnded can open a message box, and events
  // arriving meanwhile must not continue it.
  const int room = std::exchange(pressedRoom_, -1);
  if (rubber_) {
    delete rubber_;
    rubber_ = nullptr;
  }
  if (room < 0) {
    QGraphicsView::mouseReleaseEvent(event);
    return;
  }
  // Measured from the press point to the release point, not along the way: a drag brought back to
  // its start counts as a click and changes nothing.
  if ((event->position().toPoint() - pressedAt_).manhattanLength() < kDragDistance) return;
  map_.DragEnded(room, mapToScene(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void CMapCanvas::showEvent(QShowEvent* event) {
  QGraphicsView::showEvent(event);
  // Only now does the pane know its size; later resizes keep the top-left where it is.
  if (!std::exchange(shown_, true)) map_.ShowDrawingStart();
}

void CMapCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const std::optional<SMapCell> cell = map_.FreeCellAt(mapToScene(at));
  // The first click of this double-click made the first room already.
  const std::optional<QPoint> madeAt = std::exchange(madeRoomAt_, std::nullopt);
  // The first room need not be drawn under the pointer, so the place clicked can be a free cell by
  // now; without this test the same double-click would make a second room there.
  const bool secondClick = madeAt && (at - *madeAt).manhattanLength() < kDragDistance;
  if (event->button() != Qt::LeftButton || secondClick || !cell) {
    QGraphicsView::mouseDoubleClickEvent(event);
    return;
  }
  map_.MakeRoomAt(*cell);
}

void CMapCanvas::contextMenuEvent(QContextMenuEvent* event) {
  const std::optional<SMapCell> cell = map_.FreeCellAt(mapToScene(event->pos()));
  if (!cell) return;
  QMenu menu(this);
  // The cell is captured by value before the menu opens, so where the pointer goes to reach the
  // entry has no effect.
  menu.addAction("&New room here", this, [this, cell] { map_.MakeRoomAt(*cell); });
  menu.exec(event->globalPos());
}

void CMapCanvas::keyPressEvent(QKeyEvent* event) {
  // The order matters: it yields the direction numbers CompassDirection returns (north 0, south 2,
  // southwest 9). Up and down, 4 and 5, can come only from the keys, never from a drag's heading.
  enum { kNorth = 0, kEast, kSouth, kWest, kUp, kDown, kNortheast, kNorthwest, kSoutheast, kSouthwest };
  // The digits stand for directions as they lie on a number pad, 7 being northwest; those of the
  // main row work too, as the pad modifier is not tested.
  static const std::pair<int, int32_t> kKeys[] = {
      {Qt::Key_Up, kNorth},   {Qt::Key_8, kNorth},        {Qt::Key_Right, kEast},   {Qt::Key_6, kEast},
      {Qt::Key_Down, kSouth}, {Qt::Key_2, kSouth},        {Qt::Key_Left, kWest},    {Qt::Key_4, kWest},
      {Qt::Key_9, kNortheast}, {Qt::Key_7, kNorthwest},   {Qt::Key_3, kSoutheast},  {Qt::Key_1, kSouthwest},
      {Qt::Key_PageUp, kUp},  {Qt::Key_PageDown, kDown},
  };
  if (event->key() == Qt::Key_Delete) {
    map_.DeleteSelected();
    return;
  }
  if (event->modifiers() & Qt::ControlModifier) {
    for (const auto& [key, direction] : kKeys)
      if (event->key() == key) {
        map_.DigFromSelected(direction);
        return;
      }
  }
  QGraphicsView::keyPressEvent(event);
}

void CMapCanvas::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QGraphicsView::wheelEvent(event);
    return;
  }
  // A usual wheel notch of 120 zooms by 1.0015 to the power 120, about 1.2; a notch of -120 gives
  // the exact inverse, so one step in and one out cancel.
  const double factor = std::pow(1.0015, event->angleDelta().y());
  const double zoom = transform().m11() * factor;
  // A step that would leave the range is refused whole, not cut to fit: at zoom 7 a notch inwards
  // would give about 8.4, so the zoom stays at 7.
  if (zoom > 0.05 && zoom < 8) scale(factor, factor);
}

bool CMapCanvas::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QGraphicsView::viewportEvent(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const int room = map_.RoomAtPoint(mapToScene(help->pos()));
  if (room >= 0) QToolTip::showText(help->globalPos(), map_.RoomTitle(room), viewport());
  else QToolTip::hideText();
  return true;
}

// The map -------------------------------------------------------------------------------------

CMapView::CMapView(CTarnwickDoc& doc, CTarnwickView& tree, QWidget* parent)
    : QWidget(parent), doc_(doc), tree_(tree), levels_(new QComboBox(this)),
      hint_(new QLabel(this)),
      scene_(new QGraphicsScene(this)), canvas_(new CMapCanvas(*this, scene_, this)) {
  setObjectName("mapView");
  // The level is one item that finds what to paint by its own tiles; the scene keeps no index.
  scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
  // The hint wraps rather than widen the pane beyond what the form beside it leaves.
  hint_->setWordWrap(true);
  hint_->setMinimumWidth(1);
  canvas_->setMinimumWidth(160);
  levels_->setObjectName("mapLevel");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QHBoxLayout;
  auto* label = new QLabel("&Level:", this);
  label->setBuddy(levels_);
  bar->addWidget(label);
  bar->addWidget(levels_);
  bar->addWidget(hint_, 1);
  layout->addLayout(bar);
  layout->addWidget(canvas_, 1);
  // The activated signal comes only from the user's choice, not from clear() or setCurrentIndex(),
  // so Relayout and ShowItem can change the list without running ShowLevel.
  connect(levels_, &QComboBox::activated, this, [this](int index) { ShowLevel(levels_->itemData(index).toInt()); });
  doc_.AddObserver(*this);
  Refresh();
}

// Replaces the cells in memory by those in the file, so cells not yet written are dropped.
void CMapView::Refresh() {
  kept_ = ReadMapPositions(MapPositionsPath(doc_.pathName));
  Relayout();
}

// The document must still exist here, so it has to outlive the map.
CMapView::~CMapView() { doc_.RemoveObserver(*this); }

namespace {

// Rooms, their exits and their map entries decide where rooms stand; nothing else does.
bool Placing(const CMUDitem& item) {
  return item.viewClass == EItemView::Room || item.viewClass == EItemView::RoomExit ||
         item.viewClass == EItemView::RoomMap;
}

}  // namespace

void CMapView::ItemInserted(CMUDitem& item, const CMUDitem*) {
  // The prompt of an empty map words itself by whether the area has a header, so it may need
  // drawing again.
  if (item.viewClass == EItemView::Area) redraw_ = true;
  if (!Placing(item)) return;
  stale_ = true;
  if (item.viewClass != EItemView::Room) return;
  auto* room = static_cast<CRoom*>(&item);
  // Tells Push which room its edit made, so that it can select it; with several rooms the last one
  // counts.
  inserted_ = room;
  // The room MakeRoomAt makes, or a room an undo or redo brings back, takes its kept cell.
  std::optional<SMapCell> cell = std::exchange(newRoomCell_, std::nullopt);
  // The rooms shown stay where they are (the layout is still the one before the change).
  if (cell) KeepDrawing();
  // Looked up by the room object, not its vnum. A parked cell takes precedence over one asked for
  // by MakeRoomAt.
  if (auto parked = parked_.find(room); parked != parked_.end()) {
    cell = parked->second;
    parked_.erase(parked);
  }
  if (cell) {
    kept_[room->vnum] = *cell;
    keptChanged_ = true;
  }
}

void CMapView::ItemAboutToBeRemoved(CMUDitem& item) {
  if (item.viewClass == EItemView::Area) redraw_ = true;
  if (!Placing(item)) return;
  stale_ = true;
  if (item.viewClass != EItemView::Room) return;
  const auto* room = static_cast<const CRoom*>(&item);
  // The cell moves from kept_ to parked_: the file no longer lists the removed room, yet
  // ItemInserted can give the cell back if the same room returns. A room without a kept cell has
  // nothing to park.
  if (auto kept = kept_.find(room->vnum); kept != kept_.end()) {
    parked_[room] = kept->second;
    kept_.erase(kept);
    keptChanged_ = true;
  }
}

void CMapView::ItemChanged(CMUDitem& item) {
  if (item.viewClass != EItemView::Room) {
    stale_ = stale_ || Placing(item);
    return;
  }
  const auto& room = static_cast<const CRoom&>(item);
  const int index = layout_.IndexOf(room);
  // The layout still holds the vnum from before the change, which is how a new number is noticed.
  // If room 3001 becomes 3005, the layout says 3001, and the cell kept under 3001 moves to 3005. A
  // room the layout does not know counts as not renumbered.
  const int32_t oldVnum = index >= 0 ? layout_.rooms[static_cast<size_t>(index)].vnum : room.vnum;
  if (oldVnum == room.vnum) {
    // Whatever else changed leaves the room on its cell, so repainting its box is enough.
    renamed_.insert(&room);
    return;
  }
  // A new vnum: the kept cell goes with the room.
  stale_ = true;
  if (auto kept = kept_.find(oldVnum); kept != kept_.end()) {
    kept_[room.vnum] = kept->second;
    kept_.erase(oldVnum);
    keptChanged_ = true;
  }
}

void CMapView::ItemMoved(CMUDitem& item, const CMUDitem*) { stale_ = stale_ || Placing(item); }

void CMapView::ChangesDone() {
  // The mark is cleared before the write, which may show a message box and let other events run.
  if (std::exchange(keptChanged_, false)) WriteKeptCells();
  // Taken even when a new layout makes it needless, so that no room pointer lingers until the next
  // round of changes.
  const std::set<const CRoom*> renamed = std::exchange(renamed_, {});
  if (std::exchange(stale_, false)) {
    redraw_ = false;
    Relayout();
    return;
  }
  // With rooms on the map the header's presence shows nowhere in the drawing, so only an empty map
  // is drawn again.
  if (std::exchange(redraw_, false) && layout_.rooms.empty()) Draw();
  if (!levelItem_) return;
  for (const CRoom* room : renamed) levelItem_->RepaintRoom(layout_.IndexOf(*room));
}

void CMapView::Relayout() {
  layout_ = LayOutMap(doc_, kept_);
  levels_->clear();
  for (int level : layout_.levels) levels_->addItem(QString("Level %1").arg(level), level);
  // The search relies on the levels being sorted. A level that has gone gives way to 0, or to the
  // lowest when there is no 0: with levels -2, 1 and 3 that is -2. An empty map uses 0.
  if (!std::binary_search(layout_.levels.begin(), layout_.levels.end(), level_))
    level_ = layout_.levels.empty() ? 0 : (std::binary_search(layout_.levels.begin(), layout_.levels.end(), 0) ? 0 : layout_.levels.front());
  levels_->setCurrentIndex(levels_->findData(level_));
  levels_->setEnabled(!layout_.levels.empty());
  // Must follow the new layout within the same call: the old item's tiles hold indices of the old
  // layout, and no paint may come in between.
  Draw();
}

void CMapView::ShowDrawingStart() {
  if (!levelItem_ || layout_.rooms.empty()) return;
  const QRectF shown = canvas_->mapToScene(canvas_->viewport()->rect()).boundingRect();
  // centerOn takes the middle of the view, so half the visible size is added to bring the
  // drawing's top-left corner to the pane's: 400 and 300 for a visible part of 800 by 600.
  canvas_->centerOn(ToQt(levelItem_->Tiles().DrawingBounds().topLeft) + QPointF(shown.width() / 2, shown.height() / 2));
}

// The stored pointer is only compared here, never followed, so a room that has left the layout
// simply gives -1.
int CMapView::SelectedRoom() const {
  if (!selectedRoom_) return -1;
  for (size_t room = 0; room < layout_.rooms.size(); ++room)
    if (layout_.rooms[room].room == selectedRoom_) return static_cast<int>(room);
  return -1;
}

int CMapView::SelectedExit() const {
  if (!selectedExit_) return -1;
  for (size_t exit = 0; exit < layout_.exits.size(); ++exit)
    if (layout_.exits[exit].exit == selectedExit_) return static_cast<int>(exit);
  return -1;
}

void CMapView::Draw() {
  // Read before the scene is refilled, as a new scene rect can shift the view.
  const QPointF centre = canvas_->mapToScene(canvas_->viewport()->rect().center());
  FillScene();
  if (layout_.rooms.empty()) canvas_->centerOn(ToQt(CellCentre({0, 0, 0})));
  else canvas_->centerOn(centre);
}

// The scene of the level shown, the selected room and exit marked.
void CMapView::FillScene() {
  // The prompt of an empty map hangs from the level's item and goes with it.
  delete std::exchange(levelItem_, nullptr);
  scene_->setBackgroundBrush(Qt::white);
  levelItem_ = new CMapLevelItem(layout_, level_, SelectedRoom(), SelectedExit());
  // The scene owns the item from here on; deleting the item, as above, also takes it out of the
  // scene.
  scene_->addItem(levelItem_);
  // Free cells around the rooms stay in reach for a new room.
  const double margin = kFreeRing * kMapCellSize;
  scene_->setSceneRect(ToQt(levelItem_->Tiles().DrawingBounds()).adjusted(-margin, -margin, margin, margin));
  if (layout_.rooms.empty()) AddFirstRoomPrompt();
  UpdateHint();
}

// A dashed box where the first room will stand, and what to do.
void CMapView::AddFirstRoomPrompt() {
  // The same cell the canvas asks for when an empty map is clicked.
  const QPointF centre = ToQt(CellCentre({0, 0, 0}));
  const QRectF box(centre - QPointF(kMapRoomWidth / 2, kMapRoomHeight / 2), QSizeF(kMapRoomWidth, kMapRoomHeight));
  (new QGraphicsRectItem(box, levelItem_))->setPen(QPen(QColor(0x10, 0x60, 0xe0), 2, Qt::DashLine));
  auto* plus = new QGraphicsSimpleTextItem("+", levelItem_);
  QFont font = plus->font();
  font.setPointSize(20);
  plus->setFont(font);
  plus->setBrush(QColor(0x10, 0x60, 0xe0));
  // Positions the text by the centre of its own bounds, so the plus sits in the middle of the box
  // whatever the font measures.
  plus->setPos(centre - plus->boundingRect().center());
  auto* text = new QGraphicsSimpleTextItem(
      doc_.areaHeader ? "Click to make the first room"
                      : "This area has no header yet: select Area in the tree\nand add it (Area > Add), then click here",
      levelItem_);
  text->setPos(centre.x() - text->boundingRect().width() / 2, box.bottom() + 12);
  // Replaces the scene rect FillScene has just set, so that the message below the box counts too;
  // it has to come after the texts are placed.
  scene_->setSceneRect(scene_->itemsBoundingRect().adjusted(-40, -40, 40, 40));
}

// The room's vnum and whole name (the box may show it shortened).
QString CMapView::RoomTitle(int room) const {
  const SMapRoom& shown = layout_.rooms[static_cast<size_t>(room)];
  return FromBytes(Format("#%i %s", shown.vnum, shown.room->name.c_str()));
}

void CMapView::UpdateHint() {
  hint_->setText(layout_.rooms.empty() ? "Click the map to make the first room"
                                       : "Drag from a room to dig or link; double-click a free cell for a new room; "
                                         "Shift+drag moves a room; Ctrl+wheel zooms");
}

void CMapView::ShowLevel(int level) {
  if (level == level_) return;
  level_ = level;
  levels_->setCurrentIndex(levels_->findData(level));
  // Draw keeps the centre of the view, so the other level appears at the same spot.
  Draw();
}

QPointF CMapView::RoomCentre(int room) const {
  return ToQt(CellCentre(layout_.rooms[static_cast<size_t>(room)].cell));
}

std::optional<SMapRoomBox> CMapView::ShownBox(int room) const {
  if (!levelItem_ || room < 0 || layout_.rooms[static_cast<size_t>(room)].cell.level != levelItem_->Tiles().Level())
    return std::nullopt;
  return DrawMapRoom(layout_, room);
}

int CMapView::ExitAtPoint(const QPointF& point) const {
  // The reach is in scene units, so at zoom 2 the 5 units cover 10 pixels on the screen.
  return levelItem_ ? levelItem_->Tiles().ExitAt({point.x(), point.y()}, kExitReach) : -1;
}

int CMapView::RoomAtPoint(const QPointF& point) const {
  const int room = layout_.RoomAt(CellAt({point.x(), point.y()}, level_));
  if (room < 0) return -1;
  // Being in the room's cell is not enough: the strip between its box and the cell's edge counts
  // as no room.
  const QPointF offset = point - RoomCentre(room);
  return std::abs(offset.x()) <= kMapRoomWidth / 2 && std::abs(offset.y()) <= kMapRoomHeight / 2 ? room : -1;
}

void CMapView::ShowItem(const CMUDitem* item) {
  // Anything but a room is shown through its parent, so an exit leads to the room that holds it.
  const CMUDitem* roomItem = item && item->viewClass != EItemView::Room ? item->parentItem : item;
  const int room = roomItem && roomItem->viewClass == EItemView::Room
                       ? layout_.IndexOf(static_cast<const CRoom&>(*roomItem))
                       : -1;
  // An item outside the drawn rooms leaves the map and its earlier selection as they were.
  if (room < 0) return;
  selectedRoom_ = roomItem;
  selectedExit_ = item->viewClass == EItemView::RoomExit ? item : nullptr;
  const int level = layout_.rooms[static_cast<size_t>(room)].cell.level;
  // The selection is already set at this point, because FillScene reads it to mark the new item.
  // On the same level the tiles still hold, and only the marks are repainted.
  if (level != level_ || !levelItem_) {
    level_ = level;
    levels_->setCurrentIndex(levels_->findData(level_));
    FillScene();
  } else {
    levelItem_->Select(room, SelectedExit());
  }
  canvas_->centerOn(RoomCentre(room));
}

void CMapView::Select(int room) {
  if (room < 0) return;
  tree_.SelectItem(*layout_.rooms[static_cast<size_t>(room)].room);
  ShowItem(layout_.rooms[static_cast<size_t>(room)].room);
  // Takes the keyboard so that Delete and the Ctrl keys act on the room just selected.
  canvas_->setFocus();
}

void CMapView::SelectExit(int exit) {
  const CExit* item = layout_.exits[static_cast<size_t>(exit)].exit;
  tree_.SelectItem(*item);
  ShowItem(item);
  canvas_->setFocus();
}

void CMapView::Push(std::unique_ptr<CEdit> edit) {
  // The form's typed values are committed first; when the form refuses them, the edit is dropped
  // and nothing reaches the undo stack.
  if (!edit || !tree_.SaveForm()) return;
  // Cleared only after the form's save, so that what is selected below is a room this edit
  // inserted. Pushing applies the edit at once, and ItemInserted fills the pointer during that
  // call.
  inserted_ = nullptr;
  PushEdit(tree_.UndoStack(), std::move(edit));
  if (CRoom* room = std::exchange(inserted_, nullptr)) {
    tree_.SelectItem(*room);
    ShowItem(room);
  }
}

void CMapView::Link(int room, int32_t direction, int target) {
  // The layout holds its rooms as const, while an edit needs to change them.
  CRoom& from = const_cast<CRoom&>(*layout_.rooms[static_cast<size_t>(room)].room);
  CRoom& to = const_cast<CRoom&>(*layout_.rooms[static_cast<size_t>(target)].room);
  const int32_t back = ReverseDirection(direction);
  // Nothing is linked when the direction has no reverse or when the room would lead to itself.
  if (back < 0 || &from == &to) return;
  // Both questions come before the edit is built, so a refusal of either leaves no one-way exit
  // behind; refusing the first skips the second.
  if (!ConfirmAnotherExit(this, from, direction, false) || !ConfirmAnotherExit(this, to, back, true)) return;
  // Both exits go into one edit, so a single undo removes the pair.
  Push(MakeAddExitsEdit({{&from, direction, to.vnum}, {&to, back, from.vnum}}));
}

void CMapView::DigOrLink(int room, int32_t direction, int target) {
  // A negative target means that no room stands there, and a new one is dug instead.
  if (target >= 0) {
    Link(room, direction, target);
    return;
  }
  CRoom& from = const_cast<CRoom&>(*layout_.rooms[static_cast<size_t>(room)].room);
  if (!ConfirmAnotherExit(this, from, direction, false)) return;
  Push(MakeDigEdit(from, direction));
}

void CMapView::DragEnded(int room, const QPointF& to, bool moving) {
  const SMapCell from = layout_.rooms[static_cast<size_t>(room)].cell;
  if (moving) {
    // Shift moves the room to the cell under the pointer, on the level shown.
    MoveRoom(room, CellAt({to.x(), to.y()}, level_));
    return;
  }
  const int32_t direction = CompassDirection(RoomCentre(room), to);
  const int onto = RoomAtPoint(to);
  if (onto >= 0) {
    // A drop on another room links to it however far away it is, with only the heading choosing
    // the direction. A drop on the room's own box does nothing.
    if (onto != room) Link(room, direction, onto);
    return;
  }
  // The distance does not count here: a drop on empty ground three cells to the east still digs or
  // links to the next cell east.
  DigOrLink(room, direction, layout_.RoomAt(Neighbour(from, direction)));
}

void CMapView::DigFromSelected(int32_t direction) {
  const int room = SelectedRoom();
  if (room < 0 || !DirectionStep(direction)) return;
  DigOrLink(room, direction, layout_.RoomAt(Neighbour(layout_.rooms[static_cast<size_t>(room)].cell, direction)));
}

void CMapView::DeleteSelected() {
  // ShowItem keeps the room selected along with its exit, so the exit has to be asked for first;
  // otherwise Delete would remove the room around it.
  const int exit = SelectedExit(), room = SelectedRoom();
  const CMUDitem* item = exit >= 0   ? static_cast<const CMUDitem*>(layout_.exits[static_cast<size_t>(exit)].exit)
                         : room >= 0 ? layout_.rooms[static_cast<size_t>(room)].room
                                     : nullptr;
  if (!item) return;
  // OnRemove is given no item, so the tree's selection has to be the one to delete.
  tree_.SelectItem(*item);
  tree_.OnRemove();
}

void CMapView::MoveRoom(int room, const SMapCell& cell) {
  // An occupied cell refuses the move, and so does the room's own cell.
  if (layout_.RoomAt(cell) >= 0) return;
  // Fixes every drawn room where it is, so that the new layout does not shift the others around
  // the moved one.
  KeepDrawing();
  kept_[layout_.rooms[static_cast<size_t>(room)].vnum] = cell;
  WriteKeptCells();
  // A move changes no item of the document, so no ChangesDone follows and the new layout is made
  // here; undo does not take it back.
  Relayout();
  ShowItem(layout_.rooms[static_cast<size_t>(room)].room);
}

void CMapView::MakeRoomAt(const SMapCell& cell) {
  if (layout_.RoomAt(cell) >= 0) return;
  std::unique_ptr<CEdit> edit = MakeAddEdit(doc_, EItemView::Room);
  if (!edit) return;
  // The first room gets no kept cell: an empty map leaves its place to the layout.
  if (!layout_.rooms.empty()) newRoomCell_ = cell;
  Push(std::move(edit));
  // When Push stops at the form, no room has taken the cell; left set, it would go to the next
  // room inserted by some other edit.
  newRoomCell_.reset();
}

void CMapView::KeepDrawing() {
  // emplace leaves an existing entry alone, so cells already kept are not overwritten.
  for (const SMapRoom& each : layout_.rooms) kept_.emplace(each.vnum, each.cell);
}

void CMapView::WriteKeptCells() {
  const std::string path = MapPositionsPath(doc_.pathName);
  std::string error;
  // With an empty path nothing is written and nothing is said. After a failed write kept_ is
  // unchanged, so a later write tries the same cells again.
  if (path.empty() || WriteFileAtomically(path, MapPositionsText(kept_), error)) return;
  QMessageBox box(QMessageBox::Warning, "Tarnwick", FromBytes("Unable to write file: " + path + "\n" + error),
                  QMessageBox::Ok, this);
  box.exec();
}

void CMapView::SaveKeptCells() {
  // Without kept cells nothing is written, so an area laid out wholly by the program gets no file
  // from here.
  if (!kept_.empty()) WriteKeptCells();
}

std::optional<SMapCell> CMapView::FreeCellAt(const QPointF& point) const {
  const SMapCell cell = CellAt({point.x(), point.y()}, level_);
  // The exit test looks at the point, not the cell: a cell crossed by an exit is still free when
  // clicked away from the line.
  if (layout_.RoomAt(cell) >= 0 || ExitAtPoint(point) >= 0) return std::nullopt;
  return cell;
}

std::vector<SMapLevelDrawing> CMapView::Drawings(bool allLevels) const {
  std::vector<SMapLevelDrawing> levels;
  for (int level : layout_.levels)
    if (allLevels || level == level_) levels.push_back(DrawMapLevel(layout_, level));
  return levels;
}

std::string CMapView::Svg(bool allLevels) const {
  // An area without a header is titled by its document instead.
  return MapSvg(Drawings(allLevels), doc_.areaHeader ? doc_.areaHeader->name : doc_.title);
}

bool CMapView::SavePng(const QString& path, bool allLevels) const {
  std::string error;
  // The reason for a failure stays here; the caller learns only that the export did not succeed.
  return WriteMapPng(Drawings(allLevels), path.toLocal8Bit().toStdString(), error);
}
