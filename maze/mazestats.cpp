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
    ++openings[grid.CellAt(maze.m_nStartPos, maze.m_nStartRing)];
    ++openings[grid.CellAt(maze.m_nExitPos, maze.m_nExitRing)];
    stats.deadEnds = static_cast<int>(std::count(openings.begin(), openings.end(), 1));
    stats.loops = passageSides / 2 - stats.cells + 1;

    const std::vector<PathStep> route = WayOut(maze, maze.m_nStartPos, maze.m_nStartRing);
    if (!route.empty()) {
        stats.routeCells = static_cast<int>(route.size()) - 1;
        for (int k = 0; k < stats.routeCells; ++k) {
            if (openings[grid.CellAt(route[k].pos, route[k].ring)] >= 3)
                ++stats.routeForks;
        }
    }
    stats.longestRoute = LongestRouteMoves(maze) + 1;
    stats.difficulty = MeasureDifficulty(maze);
    return stats;
}
