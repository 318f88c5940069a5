// Plays a game of Maze > Play in the program's window on a real X server, with key presses and
// pointer drags sent through the server by xdotool, and saves screenshots of the whole screen
// in the middle and at the end of a game played with the keyboard and of one played with the
// mouse. Run by scripts/play-screenshots.sh on a virtual X server.
//
// Usage: play_xvfb OUTPUT_DIRECTORY
// Exits with 0 when both games reach the exit with one move a cell of the solution and the
// screenshots show the marker and the trail.

#include "mainframe.h"
#include "mazegame.h"
#include "mazesize.h"
#include "zelapp.h"
#include "zelview.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

bool Run(const QString& program, const QStringList& arguments) {
    const int status = QProcess::execute(program, arguments);
    if (status != 0)
        std::fprintf(stderr, "%s failed: %d\n", qPrintable(program), status);
    return status == 0;
}

// Lets the window take the input that the X server has queued until done() holds; false after
// two seconds without.
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 2000)
            return false;
        QTest::qWait(10);
    }
    return true;
}

const char* KeyName(MazeGame::Key key) {
    switch (key) {
    case MazeGame::Key::Up:
        return "Up";
    case MazeGame::Key::Down:
        return "Down";
    case MazeGame::Key::Left:
        return "Left";
    case MazeGame::Key::Right:
        return "Right";
    }
    return "";
}

std::vector<GameCell> SolutionCells(const CMaze& shown) {
    CMaze maze = shown;
    maze.Solve();
    std::vector<GameCell> cells;
    for (int k = 0; k < maze.m_nPathLen; ++k)
        cells.push_back(GameCell{maze.m_path[k].pos, maze.m_path[k].ring});
    // A route into the centre ends with the step from the goal cell into it.
    if (maze.EndsInCentre())
        cells.push_back(MazeGame::ExitCell(maze));
    return cells;
}

int CountNear(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) <= 16 &&
                std::abs(qGreen(p) - qGreen(colour)) <= 16 &&
                std::abs(qBlue(p) - qBlue(colour)) <= 16)
                ++count;
        }
    }
    return count;
}

QRgb Rgb(COLORREF color) {
    return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Saves the whole screen and checks that it shows the marker and some trail.
bool Screenshot(CZelView* view, const QString& path) {
    view->repaint();
    QTest::qWait(300);
    if (!Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path}))
        return false;
    const QImage shot(path);
    const int marker = CountNear(shot, Rgb(GamePens::MARKER_COLOR));
    const int trail = CountNear(shot, Rgb(TrailColor(MazeStyle{})));
    std::printf("%s: %d marker and %d trail pixels\n", qPrintable(path), marker, trail);
    return marker >= 20 && trail >= 50;
}

struct Player {
    CMainFrame* frame;
    CZelView* view;
    QString outDir;

    QPoint Global(GamePoint p) const {
        return view->mapToGlobal(view->ScreenTransform().map(QPointF(p.x, p.y))).toPoint();
    }

    bool StartGame() {
        if (!Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F5")}))
            return false;
        return WaitFor(
            [&] { return view->Play().Game().IsPlaying() && view->Play().Game().m_nMoves == 0; });
    }

    bool Finished(const char* how, const std::vector<GameCell>& path) const {
        const bool solved = view->Play().Game().m_nState == MazeGame::GAME_SOLVED &&
                            view->Play().Game().m_nMoves == static_cast<int>(path.size()) - 1;
        std::printf("%s: %s in %d moves (the solution has %zu steps)\n", how,
                    solved ? "solved" : "NOT solved", view->Play().Game().m_nMoves,
                    path.size() - 1);
        return solved;
    }

    bool PlayWithKeys() {
        if (!StartGame())
            return false;
        const std::vector<GameCell> path = SolutionCells(view->Maze());
        // The keys are found on a copy of the game, which knows the way the marker came.
        MazeGame ahead = view->Play().Game();
        for (std::size_t k = 0; k + 1 < path.size(); ++k) {
            const char* name = nullptr;
            for (const MazeGame::Key key : {MazeGame::Key::Up, MazeGame::Key::Down,
                                            MazeGame::Key::Left, MazeGame::Key::Right}) {
                if (!name && ahead.KeyTarget(view->Maze(), key) == path[k + 1]) {
                    name = KeyName(key);
                    ahead.MoveToward(view->Maze(), key);
                }
            }
            if (!name ||
                !Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(name)}))
                return false;
            if (!WaitFor([&] { return view->Play().Game().Marker() == path[k + 1]; })) {
                std::fprintf(stderr, "key %s did not move the marker at step %zu\n", name, k);
                return false;
            }
            if (k + 1 == path.size() / 2 && !Screenshot(view, outDir + "/keyboard-mid.png"))
                return false;
        }
        return Finished("keyboard", path) && Screenshot(view, outDir + "/keyboard-end.png");
    }

    bool PlayWithMouse() {
        if (!StartGame())
            return false;
        const CMaze& maze = view->Maze();
        const std::vector<GameCell> path = SolutionCells(maze);
        const QPoint grab = Global(MazeGame::CellCentre(maze, path.front()));
        if (!Run(QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QString::number(grab.x()), QString::number(grab.y()),
                  QStringLiteral("mousedown"), QStringLiteral("1")}))
            return false;
        QPoint last = grab;
        for (std::size_t k = 0; k + 1 < path.size(); ++k) {
            // No --sync: it would wait for ever on a move to where the pointer already is.
            QStringList moves;
            for (const GamePoint& point : MazeGame::MoveLine(maze, path[k], path[k + 1])) {
                const QPoint at = Global(point);
                if (at == last)
                    continue;
                moves << QStringLiteral("mousemove") << QString::number(at.x())
                      << QString::number(at.y());
                last = at;
            }
            if (!moves.isEmpty() && !Run(QStringLiteral("xdotool"), moves))
                return false;
            if (!WaitFor([&] { return view->Play().Game().Marker() == path[k + 1]; })) {
                std::fprintf(stderr, "the drag did not move the marker at step %zu\n", k);
                Run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
                return false;
            }
            if (k + 1 == path.size() / 2 && !Screenshot(view, outDir + "/mouse-mid.png"))
                return false;
        }
        Run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
        return Finished("mouse", path) && Screenshot(view, outDir + "/mouse-end.png");
    }
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication application(argc, argv);
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    CZelApp app;
    if (!app.InitInstance())
        return 1;
    CMainFrame* frame = app.MainFrame();
    if (!QTest::qWaitForWindowExposed(frame))
        return 1;
    if (!Run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                         QString::number(frame->winId())}))
        return 1;
    QTest::qWait(300);

    Player player{frame, frame->View(), QString::fromLocal8Bit(argv[1])};
    const bool keys = player.PlayWithKeys();
    const bool size5 = player.view->Id().cellRings == RingsOfSize(5);
    const bool mouse = keys && player.PlayWithMouse();
    if (!size5)
        std::fprintf(stderr, "Play made a maze of %d rings, not size 5\n",
                     player.view->Id().cellRings);
    return keys && mouse && size5 ? 0 : 1;
}
