#include "wayout.h"

#include "celldistances.h"

std::vector<PathStep> WayOut(const CMaze& maze, int pos, int ring) {
    if (ring < 2 || ring > maze.m_nRings - 2 || pos < 0 || pos >= maze.m_nUnits)
        return {};
    const int exit = maze.CellIndex(maze.m_nExitPos, maze.m_nExitRing);
    const CellDistances search(maze, maze.CellIndex(pos, ring), exit);
    if (search.Of(exit) < 0)
        return {};
    std::vector<PathStep> path = search.RouteTo(exit, CMaze::DIR_OUT_CCW);
    path.push_back(maze.ClosingStep());
    return path;
}
