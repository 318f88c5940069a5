/*
 * Checks that joining a maze's walls into long pen strokes, and then ordering them, neither loses
 * nor repeats a wall. The reference is the real drawing: DrawMaze runs against a recording
 * surface, while the strokes are cut back into single lines with the same rounding, so the two
 * multisets can be compared exactly. The other tests look at the strokes themselves: how arcs
 * merge, what ordering preserves, and how reversal rewrites the steps.
 */
#include "generatedmaze.h"
#include "strokeorder.h"
#include "wallstrokes.h"

#include "mazedisplay.h"
#include "mazedrawing.h"
#include "recordingdc.h"

#include "maze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using Line = std::pair<std::pair<int, int>, std::pair<int, int>>;

// Puts the smaller endpoint first, so a line compares equal whichever way it was drawn: (3, 1) to
// (1, 2) is stored as (1, 2), (3, 1).
Line unordered(CPoint a, CPoint b) {
    std::pair<int, int> p{a.x, a.y}, q{b.x, b.y};
    return p < q ? Line{p, q} : Line{q, p};
}

// A grid point where DrawMaze puts it: truncated toward zero, centre at (0, 0).
CPoint truncated(const StrokeGeometry& g, GridPoint p) {
    // An even half lies on a whole ring and an odd one midway to the next: with a ring width of 7,
    // half 4 gives 14 and half 5 gives 17.5. The results are compared as exact integers, so a
    // different rounding here would break the match.
    const double r = p.half % 2 == 0 ? static_cast<double>(p.half / 2 * g.ringWidth)
                                     : g.ringWidth * (p.half / 2 + 0.5);
    return {static_cast<int>(r * std::sin(g.Angle(p.unit))),
            static_cast<int>(r * std::cos(g.Angle(p.unit)))};
}

// The strokes cut back into the lines a classic maze's drawing has: a chord for every unit of
// an arc and a line for every ring a radial wall crosses.
std::multiset<Line> unitLines(const std::vector<WallStroke>& strokes, const StrokeGeometry& g) {
    std::multiset<Line> lines;
    for (const WallStroke& stroke : strokes) {
        GridPoint at = stroke.from;
        for (const StrokeStep& step : stroke.steps) {
            if (step.sweep != 0) {
                const int dir = step.sweep > 0 ? 1 : -1;
                for (int k = 0; k < std::abs(step.sweep); ++k) {
                    // Adding units before the second modulo keeps the unit non-negative when a
                    // backward arc passes unit 0: with 16 units, starting at 1 and two units back,
                    // -1 becomes 15.
                    const GridPoint a{at.half, ((at.unit + dir * k) % g.units + g.units) % g.units};
                    const GridPoint b{at.half, ((a.unit + dir) % g.units + g.units) % g.units};
                    lines.insert(unordered(truncated(g, a), truncated(g, b)));
                }
            } else {
                const int dir = step.to.half > at.half ? 1 : -1;
                for (int h = at.half; h != step.to.half;) {
                    // Radial walls span whole rings; only the exit jambs end half way.
                    const int next = std::abs(step.to.half - h) >= 2 ? h + 2 * dir : step.to.half;
                    lines.insert(
                        unordered(truncated(g, {h, at.unit}), truncated(g, {next, at.unit})));
                    h = next;
                }
            }
            // A step stores only its end, so the next one has to start from here.
            at = step.to;
        }
    }
    return lines;
}

// Every recorded line counts, whatever its pen, so the display state must add nothing but walls.
std::multiset<Line> drawnWalls(const CMaze& maze) {
    RecordingDC dc;
    MazeDisplay display;
    display.NewMaze();
    DrawMaze(&dc, maze, display, 0, 0);
    std::multiset<Line> lines;
    for (const RecordingDC::Line& line : dc.lines)
        lines.insert(unordered(line.from, line.to));
    return lines;
}

// Each end of a stroke at a grid point where an odd number of wall lines meet.
int oddMeetings(const std::multiset<Line>& lines) {
    // Points are keyed by their truncated coordinates, so lines meet where their drawn ends
    // coincide.
    std::map<std::pair<int, int>, int> degree;
    for (const Line& line : lines) {
        ++degree[line.first];
        ++degree[line.second];
    }
    // A stroke changes the parity only at its two ends, so half this count is the fewest strokes
    // possible. Three lines meeting in a T have four odd points, the junction and three tips, and
    // need two strokes.
    return static_cast<int>(
        std::count_if(degree.begin(), degree.end(), [](const auto& d) { return d.second % 2; }));
}

} // namespace

TEST(WallStrokes, CoverEveryWallOfTheDrawingOnceInAsFewStrokesAsTheWallsAllow) {
    for (const int rings : {1, 4, 12, 20}) {
        for (const std::uint32_t seed : {0u, 7u, 4294967295u}) {
            const auto maze = GeneratedMaze(rings, seed);
            const std::vector<WallStroke> strokes = JoinWalls(*maze);
            const std::multiset<Line> drawn = drawnWalls(*maze);
            // Multisets keep duplicates, so a wall drawn twice fails just as a missing one does.
            EXPECT_EQ(unitLines(strokes, GeometryOf(*maze)), drawn) << rings << ' ' << seed;
            EXPECT_EQ(static_cast<int>(strokes.size()), oddMeetings(drawn) / 2)
                << rings << ' ' << seed;
        }
    }
}

TEST(WallStrokes, RunArcsOfOneCircleOnAsOneStep) {
    const auto maze = GeneratedMaze(20, 3);
    for (const WallStroke& stroke : JoinWalls(*maze)) {
        for (std::size_t i = 1; i < stroke.steps.size(); ++i) {
            const StrokeStep& a = stroke.steps[i - 1];
            const StrokeStep& b = stroke.steps[i];
            // An arc stays on its circle, so equal end halves mean the same circle. Two radial
            // steps are excluded by the sweep tests.
            const bool sameArc = a.sweep != 0 && b.sweep != 0 && a.to.half == b.to.half &&
                                 (a.sweep > 0) == (b.sweep > 0);
            EXPECT_FALSE(sameArc) << "an arc of circle " << a.to.half << " goes on as another";
            EXPECT_LT(std::abs(a.sweep), maze->m_nUnits);
        }
    }
}

TEST(WallStrokes, OrderingKeepsEveryLineAndGivesTheSameOrderEachTime) {
    const auto maze = GeneratedMaze(40, 11);
    const StrokeGeometry geometry = GeometryOf(*maze);
    const std::vector<WallStroke> found = JoinWalls(*maze);
    std::vector<WallStroke> first = found, second = found;
    OrderStrokes(first, geometry, -3000, 3000);
    OrderStrokes(second, geometry, -3000, 3000);
    // Equal sizes are asserted first because the loop below indexes both vectors.
    ASSERT_EQ(first.size(), found.size());
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].from, second[i].from);
        EXPECT_EQ(first[i].End(), second[i].End());
    }
    // The same pieces, some drawn the other way round.
    const auto pieces = [&](const std::vector<WallStroke>& strokes) {
        std::multiset<std::pair<std::pair<int, int>, std::pair<int, int>>> all;
        for (const WallStroke& stroke : strokes) {
            GridPoint at = stroke.from;
            for (const StrokeStep& step : stroke.steps) {
                GridPoint a = at, b = step.to;
                // Arcs are turned by the sign of their sweep, not by comparing units: from unit 14
                // forward to 2 and from 2 forward to 14 are different parts of the same circle.
                if (step.sweep < 0)
                    std::swap(a, b);
                else if (step.sweep == 0 && b.half < a.half)
                    std::swap(a, b);
                all.insert({{a.half, a.unit}, {b.half, b.unit}});
                at = step.to;
            }
        }
        return all;
    };
    EXPECT_EQ(pieces(first), pieces(found));
    EXPECT_LT(PenUpTravel(first, geometry), PenUpTravel(found, geometry));
}

// Reversing makes the last end the new start, gives each step the point its original began at, and
// negates the sweeps, so 4, 0, -12 becomes 12, 0, -4.
TEST(WallStrokes, ReversingDrawsTheSamePiecesFromTheOtherEnd) {
    WallStroke stroke{{4, 10}, {{{4, 14}, 4}, {{6, 14}, 0}, {{6, 2}, -12}}};
    stroke.Reverse();
    EXPECT_EQ(stroke.from, (GridPoint{6, 2}));
    ASSERT_EQ(stroke.steps.size(), 3u);
    EXPECT_EQ(stroke.steps[0].to, (GridPoint{6, 14}));
    EXPECT_EQ(stroke.steps[0].sweep, 12);
    EXPECT_EQ(stroke.steps[1].to, (GridPoint{4, 14}));
    EXPECT_EQ(stroke.steps[1].sweep, 0);
    EXPECT_EQ(stroke.steps[2].to, (GridPoint{4, 10}));
    EXPECT_EQ(stroke.steps[2].sweep, -4);
}
