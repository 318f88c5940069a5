#include "maze.h"

#include "carvers.h"
#include "mazename.h"
#include "random.h"
#include "wayout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <ctime>
#include <initializer_list>
#include <numbers>

// Starts where the system's entropy says, so that two processes started in the same second
// count from different places and make different mazes.
std::uint32_t CMaze::s_nSeedCounter = EntropySeed();

namespace {

// Resizes v to n elements and gives back memory that a much larger maze left behind.
template <typename T> void FitTo(std::vector<T>& v, std::size_t n) {
    v.resize(n);
    if (v.capacity() > 2 * n + 64)
        v.shrink_to_fit();
}

} // namespace

void CellWords::Resize(int rings, int units) {
    FitTo(m_words, std::size_t(rings) * units);
    m_units = units;
}

CMaze::CMaze()
    : m_nUnits(128), m_nRings(7), m_nPathLen(0), m_nStartPos(0), m_nStartRing(2), m_nExitPos(0),
      m_nExitRing(5), m_nCarved(0), m_nCarveTarget(0) {
    Reset();
}

int CMaze::SpanExponent(int units, int ring) {
    const double pi = std::numbers::pi;
    const double c = units / (pi * 2.0 * (ring + 1));
    if (c <= 1.0)
        return 0;
    return static_cast<int>(std::ceil(std::log(c) / std::log(2.0)));
}

int CMaze::UnitsForRings(int rings) {
    const double pi = std::numbers::pi;
    const int outermost = rings - 1;
    int units = 128;
    while ((1 << SpanExponent(units, outermost)) * 2.0 * pi * (outermost + 1) / units > 2.0)
        units *= 2;
    return units;
}

void CMaze::SetRings(int cellRings) {
    m_nRings = cellRings + 3;
    m_nUnits = UnitsForRings(m_nRings);
}

void CMaze::Step(int& pos, int& ring, int dir) const {
    // Spans are powers of two, so a cell's first unit is a mask away.
    const int units = m_nUnits;
    const int span = m_nSpan[ring];
    const int first = pos & ~(span - 1);
    switch (dir) {
    case DIR_CW:
        pos = first + span >= units ? first + span - units : first + span;
        break;
    case DIR_OUT_CW:
        pos = (first + span - 1) & ~(m_nSpan[ring + 1] - 1);
        ++ring;
        break;
    case DIR_OUT_CCW:
        pos = first;
        ++ring;
        break;
    case DIR_CCW:
        pos = first < span ? first - span + units : first - span;
        break;
    case DIR_IN:
        pos &= ~(m_nSpan[ring - 1] - 1);
        --ring;
        break;
    default:
        break;
    }
}

bool CMaze::HasNeighbour(int ring, int dir) const {
    switch (dir) {
    case DIR_IN:
        return ring > 2;
    case DIR_OUT_CW:
        return ring < m_nRings - 2 && OuterNeighbours(ring) == 2;
    case DIR_OUT_CCW:
        return ring < m_nRings - 2;
    default:
        return true;
    }
}

int CMaze::IsOpenNeighbor(int pos, int ring, int dir) const {
    if (dir == DIR_OUT_CW && OuterNeighbours(ring) == 1)
        return 0;
    int p = pos;
    int r = ring;
    Step(p, r, dir);
    return (m_cell[r][p] & UNVISITED) ? 1 : 0;
}

int CMaze::HasOpenNeighbor(int pos, int ring) const {
    for (int dir = DIR_CW; dir <= DIR_IN; ++dir) {
        if (IsOpenNeighbor(pos, ring, dir))
            return 1;
    }
    return 0;
}

void CMaze::ComputeSpans() {
    FitTo(m_nSpan, m_nRings);
    FitTo(m_nRingBase, m_nRings);
    m_cell.Resize(m_nRings, m_nUnits);
    for (int r = 0; r < m_nRings; ++r)
        m_nSpan[r] = 1 << SpanExponent(m_nUnits, r);
    m_nCarveTarget = 0;
    for (int r = 2; r <= m_nRings - 2; ++r) {
        m_nRingBase[r] = m_nCarveTarget;
        m_nCarveTarget += m_nUnits / m_nSpan[r];
    }
    // The path keeps describing the previous maze until Solve (which fits it to this maze), so
    // here it only grows.
    if (m_path.size() < std::size_t(m_nCarveTarget) + 2)
        m_path.resize(std::size_t(m_nCarveTarget) + 2);
    FitTo(m_frontier, (m_nCarveTarget + 63) / 64);
    FitTo(m_frontierWords, (m_frontier.size() + 63) / 64);
    FitTo(m_nOpenCount, m_nCarveTarget);
}

int CMaze::CellIndex(int pos, int ring) const {
    return m_nRingBase[ring] + (pos >> std::countr_zero(static_cast<unsigned>(m_nSpan[ring])));
}

bool CMaze::IsFrontier(int pos, int ring) const {
    const int index = CellIndex(pos, ring);
    return (m_frontier[index / 64] >> (index % 64)) & 1;
}

// Every carvable cell is unvisited; each counts the carvable cells it sees as neighbours.
void CMaze::InitFrontier() {
    std::fill(m_frontier.begin(), m_frontier.end(), 0);
    std::fill(m_frontierWords.begin(), m_frontierWords.end(), 0);
    for (int ring = 2; ring <= m_nRings - 2; ++ring) {
        int neighbours = 0;
        for (int dir = DIR_CW; dir <= DIR_IN; ++dir)
            neighbours += HasNeighbour(ring, dir);
        const int first = m_nRingBase[ring];
        for (int i = first; i < first + m_nUnits / m_nSpan[ring]; ++i)
            m_nOpenCount[i] = static_cast<std::uint8_t>(neighbours);
    }
}

// The unvisited carvable cell at (pos, ring) has just been entered: it joins the frontier if
// it has unvisited neighbours, and each neighbour has one unvisited neighbour less.
void CMaze::MarkVisited(int pos, int ring) {
    const int lastCarvable = m_nRings - 2;
    if (ring < 2 || ring > lastCarvable)
        return;
    const int index = CellIndex(pos, ring);
    if (m_nOpenCount[index]) {
        m_frontier[index / 64] |= std::uint64_t{1} << (index % 64);
        m_frontierWords[index / 4096] |= std::uint64_t{1} << (index / 64 % 64);
    }
    for (const int dir : {DIR_CW, DIR_CCW, DIR_IN, DIR_OUT_CCW, DIR_OUT_CW}) {
        if (!HasNeighbour(ring, dir))
            continue;
        int p = pos;
        int r = ring;
        Step(p, r, dir);
        const int other = CellIndex(p, r);
        if (--m_nOpenCount[other] == 0) {
            m_frontier[other / 64] &= ~(std::uint64_t{1} << (other % 64));
            if (!m_frontier[other / 64])
                m_frontierWords[other / 4096] &= ~(std::uint64_t{1} << (other / 64 % 64));
        }
    }
}

void CMaze::InitWalls() {
    ComputeSpans();
    for (int r = 0; r < m_nRings; ++r) {
        const int span = m_nSpan[r];
        for (int first = 0; first < m_nUnits; first += span) {
            for (int u = first; u < first + span; ++u)
                m_cell[r][u] = UNVISITED | WALL_IN | WALL_OUT;
            m_cell[r][first] |=
                WALL_CCW | SHUT_CW | SHUT_OUT_CW | SHUT_OUT_CCW | SHUT_CCW | SHUT_IN;
            m_cell[r][first + span - 1] |= WALL_CW;
        }
    }
    for (int u = 0; u < m_nUnits; ++u) {
        m_cell[0][u] = WALL_OUT;
        m_cell[1][u] = WALL_OUT;
        m_cell[m_nRings - 1][u] = WALL_IN;
    }
    InitFrontier();
}

void CMaze::ClearUnits(int first, int count, int ring, std::int32_t bits) {
    for (int u = first; u < first + count; ++u)
        m_cell[ring][u] &= ~bits;
}

void CMaze::Carve(int& pos, int& ring, int dir) {
    if (m_carveOrder)
        m_carveOrder->push_back({static_cast<std::int16_t>(pos), static_cast<std::int16_t>(ring),
                                 static_cast<std::int8_t>(dir)});
    const int units = m_nUnits;
    const int span = m_nSpan[ring];
    const int first = pos - pos % span;
    pos = first;
    switch (dir) {
    case DIR_CW:
        m_cell[ring][first] &= ~SHUT_CW;
        m_cell[ring][first + span - 1] &= ~WALL_CW;
        pos = (first + span) % units;
        m_cell[ring][pos] &= ~(WALL_CCW | SHUT_CCW);
        break;
    case DIR_OUT_CW:
    case DIR_OUT_CCW: {
        m_cell[ring][first] &= dir == DIR_OUT_CW ? ~SHUT_OUT_CW : ~SHUT_OUT_CCW;
        Step(pos, ring, dir);
        const int outerSpan = m_nSpan[ring];
        m_cell[ring][pos] &= ~SHUT_IN;
        ClearUnits(pos, outerSpan, ring, WALL_IN);
        ClearUnits(pos, outerSpan, ring - 1, WALL_OUT);
        break;
    }
    case DIR_CCW:
        m_cell[ring][first] &= ~(SHUT_CCW | WALL_CCW);
        pos = (first - span + units) % units;
        m_cell[ring][pos] &= ~SHUT_CW;
        m_cell[ring][pos + span - 1] &= ~WALL_CW;
        break;
    case DIR_IN:
        m_cell[ring][first] &= ~SHUT_IN;
        ClearUnits(first, span, ring, WALL_IN);
        ClearUnits(first, span, ring - 1, WALL_OUT);
        Step(pos, ring, dir);
        m_cell[ring][pos] &= first != pos ? ~SHUT_OUT_CW : ~SHUT_OUT_CCW;
        break;
    default:
        return;
    }
    const bool entered = m_cell[ring][pos] & UNVISITED;
    ClearUnits(pos, m_nSpan[ring], ring, UNVISITED);
    if (entered)
        MarkVisited(pos, ring);
}

void CMaze::ChooseDirection(int pos, int ring, int& dir) const {
    // Along the ring 6 in 10, outward 2 in 10, inward 2 in 10.
    static constexpr int kDirection[10] = {DIR_CW, DIR_OUT_CW, DIR_OUT_CCW, DIR_CCW, DIR_IN,
                                           DIR_CW, DIR_CW,     DIR_CCW,     DIR_CCW, DIR_IN};
    dir = kDirection[NextRandom() % 10];
    for (int turn = 0; turn < 5; ++turn) {
        if (IsOpenNeighbor(pos, ring, dir))
            return;
        dir = (dir + 1) % 5;
    }
}

void CMaze::Walk(int& pos, int& ring) {
    // For a visited cell the frontier bit is HasOpenNeighbor, already worked out by Carve.
    while (IsFrontier(pos, ring)) {
        int dir = DIR_CW;
        ChooseDirection(pos, ring, dir);
        Carve(pos, ring, dir);
        ++m_nCarved;
    }
}

void CMaze::Advance(int& pos, int& ring) const {
    pos += m_nSpan[ring];
    if (pos >= m_nUnits) {
        pos = 0;
        ++ring;
        if (ring > m_nRings - 2)
            ring = 2;
    }
}

void CMaze::Hunt(int& pos, int& ring) const {
    pos = NextRandom() % m_nUnits;
    ring = NextRandom() % (m_nRings - 3) + 2;
    pos -= pos % m_nSpan[ring];

    const int found = NextFrontier(CellIndex(pos, ring));
    if (found < 0)
        return;
    ring = static_cast<int>(std::upper_bound(m_nRingBase.begin() + 3,
                                             m_nRingBase.begin() + m_nRings - 1, found) -
                            m_nRingBase.begin()) -
           1;
    pos = (found - m_nRingBase[ring]) * m_nSpan[ring];
}

int CMaze::NextFrontier(int start) const {
    const std::size_t first = start / 64;
    const std::uint64_t ahead = m_frontier[first] & (~std::uint64_t{0} << (start % 64));
    if (ahead)
        return static_cast<int>(first * 64) + std::countr_zero(ahead);
    // The next word with a frontier cell, through the summary: from the word after the start
    // word to the end, then from the beginning round to the start word itself, whose cells left
    // all lie before start. Words after the start word in its summary word were seen empty on
    // the first pass, so the wrap needs no mask.
    const std::size_t summaries = m_frontierWords.size();
    const std::size_t after = first + 1;
    const std::size_t last = summaries + first / 64;
    for (std::size_t i = after / 64; i <= last; ++i) {
        const std::size_t summary = i < summaries ? i : i - summaries;
        std::uint64_t bits = m_frontierWords[summary];
        if (i == after / 64)
            bits &= ~std::uint64_t{0} << (after % 64);
        if (bits) {
            const std::size_t word = summary * 64 + std::countr_zero(bits);
            return static_cast<int>(word * 64) + std::countr_zero(m_frontier[word]);
        }
    }
    return -1;
}

std::uint32_t CMaze::ClockSeed() {
    const auto now = static_cast<std::uint64_t>(std::time(nullptr));
    const std::uint32_t seed = static_cast<std::uint32_t>(now) + s_nSeedCounter;
    ++s_nSeedCounter;
    return seed;
}

void CMaze::Generate() {
    Generate(MazeId{m_nRings - 3, ClockSeed()});
}

void CMaze::HuntAndKill() {
    ClearUnits(0, m_nSpan[2], 2, UNVISITED);
    MarkVisited(0, 2);
    m_nCarved = 1;
    if (m_nCarveTarget > 1) {
        int pos = 0;
        int ring = 2;
        do {
            Hunt(pos, ring);
            Walk(pos, ring);
        } while (m_nCarved < m_nCarveTarget);
    }
}

void CMaze::Generate(const MazeId& id) {
    InitWalls();
    const int entrance = StyleOf(id.carving).carve(*this, id.seed);
    for (int ring = 2; ring <= m_nRings - 2; ++ring)
        ClearUnits(0, m_nUnits, ring, UNVISITED);
    m_nCarved = m_nCarveTarget;
    OpenEntranceAndExit(entrance);
    if (id.braid > 0) {
        MazeRandom random(id.seed, 0x100u + static_cast<std::uint32_t>(id.carving));
        BraidMaze(*this, id.braid, random);
    }
}

void CMaze::PlaceExit() {
    m_nExitRing = m_nRings - 2;
    m_nExitPos = 0;
}

void CMaze::OpenEntranceAndExit(int startUnit) {
    m_nStartRing = 2;
    m_nStartPos = startUnit - startUnit % m_nSpan[2];
    ClearUnits(m_nStartPos, m_nSpan[2], 2, WALL_IN);
    ClearUnits(m_nStartPos, m_nSpan[2], 1, WALL_OUT);

    PlaceExit();
    ClearUnits(m_nExitPos, m_nSpan[m_nRings - 1], m_nRings - 1, WALL_IN);
    ClearUnits(m_nExitPos, m_nSpan[m_nRings - 1], m_nExitRing, WALL_OUT);
}

void CMaze::Reset() {
    ComputeSpans();
    for (int r = 0; r < m_nRings; ++r) {
        for (int u = 0; u < m_nUnits; ++u)
            m_cell[r][u] = UNVISITED;
    }
    for (int u = 0; u < m_nUnits; ++u) {
        m_cell[m_nRings - 1][u] = WALL_IN;
        m_cell[m_nRings - 2][u] = WALL_OUT;
    }
    InitFrontier();
    PlaceExit();
    int pos = m_nExitPos;
    int ring = m_nExitRing;
    Carve(pos, ring, DIR_OUT_CCW);
}

PathStep CMaze::ClosingStep() const {
    return PathStep{static_cast<std::int16_t>(m_nExitPos), static_cast<std::int16_t>(m_nRings - 1),
                    5, DIR_IN};
}

void CMaze::Solve() {
    FitTo(m_path, std::size_t(m_nCarveTarget) + 2);
    const std::vector<PathStep> route = WayOut(*this, m_nStartPos, m_nStartRing);
    if (route.empty()) {
        m_path[0] = PathStep{static_cast<std::int16_t>(m_nStartPos),
                             static_cast<std::int16_t>(m_nStartRing), DIR_OUT_CCW, DIR_IN};
        m_path[1] = ClosingStep();
        m_nPathLen = 2;
        return;
    }
    std::copy(route.begin(), route.end(), m_path.begin());
    m_nPathLen = static_cast<std::int32_t>(route.size());
}
