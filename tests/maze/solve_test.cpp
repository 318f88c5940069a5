/*
 * Runs the path search on generated mazes and on bare grids, and checks the records it leaves in
 * m_path and m_nPathLen. SetRings comes first and Solve last, with Reset, Generate or both in
 * between. IsSolvedMaze holds the general rules; the other tests add repeatability, the entry side
 * of inward moves and the bounds of the search.
 */
#include "mazechecks.h"

#include "maze.h"
#include "mazesize.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

TEST(Solve, PathRunsFromTheStartCellToTheClosingStepBeyondTheExit) {
    auto maze = std::make_unique<CMaze>();
    for (int size = 1; size <= 9; ++size) {
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            maze->SetRings(RingsOfSize(size));
            maze->Reset();
            maze->Generate(seed * 40503u + 7);
            maze->Solve();
            ASSERT_TRUE(IsSolvedMaze(*maze)) << "size " << size << " seed " << seed;
        }
    }
}

TEST(Solve, SolvingTwiceGivesIdenticalRecords) {
    auto maze = std::make_unique<CMaze>();
    maze->SetRings(RingsOfSize(MAX_SIZE));
    maze->Generate(99);
    maze->Solve();
    // A copy of the whole maze, since the second Solve writes into the same m_path.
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
        maze->SetRings(RingsOfSize(MAX_SIZE));
        maze->Generate(seed);
        maze->Solve();
        for (int k = 0; k + 2 < maze->m_nPathLen; ++k) {
            const PathStep& from = maze->m_path[k];
            const PathStep& to = maze->m_path[k + 1];
            if (from.exitDir != CMaze::DIR_IN || maze->m_nSpan[to.ring] == maze->m_nSpan[from.ring])
                continue;
            // A cell's pos is its first unit: from span 4, pos 8 and pos 12 both lead into the
            // span 8 cell at pos 8, and only the first keeps its pos.
            const bool firstHalf = from.pos == to.pos;
            EXPECT_EQ(to.entrySide, firstHalf ? CMaze::DIR_OUT_CCW : CMaze::DIR_OUT_CW);
            (firstHalf ? sawFirstHalf : sawSecondHalf) = true;
        }
    }
    EXPECT_TRUE(sawFirstHalf && sawSecondHalf);
}

// Right after Reset every passage bit is clear and the passages form loops; the search must
// still end inside its array and without leaving the grid.
TEST(Solve, StaysInsideItsArrayOnAGridWithLoops) {
    for (int rings = 7; rings <= 23; rings += 2) {
        auto maze = std::make_unique<CMaze>();
        maze->SetRings(rings - 3);
        maze->Reset();
        maze->Solve();
        ASSERT_GE(maze->m_nPathLen, 2);
        // The one record beyond m_nCarveTarget leaves room for the closing step, which lies in the
        // outermost ring, rings - 1, and has exitDir 5.
        ASSERT_LE(maze->m_nPathLen, maze->m_nCarveTarget + 1);
        EXPECT_EQ(maze->m_path[maze->m_nPathLen - 1].ring, rings - 1);
        EXPECT_EQ(maze->m_path[maze->m_nPathLen - 1].exitDir, 5);
    }
}
