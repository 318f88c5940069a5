#pragma once

#include "polargrid.h"

#include <vector>

class CMaze;

// How far every carvable cell lies from the maze's start cell, in moves along open passages,
// found in one breadth-first pass over PolarGrid's cell numbers: two arrays the size of the
// maze and nothing allocated per cell. On a maze with loops each cell counts its shortest walk.
class CellDistances {
public:
    explicit CellDistances(const CMaze& maze);

    const PolarGrid& Grid() const { return m_grid; }
    // The distance of a cell by its PolarGrid number; -1 for a cell no passage reaches.
    int Of(int cell) const { return m_distance[cell]; }
    // The distance of the cell that holds unit pos of a carvable ring.
    int At(int pos, int ring) const { return m_distance[m_grid.CellAt(pos, ring)]; }
    // The largest distance; 0 for a maze of one cell.
    int Farthest() const { return m_nFarthest; }

private:
    PolarGrid m_grid;
    std::vector<int> m_distance;
    int m_nFarthest = 0;
};
