/*
 * Walks the maze breadth first from its start cell, so that a cell's distance is final the first
 * time a passage leads to it.
 */
#include "celldistances.h"

#include "maze.h"

CellDistances::CellDistances(const CMaze& maze)
    : m_grid(maze), m_distance(static_cast<std::size_t>(m_grid.Cells()), -1) {
    const int cells = m_grid.Cells();
    // An empty grid has no start cell to index, so the farthest distance stays 0.
    if (cells == 0)
        return;
    // The queue holds each cell once; its ring rides along so that no cell's ring is looked up.
    std::vector<int> queue(static_cast<std::size_t>(cells));
    std::vector<int> rings(static_cast<std::size_t>(cells));
    const int start = m_grid.CellAt(maze.m_nStartPos, maze.m_nStartRing);
    m_distance[start] = 0;
    std::size_t head = 0;
    std::size_t tail = 0;
    queue[tail] = start;
    rings[tail++] = maze.m_nStartRing;
    PolarGrid::Link links[5];
    while (head < tail) {
        const int at = queue[head];
        const int ring = rings[head++];
        const int next = m_distance[at] + 1;
        const int n = m_grid.Passages(maze, at, ring, links);
        for (int k = 0; k < n; ++k) {
            // Marking a cell as it is queued keeps it from entering twice, so tail cannot run past
            // the arrays.
            int& distance = m_distance[links[k].cell];
            if (distance >= 0)
                continue;
            distance = next;
            // Distances leave the queue in rising order, so the last one set is the largest.
            m_nFarthest = next;
            queue[tail] = links[k].cell;
            rings[tail++] = links[k].ring;
        }
    }
}
