/*
 * Numbers the carvable cells ring by ring and works out by arithmetic on tables for each ring
 * which cells touch. The tables hold the layout alone, while walls are read from the maze passed
 * to each call, so the numbering outlasts changes to the walls. That maze must have the rings and
 * spans of the one the grid was built from.
 */
#include "polargrid.h"

#include <bit>

PolarGrid::PolarGrid(const CMaze& maze)
    : m_base(std::size_t(maze.m_nRings), 0), m_count(std::size_t(maze.m_nRings), 0),
      m_shift(std::size_t(maze.m_nRings), 0) {
    int cells = 0;
    for (int ring = 2; ring <= maze.m_nRings - 2; ++ring) {
        m_base[ring] = cells;
        // Spans are powers of two, so the count of trailing zeros is the exponent, and a shift
        // replaces the division by the span.
        m_shift[ring] = std::countr_zero(static_cast<unsigned>(maze.m_nSpan[ring]));
        m_count[ring] = maze.m_nUnits >> m_shift[ring];
        cells += m_count[ring];
    }
    // This end mark lets RingOf look at m_base[ring + 1] for the last ring too.
    m_base[maze.m_nRings - 1] = cells;
    m_runRing.resize((std::size_t(cells) + 15) / 16);
    int ring = 2;
    // If ring 3 began at cell 24, run 1 (cells 16 to 31) would be given ring 2, and RingOf would
    // move cells 24 to 31 up to ring 3.
    for (std::size_t run = 0; run < m_runRing.size(); ++run) {
        while (ring < maze.m_nRings - 2 && int(run * 16) >= m_base[ring + 1])
            ++ring;
        m_runRing[run] = static_cast<std::uint16_t>(ring);
    }
}

int PolarGrid::Neighbours(int cell, int ring, Link (&links)[5]) const {
    const int base = m_base[ring];
    const int count = m_count[ring];
    const int i = cell - base;
    int n = 0;
    links[n++] = {base + (i + 1 == count ? 0 : i + 1), ring, CMaze::DIR_CW, CMaze::DIR_CCW};
    if (ring < LastRing()) {
        const int outer = m_base[ring + 1];
        // Where the spans agree the outer cell is one, reached by DIR_OUT_CCW.
        if (m_count[ring + 1] == count) {
            links[n++] = {outer + i, ring + 1, CMaze::DIR_OUT_CCW, CMaze::DIR_IN};
        } else {
            // The outer ring has twice the cells here, so cell 3 of this ring touches cells 7 and
            // 6 of the next. The clockwise one goes first to keep the order of the direction
            // codes.
            links[n++] = {outer + 2 * i + 1, ring + 1, CMaze::DIR_OUT_CW, CMaze::DIR_IN};
            links[n++] = {outer + 2 * i, ring + 1, CMaze::DIR_OUT_CCW, CMaze::DIR_IN};
        }
    }
    links[n++] = {base + (i == 0 ? count - 1 : i - 1), ring, CMaze::DIR_CCW, CMaze::DIR_CW};
    if (ring > FirstRing()) {
        const int inner = m_base[ring - 1];
        if (m_count[ring - 1] == count)
            links[n++] = {inner + i, ring - 1, CMaze::DIR_IN, CMaze::DIR_OUT_CCW};
        else
            links[n++] = {inner + i / 2, ring - 1, CMaze::DIR_IN,
                          i % 2 ? CMaze::DIR_OUT_CW : CMaze::DIR_OUT_CCW};
    }
    return n;
}

int PolarGrid::PassagesAt(const CMaze& maze, int pos, int ring, Place (&places)[5]) {
    int open = 0;
    // The mask takes pos to the first unit of its cell: with a span of 8, unit 13 becomes 8.
    for (int dir = CMaze::DIR_CW; dir <= CMaze::DIR_IN; ++dir) {
        if (!maze.HasNeighbour(ring, dir) ||
            maze.IsShut(pos & ~(maze.m_nSpan[ring] - 1), ring, dir))
            continue;
        int to = pos;
        int toRing = ring;
        maze.Step(to, toRing, dir);
        places[open++] = {to, toRing, dir};
    }
    return open;
}

int PolarGrid::Passages(const CMaze& maze, int cell, int ring, Link (&links)[5]) const {
    Link all[5];
    const int n = Neighbours(cell, ring, all);
    // One word holds the SHUT bits of all directions of the cell, the bit for a direction being
    // SHUT_CW shifted by its code.
    const std::int32_t word = maze.m_cell[ring][PosOf(cell, ring)];
    int open = 0;
    for (int k = 0; k < n; ++k) {
        if (!(word & (CMaze::SHUT_CW << all[k].dir)))
            links[open++] = all[k];
    }
    return open;
}
