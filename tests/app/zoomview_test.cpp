#include "windowfixture.h"

#include "besttimes.h"
#include "manualclock.h"
#include "mazedrawing.h"
#include "mazesize.h"
#include "qtdc.h"
#include "statusbar.h"
#include "viewport.h"
#include "zoompan.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

void press(QWidget* widget, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &up);
}

void zoomIn(StartedWindow& w, int steps) {
    for (int i = 0; i < steps; ++i)
        w.Trigger(ID_VIEW_ZOOM_IN);
}

// Waits, processing events, until done() or a minute has passed. The bound only keeps a view
// that never finishes from hanging the test: a 1,000-ring maze's tiles take seconds on a busy
// machine with two cores.
template <class F> bool waitFor(F done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

// The view's picture drawn whole, its two layers on one large picture that holds the view's
// part with a margin of 150 pixels all round, and that part cut out of it.
QImage cutFromWholeDrawing(CZelView* view) {
    const Viewport& viewport = view->Zoom().View();
    const int margin = 150;
    const QSize size(viewport.ClientWidth() + 2 * margin, viewport.ClientHeight() + 2 * margin);
    const CPoint origin{viewport.Origin().x + margin, viewport.Origin().y + margin};
    QImage walls(size, QImage::Format_RGB32);
    walls.fill(view->WindowColor());
    {
        QPainter painter(&walls);
        QtDC dc(&painter);
        viewport.ApplyAt(&dc, origin);
        MazeDisplay wallsOnly = view->Display();
        wallsOnly.m_nAnimState = MazeDisplay::ANIM_HIDDEN;
        DrawMaze(&dc, view->Maze(), wallsOnly, 0, 0, view->Style());
    }
    QImage path(size, QImage::Format_ARGB32_Premultiplied);
    path.fill(Qt::transparent);
    {
        QPainter painter(&path);
        QtDC dc(&painter);
        viewport.ApplyAt(&dc, origin);
        DrawShownPath(&dc, view->Maze(),
                      {true, view->Display().LastShownStep(view->Maze().m_nPathLen)},
                      view->Style());
    }
    QPainter painter(&walls);
    painter.drawImage(0, 0, path);
    painter.end();
    return walls.copy(margin, margin, viewport.ClientWidth(), viewport.ClientHeight())
        .convertToFormat(QImage::Format_RGB32);
}

// The view's own picture, without the scroll bars over its edges.
QImage rendered(CZelView* view) {
    view->WaitForTiles();
    QImage image(view->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    view->render(&painter, QPoint(), QRegion(view->rect()), QWidget::DrawWindowBackground);
    painter.end();
    return image;
}

// What the view paints now, without waiting for the walls being drawn.
QImage paintedNow(CZelView* view) {
    QImage image(view->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    view->render(&painter, QPoint(), QRegion(view->rect()), QWidget::DrawWindowBackground);
    painter.end();
    return image;
}

// Waits until the walls being drawn have arrived, then paints.
QImage paintedOnceArrived(CZelView* view) {
    EXPECT_TRUE(waitFor([&] { return !view->Layers().Tiles().IsBusy(); }));
    QImage image = paintedNow(view);
    EXPECT_TRUE(view->Layers().WallsComplete());
    return image;
}

// The client area in device pixels, which the view's screen mapping fills.
QSize clientSize(CZelView* view) {
    const Viewport& mapping = view->Zoom().View();
    return QSize(mapping.ClientWidth(), mapping.ClientHeight());
}

// The maze drawn at once onto a picture of the client area by the view's screen mapping.
QImage drawnAtOnce(CZelView* view) {
    QImage image(clientSize(view), QImage::Format_RGB32);
    image.fill(view->WindowColor());
    QPainter painter(&image);
    QtDC dc(&painter);
    view->OnPrepareDC(&dc);
    DrawMaze(&dc, view->Maze(), view->Display(), 0, 0, view->Style());
    return image;
}

// The path layer drawn afresh: steps 0 .. lastStep, by the view's screen mapping, on a
// transparent picture of the client area.
QImage freshPath(CZelView* view, int lastStep) {
    QImage path(clientSize(view), QImage::Format_ARGB32_Premultiplied);
    path.fill(Qt::transparent);
    QPainter painter(&path);
    QtDC dc(&painter);
    view->OnPrepareDC(&dc);
    DrawShownPath(&dc, view->Maze(), {true, lastStep}, view->Style());
    return path;
}

// Pixels of image that are plainly green: of the path's green stripes, where the walls are
// orange on white.
int greenPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qGreen(p) > std::max(qRed(p), qBlue(p)) + 40;
        }
    }
    return count;
}

// Ticks the view's animation until it rests.
void tickUntilRest(CZelView& view) {
    while (view.Display().m_nAnimState == MazeDisplay::ANIM_DRAWING ||
           view.Display().m_nAnimState == MazeDisplay::ANIM_ERASING)
        view.OnTimer();
}

// Solves the view's maze and runs its animation on by hand, painting as it goes: drawing, or
// erasing after the whole path was drawn, for that many ticks, or with none to the rest.
void runAnimation(CZelView& view, bool erase, int ticks) {
    view.OnSolve();
    paintedNow(&view);
    if (erase) {
        tickUntilRest(view);
        paintedNow(&view);
        view.OnSolve();
    }
    if (ticks == 0)
        tickUntilRest(view);
    for (int i = 0; i < ticks; ++i)
        view.OnTimer();
    paintedNow(&view);
}

} // namespace

// After a resize the path before is shown with the walls before, moved and scaled, until the
// walls of the new size arrive; then both are the full drawing's. At the same scale the path,
// like the walls, is only moved by whole pixels.
TEST(ZoomedView, AResizedViewShowsThePathBeforeUntilTheWallsArrive) {
    WindowTestApp();
    for (const int rings : {RingsOfSize(9), 100}) {
        SCOPED_TRACE(rings);
        CZelView view;
        view.resize(640, 480);
        view.NewMaze(rings, 33);
        runAnimation(view, false, 0);
        ASSERT_EQ(view.Display().m_nAnimState, MazeDisplay::ANIM_COMPLETE);
        EXPECT_TRUE(Rendered(&view) == FreshPaint(&view));

        view.resize(700, 480);
        const QImage moved = paintedNow(&view);
        EXPECT_FALSE(view.Layers().PathExact());
        EXPECT_TRUE(moved == FreshPaint(&view));
        EXPECT_TRUE(paintedOnceArrived(&view) == FreshPaint(&view));
        EXPECT_TRUE(view.Layers().PathExact());

        view.resize(641, 523);
        const QImage scaled = paintedNow(&view);
        EXPECT_FALSE(view.Layers().PathExact());
        const QImage exact = paintedOnceArrived(&view);
        EXPECT_TRUE(view.Layers().PathExact());
        EXPECT_TRUE(exact == FreshPaint(&view));
        // Scaled a little, the path keeps most of its pixels meanwhile.
        const int green = greenPixels(exact);
        EXPECT_GT(green, 100);
        EXPECT_GT(greenPixels(scaled), green / 2);

        // Down to a single pixel and back, the layers before scale by far and still come to
        // the full drawing.
        view.resize(1, 1);
        paintedNow(&view);
        view.resize(641, 523);
        paintedNow(&view);
        EXPECT_TRUE(paintedOnceArrived(&view) == FreshPaint(&view));
    }
}

// A tick while the path before is shown, drawing or erasing, first draws the path layer anew
// for the mapping on show and changes that one, never the layer before; the picture then comes
// to the full drawing's as the walls arrive.
TEST(ZoomedView, ATickWhileThePathBeforeIsShownChangesTheExactLayer) {
    WindowTestApp();
    const struct {
        int rings;
        bool erase;
    } cases[] = {{RingsOfSize(9), false}, {RingsOfSize(9), true}, {300, false}, {300, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rings << (c.erase ? " erasing" : " drawing"));
        CZelView view;
        view.resize(640, 480);
        view.NewMaze(c.rings, 12);
        runAnimation(view, c.erase, 25);
        ASSERT_EQ(view.Display().m_nAnimState,
                  c.erase ? MazeDisplay::ANIM_ERASING : MazeDisplay::ANIM_DRAWING);
        view.resize(641, 523);
        paintedNow(&view);
        ASSERT_FALSE(view.Layers().PathExact());
        const int index = view.Display().m_nAnimIndex;
        view.OnTimer();
        EXPECT_NE(view.Display().m_nAnimIndex, index);
        EXPECT_TRUE(view.Layers().PathExact());
        const int last = view.Layers().LastStep();
        EXPECT_TRUE(view.Layers().Path() == freshPath(&view, last));
        paintedNow(&view);
        EXPECT_TRUE(view.Layers().Path() == freshPath(&view, last));
        EXPECT_TRUE(paintedOnceArrived(&view) == FreshPaintWithSteps(&view, last));
        tickUntilRest(view);
        EXPECT_TRUE(Rendered(&view) == FreshPaint(&view));
    }
}

// At Fit the walls are the full drawing's at every size. After a resize the view shows the
// picture before, moved and scaled, until the walls of the new size arrive by themselves; at the
// same scale that picture is only moved by whole pixels.
TEST(ZoomedView, AtFitAResizedViewComesBackToTheFullDrawing) {
    WindowTestApp();
    const struct {
        QSize size;
        bool sameScale;
    } steps[] = {{{700, 480}, true}, {{641, 523}, false}, {{333, 517}, false}, {{333, 900}, true}};
    // Walls much thinner than a pixel, where the full drawing's pixels depend on the size of
    // the picture it is drawn on, in fewer steps: they take long to draw.
    for (const auto& [rings, count] : {std::pair{RingsOfSize(9), 4}, {100, 4}, {1000, 2}}) {
        SCOPED_TRACE(rings);
        CZelView view;
        view.resize(640, 480);
        view.NewMaze(rings, 21);
        EXPECT_TRUE(paintedNow(&view) == drawnAtOnce(&view));
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(steps[i].size.width());
            view.resize(steps[i].size);
            const QImage first = paintedNow(&view);
            EXPECT_FALSE(view.Layers().WallsComplete());
            if (steps[i].sameScale && rings < 1000) {
                EXPECT_TRUE(first == drawnAtOnce(&view));
            }
            EXPECT_TRUE(paintedOnceArrived(&view) == drawnAtOnce(&view));
        }
    }
}

// A view that was never shown has had no resize event; a new maze, or a copy shown, still
// takes the client area's size into the screen mapping, before any paint, and a zoom in keeps
// the middle of the view where it was.
TEST(ZoomedView, ANewMazeMapsOntoTheClientAreaBeforeAnyPaint) {
    WindowTestApp();
    CMaze large;
    MakeMaze(large, MazeId{100, 5});
    const MazeDisplay display = [&] {
        MazeDisplay d;
        d.NewMaze();
        return d;
    }();
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "ShowCopy" : "NewMaze");
        CZelView view;
        view.resize(640, 480);
        if (copy)
            view.ShowCopy(large, display, MazeStyle());
        else
            view.NewMaze(100, 5);
        const QTransform screen = view.ScreenTransform();
        const double half = MazeSide(view.Maze()) / 2.0;
        EXPECT_NEAR(screen.map(QPointF(0, 0)).x(), 320, 1);
        EXPECT_NEAR(screen.map(QPointF(0, 0)).y(), 240, 1);
        EXPECT_NEAR(screen.map(QPointF(half, 0)).x() - screen.map(QPointF(-half, 0)).x(), 480, 1);
        view.Zoom().ZoomIn();
        EXPECT_NEAR(view.ScreenTransform().map(QPointF(0, 0)).x(), 320, 1);
        EXPECT_GT(view.ScreenTransform().m11(), screen.m11());
    }
}

// A jump to a part of a zoomed view not seen before shows the tiles as they arrive, and then
// the pixels of the whole drawing.
TEST(ZoomedView, AJumpShowsTheWholeDrawingOnceTheTilesArrive) {
    StartedWindow w(640, 480);
    w.view->NewMaze(200, 8);
    zoomIn(w, 9);
    EXPECT_TRUE(rendered(w.view) == cutFromWholeDrawing(w.view));
    QWheelEvent wheel(QPointF(300, 200), QPointF(300, 200), QPoint(0, 0), QPoint(-3000, 2000),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w.view, &wheel);
    paintedNow(w.view);
    EXPECT_FALSE(w.view->Layers().WallsComplete());
    const QImage arrived = paintedOnceArrived(w.view);
    EXPECT_TRUE(arrived == cutFromWholeDrawing(w.view));
}

// The culled drawing equals a full drawing: a zoomed view, walls and whole path, has the pixels
// of the same area cut from one drawing of the whole maze.
TEST(ZoomedView, ShowsThePixelsOfTheWholeDrawing) {
    const struct {
        int rings;
        int level;
        QPoint pan;
        int colours = 0; // a View > Colour Map command, or none
    } cases[] = {{RingsOfSize(9), 2, {40, -25}},
                 {RingsOfSize(5), 4, {-300, 200}},
                 {60, 3, {0, 0}},
                 {60, 6, {500, 120}},
                 {200, 8, {-900, 400}},
                 {RingsOfSize(9), 2, {40, -25}, ID_VIEW_COLOUR_MAP_GREY},
                 {60, 4, {200, 80}, ID_VIEW_COLOUR_MAP_VIRIDIS},
                 {200, 8, {-900, 400}, ID_VIEW_COLOUR_MAP_MAGMA}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rings << " rings, level " << c.level << ", colours " << c.colours);
        StartedWindow w(640, 480);
        if (c.colours)
            w.Trigger(c.colours);
        w.view->NewMaze(c.rings, 77);
        w.Trigger(ID_SOLVE);
        w.TickUntilRest();
        zoomIn(w, c.level);
        ASSERT_EQ(w.view->Zoom().View().Level(), c.level);
        QWheelEvent wheel(QPointF(300, 200), QPointF(300, 200), c.pan, QPoint(), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.view, &wheel);
        EXPECT_TRUE(rendered(w.view) == cutFromWholeDrawing(w.view));
        if (w.view->Style().distanceColours)
            w.Trigger(ID_VIEW_COLOUR_BY_DISTANCE); // the setting outlives the window
    }
}

// Over coloured cells each step's casing lies under every step's stripes: drawn and erased tick
// by tick, at Fit and zoomed in, the view shows what a fresh drawing of the same steps shows.
TEST(ZoomedView, ACasedPathDrawnAndErasedTickByTickEqualsAFreshDrawing) {
    const struct {
        int rings;
        int level;
        int colours;
    } cases[] = {{RingsOfSize(9), 0, ID_VIEW_COLOUR_MAP_GREY},
                 {RingsOfSize(6), 3, ID_VIEW_COLOUR_MAP_VIRIDIS},
                 {60, 4, ID_VIEW_COLOUR_MAP_MAGMA}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rings << " rings, level " << c.level);
        StartedWindow w(640, 480);
        w.Trigger(c.colours);
        w.view->NewMaze(c.rings, 12);
        zoomIn(w, c.level);
        paintedOnceArrived(w.view);
        w.view->OnSolve();
        paintedNow(w.view);
        for (const int state : {MazeDisplay::ANIM_DRAWING, MazeDisplay::ANIM_ERASING}) {
            int ticks = 0;
            while (w.view->Display().m_nAnimState == state) {
                w.view->OnTimer();
                if (++ticks % 5 == 0) {
                    const int last = w.view->Layers().LastStep();
                    ASSERT_TRUE(w.view->Layers().Path() == freshPath(w.view, last))
                        << (state == MazeDisplay::ANIM_DRAWING ? "drawing" : "erasing") << " tick "
                        << ticks;
                }
            }
            if (state == MazeDisplay::ANIM_DRAWING) {
                EXPECT_TRUE(paintedOnceArrived(w.view) == cutFromWholeDrawing(w.view));
                w.view->OnSolve();
                paintedNow(w.view);
            }
        }
        w.Trigger(ID_VIEW_COLOUR_BY_DISTANCE);
    }
}

// At Fit the view draws as it always has: a fresh view of the same maze, and back at Fit after
// zooming, give the same pixels.
TEST(ZoomedView, FitDrawsAsBefore) {
    StartedWindow w(611, 587);
    w.view->NewMaze(RingsOfSize(9), 3);
    const QImage fit = Rendered(w.view);
    EXPECT_EQ(fit, FreshPaint(w.view));
    zoomIn(w, 3);
    EXPECT_NE(Rendered(w.view), fit);
    w.Trigger(ID_VIEW_FIT);
    EXPECT_TRUE(w.view->Zoom().View().IsFit());
    EXPECT_EQ(Rendered(w.view), fit);
    EXPECT_FALSE(w.Action(ID_VIEW_FIT)->isEnabled());
    EXPECT_FALSE(w.Action(ID_VIEW_ZOOM_OUT)->isEnabled());
    EXPECT_TRUE(w.Action(ID_VIEW_ZOOM_IN)->isEnabled());
}

// Erasing the solution where cells are large leaves nothing behind, step by step and at the end.
TEST(ZoomedView, ErasingLeavesNoTraceWhenCellsAreLarge) {
    StartedWindow w(600, 450);
    w.view->NewMaze(RingsOfSize(4), 12);
    zoomIn(w, 20);
    ASSERT_FALSE(w.Action(ID_VIEW_ZOOM_IN)->isEnabled());
    const QImage unsolved = rendered(w.view);
    w.Trigger(ID_SOLVE);
    w.TickUntilRest();
    const QImage solved = rendered(w.view);
    EXPECT_NE(solved, unsolved);
    EXPECT_TRUE(solved == cutFromWholeDrawing(w.view));
    w.Trigger(ID_SOLVE);
    int ticks = 0;
    while (w.view->Display().m_nAnimState == MazeDisplay::ANIM_ERASING) {
        w.view->OnTimer();
        if (++ticks % 5 == 0) {
            ASSERT_TRUE(rendered(w.view) == cutFromWholeDrawing(w.view)) << "tick " << ticks;
        }
    }
    EXPECT_TRUE(rendered(w.view) == unsolved);
}

// Zoomed in, the view scrolls after the marker so that it stays in the middle 60 %.
TEST(ZoomedView, PlayFollowsTheMarker) {
    StartedWindow w(640, 480);
    w.view->NewMaze(60, 5);
    w.Trigger(ID_MAZE_PLAY);
    zoomIn(w, 8);
    CMaze solved = w.view->Maze();
    solved.Solve();
    int scrolls = 0;
    for (int k = 1; k < std::min(solved.m_nPathLen - 1, 120); ++k) {
        const GameCell next{solved.m_path[k].pos, solved.m_path[k].ring};
        ASSERT_TRUE(w.view->Play().Game().IsPlaying());
        int key = 0;
        for (const auto& [game, qt] : {std::pair{MazeGame::Key::Up, Qt::Key_Up},
                                       std::pair{MazeGame::Key::Down, Qt::Key_Down},
                                       std::pair{MazeGame::Key::Left, Qt::Key_Left},
                                       std::pair{MazeGame::Key::Right, Qt::Key_Right}}) {
            if (w.view->Play().Game().KeyTarget(w.view->Maze(), game) == next)
                key = qt;
        }
        ASSERT_NE(key, 0);
        press(w.view, key);
        scrolls += w.view->Zoom().IsScrolling();
        ASSERT_TRUE(waitFor([&] { return !w.view->Zoom().IsScrolling(); }));
        const GamePoint centre = MazeGame::CellCentre(w.view->Maze(), next);
        const QPointF p = w.view->ScreenTransform().map(QPointF(centre.x, centre.y));
        // In the middle 60 %, unless the view stands at an edge of the maze's square.
        const Viewport& view = w.view->Zoom().View();
        int low = 0, high = 0;
        Viewport::OriginRange(view.ClientWidth(), view.Extent(), low, high);
        const bool edgeX = view.Origin().x == low || view.Origin().x == high;
        Viewport::OriginRange(view.ClientHeight(), view.Extent(), low, high);
        const bool edgeY = view.Origin().y == low || view.Origin().y == high;
        const double width = w.view->width(), height = w.view->height();
        ASSERT_TRUE(edgeX || (p.x() >= width * 0.2 - 1 && p.x() <= width * 0.8 + 1)) << k;
        ASSERT_TRUE(edgeY || (p.y() >= height * 0.2 - 1 && p.y() <= height * 0.8 + 1)) << k;
    }
    EXPECT_GT(scrolls, 2);
}

// A hint shows for three seconds, is counted in the result, and is gone afterwards.
TEST(ZoomedView, AHintIsShownCountedAndRemoved) {
    ManualClock clock;
    StartedWindow w(640, 480);
    w.view->Play().UseClock(clock);
    w.view->NewMaze(RingsOfSize(3), 41);
    w.frame->Commands().UpdateCommandUI();
    EXPECT_FALSE(w.Action(ID_MAZE_HINT)->isEnabled());
    EXPECT_EQ(w.Action(ID_MAZE_HINT)->shortcut(), QKeySequence(Qt::Key_H));
    w.Trigger(ID_MAZE_PLAY);
    EXPECT_TRUE(w.Action(ID_MAZE_HINT)->isEnabled());
    const QImage before = Rendered(w.view);
    w.Trigger(ID_MAZE_HINT);
    EXPECT_TRUE(w.view->Play().IsHintShown());
    EXPECT_EQ(w.view->Play().Game().m_nHints, 1);
    const QImage hinted = Rendered(w.view);
    EXPECT_NE(hinted, before);
    // The light dashed line runs where the way goes: some of its pixels are nearly its colour.
    int light = 0;
    for (int y = 0; y < hinted.height(); ++y) {
        for (int x = 0; x < hinted.width(); ++x) {
            const QRgb p = hinted.pixel(x, y);
            light += qRed(p) > 235 && qGreen(p) > 150 && qGreen(p) < 200 && qBlue(p) < 40;
        }
    }
    EXPECT_GT(light, 20);
    clock.Advance(PlayOverlay::HINT_MS - 1);
    EXPECT_TRUE(w.view->Play().IsHintShown());
    clock.Advance(1);
    EXPECT_FALSE(w.view->Play().IsHintShown());
    EXPECT_EQ(Rendered(w.view), before);

    // Walk out: the result counts the hint.
    CMaze solved = w.view->Maze();
    solved.Solve();
    for (int k = 1; k < solved.m_nPathLen; ++k) {
        GameCell next{solved.m_path[k].pos, solved.m_path[k].ring};
        if (k == solved.m_nPathLen - 1)
            next = MazeGame::ExitCell(solved);
        for (const auto& [game, qt] : {std::pair{MazeGame::Key::Up, Qt::Key_Up},
                                       std::pair{MazeGame::Key::Down, Qt::Key_Down},
                                       std::pair{MazeGame::Key::Left, Qt::Key_Left},
                                       std::pair{MazeGame::Key::Right, Qt::Key_Right}}) {
            if (w.view->Play().Game().KeyTarget(w.view->Maze(), game) == next) {
                press(w.view, qt);
                break;
            }
        }
    }
    ASSERT_EQ(w.view->Play().Game().m_nState, MazeGame::GAME_SOLVED);
    EXPECT_TRUE(w.view->Play().StatusText().contains(" and 1 hint. "))
        << w.view->Play().StatusText().toStdString();
    EXPECT_FALSE(w.Action(ID_MAZE_HINT)->isEnabled());
}

// Beyond the nine sizes, the animation draws several steps a tick so that the whole way shows in
// about ten seconds; the nine sizes keep one a tick.
TEST(ZoomedView, LongWaysShowWholeInAboutTenSeconds) {
    StartedWindow w(640, 480);
    for (const int rings : {RingsOfSize(1), RingsOfSize(9), 30, 300}) {
        SCOPED_TRACE(rings);
        w.view->NewMaze(rings, 9);
        w.Trigger(ID_SOLVE);
        const int ticks = w.TickUntilRest();
        const int length = w.view->Maze().m_nPathLen;
        if (SizeOfRings(rings) != 0 || length * 15 <= 10000) {
            EXPECT_EQ(ticks, length);
        } else {
            EXPECT_LE(ticks * 15, 10000 + 15);
            EXPECT_GE(ticks * 15, 9000);
        }
    }
}
