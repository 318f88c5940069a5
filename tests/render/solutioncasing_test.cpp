#include "solutioncasing.h"

#include "recordingdc.h"

#include "contrast.h"
#include "mazedisplay.h"
#include "mazedrawing.h"
#include "mazestyle.h"
#include "palette.h"
#include "rasterdc.h"

#include "maze.h"

#include "generatedmaze.h"
#include "wholepicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr Palette kPalettes[] = {Palette::Viridis, Palette::Magma, Palette::Cividis, Palette::Grey};

} // namespace

// For every colour of every map and the stripes of both inks, the band stands out from the cell,
// and each stripe from the band or from an edge that itself stands out from the band.
TEST(SolutionCasing, BandReadsOnEveryCellAndEachStripeOnItsBandOrEdge) {
    for (const Ink ink : {Ink::Colour, Ink::Black}) {
        const MazeStyle style(ink, LineWeight::Normal);
        for (const Palette palette : kPalettes) {
            SCOPED_TRACE(testing::Message() << InkName(ink) << ' ' << PaletteName(palette));
            for (int level = 0; level < PALETTE_LEVELS; ++level) {
                const COLORREF cell = PaletteColour(palette, level);
                const COLORREF band = SolutionCasing::BandColour(cell);
                ASSERT_GE(ContrastRatio(band, cell), 4.5) << level;
                for (const COLORREF stripe : {style.PathAColor(), style.PathBColor()}) {
                    const std::optional<COLORREF> edge = SolutionCasing::EdgeColour(stripe, band);
                    if (!edge) {
                        EXPECT_GE(ContrastRatio(stripe, band), 3) << level;
                        continue;
                    }
                    EXPECT_LT(ContrastRatio(stripe, band), 3) << level;
                    EXPECT_GE(ContrastRatio(stripe, *edge), 3) << level;
                    EXPECT_GE(ContrastRatio(*edge, band), 3) << level;
                }
            }
        }
    }
}

// The band is wider than the edge, the edge than the stripe, and the band stays within the room
// the walls leave where there is room for it.
TEST(SolutionCasing, WidthsNestAndKeepClearOfTheWalls) {
    struct Case {
        int cellRings;
        LineWeight line;
    };
    for (const Case c :
         {Case{4, LineWeight::Normal}, Case{20, LineWeight::Normal}, Case{20, LineWeight::Thick},
          Case{60, LineWeight::Thin}, Case{60, LineWeight::Thick}}) {
        SCOPED_TRACE(testing::Message() << c.cellRings << ' ' << LineWeightName(c.line));
        const auto maze = SolvedMaze(c.cellRings, 3);
        const MazeStyle style(Ink::Colour, c.line);
        const int path = style.PathWidth() * PenScale(*maze);
        const int band = SolutionCasing::BandWidth(*maze, style);
        const int edge = SolutionCasing::EdgeWidth(*maze, style);
        EXPECT_GT(edge, path);
        EXPECT_GT(band, edge);
        const int room = RingWidth(*maze) - style.WallWidth() * PenScale(*maze);
        if (room >= path + 2) {
            EXPECT_LE(band, room);
        }
    }
}

// On the pixels of a picture with the whole solution over coloured cells: next to every cell
// pixel that the solution's drawing touches, that drawing shows a colour standing at least 3:1
// from the cell, and no stripe comes within a few pixels of a cell it stands less than 3:1 from. In
// grey and in viridis, in both inks, on a classic and a large maze.
TEST(SolutionCasing, SolutionStandsThreeToOneFromTheCellsItCrosses) {
    struct Case {
        int cellRings;
        int side;
        Ink ink;
        Palette palette;
    };
    for (const Case c :
         {Case{12, 1400, Ink::Colour, Palette::Viridis}, Case{12, 1400, Ink::Colour, Palette::Grey},
          Case{12, 1400, Ink::Black, Palette::Grey}, Case{60, 3600, Ink::Black, Palette::Grey},
          Case{60, 3600, Ink::Colour, Palette::Viridis}}) {
        SCOPED_TRACE(testing::Message()
                     << c.cellRings << ' ' << InkName(c.ink) << ' ' << PaletteName(c.palette));
        const auto maze = SolvedMaze(c.cellRings, 11);
        const MazeStyle style(c.ink, LineWeight::Normal, c.palette);
        const auto with = WholePicture(*maze, style, c.side, true);
        const auto without = WholePicture(*maze, style, c.side, false);
        std::set<COLORREF> cellColours;
        for (int level = 0; level < PALETTE_LEVELS; ++level)
            cellColours.insert(PaletteColour(c.palette, level));
        const COLORREF stripes[] = {style.PathAColor(), style.PathBColor()};
        const auto at = [&](int x, int y) { return std::size_t(y) * std::size_t(c.side) + x; };
        std::vector<char> differs(std::size_t(c.side) * c.side);
        for (int y = 0; y < c.side; ++y) {
            for (int x = 0; x < c.side; ++x)
                differs[at(x, y)] = with->GetPixel(x, y) != without->GetPixel(x, y);
        }
        // Drawn by the solution: changed, or amid changed pixels where an antialiased mix of
        // the casing's black and white happens to give the grey under it.
        std::vector<char> drawn(differs);
        // A pixel inside a cell: it and the pixels round it have one colour of the map. A cell
        // of a stripe's own colour does not count: where the stripe crosses it, nothing changes.
        std::vector<char> cell(differs.size());
        for (int y = 1; y < c.side - 1; ++y) {
            for (int x = 1; x < c.side - 1; ++x) {
                int around = 0;
                bool uniform = true;
                const COLORREF colour = without->GetPixel(x, y);
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        around += (dx || dy) && differs[at(x + dx, y + dy)];
                        uniform = uniform && without->GetPixel(x + dx, y + dy) == colour;
                    }
                }
                drawn[at(x, y)] = differs[at(x, y)] || around >= 5;
                cell[at(x, y)] =
                    uniform && cellColours.contains(colour) &&
                    std::find(std::begin(stripes), std::end(stripes), colour) == std::end(stripes);
            }
        }
        const auto cellPixel = [&](int x, int y) { return cell[at(x, y)] != 0; };
        // A pixel inside a stripe: it and the pixels round it were changed to the stripe's
        // colour, which an antialiased mix of the casing's black and white seldom gives to all.
        const auto stripeCore = [&](int x, int y) {
            const COLORREF colour = with->GetPixel(x, y);
            if (std::find(std::begin(stripes), std::end(stripes), colour) == std::end(stripes))
                return false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (with->GetPixel(x + dx, y + dy) != colour || !differs[at(x + dx, y + dy)])
                        return false;
                }
            }
            return true;
        };
        int edges = 0;
        int stripePixels = 0;
        for (int y = 3; y < c.side - 3; ++y) {
            for (int x = 3; x < c.side - 3; ++x) {
                const COLORREF here = with->GetPixel(x, y);
                if (drawn[at(x, y)]) {
                    if (!stripeCore(x, y))
                        continue;
                    ++stripePixels;
                    for (int dy = -3; dy <= 3; ++dy) {
                        for (int dx = -3; dx <= 3; ++dx) {
                            if (!drawn[at(x + dx, y + dy)] && cellPixel(x + dx, y + dy)) {
                                ASSERT_GE(ContrastRatio(here, without->GetPixel(x + dx, y + dy)), 3)
                                    << "stripe at " << x << ", " << y;
                            }
                        }
                    }
                    continue;
                }
                if (!cellPixel(x, y))
                    continue;
                double best = 0;
                bool touched = false;
                for (int dy = -2; dy <= 2; ++dy) {
                    for (int dx = -2; dx <= 2; ++dx) {
                        if (!drawn[at(x + dx, y + dy)])
                            continue;
                        touched = touched || (std::abs(dx) <= 1 && std::abs(dy) <= 1);
                        best = std::max(best, ContrastRatio(with->GetPixel(x + dx, y + dy), here));
                    }
                }
                if (!touched)
                    continue;
                ++edges;
                ASSERT_GE(best, 3) << "cell at " << x << ", " << y;
            }
        }
        EXPECT_GT(edges, 500);
        EXPECT_GT(stripePixels, 500);
    }
}

// A null pen leaves its segments out and draws the others where they would be.
TEST(SolutionCasing, DrawStepSkipsTheSegmentsOfANullPen) {
    const auto maze = SolvedMaze(8, 5);
    CPen a(PS_SOLID, 3, RGB(1, 2, 3));
    CPen b(PS_SOLID, 3, RGB(4, 5, 6));
    for (int k = 0; k < maze->m_nPathLen; ++k) {
        RecordingDC both;
        RecordingDC onlyA;
        RecordingDC onlyB;
        DrawStep(*maze, k, &both, RingWidth(*maze), UnitAngle(*maze), &a, &b);
        DrawStep(*maze, k, &onlyA, RingWidth(*maze), UnitAngle(*maze), &a, nullptr);
        DrawStep(*maze, k, &onlyB, RingWidth(*maze), UnitAngle(*maze), nullptr, &b);
        std::vector<RecordingDC::Line> a0, b0;
        for (const RecordingDC::Line& line : both.lines)
            (line.pen == &a ? a0 : b0).push_back(line);
        EXPECT_EQ(onlyA.lines, a0) << k;
        EXPECT_EQ(onlyB.lines, b0) << k;
    }
}
