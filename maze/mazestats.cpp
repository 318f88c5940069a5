#include "mazestats.h"

#include "celldistances.h"
#include "maze.h"
#include "polargrid.h"
#include "wayout.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using Link = PolarGrid::Link;

// Searches from fringe cells stop once this many cells have been visited in all.
constexpr std::int64_t kFringeVisits = 20'000'000;

// The largest distance between two cells. Two sweeps find it exactly on a tree; with loops
// the fringe of a central cell is searched as well until no cell further out can beat the
// best distance found (the iterative fringe upper bound), or the searches have visited
// kFringeVisits cells, which no maze of up to 4,000 cells reaches: it has no more fringe
// cells than cells.
int diameter(const CMaze& maze, bool tree) {
    CellDistances search(maze, 0);
    const PolarGrid& grid = search.Grid();
    const int a = search.FarthestCell();
    search.Search(maze, a);
    const int sweep = search.Farthest();
    const int b = search.FarthestCell();
    if (tree)
        return sweep;
    const std::vector<int> fromA = search.All();
    search.Search(maze, b);
    const std::vector<int>& fromB = search.All();
    // A cell halfway between a and b.
    int centre = a;
    for (int cell = 0; cell < grid.Cells(); ++cell) {
        if (fromA[cell] == sweep / 2 && fromB[cell] == sweep - sweep / 2) {
            centre = cell;
            break;
        }
    }
    search.Search(maze, centre);
    const std::vector<int> level = search.All();
    const int height = search.Farthest();
    std::vector<std::vector<int>> fringe(std::size_t(height) + 1);
    for (int cell = 0; cell < grid.Cells(); ++cell) {
        if (level[cell] >= 0)
            fringe[level[cell]].push_back(cell);
    }
    int best = std::max(sweep, height);
    // Before level i is searched, two cells not yet searched are at most 2 i apart.
    std::int64_t visits = 0;
    for (int i = height; i > 0 && best < 2 * i; --i) {
        for (const int cell : fringe[i]) {
            if ((visits += grid.Cells()) > kFringeVisits)
                return best;
            search.Search(maze, cell);
            best = std::max(best, search.Farthest());
        }
    }
    return best;
}

} // namespace

MazeStats MeasureMaze(const CMaze& maze) {
    const PolarGrid grid(maze);
    MazeStats stats;
    stats.cells = grid.Cells();
    std::vector<std::uint8_t> openings(std::size_t(grid.Cells()));
    Link links[5];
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
    stats.longestRoute = diameter(maze, stats.loops == 0) + 1;
    stats.difficulty = MeasureDifficulty(maze);
    return stats;
}
