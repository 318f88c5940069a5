#include "celldistances.h"

#include "maze.h"
#include "mazestats.h"
#include "polargrid.h"
#include "wayout.h"

#include "generatedmaze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// FNV-1a over the values fed to it.
class Fingerprint {
public:
    void Add(std::int64_t value) {
        for (int i = 0; i < 8; ++i) {
            m_hash ^= static_cast<std::uint8_t>(value >> (8 * i));
            m_hash *= 0x100000001B3u;
        }
    }
    void Add(const PathStep& step) {
        Add(step.pos);
        Add(step.ring);
        Add(step.exitDir);
        Add(step.entrySide);
    }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xCBF29CE484222325u;
};

struct Prints {
    std::uint64_t routes;
    std::uint64_t distances;
    std::uint64_t stats;
};

// The solutions, the ways out from cells all over each maze, the distances from the start and
// the statistics of mazes of one style and braid, over several sizes and seeds.
Prints printsOf(Carving carving, int braid) {
    Fingerprint routes;
    Fingerprint distances;
    Fingerprint stats;
    auto maze = std::make_unique<CMaze>();
    for (const int rings : {1, 5, 12, 30}) {
        for (std::uint32_t seed = 1; seed <= 2; ++seed) {
            MakeMaze(*maze, MazeId{rings, seed * 7919u, carving, braid}, true);
            for (int k = 0; k < maze->m_nPathLen; ++k)
                routes.Add(maze->m_path[k]);
            const PolarGrid grid(*maze);
            for (int cell = 0; cell < grid.Cells(); cell += 1 + grid.Cells() / 25) {
                const int ring = grid.RingOf(cell);
                for (const PathStep& step : WayOut(*maze, grid.PosOf(cell, ring), ring))
                    routes.Add(step);
            }
            const CellDistances fromStart(*maze);
            for (int cell = 0; cell < grid.Cells(); ++cell)
                distances.Add(fromStart.Of(cell));
            distances.Add(fromStart.Farthest());
            const MazeStats s = MeasureMaze(*maze);
            for (const int value :
                 {s.cells, s.deadEnds, s.routeCells, s.routeForks, s.loops, s.longestRoute})
                stats.Add(value);
        }
    }
    return {routes.Value(), distances.Value(), stats.Value()};
}

} // namespace

// One pass from the start cell: the start at 0, every cell reached, the ends of every open
// passage one move apart, each cell but the start next to one a move nearer, and the farthest
// distance the largest.
TEST(CellDistances, CountTheMovesAlongThePassagesFromTheStart) {
    for (const int cellRings : {1, 4, 20, 60}) {
        SCOPED_TRACE(cellRings);
        const auto maze = SolvedMaze(cellRings, 5);
        const CellDistances distances(*maze);
        const PolarGrid& grid = distances.Grid();
        EXPECT_EQ(distances.At(maze->m_nStartPos, maze->m_nStartRing), 0);
        int largest = 0;
        for (int cell = 0; cell < grid.Cells(); ++cell) {
            const int ring = grid.RingOf(cell);
            const int d = distances.Of(cell);
            ASSERT_GE(d, 0) << cell;
            largest = std::max(largest, d);
            PolarGrid::Link links[5];
            const int n = grid.Passages(*maze, cell, ring, links);
            bool nearer = d == 0;
            for (int k = 0; k < n; ++k) {
                ASSERT_EQ(std::abs(distances.Of(links[k].cell) - d), 1) << cell;
                nearer = nearer || distances.Of(links[k].cell) == d - 1;
            }
            ASSERT_TRUE(nearer) << cell;
        }
        EXPECT_EQ(distances.Farthest(), largest);
        // Along the solution the distance grows by one a step, up to the last carvable cell.
        for (int k = 1; k + 2 < maze->m_nPathLen; ++k)
            EXPECT_EQ(distances.At(maze->m_path[k].pos, maze->m_path[k].ring), k);
    }
}

// A search again from another cell, and one that stops at a cell, agree with a fresh search
// over every cell they reach; the route to a cell runs through open passages, one move a
// record, as long as its distance.
TEST(CellDistances, SearchAgainOrStopAtACellAndFindTheRoutesBack) {
    for (const int braid : {0, 50}) {
        SCOPED_TRACE(braid);
        auto maze = std::make_unique<CMaze>();
        MakeMaze(*maze, MazeId{25, 3, Carving::Prim, braid});
        CellDistances search(*maze);
        const PolarGrid& grid = search.Grid();
        for (const int origin : {0, grid.Cells() / 3, grid.Cells() - 1}) {
            search.Search(*maze, origin);
            const CellDistances fresh(*maze, origin);
            ASSERT_EQ(search.All(), fresh.All());
            const int until = (origin + grid.Cells() / 2) % grid.Cells();
            const CellDistances stopped(*maze, origin, until);
            EXPECT_EQ(stopped.Of(until), fresh.Of(until));
            EXPECT_EQ(stopped.Farthest(), fresh.Of(until));
            for (int cell = 0; cell < grid.Cells(); ++cell) {
                if (stopped.Of(cell) >= 0) {
                    ASSERT_EQ(stopped.Of(cell), fresh.Of(cell)) << cell;
                }
            }
            const std::vector<PathStep> route = fresh.RouteTo(until, CMaze::DIR_CCW);
            ASSERT_EQ(static_cast<int>(route.size()), fresh.Of(until) + 1);
            EXPECT_EQ(grid.CellAt(route.front().pos, route.front().ring), origin);
            EXPECT_EQ(route.front().entrySide, CMaze::DIR_IN);
            EXPECT_EQ(route.back().exitDir, CMaze::DIR_CCW);
            for (std::size_t k = 0; k + 1 < route.size(); ++k) {
                ASSERT_EQ(maze->IsShut(route[k].pos, route[k].ring, route[k].exitDir), 0);
                int pos = route[k].pos;
                int ring = route[k].ring;
                maze->Step(pos, ring, route[k].exitDir);
                ASSERT_EQ(pos, route[k + 1].pos);
                ASSERT_EQ(ring, route[k + 1].ring);
                ASSERT_EQ(fresh.At(pos, ring), static_cast<int>(k) + 1);
            }
        }
    }
}

// The routes, distances and statistics of every style, perfect and braided, are the ones these
// numbers were taken from once, so that every change to how mazes are searched keeps its
// answers.
TEST(CellDistances, AnswersAsTheyAlwaysHaveForEveryStyleAndBraid) {
    const struct {
        Carving carving;
        int braid;
        Prints prints;
    } cases[] = {
        {Carving::HuntAndKill, 0, {0xDEACE1A2775B2C5Eu, 0x083FDC6B6108EF77u, 0x30092DFD5F446F4Du}},
        {Carving::HuntAndKill, 50, {0x5DD2C568B4CAEA56u, 0xAC0A276D26780503u, 0x2033E2DCC6B262D4u}},
        {Carving::Backtracker, 0, {0x7A42B20C10C30915u, 0x76E7DB54B820C6AEu, 0x39C56CB2BB1BD782u}},
        {Carving::Backtracker, 50, {0x455A71952A2D75BBu, 0xBD3464389FA1B997u, 0x513254CA105710F3u}},
        {Carving::Prim, 0, {0xD5D349A8538034A7u, 0xA71F216E4399E1C1u, 0x130AD0506EE4BEF7u}},
        {Carving::Prim, 50, {0x2AD61359FF385E4Du, 0x2A3017017D4D6391u, 0x9B46D0A5F38663ABu}},
        {Carving::Kruskal, 0, {0x2F4A637A0BCDFFCFu, 0xF30F895F6DB35510u, 0xAE0BF6A82D29D453u}},
        {Carving::Kruskal, 50, {0xD5F4E35CFA0EF6FEu, 0xB83A5C73D8B40CC7u, 0xEFECEDE3EA46782Fu}},
        {Carving::Wilson, 0, {0xAF86D5B1A854AAFDu, 0x7A2C5B9D686C93E3u, 0x55F55BEDFF0EA1C1u}},
        {Carving::Wilson, 50, {0x4E17060551414FE9u, 0x38DDA1F2A84D6D01u, 0xEC85131A4A59DA6Au}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << CarvingName(c.carving) << " braid " << c.braid);
        const Prints prints = printsOf(c.carving, c.braid);
        EXPECT_EQ(prints.routes, c.prints.routes);
        EXPECT_EQ(prints.distances, c.prints.distances);
        EXPECT_EQ(prints.stats, c.prints.stats);
    }
}

// A maze with loops of more than ten thousand cells; its longest route agrees with a search from
// every cell.
TEST(CellDistances, MeasureALargeBraidedMaze) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{70, 1, Carving::Wilson, 50});
    const MazeStats stats = MeasureMaze(*maze);
    EXPECT_EQ(stats, (MazeStats{11600, 1096, 137, 64, 1364, 212, stats.difficulty}));
}
