#include "carving.h"
#include "difficulty.h"
#include "longestroute.h"
#include "maze.h"
#include "mazename.h"
#include "mazestats.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

// Heap bytes in use and the most in use since the last reset, counted by the global operator
// new and delete of this program, for the peak-memory figures below.
namespace {
std::atomic<std::size_t> g_inUse{0};
std::atomic<std::size_t> g_peak{0};

void* allocate(std::size_t size) {
    // Each block carries its size in front, so that delete can count it out again.
    void* block = std::malloc(size + sizeof(std::max_align_t));
    if (!block)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    const std::size_t now = g_inUse += size;
    std::size_t peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return static_cast<char*>(block) + sizeof(std::max_align_t);
}

void release(void* p) {
    if (!p)
        return;
    void* block = static_cast<char*>(p) - sizeof(std::max_align_t);
    g_inUse -= *static_cast<std::size_t*>(block);
    std::free(block);
}
} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}

// Reset + Generate + Solve of one maze of the given rings of cells, per maze and per carvable
// cell. 20 rings is the largest of the nine sizes (1,104 cells); 65, 210 and 700 rings give
// about 10k, 100k and 1M cells. The time per cell should stay flat as the maze grows.
static void BM_GenerateAndSolve(benchmark::State& state) {
    auto maze = std::make_unique<CMaze>();
    const int rings = static_cast<int>(state.range(0));
    std::uint32_t seed = 1;
    for (auto _ : state) {
        MakeMaze(*maze, MazeId{rings, seed++});
        maze->Solve();
        benchmark::DoNotOptimize(maze->m_nPathLen);
    }
    state.counters["cells"] = maze->m_nCarveTarget;
    state.counters["per_cell"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * maze->m_nCarveTarget,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GenerateAndSolve)
    ->Arg(4)
    ->Arg(12)
    ->Arg(20)
    ->Arg(65)
    ->Arg(210)
    ->Arg(700)
    ->Unit(benchmark::kMicrosecond);

// Generate alone, each way of carving (in the order of kCarvingStyles, 0 = hunt-and-kill), per
// carvable cell: 20 rings have 1,104 cells, 700 rings 1.1 million. Goal at 1.1 million cells:
// every way within twice hunt-and-kill's time a cell, wilson within three times.
static void BM_Carve(benchmark::State& state) {
    const Carving carving = kCarvingStyles[static_cast<std::size_t>(state.range(0))].carving;
    const int rings = static_cast<int>(state.range(1));
    auto maze = std::make_unique<CMaze>();
    maze->SetRings(rings);
    std::uint32_t seed = 1;
    for (auto _ : state) {
        maze->Generate({rings, seed++, carving});
        benchmark::DoNotOptimize(maze->m_nStartPos);
    }
    state.SetLabel(CarvingName(carving));
    state.counters["per_cell"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * maze->m_nCarveTarget,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Carve)->ArgsProduct({{0, 1, 2, 3, 4}, {20, 700}})->Unit(benchmark::kMillisecond);

// Braiding every dead end and measuring the maze, per cell, on a wilson maze of 20 and 300
// rings.
static void BM_BraidAndMeasure(benchmark::State& state) {
    const int rings = static_cast<int>(state.range(0));
    auto maze = std::make_unique<CMaze>();
    maze->SetRings(rings);
    std::uint32_t seed = 1;
    for (auto _ : state) {
        maze->Generate({rings, seed++, Carving::Wilson, 100});
        benchmark::DoNotOptimize(MeasureMaze(*maze));
    }
    state.counters["per_cell"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * maze->m_nCarveTarget,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BraidAndMeasure)->Arg(20)->Arg(300)->Unit(benchmark::kMillisecond);

// The longest route alone, on a hunt-and-kill maze of 30 and 300 rings, perfect, with half of
// its dead ends braided and with none left.
static void BM_LongestRoute(benchmark::State& state) {
    const int rings = static_cast<int>(state.range(0));
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{rings, 1, Carving::HuntAndKill, static_cast<int>(state.range(1))});
    for (auto _ : state)
        benchmark::DoNotOptimize(LongestRouteMoves(*maze));
    state.counters["cells"] = maze->m_nCarveTarget;
}
BENCHMARK(BM_LongestRoute)->ArgsProduct({{30, 300}, {0, 50, 100}})->Unit(benchmark::kMillisecond);

// The most heap in use while a maze of 1,000 rings (2.3 million cells) is generated and
// solved, each way of carving, in megabytes. Goal: within 1.5 times hunt-and-kill's figure.
static void BM_PeakMemory(benchmark::State& state) {
    const Carving carving = kCarvingStyles[static_cast<std::size_t>(state.range(0))].carving;
    std::size_t peak = 0;
    for (auto _ : state) {
        g_peak = g_inUse.load();
        const std::size_t before = g_inUse;
        auto maze = std::make_unique<CMaze>();
        MakeMaze(*maze, MazeId{1000, 7, carving});
        maze->Solve();
        benchmark::DoNotOptimize(maze->m_nPathLen);
        peak = g_peak - before;
    }
    state.SetLabel(CarvingName(carving));
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
}
BENCHMARK(BM_PeakMemory)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

// Generate and Solve with the route's ends placed otherwise, per carvable cell, on mazes of 20
// and 300 rings: 0 out to the top (the default), 1 in from the farthest gap, 2 across between
// the two farthest gaps, 3 out with four entrances, 4 in from the farthest of three entrances
// with braid 50. Goal: without entrances each within twice the default's time a cell; with
// them, whose parts are split off and joined again, within five times.
static void BM_Route(benchmark::State& state) {
    const MazeId routes[] = {
        {0, 0},
        {0, 0, Carving::HuntAndKill, 0, Route::In, ExitPlace::Farthest},
        {0, 0, Carving::HuntAndKill, 0, Route::Across, ExitPlace::Farthest},
        {0, 0, Carving::HuntAndKill, 0, Route::Out, ExitPlace::Top, 4},
        {0, 0, Carving::HuntAndKill, 50, Route::In, ExitPlace::Farthest, 3},
    };
    MazeId id = routes[state.range(0)];
    id.cellRings = static_cast<int>(state.range(1));
    auto maze = std::make_unique<CMaze>();
    maze->SetRings(id.cellRings);
    for (auto _ : state) {
        ++id.seed;
        maze->Generate(id);
        maze->Solve();
        benchmark::DoNotOptimize(maze->m_nPathLen);
    }
    // The name's words after the seed: "in-far", "across-far", "e4", "braid50-in-far-e3".
    const std::string name = FormatMazeName(id);
    const std::size_t words = name.find('-', name.find('-') + 1);
    state.SetLabel(words == std::string::npos ? "out" : name.substr(words + 1));
    state.counters["per_cell"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * maze->m_nCarveTarget,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Route)->ArgsProduct({{0, 1, 2, 3, 4}, {20, 300}})->Unit(benchmark::kMillisecond);

// Making a maze, and measuring its difficulty, of size 9 and of 100 and 300 rings, perfect and
// braided 50 %: the difficulty's goal is at most a fifth of the making.
static void BM_MakeMaze(benchmark::State& state) {
    const int rings = static_cast<int>(state.range(0));
    const int braid = static_cast<int>(state.range(1));
    auto maze = std::make_unique<CMaze>();
    std::uint32_t seed = 1;
    for (auto _ : state) {
        MakeMaze(*maze, MazeId{rings, seed++ % 64, Carving::HuntAndKill, braid});
        benchmark::DoNotOptimize(maze->m_nCarved);
    }
}
BENCHMARK(BM_MakeMaze)->ArgsProduct({{20, 100, 300}, {0, 50}})->Unit(benchmark::kMillisecond);

static void BM_MeasureDifficulty(benchmark::State& state) {
    const int rings = static_cast<int>(state.range(0));
    const int braid = static_cast<int>(state.range(1));
    std::vector<std::unique_ptr<CMaze>> mazes;
    for (std::uint32_t seed = 0; seed < 8; ++seed) {
        mazes.push_back(std::make_unique<CMaze>());
        MakeMaze(*mazes.back(), MazeId{rings, seed, Carving::HuntAndKill, braid});
    }
    std::size_t k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(MeasureDifficulty(*mazes[k++ % mazes.size()]));
}
BENCHMARK(BM_MeasureDifficulty)
    ->ArgsProduct({{20, 100, 300}, {0, 50}})
    ->Unit(benchmark::kMillisecond);

// Choosing the hard one of 64 mazes of 100 rings, on every processor the process may use.
static void BM_PickHard(benchmark::State& state) {
    std::uint32_t seed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PickByPercentile(MazeId{100, seed}, 90));
        seed += DIFFICULTY_CANDIDATES;
    }
}
BENCHMARK(BM_PickHard)->Unit(benchmark::kMillisecond)->UseRealTime();
