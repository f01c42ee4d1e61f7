#include "tools/MapLayout.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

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

// The name of an area for the stubs of exits that lead into it.
std::string AreaNameOf(const CTarnwickDoc& doc) {
  if (doc.areaHeader && !doc.areaHeader->name.empty()) return doc.areaHeader->name;
  return doc.title.empty() ? "untitled area" : doc.title;
}

// A map entry of a room: its cell, placed before the rooms that follow exits.
struct SEntryCell {
  int room;
  SMapCell cell;
};

// The rooms, read from the document in one walk over its list; gives where each room's exits
// will start in the layout's exits (and the end after the last room's).
std::vector<int> ReadRooms(const CTarnwickDoc& doc, SMapLayout& layout, std::vector<SEntryCell>& entries) {
  layout.rooms.reserve(doc.roomList.size());
  layout.byVnum.Reserve(doc.roomList.size());
  std::vector<int> firstExit;
  firstExit.reserve(doc.roomList.size() + 1);
  firstExit.push_back(0);
  for (const auto& room : doc.roomList) {
    const int index = static_cast<int>(layout.rooms.size());
    // The first of rooms that share a vnum is the one the vnum finds.
    if (!layout.byVnum.Find(room->vnum)) layout.byVnum[room->vnum] = index;
    layout.rooms.push_back({room.get(), room->vnum, {}});
    if (!room->roomMaps.empty()) {
      const auto& entry = room->roomMaps.front();
      entries.push_back({index, {entry->x, entry->y, 0}});
    }
    firstExit.push_back(firstExit.back() + static_cast<int>(room->exits.size()));
  }
  return firstExit;
}

// An exit of the document as the layout holds it, all but what depends on the rooms' cells
// (bent, both ways): its marks and its target among the rooms, or the other open area that
// holds the target, or nothing.
class CExitReader {
 public:
  CExitReader(const CTarnwickDoc& doc, SMapLayout& layout) : doc_(doc), layout_(layout) {}

  SMapExit Read(const CExit& exit, int from) {
    SMapExit mapExit;
    mapExit.exit = &exit;
    mapExit.from = from;
    mapExit.direction = exit.direction;
    mapExit.door = (exit.flags & kDoorFlag) != 0;
    mapExit.locked = mapExit.door && (exit.key > 0 || (exit.flags & kLockedFlag) != 0);
    mapExit.to = layout_.IndexOf(exit.toVnum);
    if (mapExit.to >= 0) return mapExit;
    const CRoom* elsewhere = doc_.FindRoomInAnyArea(exit.toVnum);
    mapExit.kind = elsewhere ? EMapExitKind::OtherArea : EMapExitKind::ToNothing;
    if (elsewhere) mapExit.otherArea = NameOf(elsewhere->document);
    return mapExit;
  }

 private:
  int NameOf(const CTarnwickDoc& area) {
    int& name = names_[&area];  // one more than its index
    if (name == 0) {
      layout_.otherAreaNames.push_back(AreaNameOf(area));
      name = static_cast<int>(layout_.otherAreaNames.size());
    }
    return name - 1;
  }

  const CTarnwickDoc& doc_;
  SMapLayout& layout_;
  CFlatMap<const CTarnwickDoc*, int> names_;
};

// The exits of the rooms, room after room, each room's in file order. The lists of a few rooms
// are walked side by side: each list is a chain of items far apart in memory, and chains walked
// together wait for memory together rather than one after the other.
void ReadExits(const CTarnwickDoc& doc, SMapLayout& layout, const std::vector<int>& firstExit) {
  constexpr size_t kChains = 8;
  using Cursor = decltype(std::declval<const CRoom&>().exits.begin());
  CExitReader reader(doc, layout);
  const size_t rooms = layout.rooms.size();
  layout.exits.resize(static_cast<size_t>(firstExit.back()));
  for (size_t first = 0; first < rooms; first += kChains) {
    const size_t chains = std::min(kChains, rooms - first);
    std::array<Cursor, kChains> at, end;
    std::array<size_t, kChains> next;
    for (size_t chain = 0; chain < chains; ++chain) {
      const CRoom& room = *layout.rooms[first + chain].room;
      at[chain] = room.exits.begin();
      end[chain] = room.exits.end();
      next[chain] = static_cast<size_t>(firstExit[first + chain]);
    }
    for (bool more = true; more;) {
      more = false;
      for (size_t chain = 0; chain < chains; ++chain) {
        if (at[chain] == end[chain]) continue;
        layout.exits[next[chain]++] = reader.Read(**at[chain], static_cast<int>(first + chain));
        ++at[chain];
        more = true;
      }
    }
  }
}

// An exit to another room of the area: one that joins two rooms on the map.
bool Joins(const SMapExit& exit) { return exit.to >= 0 && exit.to != exit.from; }

// The exits that lead into each room from another, room after room, each room's in the order
// of the layout's exits.
class CIncomingExits {
 public:
  explicit CIncomingExits(const SMapLayout& layout) : first_(layout.rooms.size() + 1, 0) {
    for (const SMapExit& exit : layout.exits)
      if (Joins(exit)) ++first_[static_cast<size_t>(exit.to) + 1];
    for (size_t room = 1; room < first_.size(); ++room) first_[room] += first_[room - 1];
    exits_.resize(first_.back());
    std::vector<uint32_t> next(first_.begin(), first_.end() - 1);
    for (size_t exit = 0; exit < layout.exits.size(); ++exit)
      if (Joins(layout.exits[exit])) exits_[next[static_cast<size_t>(layout.exits[exit].to)]++] = static_cast<int>(exit);
  }

  std::span<const int> Of(int room) const {
    return {exits_.data() + first_[static_cast<size_t>(room)], exits_.data() + first_[static_cast<size_t>(room) + 1]};
  }

 private:
  std::vector<uint32_t> first_;
  std::vector<int> exits_;
};

class CMapPlacer {
 public:
  CMapPlacer(SMapLayout& layout, const std::vector<int>& firstExit)
      : layout_(layout), firstExit_(firstExit), incoming_(layout), placed_(layout.rooms.size(), false) {}

  bool IsPlaced(int room) const { return placed_[static_cast<size_t>(room)]; }

  // Puts the room on the cell when it is free; false when it is not.
  bool Anchor(int room, const SMapCell& cell) {
    if (layout_.occupied.Holds(cell)) return false;
    Place(layout_.occupied, room, cell);
    return true;
  }

  // Lays out every room reachable from the anchored ones, in room order.
  void FollowAnchored() {
    for (size_t room = 0; room < placed_.size(); ++room)
      if (placed_[room]) Spread(layout_.occupied, static_cast<int>(room));
  }

  // Lays out each remaining group on its own, then sets it in the next free place of the rows
  // below everything placed so far.
  void PlaceGroups() {
    int bottom = 0;
    for (size_t room = 0; room < placed_.size(); ++room)
      if (placed_[room]) bottom = std::max(bottom, layout_.rooms[room].cell.y);
    int rowTop = layout_.occupied.Empty() ? 0 : bottom + 2;
    int rowBottom = rowTop;
    int cursor = 0;
    for (size_t start = 0; start < placed_.size(); ++start) {
      if (placed_[start]) continue;
      // While nothing stands on the map a group is on its own there, and moves with its cells.
      const bool alone = layout_.occupied.Empty();
      CMapCellIndex& occupied = alone ? layout_.occupied : local_;
      occupied.Clear();
      Place(occupied, static_cast<int>(start), {0, 0, 0});
      Spread(occupied, static_cast<int>(start));
      const std::vector<int>& group = reached_;
      int minX = 0, maxX = 0, minY = 0, maxY = 0;
      for (int room : group) {
        const SMapCell& cell = layout_.rooms[static_cast<size_t>(room)].cell;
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
        if (!alone) layout_.occupied.Insert(cell, room);
      }
      if (alone) layout_.occupied.Shift(dx, dy);
      cursor += maxX - minX + 2;
      rowBottom = std::max(rowBottom, rowTop + maxY - minY);
    }
  }

 private:
  void Place(CMapCellIndex& occupied, int room, const SMapCell& cell) {
    layout_.rooms[static_cast<size_t>(room)].cell = cell;
    placed_[static_cast<size_t>(room)] = true;
    occupied.Insert(cell, room);
  }

  // The neighbour takes the cell its exit leads to, or the nearest free cell of that level.
  void Follow(CMapCellIndex& occupied, const SMapCell& from, int neighbour, const SMapCell* step) {
    if (IsPlaced(neighbour)) return;
    const SMapCell wanted = step ? Plus(from, *step) : from;
    Place(occupied, neighbour, step && !occupied.Holds(wanted) ? wanted : NearestFree(occupied, wanted));
    reached_.push_back(neighbour);
  }

  // Breadth first from the room, each room's neighbours by its exits in file order, then by the
  // exits that lead in, in room order. reached_ holds the start and the rooms placed.
  void Spread(CMapCellIndex& occupied, int start) {
    reached_.clear();
    reached_.push_back(start);
    for (size_t next = 0; next < reached_.size(); ++next) {
      const int room = reached_[next];
      const SMapCell from = layout_.rooms[static_cast<size_t>(room)].cell;
      const auto at = static_cast<size_t>(room);
      for (int exit = firstExit_[at]; exit < firstExit_[at + 1]; ++exit) {
        const SMapExit& out = layout_.exits[static_cast<size_t>(exit)];
        if (Joins(out)) Follow(occupied, from, out.to, DirectionStep(out.direction));
      }
      for (int exit : incoming_.Of(room)) {
        const SMapExit& in = layout_.exits[static_cast<size_t>(exit)];
        const SMapCell* step = DirectionStep(in.direction);
        const SMapCell back = step ? Minus(*step) : SMapCell{};
        Follow(occupied, from, in.from, step ? &back : nullptr);
      }
    }
  }

  // The free cell of the level closest to `wanted`, searching rings of growing size; the first
  // in ring order among equally close ones.
  static SMapCell NearestFree(const CMapCellIndex& occupied, const SMapCell& wanted) {
    for (int ring = 1;; ++ring) {
      std::optional<SMapCell> best;
      int bestDistance = 0;
      for (int dy = -ring; dy <= ring; ++dy) {
        for (int dx = -ring; dx <= ring; ++dx) {
          if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
          SMapCell cell{wanted.x + dx, wanted.y + dy, wanted.level};
          if (occupied.Holds(cell)) continue;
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
  const std::vector<int>& firstExit_;
  const CIncomingExits incoming_;
  std::vector<bool> placed_;
  CMapCellIndex local_;       // the cells of a group laid out on its own beside others
  std::vector<int> reached_;  // by the last spread, in the order reached: its queue
};

// With the rooms on their cells: whether each exit to a room of the area follows the grid, and
// whether that room has the exit back.
void DescribeExits(SMapLayout& layout, const std::vector<int>& firstExit) {
  for (SMapExit& exit : layout.exits) {
    if (exit.to < 0) continue;
    const SMapRoom& source = layout.rooms[static_cast<size_t>(exit.from)];
    const SMapRoom& target = layout.rooms[static_cast<size_t>(exit.to)];
    const SMapCell* step = DirectionStep(exit.direction);
    exit.bent = !step || target.cell != Plus(source.cell, *step);
    exit.kind = EMapExitKind::OneWay;
    const int32_t back = ReverseDirection(exit.direction);
    if (back < 0) continue;
    // The exit back leads to the vnum of the source: to the room that vnum finds.
    const int sourceByVnum = layout.IndexOf(source.vnum);
    const auto to = static_cast<size_t>(exit.to);
    for (int other = firstExit[to]; other < firstExit[to + 1]; ++other) {
      const SMapExit& candidate = layout.exits[static_cast<size_t>(other)];
      if (candidate.direction == back && candidate.to == sourceByVnum) {
        exit.kind = EMapExitKind::TwoWay;
        exit.partner = other;
        break;
      }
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
  const int* found = byVnum.Find(vnum);
  return found ? *found : -1;
}

int SMapLayout::IndexOf(const CRoom& room) const {
  const int index = IndexOf(room.vnum);
  if (index >= 0 && rooms[static_cast<size_t>(index)].room == &room) return index;
  for (size_t each = 0; each < rooms.size(); ++each)
    if (rooms[each].room == &room) return static_cast<int>(each);
  return -1;
}

int SMapLayout::RoomAt(const SMapCell& cell) const { return occupied.Find(cell); }

const std::string& SMapLayout::OtherAreaName(const SMapExit& exit) const {
  static const std::string kNone;
  return exit.otherArea >= 0 ? otherAreaNames[static_cast<size_t>(exit.otherArea)] : kNone;
}

SMapLayout LayOutMap(const CTarnwickDoc& doc, const MapPositions& kept) {
  SMapLayout layout;
  std::vector<SEntryCell> entries;
  const std::vector<int> firstExit = ReadRooms(doc, layout, entries);
  ReadExits(doc, layout, firstExit);
  layout.occupied.Reserve(layout.rooms.size());
  {
    CMapPlacer placer(layout, firstExit);
    // Cells moved by hand first, then the rooms' own map entries (on the ground level).
    if (!kept.empty()) {
      for (size_t room = 0; room < layout.rooms.size(); ++room) {
        auto cell = kept.find(layout.rooms[room].vnum);
        if (cell != kept.end()) placer.Anchor(static_cast<int>(room), cell->second);
      }
    }
    for (const SEntryCell& entry : entries)
      if (!placer.IsPlaced(entry.room)) placer.Anchor(entry.room, entry.cell);
    placer.FollowAnchored();
    placer.PlaceGroups();
  }
  DescribeExits(layout, firstExit);
  std::vector<int>& levels = layout.levels;
  for (const SMapRoom& room : layout.rooms)
    if (levels.empty() || levels.back() != room.cell.level) levels.push_back(room.cell.level);
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  levels.shrink_to_fit();
  return layout;
}
