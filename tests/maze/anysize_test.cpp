/*
 * Checks the maze's polar grid over the range of ring counts, from generated and solved mazes down
 * to the bare geometry. The geometry tests need no carving: SetRings fixes the ring and unit
 * counts, and Reset must follow it before the spans or the carve target are read.
 */
#include "mazechecks.h"

#include "maze.h"
#include "mazesize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

TEST(AnySize, MazesOfAnyRingsArePerfectAndSolved) {
    auto maze = std::make_unique<CMaze>();
    for (const int rings : {1, 20, 21, 37, 38, 100, 500}) {
        const int seeds = rings >= 100 ? 3 : 25;
        for (int seed = 0; seed < seeds; ++seed) {
            // The unsigned product wraps modulo 2^32, which spreads the seeds; seed 0 gives 17.
            // The same object is remade each time, so state left by the previous maze would show.
            MakeMaze(*maze, MazeId{rings, static_cast<std::uint32_t>(seed) * 2654435761u + 17});
            maze->Solve();
            ASSERT_TRUE(IsGeneratedMaze(*maze)) << rings << " rings, seed " << seed;
            ASSERT_TRUE(IsSolvedMaze(*maze)) << rings << " rings, seed " << seed;
        }
    }
}

struct UnitsCase {
    int cellRings;
    int units;
};

TEST(AnySize, UnitsDoubleOnlyWhereTheBoundaryCellsWouldPassTwoRingWidths) {
    // With 37 cell rings the outer edge is at 40 widths, and 2 * pi * 40 / 128 = 1.96 fits; with
    // 38 it is 2.01, so the units double.
    const UnitsCase cases[] = {
        {1, 128}, {20, 128}, {37, 128}, {38, 256}, {78, 256}, {79, 512}, {100, 512}, {1000, 4096},
    };
    for (const UnitsCase& c : cases) {
        CMaze maze;
        maze.SetRings(c.cellRings);
        EXPECT_EQ(maze.m_nRings, c.cellRings + 3);
        EXPECT_EQ(maze.m_nUnits, c.units) << c.cellRings << " rings";
    }
}

// Whatever the units, every cell's outer arc lies between one and two ring widths (the ring's
// outer edge is ring + 1 widths from the centre), and spans at most halve from ring to ring.
TEST(AnySize, CellsStayBetweenOneAndTwoRingWidthsLong) {
    const double pi = std::numbers::pi;
    auto maze = std::make_unique<CMaze>();
    for (int cellRings = MIN_CELL_RINGS; cellRings <= MAX_CELL_RINGS; cellRings += 7) {
        maze->SetRings(cellRings);
        maze->Reset();
        for (int ring = 0; ring < maze->m_nRings; ++ring) {
            const int span = maze->m_nSpan[ring];
            const double arc = span * 2.0 * pi * (ring + 1) / maze->m_nUnits;
            ASSERT_LE(arc, 2.0) << cellRings << " rings, ring " << ring;
            // A one-unit cell is held to the upper bound only.
            if (span > 1) {
                ASSERT_GE(arc, 1.0) << cellRings << " rings, ring " << ring;
            }
            if (ring > 0) {
                ASSERT_TRUE(maze->m_nSpan[ring - 1] == span || maze->m_nSpan[ring - 1] == 2 * span);
            }
        }
    }
}

TEST(AnySize, TheNineSizesKeepTheirGrids) {
    const int targets[] = {80, 144, 208, 336, 464, 592, 720, 848, 1104};
    for (int size = MIN_SIZE; size <= MAX_SIZE; ++size) {
        CMaze maze;
        maze.SetRings(RingsOfSize(size));
        maze.Reset();
        EXPECT_EQ(maze.m_nRings, 2 * size + 5);
        EXPECT_EQ(maze.m_nUnits, 128);
        // Size 1 has 7 rings; its carvable rings 2 to 5 hold 16 + 16 + 16 + 32 = 80 cells.
        EXPECT_EQ(maze.m_nCarveTarget, targets[size - 1]);
    }
}
