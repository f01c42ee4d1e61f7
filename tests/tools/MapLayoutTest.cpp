// The area map's layout over small worlds pinned by their cells, the drawing made from it, the
// SVG export and the side file of moved rooms; and every real-world area laid out whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/HeadlessWorkspace.h"
#include "formats/AreaReader.h"
#include "model/ModelFixture.h"
#include "support/TestSupport.h"
#include "tools/MapDrawing.h"
#include "tools/MapLayout.h"
#include "tools/MapPositionsFile.h"

namespace {

using namespace modeltest;

enum { N = 0, E = 1, S = 2, W = 3, U = 4, D = 5, NE = 6, NW = 7, SE = 8, SW = 9 };

struct SWorldExit {
  int32_t from;
  int32_t direction;
  int32_t to;
};

struct SExpectedExit {
  EMapExitKind kind;
  bool bent;
};

struct SWorld {
  const char* name;
  std::vector<int32_t> rooms;
  std::vector<SWorldExit> exits;
  std::vector<SMapCell> cells;          // of the rooms, in order
  std::vector<SExpectedExit> expected;  // of the exits, in room order and file order
};

const std::vector<SWorld>& Worlds() {
  static const std::vector<SWorld> worlds = {
      {"3x3 grid",
       {3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009},
       {{3001, E, 3002}, {3002, W, 3001}, {3002, E, 3003}, {3003, W, 3002}, {3001, S, 3004}, {3004, N, 3001},
        {3004, E, 3005}, {3005, W, 3004}, {3005, E, 3006}, {3006, W, 3005}, {3005, S, 3008}, {3008, N, 3005},
        {3007, E, 3008}, {3008, W, 3007}, {3008, E, 3009}, {3009, W, 3008}, {3003, S, 3006}, {3006, N, 3003}},
       {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}},
       std::vector<SExpectedExit>(18, {EMapExitKind::TwoWay, false})},
      {"one-way loop",
       {3001, 3002, 3003, 3004},
       {{3001, E, 3002}, {3002, S, 3003}, {3003, W, 3004}, {3004, N, 3001}},
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
       std::vector<SExpectedExit>(4, {EMapExitKind::OneWay, false})},
      {"one-way exit north",
       {3001, 3002},
       {{3001, N, 3002}},
       {{0, 1, 0}, {0, 0, 0}},
       {{EMapExitKind::OneWay, false}}},
      {"up and down",
       {3001, 3002, 3003},
       {{3001, U, 3002}, {3002, D, 3001}, {3001, D, 3003}},
       {{0, 0, 0}, {0, 0, 1}, {0, 0, -1}},
       {{EMapExitKind::TwoWay, false}, {EMapExitKind::OneWay, false}, {EMapExitKind::TwoWay, false}}},
      {"two rooms claiming one cell",
       {3001, 3002, 3003, 3004},
       {{3001, E, 3002}, {3001, N, 3003}, {3003, SE, 3004}},
       {{0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0}},
       {{EMapExitKind::OneWay, false}, {EMapExitKind::OneWay, false}, {EMapExitKind::OneWay, true}}},
      {"exits into another area and to nothing",
       {3001},
       {{3001, E, 4001}, {3001, W, 9999}},
       {{0, 0, 0}},
       {{EMapExitKind::OtherArea, false}, {EMapExitKind::ToNothing, false}}},
      {"unjoined rooms side by side, a diagonal and somewhere",
       {3001, 3002, 3003, 3004},
       {{3003, NE, 3004}, {3001, 10, 3002}},
       {{0, 1, 0}, {0, 0, 0}, {2, 1, 0}, {3, 0, 0}},
       {{EMapExitKind::OneWay, true}, {EMapExitKind::OneWay, false}}},
  };
  return worlds;
}

class MapLayoutTest : public ::testing::Test {
 protected:
  CHeadlessWorkspace workspace;
  std::unique_ptr<CTarnwickDoc> doc = MakeArea(workspace, "Midgaard");
  std::unique_ptr<CTarnwickDoc> other = MakeArea(workspace, "Other", 4000, 4099);

  void Build(const SWorld& world) {
    for (int32_t vnum : world.rooms) AddRoom(*doc, vnum, "Room " + std::to_string(vnum));
    doc->Reindex();
    for (const SWorldExit& exit : world.exits) AddExitTo(*doc->FindRoom(exit.from), exit.direction, exit.to);
    AddRoom(*other, 4001, "Elsewhere");
    other->Reindex();
  }
};

TEST_F(MapLayoutTest, SmallWorldsTakeTheirCells) {
  for (const SWorld& world : Worlds()) {
    SCOPED_TRACE(world.name);
    doc = MakeArea(workspace, "Midgaard");
    other = MakeArea(workspace, "Other", 4000, 4099);
    Build(world);
    SMapLayout layout = LayOutMap(*doc);
    ASSERT_EQ(layout.rooms.size(), world.cells.size());
    for (size_t room = 0; room < world.cells.size(); ++room) {
      const SMapCell& cell = layout.rooms[room].cell;
      EXPECT_EQ(cell, world.cells[room]) << "room " << layout.rooms[room].vnum << " at " << cell.x << "," << cell.y
                                         << "," << cell.level;
      EXPECT_EQ(layout.RoomAt(cell), static_cast<int>(room));
    }
    ASSERT_EQ(layout.exits.size(), world.expected.size());
    for (size_t exit = 0; exit < world.expected.size(); ++exit) {
      EXPECT_EQ(layout.exits[exit].kind, world.expected[exit].kind) << "exit " << exit;
      EXPECT_EQ(layout.exits[exit].bent, world.expected[exit].bent) << "exit " << exit;
    }
    // The same area always gives the same map.
    SMapLayout again = LayOutMap(*doc);
    for (size_t room = 0; room < layout.rooms.size(); ++room) EXPECT_EQ(again.rooms[room].cell, layout.rooms[room].cell);
  }
}

TEST_F(MapLayoutTest, KeptCellsAndMapEntriesPlaceRoomsFirst) {
  Build(Worlds()[2]);  // 3001 north to 3002
  CRoom& lone = AddRoom(*doc, 3005, "Lone");
  auto entry = std::make_unique<CRoomMap>(lone);
  entry->x = 7;
  entry->y = 3;
  lone.roomMaps.push_back(std::move(entry));
  doc->Reindex();
  // 3002 was moved by hand; 3001 follows its exit from there; a kept cell of no room is passed over.
  SMapLayout layout = LayOutMap(*doc, {{3002, {5, 5, 2}}, {3999, {0, 0, 0}}});
  EXPECT_EQ(layout.rooms[0].cell, (SMapCell{5, 6, 2}));
  EXPECT_EQ(layout.rooms[1].cell, (SMapCell{5, 5, 2}));
  EXPECT_EQ(layout.rooms[2].cell, (SMapCell{7, 3, 0}));
  EXPECT_EQ(layout.levels, (std::vector<int>{0, 2}));
  // A kept cell that another kept room holds already is not used.
  layout = LayOutMap(*doc, {{3001, {1, 1, 0}}, {3002, {1, 1, 0}}});
  EXPECT_EQ(layout.rooms[0].cell, (SMapCell{1, 1, 0}));
  EXPECT_EQ(layout.rooms[1].cell, (SMapCell{1, 0, 0}));
}

TEST_F(MapLayoutTest, DrawingMarksEachExitByItsKind) {
  Build(Worlds()[3]);  // up and down
  CRoom& first = *doc->FindRoom(3001);
  AddExitTo(first, E, 4001);
  AddExitTo(first, W, 9999);
  CExit& door = AddExitTo(first, N, 3001);
  door.flags = 1;
  door.key = 3050;
  SMapLayout layout = LayOutMap(*doc);
  SMapLevelDrawing ground = DrawMapLevel(layout, 0);
  ASSERT_EQ(ground.rooms.size(), 1u);
  EXPECT_EQ(ground.rooms[0].vnumText, "#3001");
  ASSERT_EQ(ground.exits.size(), 5u);  // every exit of the level's rooms has a path
  EXPECT_EQ(ground.exits[0].label, "3002 (level 1)");
  EXPECT_EQ(ground.exits[2].label, "4001 (Other)");
  EXPECT_TRUE(ground.exits[2].dashed);
  EXPECT_EQ(ground.exits[3].label, "9999");
  EXPECT_EQ(ground.exits[3].colour, 0xd00000u);
  EXPECT_EQ(ground.exits[4].bars, 2);  // a locked door into its own room
  EXPECT_TRUE(ground.exits[4].arrow);
  for (const SMapExitPath& path : ground.exits) EXPECT_GE(path.points.size(), 2u);
}

TEST_F(MapLayoutTest, TwoWayHalvesMeetBetweenTheRooms) {
  Build(Worlds()[0]);
  SMapLevelDrawing drawing = DrawMapLevel(LayOutMap(*doc), 0);
  const SMapExitPath& east = drawing.exits[0];  // 3001 east to 3002
  const SMapExitPath& west = drawing.exits[2];  // and back, the first exit of 3002
  EXPECT_FALSE(east.arrow);
  EXPECT_DOUBLE_EQ(east.points.back().x, kMapCellSize / 2);
  EXPECT_DOUBLE_EQ(west.points.back().x, kMapCellSize / 2);
  EXPECT_DOUBLE_EQ(east.points.front().x, kMapRoomWidth / 2);
}

bool Overlaps(const SMapRect& a, const SMapRect& b) {
  return a.topLeft.x <= b.bottomRight.x && b.topLeft.x <= a.bottomRight.x && a.topLeft.y <= b.bottomRight.y &&
         b.topLeft.y <= a.bottomRight.y;
}

// What the tiles of a level find for a rectangle is what going through the level's drawing
// finds (rooms and exits by their index in the layout), for windows of three sizes slid over
// the whole level; the bounds are the drawing's, and hold everything painted.
void ExpectTilesAgreeWithDrawing(const SMapLayout& layout, int level) {
  SCOPED_TRACE("level " + std::to_string(level));
  const CMapLevelTiles tiles(layout, level);
  const SMapLevelDrawing drawing = DrawMapLevel(layout, level);
  EXPECT_EQ(tiles.DrawingBounds().topLeft.x, drawing.topLeft.x);
  EXPECT_EQ(tiles.DrawingBounds().topLeft.y, drawing.topLeft.y);
  EXPECT_EQ(tiles.DrawingBounds().bottomRight.x, drawing.bottomRight.x);
  EXPECT_EQ(tiles.DrawingBounds().bottomRight.y, drawing.bottomRight.y);
  SMapRect painted{drawing.topLeft, drawing.bottomRight};
  for (const SMapExitPath& path : drawing.exits) {
    const SMapRect bounds = ExitBounds(path);
    painted = {{std::min(painted.topLeft.x, bounds.topLeft.x), std::min(painted.topLeft.y, bounds.topLeft.y)},
               {std::max(painted.bottomRight.x, bounds.bottomRight.x), std::max(painted.bottomRight.y, bounds.bottomRight.y)}};
  }
  EXPECT_EQ(tiles.Bounds().topLeft.x, painted.topLeft.x);
  EXPECT_EQ(tiles.Bounds().bottomRight.x, painted.bottomRight.x);
  EXPECT_EQ(tiles.Bounds().bottomRight.y, painted.bottomRight.y);
  std::vector<SMapRect> rects = {{{-1e6, -1e6}, {1e6, 1e6}}};  // far wider than the level
  for (const double size : {7.0, 0.8 * kMapCellSize, 3.3 * kMapCellSize}) {
    const double step = std::max(size * 0.7, 0.3 * kMapCellSize);
    for (double x = painted.topLeft.x - size; x <= painted.bottomRight.x; x += step)
      for (double y = painted.topLeft.y - size; y <= painted.bottomRight.y; y += step)
        rects.push_back({{x, y}, {x + size, y + size}});
  }
  for (const SMapRect& rect : rects) {
    std::vector<int> wantedRooms, wantedExits, rooms, exits;
    for (const SMapRoomBox& box : drawing.rooms)
      if (Overlaps(rect, RoomBounds(box))) wantedRooms.push_back(box.room);
    for (const SMapExitPath& path : drawing.exits)
      if (Overlaps(rect, ExitBounds(path))) wantedExits.push_back(path.exit);
    tiles.Find(rect, rooms, exits);
    ASSERT_EQ(rooms, wantedRooms) << rect.topLeft.x << "," << rect.topLeft.y;
    ASSERT_EQ(exits, wantedExits) << rect.topLeft.x << "," << rect.topLeft.y;
  }
}

// A corridor of 20 rooms running east, two-way, across three tiles, kept on the ground level,
// and before it a room above its start; its last room has a stub whose label sticks out. A
// point hits the exit whose line passes within reach.
TEST_F(MapLayoutTest, TilesFindWhatTheWholeLevelHolds) {
  for (int32_t vnum = 3000; vnum <= 3020; ++vnum) AddRoom(*doc, vnum, "Corridor");
  doc->Reindex();
  AddExitTo(*doc->FindRoom(3000), D, 3001);
  for (int32_t vnum = 3001; vnum < 3020; ++vnum) {
    AddExitTo(*doc->FindRoom(vnum), E, vnum + 1);
    AddExitTo(*doc->FindRoom(vnum + 1), W, vnum);
  }
  AddExitTo(*doc->FindRoom(3020), E, 9999);
  const SMapLayout layout = LayOutMap(*doc, {{3001, {0, 0, 0}}});
  ASSERT_EQ(layout.rooms[0].cell, (SMapCell{0, 0, 1}));
  for (int level : layout.levels) ExpectTilesAgreeWithDrawing(layout, level);
  const CMapLevelTiles tiles(layout, 0);
  EXPECT_GT(tiles.Bounds().bottomRight.x, tiles.DrawingBounds().bottomRight.x + 100);  // the label

  // Exits of 3001: east (1); of 3002: west (2), east (3); the two-way halves meet between.
  // The way down from the room above (0) is drawn on its level only.
  const struct {
    SMapPoint point;
    int exit;
  } hits[] = {{{55, 0}, 1}, {{55, 4.5}, 1}, {{75, 0}, 2}, {{185, -3}, 3}, {{55, 8}, -1}, {{0, 0}, -1}, {{55, 500}, -1}};
  for (const auto& hit : hits) EXPECT_EQ(tiles.ExitAt(hit.point, 5), hit.exit) << hit.point.x << "," << hit.point.y;
  EXPECT_EQ(CMapLevelTiles(layout, 1).ExitAt({-20, 40}, 5), 0);
}

// A crowded world across tile edges and on both sides of the origin: rooms whose exits disagree
// with the grid (bent paths, some long), exits both ways whose halves bend, diagonals, loops
// into their own room, ways up and down and to nothing.
TEST_F(MapLayoutTest, TilesAgreeWithTheDrawingOfACrowdedWorld) {
  constexpr int32_t kFirst = 5000, kRooms = 120;
  doc = MakeArea(workspace, "Crowd", kFirst, kFirst + kRooms - 1);
  for (int32_t vnum = kFirst; vnum < kFirst + kRooms; ++vnum) AddRoom(*doc, vnum, "Crowd");
  doc->Reindex();
  const int32_t directions[] = {N, E, S, W, NE, NW, SE, SW, U, D, 10};
  for (int32_t i = 0; i < kRooms; ++i) {
    CRoom& room = *doc->FindRoom(kFirst + i);
    for (int32_t k = 0; k < 1 + i % 4; ++k) {
      const int32_t direction = directions[(i * 7 + k * 3) % 11];
      const int32_t to = i % 17 == 0 && k == 0 ? kFirst + i : i % 23 == 5 && k == 1 ? 9999 : kFirst + (i * 13 + k * 29) % kRooms;
      AddExitTo(room, direction, to);
      if (CRoom* target = doc->FindRoom(to); target && target != &room && (i + k) % 3 == 0)
        AddExitTo(*target, ReverseDirection(direction), kFirst + i);
    }
  }
  const SMapLayout layout = LayOutMap(*doc, {{kFirst, {-9, -7, 0}}, {kFirst + 60, {12, 9, 0}}});
  size_t bent = 0;
  for (const SMapExit& exit : layout.exits) bent += exit.bent ? 1 : 0;
  EXPECT_GT(bent, layout.exits.size() / 4);
  for (int level : layout.levels) ExpectTilesAgreeWithDrawing(layout, level);
}

TEST_F(MapLayoutTest, SvgHoldsEveryRoomWithItsTextEscaped) {
  Build(Worlds()[1]);
  doc->FindRoom(3001)->name = "Tom & Jerry's <caf\xe9>";
  SMapLayout layout = LayOutMap(*doc);
  std::string svg = MapSvg({DrawMapLevel(layout, 0)}, "Midgaard");
  EXPECT_NE(svg.find("Tom &amp; Jerry"), std::string::npos);
  EXPECT_EQ(svg.find("<caf"), std::string::npos);
  EXPECT_EQ(std::count(svg.begin(), svg.end(), '\xe9'), 0);  // Latin-1 written as UTF-8
  for (int32_t vnum : {3001, 3002, 3003, 3004}) EXPECT_NE(svg.find(">#" + std::to_string(vnum) + "<"), std::string::npos);
  EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
}

// The index of rooms on cells agrees with an ordered map through insertions (a taken cell
// refused), moves of every room by one step, and clears after large and small contents.
TEST(MapCellIndexTest, AgreesWithAnOrderedMap) {
  CMapCellIndex index;
  std::map<SMapCell, int> wanted;
  uint32_t seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range)) - range / 2;
  };
  for (const int count : {3000, 5, 0, 40, 700, 1}) {
    index.Clear();
    wanted.clear();
    for (int room = 0; room < count; ++room) {
      const SMapCell cell{next(80), next(80), next(5)};
      EXPECT_EQ(index.Insert(cell, room), wanted.emplace(cell, room).second);
      if (room % 97 == 0) {
        const int dx = next(9), dy = next(9);
        index.Shift(dx, dy);
        std::map<SMapCell, int> moved;
        for (const auto& [at, which] : wanted) moved.emplace(SMapCell{at.x + dx, at.y + dy, at.level}, which);
        wanted = std::move(moved);
      }
    }
    ASSERT_EQ(index.Size(), wanted.size());
    for (const auto& [cell, room] : wanted) ASSERT_EQ(index.Find(cell), room);
    for (int probe = 0; probe < 2000; ++probe) {
      const SMapCell cell{next(100), next(100), next(7)};
      auto found = wanted.find(cell);
      ASSERT_EQ(index.Find(cell), found == wanted.end() ? -1 : found->second);
    }
  }
}

TEST(MapPositionsFileTest, ReadsWhatItWroteAndPassesOverBadLines) {
  const std::string dir = testsupport::TempDir();
  const std::string path = MapPositionsPath(dir + "/midgaard.are");
  EXPECT_EQ(path, dir + "/midgaard.are.layout");
  MapPositions positions{{3001, {1, -2, 0}}, {3002, {-4, 5, -1}}};
  testsupport::WriteFile(path, MapPositionsText(positions) + "junk line\n3003 1 2\n");
  EXPECT_EQ(ReadMapPositions(path), positions);
  EXPECT_TRUE(ReadMapPositions(dir + "/missing.layout").empty());
  testsupport::WriteFile(path, "3001 1 2 3\n");  // not a side file
  EXPECT_TRUE(ReadMapPositions(path).empty());
}

// Every real-world area of both forms: no two rooms on one cell, every room on a level the map
// lists, and a drawn path for every exit.
TEST(MapCorpusTest, EveryAreaLaysOutWholly) {
  const std::string corpus = testsupport::CorpusDir();
  if (corpus.empty()) GTEST_SKIP() << "no corpus";
  namespace fs = std::filesystem;
  for (auto [folder, type] : {std::pair{"smaug14", EAreaType::Smaug}, std::pair{"rom24", EAreaType::Rom}}) {
    // ROM areas read with ROM's built-in tables.
    CHeadlessWorkspace workspace;
    std::vector<std::unique_ptr<CTarnwickDoc>> areas;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(corpus) / folder))
      if (entry.path().extension() == ".are") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      auto area = std::make_unique<CTarnwickDoc>(workspace);
      area->areaType = type;
      if (LoadAreaFile(*area, file.string())) areas.push_back(std::move(area));
    }
    // A few real-world files do not load, and say so; the rest are mapped.
    EXPECT_GE(areas.size() + 3, files.size()) << folder;
    for (const auto& area : areas) {
      SCOPED_TRACE(area->pathName);
      SMapLayout layout = LayOutMap(*area);
      std::set<SMapCell> cells;
      size_t exits = 0, drawn = 0;
      for (const SMapRoom& room : layout.rooms) {
        EXPECT_TRUE(cells.insert(room.cell).second) << "room " << room.vnum << " shares its cell";
        EXPECT_TRUE(std::binary_search(layout.levels.begin(), layout.levels.end(), room.cell.level));
        exits += room.room->exits.size();
      }
      EXPECT_EQ(layout.rooms.size(), area->roomList.size());
      for (int level : layout.levels) {
        SMapLevelDrawing drawing = DrawMapLevel(layout, level);
        for (const SMapExitPath& path : drawing.exits) drawn += path.points.size() >= 2 ? 1 : 0;
      }
      EXPECT_EQ(drawn, exits);
    }
  }
}

}  // namespace
