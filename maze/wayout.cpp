/*
 * Searches depth first from a cell to the exit, with the route so far as a stack of records. An
 * open direction pushes the neighbour's record, and a record with no direction left is popped.
 * Once the exit cell is on top, the closing step is added.
 */
#include "wayout.h"

std::vector<PathStep> WayOut(const CMaze& maze, int pos, int ring) {
    const int exitRing = maze.m_nRings - 2;
    if (ring < 2 || ring > exitRing || pos < 0 || pos >= maze.m_nUnits)
        return {};
    // Rounds pos down to its cell's first unit, which needs a span that is a power of two: with
    // span 4, pos 7 becomes 4.
    pos &= ~(maze.m_nSpan[ring] - 1);
    // The passages form a tree, so a depth-first search that never turns straight back finds
    // the one route; each record's exitDir is the next direction it tries.
    std::vector<PathStep> path;
    path.push_back(PathStep{static_cast<std::int16_t>(pos), static_cast<std::int16_t>(ring), 0,
                            CMaze::DIR_IN});
    const std::size_t most = static_cast<std::size_t>(maze.m_nCarveTarget) + 1;
    for (;;) {
        PathStep& current = path.back();
        if (current.pos == 0 && current.ring == exitRing)
            break;
        const int dir = current.exitDir;
        if (dir > CMaze::DIR_IN) {
            path.pop_back();
            if (path.empty())
                return {};
            // Moves the previous cell past the direction that led to the dead end, or it would
            // enter it again.
            ++path.back().exitDir;
            continue;
        }
        const bool leavesCarvable =
            (dir == CMaze::DIR_IN && current.ring <= 2) ||
            ((dir == CMaze::DIR_OUT_CW || dir == CMaze::DIR_OUT_CCW) && current.ring >= exitRing);
        if (leavesCarvable || maze.IsShut(current.pos, current.ring, dir)) {
            ++current.exitDir;
            continue;
        }
        int nextPos = current.pos;
        int nextRing = current.ring;
        maze.Step(nextPos, nextRing, dir);
        const std::size_t top = path.size() - 1;
        if (top > 0 && nextPos == path[top - 1].pos && nextRing == path[top - 1].ring) {
            ++current.exitDir;
            continue;
        }
        if (path.size() >= most)
            return {}; // only a grid whose passages form loops gets here
        static constexpr std::int8_t kEntrySide[4] = {CMaze::DIR_CCW, CMaze::DIR_IN, CMaze::DIR_IN,
                                                      CMaze::DIR_CW};
        // Going inward, an unchanged pos means that both cells start on the same unit, so the
        // entry is on the counter-clockwise part of the outer side.
        const std::int8_t entrySide =
            dir == CMaze::DIR_IN ? (current.pos == nextPos ? CMaze::DIR_OUT_CCW : CMaze::DIR_OUT_CW)
                                 : kEntrySide[dir];
        // push_back may move the records, so current must not be used after it.
        path.push_back(PathStep{static_cast<std::int16_t>(nextPos),
                                static_cast<std::int16_t>(nextRing), 0, entrySide});
    }
    path.back().exitDir = CMaze::DIR_OUT_CCW;
    path.push_back(PathStep{0, static_cast<std::int16_t>(maze.m_nRings - 1), 5, CMaze::DIR_IN});
    return path;
}
