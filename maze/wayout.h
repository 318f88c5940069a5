#pragma once

#include "maze.h"

#include <vector>

// The shortest route through open passages from cell (pos, ring) to the goal cell, as records
// with the fields Solve gives its path: one per cell, the given cell first (entrySide DIR_IN,
// or DIR_OUT_CCW for the start cell when the route begins at a gap), the goal cell last, left
// by DIR_IN where the route ends in the centre and by DIR_OUT_CCW where it ends at a gap, then
// followed by the closing step beyond it. From the boundary ring's cell outside the start's gap,
// the opening step and then the start cell's route. On a perfect maze it is the only route; of
// several shortest routes, the one CellDistances finds first. pos may be any unit of the cell.
// Empty when (pos, ring) is neither a carvable cell nor outside the start's gap, or when no
// route leads to the goal. Reads the maze only; the maze's own path is left as it is.
std::vector<PathStep> WayOut(const CMaze& maze, int pos, int ring);
