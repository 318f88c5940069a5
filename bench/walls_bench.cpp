// The walls' walk alone, for the classic sizes and for large mazes: the full drawing onto a
// surface that only counts lines, the walls of a zoomed view's rectangle, and the plotter's
// stroke graph; and the colours by distance: the distances, and a large picture with and
// without them.
#include "celldistances.h"
#include "maze.h"
#include "mazedisplay.h"
#include "mazedrawing.h"
#include "mazesize.h"
#include "mazestyle.h"
#include "rasterdc.h"
#include "visiblewalls.h"
#include "wallstrokes.h"

#include <benchmark/benchmark.h>

#include <memory>

#include <sys/resource.h>

namespace {

std::unique_ptr<CMaze> makeMaze(int cellRings) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{cellRings, 1});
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

// The distances of every cell from the start: 690 rings hold about 1.1 million cells, 1,000
// rings 2.3 million.
void BM_CellDistances(benchmark::State& state) {
    const auto maze = makeMaze(static_cast<int>(state.range(0)));
    int farthest = 0;
    for (auto _ : state) {
        const CellDistances distances(*maze);
        farthest = distances.Farthest();
    }
    state.counters["cells"] = static_cast<double>(CellDistances(*maze).Grid().Cells());
    state.counters["farthest"] = farthest;
}
BENCHMARK(BM_CellDistances)->Arg(200)->Arg(690)->Arg(1000)->Unit(benchmark::kMillisecond);

// A 1,000-ring maze on a picture of 10,000 pixels a side, as a PNG draws it, without colours
// (0) and coloured by distance (1); the peak memory of the process so far goes with it.
void BM_PictureColours(benchmark::State& state) {
    const auto maze = makeMaze(1000);
    const bool colours = state.range(0) != 0;
    const MazeStyle style(Ink::Colour, LineWeight::Normal,
                          colours ? std::optional(Palette::Viridis) : std::nullopt);
    constexpr int kSide = 10000;
    for (auto _ : state) {
        RasterDC dc(kSide, kSide, RGB(255, 255, 255));
        dc.SetMapMode(MM_ISOTROPIC);
        dc.SetWindowExt(MazeSide(*maze), MazeSide(*maze));
        dc.SetViewportExt(kSide, -kSide);
        dc.SetViewportOrg(kSide / 2, kSide / 2);
        DrawMazeWalls(&dc, *maze, style);
        benchmark::DoNotOptimize(dc.Pixels());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_PictureColours)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
