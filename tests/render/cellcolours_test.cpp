#include "cellcolours.h"

#include "celldistances.h"
#include "contrast.h"
#include "mazedisplay.h"
#include "mazedrawing.h"
#include "mazegame.h"
#include "mazestyle.h"
#include "palette.h"
#include "rasterdc.h"
#include "viewport.h"
#include "visiblewalls.h"

#include "maze.h"

#include "generatedmaze.h"
#include "wholepicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr Palette kPalettes[] = {Palette::Viridis, Palette::Magma, Palette::Cividis, Palette::Grey};

COLORREF pixelAt(const RasterDC& dc, GamePoint p) {
    return dc.GetPixel(static_cast<int>(dc.LogicalToDeviceX(p.x)),
                       static_cast<int>(dc.LogicalToDeviceY(p.y)));
}

} // namespace

TEST(Palette, LevelsRunFromTheFirstColourToTheLastAndNamesGoBothWays) {
    for (const Palette palette : kPalettes) {
        SCOPED_TRACE(PaletteName(palette));
        EXPECT_EQ(PaletteNamed(PaletteName(palette)), palette);
        // Lightness climbs through every map (give or take the rounding of a channel), so the
        // levels can be ordered by eye; and at least 64 of them can be told apart.
        double last = 0;
        int distinct = 1;
        for (int level = 0; level < PALETTE_LEVELS; ++level) {
            const double l = ContrastRatio(PaletteColour(palette, level), RGB(0, 0, 0));
            EXPECT_GE(l, last * 0.995) << level;
            last = std::max(last, l);
            distinct +=
                level > 0 && PaletteColour(palette, level) != PaletteColour(palette, level - 1);
        }
        EXPECT_GE(distinct, 64);
        EXPECT_GT(
            ContrastRatio(PaletteColour(palette, PALETTE_LEVELS - 1), PaletteColour(palette, 0)),
            4.5);
    }
    EXPECT_EQ(PaletteColour(Palette::Viridis, 0), RGB(0x44, 0x01, 0x54));
    EXPECT_EQ(PaletteColour(Palette::Viridis, PALETTE_LEVELS - 1), RGB(0xfd, 0xe7, 0x25));
    EXPECT_EQ(PaletteNamed("GRAY"), Palette::Grey);
    EXPECT_EQ(PaletteNamed("jet"), std::nullopt);
    const struct {
        int distance, farthest, level;
    } levels[] = {{0, 0, 0},    {0, 10, 0},   {10, 10, 255},
                  {5, 10, 127}, {1, 1000, 0}, {999, 1000, 254}};
    for (const auto& l : levels)
        EXPECT_EQ(DistanceLevel(l.distance, l.farthest), l.level)
            << l.distance << '/' << l.farthest;
}

// On the picture, going out along the route the cells' colours never step back down the map;
// the start cell has the map's first colour and the farthest cell its last.
TEST(CellColours, FollowTheDistancesOnThePicture) {
    for (const int cellRings : {8, 30}) {
        SCOPED_TRACE(cellRings);
        const auto maze = SolvedMaze(cellRings, 3);
        const CellDistances distances(*maze);
        const auto dc =
            WholePicture(*maze, MazeStyle(Ink::Colour, LineWeight::Normal, Palette::Viridis), 1400);
        int lastLevel = -1;
        for (int k = 0; k + 2 < maze->m_nPathLen; ++k) {
            const GameCell cell{maze->m_path[k].pos, maze->m_path[k].ring};
            const int level =
                DistanceLevel(distances.At(cell.pos, cell.ring), distances.Farthest());
            EXPECT_EQ(pixelAt(*dc, MazeGame::CellCentre(*maze, cell)),
                      PaletteColour(Palette::Viridis, level))
                << k;
            EXPECT_GE(level, lastLevel);
            lastLevel = level;
        }
        EXPECT_EQ(
            pixelAt(*dc, MazeGame::CellCentre(*maze, {maze->m_nStartPos, maze->m_nStartRing})),
            PaletteColour(Palette::Viridis, 0));
        const PolarGrid& grid = distances.Grid();
        for (int cell = 0; cell < grid.Cells(); ++cell) {
            if (distances.Of(cell) != distances.Farthest())
                continue;
            const int ring = grid.RingOf(cell);
            EXPECT_EQ(pixelAt(*dc, MazeGame::CellCentre(*maze, {grid.PosOf(cell, ring), ring})),
                      PaletteColour(Palette::Viridis, PALETTE_LEVELS - 1));
        }
    }
}

// Crossing any inner wall from the middle of its cell, some pixel of the wall stands 3:1 apart
// from the cell's colour, in every map and ink.
TEST(CellColours, WallsKeepThreeToOneAgainstEveryColourOfTheMap) {
    const auto maze = SolvedMaze(12, 8);
    for (const Palette palette : kPalettes) {
        for (const Ink ink : {Ink::Colour, Ink::Black}) {
            SCOPED_TRACE(testing::Message() << PaletteName(palette) << ' ' << InkName(ink));
            const auto dc = WholePicture(*maze, MazeStyle(ink, LineWeight::Thin, palette), 1400);
            const int w = RingWidth(*maze);
            int walls = 0;
            for (int ring = 3; ring <= maze->m_nRings - 2; ++ring) {
                for (int pos = 0; pos < maze->m_nUnits; pos += maze->m_nSpan[ring]) {
                    if (!maze->HasWallIn(pos, ring))
                        continue;
                    const GamePoint centre = MazeGame::CellCentre(*maze, {pos, ring});
                    const COLORREF fill = pixelAt(*dc, centre);
                    const double radius = std::hypot(centre.x, centre.y);
                    double best = 1;
                    for (double t = 0; t <= 0.75 * w; t += 0.25) {
                        const double s = (radius - t) / radius;
                        best = std::max(
                            best, ContrastRatio(fill, pixelAt(*dc, {centre.x * s, centre.y * s})));
                    }
                    ASSERT_GE(best, 3.0) << pos << ' ' << ring;
                    ++walls;
                }
            }
            EXPECT_GT(walls, 50);
        }
    }
}

// The grey ramp in black ink leaves no pixel with colour in it, the solution included.
TEST(CellColours, BlackInkDrawsOnlyGreys) {
    const auto maze = SolvedMaze(10, 2);
    const auto dc =
        WholePicture(*maze, MazeStyle(Ink::Black, LineWeight::Normal, Palette::Viridis), 900, true);
    int coloured = 0;
    for (int y = 0; y < dc->Height(); ++y) {
        for (int x = 0; x < dc->Width(); ++x) {
            const COLORREF c = dc->GetPixel(x, y);
            coloured += GetRValue(c) != GetGValue(c) || GetGValue(c) != GetBValue(c);
        }
    }
    EXPECT_EQ(coloured, 0);
}

// A zoomed view's tile with colours is the same area cut from a drawing of the whole maze.
TEST(CellColours, AZoomedTileIsTheAreaCutFromTheFullDrawing) {
    const struct {
        int rings, level;
        double x, y;
    } cases[] = {{20, 3, 400, 300}, {60, 5, 700, 200}, {300, 9, 500, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rings << " rings, level " << c.level);
        const auto maze = SolvedMaze(c.rings, 11);
        const MazeStyle style(Ink::Colour, LineWeight::Normal, Palette::Magma);
        Viewport view;
        view.SetMaze(MazeSide(*maze), RingWidth(*maze));
        view.SetClient(800, 600);
        view.ZoomAt(c.level, c.x, c.y);
        RasterDC full(800, 600, RGB(255, 255, 255));
        view.Apply(&full);
        MazeDisplay display;
        display.NewMaze();
        DrawMaze(&full, *maze, display, 0, 0, style);
        // The tile: a 256-pixel square of the view, drawn on a surface of its own size.
        const DeviceRect area{300, 200, 556, 456};
        RasterDC tile(800, 600, RGB(255, 255, 255));
        view.Apply(&tile);
        DrawWallsIn(&tile, *maze, style, area);
        int differ = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                differ += full.GetPixel(x, y) != tile.GetPixel(x, y);
        EXPECT_EQ(differ, 0);
    }
}
