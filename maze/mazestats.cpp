#include "mazestats.h"

#include "maze.h"
#include "polargrid.h"
#include "wayout.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using Link = PolarGrid::Link;

// Breadth-first distances in passages from one cell to every other, with the reused queues.
class Distances {
public:
    Distances(const CMaze& maze, const PolarGrid& grid)
        : m_maze(maze), m_grid(grid), m_queue(std::size_t(grid.Cells())),
          m_rings(std::size_t(grid.Cells())) {}

    // Fills distance (-1 where unreached) and gives the largest distance and a cell at it.
    std::pair<int, int> From(int cell, std::vector<int>& distance) {
        std::fill(distance.begin(), distance.end(), -1);
        distance[cell] = 0;
        std::size_t head = 0;
        std::size_t tail = 0;
        m_queue[tail] = cell;
        m_rings[tail++] = m_grid.RingOf(cell);
        Link links[5];
        int far = cell;
        while (head < tail) {
            const int at = m_queue[head];
            const int ring = m_rings[head++];
            far = at;
            const int n = m_grid.Passages(m_maze, at, ring, links);
            for (int k = 0; k < n; ++k) {
                if (distance[links[k].cell] >= 0)
                    continue;
                distance[links[k].cell] = distance[at] + 1;
                m_queue[tail] = links[k].cell;
                m_rings[tail++] = links[k].ring;
            }
        }
        return {distance[far], far};
    }

private:
    const CMaze& m_maze;
    const PolarGrid& m_grid;
    std::vector<int> m_queue;
    std::vector<int> m_rings;
};

// Searches from fringe cells stop once this many cells have been visited in all.
constexpr std::int64_t kFringeVisits = 20'000'000;

// The largest distance between two cells. Two sweeps find it exactly on a tree; with loops
// the fringe of a central cell is searched as well until no cell further out can beat the
// best distance found (the iterative fringe upper bound), or the searches have visited
// kFringeVisits cells, which no maze of up to 4,000 cells reaches: it has no more fringe
// cells than cells.
int diameter(const CMaze& maze, const PolarGrid& grid, bool tree) {
    Distances search(maze, grid);
    std::vector<int> fromA(std::size_t(grid.Cells()));
    std::vector<int> fromB(std::size_t(grid.Cells()));
    const int a = search.From(0, fromA).second;
    const auto [sweep, b] = search.From(a, fromA);
    if (tree)
        return sweep;
    search.From(b, fromB);
    // A cell halfway between a and b.
    int centre = a;
    for (int cell = 0; cell < grid.Cells(); ++cell) {
        if (fromA[cell] == sweep / 2 && fromB[cell] == sweep - sweep / 2) {
            centre = cell;
            break;
        }
    }
    std::vector<int> level(std::size_t(grid.Cells()));
    const int height = search.From(centre, level).first;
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
            best = std::max(best, search.From(cell, fromA).first);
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
    ++openings[grid.CellAt(0, grid.LastRing())];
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
    stats.longestRoute = diameter(maze, grid, stats.loops == 0) + 1;
    return stats;
}
