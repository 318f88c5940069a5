#include "maze.h"

#include <benchmark/benchmark.h>

#include <memory>

// Reset + Generate + Solve of one maze of the given rings of cells, per maze and per carvable
// cell. 20 rings is the largest of the nine sizes (1,104 cells); 65, 210 and 700 rings give
// about 10k, 100k and 1M cells. The time per cell should stay flat as the maze grows.
static void BM_GenerateAndSolve(benchmark::State& state) {
    auto maze = std::make_unique<CMaze>();
    const int rings = static_cast<int>(state.range(0));
    std::uint32_t seed = 1;
    for (auto _ : state) {
        maze->SetRings(rings);
        maze->Reset();
        maze->Generate(seed++);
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
