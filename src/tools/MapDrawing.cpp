#include "tools/MapDrawing.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

#include "model/TarnwickDoc.h"
#include "platform/Text.h"

namespace {

// By the sector list's order: inside, city, field, forest, hills, mountain, water, rough
// water, underwater, air, desert, somewhere, ocean floor, underground.
constexpr uint32_t kSectorColours[] = {0xe8e0d0, 0xc8c8d8, 0xcfe8a8, 0x8fc88f, 0xc8b890, 0xb0a8a0, 0x9cc8f0,
                                       0x6fa0e0, 0x5080c0, 0xe8f4ff, 0xf0e0a0, 0xe0d0f0, 0x7090b0, 0xa09080};
constexpr uint32_t kOtherSector = 0xdddddd;

constexpr uint32_t kExitColour = 0x303030;
constexpr uint32_t kOtherAreaColour = 0x2060c0;
constexpr uint32_t kNowhereColour = 0xd00000;
constexpr uint32_t kOffLevelColour = 0x707070;

constexpr size_t kNameLength = 14;
// How far along its direction an exit leaves its room before it turns to its target.
constexpr double kElbow = 0.42 * kMapCellSize;
constexpr double kStubLength = 0.3 * kMapCellSize;

// The direction an exit is drawn in on the level: the compass ones as on the grid; up, down
// and the others slanted so that they do not hide a compass exit.
SMapPoint Heading(int32_t direction) {
  // Up slants to the right and down to the left, exactly opposite each other, so the two halves of
  // a vertical pair line up. These headings are not of length 1; Along and BoxEdge both allow for
  // that.
  static constexpr SMapPoint kUp{0.45, -1}, kDown{-0.45, 1}, kOther{-1, -0.45};
  if (direction == 4) return kUp;
  if (direction == 5) return kDown;
  const SMapCell* step = DirectionStep(direction);
  if (!step) return kOther;
  return {static_cast<double>(step->x), static_cast<double>(step->y)};
}

// The heading's own length does not matter, as it is divided out: from (0, 0) along (3, 4) for 10
// gives (6, 8). It must not be (0, 0), which would divide by zero.
SMapPoint Along(const SMapPoint& from, const SMapPoint& heading, double length) {
  const double norm = std::hypot(heading.x, heading.y);
  return {from.x + heading.x / norm * length, from.y + heading.y / norm * length};
}

// Where a line from the centre of a room box along `heading` leaves the box.
SMapPoint BoxEdge(const SMapPoint& centre, const SMapPoint& heading) {
  const double halfWidth = kMapRoomWidth / 2, halfHeight = kMapRoomHeight / 2;
  // The side reached first sets the scale, hence the smaller of the two quotients. A component of
  // 0 never meets its pair of sides and is skipped, which also avoids dividing by it. Heading (1,
  // 0) ends in the middle of the right side; heading (0, 0) gives the centre itself.
  double scale = 1e9;
  if (heading.x != 0) scale = std::min(scale, halfWidth / std::abs(heading.x));
  if (heading.y != 0) scale = std::min(scale, halfHeight / std::abs(heading.y));
  return {centre.x + heading.x * scale, centre.y + heading.y * scale};
}

SMapPoint Towards(const SMapPoint& from, const SMapPoint& to) { return {to.x - from.x, to.y - from.y}; }

SMapPoint Middle(const SMapPoint& a, const SMapPoint& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

std::string ShortName(std::string_view name) {
  if (name.size() <= kNameLength) return std::string(name);
  std::string shortened(name.substr(0, kNameLength - 3));
  return shortened.append("...");
}

std::string StubLabel(const SMapLayout& layout, const SMapExit& exit) {
  const int32_t toVnum = exit.exit->toVnum;
  switch (exit.kind) {
    case EMapExitKind::OtherArea:
      return Format("%i (%s)", toVnum, layout.OtherAreaName(exit).c_str());
    case EMapExitKind::ToNothing:
      return Format("%i", toVnum);
    default: {
      const SMapCell& cell = layout.rooms[static_cast<size_t>(exit.to)].cell;
      return Format("%i (level %i)", toVnum, cell.level);
    }
  }
}

// How an exit's path ends: as a stub (off the level or out of the area), halfway to the exit
// back of a two-way exit, or with an arrow head at its target (a one-way exit, a loop).
enum class EPathEnd { Stub, Middle, Arrow };

struct SExitCorners {
  CMapPolyline points;
  EPathEnd end = EPathEnd::Arrow;
};

SExitCorners CornersOf(const SMapLayout& layout, const SMapExit& exit) {
  const SMapRoom& from = layout.rooms[static_cast<size_t>(exit.from)];
  const SMapPoint centre = CellCentre(from.cell);
  const SMapPoint heading = Heading(exit.direction);
  SExitCorners corners;
  CMapPolyline& points = corners.points;
  points.push_back(BoxEdge(centre, heading));
  const SMapRoom* to = exit.to >= 0 ? &layout.rooms[static_cast<size_t>(exit.to)] : nullptr;
  if (!to || to->cell.level != from.cell.level) {
    points.push_back(Along(points.front(), heading, kStubLength));
    corners.end = EPathEnd::Stub;
    return corners;
  }
  const SMapPoint target = CellCentre(to->cell);
  if (to == &from) {  // an exit into its own room: a loop out and back
    const SMapPoint out = Along(points.front(), heading, kStubLength);
    points.push_back(out);
    points.push_back(Along(out, {heading.y, -heading.x}, kStubLength / 2));
    points.push_back(BoxEdge(centre, Towards(centre, points.back())));
    return corners;
  }
  if (exit.bent) points.push_back(Along(centre, heading, kElbow));
  if (exit.kind == EMapExitKind::TwoWay) {
    // Each half is drawn by its own exit, and the halves meet in the middle.
    const SMapExit& back = layout.exits[static_cast<size_t>(exit.partner)];
    const SMapPoint ownEnd = exit.bent ? points.back() : points.front();
    const SMapPoint backEnd =
        back.bent ? Along(target, Heading(back.direction), kElbow) : BoxEdge(target, Heading(back.direction));
    points.push_back(Middle(ownEnd, backEnd));
    corners.end = EPathEnd::Middle;
    return corners;
  }
  const SMapPoint last = points.back();
  points.push_back(BoxEdge(target, exit.bent ? Towards(target, last) : Towards(target, centre)));
  return corners;
}

}  // namespace

SMapExitPath DrawMapExit(const SMapLayout& layout, int index) {
  const SMapExit& exit = layout.exits[static_cast<size_t>(index)];
  const SExitCorners corners = CornersOf(layout, exit);
  SMapExitPath path;
  path.exit = index;
  path.points = corners.points;
  path.bars = exit.locked ? 2 : exit.door ? 1 : 0;
  path.arrow = corners.end == EPathEnd::Arrow;
  if (corners.end != EPathEnd::Stub) {
    path.colour = kExitColour;
    return path;
  }
  path.dashed = exit.kind != EMapExitKind::ToNothing;
  path.colour = exit.kind == EMapExitKind::ToNothing   ? kNowhereColour
                : exit.kind == EMapExitKind::OtherArea ? kOtherAreaColour
                                                       : kOffLevelColour;
  path.label = StubLabel(layout, exit);
  return path;
}

namespace {

// The bounds of a level's drawing: half a cell around every room's centre and every corner of
// the paths.
class CDrawingBounds {
 public:
  void Add(const SMapPoint& point) {
    constexpr double kMargin = kMapCellSize / 2;
    if (empty_) rect_ = {point, point};
    empty_ = false;
    rect_.topLeft = {std::min(rect_.topLeft.x, point.x - kMargin), std::min(rect_.topLeft.y, point.y - kMargin)};
    rect_.bottomRight = {std::max(rect_.bottomRight.x, point.x + kMargin),
                         std::max(rect_.bottomRight.y, point.y + kMargin)};
  }
  const SMapRect& Rect() const { return rect_; }

 private:
  SMapRect rect_;
  bool empty_ = true;
};

// The rooms of the level, then the exits that leave them, each by its index in the layout.
template <class OnRoom, class OnExit>
void ForEachOfLevel(const SMapLayout& layout, int level, OnRoom onRoom, OnExit onExit) {
  for (size_t room = 0; room < layout.rooms.size(); ++room)
    if (layout.rooms[room].cell.level == level) onRoom(static_cast<int>(room));
  for (size_t exit = 0; exit < layout.exits.size(); ++exit)
    if (layout.rooms[static_cast<size_t>(layout.exits[exit].from)].cell.level == level) onExit(static_cast<int>(exit));
}

// XML text of Latin-1 bytes: UTF-8, with markup characters escaped and control bytes dropped.
std::string XmlText(const std::string& bytes) {
  std::string text;
  // Read as unsigned char so that bytes from 0x80 up compare as 128 to 255 and not as negative
  // numbers.
  for (unsigned char byte : bytes) {
    switch (byte) {
      case '&': text += "&amp;"; break;
      case '<': text += "&lt;"; break;
      case '>': text += "&gt;"; break;
      case '"': text += "&quot;"; break;
      default:
        // This break leaves the switch, not the loop: the control byte is dropped and the next
        // byte follows.
        if (byte < 0x20) break;
        if (byte < 0x80) {
          text += static_cast<char>(byte);
        } else {
          // The two top bits go into the first byte and the six low ones into the second: 0xe9
          // becomes 0xc3 0xa9.
          text += static_cast<char>(0xc0 | (byte >> 6));
          text += static_cast<char>(0x80 | (byte & 0x3f));
        }
    }
  }
  return text;
}

// The mask keeps the result at six digits, and small values are filled up with zeros: 0xff gives
// "#0000ff".
std::string Colour(uint32_t rgb) { return Format("#%06x", rgb & 0xffffffu); }

std::string PointsText(const CMapPolyline& points, double dy) {
  std::string text;
  for (const SMapPoint& point : points) text += Format("%s%.1f,%.1f", text.empty() ? "" : " ", point.x, point.y + dy);
  return text;
}

void WriteExit(std::string& svg, const SMapExitPath& path, double dy) {
  svg += Format("<polyline points=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"2\"%s%s/>\n",
                PointsText(path.points, dy).c_str(), Colour(path.colour).c_str(),
                path.dashed ? " stroke-dasharray=\"6,4\"" : "", path.arrow ? " marker-end=\"url(#arrow)\"" : "");
  const SMapPoint& start = path.points[0];
  const SMapPoint heading = Towards(start, path.points[1]);
  for (int bar = 0; bar < path.bars; ++bar) {
    // Bars cross the first segment at right angles, 8 units from the box and, for the second, 14.
    // Each reaches 9 units to either side, so it is 18 long.
    const SMapPoint at = Along(start, heading, 8.0 + 6.0 * bar);
    const SMapPoint a = Along(at, {heading.y, -heading.x}, 9), b = Along(at, {-heading.y, heading.x}, 9);
    svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"3\"/>\n", a.x,
                  a.y + dy, b.x, b.y + dy, path.bars > 1 ? "#a02020" : "#805020");
  }
  if (!path.label.empty()) {
    const SMapPoint& end = path.points.back();
    svg += Format("<text x=\"%.1f\" y=\"%.1f\" font-size=\"10\" fill=\"%s\">%s</text>\n", end.x + 3, end.y + dy - 3,
                  Colour(path.colour).c_str(), XmlText(path.label).c_str());
  }
}

// dy is already part of top, so the texts placed from top must not add it again.
void WriteRoom(std::string& svg, const SMapRoomBox& box, double dy) {
  const double left = box.centre.x - kMapRoomWidth / 2, top = box.centre.y - kMapRoomHeight / 2 + dy;
  svg += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" rx=\"4\" fill=\"%s\" stroke=\"#404040\"/>\n",
                left, top, kMapRoomWidth, kMapRoomHeight, Colour(box.fill).c_str());
  svg += Format("<text x=\"%.1f\" y=\"%.1f\" font-size=\"11\" font-weight=\"bold\" text-anchor=\"middle\">%s</text>\n",
                box.centre.x, top + 18, XmlText(box.vnumText).c_str());
  svg += Format("<text x=\"%.1f\" y=\"%.1f\" font-size=\"10\" text-anchor=\"middle\">%s</text>\n", box.centre.x,
                top + 34, XmlText(box.nameText).c_str());
}

}  // namespace

uint32_t SectorColour(int32_t sector) {
  // The bound comes from the table's own size, so a colour added at its end is picked up without a
  // change here. Negative sectors must be caught before the value serves as an index.
  if (sector < 0 || sector >= static_cast<int32_t>(std::size(kSectorColours))) return kOtherSector;
  return kSectorColours[sector];
}

SMapPoint CellCentre(const SMapCell& cell) { return {cell.x * kMapCellSize, cell.y * kMapCellSize}; }

// The inverse of CellCentre, by rounding to the nearest cell. At -0.6 of a cell this gives -1,
// where a plain cast would cut to 0.
SMapCell CellAt(const SMapPoint& point, int level) {
  return {static_cast<int>(std::lround(point.x / kMapCellSize)), static_cast<int>(std::lround(point.y / kMapCellSize)),
          level};
}

SMapRoomBox DrawMapRoom(const SMapLayout& layout, int index) {
  const SMapRoom& room = layout.rooms[static_cast<size_t>(index)];
  // Boxes are drawn each time they are painted: the vnum without the cost of a format.
  return {index, CellCentre(room.cell), SectorColour(room.room->sector), "#" + std::to_string(room.vnum),
          ShortName(room.room->name)};
}

SMapLevelDrawing DrawMapLevel(const SMapLayout& layout, int level) {
  SMapLevelDrawing drawing;
  drawing.level = level;
  size_t rooms = 0, exits = 0;
  ForEachOfLevel(layout, level, [&](int) { ++rooms; }, [&](int) { ++exits; });
  drawing.rooms.reserve(rooms);
  drawing.exits.reserve(exits);
  CDrawingBounds bounds;
  ForEachOfLevel(
      layout, level,
      [&](int room) {
        drawing.rooms.push_back(DrawMapRoom(layout, room));
        bounds.Add(drawing.rooms.back().centre);
      },
      [&](int exit) {
        drawing.exits.push_back(DrawMapExit(layout, exit));
        for (const SMapPoint& point : drawing.exits.back().points) bounds.Add(point);
      });
  drawing.topLeft = bounds.Rect().topLeft;
  drawing.bottomRight = bounds.Rect().bottomRight;
  return drawing;
}

std::string MapSvg(const std::vector<SMapLevelDrawing>& levels, const std::string& title) {
  constexpr double kCaption = 30;
  double left = 0, right = 0, height = kCaption;
  for (const SMapLevelDrawing& level : levels) {
    left = std::min(left, level.topLeft.x);
    right = std::max(right, level.bottomRight.x);
    // Must add up just as top does in the loop below: the title takes 30, and each level takes 30
    // for its caption plus its own height.
    height += kCaption + level.bottomRight.y - level.topLeft.y;
  }
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += Format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"%.1f 0 %.1f %.1f\" width=\"%.0f\" height=\"%.0f\" "
                "font-family=\"sans-serif\">\n",
                left, right - left, height, right - left, height);
  svg += "<defs><marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"8\" markerHeight=\"8\" "
         "orient=\"auto\"><path d=\"M0,0 L10,5 L0,10 z\" fill=\"#303030\"/></marker></defs>\n";
  svg += Format("<rect x=\"%.1f\" y=\"0\" width=\"%.1f\" height=\"%.1f\" fill=\"white\"/>\n", left, right - left, height);
  svg += Format("<text x=\"%.1f\" y=\"20\" font-size=\"16\" font-weight=\"bold\">%s</text>\n", left + 8,
                XmlText(title).c_str());
  double top = kCaption;
  for (const SMapLevelDrawing& level : levels) {
    svg += Format("<g id=\"level%i\">\n", level.level);
    svg += Format("<text x=\"%.1f\" y=\"%.1f\" font-size=\"13\">Level %i</text>\n", left + 8, top + 18, level.level);
    // Moves the level's top edge to just below its caption. If the first level runs from y -50 to
    // 150, dy is 30 + 30 + 50 = 110, its top edge lands at 60, and the next level starts at 30 +
    // 30 + 200 = 260.
    const double dy = top + kCaption - level.topLeft.y;
    // Later SVG elements paint over earlier ones, so the rooms come second and cover any line that
    // crosses their boxes.
    for (const SMapExitPath& path : level.exits) WriteExit(svg, path, dy);
    for (const SMapRoomBox& box : level.rooms) WriteRoom(svg, box, dy);
    svg += "</g>\n";
    top += kCaption + level.bottomRight.y - level.topLeft.y;
  }
  svg += "</svg>\n";
  return svg;
}

// Stands in where the program is built without Qt; the Qt painter's definition, or tarnwick-cli's
// loader of its module, wins otherwise.
__attribute__((weak)) bool WriteMapPng(const std::vector<SMapLevelDrawing>&, const std::string&, std::string& error) {
  error = "PNG pictures need a build with Qt";
  return false;
}

// The tiles ---------------------------------------------------------------------------------

namespace {

// A tile is a square of this many cells a side; a room's box lies wholly inside its cell's tile.
constexpr int kTileCells = 8;
constexpr double kTileSize = kTileCells * kMapCellSize;

int TileIndex(double coordinate) {
  // Rounded down without a call to floor(): a drawing coordinate divided by a tile is well
  // inside the range of an int.
  const double tiles = (coordinate + kMapCellSize / 2) / kTileSize;
  const int truncated = static_cast<int>(tiles);
  return truncated - (static_cast<double>(truncated) > tiles ? 1 : 0);
}

// The column (or row) of the tile of a cell's column (or row): a tile's edges are cells' edges.
int TileOfCell(int cell) { return cell >= 0 ? cell / kTileCells : -((-cell - 1) / kTileCells) - 1; }

// The columns and rows of the tiles a rectangle touches.
struct STileSpan {
  int left, right, top, bottom;
  explicit STileSpan(const SMapRect& rect)
      : left(TileIndex(rect.topLeft.x)), right(TileIndex(rect.bottomRight.x)), top(TileIndex(rect.topLeft.y)),
        bottom(TileIndex(rect.bottomRight.y)) {}
  // Those of the rectangle of two cells.
  STileSpan(const SMapCell& a, const SMapCell& b)
      : left(TileOfCell(std::min(a.x, b.x))), right(TileOfCell(std::max(a.x, b.x))), top(TileOfCell(std::min(a.y, b.y))),
        bottom(TileOfCell(std::max(a.y, b.y))) {}
};

// Whether the exit's path runs straight between the boxes of two rooms of the level: no stub,
// no loop, no elbow of its own or of its exit back. Its corners then lie on or between the
// boxes, so that what it paints stays inside the rectangle of the two cells and it adds nothing
// to the level's bounds.
bool StaysBetweenCells(const SMapLayout& layout, const SMapExit& exit) {
  if (exit.to < 0 || exit.to == exit.from || exit.bent) return false;
  if (layout.rooms[static_cast<size_t>(exit.to)].cell.level != layout.rooms[static_cast<size_t>(exit.from)].cell.level)
    return false;
  return exit.kind != EMapExitKind::TwoWay || !layout.exits[static_cast<size_t>(exit.partner)].bent;
}

// The row passes through uint32_t before it is widened; a negative row would otherwise fill the
// upper half with ones and wipe out the column. Column -1, row 2 gives 0xffffffff00000002, which
// Find takes apart again with casts to int32_t.
uint64_t TileKey(int column, int row) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(column)) << 32) | static_cast<uint32_t>(row);
}

// Edges count, so rectangles that merely touch overlap.
bool Overlap(const SMapRect& a, const SMapRect& b) {
  return a.topLeft.x <= b.bottomRight.x && b.topLeft.x <= a.bottomRight.x && a.topLeft.y <= b.bottomRight.y &&
         b.topLeft.y <= a.bottomRight.y;
}

void Include(SMapRect& rect, const SMapRect& other) {
  rect.topLeft = {std::min(rect.topLeft.x, other.topLeft.x), std::min(rect.topLeft.y, other.topLeft.y)};
  rect.bottomRight = {std::max(rect.bottomRight.x, other.bottomRight.x),
                      std::max(rect.bottomRight.y, other.bottomRight.y)};
}

double SegmentDistance(const SMapPoint& point, const SMapPoint& a, const SMapPoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  // The squared length, which spares a root. t is how far along the segment the nearest point
  // lies, held between 0 and 1 so that it stays on the segment. For (0, 0) to (10, 0), the point
  // (5, 3) gives t 0.5 and distance 3, while (13, 4) gives 1.3, held at 1, and distance 5. A
  // segment of no length counts as its point a.
  const double length = dx * dx + dy * dy;
  const double t = length > 0 ? std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
  return std::hypot(point.x - (a.x + t * dx), point.y - (a.y + t * dy));
}

SMapRect BoxBounds(const SMapPoint& centre) {
  constexpr double kPen = 3;
  return {{centre.x - kMapRoomWidth / 2 - kPen, centre.y - kMapRoomHeight / 2 - kPen},
          {centre.x + kMapRoomWidth / 2 + kPen, centre.y + kMapRoomHeight / 2 + kPen}};
}

}  // namespace

SMapRect RoomBounds(const SMapRoomBox& box) { return BoxBounds(box.centre); }

namespace {

// What painting a path with these corners may touch: pens, arrow heads and door bars, and a
// stub's label.
SMapRect PathBounds(const CMapPolyline& points, bool labelled) {
  constexpr double kMarks = 14;  // arrow heads, door bars and pens
  SMapRect bounds{points.front(), points.front()};
  for (const SMapPoint& point : points) Include(bounds, {point, point});
  bounds = {{bounds.topLeft.x - kMarks, bounds.topLeft.y - kMarks},
            {bounds.bottomRight.x + kMarks, bounds.bottomRight.y + kMarks}};
  if (labelled) {
    const SMapPoint& end = points.back();
    Include(bounds, {{end.x, end.y - 16}, {end.x + 260, end.y + 4}});
  }
  return bounds;
}

SMapRect CornersBounds(const SExitCorners& corners) { return PathBounds(corners.points, corners.end == EPathEnd::Stub); }

}  // namespace

SMapRect ExitBounds(const SMapExitPath& path) { return PathBounds(path.points, !path.label.empty()); }

CMapLevelTiles::CMapLevelTiles(const SMapLayout& layout, int level) : layout_(layout), level_(level) {
  // The tile of every room, and every tile that each exit's path may touch: (tile, item).
  std::vector<std::pair<int, int>> roomTiles, exitTiles;
  // Room enough for a level that holds everything, most paths on one tile (pages not filled
  // are never touched).
  roomTiles.reserve(layout.rooms.size());
  exitTiles.reserve(layout.exits.size() + layout.exits.size() / 4);
  // Most rooms and paths in a row lie on the tile of the one before.
  uint64_t lastKey = 0;
  int lastNumber = -1;
  auto tileNumber = [&](int column, int row) {
    const uint64_t key = TileKey(column, row);
    if (lastNumber >= 0 && key == lastKey) return lastNumber;
    int& number = tileNumbers_[key];  // one more than the tile's number
    if (number == 0) {
      tileKeys_.push_back(key);
      number = static_cast<int>(tileKeys_.size());
    }
    lastKey = key;
    lastNumber = number - 1;
    return lastNumber;
  };
  CDrawingBounds drawing;
  std::optional<SMapRect> paths;  // what the exits' paths may touch
  ForEachOfLevel(
      layout, level,
      [&](int room) {
        const SMapCell& cell = layout.rooms[static_cast<size_t>(room)].cell;
        drawing.Add(CellCentre(cell));
        roomTiles.emplace_back(tileNumber(TileOfCell(cell.x), TileOfCell(cell.y)), room);
      },
      [&](int exit) {
        const SMapExit& mapExit = layout.exits[static_cast<size_t>(exit)];
        // Most exits: the tiles of their two cells, without drawing their corners.
        const STileSpan span = [&] {
          if (StaysBetweenCells(layout, mapExit))
            return STileSpan(layout.rooms[static_cast<size_t>(mapExit.from)].cell,
                             layout.rooms[static_cast<size_t>(mapExit.to)].cell);
          const SExitCorners corners = CornersOf(layout, mapExit);
          for (const SMapPoint& point : corners.points) drawing.Add(point);
          const SMapRect bounds = CornersBounds(corners);
          if (paths) Include(*paths, bounds);
          else paths = bounds;
          return STileSpan(bounds);
        }();
        for (int column = span.left; column <= span.right; ++column)
          for (int row = span.top; row <= span.bottom; ++row) exitTiles.emplace_back(tileNumber(column, row), exit);
      });
  drawing_ = bounds_ = drawing.Rect();
  if (paths) Include(bounds_, *paths);
  Fill(rooms_, tileKeys_.size(), roomTiles);
  Fill(exits_, tileKeys_.size(), exitTiles);
}

// Sorts the items by tile, keeping their order within each tile.
void CMapLevelTiles::Fill(STileLists& lists, size_t tiles, std::vector<std::pair<int, int>>& tileItems) {
  lists.first.assign(tiles + 1, 0);
  for (const auto& [tile, item] : tileItems) ++lists.first[static_cast<size_t>(tile) + 1];
  for (size_t tile = 0; tile < tiles; ++tile) lists.first[tile + 1] += lists.first[tile];
  lists.items.resize(tileItems.size());
  std::vector<uint32_t> next(lists.first.begin(), lists.first.end() - 1);
  for (const auto& [tile, item] : tileItems) lists.items[next[static_cast<size_t>(tile)]++] = item;
  tileItems = {};
}

int CMapLevelTiles::TileAt(int column, int row) const {
  const int* number = tileNumbers_.Find(TileKey(column, row));
  return number ? *number - 1 : -1;
}

void CMapLevelTiles::Find(const SMapRect& rect, std::vector<int>& rooms, std::vector<int>& exits) const {
  rooms.clear();
  exits.clear();
  const auto [left, right, top, bottom] = STileSpan(rect);
  auto take = [&](int tile) {
    const auto at = static_cast<size_t>(tile);
    for (uint32_t item = rooms_.first[at]; item < rooms_.first[at + 1]; ++item) {
      const int room = rooms_.items[item];
      if (Overlap(rect, BoxBounds(CellCentre(layout_.rooms[static_cast<size_t>(room)].cell)))) rooms.push_back(room);
    }
    for (uint32_t item = exits_.first[at]; item < exits_.first[at + 1]; ++item) {
      const int exit = exits_.items[item];
      if (Overlap(rect, CornersBounds(CornersOf(layout_, layout_.exits[static_cast<size_t>(exit)])))) exits.push_back(exit);
    }
  };
  // A view wider than the level holds fewer tiles than it spans: go through those held.
  const double spanned = (static_cast<double>(right) - left + 1) * (static_cast<double>(bottom) - top + 1);
  if (spanned > static_cast<double>(tileKeys_.size())) {
    for (size_t tile = 0; tile < tileKeys_.size(); ++tile) {
      const uint64_t key = tileKeys_[tile];
      const int column = static_cast<int32_t>(key >> 32), row = static_cast<int32_t>(key & 0xffffffffu);
      if (column >= left && column <= right && row >= top && row <= bottom) take(static_cast<int>(tile));
    }
  } else {
    for (int column = left; column <= right; ++column)
      for (int row = top; row <= bottom; ++row)
        if (const int tile = TileAt(column, row); tile >= 0) take(tile);
  }
  std::sort(rooms.begin(), rooms.end());
  std::sort(exits.begin(), exits.end());
  exits.erase(std::unique(exits.begin(), exits.end()), exits.end());
}

int CMapLevelTiles::ExitAt(const SMapPoint& point, double reach) const {
  const int tile = TileAt(TileIndex(point.x), TileIndex(point.y));
  if (tile < 0) return -1;
  int found = -1;
  const auto at = static_cast<size_t>(tile);
  for (uint32_t item = exits_.first[at]; item < exits_.first[at + 1]; ++item) {
    const int exit = exits_.items[item];
    const CMapPolyline points = CornersOf(layout_, layout_.exits[static_cast<size_t>(exit)]).points;
    for (size_t segment = 1; segment < points.size(); ++segment)
      if (SegmentDistance(point, points[segment - 1], points[segment]) <= reach) found = std::max(found, exit);
  }
  return found;
}
