#include "generatedmaze.h"
#include "wallwalker.h"

#include "maze.h"
#include "mazename.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

namespace {

std::vector<WallPiece> walk(const WallWalker& walker) {
    std::vector<WallPiece> pieces;
    walker.Walk([&](const WallPiece& piece) { pieces.push_back(piece); });
    return pieces;
}

// Classic and large mazes, the smallest ones with their centre next to the boundary among them.
const struct {
    int cellRings;
    std::uint32_t seed;
} kMazes[] = {{1, 3}, {2, 0}, {4, 7}, {20, 4294967295u}, {21, 5}, {60, 4}, {150, 1}};

// Where the walk puts a piece: rings out from the centre, then in a classic ring unit by unit
// with the arc before the radial wall, in a larger ring every arc before every radial wall; the
// jambs after all walls.
std::tuple<int, int, int, int> orderKey(const WallWalker& walker, const WallPiece& piece) {
    const int kind = static_cast<int>(piece.kind);
    if (piece.kind == WallKind::Jamb)
        return {walker.LastRing() + 1, 0, piece.first, 0};
    if (walker.IsClassic())
        return {piece.ring, piece.first, kind, 0};
    return {piece.ring, kind, piece.first, 0};
}

} // namespace

// Every walled unit of every ring is drawn, by exactly one piece, and nothing else: the arcs of
// a ring cover its units with WALL_IN and no others, every unit with WALL_CCW has its radial
// wall, and the two jambs stand at the edges of the exit. The rings the walk leaves out have
// no walls to lose.
TEST(WallWalker, GivesEveryWalledUnitOnceAndNothingElse) {
    for (const auto& m : kMazes) {
        SCOPED_TRACE(m.cellRings);
        const auto maze = GeneratedMaze(m.cellRings, m.seed);
        const WallWalker walker(*maze);
        EXPECT_EQ(walker.IsClassic(), m.cellRings <= 20);
        const int units = maze->m_nUnits;
        std::vector<std::vector<int>> arcCover(maze->m_nRings, std::vector<int>(units));
        std::vector<std::vector<int>> radials(maze->m_nRings, std::vector<int>(units));
        std::vector<WallPiece> jambs;
        for (const WallPiece& piece : walk(walker)) {
            ASSERT_GE(piece.first, 0);
            ASSERT_LT(piece.first, units);
            switch (piece.kind) {
            case WallKind::Arc:
                ASSERT_EQ(piece.last - piece.first, walker.ArcStep(piece.ring));
                ASSERT_EQ(piece.first % walker.ArcStep(piece.ring), 0);
                for (int j = piece.first; j < piece.last; ++j)
                    ++arcCover[piece.ring][j % units];
                break;
            case WallKind::Radial:
                ASSERT_EQ(piece.last, piece.first);
                ++radials[piece.ring][piece.first];
                break;
            case WallKind::Jamb:
                jambs.push_back(piece);
                break;
            }
        }
        for (int r = 0; r < maze->m_nRings; ++r) {
            for (int j = 0; j < units; ++j) {
                const bool walked = r >= walker.FirstRing();
                ASSERT_EQ(arcCover[r][j], walked ? maze->HasWallIn(j, r) : 0) << r << ' ' << j;
                ASSERT_EQ(radials[r][j], walked ? maze->HasWallCCW(j, r) : 0) << r << ' ' << j;
                if (!walked) {
                    ASSERT_EQ(maze->HasWallIn(j, r), 0);
                    ASSERT_EQ(maze->HasWallCCW(j, r), 0);
                }
            }
        }
        const int boundary = maze->m_nRings - 1;
        ASSERT_EQ(jambs.size(), 2u);
        EXPECT_EQ(jambs[0], (WallPiece{boundary, WallKind::Jamb, 0, 0}));
        const int exitEnd = maze->m_nSpan[boundary];
        EXPECT_EQ(jambs[1], (WallPiece{boundary, WallKind::Jamb, exitEnd, exitEnd}));
        EXPECT_EQ(jambs[1].To(), (GridPoint{2 * boundary + 1, exitEnd}));
    }
}

// The walk keeps the full drawing's order, and PieceBefore names the piece just before each
// one: what the zoomed view needs to join lines into the same runs as the full drawing.
TEST(WallWalker, PieceBeforeIsThePieceTheWalkGaveLast) {
    for (const auto& m : kMazes) {
        SCOPED_TRACE(m.cellRings);
        const auto maze = GeneratedMaze(m.cellRings, m.seed);
        const WallWalker walker(*maze);
        const std::vector<WallPiece> pieces = walk(walker);
        ASSERT_FALSE(pieces.empty());
        EXPECT_EQ(walker.PieceBefore(pieces[0]), std::nullopt);
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            ASSERT_LT(orderKey(walker, pieces[i - 1]), orderKey(walker, pieces[i])) << i;
            ASSERT_EQ(walker.PieceBefore(pieces[i]), pieces[i - 1]) << i;
        }
    }
}

// A walk over some rings and units gives the full walk's pieces that start there, in the same
// order, whether the units are one range, two across the top or none.
TEST(WallWalker, WalkingPartOfTheMazeGivesThatPartOfTheFullWalk) {
    using Ranges = std::vector<std::pair<int, int>>;
    for (const int cellRings : {12, 60}) {
        SCOPED_TRACE(cellRings);
        const auto maze = GeneratedMaze(cellRings, 9);
        const WallWalker walker(*maze);
        const int units = maze->m_nUnits;
        const auto down = [](int j, int step) { return j / step * step; };
        const struct {
            int firstRing;
            int lastRing;
            // Units as a fraction of the turn, rounded down to the step.
            std::vector<std::pair<double, double>> parts;
        } cases[] = {
            {-5, 1000, {{0, 1}}}, {3, 9, {{0.3, 0.45}}}, {5, 5, {{0, 0.1}, {0.85, 1}}},
            {2, 8, {}},           {9, 4, {{0, 1}}},
        };
        for (const auto& c : cases) {
            const auto rangesOf = [&](int, int step) {
                Ranges ranges;
                for (const auto& [from, to] : c.parts)
                    ranges.emplace_back(down(static_cast<int>(from * units), step),
                                        static_cast<int>(to * units));
                return ranges;
            };
            std::vector<WallPiece> expected;
            walker.WalkWalls([&](const WallPiece& piece) {
                if (piece.ring < c.firstRing || piece.ring > c.lastRing)
                    return;
                const int step = piece.kind == WallKind::Arc ? walker.ArcStep(piece.ring)
                                                             : walker.RadialStep(piece.ring);
                for (const auto& [first, last] : rangesOf(piece.ring, step)) {
                    if (piece.first >= first && piece.first < last)
                        expected.push_back(piece);
                }
            });
            std::vector<WallPiece> part;
            walker.WalkWalls(c.firstRing, c.lastRing, rangesOf,
                             [&](const WallPiece& piece) { part.push_back(piece); });
            EXPECT_EQ(part, expected) << c.firstRing << ".." << c.lastRing;
        }
    }
}

// Points are the drawing's: the radius in half ring widths, the angle 2 j pi / m_nUnits to the
// last bit for every unit up to the end of the exit of every size of maze, truncated toward
// zero.
TEST(WallWalker, PointsAreTheDrawingsPolarPointsTruncatedTowardZero) {
    for (const int cellRings : {1, 20, 21, 100, 1000}) {
        SCOPED_TRACE(cellRings);
        CMaze maze;
        maze.SetRings(cellRings);
        maze.Reset();
        const WallWalker walker(maze);
        const int units = maze.m_nUnits;
        for (int j = 0; j <= units + maze.m_nSpan[maze.m_nRings - 1]; ++j) {
            const double expected = static_cast<double>(2 * j) * std::numbers::pi / units;
            const double angle = walker.Angle(j);
            ASSERT_EQ(std::memcmp(&angle, &expected, sizeof angle), 0) << j;
        }
        const int w = RingWidth(maze);
        const auto pointAt = [](double radius, double angle) {
            return CPoint{static_cast<int>(radius * std::sin(angle)),
                          static_cast<int>(radius * std::cos(angle))};
        };
        for (const int half : {0, 1, 2, 7, 2 * maze.m_nRings - 1}) {
            for (const int j : {0, 1, units / 8, units / 4 + 3, units / 2, units - 1, units}) {
                ASSERT_EQ(walker.Point({half, j}), pointAt(half * w / 2.0, walker.Angle(j)))
                    << half << ' ' << j;
            }
        }
    }
    // Truncation toward zero: just left of the top, x is -0.something and comes out 0.
    CMaze maze;
    maze.SetRings(4);
    EXPECT_EQ(WallWalker(maze).Point({2, maze.m_nUnits}), (CPoint{0, RingWidth(maze)}));
    EXPECT_EQ(WallWalker(maze).Point({2, maze.m_nUnits / 4}), (CPoint{RingWidth(maze), 0}));
}

// Wherever the gaps of the outer wall lie, and however many there are, a jamb stands at each
// unit where the boundary's wall starts or stops, and nowhere else; PieceBefore still follows
// the walk.
TEST(WallWalker, JambsStandWhereTheOuterWallStartsOrStops) {
    const MazeId ids[] = {
        {2, 5, Carving::HuntAndKill, 0, Route::In},
        {6, 3, Carving::Prim, 0, Route::Across, ExitPlace::Farthest},
        {9, 8, Carving::Wilson, 30, Route::Out, ExitPlace::Farthest, 4},
        {12, 1, Carving::Backtracker, 0, Route::In, ExitPlace::Top, 3},
        {24, 2, Carving::HuntAndKill, 0, Route::Out, ExitPlace::Top, 2},
    };
    for (const MazeId& id : ids) {
        SCOPED_TRACE(FormatMazeName(id));
        const auto maze = GeneratedMaze(id);
        const WallWalker walker(*maze);
        const int boundary = maze->m_nRings - 1;
        const int units = maze->m_nUnits;
        std::vector<WallPiece> expected;
        for (int u = 0; u < units; ++u) {
            if (maze->HasWallIn(u, boundary) != maze->HasWallIn((u + units - 1) % units, boundary))
                expected.push_back(WallPiece{boundary, WallKind::Jamb, u, u});
        }
        std::vector<WallPiece> jambs;
        walker.WalkJambs([&](const WallPiece& piece) { jambs.push_back(piece); });
        EXPECT_EQ(jambs, expected);
        EXPECT_EQ(jambs.size(), 2 * maze->m_openings.size());
        const std::vector<WallPiece> pieces = walk(walker);
        for (std::size_t i = 1; i < pieces.size(); ++i)
            ASSERT_EQ(walker.PieceBefore(pieces[i]), pieces[i - 1]) << i;
    }
}
