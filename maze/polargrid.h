#pragma once

#include "maze.h"

#include <cstdint>
#include <vector>

// The carvable cells of a maze as numbers 0 .. Cells() - 1, ring by ring outward and clockwise
// from unit 0 (the numbers of CMaze::CellIndex), and each cell's neighbours on the grid. The
// ways of carving, braiding and measuring work on these numbers.
class PolarGrid {
public:
    explicit PolarGrid(const CMaze& maze);

    struct Link {
        int cell;
        int ring;
        int dir; // the direction code of the move from the cell to this neighbour
    };

    int Cells() const { return m_base.back(); }
    int FirstRing() const { return 2; }
    int LastRing() const { return static_cast<int>(m_base.size()) - 2; }
    int RingOf(int cell) const {
        const int ring = m_runRing[cell >> 4];
        return cell >= m_base[ring + 1] ? ring + 1 : ring;
    }
    int PosOf(int cell, int ring) const { return (cell - m_base[ring]) << m_shift[ring]; }
    int CellAt(int pos, int ring) const { return m_base[ring] + (pos >> m_shift[ring]); }
    // The neighbours of cell (which lies in ring) inside the carvable rings, in the order of
    // their direction codes; gives their number, 2 to 5. Where the outer cell has the same span
    // it is one neighbour, by DIR_OUT_CCW.
    int Neighbours(int cell, int ring, Link (&links)[5]) const;
    // Its neighbours through open passages, in the same order.
    int Passages(const CMaze& maze, int cell, int ring, Link (&links)[5]) const;

private:
    std::vector<int> m_base;  // the first cell of each ring; one more entry, the number of cells
    std::vector<int> m_count; // cells of each ring
    std::vector<int> m_shift; // span of each ring as a power of two
    // The ring of the first cell of each run of 16 cells. A ring has at least 16 cells, so a
    // run reaches into the next ring at most.
    std::vector<std::uint16_t> m_runRing;
};
