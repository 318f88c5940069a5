#include "mazechecks.h"

#include "generatedmaze.h"
#include "maze.h"
#include "mazename.h"
#include "mazestats.h"
#include "wayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every way of placing the route's ends other than the default, with braids of 0 and 40.
const struct {
    Route route;
    ExitPlace exit;
    int entrances;
} kRoutes[] = {
    {Route::Out, ExitPlace::Farthest, 1},    {Route::In, ExitPlace::Top, 1},
    {Route::In, ExitPlace::Farthest, 1},     {Route::Across, ExitPlace::Top, 1},
    {Route::Across, ExitPlace::Farthest, 1}, {Route::Out, ExitPlace::Top, 2},
    {Route::Out, ExitPlace::Top, 3},         {Route::Out, ExitPlace::Farthest, 4},
    {Route::In, ExitPlace::Top, 4},          {Route::In, ExitPlace::Farthest, 3},
};
constexpr int kCellRings[] = {1, 2, 3, 4, 9, 20};
constexpr int kSeeds = 5;

std::string describe(const MazeId& id) {
    return FormatMazeName(id);
}

// Calls check(id) for every route, size, style, braid and seed of the tables.
template <typename Check> void forEveryMaze(Check&& check) {
    for (const auto& r : kRoutes) {
        for (const int rings : kCellRings) {
            for (const CarvingStyle& style : kCarvingStyles) {
                for (const int braid : {0, 40}) {
                    for (std::uint32_t seed = 0; seed < kSeeds; ++seed) {
                        const MazeId id{rings,   seed,   style.carving, braid,
                                        r.route, r.exit, r.entrances};
                        if (id.entrances > 1 && rings < MIN_CELL_RINGS_FOR_ENTRANCES)
                            continue;
                        SCOPED_TRACE(describe(id));
                        check(id);
                        if (testing::Test::HasFatalFailure())
                            return;
                    }
                }
            }
        }
    }
}

int at(const CMaze& maze, int pos, int ring) {
    return ring * maze.m_nUnits + pos;
}

std::vector<int> rimCells(const CMaze& maze) {
    std::vector<int> cells;
    const int rim = maze.m_nRings - 2;
    for (int pos = 0; pos < maze.m_nUnits; pos += maze.m_nSpan[rim])
        cells.push_back(pos);
    return cells;
}

// The largest distance from distances to a rim cell.
int farthestRim(const CMaze& maze, const std::vector<int>& distances) {
    int farthest = -1;
    for (const int pos : rimCells(maze))
        farthest = std::max(farthest, distances[at(maze, pos, maze.m_nRings - 2)]);
    return farthest;
}

} // namespace

// The centre opens into the door cell alone and the boundary at the gaps alone; the ends sit
// where the route says and every gap over the end of the route leads to the goal.
TEST(Route, EndsAndGapsAreWhereTheRouteSays) {
    forEveryMaze([](const MazeId& id) {
        const auto maze = GeneratedMaze(id);
        const int rim = maze->m_nRings - 2;
        const int boundary = rim + 1;
        ASSERT_EQ(maze->m_route, id.route);
        ASSERT_EQ(maze->m_nStartRing, id.route == Route::Out ? 2 : rim);
        ASSERT_EQ(maze->m_nGoalRing, id.route == Route::In ? 2 : rim);
        ASSERT_EQ(maze->m_openings.size(),
                  std::size_t(id.route == Route::Across ? 2 : id.entrances));
        ASSERT_TRUE(std::is_sorted(maze->m_openings.begin(), maze->m_openings.end(),
                                   [](auto& a, auto& b) { return a.pos < b.pos; }));
        const int toGoal =
            static_cast<int>(std::count_if(maze->m_openings.begin(), maze->m_openings.end(),
                                           [](auto& g) { return g.leadsToGoal; }));
        ASSERT_EQ(toGoal, id.route == Route::Across ? 2 : 1);
        const auto gapAt = [&](int pos) {
            return std::any_of(maze->m_openings.begin(), maze->m_openings.end(),
                               [&](auto& g) { return g.pos == pos && g.leadsToGoal; });
        };
        if (id.route != Route::Out) {
            ASSERT_TRUE(gapAt(maze->m_nStartPos));
        }
        if (id.route != Route::In) {
            ASSERT_TRUE(gapAt(maze->m_nGoalPos));
        }
        if (id.exit == ExitPlace::Top && id.route != Route::In) {
            ASSERT_EQ(maze->m_nGoalPos, 0);
        }
        if (id.exit == ExitPlace::Top && id.route == Route::In) {
            ASSERT_EQ(maze->m_nStartPos, 0);
        }
        const std::optional<MazeCell> door = maze->CentreDoor();
        ASSERT_EQ(door.has_value(), id.route != Route::Across);
        for (int u = 0; u < maze->m_nUnits; ++u) {
            bool gap = false;
            for (const MazeOpening& g : maze->m_openings) {
                ASSERT_EQ(g.pos % maze->m_nSpan[rim], 0);
                gap = gap || (u >= g.pos && u < g.pos + maze->m_nSpan[boundary]);
            }
            ASSERT_EQ(maze->HasWallIn(u, boundary), !gap) << "unit " << u;
            const bool opens = door && u >= door->pos && u < door->pos + maze->m_nSpan[2];
            ASSERT_EQ(maze->HasWallIn(u, 2),
                      !opens && (maze->m_cell[2][u - u % maze->m_nSpan[2]] & CMaze::SHUT_IN))
                << "unit " << u;
            ASSERT_EQ(bool(maze->m_cell[1][u] & CMaze::WALL_OUT), !opens) << "unit " << u;
        }
        if (id.route == Route::Out && id.entrances == 1) {
            ASSERT_TRUE(IsConnectedMaze(*maze));
        }
    });
}

// The solution runs through open passages from the start to the goal, through the ends' gaps
// or the centre, and no other route is shorter; statistics count its cells.
TEST(Route, SolutionIsAShortestRouteFromStartToGoal) {
    forEveryMaze([](const MazeId& id) {
        const auto maze = SolvedMaze(id);
        const int boundary = maze->m_nRings - 1;
        const PathStep* path = maze->m_path.data();
        int first = 0;
        int last = maze->m_nPathLen - 1;
        if (!maze->StartsInCentre()) {
            ASSERT_EQ(path[0].ring, boundary);
            ASSERT_EQ(path[0].pos, maze->m_nStartPos);
            ASSERT_EQ(path[0].entrySide, CMaze::OUTSIDE);
            ASSERT_EQ(path[0].exitDir, CMaze::DIR_IN);
            first = 1;
        }
        if (!maze->EndsInCentre()) {
            ASSERT_EQ(path[last].ring, boundary);
            ASSERT_EQ(path[last].pos, maze->m_nGoalPos);
            ASSERT_EQ(path[last].exitDir, CMaze::OUTSIDE);
            --last;
            ASSERT_EQ(path[last].exitDir, CMaze::DIR_OUT_CCW);
        } else {
            ASSERT_EQ(path[last].exitDir, CMaze::DIR_IN);
        }
        ASSERT_EQ(path[first].pos, maze->m_nStartPos);
        ASSERT_EQ(path[first].ring, maze->m_nStartRing);
        ASSERT_EQ(path[first].entrySide,
                  maze->StartsInCentre() ? CMaze::DIR_IN : CMaze::DIR_OUT_CCW);
        ASSERT_EQ(path[last].pos, maze->m_nGoalPos);
        ASSERT_EQ(path[last].ring, maze->m_nGoalRing);
        for (int k = first; k < last; ++k) {
            ASSERT_FALSE(maze->IsShut(path[k].pos, path[k].ring, path[k].exitDir)) << k;
            int pos = path[k].pos;
            int ring = path[k].ring;
            maze->Step(pos, ring, path[k].exitDir);
            ASSERT_EQ(pos, path[k + 1].pos) << k;
            ASSERT_EQ(ring, path[k + 1].ring) << k;
        }
        const std::vector<int> fromStart =
            PlainDistances(*maze, maze->m_nStartPos, maze->m_nStartRing);
        ASSERT_EQ(last - first, fromStart[at(*maze, maze->m_nGoalPos, maze->m_nGoalRing)]);
        EXPECT_EQ(MeasureMaze(*maze).routeCells, last - first + 1);
    });
}

// With the exit farthest, no rim cell lies farther along the passages from the other end of the
// route: from the start going out, from the centre coming in, and going across, no two rim cells
// lie farther apart (on a perfect maze, where that is exact).
TEST(Route, AFarthestExitHasNoRimCellFarther) {
    forEveryMaze([](const MazeId& id) {
        if (id.exit != ExitPlace::Farthest)
            return;
        const auto maze = GeneratedMaze(id);
        const int rim = maze->m_nRings - 2;
        if (id.route == Route::Across) {
            if (id.braid != 0 || id.cellRings > 9)
                return;
            const std::vector<int> fromStart = PlainDistances(*maze, maze->m_nStartPos, rim);
            int widest = 0;
            for (const int pos : rimCells(*maze))
                widest = std::max(widest, farthestRim(*maze, PlainDistances(*maze, pos, rim)));
            EXPECT_EQ(fromStart[at(*maze, maze->m_nGoalPos, rim)], widest);
            return;
        }
        const MazeCell door = *maze->CentreDoor();
        const std::vector<int> fromDoor = PlainDistances(*maze, door.pos, door.ring);
        const int gap = id.route == Route::Out ? maze->m_nGoalPos : maze->m_nStartPos;
        EXPECT_EQ(fromDoor[at(*maze, gap, rim)], farthestRim(*maze, fromDoor));
    });
}

// With several entrances exactly one gap leads to the goal; every cell lies behind exactly one
// gap, each false gap's part holds at least a tenth of the cells, and the gaps lie apart.
TEST(Route, EveryCellBelongsToOneGapAndOnlyOneGapLeadsToTheGoal) {
    forEveryMaze([](const MazeId& id) {
        if (id.entrances == 1)
            return;
        const auto maze = GeneratedMaze(id);
        const int rim = maze->m_nRings - 2;
        const MazeCell goal = maze->Goal();
        std::vector<int> owners(std::size_t(maze->m_nRings) * maze->m_nUnits, 0);
        int cells = 0;
        for (int ring = 2; ring <= rim; ++ring)
            cells += maze->m_nUnits / maze->m_nSpan[ring];
        const MazeCell door = *maze->CentreDoor();
        for (const MazeOpening& gap : maze->m_openings) {
            const std::vector<int> reach = PlainDistances(*maze, gap.pos, rim);
            EXPECT_EQ(reach[at(*maze, door.pos, door.ring)] >= 0, gap.leadsToGoal) << gap.pos;
            EXPECT_EQ(reach[at(*maze, goal.pos, goal.ring)] >= 0, gap.leadsToGoal) << gap.pos;
            int part = 0;
            for (std::size_t k = 0; k < reach.size(); ++k) {
                if (reach[k] >= 0) {
                    ++owners[k];
                    ++part;
                }
            }
            if (!gap.leadsToGoal) {
                EXPECT_GE(10 * part, cells) << "gap at " << gap.pos;
            }
        }
        int owned = 0;
        for (const int count : owners) {
            ASSERT_LE(count, 1);
            owned += count;
        }
        EXPECT_EQ(owned, cells);
        // Spread round the rim: two gaps lie at least two fifths of their even share of the turn
        // apart, a fifth where the route's gap is the farthest.
        const std::size_t n = maze->m_openings.size();
        for (std::size_t k = 0; k < n; ++k) {
            const int a = maze->m_openings[k].pos;
            const int b = maze->m_openings[(k + 1) % n].pos;
            const int apart = (b - a + maze->m_nUnits) % maze->m_nUnits;
            EXPECT_GE(apart * int(n) * 5, maze->m_nUnits * (id.exit == ExitPlace::Top ? 2 : 1))
                << a << " and " << b;
        }
    });
}

// The way out from anywhere, the game's hint, reaches the goal; from outside the start's gap it
// begins with the step in.
TEST(Route, TheWayFromOutsideTheStartsGapIsTheSolution) {
    for (const Route route : {Route::In, Route::Across}) {
        const auto maze = SolvedMaze(MazeId{6, 11, Carving::HuntAndKill, 0, route});
        const std::vector<PathStep> way = WayOut(*maze, maze->m_nStartPos, maze->m_nRings - 1);
        ASSERT_EQ(way.size(), std::size_t(maze->m_nPathLen));
        for (std::size_t k = 0; k < way.size(); ++k) {
            EXPECT_EQ(way[k].pos, maze->m_path[k].pos) << k;
            EXPECT_EQ(way[k].ring, maze->m_path[k].ring) << k;
            EXPECT_EQ(way[k].exitDir, maze->m_path[k].exitDir) << k;
            EXPECT_EQ(way[k].entrySide, maze->m_path[k].entrySide) << k;
        }
        // Outside any other unit of the boundary there is no way.
        EXPECT_TRUE(WayOut(*maze, (maze->m_nStartPos + maze->m_nUnits / 4) % maze->m_nUnits,
                           maze->m_nRings - 1)
                        .empty());
    }
}
