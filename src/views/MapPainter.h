#pragma once
// Paints the parts of the area map's drawing with QPainter: the editor's map items and the PNG
// export (of the editor and of tarnwick-cli) draw through these, so they look alike.
#include <QPainter>

#include "tools/MapDrawing.h"

void PaintMapExit(QPainter& painter, const SMapExitPath& path, bool selected);
void PaintMapRoom(QPainter& painter, const SMapRoomBox& box, bool selected);
// The levels stacked top to bottom, each under its caption ("Level 0"), on white.
QImage MapLevelsImage(const std::vector<SMapLevelDrawing>& levels);
