#pragma once
// The area map's layout: every room of an area on a grid cell of a level, found from the
// exits (north is up, east is right, the diagonals between, up and down change the level).
// Rooms with a kept position (moved by hand) or a map entry of their own take that cell first;
// the rest follow their exits from them, in vnum and file order, so one area always gives the
// same map. A room whose cell is taken goes to the nearest free cell and its exits are marked
// bent. Rooms that no exit joins to the ones already placed start a new group to the right.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/FlatMap.h"
#include "tools/MapCells.h"

class CExit;
class CRoom;
class CTarnwickDoc;

// Cells of rooms moved by hand, by room vnum.
using MapPositions = std::map<int32_t, SMapCell>;

// The grid step a direction takes; nullptr for a direction without one ("somewhere", unknown).
const SMapCell* DirectionStep(int32_t direction);
// The cell the direction leads to from `cell`; the cell itself for a direction without a step.
SMapCell Neighbour(const SMapCell& cell, int32_t direction);
// The compass direction from one cell to a neighbouring cell of its level (or straight above
// or below it); -1 when the cells are no neighbours.
int32_t DirectionBetween(const SMapCell& from, const SMapCell& to);

struct SMapRoom {
  const CRoom* room = nullptr;
  int32_t vnum = 0;
  SMapCell cell;
};

enum class EMapExitKind : uint8_t {
  TwoWay,      // to a room of the area that has the exit back
  OneWay,      // to a room of the area without an exit back
  OtherArea,   // to a room of another open area
  ToNothing,   // to no room of any open area
};

struct SMapExit {
  const CExit* exit = nullptr;
  int from = 0;   // index into the rooms
  int to = -1;    // index into the rooms; -1 outside the area
  int partner = -1;  // the exit back of a two-way exit (index into the exits)
  int32_t direction = 0;
  int otherArea = -1;  // for OtherArea: the other area's name, by index into the layout's names
  EMapExitKind kind = EMapExitKind::OneWay;
  bool door = false;
  bool locked = false;
  // The target does not stand where the direction leads (a displaced room, an exit that does
  // not agree with the grid, or a direction without a step).
  bool bent = false;
};

struct SMapLayout {
  std::vector<SMapRoom> rooms;  // in the document's room order
  std::vector<SMapExit> exits;  // room by room, each room's exits in file order
  std::vector<int> levels;      // the levels that hold rooms, ascending
  std::vector<std::string> otherAreaNames;  // of the other areas that exits lead to

  // The index of the room with that vnum, or of the room object; -1 when none.
  int IndexOf(int32_t vnum) const;
  int IndexOf(const CRoom& room) const;
  // The room standing on the cell; -1 when it is free.
  int RoomAt(const SMapCell& cell) const;

  // The name of the area an OtherArea exit leads to.
  const std::string& OtherAreaName(const SMapExit& exit) const;

  CMapCellIndex occupied;
  CFlatMap<int32_t, int> byVnum;
};

SMapLayout LayOutMap(const CTarnwickDoc& doc, const MapPositions& kept = {});
