#include "statisticsdlg.h"
#include "zelview.h"
#include "zoompan.h"

#include "maze.h"
#include "mazeid.h"
#include "mazesize.h"
#include "palette.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStandardPaths>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

// The view at a 1920 x 1080 client area with a size-9 maze (20 rings of cells) or one of 100
// or 1,000 rings. Runs on Qt's offscreen platform. Times are the median wall time of an
// iteration (median_ms, median_us) and, as the machine may be shared, the median processor time
// of the benchmark's thread (cpu_ms, cpu_us).

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "window_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Shows the view's maze again with its cells coloured by distance, as View > Colour by Distance
// does, but leaving the settings alone.
void ColourByDistance(CZelView& view) {
    const CMaze maze = view.Maze();
    const MazeDisplay display = view.Display();
    MazeStyle style = view.Style();
    style.distanceColours = Palette::Viridis;
    view.ShowCopy(maze, display, style);
}

// The view with a solved maze of that many rings of cells, its whole path on show, and with
// colours its cells coloured by distance.
std::unique_ptr<CZelView> SolvedView(int rings, bool colours = false) {
    App();
    auto view = std::make_unique<CZelView>();
    view->resize(1920, 1080);
    view->NewMaze(rings);
    if (colours)
        ColourByDistance(*view);
    view->OnSolve();
    QImage target(view->size(), QImage::Format_RGB32);
    view->render(&target);
    while (view->Display().m_nAnimState != MazeDisplay::ANIM_COMPLETE)
        view->OnTimer();
    return view;
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

using Clock = std::chrono::steady_clock;

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// One animation tick that draws or erases a step, and the paint of the area it changed; with
// colours over cells coloured by distance, where the path has its casing.
void BM_Tick(benchmark::State& state) {
    auto view = SolvedView(static_cast<int>(state.range(0)), state.range(1) != 0);
    QImage target(view->size(), QImage::Format_RGB32);
    std::vector<double> micros;
    for (auto _ : state) {
        if (view->Display().m_nAnimState == MazeDisplay::ANIM_COMPLETE ||
            view->Display().m_nAnimState == MazeDisplay::ANIM_HIDDEN)
            view->OnSolve();
        const int index = view->Display().m_nAnimIndex;
        const auto start = Clock::now();
        view->OnTimer();
        const QRect box = view->Layers().StepBounds(index);
        view->render(&target, box.topLeft(), QRegion(box));
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    state.counters["median_us"] = Median(micros);
    state.counters["path_steps"] = view->Maze().m_nPathLen;
}
BENCHMARK(BM_Tick)
    ->ArgsProduct({{20, 100, 1000}, {0, 1}})
    ->ArgNames({"rings", "colours"})
    ->Unit(benchmark::kMicrosecond);

// A full repaint of the solved maze from the cached layers.
void BM_FullRepaint(benchmark::State& state) {
    auto view = SolvedView(static_cast<int>(state.range(0)));
    QImage target(view->size(), QImage::Format_RGB32);
    std::vector<double> millis;
    for (auto _ : state) {
        const auto start = Clock::now();
        view->render(&target);
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["median_ms"] = Median(millis);
}
BENCHMARK(BM_FullRepaint)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

// A full repaint after a resize, range(1) 0 from 1080 to 1079 pixels high and back, which changes
// the scale, or 1 from 1920 to 1919 pixels wide and back, which keeps it; range(2) 1 with the
// cells coloured by distance. The first paint (median_ms, cpu_ms) shows the walls and the path
// before, moved and scaled, while the walls of the new size are drawn on a worker thread;
// exact_ms is the wall time from the resize to the paint of the exact picture, waiting for them.
void BM_FullRepaintAfterResize(benchmark::State& state) {
    auto view = SolvedView(static_cast<int>(state.range(0)), state.range(2) == 1);
    const bool keepScale = state.range(1) == 1;
    QImage target(view->size(), QImage::Format_RGB32);
    std::vector<double> millis, cpu, exact;
    int height = 1080, width = 1920;
    for (auto _ : state) {
        if (keepScale)
            width = width == 1920 ? 1919 : 1920;
        else
            height = height == 1080 ? 1079 : 1080;
        const auto start = Clock::now();
        const double startCpu = ThreadMilliseconds();
        view->resize(width, height);
        view->render(&target);
        cpu.push_back(ThreadMilliseconds() - startCpu);
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        view->WaitForTiles();
        view->render(&target);
        exact.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["median_ms"] = Median(millis);
    state.counters["cpu_ms"] = Median(cpu);
    state.counters["exact_ms"] = Median(exact);
}
BENCHMARK(BM_FullRepaintAfterResize)
    ->ArgsProduct({{20, 100}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
// At 1,000 rings the exact picture takes up to seconds: a few resizes give the medians.
BENCHMARK(BM_FullRepaintAfterResize)
    ->ArgsProduct({{1000}, {0, 1}, {0, 1}})
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

int KeyTo(CZelView& view, GameCell cell) {
    using Key = MazeGame::Key;
    for (const auto& [key, qtKey] :
         {std::pair{Key::Up, Qt::Key_Up}, std::pair{Key::Down, Qt::Key_Down},
          std::pair{Key::Left, Qt::Key_Left}, std::pair{Key::Right, Qt::Key_Right}}) {
        if (view.Play().Game().KeyTarget(view.Maze(), key) == cell)
            return qtKey;
    }
    return 0;
}

// One move of a game by an arrow key, halfway along the solution, and the paint of the area
// it changed: back and forth between two cells of the way.
void BM_PlayMove(benchmark::State& state) {
    App();
    CZelView view;
    view.resize(1920, 1080);
    view.NewMaze(static_cast<int>(state.range(0)));
    CMaze solved = view.Maze();
    solved.Solve();
    view.OnPlay();
    QImage target(view.size(), QImage::Format_RGB32);
    view.render(&target);
    const int half = solved.m_nPathLen / 2;
    auto cell = [&](int k) { return GameCell{solved.m_path[k].pos, solved.m_path[k].ring}; };
    auto press = [&](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    };
    for (int k = 1; k <= half; ++k)
        press(KeyTo(view, cell(k)));
    view.render(&target);
    std::vector<double> micros, cpu;
    int next = half - 1;
    for (auto _ : state) {
        const int key = KeyTo(view, cell(next));
        const auto start = Clock::now();
        const double startCpu = ThreadMilliseconds();
        press(key);
        const QRect area = view.Play().LastUpdate();
        view.render(&target, area.topLeft(), QRegion(area));
        cpu.push_back((ThreadMilliseconds() - startCpu) * 1000);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        next = next == half - 1 ? half : half - 1;
    }
    state.counters["median_us"] = Median(micros);
    state.counters["cpu_us"] = Median(cpu);
    state.counters["trail_cells"] = static_cast<double>(view.Play().Game().m_trail.size());
}
BENCHMARK(BM_PlayMove)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One frame of a zoomed view, walls only, at three levels below the closest (a ring some 35 to 50
// pixels wide): range(1) 0 pans by 40 pixels back and forth over tiles already drawn, 1 zooms a
// step in and out again over tiles already drawn, 2 jumps to a new part of the maze each frame,
// whose tiles are all drawn anew; range(2) 1 with the cells coloured by distance. The frame
// (median_ms, cpu_ms) shows the tiles at hand and, where they are missing, the frame before
// moved and scaled, while workers draw them; exact_ms is the wall time until the frame with
// every tile in place, waiting for them.
void BM_ZoomedFrame(benchmark::State& state) {
    App();
    CZelView view;
    view.resize(1920, 1080);
    view.NewMaze(static_cast<int>(state.range(0)), 7);
    if (state.range(2) == 1)
        ColourByDistance(view);
    QImage target(view.size(), QImage::Format_RGB32);
    view.render(&target);
    ZoomPan& zoom = view.Zoom();
    const int level = zoom.View().MaxLevel() - 3;
    for (int i = 0; i < level; ++i)
        zoom.ZoomIn();
    const int mode = static_cast<int>(state.range(1));
    // Every tile of what is shown in place.
    const auto settle = [&] {
        view.render(&target);
        view.WaitForTiles();
        view.render(&target);
    };
    settle();
    if (mode == 1) {
        zoom.ZoomIn();
        settle();
        zoom.ZoomOut();
        settle();
    }
    std::vector<double> millis, cpu, exact;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        const auto start = Clock::now();
        const double startCpu = ThreadMilliseconds();
        if (mode == 0) {
            QWheelEvent wheel(QPointF(960, 540), QPointF(960, 540), QPoint(frame % 2 ? 40 : -40, 0),
                              QPoint(), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&view, &wheel);
        } else if (mode == 1) {
            frame % 2 ? zoom.ZoomIn() : zoom.ZoomOut();
        } else {
            // Far enough each time that no tile of the frame before is seen again.
            QWheelEvent wheel(QPointF(960, 540), QPointF(960, 540), QPoint(0, 0),
                              QPoint(0, frame % 8 < 4 ? -2400 : 2400), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&view, &wheel);
            QWheelEvent across(QPointF(960, 540), QPointF(960, 540), QPoint(0, 0),
                               QPoint(frame % 16 < 8 ? -3600 : 3600, 0), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&view, &across);
        }
        view.render(&target);
        cpu.push_back(ThreadMilliseconds() - startCpu);
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        view.WaitForTiles();
        view.render(&target);
        exact.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["median_ms"] = Median(millis);
    state.counters["cpu_ms"] = Median(cpu);
    state.counters["exact_ms"] = Median(exact);
    state.counters["level"] = level;
    state.counters["tiles_MB"] = view.Layers().Tiles().Bytes() / 1048576.0;
}
BENCHMARK(BM_ZoomedFrame)
    ->ArgsProduct({{100, 1000}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace

// Maze > Statistics for a 30-ring maze with half of its dead ends braided: from opening the
// dialog until every column is shown (the maze's numbers and the means of 200 mazes of each
// style), and how long the window waits before the dialog can appear (opened_ms).
static void BM_StatisticsDialog(benchmark::State& state) {
    App();
    const MazeId id{30, 1, Carving::HuntAndKill, 50};
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, id, true);
    double opened = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        CStatisticsDlg dialog(*maze, id);
        opened = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        while (!dialog.MeansDone())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    state.counters["opened_ms"] = opened;
}
BENCHMARK(BM_StatisticsDialog)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
