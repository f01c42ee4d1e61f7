#pragma once
// The side file that keeps the rooms a builder moved on the map: beside the area file, named
// after it with ".layout" added, never inside the area file (the servers read that one). One
// line a room: "vnum x y level", after a first line naming the file's kind.
#include <string>

#include "tools/MapLayout.h"

// The side file of an area file; empty for an area that has no file yet.
std::string MapPositionsPath(const std::string& areaPath);
// The kept cells; none when the file is missing or unreadable. Lines that do not read as four
// numbers are passed over.
MapPositions ReadMapPositions(const std::string& path);
// The text of a side file.
std::string MapPositionsText(const MapPositions& positions);
