#include "longestroute.h"

#include "carving.h"
#include "celldistances.h"
#include "maze.h"
#include "mazeid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// The longest route by a breadth-first search from every cell.
int searchFromEveryCell(const CMaze& maze) {
    CellDistances search(maze, 0);
    int longest = 0;
    for (int cell = 0; cell < search.Grid().Cells(); ++cell) {
        search.Search(maze, cell);
        longest = std::max(longest, search.Farthest());
    }
    return longest;
}

} // namespace

// Every style, with few loops and long dead-end branches, with many loops and with no dead end
// at all, on mazes of a few cells to a few thousand.
TEST(LongestRoute, IsTheLongestOfTheShortestRoutesOnEveryMaze) {
    auto maze = std::make_unique<CMaze>();
    for (const auto& [carving, word, carve] : kCarvingStyles) {
        for (const int braid : {0, 1, 5, 50, 100}) {
            for (const int rings : {1, 4, 10, 20}) {
                for (std::uint32_t seed = 1; seed <= 2; ++seed) {
                    SCOPED_TRACE(testing::Message() << word << " braid " << braid << ", " << rings
                                                    << " rings, seed " << seed);
                    MakeMaze(*maze, MazeId{rings, seed * 7919u, carving, braid});
                    EXPECT_EQ(LongestRouteMoves(*maze), searchFromEveryCell(*maze));
                }
            }
        }
    }
}

// Mazes large enough that their cores are searched on several threads; the figures were found by
// a search from every cell.
TEST(LongestRoute, IsExactOnLargeMazesWithLoops) {
    struct Case {
        MazeId id;
        int moves;
    };
    const Case cases[] = {
        {{250, 1, Carving::HuntAndKill, 50}, 1105},
    };
    auto maze = std::make_unique<CMaze>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id.cellRings << " rings, braid " << c.id.braid);
        MakeMaze(*maze, c.id);
        EXPECT_EQ(LongestRouteMoves(*maze), c.moves);
    }
}

// A maze with the centre cells alone walled off is two parts; the longest route is that of
// the larger part, and no route joins the parts.
TEST(LongestRoute, CountsOnlyCellsThatARouteJoins) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{6, 3, Carving::HuntAndKill, 100});
    const int joined = LongestRouteMoves(*maze);
    for (int pos = 0; pos < maze->m_nUnits; pos += maze->m_nSpan[3]) {
        // Shut every passage between rings 2 and 3, from both sides.
        maze->m_cell[3][pos] |= CMaze::SHUT_IN;
    }
    for (int pos = 0; pos < maze->m_nUnits; pos += maze->m_nSpan[2]) {
        maze->m_cell[2][pos] |= CMaze::SHUT_OUT_CW | CMaze::SHUT_OUT_CCW;
    }
    const int parted = LongestRouteMoves(*maze);
    EXPECT_EQ(parted, searchFromEveryCell(*maze));
    EXPECT_LE(parted, joined);
}
