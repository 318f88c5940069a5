/*
 * Verifies mazes and solution paths for the tests, and works out route lengths by plain searches
 * to compare against. Nearly everything rests on carvableCells, which lists the cells, and
 * neighbour, which says what lies across a side whether or not it is shut; the searches combine
 * neighbour with IsShut to follow passages. The checks return at the first broken rule with a
 * message that places it. Cells are pairs of first unit and ring, so a position inside a cell must
 * be rounded down before it is compared or looked up.
 */
#include "mazechecks.h"

#include "maze.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace {

using Cell = std::pair<int, int>; // (pos, ring)

// Rings 0 and 1 are the centre and the last ring is the boundary, so none of them holds cells. The
// order is ring by ring outward, then by position, and GridEdges numbers the cells by it. Seven
// rings give 16 + 16 + 16 + 32 = 80 cells.
std::vector<Cell> carvableCells(const CMaze& maze) {
    std::vector<Cell> cells;
    for (int ring = 2; ring <= maze.m_nRings - 2; ++ring) {
        for (int pos = 0; pos < maze.m_nUnits; pos += maze.m_nSpan[ring])
            cells.emplace_back(pos, ring);
    }
    return cells;
}

// Tests one bit over a run of units, since walls along a ring and the UNVISITED mark are stored in
// each unit that a cell covers.
bool allUnits(const CMaze& maze, int first, int count, int ring, int bit, bool set) {
    for (int u = first; u < first + count; ++u) {
        if (bool(maze.m_cell[ring][u] & bit) != set)
            return false;
    }
    return true;
}

// The neighbour across direction dir, or nothing where dir names no cell of the maze proper.
bool neighbour(const CMaze& maze, Cell cell, int dir, Cell& out) {
    // These are copies, which Step then changes into the neighbour's place; out is written only
    // when the function returns true.
    auto [pos, ring] = cell;
    if (dir == CMaze::DIR_IN && ring == 2)
        return false;
    if (dir != CMaze::DIR_IN && dir != CMaze::DIR_CW && dir != CMaze::DIR_CCW &&
        ring == maze.m_nRings - 2)
        return false;
    // With equal spans both outward moves reach the same cell. Counting it under DIR_OUT_CCW alone
    // keeps a passage from being counted twice, and it means the DIR_OUT_CW side must stay shut
    // there.
    if (dir == CMaze::DIR_OUT_CW && maze.m_nSpan[ring] == maze.m_nSpan[ring + 1])
        return false;
    maze.Step(pos, ring, dir);
    out = {pos, ring};
    return true;
}

// Names the side of the neighbour that faces back to from. For an inward move it depends on which
// half of the inner cell from touches: (8, 5) and (12, 5) both lead in to (8, 4), the first lying
// at its DIR_OUT_CCW side, the second at DIR_OUT_CW. An inward move needs a ring above 2, as there
// is no inner cell otherwise.
int oppositeSide(const CMaze& maze, Cell from, int dir) {
    switch (dir) {
    case CMaze::DIR_CW:
        return CMaze::DIR_CCW;
    case CMaze::DIR_CCW:
        return CMaze::DIR_CW;
    case CMaze::DIR_OUT_CW:
    case CMaze::DIR_OUT_CCW:
        return CMaze::DIR_IN;
    default: {
        Cell inner;
        neighbour(maze, from, dir, inner);
        return inner.first == from.first ? CMaze::DIR_OUT_CCW : CMaze::DIR_OUT_CW;
    }
    }
}

} // namespace

namespace {

// Checks the bits of each cell first, then the walls between rings, the number of passages,
// reachability and finally the two openings. With tree set, loops are refused; without it, extra
// passages are accepted.
testing::AssertionResult checkGeneratedMaze(const CMaze& maze, bool tree) {
    const int lastRing = maze.m_nRings - 1;
    if (maze.m_nCarved != maze.m_nCarveTarget)
        return testing::AssertionFailure()
               << "carved " << maze.m_nCarved << " of " << maze.m_nCarveTarget;
    const auto cells = carvableCells(maze);
    if (int(cells.size()) != maze.m_nCarveTarget)
        return testing::AssertionFailure() << "carve target is not the number of cells";

    // Counts a passage once from each of its two cells.
    int openSides = 0;
    for (const Cell& cell : cells) {
        const auto [pos, ring] = cell;
        const int span = maze.m_nSpan[ring];
        const int word = maze.m_cell[ring][pos];
        if (!allUnits(maze, pos, span, ring, CMaze::UNVISITED, false))
            return testing::AssertionFailure() << "unvisited cell (" << pos << ", " << ring << ")";
        for (int u = pos; u < pos + span; ++u) {
            // Only the low ten bits may remain in use once the maze is carved.
            if (maze.m_cell[ring][u] & ~0x3FF)
                return testing::AssertionFailure() << "stray high bits at " << u << ", " << ring;
            // The five side bits and WALL_CCW belong to the cell as a whole and are kept on its
            // first unit; WALL_CW is kept on its last.
            if (u != pos && (maze.m_cell[ring][u] & (0x3E0 | CMaze::WALL_CCW)))
                return testing::AssertionFailure() << "first-unit bits off the first unit";
            if (u != pos + span - 1 && (maze.m_cell[ring][u] & CMaze::WALL_CW))
                return testing::AssertionFailure() << "WALL_CW off the last unit";
        }
        for (int dir = 0; dir <= 4; ++dir) {
            const bool shut = maze.IsShut(pos, ring, dir);
            Cell other;
            if (!neighbour(maze, cell, dir, other)) {
                // A side without a neighbour has to stay shut, which includes the inner side of
                // ring 2 and the outer sides of the last carvable ring. The entrance and exit are
                // therefore opened in the wall bits alone.
                if (!shut)
                    return testing::AssertionFailure() << "passage out of the maze at (" << pos
                                                       << ", " << ring << ") dir " << dir;
                continue;
            }
            if (!shut) {
                ++openSides;
                if (maze.IsShut(other.first, other.second, oppositeSide(maze, cell, dir)))
                    return testing::AssertionFailure()
                           << "one-sided passage at (" << pos << ", " << ring << ") dir " << dir;
            }
        }
        if (bool(word & CMaze::WALL_CCW) != bool(word & CMaze::SHUT_CCW))
            return testing::AssertionFailure() << "WALL_CCW disagrees at " << pos << ", " << ring;
        // Adding m_nUnits keeps the remainder from going negative: for pos 0 and 128 units the
        // unit before is 127.
        const int before = (pos - 1 + maze.m_nUnits) % maze.m_nUnits;
        if (bool(word & CMaze::WALL_CCW) != bool(maze.m_cell[ring][before] & CMaze::WALL_CW))
            return testing::AssertionFailure()
                   << "WALL_CW mirror broken at " << pos << ", " << ring;
        // The start cell is the one exception to WALL_IN following SHUT_IN: its inner wall is open
        // as the entrance while its side bit stays set.
        const bool isStart = ring == 2 && pos == maze.m_nStartPos;
        const bool wantInnerWall = isStart ? false : bool(word & CMaze::SHUT_IN);
        if (!allUnits(maze, pos, span, ring, CMaze::WALL_IN, wantInnerWall))
            return testing::AssertionFailure() << "WALL_IN disagrees at " << pos << ", " << ring;
    }
    // Starts at ring 1 because ring 0 carries WALL_OUT with no WALL_IN opposite it in ring 1, as
    // the last loop below requires.
    for (int ring = 1; ring < lastRing; ++ring) {
        for (int u = 0; u < maze.m_nUnits; ++u) {
            if (bool(maze.m_cell[ring][u] & CMaze::WALL_OUT) !=
                bool(maze.m_cell[ring + 1][u] & CMaze::WALL_IN))
                return testing::AssertionFailure()
                       << "WALL_OUT mirror broken at " << u << ", " << ring;
        }
    }
    // A tree of n cells has n - 1 passages, seen from both sides: 80 cells need 2 * 79 = 158 open
    // sides. This count and the search below together prove a spanning tree, since either alone
    // would let a loop beside a cut-off part, or a loop in a connected maze, go through.
    if (tree ? openSides != 2 * (maze.m_nCarveTarget - 1)
             : openSides < 2 * (maze.m_nCarveTarget - 1))
        return testing::AssertionFailure()
               << openSides / 2 << " passages for " << maze.m_nCarveTarget << " cells";

    // Every cell reachable from the start through open passages.
    std::vector<bool> seen(std::size_t(maze.m_nRings) * maze.m_nUnits);
    const auto firstVisit = [&](Cell cell) {
        const std::size_t index = std::size_t(cell.second) * maze.m_nUnits + cell.first;
        const bool first = !seen[index];
        seen[index] = true;
        return first;
    };
    firstVisit({maze.m_nStartPos, 2});
    int reached = 1;
    std::vector<Cell> todo{{maze.m_nStartPos, 2}};
    while (!todo.empty()) {
        const Cell cell = todo.back();
        todo.pop_back();
        for (int dir = 0; dir <= 4; ++dir) {
            Cell other;
            if (!maze.IsShut(cell.first, cell.second, dir) && neighbour(maze, cell, dir, other) &&
                firstVisit(other)) {
                todo.push_back(other);
                ++reached;
            }
        }
    }
    if (reached != maze.m_nCarveTarget)
        return testing::AssertionFailure() << "only " << reached << " cells reachable";

    // Entrance: one ring-2 cell open to the centre. Exit: from a cell of the last carvable ring
    // through the boundary's units m_nGoalPos .. m_nGoalPos + span - 1.
    const int startSpan = maze.m_nSpan[2];
    if (maze.m_nStartRing != 2 || maze.m_nStartPos % startSpan != 0)
        return testing::AssertionFailure()
               << "start cell (" << maze.m_nStartPos << ", " << maze.m_nStartRing << ")";
    // The exit cell must be named by its first unit, within the ring.
    if (maze.m_nGoalRing != lastRing - 1 || maze.m_nGoalPos < 0 ||
        maze.m_nGoalPos >= maze.m_nUnits || maze.m_nGoalPos % maze.m_nSpan[lastRing - 1] != 0)
        return testing::AssertionFailure()
               << "exit cell (" << maze.m_nGoalPos << ", " << maze.m_nGoalRing << ")";
    for (int u = 0; u < maze.m_nUnits; ++u) {
        const bool entrance = u >= maze.m_nStartPos && u < maze.m_nStartPos + startSpan;
        if (bool(maze.m_cell[1][u] & CMaze::WALL_OUT) == entrance)
            return testing::AssertionFailure() << "centre wall wrong at unit " << u;
        // The exit is as wide as a boundary cell, which can be narrower than the cell it leaves.
        // With 11 rings the exit cell in ring 9 has 4 units, but the gap in ring 10 has 2.
        const bool exit = u >= maze.m_nGoalPos && u < maze.m_nGoalPos + maze.m_nSpan[lastRing];
        if (maze.m_cell[lastRing][u] != (exit ? 0 : CMaze::WALL_IN))
            return testing::AssertionFailure() << "boundary wrong at unit " << u;
        // Ring 0 must hold WALL_OUT and nothing else, and ring 1 nothing but WALL_OUT.
        if (maze.m_cell[0][u] != CMaze::WALL_OUT || (maze.m_cell[1][u] & ~CMaze::WALL_OUT))
            return testing::AssertionFailure() << "centre holds more than walls at " << u;
    }
    return testing::AssertionSuccess();
}

} // namespace

testing::AssertionResult IsGeneratedMaze(const CMaze& maze) {
    return checkGeneratedMaze(maze, true);
}

// Accepts mazes with loops, as long as all cells can be reached.
testing::AssertionResult IsConnectedMaze(const CMaze& maze) {
    return checkGeneratedMaze(maze, false);
}

// Breadth-first search to the exit cell, counting cells and not moves: a start on the exit cell
// gives 1, its direct neighbour 2. Returns -1 when no open route leads there.
int ShortestRouteCells(const CMaze& maze, int pos, int ring) {
    pos -= pos % maze.m_nSpan[ring];
    std::map<Cell, int> distance{{{pos, ring}, 1}};
    std::deque<Cell> todo{{pos, ring}};
    while (!todo.empty()) {
        const Cell cell = todo.front();
        todo.pop_front();
        if (cell == Cell{maze.m_nGoalPos, maze.m_nGoalRing})
            return distance[cell];
        for (int dir = 0; dir <= 4; ++dir) {
            Cell other;
            // emplace succeeds only for a cell not met before. Cells are taken in order of
            // distance, so the first value stored is the shortest.
            if (!maze.IsShut(cell.first, cell.second, dir) && neighbour(maze, cell, dir, other) &&
                distance.emplace(other, distance[cell] + 1).second)
                todo.push_back(other);
        }
    }
    return -1;
}

// Checks that m_path runs from the start cell through open passages to the exit without using a
// cell twice. It does not ask for the shortest route; in a maze with loops that has to be compared
// separately, for example with ShortestRouteCells.
testing::AssertionResult IsSolvedMaze(const CMaze& maze) {
    const int len = maze.m_nPathLen;
    // A path crosses all m_nRings - 3 carvable rings and ends with a closing step on the boundary,
    // so m_nRings - 2 is the least. The most is every cell plus that step: 5 to 81 for seven rings
    // with 80 cells.
    if (len < maze.m_nRings - 2 || len > maze.m_nCarveTarget + 1)
        return testing::AssertionFailure() << "path length " << len;
    const PathStep& first = maze.m_path[0];
    if (first.pos != maze.m_nStartPos || first.ring != 2 || first.entrySide != CMaze::DIR_IN)
        return testing::AssertionFailure() << "path does not start at the start cell";
    const PathStep& exitCell = maze.m_path[len - 2];
    if (exitCell.pos != maze.m_nGoalPos || exitCell.ring != maze.m_nGoalRing ||
        exitCell.exitDir != CMaze::DIR_OUT_CCW)
        return testing::AssertionFailure() << "path does not leave through the exit cell";
    // The closing step stands on the boundary, outside the cells. Its exitDir of 5 is none of the
    // directions 0 to 4 and marks the end.
    const PathStep& closing = maze.m_path[len - 1];
    if (closing.pos != maze.m_nGoalPos || closing.ring != maze.m_nRings - 1 ||
        closing.exitDir != 5 || closing.entrySide != CMaze::DIR_IN)
        return testing::AssertionFailure() << "no closing step";
    std::vector<bool> seen(std::size_t(maze.m_nRings) * maze.m_nUnits);
    for (int k = 0; k + 1 < len; ++k) {
        const PathStep& step = maze.m_path[k];
        const Cell cell{step.pos, step.ring};
        const std::size_t index = std::size_t(step.ring) * maze.m_nUnits + step.pos;
        const bool again = seen[index];
        seen[index] = true;
        if (again)
            return testing::AssertionFailure()
                   << "cell " << step.pos << ", " << step.ring << " twice";
        // The last move is left out because it goes through the exit, where the side bit stays
        // shut although the wall is open.
        if (k + 2 < len && maze.IsShut(step.pos, step.ring, step.exitDir))
            return testing::AssertionFailure() << "step " << k << " crosses a shut passage";
        int pos = step.pos;
        int ring = step.ring;
        maze.Step(pos, ring, step.exitDir);
        const PathStep& next = maze.m_path[k + 1];
        if (pos != next.pos || ring != next.ring)
            return testing::AssertionFailure() << "step " << k + 1 << " is not the neighbour";
        // The closing step's entry side was checked above, and oppositeSide is meant for moves
        // between cells.
        if (k + 2 < len && next.entrySide != oppositeSide(maze, cell, step.exitDir))
            return testing::AssertionFailure() << "entry side of step " << k + 1;
    }
    return testing::AssertionSuccess();
}

// Lists each pair of adjoining cells once, whether a wall stands between them or not. An edge
// holds both cell numbers, then the place and direction from which it is crossed. Seven rings give
// 80 clockwise edges and 16 + 16 + 32 outward ones, 144 in all.
std::vector<GridEdge> GridEdges(const CMaze& maze) {
    const std::vector<Cell> cells = carvableCells(maze);
    std::map<Cell, int> number;
    for (std::size_t i = 0; i < cells.size(); ++i)
        number[cells[i]] = static_cast<int>(i);
    std::vector<GridEdge> edges;
    for (const Cell& cell : cells) {
        // The counterclockwise and inward moves would give the same pairs again from the other
        // cell.
        for (const int dir : {CMaze::DIR_CW, CMaze::DIR_OUT_CW, CMaze::DIR_OUT_CCW}) {
            Cell other;
            if (neighbour(maze, cell, dir, other))
                edges.push_back({number[cell], number[other], cell.first, cell.second, dir});
        }
    }
    return edges;
}

// Counts the ways out of a cell, with the entrance and exit included, so a start cell with one
// passage gives 2 and is no dead end. pos must be the cell's first unit to match m_nStartPos or
// m_nGoalPos.
int Openings(const CMaze& maze, int pos, int ring) {
    int open = 0;
    for (int dir = 0; dir <= 4; ++dir) {
        Cell other;
        if (neighbour(maze, {pos, ring}, dir, other) && !maze.IsShut(pos, ring, dir))
            ++open;
    }
    if (pos == maze.m_nStartPos && ring == maze.m_nStartRing)
        ++open;
    if (pos == maze.m_nGoalPos && ring == maze.m_nGoalRing)
        ++open;
    return open;
}

// Searches from every cell in turn and keeps the greatest distance met. The result counts cells,
// one more than the moves, and cells that no route joins add nothing.
int LongestShortestRouteCells(const CMaze& maze) {
    int longest = 0;
    for (const Cell& from : carvableCells(maze)) {
        std::map<Cell, int> distance{{from, 1}};
        std::deque<Cell> todo{from};
        while (!todo.empty()) {
            const Cell cell = todo.front();
            todo.pop_front();
            longest = std::max(longest, distance[cell]);
            for (int dir = 0; dir <= 4; ++dir) {
                Cell other;
                if (neighbour(maze, cell, dir, other) &&
                    !maze.IsShut(cell.first, cell.second, dir) &&
                    distance.emplace(other, distance[cell] + 1).second)
                    todo.push_back(other);
            }
        }
    }
    return longest;
}

// Distances in moves from the cell holding pos, so that cell itself has 0. The result is indexed
// by ring * m_nUnits + first unit; cells that cannot be reached keep -1, as do entries that are
// not the first unit of a cell. The search also uses -1 as its mark for cells not yet met.
std::vector<int> PlainDistances(const CMaze& maze, int pos, int ring) {
    std::vector<int> distance(std::size_t(maze.m_nRings) * maze.m_nUnits, -1);
    const auto at = [&](Cell cell) -> int& {
        return distance[std::size_t(cell.second) * maze.m_nUnits + cell.first];
    };
    const Cell from{pos - pos % maze.m_nSpan[ring], ring};
    at(from) = 0;
    std::deque<Cell> todo{from};
    while (!todo.empty()) {
        const Cell cell = todo.front();
        todo.pop_front();
        for (int dir = 0; dir <= 4; ++dir) {
            Cell other;
            if (!maze.IsShut(cell.first, cell.second, dir) && neighbour(maze, cell, dir, other) &&
                at(other) < 0) {
                at(other) = at(cell) + 1;
                todo.push_back(other);
            }
        }
    }
    return distance;
}
