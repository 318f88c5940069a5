#pragma once

#include "difficulty.h"

class CMaze;

// The numbers that tell one generated maze from another. An opening of a cell is an open
// passage to a neighbour, the centre's door or a gap in the outer wall.
struct MazeStats {
    int cells = 0;      // carvable cells
    int deadEnds = 0;   // cells with one opening
    int routeCells = 0; // cells on the shortest route from the start cell to the goal cell
    int routeForks = 0; // cells on that route with three or more openings
    int loops = 0;      // passages between cells, less the cells, plus one: 0 when perfect
    // Cells on the longest of the shortest routes between two cells.
    int longestRoute = 0;
    MazeDifficulty difficulty; // MeasureDifficulty
    bool operator==(const MazeStats&) const = default;
};

// Measures a generated maze; reads it only.
MazeStats MeasureMaze(const CMaze& maze);
