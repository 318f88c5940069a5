/*
 * Counts the openings of each carvable cell into one table and takes the dead ends and the forks
 * on the route from it. Passages between cells are counted first, then the centre's door and the
 * outer gaps are added; dead ends must be counted after that, since a cell with one passage and a
 * gap is none.
 */
#include "mazestats.h"

#include "longestroute.h"
#include "maze.h"
#include "polargrid.h"
#include "wayout.h"

#include <algorithm>
#include <cstdint>
#include <vector>

MazeStats MeasureMaze(const CMaze& maze) {
    const PolarGrid grid(maze);
    MazeStats stats;
    stats.cells = grid.Cells();
    std::vector<std::uint8_t> openings(std::size_t(grid.Cells()));
    PolarGrid::Link links[5];
    int passageSides = 0;
    for (int ring = grid.FirstRing(); ring <= grid.LastRing(); ++ring) {
        const int end = ring < grid.LastRing() ? grid.CellAt(0, ring + 1) : grid.Cells();
        for (int cell = grid.CellAt(0, ring); cell < end; ++cell) {
            openings[cell] = static_cast<std::uint8_t>(grid.Passages(maze, cell, ring, links));
            passageSides += openings[cell];
        }
    }
    if (const std::optional<MazeCell> door = maze.CentreDoor())
        ++openings[grid.CellAt(door->pos, door->ring)];
    for (const MazeOpening& gap : maze.m_openings)
        ++openings[grid.CellAt(gap.pos, grid.LastRing())];
    stats.deadEnds = static_cast<int>(std::count(openings.begin(), openings.end(), 1));
    // Each passage was counted from both of its cells, and the door and gaps are left out. 100
    // cells with 198 sides have 99 passages, and 99 - 100 + 1 gives 0 loops.
    stats.loops = passageSides / 2 - stats.cells + 1;

    const std::vector<PathStep> route = WayOut(maze, maze.m_nStartPos, maze.m_nStartRing);
    for (const PathStep& step : route) {
        // A route that ends at a gap has a closing step beyond the goal cell, which is no cell to
        // count.
        if (step.ring < grid.FirstRing() || step.ring > grid.LastRing())
            continue;
        ++stats.routeCells;
        if (openings[grid.CellAt(step.pos, step.ring)] >= 3)
            ++stats.routeForks;
    }
    // A route of n moves visits n + 1 cells.
    stats.longestRoute = LongestRouteMoves(maze) + 1;
    stats.difficulty = MeasureDifficulty(maze);
    return stats;
}
