/*
 * Searches breadth first through the open passages, giving each reached cell a distance and a
 * direction back, then follows those directions to build a route. The constructors size both
 * arrays from the grid before they search. A later Search overwrites the same arrays, so RouteTo
 * answers for the latest search only.
 */
#include "celldistances.h"

#include "maze.h"

#include <algorithm>

CellDistances::CellDistances(const CMaze& maze)
    : m_grid(maze), m_distance(static_cast<std::size_t>(m_grid.Cells()), -1),
      m_back(static_cast<std::size_t>(m_grid.Cells()), 0) {
    if (m_grid.Cells() > 0)
        Search(maze, m_grid.CellAt(maze.m_nStartPos, maze.m_nStartRing));
}

CellDistances::CellDistances(const CMaze& maze, int origin, int until)
    : m_grid(maze), m_distance(static_cast<std::size_t>(m_grid.Cells()), -1),
      m_back(static_cast<std::size_t>(m_grid.Cells()), 0) {
    Search(maze, origin, until);
}

void CellDistances::Search(const CMaze& maze, int origin, int until) {
    // Only the distances are reset; m_back keeps old codes for cells this search misses, so a
    // distance of -1 alone marks them unreached.
    std::fill(m_distance.begin(), m_distance.end(), -1);
    m_nOrigin = origin;
    m_nFarthest = 0;
    m_nFarthestCell = origin;
    m_distance[origin] = 0;
    if (origin == until)
        return;
    // The queue holds each cell once; its ring rides along so that no cell's ring is looked up.
    const auto cells = static_cast<std::size_t>(m_grid.Cells());
    std::vector<int> queue(cells);
    std::vector<int> rings(cells);
    std::size_t head = 0;
    std::size_t tail = 0;
    queue[tail] = origin;
    rings[tail++] = m_grid.RingOf(origin);
    PolarGrid::Link links[5];
    while (head < tail) {
        const int at = queue[head];
        const int ring = rings[head++];
        const int next = m_distance[at] + 1;
        const int n = m_grid.Passages(maze, at, ring, links);
        for (int k = 0; k < n; ++k) {
            const int cell = links[k].cell;
            if (m_distance[cell] >= 0)
                continue;
            // Marking a cell as it is queued, not as it is taken off, keeps it from entering twice
            // and overrunning the queue. Distances never fall along the queue, so the latest cell
            // is also the farthest.
            m_distance[cell] = next;
            m_back[cell] = static_cast<std::uint8_t>(links[k].back);
            m_nFarthest = next;
            m_nFarthestCell = cell;
            if (cell == until)
                return;
            queue[tail] = cell;
            rings[tail++] = links[k].ring;
        }
    }
}

// Walks from cell back to the origin and reverses the records: distance 3 gives 4 of them. The
// cell must have been reached, or m_back leads nowhere meaningful.
std::vector<PathStep> CellDistances::RouteTo(int cell, int exitDir) const {
    std::vector<PathStep> route;
    route.reserve(static_cast<std::size_t>(m_distance[cell]) + 2);
    int ring = m_grid.RingOf(cell);
    for (;;) {
        const int side = cell == m_nOrigin ? CMaze::DIR_IN : m_back[cell];
        route.push_back(PathStep{static_cast<std::int16_t>(m_grid.PosOf(cell, ring)),
                                 static_cast<std::int16_t>(ring), static_cast<std::int8_t>(exitDir),
                                 static_cast<std::int8_t>(side)});
        if (cell == m_nOrigin)
            break;
        PolarGrid::Link links[5];
        const int n = m_grid.Neighbours(cell, ring, links);
        const PolarGrid::Link* way = std::find_if(
            links, links + n, [side](const PolarGrid::Link& l) { return l.dir == side; });
        // Seen from the cell nearer the origin, the same passage is its way out.
        exitDir = way->back;
        cell = way->cell;
        ring = way->ring;
    }
    std::reverse(route.begin(), route.end());
    return route;
}
