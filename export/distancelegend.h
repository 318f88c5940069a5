#pragma once

#include "palette.h"

class CMaze;
class QPainter;
struct MazeStyle;

// The legend of a printed page whose cells are coloured by distance, where PageGeometry puts
// it: a bar through the map's colours from the start's first colour to the farthest cell's
// last, with "start" under its left end and the farthest distance in cells ("farthest: 412
// cells") under its right end. painter draws in device units with the legend's top-left
// corner at its origin: the printable area's top-left corner on a printed page. The bar is
// width device units long, PageGeometry::LEGEND_WIDTH when width is 0.
void DrawDistanceLegend(QPainter& painter, Palette palette, int farthest, int width = 0);

// The legend of maze when style colours its cells; nothing otherwise.
void DrawDistanceLegend(QPainter& painter, const CMaze& maze, const MazeStyle& style,
                        int width = 0);
