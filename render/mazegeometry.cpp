/*
 * Picks the classic or the large set of measures by ring count alone, so the square, rings and
 * pens switch together.
 */
#include "mazegeometry.h"

#include "maze.h"

#include <numbers>

bool IsClassicMaze(const CMaze& maze) {
    return maze.m_nRings <= CLASSIC_MAX_RINGS;
}

int MazeSide(const CMaze& maze) {
    return IsClassicMaze(maze) ? CLASSIC_SIDE : 2 * LARGE_RING_WIDTH * maze.m_nRings;
}

int RingWidth(const CMaze& maze) {
    // With 23 rings this gives 350 / 23 = 15, so the rings reach 345 of the 350 units.
    return IsClassicMaze(maze) ? CLASSIC_SIDE / 2 / maze.m_nRings : LARGE_RING_WIDTH;
}

int PenScale(const CMaze& maze) {
    return IsClassicMaze(maze) ? 1 : LARGE_PEN_SCALE;
}

double UnitAngle(const CMaze& maze) {
    const double pi = std::numbers::pi;
    return (pi + pi) / maze.m_nUnits;
}
