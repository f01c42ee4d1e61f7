#pragma once
// What a level of the area map looks like, in drawing units: a box per room (sector colour,
// vnum and name) and a path per exit (shape and marks by its kind). The editor's map and the
// SVG export both draw from this, so they show the same picture.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/MapLayout.h"

struct SMapPoint {
  double x = 0;
  double y = 0;
};

// Sizes of the drawing: one grid cell, and the room box inside it.
constexpr double kMapCellSize = 130;
constexpr double kMapRoomWidth = 90;
constexpr double kMapRoomHeight = 46;

// Colours as 0xRRGGBB.
struct SMapRoomBox {
  int room = 0;  // index into the layout's rooms
  SMapPoint centre;
  uint32_t fill = 0;
  std::string vnumText;  // "#3001"
  std::string nameText;  // the name, shortened to fit
};

struct SMapExitPath {
  int exit = 0;  // index into the layout's exits
  std::vector<SMapPoint> points;
  uint32_t colour = 0;
  bool arrow = false;   // an arrow head at the last point (a one-way exit)
  bool dashed = false;  // leads off the level or out of the area
  int bars = 0;         // door bars across the path near its start: 1 a door, 2 locked
  std::string label;    // at the last point: where a stub leads
};

struct SMapLevelDrawing {
  int level = 0;
  std::vector<SMapRoomBox> rooms;
  std::vector<SMapExitPath> exits;
  SMapPoint topLeft;  // the bounds of everything drawn
  SMapPoint bottomRight;
};

// The sector's fill colour; a light grey for a sector outside the standard list.
uint32_t SectorColour(int32_t sector);
// The centre of a cell in drawing units.
SMapPoint CellCentre(const SMapCell& cell);
// The cell under a drawing point of a level.
SMapCell CellAt(const SMapPoint& point, int level);

// The box of one room of the layout, with its name and sector as the room holds them now.
SMapRoomBox DrawMapRoom(const SMapLayout& layout, int room);

// Everything of one level: its rooms, and every exit of its rooms.
SMapLevelDrawing DrawMapLevel(const SMapLayout& layout, int level);

// An SVG document of the levels, stacked top to bottom with a caption each ("Level 0");
// the caption of the whole is `title`. Texts are the area's bytes, read as Latin-1.
std::string MapSvg(const std::vector<SMapLevelDrawing>& levels, const std::string& title);

// Writes the levels as a PNG picture, stacked as in the SVG. Painted by the Qt side of the
// program (views/MapPainter.cpp, linked into the editor and tarnwick-cli); a build without Qt
// gives false with the reason.
bool WriteMapPng(const std::vector<SMapLevelDrawing>& levels, const std::string& path, std::string& error);

// A rectangle of the drawing.
struct SMapRect {
  SMapPoint topLeft;
  SMapPoint bottomRight;
};

// What painting the room's box or the exit's path may touch (pens, arrow heads, door bars and
// a stub's label included).
SMapRect RoomBounds(const SMapRoomBox& box);
SMapRect ExitBounds(const SMapExitPath& path);

// A level's drawing indexed by square tiles of cells, so that a view of part of a large level
// paints and hit-tests only what lies there.
class CMapLevelTiles {
 public:
  explicit CMapLevelTiles(SMapLevelDrawing drawing);

  const SMapLevelDrawing& Drawing() const { return drawing_; }
  // Everything painted, labels that stick out included.
  const SMapRect& Bounds() const { return bounds_; }
  // The positions in the drawing's rooms and exits of those that may show inside the
  // rectangle, each once, in drawing order.
  void Find(const SMapRect& rect, std::vector<int>& rooms, std::vector<int>& exits) const;
  // The position in the drawing's exits of the exit whose line passes within `reach` of the
  // point (the last drawn of several); -1 when none does.
  int ExitAt(const SMapPoint& point, double reach) const;
  // The position in the drawing of the layout's room or exit; -1 when the level lacks it.
  int BoxOf(int room) const;
  int PathOf(int exit) const;
  // The room's box drawn anew (a new name or sector); it stays on its cell.
  void SetBox(SMapRoomBox box);

 private:
  struct STile {
    std::vector<int> rooms;
    std::vector<int> exits;
  };
  STile& TileAt(int column, int row);

  SMapLevelDrawing drawing_;
  SMapRect bounds_;
  std::unordered_map<uint64_t, STile> tiles_;
};
