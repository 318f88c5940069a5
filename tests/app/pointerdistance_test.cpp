#include "windowfixture.h"

#include "celldistances.h"
#include "mazegame.h"
#include "pointerdistance.h"
#include "statusbar.h"

#include <QMouseEvent>
#include <QStatusTipEvent>

#include <gtest/gtest.h>

#include <tuple>

namespace {

QString Message(const StartedWindow& w) {
    return w.frame->StatusBar()->MessageText();
}

QPointF WidgetPoint(const CZelView* view, GamePoint p) {
    return view->ScreenTransform().map(QPointF(p.x, p.y));
}

void MoveTo(CZelView* view, QPointF at) {
    QMouseEvent event(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(view, &event);
}

void MoveToCell(CZelView* view, GameCell cell) {
    MoveTo(view, WidgetPoint(view, MazeGame::CellCentre(view->Maze(), cell)));
}

void Leave(CZelView* view) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view, &leave);
}

QString Expected(int distance, int farthest) {
    if (distance == 0)
        return QStringLiteral("The start cell (farthest: %L1)").arg(farthest);
    if (distance == 1)
        return QStringLiteral("Distance from the start: 1 cell (farthest: %L1)").arg(farthest);
    return QStringLiteral("Distance from the start: %L1 cells (farthest: %L2)")
        .arg(distance)
        .arg(farthest);
}

// Every carvable cell of the maze.
std::vector<GameCell> Cells(const CMaze& maze) {
    std::vector<GameCell> cells;
    for (int ring = 2; ring <= maze.m_nRings - 2; ++ring) {
        for (int pos = 0; pos < maze.m_nUnits; pos += maze.m_nSpan[ring])
            cells.push_back({pos, ring});
    }
    return cells;
}

// Moves the pointer to the middle of every cell whose middle the view shows and checks the
// message pane against distances measured apart from the window; returns the cells checked.
int CheckVisibleCells(StartedWindow& w) {
    const CellDistances distances(w.view->Maze());
    const QRectF inside = QRectF(w.view->rect()).adjusted(1, 1, -1, -1);
    int checked = 0;
    for (const GameCell cell : Cells(w.view->Maze())) {
        const QPointF at = WidgetPoint(w.view, MazeGame::CellCentre(w.view->Maze(), cell));
        if (!inside.contains(at))
            continue;
        MoveTo(w.view, at);
        const QString expected = Expected(distances.At(cell.pos, cell.ring), distances.Farthest());
        if (Message(w) != expected) {
            ADD_FAILURE() << "cell " << cell.pos << "," << cell.ring << ": "
                          << Message(w).toStdString() << " instead of " << expected.toStdString();
            return checked;
        }
        ++checked;
    }
    return checked;
}

// The distance of the cell under the pointer, the start's and the farthest cell's among them,
// at Fit and zoomed in, on a maze of a size and on one whose cells are under a pixel at Fit.
TEST(PointerDistance, ShowsTheDistanceOfEveryCellUnderThePointerAtEveryZoom) {
    const struct {
        int rings;
        int zoomSteps;
    } cases[] = {{RingsOfSize(5), 0}, {RingsOfSize(5), 3}, {300, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rings << " rings, zoomed in " << c.zoomSteps);
        StartedWindow w(640, 480);
        if (!w.view->Style().distanceColours)
            w.Trigger(ID_VIEW_COLOUR_BY_DISTANCE);
        w.view->NewMaze(c.rings, 77);
        for (int k = 0; k < c.zoomSteps; ++k)
            w.Trigger(ID_VIEW_ZOOM_IN);
        const int checked = CheckVisibleCells(w);
        EXPECT_GE(checked, 40);
        if (c.zoomSteps == 0) {
            EXPECT_EQ(checked, static_cast<int>(Cells(w.view->Maze()).size()));
        }
    }
}

// Where the pointer is over no carvable cell, and once it leaves the view, the pane is idle.
TEST(PointerDistance, OffTheCellsThePaneIsIdle) {
    StartedWindow w(640, 480);
    if (!w.view->Style().distanceColours)
        w.Trigger(ID_VIEW_COLOUR_BY_DISTANCE);
    w.Trigger(ID_SIZE1 + 4);
    const CMaze& maze = w.view->Maze();
    const double ringWidth =
        MazeGame::CellCentre(maze, {0, 3}).y - MazeGame::CellCentre(maze, {0, 2}).y;
    const struct {
        const char* where;
        QPointF at;
    } cases[] = {
        {"the window's corner", QPointF(2, 2)},
        {"the open centre", WidgetPoint(w.view, {0, 0})},
        {"the exit beyond the gap",
         WidgetPoint(w.view, MazeGame::CellCentre(maze, MazeGame::ExitCell(maze)))},
        {"beyond the outer wall", WidgetPoint(w.view, {0, -(maze.m_nRings + 0.5) * ringWidth})},
    };
    const GameCell start{maze.m_nStartPos, maze.m_nStartRing};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        MoveToCell(w.view, start);
        ASSERT_TRUE(Message(w).startsWith(QLatin1String("The start cell")))
            << Message(w).toStdString();
        MoveTo(w.view, c.at);
        EXPECT_EQ(Message(w), "Ready");
    }
    MoveToCell(w.view, start);
    Leave(w.view);
    EXPECT_EQ(Message(w), "Ready");
}

// The text follows the colours, the maze and the zoom while the pointer rests.
TEST(PointerDistance, FollowsTheColoursTheMazeAndTheZoomWithoutAMove) {
    StartedWindow w(640, 480);
    if (w.view->Style().distanceColours)
        w.Trigger(ID_VIEW_COLOUR_BY_DISTANCE);
    w.view->NewMaze(RingsOfSize(6), 1);
    const GameCell cell{0, 9};
    MoveToCell(w.view, cell);
    EXPECT_EQ(Message(w), "Ready") << "the colours are off";

    w.Trigger(ID_VIEW_COLOUR_BY_DISTANCE);
    const auto expectedAt = [&w](QPointF at) {
        const QPointF logical = w.view->ScreenTransform().inverted().map(at);
        const std::optional<GameCell> under =
            MazeGame::CellAt(w.view->Maze(), {logical.x(), logical.y()});
        const CellDistances distances(w.view->Maze());
        return under ? Expected(distances.At(under->pos, under->ring), distances.Farthest())
                     : QStringLiteral("Ready");
    };
    const QPointF at = WidgetPoint(w.view, MazeGame::CellCentre(w.view->Maze(), cell));
    EXPECT_EQ(Message(w), expectedAt(at));

    // Another maze under the resting pointer: its own distances, not the last maze's.
    const QString before = Message(w);
    for (std::uint32_t seed = 2; seed < 40 && Message(w) == before; ++seed)
        w.view->NewMaze(RingsOfSize(6), seed);
    EXPECT_NE(Message(w), before);
    EXPECT_EQ(Message(w), expectedAt(at));

    // Zooming in around the middle brings another cell under the pointer.
    w.Trigger(ID_VIEW_ZOOM_IN);
    w.Trigger(ID_VIEW_ZOOM_IN);
    EXPECT_EQ(Message(w), expectedAt(at));
    // A drag with the middle button carries the cell along under the pointer.
    const QPointF end = at + QPointF(60, 40);
    const QString carried = Message(w);
    for (const auto& [type, where, buttons] :
         {std::tuple{QEvent::MouseButtonPress, at, Qt::MiddleButton},
          std::tuple{QEvent::MouseMove, end, Qt::MiddleButton},
          std::tuple{QEvent::MouseButtonRelease, end, Qt::NoButton}}) {
        QMouseEvent event(type, where, w.view->mapToGlobal(where),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::MiddleButton,
                          Qt::MouseButtons(buttons), Qt::NoModifier);
        QCoreApplication::sendEvent(w.view, &event);
    }
    EXPECT_EQ(Message(w), expectedAt(end));
    EXPECT_EQ(Message(w), carried);

    w.Trigger(ID_MAZE_CLEAR);
    EXPECT_EQ(Message(w), "Ready") << "no maze shows";
    w.Trigger(ID_SIZE1 + 5);
    MoveTo(w.view, at);
    EXPECT_EQ(Message(w), expectedAt(at));
    w.Trigger(ID_VIEW_COLOUR_BY_DISTANCE);
    EXPECT_EQ(Message(w), "Ready") << "the colours were turned off";
}

// A menu prompt and a game's status line keep the pane; the distance comes back after them.
TEST(PointerDistance, GivesWayToPromptsAndToTheGame) {
    StartedWindow w(640, 480);
    if (!w.view->Style().distanceColours)
        w.Trigger(ID_VIEW_COLOUR_BY_DISTANCE);
    w.Trigger(ID_SIZE1 + 4);
    const GameCell start{w.view->Maze().m_nStartPos, w.view->Maze().m_nStartRing};
    MoveToCell(w.view, start);
    const QString distance = Message(w);
    ASSERT_TRUE(distance.startsWith(QLatin1String("The start cell")));

    QStatusTipEvent prompt(w.Action(ID_HELP_TERMS)->statusTip());
    QApplication::sendEvent(w.frame, &prompt);
    EXPECT_EQ(Message(w), "Display terms of use");
    MoveToCell(w.view, start);
    EXPECT_EQ(Message(w), "Display terms of use");
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(w.frame, &leave);
    EXPECT_EQ(Message(w), distance);

    w.Trigger(ID_MAZE_PLAY);
    EXPECT_TRUE(Message(w).startsWith(QLatin1String("Playing: "))) << Message(w).toStdString();
    MoveToCell(w.view, {0, 5});
    EXPECT_TRUE(Message(w).startsWith(QLatin1String("Playing: "))) << Message(w).toStdString();
    // Giving up ends the game's line; the pointer's cell shows again.
    w.Trigger(ID_MAZE_SOLVE);
    MoveToCell(w.view, start);
    EXPECT_EQ(Message(w), distance);
}

} // namespace
