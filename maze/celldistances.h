#pragma once

#include "polargrid.h"

#include <cstdint>
#include <vector>

class CMaze;

// How far carvable cells lie from one of them, the origin, in moves along open passages, and
// the way back from each: one breadth-first search over PolarGrid's cell numbers in which every
// cell tries its passages in the order of their direction codes. Of several shortest routes to
// a cell the way back follows the one found first; on a perfect maze there is only one. Two
// arrays the size of the maze and nothing allocated per cell. The maze is read while searching
// only.
class CellDistances {
public:
    // From the maze's start cell to every cell.
    explicit CellDistances(const CMaze& maze);
    // From the cell numbered origin; see Search.
    CellDistances(const CMaze& maze, int origin, int until = -1);

    // Searches maze, the one the grid was made for, again from the cell numbered origin. With
    // until a cell number, stops as soon as that cell is reached: cells farther out may stay
    // unreached, and Farthest counts only the cells reached.
    void Search(const CMaze& maze, int origin, int until = -1);

    const PolarGrid& Grid() const { return m_grid; }
    // The distance of a cell by its PolarGrid number; -1 for a cell the search did not reach.
    int Of(int cell) const { return m_distance[cell]; }
    // The distance of the cell that holds unit pos of a carvable ring.
    int At(int pos, int ring) const { return m_distance[m_grid.CellAt(pos, ring)]; }
    // Every cell's distance, by PolarGrid number.
    const std::vector<int>& All() const { return m_distance; }
    // The largest distance; 0 for a maze of one cell.
    int Farthest() const { return m_nFarthest; }
    // The cell reached last, one at the largest distance.
    int FarthestCell() const { return m_nFarthestCell; }

    // The route from the origin to a reached cell as records of a solution path: one a cell,
    // the origin first, entered by DIR_IN; each record left by the move to the next and the
    // last by exitDir.
    std::vector<PathStep> RouteTo(int cell, int exitDir) const;

private:
    PolarGrid m_grid;
    std::vector<int> m_distance;
    // For each reached cell but the origin, the direction code of its passage back towards the
    // origin.
    std::vector<std::uint8_t> m_back;
    int m_nOrigin = -1;
    int m_nFarthest = 0;
    int m_nFarthestCell = -1;
};
