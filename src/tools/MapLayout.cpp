#include "tools/MapLayout.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <optional>
#include <span>

#include "model/TarnwickDoc.h"

namespace {

constexpr SMapCell kSteps[] = {
    {0, -1, 0},  {1, 0, 0},  {0, 1, 0},  {-1, 0, 0},  // north, east, south, west
    {0, 0, 1},   {0, 0, -1},                           // up, down
    {1, -1, 0},  {-1, -1, 0}, {1, 1, 0}, {-1, 1, 0},   // northeast, northwest, southeast, southwest
};

// Exit flag bits of the area files: a door, and (SMAUG) a locked one.
constexpr uint64_t kDoorFlag = 1;
constexpr uint64_t kLockedFlag = 4;
// Groups of rooms without a fixed place are set side by side up to this width, then a new row.
constexpr int kRowWidth = 40;

SMapCell Plus(const SMapCell& cell, const SMapCell& step) {
  return {cell.x + step.x, cell.y + step.y, cell.level + step.level};
}

SMapCell Minus(const SMapCell& step) { return {-step.x, -step.y, -step.level}; }

// A neighbour to lay out from a room: the room and the step that leads to it (none for an
// exit without a compass direction).
struct SLink {
  int room;
  std::optional<SMapCell> step;
};

// The neighbours of every room in one list, room after room.
struct SLinks {
  std::vector<size_t> first;  // where each room's start, and the end after the last room's
  std::vector<SLink> all;
  std::span<const SLink> Of(int room) const {
    return {all.data() + first[static_cast<size_t>(room)], all.data() + first[static_cast<size_t>(room) + 1]};
  }
};

class CMapPlacer {
 public:
  CMapPlacer(SMapLayout& layout, const SLinks& links)
      : layout_(layout), links_(links), placed_(layout.rooms.size(), false) {}

  bool IsPlaced(int room) const { return placed_[static_cast<size_t>(room)]; }

  // Puts the room on the cell when it is free; false when it is not.
  bool Anchor(int room, const SMapCell& cell) {
    if (layout_.occupied.count(cell)) return false;
    Place(layout_.occupied, room, cell, false);
    return true;
  }

  // Lays out every room reachable from the anchored ones, in room order.
  void FollowAnchored() {
    for (size_t room = 0; room < placed_.size(); ++room)
      if (placed_[room]) Spread(layout_.occupied, static_cast<int>(room), nullptr);
  }

  // Lays out each remaining group on its own, then sets it in the next free place of the rows
  // below everything placed so far.
  void PlaceGroups() {
    int bottom = 0;
    const bool any = !layout_.occupied.empty();
    for (const auto& [cell, room] : layout_.occupied) bottom = std::max(bottom, cell.y);
    int rowTop = any ? bottom + 2 : 0;
    int rowBottom = rowTop;
    int cursor = 0;
    for (size_t start = 0; start < placed_.size(); ++start) {
      if (placed_[start]) continue;
      MapCellRooms local;
      std::vector<int> group;
      Place(local, static_cast<int>(start), {0, 0, 0}, false);
      Spread(local, static_cast<int>(start), &group);
      group.insert(group.begin(), static_cast<int>(start));
      int minX = 0, maxX = 0, minY = 0, maxY = 0;
      for (const auto& [cell, room] : local) {
        minX = std::min(minX, cell.x);
        maxX = std::max(maxX, cell.x);
        minY = std::min(minY, cell.y);
        maxY = std::max(maxY, cell.y);
      }
      if (cursor > 0 && cursor + (maxX - minX) >= kRowWidth) {
        rowTop = rowBottom + 2;
        cursor = 0;
      }
      const int dx = cursor - minX;
      const int dy = rowTop - minY;
      for (int room : group) {
        SMapCell& cell = layout_.rooms[static_cast<size_t>(room)].cell;
        cell = {cell.x + dx, cell.y + dy, cell.level};
        layout_.occupied.emplace(cell, room);
      }
      cursor += maxX - minX + 2;
      rowBottom = std::max(rowBottom, rowTop + maxY - minY);
    }
  }

 private:
  void Place(MapCellRooms& occupied, int room, const SMapCell& cell, bool displaced) {
    SMapRoom& mapRoom = layout_.rooms[static_cast<size_t>(room)];
    mapRoom.cell = cell;
    mapRoom.displaced = displaced;
    placed_[static_cast<size_t>(room)] = true;
    occupied.emplace(cell, room);
  }

  // Breadth first from the room: each neighbour not yet placed takes the cell its exit leads
  // to, or the nearest free cell of that level.
  void Spread(MapCellRooms& occupied, int start, std::vector<int>* group) {
    std::deque<int> queue{start};
    while (!queue.empty()) {
      const int room = queue.front();
      queue.pop_front();
      const SMapCell from = layout_.rooms[static_cast<size_t>(room)].cell;
      for (const SLink& link : links_.Of(room)) {
        if (IsPlaced(link.room)) continue;
        const SMapCell wanted = link.step ? Plus(from, *link.step) : from;
        if (link.step && !occupied.count(wanted)) Place(occupied, link.room, wanted, false);
        else Place(occupied, link.room, NearestFree(occupied, wanted), true);
        if (group) group->push_back(link.room);
        queue.push_back(link.room);
      }
    }
  }

  // The free cell of the level closest to `wanted`, searching rings of growing size; the first
  // in ring order among equally close ones.
  static SMapCell NearestFree(const MapCellRooms& occupied, const SMapCell& wanted) {
    for (int ring = 1;; ++ring) {
      std::optional<SMapCell> best;
      int bestDistance = 0;
      for (int dy = -ring; dy <= ring; ++dy) {
        for (int dx = -ring; dx <= ring; ++dx) {
          if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
          SMapCell cell{wanted.x + dx, wanted.y + dy, wanted.level};
          if (occupied.count(cell)) continue;
          int distance = dx * dx + dy * dy;
          if (!best || distance < bestDistance) {
            best = cell;
            bestDistance = distance;
          }
        }
      }
      if (best) return *best;
    }
  }

  SMapLayout& layout_;
  const SLinks& links_;
  std::vector<bool> placed_;
};

// Outgoing exits first, in file order, then the exits that lead in, in room order.
SLinks LinksOf(const SMapLayout& layout) {
  const size_t rooms = layout.rooms.size();
  std::vector<int> targets;  // of every exit, room after room; -1 for none to link
  std::vector<size_t> outgoing(rooms, 0), incoming(rooms, 0);
  for (size_t from = 0; from < rooms; ++from) {
    for (const auto& exit : layout.rooms[from].room->exits) {
      int to = layout.IndexOf(exit->toVnum);
      if (static_cast<size_t>(to) == from) to = -1;
      targets.push_back(to);
      if (to < 0) continue;
      ++outgoing[from];
      ++incoming[static_cast<size_t>(to)];
    }
  }
  SLinks links;
  links.first.resize(rooms + 1, 0);
  for (size_t room = 0; room < rooms; ++room) links.first[room + 1] = links.first[room] + outgoing[room] + incoming[room];
  links.all.resize(links.first.back());
  std::vector<size_t> nextOut(links.first.begin(), links.first.end() - 1), nextIn(rooms);
  for (size_t room = 0; room < rooms; ++room) nextIn[room] = links.first[room] + outgoing[room];
  size_t exitIndex = 0;
  for (size_t from = 0; from < rooms; ++from) {
    for (const auto& exit : layout.rooms[from].room->exits) {
      const int to = targets[exitIndex++];
      if (to < 0) continue;
      const SMapCell* step = DirectionStep(exit->direction);
      std::optional<SMapCell> forward, backward;
      if (step) {
        forward = *step;
        backward = Minus(*step);
      }
      links.all[nextOut[from]++] = {to, forward};
      links.all[nextIn[static_cast<size_t>(to)]++] = {static_cast<int>(from), backward};
    }
  }
  return links;
}

std::string AreaNameOf(const CTarnwickDoc& doc) {
  if (doc.areaHeader && !doc.areaHeader->name.empty()) return doc.areaHeader->name;
  return doc.title.empty() ? "untitled area" : doc.title;
}

void DescribeExits(SMapLayout& layout, const CTarnwickDoc& doc) {
  std::vector<int> firstExit(layout.rooms.size() + 1, 0);
  for (size_t room = 0; room < layout.rooms.size(); ++room)
    firstExit[room + 1] = firstExit[room] + static_cast<int>(layout.rooms[room].room->exits.size());
  layout.exits.reserve(static_cast<size_t>(firstExit.back()));
  for (size_t from = 0; from < layout.rooms.size(); ++from) {
    const SMapRoom& source = layout.rooms[from];
    for (const auto& exit : source.room->exits) {
      SMapExit mapExit;
      mapExit.exit = exit.get();
      mapExit.from = static_cast<int>(from);
      mapExit.direction = exit->direction;
      mapExit.toVnum = exit->toVnum;
      mapExit.door = (exit->flags & kDoorFlag) != 0;
      mapExit.locked = mapExit.door && (exit->key > 0 || (exit->flags & kLockedFlag) != 0);
      mapExit.to = layout.IndexOf(exit->toVnum);
      if (mapExit.to >= 0) {
        const SMapRoom& target = layout.rooms[static_cast<size_t>(mapExit.to)];
        const SMapCell* step = DirectionStep(exit->direction);
        mapExit.bent = !step || target.cell != Plus(source.cell, *step);
        mapExit.kind = EMapExitKind::OneWay;
        const int32_t back = ReverseDirection(exit->direction);
        int index = firstExit[static_cast<size_t>(mapExit.to)];
        for (const auto& other : target.room->exits) {
          if (other->direction == back && other->toVnum == source.vnum && back >= 0) {
            mapExit.kind = EMapExitKind::TwoWay;
            mapExit.partner = index;
            break;
          }
          ++index;
        }
      } else if (const CRoom* elsewhere = doc.FindRoomInAnyArea(exit->toVnum)) {
        mapExit.kind = EMapExitKind::OtherArea;
        mapExit.otherArea = AreaNameOf(elsewhere->document);
      } else {
        mapExit.kind = EMapExitKind::ToNothing;
      }
      layout.exits.push_back(std::move(mapExit));
    }
  }
}

}  // namespace

const SMapCell* DirectionStep(int32_t direction) {
  if (direction < 0 || direction >= static_cast<int32_t>(std::size(kSteps))) return nullptr;
  return &kSteps[direction];
}

SMapCell Neighbour(const SMapCell& cell, int32_t direction) {
  const SMapCell* step = DirectionStep(direction);
  return step ? Plus(cell, *step) : cell;
}

int32_t DirectionBetween(const SMapCell& from, const SMapCell& to) {
  for (int32_t direction = 0; direction < static_cast<int32_t>(std::size(kSteps)); ++direction)
    if (Plus(from, kSteps[direction]) == to) return direction;
  return -1;
}

int SMapLayout::IndexOf(int32_t vnum) const {
  auto found = byVnum.find(vnum);
  return found == byVnum.end() ? -1 : found->second;
}

int SMapLayout::IndexOf(const CRoom& room) const {
  const int index = IndexOf(room.vnum);
  if (index >= 0 && rooms[static_cast<size_t>(index)].room == &room) return index;
  for (size_t each = 0; each < rooms.size(); ++each)
    if (rooms[each].room == &room) return static_cast<int>(each);
  return -1;
}

int SMapLayout::RoomAt(const SMapCell& cell) const {
  auto found = occupied.find(cell);
  return found == occupied.end() ? -1 : found->second;
}

SMapLayout LayOutMap(const CTarnwickDoc& doc, const MapPositions& kept) {
  SMapLayout layout;
  layout.rooms.reserve(doc.roomList.size());
  layout.byVnum.reserve(doc.roomList.size());
  layout.occupied.reserve(doc.roomList.size());
  for (const auto& room : doc.roomList) {
    layout.byVnum.emplace(room->vnum, static_cast<int>(layout.rooms.size()));
    layout.rooms.push_back({room.get(), room->vnum, {}, false});
  }
  const SLinks links = LinksOf(layout);
  CMapPlacer placer(layout, links);
  // Cells moved by hand first, then the rooms' own map entries (on the ground level).
  for (size_t room = 0; room < layout.rooms.size(); ++room) {
    auto cell = kept.find(layout.rooms[room].vnum);
    if (cell != kept.end()) placer.Anchor(static_cast<int>(room), cell->second);
  }
  for (size_t room = 0; room < layout.rooms.size(); ++room) {
    const CRoom& item = *layout.rooms[room].room;
    if (placer.IsPlaced(static_cast<int>(room)) || item.roomMaps.empty()) continue;
    const CRoomMap& entry = *item.roomMaps.front();
    placer.Anchor(static_cast<int>(room), {entry.x, entry.y, 0});
  }
  placer.FollowAnchored();
  placer.PlaceGroups();
  DescribeExits(layout, doc);
  std::vector<int> levels;
  for (const SMapRoom& room : layout.rooms) levels.push_back(room.cell.level);
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  layout.levels = std::move(levels);
  return layout;
}
