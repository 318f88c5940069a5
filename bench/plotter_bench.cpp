// The plotter drawing's figures and the time to write it: for sizes 5 and 9 on A4 and for 60
// rings on A3 and 200 rings on A1 (seed 4): its strokes against the wall pieces of the
// ordinary SVG (lines and runs of joined lines), the fewest strokes the walls allow without
// drawing one twice, and the pen-up travel in millimetres (from each stroke's end to the next
// one's start), ordered and in the order the strokes were found in.
#include "plottersvg.h"

#include "maze.h"
#include "mazedisplay.h"
#include "mazedrawing.h"
#include "mazesize.h"
#include "mazestyle.h"
#include "strokeorder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

std::unique_ptr<CMaze> makeMaze(int cellRings, std::uint32_t seed) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{cellRings, seed});
    return maze;
}

// Counts what the ordinary SVG holds of the walls: separate lines and runs of joined lines,
// and the lines within the runs.
class WallCountingDC : public CDC {
public:
    long pieces = 0;
    long segments = 0;

protected:
    void DrawLine(CPoint, CPoint, const CPen& pen) override {
        if (pen.m_color == MazePens::WALL_COLOR) {
            ++pieces;
            ++segments;
        }
    }
    void DrawRuns(const std::vector<CPoint>& points, const std::vector<std::size_t>& starts,
                  const CPen& pen) override {
        if (pen.m_color != MazePens::WALL_COLOR)
            return;
        pieces += static_cast<long>(starts.size());
        segments += static_cast<long>(points.size() - starts.size());
    }
};

// Half the grid points where an odd number of walls meet: no drawing that draws each wall
// once can lift the pen fewer times.
long fewestStrokes(const CMaze& maze) {
    std::map<std::pair<int, int>, int> degree;
    for (const WallStroke& stroke : JoinWalls(maze)) {
        GridPoint at = stroke.from;
        for (const StrokeStep& step : stroke.steps) {
            const int parts = step.sweep == 0 ? 1 : std::abs(step.sweep);
            // Every unit of an arc and every ring of a line is a meeting place.
            for (int k = 0; k < parts; ++k) {
                GridPoint a = at, b = step.to;
                if (step.sweep != 0) {
                    const int dir = step.sweep > 0 ? 1 : -1;
                    a.unit = ((at.unit + dir * k) % maze.m_nUnits + maze.m_nUnits) % maze.m_nUnits;
                    b.unit = ((a.unit + dir) % maze.m_nUnits + maze.m_nUnits) % maze.m_nUnits;
                    b.half = a.half;
                }
                ++degree[{a.half, a.unit}];
                ++degree[{b.half, b.unit}];
            }
            at = step.to;
        }
    }
    long odd = 0;
    for (const auto& [point, count] : degree)
        odd += count % 2;
    return odd / 2;
}

// range(0) rings of cells, seed range(1), on paper range(2).
void BM_PlotterSvg(benchmark::State& state) {
    const int rings = static_cast<int>(state.range(0));
    const auto maze = makeMaze(rings, static_cast<std::uint32_t>(state.range(1)));
    const MazePicture picture(*maze, false);
    PictureOutput output;
    output.paper = QPageSize(static_cast<QPageSize::PageSizeId>(state.range(2)));
    PlotterFigures figures;
    for (auto _ : state) {
        const QByteArray bytes = PlotterSvgBytes(picture, output, &figures);
        benchmark::DoNotOptimize(bytes.data());
    }
    WallCountingDC counting;
    DrawMaze(&counting, *maze, picture.shown, 0, 0);
    state.counters["strokes"] = figures.strokes;
    state.counters["fewest"] = static_cast<double>(fewestStrokes(*maze));
    state.counters["svg_pieces"] = static_cast<double>(counting.pieces);
    state.counters["svg_lines"] = static_cast<double>(counting.segments);
    state.counters["strokes/pieces"] = figures.strokes / static_cast<double>(counting.pieces);
    state.counters["travel_mm"] = figures.travel;
    state.counters["unsorted_mm"] = figures.unsortedTravel;
    state.counters["travel/unsorted"] = figures.travel / figures.unsortedTravel;
}

// The ordering alone, in logical units.
void BM_OrderStrokes(benchmark::State& state) {
    const auto maze = makeMaze(static_cast<int>(state.range(0)), 4);
    const std::vector<WallStroke> found = JoinWalls(*maze);
    const StrokeGeometry geometry = GeometryOf(*maze);
    double travel = 0;
    for (auto _ : state) {
        std::vector<WallStroke> strokes = found;
        OrderStrokes(strokes, geometry, -1e4, 1e4);
        travel = PenUpTravel(strokes, geometry);
        benchmark::DoNotOptimize(strokes.data());
    }
    state.counters["strokes"] = static_cast<double>(found.size());
    state.counters["travel"] = travel;
    state.counters["unsorted"] = PenUpTravel(found, geometry);
}

} // namespace

// Sizes 5 and 9 are 12 and 20 rings of cells.
BENCHMARK(BM_PlotterSvg)
    ->Args({RingsOfSize(5), 1, QPageSize::A4})
    ->Args({RingsOfSize(9), 1, QPageSize::A4})
    ->Args({60, 4, QPageSize::A3})
    ->Args({200, 4, QPageSize::A1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_OrderStrokes)->Arg(60)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
