#include "zelview.h"

#include "mazesize.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

// The view at a 1920 x 1080 client area with a size-9 maze (20 rings of cells) or one of 100
// rings. Runs on Qt's offscreen platform.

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

// The view with a solved maze of that many rings of cells, its whole path on show.
std::unique_ptr<CZelView> SolvedView(int rings) {
    App();
    auto view = std::make_unique<CZelView>();
    view->resize(1920, 1080);
    view->NewMaze(rings);
    view->OnSolve();
    QImage target(view->size(), QImage::Format_RGB32);
    view->render(&target);
    while (view->m_display.m_nAnimState != MazeDisplay::ANIM_COMPLETE)
        view->OnTimer();
    return view;
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

using Clock = std::chrono::steady_clock;

// One animation tick that draws or erases a step, and the paint of the area it changed.
void BM_Tick(benchmark::State& state) {
    auto view = SolvedView(static_cast<int>(state.range(0)));
    QImage target(view->size(), QImage::Format_RGB32);
    std::vector<double> micros;
    for (auto _ : state) {
        if (view->m_display.m_nAnimState == MazeDisplay::ANIM_COMPLETE ||
            view->m_display.m_nAnimState == MazeDisplay::ANIM_HIDDEN)
            view->OnSolve();
        const int index = view->m_display.m_nAnimIndex;
        const auto start = Clock::now();
        view->OnTimer();
        const QRect box = view->Layers().StepBounds(index);
        view->render(&target, box.topLeft(), QRegion(box));
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    state.counters["median_us"] = Median(micros);
    state.counters["path_steps"] = view->m_maze.m_nPathLen;
}
BENCHMARK(BM_Tick)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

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

// A full repaint after a resize: both layers drawn again from the cell data.
void BM_FullRepaintAfterResize(benchmark::State& state) {
    auto view = SolvedView(static_cast<int>(state.range(0)));
    QImage target(view->size(), QImage::Format_RGB32);
    std::vector<double> millis;
    int height = 1080;
    for (auto _ : state) {
        height = height == 1080 ? 1079 : 1080;
        view->resize(1920, height);
        const auto start = Clock::now();
        view->render(&target);
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["median_ms"] = Median(millis);
}
BENCHMARK(BM_FullRepaintAfterResize)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

int KeyTo(const CZelView& view, GameCell cell) {
    using Key = MazeGame::Key;
    for (const auto& [key, qtKey] :
         {std::pair{Key::Up, Qt::Key_Up}, std::pair{Key::Down, Qt::Key_Down},
          std::pair{Key::Left, Qt::Key_Left}, std::pair{Key::Right, Qt::Key_Right}}) {
        if (view.Play().Game().KeyTarget(view.m_maze, key) == cell)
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
    view.NewMaze(RingsOfSize(9));
    CMaze solved = view.m_maze;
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
    std::vector<double> micros;
    int next = half - 1;
    for (auto _ : state) {
        const int key = KeyTo(view, cell(next));
        const auto start = Clock::now();
        press(key);
        const QRect area = view.Play().LastUpdate();
        view.render(&target, area.topLeft(), QRegion(area));
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        next = next == half - 1 ? half : half - 1;
    }
    state.counters["median_us"] = Median(micros);
    state.counters["trail_cells"] = static_cast<double>(view.Play().Game().m_trail.size());
}
BENCHMARK(BM_PlayMove)->Unit(benchmark::kMicrosecond);

} // namespace
