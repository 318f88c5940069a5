#include "wayout.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint8_t kUnreached = 0xFF;

// The side of the cell at childPos, entered by a move in direction dir from the cell at
// parentPos, through which the move came.
std::int8_t entrySideOf(int dir, int parentPos, int childPos) {
    switch (dir) {
    case CMaze::DIR_CW:
        return CMaze::DIR_CCW;
    case CMaze::DIR_CCW:
        return CMaze::DIR_CW;
    case CMaze::DIR_IN:
        return parentPos == childPos ? CMaze::DIR_OUT_CCW : CMaze::DIR_OUT_CW;
    default:
        return CMaze::DIR_IN;
    }
}

// The direction of the move from the cell at parentPos that entered the cell at childPos
// through side entrySide.
std::int8_t moveInto(int entrySide, int parentPos, int childPos) {
    switch (entrySide) {
    case CMaze::DIR_CCW:
        return CMaze::DIR_CW;
    case CMaze::DIR_CW:
        return CMaze::DIR_CCW;
    case CMaze::DIR_IN:
        return parentPos == childPos ? CMaze::DIR_OUT_CCW : CMaze::DIR_OUT_CW;
    default:
        return CMaze::DIR_IN;
    }
}

} // namespace

std::vector<PathStep> WayOut(const CMaze& maze, int pos, int ring) {
    const int exitRing = maze.m_nRings - 2;
    if (ring < 2 || ring > exitRing || pos < 0 || pos >= maze.m_nUnits)
        return {};
    pos &= ~(maze.m_nSpan[ring] - 1);

    // Each reached cell keeps the side it was entered by, which leads back towards (pos, ring).
    // The search goes level by level; each level holds cells as ring * units + pos, in the
    // order they were reached.
    const unsigned units = static_cast<unsigned>(maze.m_nUnits);
    std::vector<std::uint8_t> entered(static_cast<std::size_t>(maze.m_nCarveTarget), kUnreached);
    std::vector<std::uint32_t> level;
    std::vector<std::uint32_t> next;
    entered[maze.CellIndex(pos, ring)] = CMaze::DIR_IN;
    level.push_back(static_cast<std::uint32_t>(ring) * units + static_cast<unsigned>(pos));
    bool found = pos == 0 && ring == exitRing;
    while (!found && !level.empty()) {
        for (std::size_t head = 0; !found && head < level.size(); ++head) {
            const int from = static_cast<int>(level[head] % units);
            const int fromRing = static_cast<int>(level[head] / units);
            for (int dir = CMaze::DIR_CW; dir <= CMaze::DIR_IN; ++dir) {
                const bool outward = dir == CMaze::DIR_OUT_CW || dir == CMaze::DIR_OUT_CCW;
                if ((dir == CMaze::DIR_IN && fromRing <= 2) || (outward && fromRing >= exitRing) ||
                    maze.IsShut(from, fromRing, dir))
                    continue;
                // Where the spans agree both outward directions name one cell; DIR_OUT_CCW is
                // its passage.
                if (dir == CMaze::DIR_OUT_CW &&
                    maze.m_nSpan[fromRing] == maze.m_nSpan[fromRing + 1])
                    continue;
                int to = from;
                int toRing = fromRing;
                maze.Step(to, toRing, dir);
                std::uint8_t& side = entered[maze.CellIndex(to, toRing)];
                if (side != kUnreached)
                    continue;
                side = static_cast<std::uint8_t>(entrySideOf(dir, from, to));
                if (to == 0 && toRing == exitRing) {
                    found = true;
                    break;
                }
                next.push_back(static_cast<std::uint32_t>(toRing) * units +
                               static_cast<unsigned>(to));
            }
        }
        level.swap(next);
        next.clear();
    }
    if (!found)
        return {};
    level = {};
    next = {};

    std::vector<PathStep> path;
    int at = 0;
    int atRing = exitRing;
    std::int8_t exitDir = CMaze::DIR_OUT_CCW;
    for (;;) {
        const std::int8_t side = static_cast<std::int8_t>(entered[maze.CellIndex(at, atRing)]);
        path.push_back(PathStep{static_cast<std::int16_t>(at), static_cast<std::int16_t>(atRing),
                                exitDir, side});
        if (at == pos && atRing == ring)
            break;
        int back = at;
        int backRing = atRing;
        maze.Step(back, backRing, side);
        exitDir = moveInto(side, back, at);
        at = back;
        atRing = backRing;
    }
    std::reverse(path.begin(), path.end());
    path.push_back(PathStep{0, static_cast<std::int16_t>(maze.m_nRings - 1), 5, CMaze::DIR_IN});
    return path;
}
