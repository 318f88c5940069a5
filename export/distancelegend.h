#pragma once

#include "palette.h"

class CMaze;
class QPainter;
struct MazeStyle;

// The legend of a printed page whose cells are coloured by distance, where PageGeometry puts
// it: a bar through the map's colours from the start's first colour to the farthest cell's
// last, with "start" under its left end and the farthest distance in cells ("farthest: 412
// cells") under its right end. painter draws in device units from the printable area's
// top-left corner.
void DrawDistanceLegend(QPainter& painter, Palette palette, int farthest);

// The legend of maze's page when style colours its cells; nothing otherwise.
void DrawDistanceLegend(QPainter& painter, const CMaze& maze, const MazeStyle& style);
