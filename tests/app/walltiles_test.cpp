#include "generatedmaze.h"
#include "walltiles.h"

#include "mazedisplay.h"
#include "mazedrawing.h"
#include "palette.h"
#include "qtdc.h"
#include "viewport.h"

#include "maze.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The executable's application: a QApplication, since the window's tests of the same process
// need one, made here unless one of them made it first.
QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "walltiles-test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* made = [] {
        auto* existing = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        return existing ? existing : new QApplication(argc, argv);
    }();
    return *made;
}

const QColor kBackground(255, 255, 255);

// The walls of the whole maze drawn at the view's scale into a picture larger than the view
// by margin pixels on every side, and the view's part cut out of it.
QImage cutFromFullDrawing(const CMaze& maze, const Viewport& view, int margin,
                          const MazeStyle& style = {}) {
    QImage big(view.ClientWidth() + 2 * margin, view.ClientHeight() + 2 * margin,
               QImage::Format_RGB32);
    big.fill(kBackground);
    {
        QPainter painter(&big);
        QtDC dc(&painter);
        view.ApplyAt(&dc, CPoint{view.Origin().x + margin, view.Origin().y + margin});
        MazeDisplay display;
        display.NewMaze();
        DrawMaze(&dc, maze, display, 0, 0, style);
    }
    return big.copy(margin, margin, view.ClientWidth(), view.ClientHeight());
}

QImage fromTiles(WallTiles& tiles, const CMaze& maze, const Viewport& view,
                 const MazeStyle& style = {}) {
    QImage layer(view.ClientWidth(), view.ClientHeight(), QImage::Format_RGB32);
    EXPECT_TRUE(tiles.Paint(layer, layer.rect(), view, maze, style, kBackground, true).isEmpty());
    return layer;
}

} // namespace

// The culled drawing equals a full drawing: a view put together from tiles has, pixel for
// pixel, the part of one big drawing of the whole maze that it shows, with the cells coloured
// by distance too, where the tiles share one walk of the distances.
TEST(WallTiles, AZoomedViewHasThePixelsOfTheWholeDrawing) {
    app();
    const struct {
        int rings, level;
        double x, y;
        bool colours = false;
    } cases[] = {{20, 0, 0, 0},           {20, 2, 500, 300},       {20, 4, 333, 111},
                 {60, 0, 0, 0},           {60, 3, 640, 360},       {60, 7, 900, 200},
                 {200, 5, 700, 650},      {200, 9, 1000, 400},     {1000, 15, 300, 360},
                 {20, 3, 400, 200, true}, {200, 7, 800, 300, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rings << " rings, level " << c.level << (c.colours ? ", colours" : ""));
        const auto maze = GeneratedMaze(c.rings, 5);
        MazeStyle style;
        if (c.colours)
            style.distanceColours = Palette::Magma;
        Viewport view;
        view.SetMaze(MazeSide(*maze), RingWidth(*maze));
        view.SetClient(1280, 720);
        view.ZoomAt(c.level, c.x, c.y);
        WallTiles tiles;
        const QImage layer = fromTiles(tiles, *maze, view, style);
        ASSERT_TRUE(layer == cutFromFullDrawing(*maze, view, 97, style));
        // Panned by a few pixels, the same tiles serve.
        if (view.Pan(-37, 19)) {
            const std::size_t drawn = tiles.TilesDrawn();
            EXPECT_TRUE(fromTiles(tiles, *maze, view, style) ==
                        cutFromFullDrawing(*maze, view, 33, style));
            EXPECT_LE(tiles.TilesDrawn() - drawn, 12u);
        }
    }
}

TEST(WallTiles, MemoryStaysWithinTheBudgetAndRecentTilesStay) {
    app();
    const auto maze = GeneratedMaze(1000, 9);
    Viewport view;
    view.SetMaze(MazeSide(*maze), RingWidth(*maze));
    view.SetClient(1280, 720);
    const std::size_t tile = std::size_t{WallTiles::TILE_SIDE} * WallTiles::TILE_SIDE * 4;
    WallTiles tiles(40 * tile);
    QImage layer(1280, 720, QImage::Format_RGB32);
    view.ZoomAt(12, 640, 360);
    for (int i = 0; i < 20; ++i) {
        view.Pan(i % 2 ? 900 : -700, i % 3 ? 500 : -300);
        tiles.Paint(layer, layer.rect(), view, *maze, MazeStyle{}, kBackground, true);
        ASSERT_LE(tiles.Bytes(), tiles.Budget());
    }
    EXPECT_EQ(tiles.Count() * tile, tiles.Bytes());
    // What was just shown is shown again without drawing.
    const std::size_t drawn = tiles.TilesDrawn();
    EXPECT_TRUE(tiles.Paint(layer, layer.rect(), view, *maze, MazeStyle{}, kBackground).isEmpty());
    EXPECT_EQ(tiles.TilesDrawn(), drawn);
    tiles.Clear();
    EXPECT_EQ(tiles.Bytes(), 0u);
    tiles.Paint(layer, QRect(0, 0, 10, 10), view, *maze, MazeStyle{}, kBackground, true);
    EXPECT_EQ(tiles.TilesDrawn(), drawn + 1);
}
