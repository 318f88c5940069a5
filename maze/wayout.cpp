/*
 * Searches from the given cell to the goal and turns the result into path records, then corrects
 * the ends for mazes that begin or end at a gap. A place outside the start's gap is answered by a
 * call for the start cell, with the opening step put in front.
 */
#include "wayout.h"

#include "celldistances.h"

std::vector<PathStep> WayOut(const CMaze& maze, int pos, int ring) {
    if (pos < 0 || pos >= maze.m_nUnits)
        return {};
    const int boundary = maze.m_nRings - 1;
    // Subtracting the remainder gives the first unit of the boundary cell, so any unit of the cell
    // outside the gap is accepted.
    if (ring == boundary) {
        // Outside the start's gap: in through it, then the start's way.
        if (maze.StartsInCentre() || pos - pos % maze.m_nSpan[boundary] != maze.m_nStartPos)
            return {};
        std::vector<PathStep> path = WayOut(maze, maze.m_nStartPos, maze.m_nStartRing);
        if (!path.empty())
            path.insert(path.begin(), maze.OpeningStep());
        return path;
    }
    if (ring < 2 || ring > boundary - 1)
        return {};
    const int goal = maze.CellIndex(maze.m_nGoalPos, maze.m_nGoalRing);
    const int from = maze.CellIndex(pos, ring);
    const CellDistances search(maze, from, goal);
    if (search.Of(goal) < 0)
        return {};
    std::vector<PathStep> path =
        search.RouteTo(goal, maze.EndsInCentre() ? CMaze::DIR_IN : CMaze::DIR_OUT_CCW);
    // Comparing cell numbers instead of positions lets any unit of the start cell count as the
    // start.
    if (!maze.StartsInCentre() && from == maze.CellIndex(maze.m_nStartPos, maze.m_nStartRing))
        path.front().entrySide = CMaze::DIR_OUT_CCW;
    if (!maze.EndsInCentre())
        path.push_back(maze.ClosingStep());
    return path;
}
