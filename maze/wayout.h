#pragma once

#include "maze.h"

#include <vector>

// The shortest route through open passages from cell (pos, ring) of a carvable ring to the exit
// cell: one record per cell, the given cell first (entrySide DIR_IN), then the exit cell, left
// by DIR_OUT_CCW, and the closing step just beyond it, with the fields Solve gives its path. On
// a perfect maze it is the only route; of several shortest routes, the one CellDistances finds
// first. pos may be any unit of the cell. Empty when (pos, ring) lies outside the carvable rings
// or no route leads out. Reads the maze only; the maze's own path is left as it is.
std::vector<PathStep> WayOut(const CMaze& maze, int pos, int ring);
