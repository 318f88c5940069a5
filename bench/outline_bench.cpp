// The walls' outline at the normal line weight, by GEOS (as the program computes it) and by
// Clipper for comparison: the time, the polygons, holes and points of the union, and its area.
// Mazes of 30, 100 and 200 rings; arcs and round joins within 0.5 logical units.
#include "walloutline.h"

#include "maze.h"
#include "mazedrawing.h"

#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <memory>

namespace {

constexpr double kTolerance = 0.5;

// The seed is fixed at 4, so both benchmarks outline the same maze for a given number of rings and
// their counters can be compared.
std::unique_ptr<CMaze> makeMaze(int cellRings) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{cellRings, 4});
    return maze;
}

double wallWidth(const CMaze& maze) {
    return 6.0 * PenScale(maze);
}

// Sums the figures over all polygons. Areas are signed: a hole wound against its outer ring has a
// negative TwiceArea, so adding it takes it off, as 100 for the outer ring and -20 for a hole give
// 80.
void count(benchmark::State& state, const std::vector<OutlinePolygon>& polygons) {
    double area = 0, points = 0, holes = 0;
    for (const OutlinePolygon& p : polygons) {
        area += TwiceArea(p.outer) / 2;
        points += static_cast<double>(p.outer.size());
        for (const auto& hole : p.holes) {
            area += TwiceArea(hole) / 2;
            points += static_cast<double>(hole.size());
        }
        holes += static_cast<double>(p.holes.size());
    }
    state.counters["polygons"] = static_cast<double>(polygons.size());
    state.counters["holes"] = holes;
    state.counters["points"] = points;
    state.counters["area"] = area;
}

void BM_GeosOutline(benchmark::State& state) {
    const auto maze = makeMaze(static_cast<int>(state.range(0)));
    const OutlineOptions options{wallWidth(*maze), kTolerance, OutlineJoin::Round};
    // Declared outside the loop so that the last result is still there for count, which runs
    // untimed.
    std::vector<OutlinePolygon> polygons;
    for (auto _ : state) {
        polygons = WallOutline(*maze, options);
        benchmark::DoNotOptimize(polygons.data());
    }
    count(state, polygons);
}

// The same union by Clipper's offset of open lines, in integers of 1/1024 logical unit.
std::vector<OutlinePolygon> clipperOutline(const CMaze& maze, double width) {
    // Clipper takes integer coordinates; rounding to the nearest step moves a coordinate by at
    // most 1/2048 unit.
    constexpr double scale = 1024;
    ClipperLib::ClipperOffset offset;
    offset.ArcTolerance = kTolerance * scale;
    for (const auto& line : WallCentreLines(maze, kTolerance)) {
        ClipperLib::Path path;
        for (const OutlinePoint& p : line)
            path.emplace_back(std::llround(p.x * scale), std::llround(p.y * scale));
        offset.AddPath(path, ClipperLib::jtRound, ClipperLib::etOpenRound);
    }
    ClipperLib::Paths paths;
    // The offset is measured from the centre line to one edge, hence half the width: a width of 6
    // gives 3 * 1024 = 3072.
    offset.Execute(paths, width / 2 * scale);
    std::vector<OutlinePolygon> polygons;
    for (const ClipperLib::Path& path : paths) {
        std::vector<OutlinePoint> ring;
        for (const ClipperLib::IntPoint& p : path)
            ring.push_back({static_cast<double>(p.X) / scale, static_cast<double>(p.Y) / scale});
        // The paths come as a flat list, so the sign of the area tells outer rings from holes. A
        // hole joins the polygon pushed last, without a test of which one encloses it; the totals
        // in count are the same whichever polygon holds it.
        if (TwiceArea(ring) > 0)
            polygons.push_back({ring, {}});
        else if (!polygons.empty())
            polygons.back().holes.push_back(ring);
    }
    return polygons;
}

void BM_ClipperOutline(benchmark::State& state) {
    const auto maze = makeMaze(static_cast<int>(state.range(0)));
    std::vector<OutlinePolygon> polygons;
    // The timing covers the centre lines, the conversion to integers and back and the sorting into
    // polygons, besides the offset itself.
    for (auto _ : state) {
        polygons = clipperOutline(*maze, wallWidth(*maze));
        benchmark::DoNotOptimize(polygons.data());
    }
    count(state, polygons);
}

} // namespace

BENCHMARK(BM_GeosOutline)->Arg(30)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipperOutline)->Arg(30)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
