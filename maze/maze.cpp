#include "maze.h"

#include "random.h"

#include <cmath>
#include <ctime>

std::uint32_t CMaze::s_nSeedCounter = 0;

CMaze::CMaze()
    : m_nUnits(128), m_nRings(7), m_nSpan{}, m_path{}, m_nPathLen(0), m_nStartPos(0),
      m_nStartRing(2), m_cell{}, m_nCarved(0), m_nCarveTarget(0) {
    Reset();
}

int CMaze::SpanExponent(int units, int ring) {
    const double pi = 4.0 * std::atan(1.0);
    const double c = units / (pi * 2.0 * (ring + 1));
    if (c <= 1.0)
        return 0;
    return static_cast<int>(std::ceil(std::log(c) / std::log(2.0)));
}

void CMaze::Step(int& pos, int& ring, int dir) const {
    const int units = m_nUnits;
    const int span = m_nSpan[ring];
    const int first = pos - pos % span;
    switch (dir) {
    case DIR_CW:
        pos = (first + span) % units;
        break;
    case DIR_OUT_CW: {
        const int last = first + span - 1;
        pos = last - last % m_nSpan[ring + 1];
        ++ring;
        break;
    }
    case DIR_OUT_CCW:
        pos = first;
        ++ring;
        break;
    case DIR_CCW:
        pos = (first - span + units) % units;
        break;
    case DIR_IN:
        pos = pos - pos % m_nSpan[ring - 1];
        --ring;
        break;
    default:
        break;
    }
}

int CMaze::IsOpenNeighbor(int pos, int ring, int dir) const {
    if (dir == DIR_OUT_CW && m_nSpan[ring] == m_nSpan[ring + 1])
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
    for (int r = 0; r < m_nRings; ++r)
        m_nSpan[r] = 1 << SpanExponent(m_nUnits, r);
    m_nCarveTarget = 0;
    for (int r = 2; r <= m_nRings - 2; ++r)
        m_nCarveTarget += m_nUnits / m_nSpan[r];
}

void CMaze::InitWalls() {
    ComputeSpans();
    for (int r = 0; r < m_nRings; ++r) {
        const int span = m_nSpan[r];
        for (int first = 0; first < m_nUnits; first += span) {
            for (int u = first; u < first + span; ++u)
                m_cell[r][u] = UNVISITED | WALL_IN | WALL_OUT;
            m_cell[r][first] |= WALL_CCW | SHUT_CW | SHUT_OUT_CW | SHUT_OUT_CCW | SHUT_CCW | SHUT_IN;
            m_cell[r][first + span - 1] |= WALL_CW;
        }
    }
    for (int u = 0; u < m_nUnits; ++u) {
        m_cell[0][u] = WALL_OUT;
        m_cell[1][u] = WALL_OUT;
        m_cell[m_nRings - 1][u] = WALL_IN;
    }
}

void CMaze::ClearUnits(int first, int count, int ring, std::int32_t bits) {
    for (int u = first; u < first + count; ++u)
        m_cell[ring][u] &= ~bits;
}

void CMaze::Carve(int& pos, int& ring, int dir) {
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
    ClearUnits(pos, m_nSpan[ring], ring, UNVISITED);
}

void CMaze::ChooseDirection(int pos, int ring, int& dir) const {
    // Along the ring 6 in 10, outward 2 in 10, inward 2 in 10.
    static constexpr int kDirection[10] = {DIR_CW,  DIR_OUT_CW, DIR_OUT_CCW, DIR_CCW, DIR_IN,
                                           DIR_CW,  DIR_CW,     DIR_CCW,     DIR_CCW, DIR_IN};
    dir = kDirection[NextRandom() % 10];
    for (int turn = 0; turn < 5; ++turn) {
        if (IsOpenNeighbor(pos, ring, dir))
            return;
        dir = (dir + 1) % 5;
    }
}

void CMaze::Walk(int& pos, int& ring) {
    while (HasOpenNeighbor(pos, ring)) {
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
    while ((m_cell[ring][pos] & UNVISITED) || !HasOpenNeighbor(pos, ring))
        Advance(pos, ring);
}

std::uint32_t CMaze::ClockSeed() {
    const auto now = static_cast<std::uint64_t>(std::time(nullptr));
    const std::uint32_t seed = static_cast<std::uint32_t>(now) + s_nSeedCounter;
    ++s_nSeedCounter;
    return seed;
}

void CMaze::Generate() { Generate(ClockSeed()); }

void CMaze::Generate(std::uint32_t seed) {
    SeedRandom(seed);
    InitWalls();
    ClearUnits(0, m_nSpan[2], 2, UNVISITED);
    m_nCarved = 1;
    if (m_nCarveTarget > 1) {
        int pos = 0;
        int ring = 2;
        do {
            Hunt(pos, ring);
            Walk(pos, ring);
        } while (m_nCarved < m_nCarveTarget);
    }

    const int r = NextRandom() % m_nUnits;
    m_nStartRing = 2;
    m_nStartPos = r - r % m_nSpan[2];
    ClearUnits(m_nStartPos, m_nSpan[2], 2, WALL_IN);
    ClearUnits(m_nStartPos, m_nSpan[2], 1, WALL_OUT);

    ClearUnits(0, m_nSpan[m_nRings - 1], m_nRings - 1, WALL_IN);
    ClearUnits(0, m_nSpan[m_nRings - 1], m_nRings - 2, WALL_OUT);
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
    int pos = 0;
    int ring = m_nRings - 2;
    Carve(pos, ring, DIR_OUT_CCW);
}

void CMaze::Solve() {
    const int exitRing = m_nRings - 2;
    m_path[0] = PathStep{static_cast<std::int16_t>(m_nStartPos),
                         static_cast<std::int16_t>(m_nStartRing), 0, DIR_IN};
    int top = 0;
    for (;;) {
        PathStep& current = m_path[top];
        if (current.pos == 0 && current.ring == exitRing)
            break;
        const int dir = current.exitDir;
        if (dir > DIR_IN) {
            if (top == 0)
                break;
            --top;
            ++m_path[top].exitDir;
            continue;
        }
        // A generated maze keeps every passage out of the carvable rings shut; saying so here
        // keeps a grid without passage bits (just after Reset) from leading the search astray.
        const bool leavesCarvable = (dir == DIR_IN && current.ring <= 2) ||
                                    ((dir == DIR_OUT_CW || dir == DIR_OUT_CCW) &&
                                     current.ring >= exitRing);
        if (leavesCarvable || IsShut(current.pos, current.ring, dir)) {
            current.exitDir = static_cast<std::int8_t>(dir + 1);
            continue;
        }
        int pos = current.pos;
        int ring = current.ring;
        Step(pos, ring, dir);
        if (top > 0 && pos == m_path[top - 1].pos && ring == m_path[top - 1].ring) {
            current.exitDir = static_cast<std::int8_t>(dir + 1);
            continue;
        }
        if (top + 2 >= MAX_PATH) {
            // Only a grid whose passages form loops gets here: give the exhausted result.
            top = 0;
            break;
        }
        static constexpr std::int8_t kEntrySide[4] = {DIR_CCW, DIR_IN, DIR_IN, DIR_CW};
        std::int8_t entrySide = DIR_IN;
        if (dir == DIR_IN)
            entrySide = current.pos == pos ? DIR_OUT_CCW : DIR_OUT_CW;
        else
            entrySide = kEntrySide[dir];
        ++top;
        m_path[top] = PathStep{static_cast<std::int16_t>(pos), static_cast<std::int16_t>(ring), 0,
                               entrySide};
    }
    m_path[top].exitDir = DIR_OUT_CCW;
    m_path[top + 1] = PathStep{0, static_cast<std::int16_t>(m_nRings - 1), 5, DIR_IN};
    m_nPathLen = top + 2;
}
