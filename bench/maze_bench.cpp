#include "maze.h"

#include <benchmark/benchmark.h>

#include <memory>

// Reset + Generate + Solve of one maze, per maze and per carvable cell.
static void BM_GenerateAndSolve(benchmark::State& state) {
    auto maze = std::make_unique<CMaze>();
    const int size = static_cast<int>(state.range(0));
    std::uint32_t seed = 1;
    for (auto _ : state) {
        maze->m_nUnits = 128;
        maze->m_nRings = 2 * size + 5;
        maze->Reset();
        maze->Generate(seed++);
        maze->Solve();
        benchmark::DoNotOptimize(maze->m_nPathLen);
    }
    state.counters["cells"] = maze->m_nCarveTarget;
    state.counters["per_cell"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * maze->m_nCarveTarget,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GenerateAndSolve)->Arg(1)->Arg(5)->Arg(9)->Unit(benchmark::kMicrosecond);
