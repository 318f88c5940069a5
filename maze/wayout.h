#pragma once

#include "maze.h"

#include <vector>

// The shortest route through open passages from cell (pos, ring) of a carvable ring to the exit:
// one record per cell, the given cell first (entrySide DIR_IN), then the exit cell and the
// closing step just beyond it, with the fields Solve gives its path. On a perfect maze it is the
// only route. Of several shortest routes it takes the one a breadth-first search finds first
// when every cell tries its directions in the order DIR_CW, DIR_OUT_CW, DIR_OUT_CCW, DIR_CCW,
// DIR_IN. pos may be any unit of the cell. Empty when (pos, ring) lies outside the carvable rings
// or no route leads out. Reads the maze only; the maze's own path is left as it is.
std::vector<PathStep> WayOut(const CMaze& maze, int pos, int ring);
