#include "carvers.h"

#include "carving.h"
#include "maze.h"
#include "polargrid.h"
#include "random.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using Link = PolarGrid::Link;

void carve(CMaze& maze, const PolarGrid& grid, int cell, int ring, int dir) {
    int pos = grid.PosOf(cell, ring);
    maze.Carve(pos, ring, dir);
}

template <typename T> void shuffle(std::vector<T>& items, MazeRandom& random) {
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[random.Below(static_cast<std::uint32_t>(i))]);
}

void carveBacktracker(CMaze& maze, const PolarGrid& grid, MazeRandom& random) {
    std::vector<std::uint8_t> visited(std::size_t(grid.Cells()), 0);
    std::vector<std::uint32_t> stack;
    const int start = static_cast<int>(random.Below(static_cast<std::uint32_t>(grid.Cells())));
    visited[start] = 1;
    stack.push_back(static_cast<std::uint32_t>(start));
    Link links[5];
    Link fresh[5];
    while (!stack.empty()) {
        const int cell = static_cast<int>(stack.back());
        const int ring = grid.RingOf(cell);
        const int n = grid.Neighbours(cell, ring, links);
        int k = 0;
        for (int i = 0; i < n; ++i) {
            if (!visited[links[i].cell])
                fresh[k++] = links[i];
        }
        if (k == 0) {
            stack.pop_back();
            continue;
        }
        const Link next = fresh[random.Below(static_cast<std::uint32_t>(k))];
        carve(maze, grid, cell, ring, next.dir);
        visited[next.cell] = 1;
        stack.push_back(static_cast<std::uint32_t>(next.cell));
    }
}

void carvePrim(CMaze& maze, const PolarGrid& grid, MazeRandom& random) {
    enum : std::uint8_t { OUTSIDE, FRONTIER, INSIDE };
    std::vector<std::uint8_t> state(std::size_t(grid.Cells()), OUTSIDE);
    std::vector<std::uint32_t> frontier;
    Link links[5];
    const auto join = [&](int cell, int ring) {
        state[cell] = INSIDE;
        const int n = grid.Neighbours(cell, ring, links);
        for (int i = 0; i < n; ++i) {
            if (state[links[i].cell] == OUTSIDE) {
                state[links[i].cell] = FRONTIER;
                frontier.push_back(static_cast<std::uint32_t>(links[i].cell));
            }
        }
    };
    const int start = static_cast<int>(random.Below(static_cast<std::uint32_t>(grid.Cells())));
    join(start, grid.RingOf(start));
    Link inside[5];
    while (!frontier.empty()) {
        const std::uint32_t pick = random.Below(static_cast<std::uint32_t>(frontier.size()));
        const int cell = static_cast<int>(frontier[pick]);
        frontier[pick] = frontier.back();
        frontier.pop_back();
        const int ring = grid.RingOf(cell);
        const int n = grid.Neighbours(cell, ring, links);
        int k = 0;
        for (int i = 0; i < n; ++i) {
            if (state[links[i].cell] == INSIDE)
                inside[k++] = links[i];
        }
        carve(maze, grid, cell, ring, inside[random.Below(static_cast<std::uint32_t>(k))].dir);
        join(cell, ring);
    }
}

// The union-find forest of Kruskal's method: the root of each part, with paths halved on the
// way and the lower tree hung under the higher, which keeps the trees shallow. One word a cell,
// so that a look-up reads one place: its parent, or for a root its rank as -(rank + 1).
class Parts {
public:
    explicit Parts(int cells) : m_up(std::size_t(cells), -1) {}
    int Root(int cell) {
        for (;;) {
            const int parent = m_up[cell];
            if (parent < 0)
                return cell;
            const int grand = m_up[parent];
            if (grand < 0)
                return parent;
            m_up[cell] = grand;
            cell = grand;
        }
    }
    // Joins the parts of a and b; false when they are one part already.
    bool Join(int a, int b) {
        a = Root(a);
        b = Root(b);
        if (a == b)
            return false;
        // The higher rank is the more negative word.
        if (m_up[a] > m_up[b])
            std::swap(a, b);
        if (m_up[a] == m_up[b])
            --m_up[a];
        m_up[b] = a;
        return true;
    }
    // Asks the memory for a cell's word ahead of its look-up.
    void Prefetch(int cell) const { __builtin_prefetch(m_up.data() + cell); }

private:
    std::vector<int> m_up;
};

// A random order of the numbers 0 .. count - 1 without a list of them: a four-round Feistel
// network keyed from random permutes the smallest even power of two that holds them, and a
// number that lands outside is sent round again until it lands inside.
class RandomOrder {
public:
    RandomOrder(std::uint32_t count, MazeRandom& random) : m_count(count) {
        while ((std::uint64_t(1) << (2 * m_halfBits)) < count)
            ++m_halfBits;
        for (std::uint32_t& key : m_keys)
            key = random.Next();
    }
    std::uint32_t operator[](std::uint32_t i) const {
        do
            i = permute(i);
        while (i >= m_count);
        return i;
    }

private:
    std::uint32_t permute(std::uint32_t x) const {
        const std::uint32_t mask = (std::uint32_t(1) << m_halfBits) - 1;
        std::uint32_t left = x >> m_halfBits;
        std::uint32_t right = x & mask;
        for (const std::uint32_t key : m_keys) {
            std::uint32_t f = (right ^ key) * 0x9E3779B1u;
            f ^= f >> 15;
            f *= 0x85EBCA77u;
            f ^= f >> 13;
            const std::uint32_t mixed = left ^ (f & mask);
            left = right;
            right = mixed;
        }
        return (left << m_halfBits) | right;
    }

    std::uint32_t m_count;
    int m_halfBits = 0;
    std::uint32_t m_keys[4];
};

void carveKruskal(CMaze& maze, const PolarGrid& grid, MazeRandom& random) {
    // The possible passages, numbered without a list: first the clockwise wall of each cell,
    // then the inner wall of each cell outside ring 2, each such cell having one inner
    // neighbour. The walls to open are marked first and carved afterwards in the order of
    // their numbers, which walks the maze's words from end to end instead of all over them.
    const int cells = grid.Cells();
    const int innerCells =
        grid.LastRing() > grid.FirstRing() ? grid.CellAt(0, grid.FirstRing() + 1) : cells;
    const auto walls = static_cast<std::uint32_t>(2 * cells - innerCells);
    std::vector<std::uint64_t> open((walls + 63) / 64, 0);
    {
        const RandomOrder order(walls, random);
        Parts parts(cells);
        // The walls are taken in order, each with its two cells found kAhead walls early, so
        // that the cells' words are on their way from memory by the time they are looked up.
        constexpr std::uint32_t kAhead = 16;
        struct Pending {
            std::uint32_t wall;
            int cell;
            int other;
        };
        Pending pending[kAhead];
        Link links[5];
        const auto find = [&](std::uint32_t i) {
            const std::uint32_t wall = order[i];
            const int cell =
                wall < std::uint32_t(cells) ? int(wall) : int(wall) - cells + innerCells;
            const int ring = grid.RingOf(cell);
            const int n = grid.Neighbours(cell, ring, links);
            const int other = wall < std::uint32_t(cells) ? links[0].cell : links[n - 1].cell;
            parts.Prefetch(cell);
            parts.Prefetch(other);
            pending[i % kAhead] = {wall, cell, other};
        };
        for (std::uint32_t i = 0; i < std::min(kAhead, walls); ++i)
            find(i);
        int joined = 0;
        for (std::uint32_t i = 0; i < walls && joined < cells - 1; ++i) {
            const Pending next = pending[i % kAhead];
            if (i + kAhead < walls)
                find(i + kAhead);
            if (!parts.Join(next.cell, next.other))
                continue;
            open[next.wall / 64] |= std::uint64_t(1) << (next.wall % 64);
            ++joined;
        }
    }
    for (std::uint32_t wall = 0; wall < walls; ++wall) {
        if (!((open[wall / 64] >> (wall % 64)) & 1))
            continue;
        const bool clockwise = wall < std::uint32_t(cells);
        const int cell = clockwise ? int(wall) : int(wall) - cells + innerCells;
        carve(maze, grid, cell, grid.RingOf(cell), clockwise ? CMaze::DIR_CW : CMaze::DIR_IN);
    }
}

void carveWilson(CMaze& maze, const PolarGrid& grid, MazeRandom& random) {
    // A walk from each cell outside the tree, cell by cell in order, goes at random until it
    // meets the tree; each cell keeps the direction by which the walk last left it, so that
    // following those directions from the start retraces the walk with its loops erased.
    constexpr std::uint8_t kInTree = 0xFF;
    std::vector<std::uint8_t> leave(std::size_t(grid.Cells()), 0);
    leave[random.Below(static_cast<std::uint32_t>(grid.Cells()))] = kInTree;
    Link links[5];
    for (int ring = grid.FirstRing(); ring <= grid.LastRing(); ++ring) {
        const int end = ring < grid.LastRing() ? grid.CellAt(0, ring + 1) : grid.Cells();
        for (int start = grid.CellAt(0, ring); start < end; ++start) {
            int cell = start;
            int at = ring;
            while (leave[cell] != kInTree) {
                const int n = grid.Neighbours(cell, at, links);
                const std::uint32_t k = random.Below(static_cast<std::uint32_t>(n));
                leave[cell] = static_cast<std::uint8_t>(k);
                cell = links[k].cell;
                at = links[k].ring;
            }
            cell = start;
            at = ring;
            while (leave[cell] != kInTree) {
                grid.Neighbours(cell, at, links);
                const Link next = links[leave[cell]];
                carve(maze, grid, cell, at, next.dir);
                leave[cell] = kInTree;
                cell = next.cell;
                at = next.ring;
            }
        }
    }
}

// Carves over the grid with a sequence of the way's own, so that one seed gives unrelated mazes
// in different ways; the entrance is the sequence's next draw.
int carveOnGrid(CMaze& maze, std::uint32_t seed, Carving carving,
                void (*carve)(CMaze&, const PolarGrid&, MazeRandom&)) {
    MazeRandom random(seed, static_cast<std::uint32_t>(carving));
    const PolarGrid grid(maze);
    carve(maze, grid, random);
    return static_cast<int>(random.Below(static_cast<std::uint32_t>(maze.m_nUnits)));
}

// The openings of each carvable cell: its open passages, the centre's door and the gaps.
std::vector<std::uint8_t> openings(const CMaze& maze, const PolarGrid& grid) {
    std::vector<std::uint8_t> count(std::size_t(grid.Cells()), 0);
    Link links[5];
    for (int ring = grid.FirstRing(); ring <= grid.LastRing(); ++ring) {
        const int end = ring < grid.LastRing() ? grid.CellAt(0, ring + 1) : grid.Cells();
        for (int cell = grid.CellAt(0, ring); cell < end; ++cell)
            count[cell] = static_cast<std::uint8_t>(grid.Passages(maze, cell, ring, links));
    }
    if (const std::optional<MazeCell> door = maze.CentreDoor())
        ++count[grid.CellAt(door->pos, door->ring)];
    for (const MazeOpening& gap : maze.m_openings)
        ++count[grid.CellAt(gap.pos, grid.LastRing())];
    return count;
}

} // namespace

int CarveHuntAndKill(CMaze& maze, std::uint32_t seed) {
    SeedRandom(seed);
    maze.HuntAndKill();
    return NextRandom() % maze.m_nUnits;
}

int CarveBacktracker(CMaze& maze, std::uint32_t seed) {
    return carveOnGrid(maze, seed, Carving::Backtracker, carveBacktracker);
}

int CarvePrim(CMaze& maze, std::uint32_t seed) {
    return carveOnGrid(maze, seed, Carving::Prim, carvePrim);
}

int CarveKruskal(CMaze& maze, std::uint32_t seed) {
    return carveOnGrid(maze, seed, Carving::Kruskal, carveKruskal);
}

int CarveWilson(CMaze& maze, std::uint32_t seed) {
    return carveOnGrid(maze, seed, Carving::Wilson, carveWilson);
}

void BraidMaze(CMaze& maze, int percent, MazeRandom& random, const std::vector<int>& parts) {
    const PolarGrid grid(maze);
    std::vector<std::uint8_t> open = openings(maze, grid);
    std::vector<std::uint32_t> deadEnds;
    for (int cell = 0; cell < grid.Cells(); ++cell) {
        if (open[cell] == 1)
            deadEnds.push_back(static_cast<std::uint32_t>(cell));
    }
    shuffle(deadEnds, random);
    const std::size_t chosen = (deadEnds.size() * static_cast<std::size_t>(percent) + 50) / 100;
    Link links[5];
    Link walled[5];
    Link intoDeadEnd[5];
    for (std::size_t i = 0; i < chosen; ++i) {
        const int cell = static_cast<int>(deadEnds[i]);
        if (open[cell] != 1)
            continue; // a wall opened from a neighbour has joined it already
        const int ring = grid.RingOf(cell);
        const std::int32_t word = maze.m_cell[ring][grid.PosOf(cell, ring)];
        const int n = grid.Neighbours(cell, ring, links);
        int walls = 0;
        int dead = 0;
        for (int k = 0; k < n; ++k) {
            if (!(word & (CMaze::SHUT_CW << links[k].dir)) ||
                (!parts.empty() && parts[links[k].cell] != parts[cell]))
                continue;
            walled[walls++] = links[k];
            if (open[links[k].cell] == 1)
                intoDeadEnd[dead++] = links[k];
        }
        if (walls == 0)
            continue; // every wall parts it from another gap's cells
        const Link through = dead ? intoDeadEnd[random.Below(static_cast<std::uint32_t>(dead))]
                                  : walled[random.Below(static_cast<std::uint32_t>(walls))];
        carve(maze, grid, cell, ring, through.dir);
        ++open[cell];
        ++open[through.cell];
    }
}
