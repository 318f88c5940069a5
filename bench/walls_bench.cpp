// The walls' walk alone, for the classic sizes and for large mazes: the full drawing onto a
// surface that only counts lines, the walls of a zoomed view's rectangle, and the plotter's
// stroke graph.
#include "maze.h"
#include "mazedisplay.h"
#include "mazedrawing.h"
#include "mazesize.h"
#include "mazestyle.h"
#include "visiblewalls.h"
#include "wallstrokes.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<CMaze> makeMaze(int cellRings) {
    auto maze = std::make_unique<CMaze>();
    maze->SetRings(cellRings);
    maze->Reset();
    maze->Generate(1);
    return maze;
}

class CountingDC : public CDC {
public:
    long lines = 0;

protected:
    void DrawLine(CPoint, CPoint, const CPen&) override { ++lines; }
};

void BM_DrawMazeWalls(benchmark::State& state) {
    const auto maze = makeMaze(static_cast<int>(state.range(0)));
    long lines = 0;
    for (auto _ : state) {
        CountingDC dc;
        DrawMazeWalls(&dc, *maze, MazeStyle{});
        lines = dc.lines;
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_DrawMazeWalls)->Arg(4)->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A 1920 x 1080 rectangle at ten pixels a ring width, half way out from the centre.
void BM_DrawWallsIn(benchmark::State& state) {
    const auto maze = makeMaze(static_cast<int>(state.range(0)));
    long lines = 0;
    for (auto _ : state) {
        CountingDC dc;
        dc.SetMapMode(MM_ISOTROPIC);
        const int side = MazeSide(*maze);
        const int pixels = side / RingWidth(*maze) * 10;
        dc.SetWindowExt(side, side);
        dc.SetViewportExt(pixels, -pixels);
        dc.SetViewportOrg(pixels / 4, pixels / 4);
        DrawWallsIn(&dc, *maze, MazeStyle{}, DeviceRect{0, 0, 1920, 1080});
        lines = dc.lines;
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_DrawWallsIn)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_JoinWalls(benchmark::State& state) {
    const auto maze = makeMaze(static_cast<int>(state.range(0)));
    std::size_t strokes = 0;
    for (auto _ : state)
        strokes = JoinWalls(*maze).size();
    state.counters["strokes"] = static_cast<double>(strokes);
}
BENCHMARK(BM_JoinWalls)->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
