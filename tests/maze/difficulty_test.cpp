#include "difficulty.h"

#include "carving.h"
#include "maze.h"
#include "mazechecks.h"
#include "mazename.h"
#include "mazestats.h"
#include "polargrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

std::unique_ptr<CMaze> made(const MazeId& id) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, id, true);
    return maze;
}

// The number of the cell at (pos, ring) among the carvable cells, ring by ring outward and
// clockwise from unit 0, as GridEdges numbers them.
int cellNumber(const CMaze& maze, int pos, int ring) {
    int number = 0;
    for (int r = 2; r < ring; ++r)
        number += maze.m_nUnits / maze.m_nSpan[r];
    return number + pos / maze.m_nSpan[ring];
}

// The walker's expected moves by their definition, E(goal) = 0 and, for every other cell,
// E(v) = 1 + the mean of E over v's open neighbours: a dense system solved by Gaussian
// elimination with partial pivoting.
double denseWalkSteps(const CMaze& maze) {
    const int start = cellNumber(maze, maze.m_nStartPos, maze.m_nStartRing);
    const int goal = cellNumber(maze, maze.m_nGoalPos, maze.m_nGoalRing);
    const int n = maze.m_nCarveTarget;
    std::vector<std::vector<int>> open(static_cast<std::size_t>(n));
    for (const GridEdge& edge : GridEdges(maze)) {
        if (!maze.IsShut(edge.pos, edge.ring, edge.dir)) {
            open[std::size_t(edge.a)].push_back(edge.b);
            open[std::size_t(edge.b)].push_back(edge.a);
        }
    }
    // Cells that the goal does not reach are never visited on the way to it: their rows say
    // E(v) = 0.
    std::vector<bool> reached(static_cast<std::size_t>(n));
    std::vector<int> queue{goal};
    reached[std::size_t(goal)] = true;
    for (std::size_t k = 0; k < queue.size(); ++k) {
        for (const int w : open[std::size_t(queue[k])]) {
            if (!reached[std::size_t(w)]) {
                reached[std::size_t(w)] = true;
                queue.push_back(w);
            }
        }
    }
    // Row v: E(v) - sum over w of E(w) / d(v) = 1; row goal: E(goal) = 0.
    std::vector<std::vector<double>> a(std::size_t(n), std::vector<double>(std::size_t(n) + 1));
    for (int v = 0; v < n; ++v) {
        auto& row = a[std::size_t(v)];
        row[std::size_t(v)] = 1;
        if (v == goal || !reached[std::size_t(v)])
            continue;
        for (const int w : open[std::size_t(v)])
            row[std::size_t(w)] -= 1.0 / double(open[std::size_t(v)].size());
        row[std::size_t(n)] = 1;
    }
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r) {
            if (std::abs(a[std::size_t(r)][std::size_t(col)]) >
                std::abs(a[std::size_t(pivot)][std::size_t(col)]))
                pivot = r;
        }
        std::swap(a[std::size_t(col)], a[std::size_t(pivot)]);
        for (int r = 0; r < n; ++r) {
            if (r == col || a[std::size_t(r)][std::size_t(col)] == 0)
                continue;
            const double factor =
                a[std::size_t(r)][std::size_t(col)] / a[std::size_t(col)][std::size_t(col)];
            for (int c = col; c <= n; ++c)
                a[std::size_t(r)][std::size_t(c)] -= factor * a[std::size_t(col)][std::size_t(c)];
        }
    }
    return a[std::size_t(start)][std::size_t(n)] / a[std::size_t(start)][std::size_t(start)];
}

bool isRadialMove(int dir) {
    return dir != CMaze::DIR_CW && dir != CMaze::DIR_CCW;
}

} // namespace

// The walker's expected moves, by the sum along the route on a perfect maze and by the sparse
// solve with loops, agree with the walker's equations solved densely, for every style and
// braid.
TEST(Difficulty, WalkStepsAgreeWithTheWalkersEquations) {
    for (const auto& [carving, word, carve] : kCarvingStyles) {
        for (const int braid : {0, 30, 100}) {
            for (const int rings : {1, 2, 4, 7}) {
                for (std::uint32_t seed = 1; seed <= 6; ++seed) {
                    const auto maze = made({rings, seed, carving, braid});
                    const double expected = denseWalkSteps(*maze);
                    EXPECT_NEAR(WalkSteps(*maze), expected, 1e-9 * std::max(1.0, expected))
                        << word << " braid " << braid << " rings " << rings << " seed " << seed;
                }
            }
        }
    }
}

// Wherever the route begins and ends, and with the false gaps' parts closed off, the walker's
// expected moves from the start to the goal agree with its equations solved densely.
TEST(Difficulty, WalkStepsAgreeOnEveryRoute) {
    const MazeId routes[] = {
        {0, 0, Carving::HuntAndKill, 0, Route::In},
        {0, 0, Carving::HuntAndKill, 0, Route::Across, ExitPlace::Farthest},
        {0, 0, Carving::HuntAndKill, 0, Route::Out, ExitPlace::Top, 3},
        {0, 0, Carving::HuntAndKill, 0, Route::In, ExitPlace::Farthest, 2},
    };
    for (MazeId id : routes) {
        for (const auto& [carving, word, carve] : kCarvingStyles) {
            for (const int braid : {0, 30}) {
                for (const int rings : {3, 4, 7}) {
                    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
                        id.cellRings = rings;
                        id.seed = seed;
                        id.carving = carving;
                        id.braid = braid;
                        const auto maze = made(id);
                        const double expected = denseWalkSteps(*maze);
                        EXPECT_NEAR(WalkSteps(*maze), expected, 1e-9 * std::max(1.0, expected))
                            << FormatMazeName(id);
                    }
                }
            }
        }
    }
}

// A part of the maze cut off from both the start and the goal is never walked: the steps are
// those of the walker's equations on the part that holds them, with and without loops.
TEST(Difficulty, APartCutOffFromTheRouteIsNeverWalked) {
    for (const int braid : {0, 40}) {
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            auto maze = made({5, seed, Carving::Kruskal, braid});
            const PolarGrid grid(*maze);
            std::vector<bool> onRoute(static_cast<std::size_t>(grid.Cells()));
            for (int k = 0; k + 1 < maze->m_nPathLen; ++k)
                onRoute[std::size_t(grid.CellAt(maze->m_path[std::size_t(k)].pos,
                                                maze->m_path[std::size_t(k)].ring))] = true;
            // Shuts every passage of one cell off the route, which leaves it a part of its own,
            // and the cells behind it with it on a perfect maze.
            int cut = 0;
            while (onRoute[std::size_t(cut)])
                ++cut;
            const int ring = grid.RingOf(cut);
            PolarGrid::Link links[5];
            const int n = grid.Passages(*maze, cut, ring, links);
            for (int k = 0; k < n; ++k) {
                maze->m_cell[ring][grid.PosOf(cut, ring)] |= CMaze::SHUT_CW << links[k].dir;
                maze->m_cell[links[k].ring][grid.PosOf(links[k].cell, links[k].ring)] |=
                    CMaze::SHUT_CW << links[k].back;
            }
            const double expected = denseWalkSteps(*maze);
            EXPECT_NEAR(WalkSteps(*maze), expected, 1e-9 * expected) << braid << " " << seed;
            EXPECT_EQ(MeasureDifficulty(*maze).routeCells,
                      ShortestRouteCells(*maze, maze->m_nStartPos, maze->m_nStartRing));
        }
    }
}

// The parts count what the route has: its cells are a shortest route's, the side cells the
// rest, decisions the route's cells with three or more openings but the goal, and turns the
// changes between moving round and moving in or out along the solution's moves.
TEST(Difficulty, PartsCountWhatTheRouteHas) {
    for (const auto& [carving, word, carve] : kCarvingStyles) {
        for (const int braid : {0, 50}) {
            for (std::uint32_t seed = 1; seed <= 10; ++seed) {
                const auto maze = made({8, seed, carving, braid});
                const MazeDifficulty parts = MeasureDifficulty(*maze);
                const int route = ShortestRouteCells(*maze, maze->m_nStartPos, maze->m_nStartRing);
                EXPECT_EQ(parts.routeCells, route) << word << seed;
                EXPECT_EQ(parts.sideCells, maze->m_nCarveTarget - route) << word << seed;
                int decisions = 0;
                int turns = 0;
                const int last = maze->m_nPathLen - 2; // the goal, before the closing step
                for (int k = 0; k < last; ++k) {
                    const PathStep& step = maze->m_path[std::size_t(k)];
                    if (Openings(*maze, step.pos, step.ring) >= 3)
                        ++decisions;
                    if (k > 0 && isRadialMove(step.exitDir) !=
                                     isRadialMove(maze->m_path[std::size_t(k) - 1].exitDir))
                        ++turns;
                }
                EXPECT_EQ(parts.decisions, decisions) << word << seed;
                EXPECT_EQ(parts.turns, turns) << word << seed;
                EXPECT_DOUBLE_EQ(parts.score, DifficultyScore(parts, maze->m_nCarveTarget));
                EXPECT_EQ(MeasureMaze(*maze).difficulty, parts);
            }
        }
    }
}

// More of everything is harder: the score grows with each part.
TEST(Difficulty, ScoreGrowsWithEveryPart) {
    const MazeDifficulty base{0, 20, 5, 3, 80, 900.0};
    const double score = DifficultyScore(base, 100);
    for (int part = 0; part < 4; ++part) {
        MazeDifficulty more = base;
        int* fields[] = {&more.routeCells, &more.turns, &more.decisions, nullptr};
        if (fields[part])
            ++*fields[part];
        else
            more.walkSteps += 100;
        EXPECT_GT(DifficultyScore(more, 100), score) << part;
    }
}

// Each level picks, among the 64 seeds from the first on, the maze whose score is nearest the
// 10th, 50th or 90th percentile of theirs; the pick is the same on one thread as on many.
TEST(Difficulty, LevelsPickTheMazeNearestTheirPercentile) {
    const MazeId first{10, 4000, Carving::HuntAndKill, 0};
    std::vector<double> scores;
    auto maze = std::make_unique<CMaze>();
    for (int k = 0; k < DIFFICULTY_CANDIDATES; ++k) {
        MazeId id = first;
        id.seed += static_cast<std::uint32_t>(k);
        MakeMaze(*maze, id);
        scores.push_back(MeasureDifficulty(*maze).score);
    }
    std::vector<double> sorted = scores;
    std::sort(sorted.begin(), sorted.end());
    double previous = -1;
    for (const auto& [level, percentile] : {std::pair{DifficultyLevel::Easy, 10.0},
                                            {DifficultyLevel::Medium, 50.0},
                                            {DifficultyLevel::Hard, 90.0}}) {
        EXPECT_EQ(DifficultyPercentile(level), percentile);
        const double rank = percentile / 100 * (DIFFICULTY_CANDIDATES - 1);
        const auto below = std::size_t(rank);
        const double target =
            sorted[below] + (rank - double(below)) * (sorted[below + 1] - sorted[below]);
        const MazeId picked = PickByPercentile(first, percentile);
        ASSERT_GE(picked.seed, first.seed);
        ASSERT_LT(picked.seed, first.seed + DIFFICULTY_CANDIDATES);
        EXPECT_EQ(picked.cellRings, first.cellRings);
        const double score = scores[picked.seed - first.seed];
        for (const double other : scores)
            EXPECT_LE(std::abs(score - target), std::abs(other - target));
        EXPECT_GE(score, previous);
        previous = score;
        EXPECT_EQ(PickByPercentile(first, percentile, 1), picked);
    }
}

// A series without a search takes the seeds one after another; with a level or a ramp each
// maze is chosen among seeds of its own, the ramp's targets rising from the 10th percentile to
// the 90th.
TEST(Difficulty, SeriesChooseEachMazeAmongSeedsOfItsOwn) {
    const MazeId first{4, 0xFFFFFFF0u, Carving::Prim, 20};
    EXPECT_EQ(MazeSelection{}.Maze(first, 3, 5).seed, 0xFFFFFFF3u);
    for (const MazeSelection selection :
         {MazeSelection{DifficultyLevel::Hard, false}, MazeSelection{DifficultyLevel::Any, true}}) {
        for (int index = 0; index < 3; ++index) {
            const MazeId maze = selection.Maze(first, index, 3);
            const std::uint32_t offset = maze.seed - first.seed - std::uint32_t(index) * 64;
            EXPECT_LT(offset, 64u) << index;
            EXPECT_EQ(maze.carving, Carving::Prim);
            EXPECT_EQ(maze.braid, 20);
        }
    }
    const struct {
        int index;
        int count;
        double percentile;
    } ramp[] = {{0, 1, 50}, {0, 2, 10}, {1, 2, 90}, {0, 5, 10}, {1, 5, 30}, {4, 5, 90}};
    for (const auto& c : ramp)
        EXPECT_DOUBLE_EQ(RampPercentile(c.index, c.count), c.percentile) << c.index << c.count;
}

TEST(Difficulty, LevelsAreReadFromTheirNamesInAnyCase) {
    for (const DifficultyLevel level : {DifficultyLevel::Any, DifficultyLevel::Easy,
                                        DifficultyLevel::Medium, DifficultyLevel::Hard}) {
        const std::string name(DifficultyLevelName(level));
        EXPECT_EQ(DifficultyLevelNamed(name), level);
        std::string upper = name;
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        EXPECT_EQ(DifficultyLevelNamed(upper), level);
    }
    for (const char* wrong : {"", "7", "hardest", "eas"})
        EXPECT_FALSE(DifficultyLevelNamed(wrong)) << wrong;
}
