#pragma once

#include "maze.h"

#include <vector>

// The route through open passages from cell (pos, ring) of a carvable ring to the exit, found
// as the solution search finds it from the start cell: one record per cell, the given cell
// first, then the exit cell and the closing step just beyond it. pos may be any unit of the
// cell. Empty when (pos, ring) lies outside the carvable rings or no route leads out. Reads the
// maze only; the maze's own path is left as it is.
std::vector<PathStep> WayOut(const CMaze& maze, int pos, int ring);
