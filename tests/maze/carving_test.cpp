#include "mazechecks.h"

#include "carving.h"
#include "maze.h"
#include "mazesize.h"
#include "mazestats.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<CMaze> carved(int cellRings, std::uint32_t seed, Carving carving, int braid = 0) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{cellRings, seed, carving, braid});
    return maze;
}

// FNV-1a over the cell words and the start cell: a maze in one number.
std::uint64_t fingerprint(const CMaze& maze) {
    std::uint64_t hash = 14695981039346656037u;
    const auto add = [&hash](std::uint32_t word) {
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (word >> (8 * byte)) & 0xFF;
            hash *= 1099511628211u;
        }
    };
    for (int ring = 0; ring < maze.m_nRings; ++ring) {
        for (int unit = 0; unit < maze.m_nUnits; ++unit)
            add(static_cast<std::uint32_t>(maze.m_cell[ring][unit]));
    }
    add(static_cast<std::uint32_t>(maze.m_nStartPos));
    return hash;
}

// The effective resistance across each edge of the grid when every edge is a unit resistor:
// the share of the grid's spanning trees that hold the edge. The grounded Laplacian is
// inverted by Gauss-Jordan elimination.
std::vector<double> effectiveResistances(int cells, const std::vector<GridEdge>& edges) {
    const int n = cells - 1; // cell 0 is grounded
    std::vector<double> a(std::size_t(n) * 2 * n, 0.0);
    const auto at = [&](int r, int c) -> double& { return a[std::size_t(r) * 2 * n + c]; };
    for (const GridEdge& e : edges) {
        for (const auto& [u, v] : {std::pair{e.a, e.b}, std::pair{e.b, e.a}}) {
            if (u == 0)
                continue;
            at(u - 1, u - 1) += 1;
            if (v != 0)
                at(u - 1, v - 1) -= 1;
        }
    }
    for (int r = 0; r < n; ++r)
        at(r, n + r) = 1;
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r) {
            if (std::abs(at(r, col)) > std::abs(at(pivot, col)))
                pivot = r;
        }
        for (int c = 0; c < 2 * n; ++c)
            std::swap(at(col, c), at(pivot, c));
        const double d = at(col, col);
        for (int c = 0; c < 2 * n; ++c)
            at(col, c) /= d;
        for (int r = 0; r < n; ++r) {
            if (r == col || at(r, col) == 0)
                continue;
            const double f = at(r, col);
            for (int c = 0; c < 2 * n; ++c)
                at(r, c) -= f * at(col, c);
        }
    }
    const auto inverse = [&](int u, int v) {
        return u == 0 || v == 0 ? 0.0 : at(u - 1, n + v - 1);
    };
    std::vector<double> resistance;
    for (const GridEdge& e : edges)
        resistance.push_back(inverse(e.a, e.a) + inverse(e.b, e.b) - 2 * inverse(e.a, e.b));
    return resistance;
}

// How far the share of mazes with each passage open strays from the share of spanning trees
// that hold it, in standard errors: the largest stray over the passages of the grid.
double largestStray(Carving carving, int cellRings, int mazes) {
    auto maze = carved(cellRings, 0, carving);
    const std::vector<GridEdge> edges = GridEdges(*maze);
    const std::vector<double> p = effectiveResistances(maze->m_nCarveTarget, edges);
    double total = 0;
    for (const double r : p)
        total += r;
    EXPECT_NEAR(total, maze->m_nCarveTarget - 1, 1e-6); // every tree has cells - 1 passages
    std::vector<int> open(edges.size(), 0);
    for (int seed = 0; seed < mazes; ++seed) {
        maze->Generate({cellRings, static_cast<std::uint32_t>(seed) * 2654435761u + 1, carving});
        for (std::size_t i = 0; i < edges.size(); ++i)
            open[i] += !maze->IsShut(edges[i].pos, edges[i].ring, edges[i].dir);
    }
    double largest = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const double share = double(open[i]) / mazes;
        const double error = std::sqrt(p[i] * (1 - p[i]) / mazes);
        largest = std::max(largest, std::abs(share - p[i]) / error);
    }
    return largest;
}

} // namespace

TEST(Carving, EveryWayMakesAPerfectMazeWithEntranceAndExit) {
    for (const auto& [carving, word, carve] : kCarvingStyles) {
        for (const int rings : {1, 2, 4, 12, 20, 33, 90}) {
            for (std::uint32_t seed = 0; seed < 40; ++seed) {
                const auto maze = carved(rings, seed * 7919u + 5, carving);
                ASSERT_TRUE(IsGeneratedMaze(*maze))
                    << CarvingName(carving) << ", " << rings << " rings, seed " << seed;
            }
        }
    }
}

TEST(Carving, EveryWayIsReadBackFromItsWordInAnyCase) {
    for (const auto& [carving, word, carve] : kCarvingStyles) {
        std::string upper = word;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(CarvingNamed(word), carving) << word;
        EXPECT_EQ(CarvingNamed(upper), carving) << upper;
        EXPECT_STREQ(CarvingName(carving), word);
    }
    for (const char* other : {"", "hunt", "prims", "wilson-", "-"})
        EXPECT_EQ(CarvingNamed(other), std::nullopt) << other;
}

TEST(Carving, HuntAndKillIsTheMazeOfTheSeedAlone) {
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        const auto styled = carved(RingsOfSize(5), seed * 104729u, Carving::HuntAndKill);
        auto plain = std::make_unique<CMaze>();
        MakeMaze(*plain, MazeId{RingsOfSize(5), seed * 104729u});
        ASSERT_EQ(styled->m_cell, plain->m_cell);
        ASSERT_EQ(styled->m_nStartPos, plain->m_nStartPos);
    }
}

// The same size, seed and way make the same maze everywhere: these numbers were taken once and
// hold on every machine and standard library. Different ways make different mazes of one seed.
TEST(Carving, OneSeedMakesOneMazeOfEachWayEverywhere) {
    const struct {
        Carving carving;
        int braid;
        std::uint64_t fingerprint;
    } cases[] = {
        {Carving::HuntAndKill, 0, 18065463758828147431u},
        {Carving::Backtracker, 0, 15532221227026331375u},
        {Carving::Prim, 0, 11617686731440279135u},
        {Carving::Kruskal, 0, 7878594761989758947u},
        {Carving::Wilson, 0, 16272272830621808691u},
        {Carving::HuntAndKill, 50, 13079183464882064099u},
        {Carving::Wilson, 100, 6457929784341350743u},
    };
    std::vector<std::uint64_t> seen;
    for (const auto& c : cases) {
        const auto maze = carved(RingsOfSize(5), 1234, c.carving, c.braid);
        const std::uint64_t print = fingerprint(*maze);
        EXPECT_EQ(print, c.fingerprint) << CarvingName(c.carving) << " braid " << c.braid;
        EXPECT_EQ(print, fingerprint(*carved(RingsOfSize(5), 1234, c.carving, c.braid)));
        EXPECT_EQ(std::count(seen.begin(), seen.end(), print), 0) << CarvingName(c.carving);
        seen.push_back(print);
    }
}

// The mean share of dead ends over 200 mazes of 12 rings, as each way gives it on this grid.
TEST(Carving, EachWayHasItsShareOfDeadEnds) {
    const struct {
        Carving carving;
        double share;
    } cases[] = {
        {Carving::HuntAndKill, 0.092}, {Carving::Backtracker, 0.106}, {Carving::Prim, 0.360},
        {Carving::Kruskal, 0.307},     {Carving::Wilson, 0.291},
    };
    for (const auto& c : cases) {
        double sum = 0;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            const MazeStats stats = MeasureMaze(*carved(12, seed, c.carving));
            sum += double(stats.deadEnds) / stats.cells;
        }
        EXPECT_NEAR(sum / 200, c.share, 0.005) << CarvingName(c.carving);
    }
}

// Each passage of a uniform spanning tree is open with the probability of the effective
// resistance between its cells. Wilson's mazes keep to it within the sampling error; a way
// that favours some passages strays far from it, which shows that the test can fail.
TEST(Carving, WilsonMakesEveryPerfectMazeOfTheGridEquallyLikely) {
    const int mazes = 20000;
    const double wilson = largestStray(Carving::Wilson, RingsOfSize(1), mazes);
    EXPECT_LT(wilson, 4.5);
    for (const Carving other :
         {Carving::HuntAndKill, Carving::Backtracker, Carving::Prim, Carving::Kruskal}) {
        const double stray = largestStray(other, RingsOfSize(1), mazes);
        EXPECT_GT(stray, 8.0) << CarvingName(other);
    }
}

// Braiding opens a wall at the chosen share of the dead ends: each such dead end is gone, no
// more walls open than dead ends were chosen, and at 100 % none is left. Every cell stays
// reachable and the solution is a shortest route.
TEST(Braid, OpensTheChosenShareOfDeadEnds) {
    for (const auto& [carving, word, carve] : kCarvingStyles) {
        for (const int braid : {0, 1, 25, 50, 99, 100}) {
            for (const int rings : {1, 4, 12, 30}) {
                for (std::uint32_t seed = 0; seed < 6; ++seed) {
                    SCOPED_TRACE(testing::Message() << CarvingName(carving) << " braid " << braid
                                                    << ", " << rings << " rings, seed " << seed);
                    const MazeStats before = MeasureMaze(*carved(rings, seed, carving));
                    const auto maze = carved(rings, seed, carving, braid);
                    maze->Solve();
                    const MazeStats after = MeasureMaze(*maze);
                    const int chosen = (before.deadEnds * braid + 50) / 100;
                    ASSERT_TRUE(IsConnectedMaze(*maze));
                    ASSERT_LE(after.deadEnds, before.deadEnds - chosen);
                    ASSERT_LE(after.loops, chosen);
                    if (braid == 100) {
                        ASSERT_EQ(after.deadEnds, 0);
                    }
                    if (braid == 0) {
                        ASSERT_EQ(after.loops, 0);
                    }
                    ASSERT_TRUE(IsSolvedMaze(*maze));
                    ASSERT_EQ(maze->m_nPathLen - 1,
                              ShortestRouteCells(*maze, maze->m_nStartPos, maze->m_nStartRing));
                }
            }
        }
    }
}

// Where a dead end has a dead end behind one of its walls, braiding opens that wall, so two
// dead ends go with one loop: far fewer loops than dead ends at 100 %.
TEST(Braid, PrefersAWallIntoAnotherDeadEnd) {
    for (const Carving carving : {Carving::Prim, Carving::Kruskal, Carving::Wilson}) {
        int deadEnds = 0;
        int loops = 0;
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            deadEnds += MeasureMaze(*carved(12, seed, carving)).deadEnds;
            loops += MeasureMaze(*carved(12, seed, carving, 100)).loops;
        }
        EXPECT_LT(loops, deadEnds * 7 / 10) << CarvingName(carving);
    }
}

// The numbers agree with a count made cell by cell and a breadth-first search from every cell,
// on perfect mazes and on mazes with loops.
TEST(MazeStats, CountsWhatTheMazeHas) {
    for (const auto& [carving, word, carve] : kCarvingStyles) {
        for (const int braid : {0, 30, 100}) {
            for (const int rings : {1, 2, 5, 9}) {
                for (std::uint32_t seed = 0; seed < 4; ++seed) {
                    SCOPED_TRACE(testing::Message() << CarvingName(carving) << " braid " << braid
                                                    << ", " << rings << " rings, seed " << seed);
                    const auto maze = carved(rings, seed, carving, braid);
                    maze->Solve();
                    const MazeStats stats = MeasureMaze(*maze);
                    int deadEnds = 0;
                    int sides = 0;
                    for (int ring = 2; ring <= maze->m_nRings - 2; ++ring) {
                        for (int pos = 0; pos < maze->m_nUnits; pos += maze->m_nSpan[ring]) {
                            const int open = Openings(*maze, pos, ring);
                            deadEnds += open == 1;
                            sides += open;
                        }
                    }
                    sides -= 2; // the entrance and the exit lead to no cell
                    int forks = 0;
                    for (int k = 0; k + 1 < maze->m_nPathLen; ++k)
                        forks += Openings(*maze, maze->m_path[k].pos, maze->m_path[k].ring) >= 3;
                    EXPECT_EQ(stats.cells, maze->m_nCarveTarget);
                    EXPECT_EQ(stats.deadEnds, deadEnds);
                    EXPECT_EQ(stats.loops, sides / 2 - maze->m_nCarveTarget + 1);
                    EXPECT_EQ(stats.routeCells, maze->m_nPathLen - 1);
                    EXPECT_EQ(stats.routeForks, forks);
                    EXPECT_EQ(stats.longestRoute, LongestShortestRouteCells(*maze));
                    if (braid == 0) {
                        EXPECT_EQ(stats.loops, 0);
                    }
                }
            }
        }
    }
}
