/*
 * Checks the lines that make up a maze and its solution by running DrawStep and DrawMaze on a
 * RecordingDC, which keeps the ends, pen, width and colour of each line. Points are polar: a
 * radius in ring widths and an angle in units, clockwise from straight up, cut to whole
 * coordinates toward zero. The DrawStep tests put one hand-made record into a maze or walk along a
 * solved path; the DrawMaze tests look at walls, exit jambs, line order and styles. DrawStep
 * leaves its last pen selected, while DrawMaze puts the earlier one back.
 */
#include "mazedrawing.h"

#include "mazedisplay.h"
#include "recordingdc.h"

#include "maze.h"
#include "mazesize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A reset maze of rings in all (m_nRings): rings - 3 rings of cells.
std::unique_ptr<CMaze> ResetMaze(int rings) {
    auto maze = std::make_unique<CMaze>();
    maze->SetRings(rings - 3);
    maze->Reset();
    return maze;
}

// Takes a size from 1 to 9, which RingsOfSize turns into a number of cell rings. The final true
// has the path found as well, so m_nPathLen is ready for use.
std::unique_ptr<CMaze> SolvedMaze(int size, std::uint32_t seed) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{RingsOfSize(size), seed}, true);
    return maze;
}

// A new maze on show but not solved, so DrawMaze draws only walls and jambs.
MazeDisplay ShownDisplay() {
    MazeDisplay display;
    display.NewMaze();
    return display;
}

MazeDisplay CompletedDisplay(const CMaze& maze) {
    MazeDisplay display;
    display.ShowWholePath(maze.m_nPathLen);
    return display;
}

// Tests compare pens by address, so a StepPens has to outlive the RecordingDC it was used with.
// The third pen differs from both path pens and shows whether DrawStep selected anything at all.
struct StepPens {
    CPen a{PS_SOLID, 3, RGB(64, 255, 64)};
    CPen b{PS_SOLID, 3, RGB(64, 64, 255)};
    CPen before{PS_SOLID, 1, RGB(1, 2, 3)};
};

// Draws one step of a one-record path onto a fresh recording surface that has pens.before
// selected.
RecordingDC DrawOneStep(CMaze& maze, PathStep step, StepPens& pens, double ringWidth,
                        double unitAngle) {
    // Overwrites the start of the maze's path and cuts its length to 1, so the maze's own solution
    // is lost for whatever runs next.
    maze.m_path[0] = step;
    maze.m_nPathLen = 1;
    RecordingDC dc;
    dc.SelectObject(&pens.before);
    DrawStep(maze, 0, &dc, ringWidth, unitAngle, &pens.a, &pens.b);
    return dc;
}

// The casts are needed because braces do not allow an int variable to narrow to the record's
// smaller fields.
PathStep Record(int pos, int ring, int exitDir, int entrySide) {
    return PathStep{static_cast<std::int16_t>(pos), static_cast<std::int16_t>(ring),
                    static_cast<std::int8_t>(exitDir), static_cast<std::int8_t>(entrySide)};
}

} // namespace

// Worked coordinate examples, at origin (0, 0) with the unit angle 2 pi / 128.
TEST(DrawStep, DrawsTheWorkedCoordinateExamples) {
    struct Case {
        const char* what;
        int rings;
        PathStep step;
        std::vector<CPoint> points; // the move, then each line's end
        char penAfter;              // 'A', 'B', or '-' for the pen selected before the call
    };
    // With 7 rings a ring is 50 wide. The first row goes from radius 6 * 50 = 300 to 6.5 * 50 =
    // 325 at unit 2, the middle of a gap 4 units wide: 300 * sin(5.625 degrees) = 29.4 gives x =
    // 29. In the start step, unit 44 at radius 100 has y = -55.6, which becomes -55; rounding down
    // would give -56.
    const Case cases[] = {
        {"closing step, 7 rings", 7, Record(0, 6, 5, 4), {{29, 298}, {31, 323}}, 'A'},
        {"closing step, 23 rings", 23, Record(0, 22, 5, 4), {{8, 329}, {8, 337}}, 'A'},
        {"start step, y truncated toward zero",
         7,
         Record(40, 2, CMaze::DIR_CW, CMaze::DIR_IN),
         {{83, -55}, {93, -70}, {88, -88}},
         'B'},
        {"halved spans, ring 4",
         7,
         Record(0, 4, CMaze::DIR_OUT_CW, CMaze::DIR_IN),
         {{39, 196}, {43, 209}, {54, 218}, {66, 226}, {72, 239}},
         'B'},
        {"the step after the halved one starts where it ended",
         7,
         Record(4, 5, CMaze::DIR_OUT_CCW, CMaze::DIR_IN),
         {{72, 239}, {79, 263}, {87, 287}},
         'B'},
        {"clockwise from the last cell ends at unit 128",
         7,
         Record(120, 3, CMaze::DIR_CW, CMaze::DIR_CCW),
         {{-66, 161}, {-34, 171}, {0, 175}},
         'B'},
        {"the next cell starts at unit 0, the same point",
         7,
         Record(0, 3, CMaze::DIR_CW, CMaze::DIR_CCW),
         {{0, 175}, {34, 171}, {66, 161}},
         'B'},
        {"the same side twice draws nothing",
         7,
         Record(0, 3, CMaze::DIR_CW, CMaze::DIR_CW),
         {},
         '-'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new maze for each case, because the number of rings differs and DrawOneStep overwrites
        // the path.
        auto maze = ResetMaze(c.rings);
        StepPens pens;
        const RecordingDC dc = DrawOneStep(*maze, c.step, pens, RingWidth(*maze), UnitAngle(*maze));
        // A list of n points means n - 1 lines. The empty list is handled apart, since size() - 1
        // would wrap round to a huge unsigned number.
        ASSERT_EQ(dc.lines.size(), c.points.empty() ? 0 : c.points.size() - 1);
        for (std::size_t i = 0; i < dc.lines.size(); ++i) {
            EXPECT_EQ(dc.lines[i].from, c.points[i]) << "line " << i;
            EXPECT_EQ(dc.lines[i].to, c.points[i + 1]) << "line " << i;
            // Each step starts again with pen a and changes pen at every line, which makes the
            // stripes.
            EXPECT_EQ(dc.lines[i].pen, i % 2 == 0 ? &pens.a : &pens.b) << "line " << i;
        }
        // DrawStep does not restore the pen, so the last line decides: one line leaves a, two or
        // four leave b, and a step that draws nothing leaves the earlier pen.
        const CPen* after = c.penAfter == 'A'   ? &pens.a
                            : c.penAfter == 'B' ? &pens.b
                                                : &pens.before;
        EXPECT_EQ(dc.GetCurrentPen(), after);
    }
}

// The passage tables, written out independently of the code: (entrySide, exitDir) and the
// (r, t) fractions of the start point and of each line's end.
struct ListedPassage {
    int entrySide;
    int exitDir;
    // Here r is the distance from the cell's inner circle in ring widths, and t the part of the
    // cell's span passed clockwise from its first unit. So (0, 0.5) is the middle of the inner
    // side and (0.5, 1) the middle of the clockwise side.
    std::vector<std::pair<double, double>> points;
};

// Side 0 is clockwise, 2 outward, 3 counterclockwise and 4 inward; each ordered pair of different
// sides has a row, 4 * 3 = 12. Opposite sides join through the middle of the cell. A turn bends
// round a corner at distance 0.5, so its middle point lies 0.5 * cos(45 degrees) = 0.35355 from
// that corner in both r and t. Reversing a pair reverses its points.
const std::vector<ListedPassage> kListedEqual = {
    {0, 2, {{0.5, 1}, {0.64645, 0.64645}, {1, 0.5}}},
    {0, 3, {{0.5, 1}, {0.5, 0.5}, {0.5, 0}}},
    {0, 4, {{0.5, 1}, {0.35355, 0.64645}, {0, 0.5}}},
    {2, 0, {{1, 0.5}, {0.64645, 0.64645}, {0.5, 1}}},
    {2, 3, {{1, 0.5}, {0.64645, 0.35355}, {0.5, 0}}},
    {2, 4, {{1, 0.5}, {0.5, 0.5}, {0, 0.5}}},
    {3, 0, {{0.5, 0}, {0.5, 0.5}, {0.5, 1}}},
    {3, 2, {{0.5, 0}, {0.64645, 0.35355}, {1, 0.5}}},
    {3, 4, {{0.5, 0}, {0.35355, 0.35355}, {0, 0.5}}},
    {4, 0, {{0, 0.5}, {0.35355, 0.64645}, {0.5, 1}}},
    {4, 2, {{0, 0.5}, {0.5, 0.5}, {1, 0.5}}},
    {4, 3, {{0, 0.5}, {0.35355, 0.35355}, {0.5, 0}}},
};

// The next ring out has cells half as wide, so the outer side has two openings: 1 at t = 0.75 and
// 2 at t = 0.25, the middles of the two outer cells. Five sides give 5 * 4 = 20 rows. Swapping 0
// with 3 and 1 with 2 mirrors a row, t becoming 1 - t. The value 0.64644 here and 0.64645 in the
// table above are not interchangeable, as the check allows only 1e-6.
const std::vector<ListedPassage> kListedHalved = {
    {0, 1, {{0.5, 1}, {0.64644, 0.82322}, {1, 0.75}}},
    {0, 2, {{0.5, 1}, {0.5, 0.75}, {0.56699, 0.5}, {0.75, 0.31699}, {1, 0.25}}},
    {0, 3, {{0.5, 1}, {0.5, 0.75}, {0.5, 0.5}, {0.5, 0.25}, {0.5, 0}}},
    {0, 4, {{0.5, 1}, {0.35355, 0.64645}, {0, 0.5}}},
    {1, 0, {{1, 0.75}, {0.64644, 0.82322}, {0.5, 1}}},
    {1, 2, {{1, 0.75}, {0.64644, 0.67678}, {0.5, 0.5}, {0.64644, 0.32322}, {1, 0.25}}},
    {1, 3, {{1, 0.75}, {0.75, 0.68301}, {0.56699, 0.5}, {0.5, 0.25}, {0.5, 0}}},
    {1, 4, {{1, 0.75}, {0.7294, 0.73097}, {0.5, 0.625}, {0.2706, 0.51903}, {0, 0.5}}},
    {2, 0, {{1, 0.25}, {0.75, 0.31699}, {0.56699, 0.5}, {0.5, 0.75}, {0.5, 1}}},
    {2, 1, {{1, 0.25}, {0.64644, 0.32322}, {0.5, 0.5}, {0.64644, 0.67678}, {1, 0.75}}},
    {2, 3, {{1, 0.25}, {0.64644, 0.17678}, {0.5, 0}}},
    {2, 4, {{1, 0.25}, {0.7294, 0.26903}, {0.5, 0.375}, {0.2706, 0.48097}, {0, 0.5}}},
    {3, 0, {{0.5, 0}, {0.5, 0.25}, {0.5, 0.5}, {0.5, 0.75}, {0.5, 1}}},
    {3, 1, {{0.5, 0}, {0.5, 0.25}, {0.56699, 0.5}, {0.75, 0.68301}, {1, 0.75}}},
    {3, 2, {{0.5, 0}, {0.64644, 0.17678}, {1, 0.25}}},
    {3, 4, {{0.5, 0}, {0.35355, 0.35355}, {0, 0.5}}},
    {4, 0, {{0, 0.5}, {0.35355, 0.64645}, {0.5, 1}}},
    {4, 1, {{0, 0.5}, {0.2706, 0.51903}, {0.5, 0.625}, {0.7294, 0.73097}, {1, 0.75}}},
    {4, 2, {{0, 0.5}, {0.2706, 0.48097}, {0.5, 0.375}, {0.7294, 0.26903}, {1, 0.25}}},
    {4, 3, {{0, 0.5}, {0.35355, 0.35355}, {0.5, 0}}},
};

// Drawn with a ring width of 10^8 logical units, every point gives back its fractions to well
// within the fifth decimal, so a single mistyped digit shows.
TEST(DrawStep, EveryListedPairDrawsItsPointsAndEveryOtherPairNothing) {
    // The outermost point checked lies at radius 5 * 10^8, which still fits a 32-bit coordinate.
    const double ringWidth = 1e8;
    auto maze = ResetMaze(7);
    const double unitAngle = UnitAngle(*maze);
    const struct {
        const char* name;
        int ring; // ring 2 has the span of ring 3; ring 4 twice the span of ring 5
        const std::vector<ListedPassage>* table;
    } tables[] = {{"equal spans", 2, &kListedEqual}, {"halved spans", 4, &kListedHalved}};
    // A multiple of the span, as a cell's first unit must be. Units 16 to 24 lie between 45 and
    // 67.5 degrees, so atan2 gives their angle without wrapping to a negative one.
    const int pos = 16;

    for (const auto& table : tables) {
        // Guards the choice of rings: if the spans changed, the wrong table would be compared.
        ASSERT_EQ(maze->m_nSpan[table.ring] == maze->m_nSpan[table.ring + 1],
                  table.table == &kListedEqual);
        const int span = maze->m_nSpan[table.ring];
        // The range goes beyond the listed sides at both ends. Of the 64 pairs for each table, 12
        // or 20 draw and the rest must not; exit 5 draws only in the closing step on the last
        // ring, so here it draws nothing.
        for (int entrySide = -1; entrySide <= 6; ++entrySide) {
            for (int exitDir = -1; exitDir <= 6; ++exitDir) {
                SCOPED_TRACE(testing::Message() << table.name << ", entrySide " << entrySide
                                                << ", exitDir " << exitDir);
                const ListedPassage* expected = nullptr;
                for (const ListedPassage& row : *table.table) {
                    if (row.entrySide == entrySide && row.exitDir == exitDir)
                        expected = &row;
                }
                StepPens pens;
                const RecordingDC dc = DrawOneStep(
                    *maze, Record(pos, table.ring, exitDir, entrySide), pens, ringWidth, unitAngle);
                if (!expected) {
                    EXPECT_TRUE(dc.lines.empty());
                    // A pair without a row must not even select a pen.
                    EXPECT_EQ(dc.GetCurrentPen(), &pens.before);
                    continue;
                }
                ASSERT_EQ(dc.lines.size(), expected->points.size() - 1);
                for (std::size_t i = 0; i < dc.lines.size(); ++i) {
                    if (i > 0) {
                        EXPECT_EQ(dc.lines[i].from, dc.lines[i - 1].to);
                    }
                    EXPECT_EQ(dc.lines[i].pen, i % 2 == 0 ? &pens.a : &pens.b);
                }
                for (std::size_t i = 0; i < expected->points.size(); ++i) {
                    // The start point is where the first line begins; point i after it is where
                    // line i - 1 ends.
                    const CPoint p = i == 0 ? dc.lines[0].from : dc.lines[i - 1].to;
                    // Undoes the drawing's sum. A point at radius 4.5 * 10^8 on ring 4 gives r =
                    // 0.5.
                    const double r = std::hypot(p.x, p.y) / ringWidth - table.ring;
                    // The arguments are x, then y, because angles run clockwise from straight up.
                    // The first unit is taken off before dividing by the span: unit 20 gives (20 -
                    // 16) / 8 = 0.5.
                    const double t = (std::atan2(p.x, p.y) / unitAngle - pos) / span;
                    EXPECT_NEAR(r, expected->points[i].first, 1e-6) << "point " << i;
                    EXPECT_NEAR(t, expected->points[i].second, 1e-6) << "point " << i;
                }
            }
        }
    }
}

// Neighbouring steps work out their common point from different cells, sometimes with different
// spans, yet it must come out as the same whole coordinates or the path would show a gap.
TEST(DrawStep, ConsecutiveStepsMeetInSolvedMazesOfEverySize) {
    for (int size = 1; size <= 9; ++size) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", seed " << seed);
            const auto maze = SolvedMaze(size, seed);
            const double w = RingWidth(*maze);
            const double u = UnitAngle(*maze);
            StepPens pens;
            std::optional<CPoint> previousEnd;
            for (int k = 0; k < maze->m_nPathLen; ++k) {
                RecordingDC dc;
                DrawStep(*maze, k, &dc, w, u, &pens.a, &pens.b);
                // Stops here if a step drew nothing, since front() and back() need at least one
                // line.
                ASSERT_FALSE(dc.lines.empty()) << "step " << k;
                if (previousEnd) {
                    ASSERT_EQ(dc.lines.front().from, *previousEnd) << "step " << k;
                }
                previousEnd = dc.lines.back().to;
            }
        }
    }
}

TEST(DrawMaze, DrawsNothingWhileNoMazeIsShownAndRestoresThePen) {
    const auto maze = SolvedMaze(3, 11);
    CPen before(PS_SOLID, 1, RGB(1, 2, 3));
    // The whole path is ready to show, so the shown flag alone keeps the surface empty.
    MazeDisplay display = CompletedDisplay(*maze);
    display.m_bShown = 0;
    RecordingDC dc;
    dc.SelectObject(&before);
    DrawMaze(&dc, *maze, display, 0, 0);
    EXPECT_TRUE(dc.lines.empty());
    EXPECT_EQ(dc.GetCurrentPen(), &before);

    display.m_bShown = 1;
    DrawMaze(&dc, *maze, display, 0, 0);
    EXPECT_FALSE(dc.lines.empty());
    EXPECT_EQ(dc.GetCurrentPen(), &before);
}

TEST(DrawMaze, TruncatesTowardZeroAndClosesTheCircleAtUnit128) {
    auto maze = ResetMaze(7);
    // Reset leaves the outer circle standing; clearing every cell leaves just the walls set below
    // and the two jambs, which are drawn whatever the cells hold.
    for (int ring = 0; ring < maze->m_nRings; ++ring) {
        for (int unit = 0; unit < maze->m_nUnits; ++unit)
            maze->m_cell[ring][unit] = 0;
    }
    // Each unit with an inner wall gives one chord to the next unit, at radius 2 * 50 = 100. Units
    // 15 and 16 share the point at unit 16, where 100 * sin(45 degrees) = 70.7 is cut to 70; unit
    // 127 has to end exactly where unit 0 begins.
    for (const int unit : {15, 16, 95, 127})
        maze->m_cell[2][unit] = CMaze::WALL_IN;
    RecordingDC dc;
    DrawMaze(&dc, *maze, ShownDisplay(), 0, 0);
    ASSERT_EQ(dc.lines.size(), 4u + 2u);
    EXPECT_EQ(dc.lines[0].to, (CPoint{70, 70})); // Q(100, a_16)
    EXPECT_EQ(dc.lines[1].from, (CPoint{70, 70}));
    EXPECT_EQ(dc.lines[2].to, (CPoint{-100, 0})); // Q(100, a_96): cos comes out below zero
    EXPECT_EQ(dc.lines[3].to, (CPoint{0, 100}));  // Q(100, a_128) = Q(100, a_0)
}

TEST(DrawMaze, DrawsTheExitJambsAtBothEdgesOfTheGap) {
    struct Segment {
        CPoint from;
        CPoint to;
    };
    // The jambs run from the outer circle half a ring outward. With 7 rings that is 300 to 325, at
    // units 0 and 4; with 23 rings of width 15 it is 330 to 337.5, cut to 337, at units 0 and 1.
    const struct {
        int rings;
        Segment first;
        Segment second;
    } cases[] = {
        {7, {{0, 300}, {0, 325}}, {{58, 294}, {63, 318}}},
        {23, {{0, 330}, {0, 337}}, {{16, 329}, {16, 337}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rings);
        const auto maze = ResetMaze(c.rings);
        RecordingDC dc;
        DrawMaze(&dc, *maze, ShownDisplay(), 0, 0);
        // After Reset only the outer circle stands: 128 - s chords, then the two jambs.
        ASSERT_EQ(dc.lines.size(), 128u - maze->m_nSpan[c.rings - 1] + 2u);
        // The jambs come last. With 7 rings the gap takes 4 units, so 124 chords and 2 jambs make
        // 126 lines.
        const auto& jamb0 = dc.lines[dc.lines.size() - 2];
        const auto& jambS = dc.lines.back();
        EXPECT_EQ(jamb0.from, c.first.from);
        EXPECT_EQ(jamb0.to, c.first.to);
        EXPECT_EQ(jambS.from, c.second.from);
        EXPECT_EQ(jambS.to, c.second.to);
        for (const auto& line : dc.lines) {
            EXPECT_EQ(line.width, 6);
            EXPECT_EQ(line.color, RGB(255, 128, 64));
        }
    }
}

// Walls first in the wall pen, then each step in the path pens; nothing inside radius 2w;
// nothing beyond the jambs' radius; the closing step ends between the jambs.
TEST(DrawMaze, KeepsTheCentreOpenAndEveryLineInsideTheSquare) {
    for (int size = 1; size <= 9; ++size) {
        SCOPED_TRACE(size);
        const auto maze = SolvedMaze(size, 1000 + size);
        RecordingDC dc;
        DrawMaze(&dc, *maze, CompletedDisplay(*maze), 0, 0);
        const int w = RingWidth(*maze);
        const double outer = (maze->m_nRings - 0.5) * w;
        bool pathStarted = false;
        for (const auto& line : dc.lines) {
            for (const CPoint p : {line.from, line.to}) {
                const double radius = std::hypot(p.x, p.y);
                // Cutting toward zero moves each coordinate by less than 1, so a point can come up
                // to 1.42 nearer the centre but never farther out. That is why only the inner
                // limit has a margin.
                ASSERT_GE(radius, 2 * w - 1.5);
                ASSERT_LE(radius, outer);
            }
            // In the default style a width of 3 marks the path and 6 a wall, so this flag catches
            // a wall drawn over the path.
            if (line.width == 3)
                pathStarted = true;
            else
                ASSERT_FALSE(pathStarted) << "a wall after the path";
        }
        EXPECT_TRUE(pathStarted);
        const CPoint end = dc.lines.back().to;
        EXPECT_NEAR(std::hypot(end.x, end.y), outer, 1.5);
        // The first jamb stands at x = 0 and the gap opens clockwise from it, so the path has to
        // end at a positive x.
        EXPECT_GT(end.x, 0);
    }
}

// Every style draws the same lines as the default; only the pens differ. Black ink is grey
// throughout, and walls, dark stripes and light stripes stay far apart in grey level, so that a
// black-and-white printer keeps them apart.
TEST(DrawMaze, StylesChangeOnlyThePensAndBlackInkStaysApartInGrey) {
    const auto maze = SolvedMaze(5, 77);
    RecordingDC plain;
    DrawMaze(&plain, *maze, CompletedDisplay(*maze), 0, 0);
    // Walls are told apart in the plain drawing and matched by index. The styled widths would not
    // do: a thin wall is 3 wide, the same as a normal path line.
    const auto isWall = [](const RecordingDC::Line& line) {
        return line.width == MazePens::WALL_WIDTH;
    };
    const struct {
        MazeStyle style;
        int wallWidth;
        int pathWidth;
    } cases[] = {
        {{Ink::Colour, LineWeight::Normal}, 6, 3}, {{Ink::Black, LineWeight::Normal}, 6, 3},
        {{Ink::Colour, LineWeight::Thin}, 3, 2},   {{Ink::Black, LineWeight::Thin}, 3, 2},
        {{Ink::Colour, LineWeight::Thick}, 9, 4},  {{Ink::Black, LineWeight::Thick}, 9, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(InkName(c.style.ink)) + " " + LineWeightName(c.style.line));
        RecordingDC dc;
        DrawMaze(&dc, *maze, CompletedDisplay(*maze), 0, 0, c.style);
        ASSERT_EQ(dc.lines.size(), plain.lines.size());
        for (std::size_t i = 0; i < dc.lines.size(); ++i) {
            const auto& line = dc.lines[i];
            ASSERT_EQ(line.from, plain.lines[i].from);
            ASSERT_EQ(line.to, plain.lines[i].to);
            if (isWall(plain.lines[i])) {
                ASSERT_EQ(line.width, c.wallWidth);
                ASSERT_EQ(line.color, c.style.WallColor());
            } else {
                ASSERT_EQ(line.width, c.pathWidth);
                // The plain drawing's colour tells which of the two stripes a line belongs to,
                // whatever colour the style gives it.
                const bool a = plain.lines[i].color == MazePens::PATH_A_COLOR;
                ASSERT_EQ(line.color, a ? c.style.PathAColor() : c.style.PathBColor());
            }
        }
    }

    // A style built without arguments must keep the default pen colours, which DrawMaze uses when
    // no style is passed.
    const MazeStyle colour;
    EXPECT_EQ(colour.WallColor(), MazePens::WALL_COLOR);
    EXPECT_EQ(colour.PathAColor(), MazePens::PATH_A_COLOR);
    EXPECT_EQ(colour.PathBColor(), MazePens::PATH_B_COLOR);

    const MazeStyle black{Ink::Black, LineWeight::Normal};
    const COLORREF inks[] = {black.WallColor(), black.PathAColor(), black.PathBColor()};
    for (const COLORREF ink : inks) {
        EXPECT_EQ(GetRValue(ink), GetGValue(ink));
        EXPECT_EQ(GetGValue(ink), GetBValue(ink));
    }
    EXPECT_EQ(black.WallColor(), RGB(0, 0, 0));
    // Compares each pair of inks once. Red stands for the grey level, as the loop above has found
    // the three channels equal.
    for (int i = 0; i < 3; ++i) {
        for (int j = i + 1; j < 3; ++j)
            EXPECT_GE(std::abs(GetRValue(inks[i]) - GetRValue(inks[j])), 64) << i << " " << j;
    }
    EXPECT_LT(GetRValue(black.PathBColor()), 224) << "the light stripes must still print";
}

// Names are matched whole and without regard to case, and both spellings of colour are accepted. A
// missing letter, an extra one or a trailing space is refused, and so is a word that only sounds
// fitting, such as "grey" or "medium".
TEST(MazeStyle, NamesGoBothWaysAndOthersAreRefused) {
    for (const Ink ink : {Ink::Colour, Ink::Black})
        EXPECT_EQ(InkNamed(InkName(ink)), ink);
    for (const LineWeight line : {LineWeight::Thin, LineWeight::Normal, LineWeight::Thick})
        EXPECT_EQ(LineWeightNamed(LineWeightName(line)), line);
    const struct {
        const char* name;
        Ink ink;
    } inkSpellings[] = {{"Colour", Ink::Colour},
                        {"color", Ink::Colour},
                        {"COLOR", Ink::Colour},
                        {"BLACK", Ink::Black},
                        {"Black", Ink::Black}};
    for (const auto& spelling : inkSpellings)
        EXPECT_EQ(InkNamed(spelling.name), spelling.ink) << spelling.name;
    EXPECT_EQ(LineWeightNamed("THICK"), LineWeight::Thick);
    EXPECT_EQ(LineWeightNamed("Thin"), LineWeight::Thin);
    for (const char* other : {"", "colours", "blac", "grey", "medium", "thick ", "th\xc4\xb1n"}) {
        // Each of these words must be refused by both lookups, so none may name an ink or a line
        // weight.
        EXPECT_FALSE(InkNamed(other)) << other;
        EXPECT_FALSE(LineWeightNamed(other)) << other;
    }
}
