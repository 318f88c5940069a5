#pragma once

#include "maze.h"

#include <cstdint>
#include <vector>

// The carvable cells of a maze as numbers 0 .. Cells() - 1, ring by ring outward and clockwise
// from unit 0 (the numbers of CMaze::CellIndex), each cell's neighbours on the grid and its
// passages. The ways of carving, braiding, searching and playing work on these numbers.
class PolarGrid {
public:
    explicit PolarGrid(const CMaze& maze);

    struct Link {
        int cell;
        int ring;
        int dir;  // the direction code of the move from the cell to this neighbour
        int back; // the direction code of the move from this neighbour back to the cell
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
    // Its neighbours through open passages (SHUT bits clear), in the same order.
    int Passages(const CMaze& maze, int cell, int ring, Link (&links)[5]) const;

    // A cell by its place: its first unit and its ring, and the move that reaches it.
    struct Place {
        int pos;
        int ring;
        int dir;
    };
    // The same passages for a cell named by its place, pos being any unit of a carvable cell,
    // without the numbering: the cells they lead to by their first units.
    static int PassagesAt(const CMaze& maze, int pos, int ring, Place (&places)[5]);

private:
    std::vector<int> m_base;  // the first cell of each ring; one more entry, the number of cells
    std::vector<int> m_count; // cells of each ring
    std::vector<int> m_shift; // span of each ring as a power of two
    // The ring of the first cell of each run of 16 cells. A ring has at least 16 cells, so a
    // run reaches into the next ring at most.
    std::vector<std::uint16_t> m_runRing;
};
