#include "difficulty.h"

#include "maze.h"
#include "wayout.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr DifficultyLevel kLevels[] = {DifficultyLevel::Any, DifficultyLevel::Easy,
                                       DifficultyLevel::Medium, DifficultyLevel::Hard};
constexpr std::string_view kLevelNames[] = {"any", "easy", "medium", "hard"};

// The number of bits set in a value below 32, without a library call where the processor's
// own instruction is not assumed.
constexpr std::uint8_t kBits[32] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4,
                                    1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5};

bool isRadial(int dir) {
    return dir == CMaze::DIR_OUT_CW || dir == CMaze::DIR_OUT_CCW || dir == CMaze::DIR_IN;
}

// The passages of a maze as the walker sees them, with the parts of the maze that hang off
// by a single passage folded into the cell they hang from. Cells are numbered as PolarGrid
// numbers them.
//
// The walker's expected moves E(v) to the goal satisfy d(v) E(v) - sum of E(w) over v's
// passages to w = d(v) for every cell v but the goal, E(goal) being 0. A cell c other than
// the start and the goal with one passage left, to p, has E(c) = 1 + E(p) once the cells
// behind it are folded in, so it can be folded into p: p loses the passage and gains
// 2 n - 1 on the right-hand side, n the cells folded into c together with c. What is left is
// the system of the kept cells: k(v) E(v) - sum over kept passages = k(v) + 2 (n(v) - 1),
// k(v) the passages left to v and n(v) the cells folded into v together with v.
class WalkNetwork {
public:
    WalkNetwork(const CMaze& maze, int start, int goal);

    int Cells() const { return m_nCells; }
    int Start() const { return m_nStart; }
    int Goal() const { return m_nGoal; }
    // A cell's open passages as a bit of each direction code, and their number.
    int Openings(int cell) const { return kBits[m_open[std::size_t(cell)]]; }

    // Along the route from start to goal when folding left that route alone, as on a perfect
    // maze: calls step(cell, ring, dir) for each cell but the goal with the move to the next;
    // then the walker's expected moves. Nothing when other cells are left.
    template <class Step> std::optional<double> WalkAlongTheRoute(Step&& step) const;
    // The walker's expected moves by a sparse solve of the kept cells' equations.
    double SolvedWalk() const;

private:
    static constexpr std::uint8_t kFolded = 0xFF;

    // The neighbour of cell (its ring and its number within the ring i) in direction dir.
    int neighbour(int ring, int i, int dir, int& toRing) const;
    int ringOf(int cell) const {
        return int(std::upper_bound(m_base.begin(), m_base.end(), cell) - m_base.begin()) - 1;
    }
    // The kept neighbour of a cell with one passage left, and its direction.
    int onlyKept(int cell, int ring, int& toRing, int& dir) const;
    void fold();

    int m_nCells = 0;
    int m_nStart;
    int m_nGoal;
    int m_nKept = 0;
    std::vector<int> m_base;  // the first cell of each ring, from ring 0; then the cells
    std::vector<int> m_count; // cells of each ring
    // The cells' numbers, kept from one network to the next on a thread, so that measuring
    // one maze after another touches no fresh memory; a thread has one network at a time.
    struct Scratch {
        std::vector<std::uint8_t> open;
        std::vector<std::uint8_t> left;
        std::vector<std::int32_t> folded;
    };
    static thread_local Scratch s_cells;
    std::vector<std::uint8_t>& m_open = s_cells.open;
    // Passages left to a kept cell; kFolded once it is folded.
    std::vector<std::uint8_t>& m_left = s_cells.left;
    // Cells folded into a cell, the cell included.
    std::vector<std::int32_t>& m_folded = s_cells.folded;
};

thread_local WalkNetwork::Scratch WalkNetwork::s_cells;

WalkNetwork::WalkNetwork(const CMaze& maze, int start, int goal)
    : m_nStart(start), m_nGoal(goal), m_base(std::size_t(maze.m_nRings), 0),
      m_count(std::size_t(maze.m_nRings), 0) {
    const int first = 2;
    const int last = maze.m_nRings - 2;
    for (int ring = first; ring <= last; ++ring) {
        m_base[std::size_t(ring)] = m_nCells;
        m_count[std::size_t(ring)] = maze.m_nUnits / maze.m_nSpan[std::size_t(ring)];
        m_nCells += m_count[std::size_t(ring)];
    }
    for (int ring = 0; ring < first; ++ring)
        m_base[std::size_t(ring)] = -1;
    m_base[std::size_t(maze.m_nRings) - 1] = m_nCells;
    m_open.resize(std::size_t(m_nCells));
    m_left.resize(std::size_t(m_nCells));
    m_folded.assign(std::size_t(m_nCells), 1);
    for (int ring = first; ring <= last; ++ring) {
        unsigned valid = 1u << CMaze::DIR_CW | 1u << CMaze::DIR_CCW;
        if (ring > first)
            valid |= 1u << CMaze::DIR_IN;
        if (ring < last) {
            valid |= 1u << CMaze::DIR_OUT_CCW;
            if (maze.OuterNeighbours(ring) == 2)
                valid |= 1u << CMaze::DIR_OUT_CW;
        }
        const std::int32_t* words = maze.m_cell[ring];
        const int span = maze.m_nSpan[std::size_t(ring)];
        const int base = m_base[std::size_t(ring)];
        for (int i = 0; i < m_count[std::size_t(ring)]; ++i) {
            const unsigned shut = unsigned(words[i * span]) >> 5;
            const auto open = static_cast<std::uint8_t>(~shut & valid);
            m_open[std::size_t(base + i)] = open;
            m_left[std::size_t(base + i)] = kBits[open];
        }
    }
    fold();
}

int WalkNetwork::neighbour(int ring, int i, int dir, int& toRing) const {
    const int n = m_count[std::size_t(ring)];
    const int base = m_base[std::size_t(ring)];
    switch (dir) {
    case CMaze::DIR_CW:
        toRing = ring;
        return base + (i + 1 == n ? 0 : i + 1);
    case CMaze::DIR_CCW:
        toRing = ring;
        return base + (i == 0 ? n - 1 : i - 1);
    case CMaze::DIR_OUT_CW:
        toRing = ring + 1;
        return m_base[std::size_t(ring) + 1] + 2 * i + 1;
    case CMaze::DIR_OUT_CCW:
        toRing = ring + 1;
        return m_base[std::size_t(ring) + 1] + (m_count[std::size_t(ring) + 1] == n ? i : 2 * i);
    default:
        toRing = ring - 1;
        return m_base[std::size_t(ring) - 1] + (m_count[std::size_t(ring) - 1] == n ? i : i / 2);
    }
}

int WalkNetwork::onlyKept(int cell, int ring, int& toRing, int& dir) const {
    const int i = cell - m_base[std::size_t(ring)];
    for (unsigned open = m_open[std::size_t(cell)]; open; open &= open - 1) {
        dir = std::countr_zero(open);
        const int to = neighbour(ring, i, dir, toRing);
        if (m_left[std::size_t(to)] != kFolded)
            return to;
    }
    return -1;
}

void WalkNetwork::fold() {
    m_nKept = m_nCells;
    int ring = 2;
    for (int cell = 0; cell < m_nCells; ++cell) {
        while (cell >= m_base[std::size_t(ring) + 1])
            ++ring;
        int at = cell;
        int atRing = ring;
        // A cell folds when it has one passage left; the cell it folds into may then have one
        // left itself, and folds at once when the scan has passed it.
        while (at != m_nStart && at != m_nGoal && m_left[std::size_t(at)] == 1) {
            int toRing = 0;
            int dir = 0;
            const int to = onlyKept(at, atRing, toRing, dir);
            m_left[std::size_t(at)] = kFolded;
            --m_nKept;
            m_folded[std::size_t(to)] += m_folded[std::size_t(at)];
            --m_left[std::size_t(to)];
            if (to > cell) {
                at = -1;
                break;
            }
            at = to;
            atRing = toRing;
        }
        // A part of the maze that holds neither the start nor the goal, which no walker
        // between them visits, folds away whole: its last cell has no passage left.
        if (at >= 0 && at != m_nStart && at != m_nGoal && m_left[std::size_t(at)] == 0) {
            m_left[std::size_t(at)] = kFolded;
            --m_nKept;
        }
    }
}

template <class Step> std::optional<double> WalkNetwork::WalkAlongTheRoute(Step&& step) const {
    if (m_nStart == m_nGoal)
        return 0.0;
    if (m_left[std::size_t(m_nStart)] != 1)
        return std::nullopt;
    // The cells folded into the route's cells from the start to the one before each passage,
    // which are the cells on the start's side of that passage.
    std::int64_t behind = 0;
    std::int64_t steps = 0;
    int cells = 0;
    int previous = -1;
    int at = m_nStart;
    int ring = ringOf(at);
    while (at != m_nGoal) {
        if (++cells > m_nKept || (at != m_nStart && m_left[std::size_t(at)] != 2))
            return std::nullopt;
        const int i = at - m_base[std::size_t(ring)];
        int next = -1;
        int nextRing = 0;
        int dir = 0;
        for (unsigned open = m_open[std::size_t(at)]; open; open &= open - 1) {
            dir = std::countr_zero(open);
            const int to = neighbour(ring, i, dir, nextRing);
            if (to != previous && m_left[std::size_t(to)] != kFolded) {
                next = to;
                break;
            }
        }
        if (next < 0)
            return std::nullopt;
        step(at, ring, dir);
        behind += m_folded[std::size_t(at)];
        steps += 2 * behind - 1;
        previous = at;
        at = next;
        ring = nextRing;
    }
    if (cells + 1 != m_nKept)
        return std::nullopt;
    return static_cast<double>(steps);
}

double WalkNetwork::SolvedWalk() const {
    if (m_nStart == m_nGoal)
        return 0;
    // The junctions, the kept cells but those of two passages, the start and the goal
    // included, are the unknowns; each corridor of two-passage cells between two junctions
    // folds into them. Along a corridor of m cells c(1) .. c(m) from junction a to junction b,
    // 2 E(c(j)) - E(c(j - 1)) - E(c(j + 1)) = r(j) makes E(c(1)) = (m E(a) + E(b)) / (m + 1) +
    // g, with g the sum over j of (m + 1 - j) r(j) / (m + 1): a's passage into the corridor
    // becomes a passage to b of weight 1 / (m + 1), its diagonal loses m / (m + 1) and its
    // right-hand side gains g. The junctions are numbered as they are reached from the goal;
    // the others are never visited by a walker who reaches the goal.
    const auto junction = [this](int cell) {
        return cell == m_nStart || cell == m_nGoal || m_left[std::size_t(cell)] != 2;
    };
    std::vector<int> unknown(std::size_t(m_nCells), -1);
    std::vector<int> order{m_nGoal};
    std::vector<int> rings{ringOf(m_nGoal)};
    std::vector<double> diagonal{0};
    std::vector<double> right{0};
    unknown[std::size_t(m_nGoal)] = 0;
    std::vector<Eigen::Triplet<double>> entries;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int from = order[k];
        const int fromRing = rings[k];
        const std::size_t row = k;
        diagonal[row] += m_left[std::size_t(from)];
        right[row] += m_left[std::size_t(from)] + 2.0 * (m_folded[std::size_t(from)] - 1);
        for (unsigned open = m_open[std::size_t(from)]; open; open &= open - 1) {
            int ring = 0;
            int at = neighbour(fromRing, from - m_base[std::size_t(fromRing)],
                               std::countr_zero(open), ring);
            if (m_left[std::size_t(at)] == kFolded)
                continue;
            int previous = from;
            int cells = 0;
            double sum = 0;         // of r(j)
            double weightedSum = 0; // of j r(j)
            while (!junction(at)) {
                ++cells;
                const double r = 2 + 2.0 * (m_folded[std::size_t(at)] - 1);
                sum += r;
                weightedSum += cells * r;
                int next = -1;
                int nextRing = 0;
                const int i = at - m_base[std::size_t(ring)];
                for (unsigned ways = m_open[std::size_t(at)]; ways; ways &= ways - 1) {
                    const int to = neighbour(ring, i, std::countr_zero(ways), nextRing);
                    if (to != previous && m_left[std::size_t(to)] != kFolded) {
                        next = to;
                        break;
                    }
                }
                previous = at;
                at = next;
                ring = nextRing;
            }
            if (unknown[std::size_t(at)] < 0) {
                unknown[std::size_t(at)] = static_cast<int>(order.size());
                order.push_back(at);
                rings.push_back(ring);
                diagonal.push_back(0);
                right.push_back(0);
            }
            if (from == m_nGoal)
                continue;
            diagonal[row] -= cells / (cells + 1.0);
            right[row] += sum - weightedSum / (cells + 1);
            if (at != m_nGoal)
                entries.emplace_back(int(row) - 1, unknown[std::size_t(at)] - 1,
                                     -1.0 / (cells + 1));
        }
    }
    if (unknown[std::size_t(m_nStart)] < 0)
        return 0;
    const int count = static_cast<int>(order.size()) - 1;
    Eigen::VectorXd rightSide(count);
    for (int k = 0; k < count; ++k) {
        entries.emplace_back(k, k, diagonal[std::size_t(k) + 1]);
        rightSide[k] = right[std::size_t(k) + 1];
    }
    Eigen::SparseMatrix<double> matrix(count, count);
    matrix.setFromTriplets(entries.begin(), entries.end());
    const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower> solver(matrix);
    if (solver.info() != Eigen::Success)
        return 0;
    const Eigen::VectorXd expected = solver.solve(rightSide);
    return expected[unknown[std::size_t(m_nStart)] - 1];
}

int startCell(const CMaze& maze) {
    return maze.CellIndex(maze.m_nStartPos, maze.m_nStartRing);
}

int goalCell(const CMaze& maze) {
    return maze.CellIndex(maze.m_nGoalPos, maze.m_nGoalRing);
}

} // namespace

double DifficultyScore(const MazeDifficulty& parts, int cells) {
    const double perCell = cells > 0 ? parts.walkSteps / cells : 0;
    return parts.routeCells + parts.turns + 3.0 * parts.decisions + perCell;
}

double WalkSteps(const CMaze& maze) {
    const WalkNetwork network(maze, startCell(maze), goalCell(maze));
    if (const auto steps = network.WalkAlongTheRoute([](int, int, int) {}))
        return *steps;
    return network.SolvedWalk();
}

MazeDifficulty MeasureDifficulty(const CMaze& maze) {
    const WalkNetwork network(maze, startCell(maze), goalCell(maze));
    MazeDifficulty parts;
    int lastDir = -1;
    // The moves between the route's cells, each from the cell before it.
    const auto move = [&](int cell, int, int dir) {
        ++parts.routeCells;
        if (network.Openings(cell) + (cell == network.Start() ? 1 : 0) >= 3)
            ++parts.decisions;
        if (lastDir >= 0 && isRadial(dir) != isRadial(lastDir))
            ++parts.turns;
        lastDir = dir;
    };
    if (const auto steps = network.WalkAlongTheRoute(move)) {
        parts.walkSteps = *steps;
        ++parts.routeCells; // the goal
    } else {
        parts = MazeDifficulty{};
        lastDir = -1;
        const std::vector<PathStep> route = WayOut(maze, maze.m_nStartPos, maze.m_nStartRing);
        // The route's cells, then the closing step beyond the goal.
        for (std::size_t k = 0; k + 2 < route.size(); ++k)
            move(maze.CellIndex(route[k].pos, route[k].ring), route[k].ring, route[k].exitDir);
        if (!route.empty()) {
            ++parts.routeCells;
            parts.walkSteps = network.SolvedWalk();
        }
    }
    parts.sideCells = network.Cells() - parts.routeCells;
    parts.score = parts.routeCells > 0 ? DifficultyScore(parts, network.Cells()) : 0;
    return parts;
}

std::string_view DifficultyLevelName(DifficultyLevel level) {
    return kLevelNames[static_cast<int>(level)];
}

std::optional<DifficultyLevel> DifficultyLevelNamed(std::string_view text) {
    for (const DifficultyLevel level : kLevels) {
        const std::string_view name = DifficultyLevelName(level);
        if (std::equal(text.begin(), text.end(), name.begin(), name.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            return level;
    }
    return std::nullopt;
}

double DifficultyPercentile(DifficultyLevel level) {
    switch (level) {
    case DifficultyLevel::Easy:
        return 10;
    case DifficultyLevel::Medium:
        return 50;
    case DifficultyLevel::Hard:
        return 90;
    case DifficultyLevel::Any:
        break;
    }
    return 0;
}

double RampPercentile(int index, int count) {
    if (count <= 1)
        return 50;
    return 10 + 80.0 * index / (count - 1);
}

MazeId PickByPercentile(const MazeId& first, double percentile, int threads) {
    std::vector<double> scores(DIFFICULTY_CANDIDATES);
    std::atomic<int> next{0};
    const auto measure = [&] {
        auto maze = std::make_unique<CMaze>();
        for (int k = next++; k < DIFFICULTY_CANDIDATES; k = next++) {
            MazeId candidate = first;
            candidate.seed = first.seed + static_cast<std::uint32_t>(k);
            MakeMaze(*maze, candidate);
            scores[std::size_t(k)] = MeasureDifficulty(*maze).score;
        }
    };
    if (threads <= 0)
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min(threads, DIFFICULTY_CANDIDATES);
    {
        std::vector<std::jthread> workers;
        for (int t = 1; t < threads; ++t)
            workers.emplace_back(measure);
        measure();
    }
    // The percentile between the two nearest ranks, as a straight line between their scores.
    std::vector<double> sorted = scores;
    std::sort(sorted.begin(), sorted.end());
    const double rank = std::clamp(percentile, 0.0, 100.0) / 100 * (DIFFICULTY_CANDIDATES - 1);
    const int below = static_cast<int>(std::floor(rank));
    const int above = std::min(below + 1, DIFFICULTY_CANDIDATES - 1);
    const double target =
        sorted[std::size_t(below)] +
        (rank - below) * (sorted[std::size_t(above)] - sorted[std::size_t(below)]);
    int best = 0;
    for (int k = 1; k < DIFFICULTY_CANDIDATES; ++k) {
        if (std::abs(scores[std::size_t(k)] - target) <
            std::abs(scores[std::size_t(best)] - target))
            best = k;
    }
    MazeId chosen = first;
    chosen.seed = first.seed + static_cast<std::uint32_t>(best);
    return chosen;
}

MazeId MazeSelection::Maze(const MazeId& first, int index, int count, int threads) const {
    MazeId id = first;
    if (!Searches()) {
        id.seed = first.seed + static_cast<std::uint32_t>(index);
        return id;
    }
    id.seed = first.seed + static_cast<std::uint32_t>(index) * DIFFICULTY_CANDIDATES;
    const double percentile = ramp ? RampPercentile(index, count) : DifficultyPercentile(level);
    return PickByPercentile(id, percentile, threads);
}
