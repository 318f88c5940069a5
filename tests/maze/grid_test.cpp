/*
 * Pins down the grid on which mazes are carved: how rings divide into cells, where a move leads,
 * and which bits record a cell's sides. Tests that need walls start from walledMaze, and some then
 * clear or set single bits by hand to reach the case they want. A cell is named by its first unit,
 * and a unit number wraps at 128. ChooseDirection runs on real random numbers, for which the test
 * first looks up a fitting seed.
 */
#include "maze.h"
#include "mazesize.h"
#include "random.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A maze of rings in all (m_nRings): rings - 3 rings of cells.
std::unique_ptr<CMaze> walledMaze(int rings) {
    auto maze = std::make_unique<CMaze>();
    // SetRings counts rings of cells; the two centre rings and the boundary come on top, hence the
    // 3.
    maze->SetRings(rings - 3);
    maze->InitWalls();
    return maze;
}

} // namespace

TEST(SpanExponent, GivesTheSpanTableFor128Units) {
    for (int ring = 0; ring < 40; ++ring) {
        // The span halves at rings 1, 2, 5, 10 and 20, which doubles the cells in the ring: ring 4
        // has 128 / 8 = 16, ring 5 has 32.
        const int expected = ring == 0    ? 32
                             : ring == 1  ? 16
                             : ring <= 4  ? 8
                             : ring <= 9  ? 4
                             : ring <= 19 ? 2
                                          : 1;
        EXPECT_EQ(1 << CMaze::SpanExponent(128, ring), expected) << "ring " << ring;
    }
}

TEST(Maze, ConstructorLeavesAnEmptySevenRingGrid) {
    auto maze = std::make_unique<CMaze>();
    EXPECT_EQ(maze->m_nRings, 7);
    EXPECT_EQ(maze->m_nUnits, 128);
    EXPECT_EQ(maze->m_nCarveTarget, 80);
    // Ring 6 is the boundary; its span of 4 leaves units 0 to 3 open as the exit.
    for (int u = 0; u < 128; ++u)
        EXPECT_EQ(maze->m_cell[6][u], u < 4 ? 0 : CMaze::WALL_IN) << "unit " << u;
}

// pos may lie anywhere inside a cell, while wantPos is the first unit of the cell reached.
struct StepCase {
    int pos, ring, dir, wantPos, wantRing;
};

TEST(Step, MovesToTheFirstUnitOfTheNeighbour) {
    auto maze = walledMaze(23);
    // A ring-2 cell has 8 units, so 13 lies in the cell 8 to 15 and its clockwise neighbour begins
    // at 16. Outward from (8, 4) the span drops to 4, which gives cells at 8 and 12. Inward from
    // ring 10, unit 7 rounds down to 4 in ring 9.
    const StepCase cases[] = {
        {120, 2, CMaze::DIR_CW, 0, 2},                                      // wraps across unit 0
        {0, 2, CMaze::DIR_CCW, 120, 2},                                     // and back
        {127, 20, CMaze::DIR_CW, 0, 20},                                    // one-unit cells
        {0, 20, CMaze::DIR_CCW, 127, 20}, {8, 4, CMaze::DIR_OUT_CW, 12, 5}, // halved span outward
        {8, 4, CMaze::DIR_OUT_CCW, 8, 5}, {12, 5, CMaze::DIR_IN, 8, 4},     // halved span inward
        {0, 2, CMaze::DIR_OUT_CW, 0, 3}, // equal spans: both outward moves meet
        {0, 2, CMaze::DIR_OUT_CCW, 0, 3}, {13, 2, CMaze::DIR_CW, 16, 2}, // a position inside a cell
        {7, 10, CMaze::DIR_IN, 4, 9},     {126, 19, CMaze::DIR_OUT_CW, 127, 20},
        {0, 1, CMaze::DIR_IN, 0, 0},
    };
    for (const StepCase& c : cases) {
        int pos = c.pos;
        int ring = c.ring;
        maze->Step(pos, ring, c.dir);
        EXPECT_EQ(pos, c.wantPos) << "from (" << c.pos << ", " << c.ring << ") dir " << c.dir;
        EXPECT_EQ(ring, c.wantRing) << "from (" << c.pos << ", " << c.ring << ") dir " << c.dir;
    }
}

TEST(IsOpenNeighbor, OuterClockwiseCountsAsNoNeighbourWhereSpansAreEqual) {
    auto maze = walledMaze(11);
    // With the outer cell known to be unvisited, the 0 for DIR_OUT_CW can come only from the equal
    // spans.
    ASSERT_EQ(maze->m_cell[3][0] & CMaze::UNVISITED, CMaze::UNVISITED);
    EXPECT_EQ(maze->IsOpenNeighbor(0, 2, CMaze::DIR_OUT_CW), 0);
    EXPECT_EQ(maze->IsOpenNeighbor(0, 2, CMaze::DIR_OUT_CCW), 1);
    for (int u = 0; u < 8; ++u)
        maze->m_cell[3][u] &= ~CMaze::UNVISITED;
    EXPECT_EQ(maze->IsOpenNeighbor(0, 2, CMaze::DIR_OUT_CCW), 0);
    // Where the spans halve, both outer halves are neighbours.
    EXPECT_EQ(maze->IsOpenNeighbor(8, 4, CMaze::DIR_OUT_CW), 1);
    EXPECT_EQ(maze->IsOpenNeighbor(8, 4, CMaze::DIR_OUT_CCW), 1);
}

TEST(IsOpenNeighbor, NeverLeavesTheCarvableRings) {
    for (int rings = 7; rings <= 23; rings += 2) {
        auto maze = walledMaze(rings);
        for (int pos = 0; pos < 128; pos += maze->m_nSpan[2])
            EXPECT_EQ(maze->IsOpenNeighbor(pos, 2, CMaze::DIR_IN), 0);
        // The ring beyond this one is the boundary, which has no cells to carve.
        const int last = rings - 2;
        for (int pos = 0; pos < 128; pos += maze->m_nSpan[last]) {
            EXPECT_EQ(maze->IsOpenNeighbor(pos, last, CMaze::DIR_OUT_CW), 0);
            EXPECT_EQ(maze->IsOpenNeighbor(pos, last, CMaze::DIR_OUT_CCW), 0);
        }
    }
}

TEST(CellTests, ReadTheirOwnBits) {
    auto maze = walledMaze(11);
    // Unit 9 belongs to the same cell, 8 to 11; with it cleared, a side bit can be found only at
    // unit 8.
    maze->m_cell[5][9] = 0;
    for (int dir = 0; dir <= 4; ++dir) {
        // The side bits follow the direction numbers: 0x20 for direction 0 up to 0x200 for
        // direction 4, together the mask 0x3E0.
        maze->m_cell[5][8] = 0x20 << dir;
        for (int d = 0; d <= 4; ++d)
            EXPECT_EQ(maze->IsShut(8, 5, d), d == dir ? 1 : 0);
    }
    maze->InitWalls();
    for (int ring = 2; ring <= 9; ++ring) {
        for (int u = 0; u < 128; ++u)
            EXPECT_EQ(maze->HasWallCCW(u, ring), u % maze->m_nSpan[ring] == 0 ? 1 : 0);
    }
}

struct ChooseCase {
    int draw;            // random value modulo 10
    bool outerUnvisited; // is (0, 3) still unvisited
    int want;
};

// From a ring-2 cell (ring 3 has the same span) the outer clockwise move never answers; its
// weight goes to the next open direction.
TEST(ChooseDirection, MapsTheDrawAndTurnsPastClosedDirections) {
    const ChooseCase cases[] = {
        {1, true, CMaze::DIR_OUT_CCW}, {2, true, CMaze::DIR_OUT_CCW}, {1, false, CMaze::DIR_CCW},
        {0, true, CMaze::DIR_CW},      {5, true, CMaze::DIR_CW},      {7, true, CMaze::DIR_CCW},
        {4, true, CMaze::DIR_CW},      {9, true, CMaze::DIR_CW},
    };
    for (const ChooseCase& c : cases) {
        auto maze = walledMaze(11);
        if (!c.outerUnvisited) {
            for (int u = 0; u < 8; ++u)
                maze->m_cell[3][u] &= ~CMaze::UNVISITED;
        }
        // Looks for a seed whose first number gives the wanted draw. Seeding again afterwards is
        // needed because the search has used that number up.
        std::uint32_t seed = 0;
        for (;; ++seed) {
            SeedRandom(seed);
            if (NextRandom() % 10 == c.draw)
                break;
        }
        SeedRandom(seed);
        // Directions run from 0 to 4, so -1 shows up if no direction is stored.
        int dir = -1;
        maze->ChooseDirection(0, 2, dir);
        EXPECT_EQ(dir, c.want) << "draw " << c.draw;
    }
}

TEST(Carve, PassageAcrossUnitZeroClearsTheSameBitsFromBothSides) {
    for (const int dir : {CMaze::DIR_CW, CMaze::DIR_CCW}) {
        auto maze = walledMaze(23);
        // Comparing with a copy by XOR yields exactly the changed bits, so a bit changed by
        // mistake fails the test too.
        const auto before = std::make_unique<CMaze>(*maze);
        // Ring 20 has a span of 1, so units 127 and 0 are whole cells side by side. Whichever of
        // them is entered also loses UNVISITED.
        int pos = dir == CMaze::DIR_CW ? 127 : 0;
        int ring = 20;
        maze->Carve(pos, ring, dir);
        EXPECT_EQ(pos, dir == CMaze::DIR_CW ? 0 : 127);
        EXPECT_EQ(before->m_cell[20][127] ^ maze->m_cell[20][127],
                  CMaze::SHUT_CW | CMaze::WALL_CW | (dir == CMaze::DIR_CCW ? CMaze::UNVISITED : 0));
        EXPECT_EQ(before->m_cell[20][0] ^ maze->m_cell[20][0],
                  CMaze::SHUT_CCW | CMaze::WALL_CCW |
                      (dir == CMaze::DIR_CW ? CMaze::UNVISITED : 0));
    }
}

TEST(Reset, LeavesOnlyTheOuterWallWithItsExit) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{RingsOfSize(MAX_SIZE), 5});
    maze->Reset();
    EXPECT_EQ(maze->m_nCarveTarget, 1104);
    // The largest size has 23 rings. Its boundary, ring 22, has a span of 1, so the exit is unit 0
    // alone.
    for (int ring = 0; ring < 23; ++ring) {
        for (int u = 0; u < 128; ++u) {
            EXPECT_EQ(maze->HasWallCCW(u, ring), 0);
            EXPECT_EQ(maze->HasWallIn(u, ring), ring == 22 && u >= 1 ? 1 : 0);
            EXPECT_EQ(maze->m_cell[ring][u] & 0x3E0, 0);
        }
    }
}
