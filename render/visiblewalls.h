#pragma once

#include "dc.h"
#include "mazestyle.h"
#include "visiblecells.h"

class CMaze;
class CellDistances;

// Draws the walls and the exit jambs of maze, centre at the logical origin, that can colour a
// pixel of area under pDC's current mapping, in the wall pen of style: exactly the lines that
// DrawMaze draws there, in the same order and joined into the same runs, so that the area's
// pixels come out as in a drawing of the whole maze. Where style colours the cells by
// distance, the cells that reach the area come first, by distances when given (else measured
// here), and the walls take their outline. The pen selected before is selected again.
void DrawWallsIn(CDC* pDC, const CMaze& maze, const MazeStyle& style, DeviceRect area,
                 const CellDistances* distances = nullptr);
