/*
 * Converts kept map cells to the side file's text and back. Writer and reader share one first
 * line, and text that starts differently yields no cells.
 */
#include "tools/MapPositionsFile.h"

#include <sstream>

#include "platform/Text.h"
#include "text/FileIO.h"

namespace {
constexpr char kFirstLine[] = "Tarnwick map layout 1";
}

std::string MapPositionsPath(const std::string& areaPath) {
  return areaPath.empty() ? std::string() : areaPath + ".layout";
}

MapPositions ReadMapPositions(const std::string& path) {
  MapPositions positions;
  std::string bytes;
  if (path.empty() || !ReadWholeFile(path, bytes)) return positions;
  std::istringstream lines(bytes);
  std::string line;
  // Only the start is compared, so a carriage return left at the line's end does no harm.
  if (!std::getline(lines, line) || line.rfind(kFirstLine, 0) != 0) return positions;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    int32_t vnum = 0;
    SMapCell cell;
    // A vnum listed twice keeps its last cell.
    if (fields >> vnum >> cell.x >> cell.y >> cell.level) positions[vnum] = cell;
  }
  return positions;
}

std::string MapPositionsText(const MapPositions& positions) {
  std::string text = std::string(kFirstLine) + "\n";
  for (const auto& [vnum, cell] : positions) text += Format("%i %i %i %i\n", vnum, cell.x, cell.y, cell.level);
  return text;
}
