#include "mazechecks.h"

#include "maze.h"
#include "mazesize.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The route of a perfect maze as a depth-first search finds it that tries the directions of
// each cell in code order and only refuses to turn straight back: the path Solve has always
// given, field for field.
std::vector<PathStep> depthFirstRoute(const CMaze& maze) {
    std::vector<PathStep> path{{static_cast<std::int16_t>(maze.m_nStartPos),
                                static_cast<std::int16_t>(maze.m_nStartRing), 0, CMaze::DIR_IN}};
    for (;;) {
        PathStep& current = path.back();
        if (current.pos == maze.m_nGoalPos && current.ring == maze.m_nGoalRing)
            break;
        const int dir = current.exitDir;
        if (dir > CMaze::DIR_IN) {
            path.pop_back();
            ++path.back().exitDir;
            continue;
        }
        if (maze.IsShut(current.pos, current.ring, dir)) {
            ++current.exitDir;
            continue;
        }
        int pos = current.pos;
        int ring = current.ring;
        maze.Step(pos, ring, dir);
        const std::size_t top = path.size() - 1;
        if (top > 0 && pos == path[top - 1].pos && ring == path[top - 1].ring) {
            ++current.exitDir;
            continue;
        }
        static constexpr std::int8_t kEntrySide[4] = {CMaze::DIR_CCW, CMaze::DIR_IN, CMaze::DIR_IN,
                                                      CMaze::DIR_CW};
        const std::int8_t entrySide =
            dir == CMaze::DIR_IN ? (current.pos == pos ? CMaze::DIR_OUT_CCW : CMaze::DIR_OUT_CW)
                                 : kEntrySide[dir];
        path.push_back(PathStep{static_cast<std::int16_t>(pos), static_cast<std::int16_t>(ring), 0,
                                entrySide});
    }
    path.back().exitDir = CMaze::DIR_OUT_CCW;
    path.push_back(PathStep{static_cast<std::int16_t>(maze.m_nGoalPos),
                            static_cast<std::int16_t>(maze.m_nRings - 1), 5, CMaze::DIR_IN});
    return path;
}

} // namespace

TEST(Solve, PathRunsFromTheStartCellToTheClosingStepBeyondTheExit) {
    auto maze = std::make_unique<CMaze>();
    for (int size = 1; size <= 9; ++size) {
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            MakeMaze(*maze, MazeId{RingsOfSize(size), seed * 40503u + 7});
            maze->Solve();
            ASSERT_TRUE(IsSolvedMaze(*maze)) << "size " << size << " seed " << seed;
        }
    }
}

// On a perfect maze the one route, record for record, whatever search finds it.
TEST(Solve, OnAPerfectMazeThePathIsTheDepthFirstSearchsRecordForRecord) {
    auto maze = std::make_unique<CMaze>();
    for (const int rings : {1, 2, 4, 12, 20, 33, 120}) {
        for (std::uint32_t seed = 0; seed < 60; ++seed) {
            MakeMaze(*maze, MazeId{rings, seed * 2246822519u + 3});
            maze->Solve();
            const std::vector<PathStep> expected = depthFirstRoute(*maze);
            ASSERT_EQ(maze->m_nPathLen, static_cast<int>(expected.size()))
                << rings << " rings, seed " << seed;
            ASSERT_EQ(std::memcmp(maze->m_path.data(), expected.data(),
                                  sizeof(PathStep) * expected.size()),
                      0)
                << rings << " rings, seed " << seed;
        }
    }
}

TEST(Solve, SolvingTwiceGivesIdenticalRecords) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{RingsOfSize(MAX_SIZE), 99});
    maze->Solve();
    const auto first = std::make_unique<CMaze>(*maze);
    maze->Solve();
    EXPECT_EQ(maze->m_nPathLen, first->m_nPathLen);
    EXPECT_EQ(
        std::memcmp(maze->m_path.data(), first->m_path.data(), sizeof(PathStep) * maze->m_nPathLen),
        0);
}

TEST(Solve, InwardMovesNameTheHalfTheyCameFrom) {
    // Find mazes whose path moves inward into a cell twice as wide, from either half.
    auto maze = std::make_unique<CMaze>();
    bool sawFirstHalf = false;
    bool sawSecondHalf = false;
    for (std::uint32_t seed = 0; seed < 200 && !(sawFirstHalf && sawSecondHalf); ++seed) {
        MakeMaze(*maze, MazeId{RingsOfSize(MAX_SIZE), seed});
        maze->Solve();
        for (int k = 0; k + 2 < maze->m_nPathLen; ++k) {
            const PathStep& from = maze->m_path[k];
            const PathStep& to = maze->m_path[k + 1];
            if (from.exitDir != CMaze::DIR_IN || maze->m_nSpan[to.ring] == maze->m_nSpan[from.ring])
                continue;
            const bool firstHalf = from.pos == to.pos;
            EXPECT_EQ(to.entrySide, firstHalf ? CMaze::DIR_OUT_CCW : CMaze::DIR_OUT_CW);
            (firstHalf ? sawFirstHalf : sawSecondHalf) = true;
        }
    }
    EXPECT_TRUE(sawFirstHalf && sawSecondHalf);
}

// Right after Reset every passage bit is clear, so the passages form loops everywhere: the path
// is then a shortest route through them.
TEST(Solve, OnAnEmptyGridThePathIsAShortestRoute) {
    for (int rings = 7; rings <= 23; rings += 2) {
        auto maze = std::make_unique<CMaze>();
        maze->SetRings(rings - 3);
        maze->Reset();
        maze->Solve();
        ASSERT_TRUE(IsSolvedMaze(*maze)) << rings;
        EXPECT_EQ(maze->m_nPathLen - 1, ShortestRouteCells(*maze, maze->m_nStartPos, 2)) << rings;
    }
}

// The passage into the exit cell closed on both sides: the start cell is cut off from the exit.
TEST(Solve, WithoutARouteOutThePathIsTheStartCellAndTheClosingStep) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{RingsOfSize(4), 5});
    maze->Solve();
    const int len = maze->m_nPathLen;
    const PathStep before = maze->m_path[len - 3];
    const PathStep exitCell = maze->m_path[len - 2];
    maze->m_cell[before.ring][before.pos] |= 0x20 << before.exitDir;
    maze->m_cell[exitCell.ring][exitCell.pos] |= 0x20 << exitCell.entrySide;
    maze->Solve();
    ASSERT_EQ(maze->m_nPathLen, 2);
    EXPECT_EQ(maze->m_path[0].pos, maze->m_nStartPos);
    EXPECT_EQ(maze->m_path[0].ring, 2);
    EXPECT_EQ(maze->m_path[0].exitDir, CMaze::DIR_OUT_CCW);
    EXPECT_EQ(maze->m_path[1].ring, maze->m_nRings - 1);
    EXPECT_EQ(maze->m_path[1].exitDir, 5);
}
