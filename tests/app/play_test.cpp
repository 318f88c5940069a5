#include "windowfixture.h"

#include "manualclock.h"
#include "mazesize.h"
#include "qtdc.h"
#include "statusbar.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

using Key = MazeGame::Key;

// sendEvent delivers straight to the widget, whatever has the focus, and returns after the event
// is handled, so a test can check the game on the next line.
void Press(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

int QtKey(Key key) {
    switch (key) {
    case Key::Up:
        return Qt::Key_Up;
    case Key::Down:
        return Qt::Key_Down;
    case Key::Left:
        return Qt::Key_Left;
    case Key::Right:
        return Qt::Key_Right;
    }
    return 0;
}

// The arrow key that moves the game's marker to cell.
int KeyTo(CZelView* view, GameCell cell) {
    for (const Key key : {Key::Up, Key::Down, Key::Left, Key::Right}) {
        if (view->Play().Game().KeyTarget(view->Maze(), key) == cell)
            return QtKey(key);
    }
    return 0;
}

// The transform belongs to the view's present size, so a point mapped before a resize is out of
// date after it.
QPointF WidgetPoint(const CZelView* view, GamePoint p) {
    return view->ScreenTransform().map(QPointF(p.x, p.y));
}

// A move is caused by no button, so its own button is NoButton while buttons tells which are held
// down. For a release, buttons is the state afterwards, hence NoButton in the calls below.
void Mouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The cells of the solution of the view's maze, searched on a copy.
std::vector<GameCell> SolutionCells(const CZelView* view) {
    // Solve fills m_path and m_nPathLen, and doing that on the view's own maze would alter the
    // state under test. The cells run from the start, at index 0, to the exit.
    CMaze maze = view->Maze();
    maze.Solve();
    std::vector<GameCell> cells;
    for (int k = 0; k < maze.m_nPathLen; ++k)
        cells.push_back(GameCell{maze.m_path[k].pos, maze.m_path[k].ring});
    return cells;
}

// The image must be painted at the view's present size, or the point would fall on another cell.
QRgb PixelAt(const QImage& image, const CZelView* view, GameCell cell) {
    const QPointF p = WidgetPoint(view, MazeGame::CellCentre(view->Maze(), cell));
    return image.pixel(p.toPoint());
}

// COLORREF holds red in its lowest byte and QRgb holds blue there, so the channels are moved one
// by one: RGB(64, 64, 255) is 0xFF4040 and becomes 0xFF4040FF.
QRgb Rgb(COLORREF color) {
    return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Whether pixel is colour laid over background with at least half coverage, the same share in
// every channel. The middle of an antialiased line about a pixel or two wide shows that on at
// least one pixel across it, wherever the line falls between pixel rows; its exact colour it
// shows only when it happens to cover a whole pixel.
bool Covers(QRgb pixel, QRgb colour, QRgb background) {
    const int channels[3][3] = {{qRed(pixel), qRed(colour), qRed(background)},
                                {qGreen(pixel), qGreen(colour), qGreen(background)},
                                {qBlue(pixel), qBlue(colour), qBlue(background)}};
    double least = 1, most = 0;
    for (const auto& [seen, full, ground] : channels) {
        if (std::abs(full - ground) < 16) {
            if (std::abs(seen - full) > 8)
                return false;
            continue;
        }
        const double share = static_cast<double>(seen - ground) / (full - ground);
        least = std::min(least, share);
        most = std::max(most, share);
    }
    return least >= 0.5 && most <= 1.05 && most - least <= 0.15;
}

// Whether the image shows the trail's colour around the middle of the move from one cell to
// the next.
bool TrailAcross(const QImage& image, const CZelView* view, GameCell from, GameCell to) {
    const std::vector<GamePoint> line = MazeGame::MoveLine(view->Maze(), from, to);
    const QPoint middle = WidgetPoint(view, line[line.size() / 2]).toPoint();
    const QRgb trail = Rgb(TrailColor(view->Style()));
    const QRgb background = view->WindowColor().rgb();
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (Covers(image.pixel(middle + QPoint(dx, dy)), trail, background))
                return true;
        }
    }
    return false;
}

QString Message(StartedWindow& w) {
    return w.frame->StatusBar()->MessageText();
}

TEST(Play, IsAMazeCommandWithF5AToolbarButtonAPromptAndATooltip) {
    StartedWindow w;
    QAction* play = w.Action(ID_MAZE_PLAY);
    EXPECT_EQ(play->text(), "&Play\tF5");
    EXPECT_EQ(play->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(play->toolTip(), "Play the maze");
    EXPECT_FALSE(play->statusTip().isEmpty());
    EXPECT_TRUE(w.frame->ToolBar()->actions().contains(play));
    bool inMazeMenu = false;
    for (QAction* menu : w.frame->menuBar()->actions()) {
        if (menu->text() == "&Maze")
            inMazeMenu = menu->menu()->actions().contains(play);
    }
    EXPECT_TRUE(inMazeMenu);

    w.frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.frame));
    // Unlike Press, keyClick goes through Qt's shortcut handling, which is what F5 needs; a window
    // shortcut fires only in the active window, hence the wait before it.
    QTest::keyClick(w.frame, Qt::Key_F5);
    EXPECT_TRUE(w.view->Play().Game().IsPlaying());
    EXPECT_EQ(CheckState(play), 1);
}

TEST(Play, MakesAMazeOfTheLastSizeChosenOrSizeFiveAndTakesTheFocus) {
    struct Case {
        std::vector<int> before;
        int size;
    };
    for (const Case& c :
         {Case{{}, 5}, Case{{ID_SIZE1 + 1, ID_CLEAR}, 2}, Case{{ID_GENERATE_SIZE1 + 8}, 9}}) {
        StartedWindow w;
        for (int id : c.before)
            w.Trigger(id);
        w.Trigger(ID_MAZE_PLAY);
        SCOPED_TRACE(c.size);
        EXPECT_EQ(w.view->Display().m_bShown, 1);
        EXPECT_EQ(w.view->Id().cellRings, RingsOfSize(c.size));
        EXPECT_TRUE(w.view->Play().Game().IsPlaying());
        EXPECT_EQ(w.view->Play().Game().Marker(),
                  (GameCell{w.view->Maze().m_nStartPos, w.view->Maze().m_nStartRing}));
        EXPECT_EQ(w.frame->focusWidget(), w.view);
        EXPECT_EQ(Message(w), "Playing: 0:00, 0 moves");
        // A menu prompt takes the message pane only while the mouse is over its item.
        QStatusTipEvent prompt(w.Action(ID_HELP_TERMS)->statusTip());
        QApplication::sendEvent(w.frame, &prompt);
        EXPECT_EQ(Message(w), "Display terms of use");
        QStatusTipEvent leave{QString()};
        QApplication::sendEvent(w.frame, &leave);
        EXPECT_EQ(Message(w), "Playing: 0:00, 0 moves");
        EXPECT_EQ(PixelAt(Rendered(w.view), w.view, w.view->Play().Game().Marker()),
                  Rgb(GamePens::MARKER_COLOR));
    }
}

TEST(Play, ArrowKeysWalkTheSolutionToTheExitAndShowTheResult) {
    StartedWindow w(640, 480);
    w.Trigger(ID_SIZE1 + 4);
    const std::vector<GameCell> path = SolutionCells(w.view);
    // Outside a game the arrow keys do nothing.
    for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
        Press(w.view, key);
    EXPECT_FALSE(w.view->Play().Game().IsShown());

    // A maze is already shown, so Play keeps it and the path taken above still holds.
    w.Trigger(ID_MAZE_PLAY);
    // One step on and back: the trail is the start cell alone again.
    Press(w.view, KeyTo(w.view, path[1]));
    Press(w.view, KeyTo(w.view, path[0]));
    // Stepping back takes the last cell off the trail but still counts as a move, so the two
    // numbers part here: one cell, two moves.
    EXPECT_EQ(w.view->Play().Game().m_trail, std::vector<GameCell>{path[0]});
    EXPECT_EQ(w.view->Play().Game().m_nMoves, 2);

    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        const int key = KeyTo(w.view, path[k + 1]);
        // A wrong step ends the test at once, since the keys after it would be sent from the wrong
        // cell.
        ASSERT_NE(key, 0) << k;
        Press(w.view, key);
        ASSERT_EQ(w.view->Play().Game().Marker(), path[k + 1]) << k;
        // The step on and back made two moves, so the first step of this walk is the third.
        if (k == 0) {
            EXPECT_TRUE(QRegularExpression("^Playing: 0:00, 3 moves$").match(Message(w)).hasMatch())
                << Message(w).toStdString();
        }
    }
    // A path of n cells takes n - 1 steps, and the step on and back adds 2: 20 cells make 21
    // moves.
    const int moves = static_cast<int>(path.size()) - 1 + 2;
    EXPECT_EQ(w.view->Play().Game().m_nState, MazeGame::GAME_SOLVED);
    EXPECT_EQ(w.view->Play().Game().m_nMoves, moves);
    // Both endings pass because the test sets no best time beforehand. The pattern leaves one
    // digit open, so the walk has to end within 10 seconds.
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^Solved in 0:0\\d with %1 moves\\. (New best!|Best: 0:0\\d)$")
                        .arg(moves))
                    .match(Message(w))
                    .hasMatch())
        << Message(w).toStdString();
    EXPECT_TRUE(w.view->Play().IsBannerShown());
    EXPECT_EQ(CheckState(w.Action(ID_MAZE_PLAY)), 0);

    const QImage shown = Rendered(w.view);
    EXPECT_EQ(PixelAt(shown, w.view, MazeGame::ExitCell(w.view->Maze())),
              Rgb(GamePens::MARKER_COLOR));
    // The banner, white on dark, over the view's lower part.
    const QRect banner =
        DrawnBounds(shown.copy(0, shown.height() * 3 / 4, shown.width(), shown.height() / 4),
                    w.view->WindowColor());
    EXPECT_FALSE(banner.isEmpty());

    for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Escape})
        Press(w.view, key);
    // Once solved, neither the arrows nor Escape change the result.
    EXPECT_EQ(w.view->Play().Game().m_nMoves, moves);
    EXPECT_TRUE(w.view->Play().Game().IsShown()); // the trail stays until a new maze, Clear or Play
}

// Points the settings at a scratch folder while it lives, so that View > Black and White and
// the best times leave nothing behind in the settings that other tests read.
struct ScratchSettings {
    // QSettings::setPath does not reach QSettings objects that already exist, so this has to be
    // made before the window whose settings it redirects.
    ScratchSettings() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    }
    ~ScratchSettings() {
        // The usual folder is put back before dir, destroyed after this body, deletes the scratch
        // one.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    QTemporaryDir dir;
};

// The clock starts at the first move, not at Play, and the status bar follows it every second.
TEST(Play, TheStatusBarShowsTheTimeSinceTheFirstMove) {
    ManualClock clock;
    StartedWindow w;
    w.view->Play().UseClock(clock);
    w.Trigger(ID_MAZE_PLAY);
    const std::vector<GameCell> path = SolutionCells(w.view);
    clock.Advance(90000);
    EXPECT_EQ(Message(w), "Playing: 0:00, 0 moves");
    Press(w.view, KeyTo(w.view, path[1]));
    EXPECT_EQ(Message(w), "Playing: 0:00, 1 move");
    clock.Advance(999);
    EXPECT_EQ(Message(w), "Playing: 0:00, 1 move");
    clock.Advance(1);
    EXPECT_EQ(Message(w), "Playing: 0:01, 1 move");
    clock.Advance(61500);
    EXPECT_EQ(Message(w), "Playing: 1:02, 1 move");
    Press(w.view, KeyTo(w.view, path[2]));
    EXPECT_EQ(Message(w), "Playing: 1:02, 2 moves");
    EXPECT_EQ(w.view->Play().Milliseconds(), 62500);
}

// The result's time runs from the first move to the exit and then stands still; the banner
// shows it for five seconds.
TEST(Play, TheResultKeepsTheTimeToTheExitAndItsBannerGoesAfterFiveSeconds) {
    WindowTestApp();
    const ScratchSettings scratch;
    ManualClock clock;
    StartedWindow w;
    w.view->Play().UseClock(clock);
    w.Trigger(ID_MAZE_PLAY);
    const std::vector<GameCell> path = SolutionCells(w.view);
    clock.Advance(5000);
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        if (k > 0)
            clock.Advance(700);
        Press(w.view, KeyTo(w.view, path[k + 1]));
    }
    ASSERT_EQ(w.view->Play().Game().m_nState, MazeGame::GAME_SOLVED);
    const int moves = static_cast<int>(path.size()) - 1;
    const qint64 time = 700 * (moves - 1);
    const QString result = QStringLiteral("Solved in %1 with %2 moves. New best!")
                               .arg(PlayOverlay::TimeText(time))
                               .arg(moves);
    EXPECT_EQ(Message(w), result);
    EXPECT_TRUE(w.view->Play().IsBannerShown());
    clock.Advance(4999);
    EXPECT_TRUE(w.view->Play().IsBannerShown());
    clock.Advance(1);
    EXPECT_FALSE(w.view->Play().IsBannerShown());
    clock.Advance(60000);
    EXPECT_EQ(w.view->Play().Milliseconds(), time);
    EXPECT_EQ(Message(w), result);
}

// A neighbouring carvable cell of cell with a wall in between, if there is one.
std::optional<GameCell> WalledNeighbour(const CMaze& maze, GameCell cell) {
    const std::vector<GameCell> open = MazeGame::OpenNeighbors(maze, cell);
    // The loop counts on the direction constants being consecutive from DIR_CW to DIR_IN.
    for (int dir = CMaze::DIR_CW; dir <= CMaze::DIR_IN; ++dir) {
        int pos = cell.pos;
        int ring = cell.ring;
        // Step changes pos and ring in place, so both are set back to the cell for each direction.
        maze.Step(pos, ring, dir);
        // The carvable rings are 2 to m_nRings - 2, for instance 2 to 31 with m_nRings at 33. A
        // neighbour in that range that is not among the open ones must have a wall in between.
        if (ring >= 2 && ring <= maze.m_nRings - 2 &&
            std::find(open.begin(), open.end(), GameCell{pos, ring}) == open.end())
            return GameCell{pos, ring};
    }
    return std::nullopt;
}

TEST(Play, ADragAlongTheSolutionSolvesAndADragAcrossAWallMovesNothing) {
    StartedWindow w(700, 520);
    w.Trigger(ID_MAZE_PLAY);
    CZelView* view = w.view;
    const CMaze& maze = view->Maze();
    const std::vector<GameCell> path = SolutionCells(view);
    auto centre = [&](GameCell cell) {
        return WidgetPoint(view, MazeGame::CellCentre(maze, cell));
    };
    // The pointer follows the points of MoveLine, so it stays in the passages and does not cut a
    // corner across a wall. With from equal to to, this is a press and a release without a move.
    auto dragAlong = [&](std::size_t from, std::size_t to) {
        Mouse(view, QEvent::MouseButtonPress, centre(path[from]), Qt::LeftButton);
        for (std::size_t k = from; k < to; ++k) {
            for (const GamePoint& point : MazeGame::MoveLine(maze, path[k], path[k + 1]))
                Mouse(view, QEvent::MouseMove, WidgetPoint(view, point), Qt::LeftButton);
        }
        Mouse(view, QEvent::MouseButtonRelease, centre(path[to]), Qt::NoButton);
    };

    // Along the solution to its first cell with a wall to a neighbour, and across that wall.
    std::size_t k = 0;
    // The bound stops k at the last cell but one, so the second drag has at least one step left:
    // with 10 cells, k is at most 8 and the exit is 9.
    while (k + 2 < path.size() && !WalledNeighbour(maze, path[k]))
        ++k;
    const std::optional<GameCell> beyond = WalledNeighbour(maze, path[k]);
    ASSERT_TRUE(beyond);
    dragAlong(0, k);
    ASSERT_EQ(view->Play().Game().Marker(), path[k]);
    // One jump straight to the far side of the wall, with no point of an open passage on the way.
    Mouse(view, QEvent::MouseButtonPress, centre(path[k]), Qt::LeftButton);
    Mouse(view, QEvent::MouseMove, centre(*beyond), Qt::LeftButton);
    Mouse(view, QEvent::MouseButtonRelease, centre(*beyond), Qt::NoButton);
    EXPECT_EQ(view->Play().Game().Marker(), path[k]);
    // Following the path from index 0 to k takes k moves, so this also shows that the blocked drag
    // counted none.
    EXPECT_EQ(view->Play().Game().m_nMoves, static_cast<int>(k));

    // This drag picks up where the first ended, so the moves add up to k + (size - 1 - k) and the
    // trail equals the whole path.
    dragAlong(k, path.size() - 1);
    EXPECT_EQ(view->Play().Game().m_nState, MazeGame::GAME_SOLVED);
    EXPECT_EQ(view->Play().Game().m_nMoves, static_cast<int>(path.size()) - 1);
    EXPECT_EQ(view->Play().Game().m_trail, path);
}

TEST(Play, SolveGivesUpAndShowsTheSolutionPlayHidesIt) {
    StartedWindow w;
    w.Trigger(ID_MAZE_PLAY);
    const std::vector<GameCell> path = SolutionCells(w.view);
    Press(w.view, KeyTo(w.view, path[1]));
    Press(w.view, KeyTo(w.view, path[2]));
    w.Trigger(ID_SOLVE);
    EXPECT_EQ(w.view->Play().Game().m_nState, MazeGame::GAME_GIVEN_UP);
    EXPECT_EQ(w.view->Display().m_nAnimState, MazeDisplay::ANIM_DRAWING);
    EXPECT_EQ(Message(w), "Ready");
    EXPECT_EQ(CheckState(w.Action(ID_MAZE_PLAY)), 0);
    // The marker and the trail stay visible after giving up, but the keys no longer move anything.
    Press(w.view, KeyTo(w.view, path[3]));
    EXPECT_EQ(w.view->Play().Game().Marker(), path[2]);
    w.TickUntilRest();
    // This cell also lies on the solution, so the marker's colour here shows that it is painted
    // over the finished path.
    EXPECT_EQ(PixelAt(Rendered(w.view), w.view, path[2]), Rgb(GamePens::MARKER_COLOR));

    w.Trigger(ID_MAZE_PLAY);
    EXPECT_EQ(w.view->Display().m_nAnimState, MazeDisplay::ANIM_HIDDEN);
    // The solution is hidden, not forgotten: m_bSolved stays 1 while the game starts again from
    // the first cell. The maze is the same, so path still holds.
    EXPECT_EQ(w.view->Display().m_bSolved, 1);
    EXPECT_EQ(w.view->Play().Game().m_trail, std::vector<GameCell>{path[0]});
    EXPECT_EQ(w.view->Play().Game().m_nMoves, 0);
    // The fresh view has no game, so this one is stopped first, or its marker would count as a
    // difference.
    w.view->Play().Stop();
    EXPECT_EQ(Rendered(w.view), FreshPaint(w.view)); // no step of the path left on the view
}

TEST(Play, ANewSizeClearAndEscapeEndTheGameAndAResizeKeepsIt) {
    struct Case {
        const char* name;
        int command; // 0: Escape
    };
    for (const Case& c :
         {Case{"size", ID_SIZE1 + 2}, Case{"generate", ID_GENERATE_SIZE1}, Case{"clear", ID_CLEAR},
          Case{"maze clear", ID_MAZE_CLEAR}, Case{"escape", 0}}) {
        SCOPED_TRACE(c.name);
        StartedWindow w;
        w.Trigger(ID_MAZE_PLAY);
        Press(w.view, KeyTo(w.view, SolutionCells(w.view)[1]));
        if (c.command)
            w.Trigger(c.command);
        else
            Press(w.view, Qt::Key_Escape);
        EXPECT_FALSE(w.view->Play().Game().IsShown());
        EXPECT_EQ(Message(w), "Ready");
        EXPECT_EQ(CheckState(w.Action(ID_MAZE_PLAY)), 0);
        // Equal pixels show that neither the marker nor a piece of the trail is left behind.
        EXPECT_EQ(Rendered(w.view), FreshPaint(w.view));
    }

    StartedWindow w(480, 360);
    w.Trigger(ID_MAZE_PLAY);
    const std::vector<GameCell> path = SolutionCells(w.view);
    // The marker ends three cells from the start, so the stretch between path[0] and path[1]
    // checked below is clear of it.
    for (std::size_t k = 1; k <= 3; ++k)
        Press(w.view, KeyTo(w.view, path[k]));
    const std::vector<GameCell> trail = w.view->Play().Game().m_trail;
    w.view->resize(900, 700);
    EXPECT_TRUE(w.view->Play().Game().IsPlaying());
    EXPECT_EQ(w.view->Play().Game().m_trail, trail);
    const QImage resized = Rendered(w.view);
    EXPECT_EQ(PixelAt(resized, w.view, path[3]), Rgb(GamePens::MARKER_COLOR));
    // The trail between the start and the marker, at the new scale.
    EXPECT_TRUE(TrailAcross(resized, w.view, path[0], path[1]));
    Press(w.view, KeyTo(w.view, path[4]));
    EXPECT_EQ(w.view->Play().Game().Marker(), path[4]);
}

TEST(Play, BlackAndWhiteKeepsTheGameAndDrawsTheTrailInThePathsDarkerGrey) {
    WindowTestApp();
    const ScratchSettings scratch;
    StartedWindow w;
    // A maze whose first move's middle falls between pixel rows, where the antialiased trail
    // nowhere shows its exact shade.
    w.view->NewMaze(RingsOfSize(5), 3);
    w.Trigger(ID_MAZE_PLAY);
    ASSERT_EQ(w.view->Id().seed, 3u);
    const std::vector<GameCell> path = SolutionCells(w.view);
    Press(w.view, KeyTo(w.view, path[1]));
    Press(w.view, KeyTo(w.view, path[2]));
    w.Trigger(ID_VIEW_BLACK_AND_WHITE);
    ASSERT_EQ(w.view->Style().ink, Ink::Black);
    EXPECT_EQ(TrailColor(w.view->Style()), RGB(72, 72, 72));
    EXPECT_TRUE(w.view->Play().Game().IsPlaying());
    EXPECT_EQ(w.view->Play().Game().m_nMoves, 2);
    const QImage black = Rendered(w.view);
    EXPECT_EQ(PixelAt(black, w.view, path[2]), Rgb(GamePens::MARKER_COLOR));
    EXPECT_TRUE(TrailAcross(black, w.view, path[0], path[1]));
    w.Trigger(ID_VIEW_BLACK_AND_WHITE);
    EXPECT_EQ(TrailColor(w.view->Style()), RGB(64, 64, 255));
    EXPECT_TRUE(TrailAcross(Rendered(w.view), w.view, path[1], path[2]));
}

TEST(Play, PrintingAndSavingDrawTheMazeWithoutMarkerOrTrail) {
    StartedWindow w;
    w.Trigger(ID_MAZE_PLAY);
    const std::vector<GameCell> path = SolutionCells(w.view);
    Press(w.view, KeyTo(w.view, path[1]));
    auto page = [&] {
        QImage image(850, 1100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QtDC dc(&painter);
        w.view->DrawPrintedPage(&dc, CPrintInfo{QSizeF(8.5, 11)});
        return image;
    };
    auto bitmap = [&] {
        w.view->MemDC()->FillSolidRect(0, 0, 700, 700, RGB(255, 255, 255));
        w.view->DrawMaze(w.view->MemDC(), 350, 350);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 700; ++y) {
            for (int x = 0; x < 700; ++x)
                pixels.push_back(w.view->MemDC()->GetPixel(x, y));
        }
        return pixels;
    };
    const QImage printedInGame = page();
    const std::vector<COLORREF> savedInGame = bitmap();
    w.view->Play().Stop();
    EXPECT_EQ(printedInGame, page());
    EXPECT_EQ(savedInGame, bitmap());
}

TEST(Play, TimesShowMinutesAndSecondsAndHoursPastTheHour) {
    struct Case {
        qint64 ms;
        const char* text;
    };
    // Parts of a second are cut off, not rounded: 999 ms is 0:00 and 3599999 ms still 59:59. From
    // one hour on the minutes take two digits: 3723000 ms is 3723 s, or 1 h, 2 min and 3 s, shown
    // as 1:02:03.
    for (const Case& c :
         {Case{0, "0:00"}, Case{999, "0:00"}, Case{5000, "0:05"}, Case{83000, "1:23"},
          Case{600000, "10:00"}, Case{3599999, "59:59"}, Case{3723000, "1:02:03"}}) {
        EXPECT_EQ(PlayOverlay::TimeText(c.ms), c.text) << c.ms;
    }
}

} // namespace

namespace {

// The view's palette of a dark desktop theme: a dark grey view, light text.
QPalette DarkPalette(QColor base) {
    QPalette palette;
    // A factor of 130 makes a colour 30 percent brighter, but black stays black because its
    // brightness is zero.
    palette.setColor(QPalette::Window, base.lighter(130));
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, base.lighter(130));
    palette.setColor(QPalette::ButtonText, Qt::white);
    return palette;
}

// The way back from Rgb, since ContrastRatio is given COLORREF values; the alpha byte is dropped.
COLORREF Colorref(QRgb rgb) {
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Among the pixels within two of p that the game changed, the one that stands out most from
// background: the middle of the trail's line, whatever its antialiasing.
double StrongestChange(const QImage& game, const QImage& bare, QPoint p, QRgb background) {
    // 1 is the contrast of a colour with itself and the lowest there is. It is returned when the
    // game changed no pixel here, so a missing trail fails the 3:1 check.
    double best = 1;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint at = p + QPoint(dx, dy);
            // Unchanged pixels are passed over, or a wall close by could stand out from the
            // background and be taken for the trail.
            if (game.pixel(at) != bare.pixel(at))
                best =
                    std::max(best, ContrastRatio(Colorref(game.pixel(at)), Colorref(background)));
        }
    }
    return best;
}

QPoint PixelAtPoint(const CZelView* view, GameCell cell) {
    return WidgetPoint(view, MazeGame::CellCentre(view->Maze(), cell)).toPoint();
}

// The view's maze as painted without the game, in the view's palette and ink.
QImage BarePaint(const CZelView* view) {
    // The new view takes over palette, size, maze, display and style, but no game. The sizes must
    // match because the two images are compared at the same coordinates.
    CZelView fresh;
    fresh.setPalette(view->palette());
    fresh.resize(view->size());
    fresh.ShowCopy(view->Maze(), view->Display(), view->Style());
    return Rendered(&fresh);
}

} // namespace

// The trail and the marker stand out from the view's background by 3:1 at least, in a light
// and in a dark palette, with either ink, measured on the painted pixels.
TEST(Play, TrailAndMarkerStandOutFromTheViewsBackground) {
    WindowTestApp();
    const ScratchSettings scratch;
    const struct {
        const char* name;
        std::optional<QColor> base; // a dark palette's view colour; the default palette without
        bool blackInk;
    } cases[] = {
        {"light", std::nullopt, false},
        {"light, black ink", std::nullopt, true},
        {"Adwaita dark", QColor(0x24, 0x24, 0x24), false},
        {"Adwaita dark, black ink", QColor(0x24, 0x24, 0x24), true},
        {"dark grey", QColor(0x35, 0x35, 0x35), false},
        {"black", QColor(Qt::black), false},
    };
    for (const auto& c : cases) {
        StartedWindow w(600, 600);
        if (c.base)
            w.view->setPalette(DarkPalette(*c.base));
        if ((w.view->Style().ink == Ink::Black) != c.blackInk)
            w.Trigger(ID_VIEW_BLACK_AND_WHITE);
        ASSERT_EQ(w.view->Style().ink == Ink::Black, c.blackInk) << c.name;
        // One maze for every case, one on which the trail's second move has its middle between
        // pixel rows: there its antialiased line stands out by less than its colour does.
        w.view->NewMaze(RingsOfSize(5), 1);
        w.Trigger(ID_MAZE_PLAY);
        ASSERT_EQ(w.view->Id().seed, 1u) << c.name;
        const std::vector<GameCell> path = SolutionCells(w.view);
        for (int k = 1; k <= 3; ++k)
            Press(w.view, KeyTo(w.view, path[k]));
        ASSERT_EQ(w.view->Play().Game().Marker(), path[3]) << c.name;

        const QImage game = Rendered(w.view);
        const QImage bare = BarePaint(w.view);
        // What the trail and the marker are seen against: the view's paint without them.
        const QRgb ground = bare.pixel(PixelAtPoint(w.view, path[3]));
        if (c.base && !c.blackInk) {
            EXPECT_EQ(ground, c.base->rgb()) << c.name;
        }
        // Somewhere along each move the line covers a whole pixel and shows its own colour;
        // elsewhere antialiasing mixes it with the ground.
        for (int k = 0; k < 2; ++k) {
            const std::vector<GamePoint> line =
                MazeGame::MoveLine(w.view->Maze(), path[k], path[k + 1]);
            double strongest = 1;
            for (std::size_t i = 0; i + 1 < line.size(); ++i) {
                for (double t = 0; t < 1; t += 0.125) {
                    const GamePoint point{line[i].x + t * (line[i + 1].x - line[i].x),
                                          line[i].y + t * (line[i + 1].y - line[i].y)};
                    const QPoint at = WidgetPoint(w.view, point).toPoint();
                    strongest =
                        std::max(strongest, StrongestChange(game, bare, at, bare.pixel(at)));
                }
            }
            EXPECT_GE(strongest, 3.0)
                << c.name << ": the trail between cells " << k << " and " << k + 1;
        }
        const QRgb marker = PixelAt(game, w.view, path[3]);
        EXPECT_GE(ContrastRatio(Colorref(marker), Colorref(ground)), 3.0)
            << c.name << ": the marker, " << std::hex << marker << " on " << ground;
    }
}
