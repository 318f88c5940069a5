#include "longestroute.h"

#include "maze.h"
#include "polargrid.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

namespace {

// Cells and their passages in compressed rows: the neighbours of cell v are
// to[first[v]] .. to[first[v + 1] - 1].
struct Passages {
    std::vector<int> first;
    std::vector<int> to;
    int Cells() const { return static_cast<int>(first.size()) - 1; }
    int Degree(int v) const { return first[v + 1] - first[v]; }
};

Passages readPassages(const CMaze& maze) {
    const PolarGrid grid(maze);
    Passages graph;
    graph.first.resize(std::size_t(grid.Cells()) + 1);
    graph.to.reserve(std::size_t(grid.Cells()) * 3);
    PolarGrid::Link links[5];
    int cell = 0;
    for (int ring = grid.FirstRing(); ring <= grid.LastRing(); ++ring) {
        const int end = ring < grid.LastRing() ? grid.CellAt(0, ring + 1) : grid.Cells();
        for (; cell < end; ++cell) {
            graph.first[cell] = static_cast<int>(graph.to.size());
            const int n = grid.Passages(maze, cell, ring, links);
            for (int k = 0; k < n; ++k)
                graph.to.push_back(links[k].cell);
        }
    }
    graph.first[cell] = static_cast<int>(graph.to.size());
    return graph;
}

// Takes the dead-end branches off the passages, leaf by leaf, down to the cells that lie on a
// loop or between loops (the core). Of every cell it keeps the depth of the branches hanging
// from it: the moves to their farthest cell. Gives the longest route that stays within the
// branches of one core cell, that core cell included; a component without a loop is taken off
// whole, and this is its longest route.
int peelBranches(const Passages& graph, std::vector<int>& depth, std::vector<std::uint8_t>& off) {
    const int cells = graph.Cells();
    std::vector<int> degree(std::size_t(cells), 0);
    std::vector<int> leaves;
    leaves.reserve(std::size_t(cells));
    for (int v = 0; v < cells; ++v) {
        degree[v] = graph.Degree(v);
        if (degree[v] <= 1)
            leaves.push_back(v);
    }
    int longest = 0;
    for (std::size_t k = 0; k < leaves.size(); ++k) {
        const int v = leaves[k];
        if (off[v])
            continue;
        off[v] = 1;
        int parent = -1;
        for (int e = graph.first[v]; e < graph.first[v + 1]; ++e) {
            if (!off[graph.to[e]]) {
                parent = graph.to[e];
                break;
            }
        }
        if (parent < 0)
            continue;
        // The two deepest branches of the parent so far make its longest route through it.
        longest = std::max(longest, depth[parent] + depth[v] + 1);
        depth[parent] = std::max(depth[parent], depth[v] + 1);
        if (--degree[parent] == 1)
            leaves.push_back(parent);
        else if (degree[parent] == 0)
            off[parent] = 1;
    }
    return longest;
}

// The core: the cells left after peeling, numbered anew in the same order, each weighted
// by the depth of its branches.
struct Core {
    Passages graph;
    std::vector<int> weight;
};

Core readCore(const Passages& graph, const std::vector<int>& depth,
              const std::vector<std::uint8_t>& off) {
    const int cells = graph.Cells();
    std::vector<int> number(std::size_t(cells), -1);
    Core core;
    for (int v = 0; v < cells; ++v) {
        if (!off[v]) {
            number[v] = static_cast<int>(core.weight.size());
            core.weight.push_back(depth[v]);
        }
    }
    core.graph.first.reserve(core.weight.size() + 1);
    core.graph.to.reserve(core.weight.size() * 3);
    for (int v = 0; v < cells; ++v) {
        if (off[v])
            continue;
        core.graph.first.push_back(static_cast<int>(core.graph.to.size()));
        for (int e = graph.first[v]; e < graph.first[v + 1]; ++e) {
            if (number[graph.to[e]] >= 0)
                core.graph.to.push_back(number[graph.to[e]]);
        }
    }
    core.graph.first.push_back(static_cast<int>(core.graph.to.size()));
    return core;
}

// A breadth-first search over the core from one origin: the distances of the cells reached
// and how far the branches of the other cells reach, their distance plus their weight.
struct CoreSearch {
    std::vector<int> distance;
    std::vector<int> queue;
    int origin = -1;
    int reach = 0; // the largest distance plus weight over the other cells reached; 0 if none

    void From(const Core& core, int from) {
        const auto cells = core.weight.size();
        distance.assign(cells, -1);
        queue.resize(cells);
        const int* first = core.graph.first.data();
        const int* to = core.graph.to.data();
        const int* weight = core.weight.data();
        int* dist = distance.data();
        int* q = queue.data();
        std::size_t head = 0;
        std::size_t tail = 0;
        origin = from;
        dist[from] = 0;
        q[tail++] = from;
        int best = 0;
        while (head < tail) {
            const int v = q[head++];
            const int next = dist[v] + 1;
            for (int e = first[v]; e < first[v + 1]; ++e) {
                const int w = to[e];
                if (dist[w] >= 0)
                    continue;
                dist[w] = next;
                q[tail++] = w;
                best = std::max(best, next + weight[w]);
            }
        }
        reach = best;
    }
};

// Core cells searched from at once: one search a thread, so that the bounds below tighten
// by several searches a round.
int searchesAtOnce(std::size_t cells) {
    // A small core is searched in less time than a thread takes to start.
    constexpr std::size_t kSmallCore = 100'000;
    constexpr unsigned kMostThreads = 8;
    if (cells < kSmallCore)
        return 1;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
}

// The longest route between the branches of two different core cells, exact, by bounds on
// the reach of every cell (its largest distance plus weight to another cell): a search from
// v gives v's reach exactly, and for every other cell w a bound, reach(w) <= d(v, w) +
// max(reach(v), weight(v)), and a lower bound for choosing what to search next. A cell whose
// weight plus bound cannot beat the longest route found needs no search of its own. Each
// round searches from the cells of the highest bound, which are likely to lie at an end of
// the longest route, and from those of the lowest lower bound, central cells whose searches
// bound the others best; it ends when no cell is left to search.
int longestAcross(const Core& core, int longest) {
    const auto cells = core.weight.size();
    const std::vector<int>& weight = core.weight;
    constexpr int kUnbounded = std::numeric_limits<int>::max() / 2;
    std::vector<int> upper(cells, kUnbounded);
    std::vector<int> lower(cells, 0);
    // The cells that may still beat the longest route, in order; searched marks those
    // searched from this round.
    std::vector<int> open(cells);
    for (std::size_t v = 0; v < cells; ++v)
        open[v] = static_cast<int>(v);
    std::vector<std::uint8_t> searched(cells, 0);
    std::vector<CoreSearch> searches(std::size_t(searchesAtOnce(cells)));
    std::vector<int> origins;
    bool highFirst = true;
    while (!open.empty()) {
        // The cells to search from this round: the highest bounds and lowest lower bounds in
        // turn, each cell once; the first round starts with a cell whose branches reach far.
        origins.clear();
        for (std::size_t k = 0; k < searches.size() && origins.size() < open.size(); ++k) {
            const bool high = highFirst == (k % 2 == 0);
            int pick = -1;
            for (const int v : open) {
                if (searched[v])
                    continue;
                if (pick < 0 || (high ? weight[v] + upper[v] > weight[pick] + upper[pick]
                                      : lower[v] < lower[pick]))
                    pick = v;
            }
            searched[pick] = 1;
            origins.push_back(pick);
        }
        highFirst = !highFirst;
        if (origins.size() == 1) {
            searches[0].From(core, origins[0]);
        } else {
            std::vector<std::thread> threads;
            threads.reserve(origins.size());
            for (std::size_t k = 0; k < origins.size(); ++k)
                threads.emplace_back(
                    [&core, &searches, &origins, k] { searches[k].From(core, origins[k]); });
            for (std::thread& thread : threads)
                thread.join();
        }
        for (std::size_t k = 0; k < origins.size(); ++k) {
            const int v = origins[k];
            longest = std::max(longest, weight[v] + searches[k].reach);
            upper[v] = searches[k].reach;
        }
        std::size_t kept = 0;
        for (const int w : open) {
            if (searched[w])
                continue;
            for (const CoreSearch& search : searches) {
                if (search.origin < 0)
                    break;
                const int d = search.distance[w];
                if (d < 0)
                    continue;
                const int v = search.origin;
                upper[w] = std::min(upper[w], d + std::max(search.reach, weight[v]));
                lower[w] = std::max({lower[w], d + weight[v], search.reach - d});
            }
            if (weight[w] + upper[w] > longest)
                open[kept++] = w;
        }
        open.resize(kept);
        for (CoreSearch& search : searches)
            search.origin = -1;
    }
    return longest;
}

} // namespace

int LongestRouteMoves(const CMaze& maze) {
    const Passages graph = readPassages(maze);
    const auto cells = static_cast<std::size_t>(graph.Cells());
    std::vector<int> depth(cells, 0);
    std::vector<std::uint8_t> off(cells, 0);
    const int longest = peelBranches(graph, depth, off);
    if (std::find(off.begin(), off.end(), 0) == off.end())
        return longest;
    return longestAcross(readCore(graph, depth, off), longest);
}
