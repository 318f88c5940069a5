/*
 * Checks maze generation by making mazes from known seeds and judging them in two ways. Some tests
 * inspect the finished maze: its structure through IsGeneratedMaze, its cell count, its exit
 * width, or whether two seeds gave the same cells. The others replay the hunt cell by cell in
 * generateStepByStep and demand the same m_cell and m_nStartPos from MakeMaze. That comparison
 * holds only while both use their random numbers in the same order, so a change to the order of
 * draws must be made on both sides.
 */
#include "mazechecks.h"

#include "maze.h"
#include "mazesize.h"
#include "random.h"

#include <gtest/gtest.h>

#include <cstring>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace {

std::unique_ptr<CMaze> generated(int size, std::uint32_t seed) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{RingsOfSize(size), seed});
    return maze;
}

} // namespace

TEST(Generate, EveryMazeOfEverySizeIsASpanningTreeWithEntranceAndExit) {
    // Cells per size, from the spans of the carvable rings. Size 1 has rings 2 to 5: three rings
    // of 128 / 8 = 16 cells and one of 128 / 4 = 32, so 80. Each further size adds two rings; size
    // 2 gains 2 * 32 and reaches 144.
    const int targets[] = {80, 144, 208, 336, 464, 592, 720, 848, 1104};
    for (int size = 1; size <= 9; ++size) {
        for (std::uint32_t seed = 0; seed < 400; ++seed) {
            // The product wraps modulo 2^32; the factor is odd, so the 400 seeds stay distinct.
            auto maze = generated(size, seed * 2654435761u);
            ASSERT_EQ(maze->m_nCarveTarget, targets[size - 1]);
            ASSERT_TRUE(IsGeneratedMaze(*maze)) << "size " << size << " seed " << seed;
        }
    }
}

// The exit leads from the last carvable ring's cell at unit 0 through the boundary's first units.
TEST(Generate, ExitWidthFollowsTheBoundarySpan) {
    // The open width is the span of the boundary ring: size 3 has 11 rings, so its boundary is
    // ring 10, with a span of 2.
    const int exitUnits[] = {4, 4, 2, 2, 2, 2, 2, 1, 1};
    for (int size = 1; size <= 9; ++size) {
        auto maze = generated(size, 11);
        const int boundary = maze->m_nRings - 1;
        EXPECT_EQ(maze->m_nGoalPos, 0);
        EXPECT_EQ(maze->m_nGoalRing, boundary - 1);
        int open = 0;
        while (open < 128 && !maze->HasWallIn(open, boundary))
            ++open;
        EXPECT_EQ(open, exitUnits[size - 1]) << "size " << size;
    }
}

TEST(Generate, SameSeedGivesTheSameMaze) {
    auto a = generated(9, 123456789);
    auto b = generated(9, 123456789);
    auto c = generated(9, 123456790);
    EXPECT_EQ(a->m_cell, b->m_cell);
    EXPECT_EQ(a->m_nStartPos, b->m_nStartPos);
    EXPECT_NE(a->m_cell, c->m_cell);
}

// Mazes made on several threads at once are each the maze of their seed: the generator's
// sequence is not shared between threads.
TEST(Generate, ThreadsMakeTheMazesOfTheirSeeds) {
    constexpr int kThreads = 4;
    constexpr int kRings = 60;
    std::vector<std::unique_ptr<CMaze>> made(kThreads);
    // Holds the threads until all have allocated their maze, so that the MakeMaze calls overlap.
    std::latch ready(kThreads);
    {
        // The jthreads join at the end of this block, so the comparison below reads finished
        // mazes.
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&made, &ready, t] {
                made[std::size_t(t)] = std::make_unique<CMaze>();
                ready.arrive_and_wait();
                for (int round = 0; round < 4; ++round)
                    MakeMaze(*made[std::size_t(t)], MazeId{kRings, std::uint32_t(t)});
            });
        }
    }
    for (int t = 0; t < kThreads; ++t) {
        CMaze alone;
        MakeMaze(alone, MazeId{kRings, std::uint32_t(t)});
        EXPECT_EQ(made[std::size_t(t)]->m_cell, alone.m_cell) << t;
    }
}

TEST(Generate, EveryBitOfTheSeedChangesTheMaze) {
    const std::uint32_t seeds[] = {0, 1, 42, 123456789, 0x7FFFFFFF, 0xFFFFFFFF};
    for (const std::uint32_t seed : seeds) {
        const auto maze = generated(9, seed);
        for (int bit = 0; bit < 32; ++bit) {
            const auto flipped = generated(9, seed ^ (std::uint32_t{1} << bit));
            EXPECT_NE(maze->m_cell, flipped->m_cell) << "seed " << seed << ", bit " << bit;
        }
    }
}

TEST(Generate, TwoClockSeededMazesInOneSecondDiffer) {
    const std::uint32_t first = CMaze::ClockSeed();
    const std::uint32_t second = CMaze::ClockSeed();
    EXPECT_NE(first, second);
    auto a = std::make_unique<CMaze>();
    auto b = std::make_unique<CMaze>();
    a->SetRings(RingsOfSize(MAX_SIZE));
    b->SetRings(RingsOfSize(MAX_SIZE));
    a->Reset();
    b->Reset();
    a->Generate();
    b->Generate();
    EXPECT_NE(a->m_cell, b->m_cell);
}

TEST(Hunt, ScanWrapsFromTheOutermostCarvableRingToRingTwo) {
    auto maze = std::make_unique<CMaze>();
    maze->SetRings(4);
    maze->InitWalls();
    // SetRings(4) gives seven rings, of which 2 to 5 are carvable. Ring 5 has a span of 4, so 124
    // is its last cell.
    int pos = 124;
    int ring = 5;
    maze->Advance(pos, ring);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(ring, 2);
    pos = 120;
    ring = 2;
    maze->Advance(pos, ring);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(ring, 3);
}

namespace {

// Hunt-and-kill exactly as the procedure reads: a hunt tests cell after cell in scan order.
void generateStepByStep(CMaze& maze, std::uint32_t seed) {
    SeedRandom(seed);
    maze.InitWalls();
    for (int u = 0; u < maze.m_nSpan[2]; ++u)
        maze.m_cell[2][u] &= ~CMaze::UNVISITED;
    maze.m_nCarved = 1;
    while (maze.m_nCarved < maze.m_nCarveTarget) {
        // The unit is drawn before the ring, and the order matters for the comparison. With seven
        // rings the second draw gives NextRandom() % 4 + 2, a ring from 2 to 5; pos then drops to
        // the first unit of its cell.
        int pos = NextRandom() % maze.m_nUnits;
        int ring = NextRandom() % (maze.m_nRings - 3) + 2;
        pos -= pos % maze.m_nSpan[ring];
        // This ends because, while cells are left to carve, some visited cell borders an unvisited
        // one.
        while ((maze.m_cell[ring][pos] & CMaze::UNVISITED) || !maze.HasOpenNeighbor(pos, ring))
            maze.Advance(pos, ring);
        // Carve moves pos and ring into the new cell, so the walk goes on from there until no
        // unvisited neighbour is left.
        while (maze.HasOpenNeighbor(pos, ring)) {
            int dir = 0;
            maze.ChooseDirection(pos, ring, dir);
            maze.Carve(pos, ring, dir);
            ++maze.m_nCarved;
        }
    }
    const int r = NextRandom() % maze.m_nUnits;
    maze.m_nStartPos = r - r % maze.m_nSpan[2];
    // A wall between rings is stored twice, as WALL_IN outside and WALL_OUT inside, so both copies
    // are cleared.
    for (int u = maze.m_nStartPos; u < maze.m_nStartPos + maze.m_nSpan[2]; ++u) {
        maze.m_cell[2][u] &= ~CMaze::WALL_IN;
        maze.m_cell[1][u] &= ~CMaze::WALL_OUT;
    }
    for (int u = 0; u < maze.m_nSpan[maze.m_nRings - 1]; ++u) {
        maze.m_cell[maze.m_nRings - 1][u] &= ~CMaze::WALL_IN;
        maze.m_cell[maze.m_nRings - 2][u] &= ~CMaze::WALL_OUT;
    }
}

} // namespace

TEST(Generate, EqualsTheCellByCellHuntForEverySize) {
    auto reference = std::make_unique<CMaze>();
    for (int size = 1; size <= 9; ++size) {
        for (std::uint32_t seed = 0; seed < 100; ++seed) {
            auto maze = generated(size, seed);
            reference->SetRings(RingsOfSize(size));
            generateStepByStep(*reference, seed);
            ASSERT_EQ(maze->m_cell, reference->m_cell) << "size " << size << " seed " << seed;
            ASSERT_EQ(maze->m_nStartPos, reference->m_nStartPos);
        }
    }
}

// Past 4,096 cells the hunt's index has more than one summary word; its wrap from the last
// carvable ring to ring 2 must still find the cell that the plain scan finds.
TEST(Generate, EqualsTheCellByCellHuntForLargeMazes) {
    auto reference = std::make_unique<CMaze>();
    auto maze = std::make_unique<CMaze>();
    for (const int rings : {38, 60, 110}) {
        for (std::uint32_t seed = 0; seed < 3; ++seed) {
            MakeMaze(*maze, MazeId{rings, seed});
            reference->SetRings(rings);
            generateStepByStep(*reference, seed);
            ASSERT_EQ(maze->m_cell, reference->m_cell) << rings << " rings, seed " << seed;
            ASSERT_EQ(maze->m_nStartPos, reference->m_nStartPos);
        }
    }
}
