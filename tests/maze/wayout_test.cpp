#include "wayout.h"

#include "generatedmaze.h"
#include "mazechecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

bool sameStep(const PathStep& a, const PathStep& b) {
    return a.pos == b.pos && a.ring == b.ring && a.exitDir == b.exitDir &&
           a.entrySide == b.entrySide;
}

} // namespace

// From any cell of the solution the way out is the rest of the solution; from the start cell it
// is the whole of it.
TEST(WayOut, FromACellOfTheSolutionItIsTheRestOfIt) {
    for (const int rings : {1, 4, 20, 57}) {
        SCOPED_TRACE(rings);
        const auto maze = SolvedMaze(rings, 21);
        const int length = maze->m_nPathLen;
        for (int k = 0; k < length - 1; k += 1 + length / 7) {
            const PathStep& from = maze->m_path[k];
            const std::vector<PathStep> way = WayOut(*maze, from.pos + 0, from.ring);
            ASSERT_EQ(static_cast<int>(way.size()), length - k);
            for (int i = 1; i < length - k; ++i)
                ASSERT_TRUE(sameStep(way[i], maze->m_path[k + i])) << "record " << i;
            EXPECT_EQ(way[0].exitDir, maze->m_path[k].exitDir);
        }
    }
}

// From a dead end the way first goes back to the solution, then follows it; every step goes
// through an open passage.
TEST(WayOut, FromADeadEndItLeadsBackToTheSolutionAndOut) {
    const auto maze = SolvedMaze(30, 8);
    int checked = 0;
    for (int ring = 2; ring <= maze->m_nRings - 2; ring += 5) {
        for (int pos = 0; pos < maze->m_nUnits; pos += maze->m_nSpan[ring] * 3) {
            const std::vector<PathStep> way = WayOut(*maze, pos + maze->m_nSpan[ring] - 1, ring);
            ASSERT_GE(way.size(), 2u);
            EXPECT_EQ(way.front().ring, ring);
            EXPECT_EQ(way[way.size() - 2].ring, maze->m_nGoalRing);
            EXPECT_EQ(way[way.size() - 2].pos, maze->m_nGoalPos);
            EXPECT_EQ(way.back().ring, maze->m_nRings - 1);
            for (std::size_t i = 0; i + 2 < way.size(); ++i) {
                ASSERT_EQ(maze->IsShut(way[i].pos, way[i].ring, way[i].exitDir), 0);
                int p = way[i].pos, r = way[i].ring;
                maze->Step(p, r, way[i].exitDir);
                ASSERT_EQ(p, way[i + 1].pos);
                ASSERT_EQ(r, way[i + 1].ring);
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
    // The maze's own path is untouched.
    const auto again = SolvedMaze(30, 8);
    EXPECT_EQ(maze->m_nPathLen, again->m_nPathLen);
}

TEST(WayOut, OutsideTheCarvableRingsThereIsNone) {
    const auto maze = SolvedMaze(4, 2);
    EXPECT_TRUE(WayOut(*maze, 0, 0).empty());
    EXPECT_TRUE(WayOut(*maze, 0, 1).empty());
    EXPECT_TRUE(WayOut(*maze, 0, maze->m_nRings - 1).empty());
    EXPECT_EQ(WayOut(*maze, maze->m_nGoalPos, maze->m_nGoalRing).size(), 2u); // the exit cell
}

// Passages opened at random through the walls of a perfect maze make loops. From the start and
// from cells all over the maze the way out is then as short as a plain breadth-first search says,
// and every step goes through an open passage.
TEST(WayOut, WithLoopsItIsAShortestRoute) {
    std::mt19937 random(11);
    for (const int rings : {2, 12, 40}) {
        for (std::uint32_t seed = 0; seed < 12; ++seed) {
            SCOPED_TRACE(testing::Message() << rings << " rings, seed " << seed);
            auto maze = SolvedMaze(rings, seed);
            const int walls = maze->m_nCarveTarget / 4;
            for (int k = 0; k < walls; ++k) {
                int ring = 2 + static_cast<int>(random() % (maze->m_nRings - 3));
                int pos = static_cast<int>(random() % maze->m_nUnits);
                const int dir = ring == maze->m_nRings - 2
                                    ? (random() % 2 ? CMaze::DIR_CW : CMaze::DIR_CCW)
                                    : CMaze::DIR_OUT_CCW;
                maze->Carve(pos, ring, dir);
            }
            maze->Solve();
            ASSERT_TRUE(IsSolvedMaze(*maze));
            ASSERT_EQ(maze->m_nPathLen - 1, ShortestRouteCells(*maze, maze->m_nStartPos, 2));
            for (int ring = 2; ring <= maze->m_nRings - 2; ring += 3) {
                const int pos = static_cast<int>(random() % maze->m_nUnits);
                const std::vector<PathStep> way = WayOut(*maze, pos, ring);
                ASSERT_EQ(static_cast<int>(way.size()) - 1, ShortestRouteCells(*maze, pos, ring));
                for (std::size_t i = 0; i + 2 < way.size(); ++i) {
                    ASSERT_EQ(maze->IsShut(way[i].pos, way[i].ring, way[i].exitDir), 0);
                    int p = way[i].pos, r = way[i].ring;
                    maze->Step(p, r, way[i].exitDir);
                    ASSERT_EQ(p, way[i + 1].pos);
                    ASSERT_EQ(r, way[i + 1].ring);
                }
            }
        }
    }
}
