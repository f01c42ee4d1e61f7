#pragma once
// What a level of the area map looks like, in drawing units: a box per room (sector colour,
// vnum and name) and a path per exit (shape and marks by its kind). The editor's map and the
// SVG export both draw from this, so they show the same picture.
#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FlatMap.h"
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

// The corners of an exit's path: from two (a straight line or a stub) to four (a loop into its
// own room), held in place.
class CMapPolyline {
 public:
  static constexpr size_t kMostPoints = 4;

  void push_back(const SMapPoint& point) {
    assert(size_ < kMostPoints);
    points_[size_++] = point;
  }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const SMapPoint& operator[](size_t index) const { return points_[index]; }
  const SMapPoint& front() const { return points_[0]; }
  const SMapPoint& back() const { return points_[size_ - 1]; }
  const SMapPoint* begin() const { return points_.data(); }
  const SMapPoint* end() const { return points_.data() + size_; }

 private:
  std::array<SMapPoint, kMostPoints> points_{};
  size_t size_ = 0;
};

struct SMapExitPath {
  int exit = 0;  // index into the layout's exits
  CMapPolyline points;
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
// The path of one exit of the layout.
SMapExitPath DrawMapExit(const SMapLayout& layout, int exit);

// Everything of one level: its rooms, and every exit of its rooms.
SMapLevelDrawing DrawMapLevel(const SMapLayout& layout, int level);

// An SVG document of the levels, stacked top to bottom with a caption each ("Level 0");
// the caption of the whole is `title`. Texts are the area's bytes, read as Latin-1.
std::string MapSvg(const std::vector<SMapLevelDrawing>& levels, const std::string& title);

// Writes the levels as a PNG picture, stacked as in the SVG. Painted by the Qt side of the
// program (views/MapPainter.cpp): linked into the editor, and loaded by tarnwick-cli as the
// module below; a build without Qt gives false with the reason.
bool WriteMapPng(const std::vector<SMapLevelDrawing>& levels, const std::string& path, std::string& error);

// tarnwick-cli links no Qt: the map painter is a module of its own (tarnwick-map-png.so), which
// the program loads when it writes a PNG and calls through this one C name, WriteMapPng as the
// module exports it. A change to the call gets a new name, so an old module is refused.
using MapPngWriter = bool(const std::vector<SMapLevelDrawing>& levels, const std::string& path, std::string& error);
inline constexpr const char* kMapPngEntry = "tarnwick_write_map_png_v1";

// A rectangle of the drawing.
struct SMapRect {
  SMapPoint topLeft;
  SMapPoint bottomRight;
};

// What painting the room's box or the exit's path may touch (pens, arrow heads, door bars and
// a stub's label included).
SMapRect RoomBounds(const SMapRoomBox& box);
SMapRect ExitBounds(const SMapExitPath& path);

// The rooms and exits of one level of a layout indexed by square tiles of cells, so that a view
// of part of a large level draws and hit-tests only what lies there: the level's boxes and
// paths are drawn when they are painted, never kept. The layout must outlive the tiles and
// stay as it was.
class CMapLevelTiles {
 public:
  CMapLevelTiles(const SMapLayout& layout, int level);

  int Level() const { return level_; }
  // The bounds of the level's drawing (as SMapLevelDrawing has them).
  const SMapRect& DrawingBounds() const { return drawing_; }
  // Everything painted, labels that stick out included.
  const SMapRect& Bounds() const { return bounds_; }
  // The layout's rooms and exits of the level that may show inside the rectangle, each once,
  // in the layout's order.
  void Find(const SMapRect& rect, std::vector<int>& rooms, std::vector<int>& exits) const;
  // The layout's exit of the level whose line passes within `reach` of the point (the last in
  // the layout's order of several); -1 when none does.
  int ExitAt(const SMapPoint& point, double reach) const;

 private:
  // What lies on each tile, tile after tile: the items of tile t are items[first[t]] up to
  // items[first[t + 1]].
  struct STileLists {
    std::vector<uint32_t> first;
    std::vector<int> items;
  };
  // The number of the tile at that column and row; -1 when nothing lies there.
  int TileAt(int column, int row) const;
  static void Fill(STileLists& lists, size_t tiles, std::vector<std::pair<int, int>>& tileItems);

  const SMapLayout& layout_;
  int level_;
  SMapRect drawing_;
  SMapRect bounds_;
  CFlatMap<uint64_t, int> tileNumbers_;  // by column and row
  std::vector<uint64_t> tileKeys_;       // by tile number
  STileLists rooms_;
  STileLists exits_;
};
