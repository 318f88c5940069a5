/*
 * Builds, opens and solves a maze laid out on concentric rings. A ring is divided into m_nUnits
 * units and a cell covers a power of two of them; rings 2 to m_nRings - 2 hold the cells, rings 0
 * and 1 form the centre and the last ring is the boundary outside. Walls are kept twice: WALL bits
 * on the units they run along, SHUT bits on a cell's first unit. SetRings picks the size, Generate
 * lays out fresh walls, lets a style carve them, places the route and its gaps and adds loops, and
 * Solve then stores the path. The carving loop shares the frontier bits and the counts of
 * unvisited neighbours, which Carve keeps up to date through MarkVisited.
 */
#include "maze.h"

#include "carvers.h"
#include "celldistances.h"
#include "mazename.h"
#include "polargrid.h"
#include "random.h"
#include "wayout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <ctime>
#include <initializer_list>
#include <numbers>
#include <numeric>

// Starts where the system's entropy says, so that two processes started in the same second
// count from different places and make different mazes.
std::uint32_t CMaze::s_nSeedCounter = EntropySeed();

namespace {

// Resizes v to n elements and gives back memory that a much larger maze left behind.
template <typename T> void FitTo(std::vector<T>& v, std::size_t n) {
    v.resize(n);
    // Small differences in size keep the memory, so mazes of similar size do not reallocate each
    // time. For n = 100 the memory is given back once the capacity exceeds 264.
    if (v.capacity() > 2 * n + 64)
        v.shrink_to_fit();
}

} // namespace

// The words lie ring after ring in one vector and old values are not moved to their new places, so
// the cells must be filled again after a change of size, as InitWalls and Reset do.
void CellWords::Resize(int rings, int units) {
    FitTo(m_words, std::size_t(rings) * units);
    m_units = units;
}

// Seven rings are four rings of cells, and 128 units is what UnitsForRings gives for them. Reset
// sizes its vectors by these two numbers, so they must be set before it runs.
CMaze::CMaze()
    : m_nUnits(128), m_nRings(7), m_nPathLen(0), m_nStartPos(0), m_nStartRing(2), m_nGoalPos(0),
      m_nGoalRing(5), m_route(Route::Out), m_nCarved(0), m_nCarveTarget(0) {
    Reset();
}

// The smallest exponent whose span makes a cell at least one long on a circle of radius ring + 1.
// With 128 units, ring 2 gives 128 / 18.85 = 6.79, so exponent 3, a span of 8 units and 16 cells.
// Further out the quotient falls, so a span is never larger than that of the ring inside it; Step
// and Carve rely on this.
int CMaze::SpanExponent(int units, int ring) {
    const double pi = std::numbers::pi;
    const double c = units / (pi * 2.0 * (ring + 1));
    if (c <= 1.0)
        return 0;
    return static_cast<int>(std::ceil(std::log(c) / std::log(2.0)));
}

// Once a span is down to one unit it cannot shrink further and cells grow longer with the radius,
// so the units double until an outermost cell is at most 2 long. 128 units serve up to 40 rings;
// for 41 the length would be 257.6 / 128 = 2.01, so they become 256.
int CMaze::UnitsForRings(int rings) {
    const double pi = std::numbers::pi;
    const int outermost = rings - 1;
    int units = 128;
    while ((1 << SpanExponent(units, outermost)) * 2.0 * pi * (outermost + 1) / units > 2.0)
        units *= 2;
    return units;
}

// The three extra rings are the two of the centre and the boundary. Spans and cell words keep
// their old sizes until ComputeSpans runs, so the maze must be generated or reset before its cells
// are used again.
void CMaze::SetRings(int cellRings) {
    m_nRings = cellRings + 3;
    m_nUnits = UnitsForRings(m_nRings);
}

// Moves to the neighbouring cell and leaves pos on that cell's first unit. There is no bounds
// check: the caller must not step inward from ring 0 or outward from the last ring.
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
        // The outer cell under this cell's last unit. With span 8 here and 4 outside, the cell at
        // 8 leads to 15 rounded down to 12, while DIR_OUT_CCW leads to 8. With equal spans both
        // directions reach the same cell.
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

// Tells whether a carvable cell lies that way. A single outer neighbour counts under DIR_OUT_CCW
// alone, so that it is not counted twice.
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
    // Needs no check for the edge while carving: InitWalls leaves the centre rings and the
    // boundary without the UNVISITED bit, so a step onto them reads as not open.
    return (m_cell[r][p] & UNVISITED) ? 1 : 0;
}

int CMaze::HasOpenNeighbor(int pos, int ring) const {
    for (int dir = DIR_CW; dir <= DIR_IN; ++dir) {
        if (IsOpenNeighbor(pos, ring, dir))
            return 1;
    }
    return 0;
}

// Derives everything that depends on the size, and must run before cells are indexed. The seven
// rings of the constructor give spans 8, 8, 8 and 4 for rings 2 to 5, hence 16 + 16 + 16 + 32 = 80
// cells with ring bases 0, 16, 32 and 48. The bases of the other rings are not filled in.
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
    // One bit for a cell, and above it one summary bit for a word of 64 cells, which lets
    // NextFrontier skip empty stretches. 80 cells take two words and one summary word.
    FitTo(m_frontier, (m_nCarveTarget + 63) / 64);
    FitTo(m_frontierWords, (m_frontier.size() + 63) / 64);
    FitTo(m_nOpenCount, m_nCarveTarget);
}

// Numbers the carvable cells ring by ring from ring 2, clockwise within a ring. Any unit of the
// cell will do for pos, since the shift drops the units within the span; ring must be a carvable
// one.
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
        // The neighbours depend on the ring alone, so one count serves all its cells.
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
    // Must run exactly once for a cell, at the moment it is entered: a second run would take
    // another one off its neighbours' counts. Rings outside the carvable ones have no valid base
    // for an index, hence the early return.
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
        // A neighbour that was still unvisited has no frontier bit yet, so clearing it changes
        // nothing. The summary bit goes only when the whole word is empty, which keeps the two
        // levels in step.
        if (--m_nOpenCount[other] == 0) {
            m_frontier[other / 64] &= ~(std::uint64_t{1} << (other % 64));
            if (!m_frontier[other / 64])
                m_frontierWords[other / 4096] &= ~(std::uint64_t{1} << (other / 64 % 64));
        }
    }
}

// Gives every cell closed walls on all sides and marks the carvable ones unvisited, the state from
// which a style starts to carve.
void CMaze::InitWalls() {
    ComputeSpans();
    for (int r = 0; r < m_nRings; ++r) {
        const int span = m_nSpan[r];
        for (int first = 0; first < m_nUnits; first += span) {
            for (int u = first; u < first + span; ++u)
                m_cell[r][u] = UNVISITED | WALL_IN | WALL_OUT;
            m_cell[r][first] |=
                WALL_CCW | SHUT_CW | SHUT_OUT_CW | SHUT_OUT_CCW | SHUT_CCW | SHUT_IN;
            // Where a cell is a single unit, its first unit is also its last and must hold both
            // side walls, so the bits are added and not assigned.
            m_cell[r][first + span - 1] |= WALL_CW;
        }
    }
    // Overwrites the rings that hold no cells. This also drops their UNVISITED bit, which keeps
    // IsOpenNeighbor from leading a walk out of the maze.
    for (int u = 0; u < m_nUnits; ++u) {
        m_cell[0][u] = WALL_OUT;
        m_cell[1][u] = WALL_OUT;
        m_cell[m_nRings - 1][u] = WALL_IN;
    }
    InitFrontier();
}

// The run must lie within the ring: first + count may not pass m_nUnits, as nothing wraps here.
// The same holds for SetUnits.
void CMaze::ClearUnits(int first, int count, int ring, std::int32_t bits) {
    for (int u = first; u < first + count; ++u)
        m_cell[ring][u] &= ~bits;
}

// Opens the wall on that side, in the bits of both cells, and moves pos and ring into the
// neighbour. The neighbour must exist but may already be visited, which is how splitParts joins
// two pieces.
void CMaze::Carve(int& pos, int& ring, int dir) {
    // Recorded before pos changes, so the entry names the cell the passage starts from.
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
        // Only the stretch under the outer cell opens. If the inner cell is twice as wide, the
        // other half of its outer wall stays.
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
        // An outer cell that does not begin where its inner cell begins is the clockwise one of
        // two. From 12 inward to 8 they differ, so SHUT_OUT_CW is cleared; from 8 to 8 it is
        // SHUT_OUT_CCW, which also serves a single outer neighbour.
        m_cell[ring][pos] &= first != pos ? ~SHUT_OUT_CW : ~SHUT_OUT_CCW;
        break;
    default:
        return;
    }
    // The mark is read before it is cleared, so that MarkVisited runs only on the first entry and
    // not when a passage joins two visited cells.
    const bool entered = m_cell[ring][pos] & UNVISITED;
    ClearUnits(pos, m_nSpan[ring], ring, UNVISITED);
    if (entered)
        MarkVisited(pos, ring);
}

void CMaze::ChooseDirection(int pos, int ring, int& dir) const {
    // Along the ring 6 in 10, outward 2 in 10, inward 2 in 10.
    static constexpr int kDirection[10] = {DIR_CW, DIR_OUT_CW, DIR_OUT_CCW, DIR_CCW, DIR_IN,
                                           DIR_CW, DIR_CW,     DIR_CCW,     DIR_CCW, DIR_IN};
    // Makes one draw whatever the outcome, then turns through the directions from there until one
    // leads to an unvisited cell. The sequence of draws decides the maze, so an extra draw would
    // change the maze of a seed. With no open neighbour dir ends where it began.
    dir = kDirection[NextRandom() % 10];
    for (int turn = 0; turn < 5; ++turn) {
        if (IsOpenNeighbor(pos, ring, dir))
            return;
        dir = (dir + 1) % 5;
    }
}

// Carves on from cell to cell until the current one has no unvisited neighbour. Carve moves pos
// and ring, so the loop test looks at the cell just entered.
void CMaze::Walk(int& pos, int& ring) {
    // For a visited cell the frontier bit is HasOpenNeighbor, already worked out by Carve.
    while (IsFrontier(pos, ring)) {
        int dir = DIR_CW;
        ChooseDirection(pos, ring, dir);
        Carve(pos, ring, dir);
        ++m_nCarved;
    }
}

// Goes to the next cell in the order of CellIndex, and from the last cell back to the first of
// ring 2. pos must be the first unit of its cell.
void CMaze::Advance(int& pos, int& ring) const {
    pos += m_nSpan[ring];
    if (pos >= m_nUnits) {
        pos = 0;
        ++ring;
        if (ring > m_nRings - 2)
            ring = 2;
    }
}

// Picks a random cell, then takes the first frontier cell from there on in index order, going
// round at the end. With no frontier cell left the random cell stands, and a Walk from it ends at
// once.
void CMaze::Hunt(int& pos, int& ring) const {
    pos = NextRandom() % m_nUnits;
    ring = NextRandom() % (m_nRings - 3) + 2;
    pos -= pos % m_nSpan[ring];

    const int found = NextFrontier(CellIndex(pos, ring));
    if (found < 0)
        return;
    // The ring of a cell index is the last one whose base is not above it. With bases 0, 16, 32
    // and 48, index 20 finds ring 4 as the first larger base, so ring 3, and pos becomes (20 - 16)
    // * 8 = 32. The search begins at ring 3, so a maze with one ring of cells yields ring 2.
    ring = static_cast<int>(std::upper_bound(m_nRingBase.begin() + 3,
                                             m_nRingBase.begin() + m_nRings - 1, found) -
                            m_nRingBase.begin()) -
           1;
    pos = (found - m_nRingBase[ring]) * m_nSpan[ring];
}

int CMaze::NextFrontier(int start) const {
    const std::size_t first = start / 64;
    // Drops the cells before start in its word. For start 70 that is word 1 without its lowest six
    // bits.
    const std::uint64_t ahead = m_frontier[first] & (~std::uint64_t{0} << (start % 64));
    if (ahead)
        return static_cast<int>(first * 64) + std::countr_zero(ahead);
    // The next word with a frontier cell, through the summary: from the word after the start
    // word to the end, then from the beginning round to the start word itself, whose cells left
    // all lie before start. Words after the start word in its summary word were seen empty on
    // the first pass, so the wrap needs no mask.
    const std::size_t summaries = m_frontierWords.size();
    const std::size_t after = first + 1;
    // Counts past the end to stand for the wrap. With two frontier words and start 70, i runs over
    // 0 and 1, both meaning summary word 0: first from word 2 on, which finds nothing, then in
    // full, which finds words 0 and 1.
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

// The counter moves on with each call, so several mazes made within the same second get different
// seeds. The sum wraps at 32 bits.
std::uint32_t CMaze::ClockSeed() {
    const auto now = static_cast<std::uint64_t>(std::time(nullptr));
    const std::uint32_t seed = static_cast<std::uint32_t>(now) + s_nSeedCounter;
    ++s_nSeedCounter;
    return seed;
}

void CMaze::Generate() {
    Generate(MazeId{m_nRings - 3, ClockSeed()});
}

// Needs the state InitWalls leaves. No passage leads into the first cell, so it is marked visited
// and counted by hand. After that a passage always enters a new cell, so 80 cells end up with 79
// passages and no loops.
void CMaze::HuntAndKill() {
    ClearUnits(0, m_nSpan[2], 2, UNVISITED);
    MarkVisited(0, 2);
    m_nCarved = 1;
    if (m_nCarveTarget > 1) {
        int pos = 0;
        int ring = 2;
        // Hunt replaces pos and ring at once. While cells remain unvisited, some visited cell
        // borders one of them, so Hunt finds a place to go on and the loop ends.
        do {
            Hunt(pos, ring);
            Walk(pos, ring);
        } while (m_nCarved < m_nCarveTarget);
    }
}

// Uses the size set by SetRings and does not apply the ring count held in id. The path is not
// renewed here; Solve must follow before it describes this maze.
void CMaze::Generate(const MazeId& id) {
    InitWalls();
    const int door = StyleOf(id.carving).carve(*this, id.seed);
    for (int ring = 2; ring <= m_nRings - 2; ++ring)
        ClearUnits(0, m_nUnits, ring, UNVISITED);
    m_nCarved = m_nCarveTarget;
    const std::vector<int> parts = PlaceRoute(id, door);
    // Loops come last because they need the parts of the split. They can shorten ways, so a gap
    // chosen as the farthest has to be chosen again. The generator is a separate one, so the
    // number of draws made in splitting does not shift those made here.
    if (id.braid > 0) {
        MazeRandom random(id.seed, 0x100u + static_cast<std::uint32_t>(id.carving));
        BraidMaze(*this, id.braid, random, parts);
        if (id.exit == ExitPlace::Farthest)
            ReplaceFarthest(id);
    }
}

namespace {

// The rim cell (a cell of the last carvable ring) at the largest distance, the first of them
// clockwise from the top; skip is passed over. -1 when the search reached none.
int farthestRimCell(const CellDistances& distances, int skip = -1) {
    const PolarGrid& grid = distances.Grid();
    int best = -1;
    for (int cell = grid.CellAt(0, grid.LastRing()); cell < grid.Cells(); ++cell) {
        if (cell != skip && distances.Of(cell) >= 0 &&
            (best < 0 || distances.Of(cell) > distances.Of(best)))
            best = cell;
    }
    return best;
}

// The rim cells by their distance along the rim from the one under unit target, nearest
// first, clockwise before counter-clockwise.
std::vector<int> rimCellsNear(const PolarGrid& grid, int target) {
    const int ring = grid.LastRing();
    const int first = grid.CellAt(0, ring);
    const int count = grid.Cells() - first;
    const int middle = grid.CellAt(target, ring) - first;
    std::vector<int> cells{first + middle};
    cells.reserve(std::size_t(count));
    for (int k = 1; static_cast<int>(cells.size()) < count; ++k) {
        cells.push_back(first + (middle + k) % count);
        // With an even count the cell opposite the middle is reached from both sides; this test
        // keeps it from being listed twice. For 32 cells around 0 the order is 0, 1, 31, 2, 30 and
        // so on to 16.
        if (static_cast<int>(cells.size()) < count)
            cells.push_back(first + (middle - k + count) % count);
    }
    return cells;
}

// The false gaps of a maze that runs out or in, split off its perfect maze. Each false gap is a
// rim cell near its share of the turn from the route's gap, and its part the cells nearest it
// on the grid, a fifth to a third of all (never fewer than a tenth), outside ring 2 (which
// keeps the door's part in one piece round the centre) where there are three rings of cells or
// more, and leaving
// the door and the route's gap joined on the grid; cells that the parts shut off from the door
// join a part beside them.
// Passages between parts are walled up, and each part is joined again into one tree by opening
// walls between its pieces in random order. part gives each cell's part, 0 for the door's.
struct Split {
    // Cell numbers, not units. There may be fewer than asked for when no suitable place was found.
    std::vector<int> gaps;
    std::vector<int> part;
};

template <typename T> void shuffle(std::vector<T>& items, MazeRandom& random) {
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[random.Below(static_cast<std::uint32_t>(i))]);
}

// Expects a perfect maze and returns it as separate trees: regions are grown from the rim, stray
// cells are given to them, and then the passages are adjusted. 80 cells in one tree have 79
// passages, in three trees 77. gaps counts the route's own gap too.
Split splitParts(CMaze& maze, const PolarGrid& grid, int door, int routeGap, int gaps,
                 MazeRandom& random) {
    const int cells = grid.Cells();
    Split split;
    split.part.assign(std::size_t(cells), 0);
    // Whether the door's part still joins the door to the route's gap on the grid.
    PolarGrid::Link links[5];
    std::vector<char> reached(std::size_t(cells), 0);
    // Writes to links as well, so it must not be called in the middle of a loop that still reads
    // them.
    const auto reachFromDoor = [&] {
        std::fill(reached.begin(), reached.end(), 0);
        std::vector<int> todo{door};
        reached[door] = 1;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            const int n = grid.Neighbours(at, grid.RingOf(at), links);
            for (int j = 0; j < n; ++j) {
                if (!reached[links[j].cell] && split.part[links[j].cell] == 0) {
                    reached[links[j].cell] = 1;
                    todo.push_back(links[j].cell);
                }
            }
        }
        return reached[routeGap] != 0;
    };
    // A tenth, rounded up. For 80 cells and three gaps a part needs at least 8 cells and stops
    // growing at 80 / 4 = 20.
    const int least = (cells + 9) / 10;
    const int share = std::max(least, cells / (gaps + 1));
    const int ring = grid.LastRing();
    const int rimCells = cells - grid.CellAt(0, ring);
    std::vector<int> taken{routeGap};
    for (int k = 1; k < gaps; ++k) {
        const int target = (grid.PosOf(routeGap, ring) + k * maze.m_nUnits / gaps) % maze.m_nUnits;
        for (const int seed : rimCellsNear(grid, target)) {
            if (split.part[seed] != 0 || seed == door || seed == routeGap)
                continue;
            const bool beside = std::any_of(taken.begin(), taken.end(), [&](int other) {
                // Rim cells have consecutive numbers and the rim is closed, so of 32 cells the
                // first and the last are 31 apart by number but 1 apart on the ring. Gaps in the
                // same or in touching cells are refused.
                const int apart = std::abs(seed - other);
                return std::min(apart, rimCells - apart) <= 1;
            });
            if (beside)
                continue;
            // The nearest free cells on the grid, breadth first.
            std::vector<int> region{seed};
            split.part[seed] = k;
            for (std::size_t head = 0; head < region.size() && int(region.size()) < share; ++head) {
                const int n = grid.Neighbours(region[head], grid.RingOf(region[head]), links);
                for (int j = 0; j < n && int(region.size()) < share; ++j) {
                    const int cell = links[j].cell;
                    if (split.part[cell] != 0 || cell == door || cell == routeGap ||
                        (links[j].ring == 2 && ring > 3))
                        continue;
                    split.part[cell] = k;
                    region.push_back(cell);
                }
            }
            if (int(region.size()) >= least && reachFromDoor()) {
                split.gaps.push_back(seed);
                taken.push_back(seed);
                break;
            }
            // The region was too small or cut the door off from the route's gap. Its cells are
            // given back before the next seed is tried.
            for (const int cell : region)
                split.part[cell] = 0;
        }
    }
    // Cells of part 0 that the parts cut off from the door join a part next to them.
    reachFromDoor();
    // The search from the door is run anew just before, since the last attempt may have been
    // undone. A stray cell surrounded by other strays has no part beside it yet, so the passes
    // repeat until one changes nothing.
    for (bool changed = true; changed;) {
        changed = false;
        for (int cell = 0; cell < cells; ++cell) {
            if (split.part[cell] != 0 || reached[cell])
                continue;
            const int n = grid.Neighbours(cell, grid.RingOf(cell), links);
            for (int j = 0; j < n; ++j) {
                if (split.part[links[j].cell] != 0) {
                    split.part[cell] = split.part[links[j].cell];
                    changed = true;
                    break;
                }
            }
        }
    }
    // Walls between parts, then each part joined into one tree again.
    std::vector<int> root(static_cast<std::size_t>(cells));
    std::iota(root.begin(), root.end(), 0);
    // Finds the piece a cell belongs to, shortening the chain of links on the way so that later
    // calls are quick.
    const auto find = [&](int cell) {
        while (root[cell] != cell)
            cell = root[cell] = root[root[cell]];
        return cell;
    };
    struct Edge {
        int cell;
        int dir;
        int other;
    };
    std::vector<Edge> closed;
    for (int cell = 0; cell < cells; ++cell) {
        const int at = grid.RingOf(cell);
        const int pos = grid.PosOf(cell, at);
        const int n = grid.Neighbours(cell, at, links);
        for (int j = 0; j < n; ++j) {
            const int other = links[j].cell;
            // Two neighbours see each other; looking from the lower number alone handles each pair
            // once.
            if (other < cell)
                continue;
            const bool open = !maze.IsShut(pos, at, links[j].dir);
            if (split.part[cell] != split.part[other]) {
                if (open)
                    maze.Close(pos, at, links[j].dir);
            } else if (open) {
                root[find(cell)] = find(other);
            } else {
                closed.push_back({cell, links[j].dir, other});
            }
        }
    }
    // Only walls between two pieces of one part can join them.
    std::erase_if(closed, [&](const Edge& edge) { return find(edge.cell) == find(edge.other); });
    shuffle(closed, random);
    // Pieces are looked up again for every wall, because an earlier opening may have joined them
    // already. Opening a wall only between different pieces makes no loop, and as each part hangs
    // together on the grid it ends as one tree.
    for (const Edge& edge : closed) {
        if (find(edge.cell) == find(edge.other))
            continue;
        root[find(edge.cell)] = find(edge.other);
        int pos = grid.PosOf(edge.cell, grid.RingOf(edge.cell));
        int at = grid.RingOf(edge.cell);
        maze.Carve(pos, at, edge.dir);
    }
    return split;
}

} // namespace

// Sets the start, the goal, the door and the gaps, and returns the part of each cell, or an empty
// list if the maze was not split. doorUnit is the place in ring 2 that the style chose.
std::vector<int> CMaze::PlaceRoute(const MazeId& id, int doorUnit) {
    m_route = id.route;
    const PolarGrid grid(*this);
    const int rim = m_nRings - 2;
    const int door = grid.CellAt(doorUnit, 2);
    const auto posOf = [&](int cell) { return grid.PosOf(cell, grid.RingOf(cell)); };
    int routeGap = grid.CellAt(0, rim);
    int otherGap = grid.CellAt(m_nUnits / 2, rim);
    if (id.exit == ExitPlace::Farthest) {
        if (id.route == Route::Across) {
            // The rim cell farthest from an arbitrary one is an end of a longest way between rim
            // cells when there are no loops, and the cell farthest from that is the other end.
            otherGap = farthestRimCell(CellDistances(*this, routeGap));
            routeGap = farthestRimCell(CellDistances(*this, otherGap), otherGap);
        } else {
            routeGap = farthestRimCell(CellDistances(*this, door));
        }
    }
    std::vector<int> falseGaps;
    std::vector<int> parts;
    if (id.route != Route::Across && id.entrances > 1) {
        MazeRandom random(id.seed, 0x200u + static_cast<std::uint32_t>(id.carving));
        Split split = splitParts(*this, grid, door, routeGap, id.entrances, random);
        for (const int gap : split.gaps)
            falseGaps.push_back(posOf(gap));
        parts = std::move(split.part);
        // The parts have changed the ways through the door's part.
        if (id.exit == ExitPlace::Farthest)
            routeGap = farthestRimCell(CellDistances(*this, door));
    }
    switch (id.route) {
    case Route::Out:
        m_nStartPos = posOf(door);
        m_nStartRing = 2;
        m_nGoalPos = posOf(routeGap);
        m_nGoalRing = rim;
        break;
    case Route::In:
        m_nStartPos = posOf(routeGap);
        m_nStartRing = rim;
        m_nGoalPos = posOf(door);
        m_nGoalRing = 2;
        break;
    case Route::Across:
        m_nStartPos = posOf(otherGap);
        m_nStartRing = rim;
        m_nGoalPos = posOf(routeGap);
        m_nGoalRing = rim;
        break;
    }
    // CentreDoor and SetOpenings read the route, the start and the goal, so these must be in place
    // by now.
    if (const std::optional<MazeCell> centre = CentreDoor())
        SetDoor(centre->pos, true);
    SetOpenings(falseGaps);
    for (const MazeOpening& gap : m_openings)
        SetGap(gap.pos, true);
    return parts;
}

// Closes the gaps, measures again with the loops in place and opens them at the new cells. False
// gaps keep their places. With loops the two searches for a way across need not give the longest
// one.
void CMaze::ReplaceFarthest(const MazeId& id) {
    const PolarGrid grid(*this);
    const int rim = m_nRings - 2;
    std::vector<int> falseGaps;
    for (const MazeOpening& gap : m_openings) {
        // The wall must be closed before the list is rebuilt, or the old gap would stay open
        // without being listed.
        SetGap(gap.pos, false);
        if (!gap.leadsToGoal)
            falseGaps.push_back(gap.pos);
    }
    if (id.route == Route::Across) {
        const int from = grid.CellAt(m_nStartPos, rim);
        const int goal = farthestRimCell(CellDistances(*this, from), from);
        const int start = farthestRimCell(CellDistances(*this, goal), goal);
        m_nGoalPos = grid.PosOf(goal, rim);
        m_nStartPos = grid.PosOf(start, rim);
    } else {
        // The route is not Across here, so there is a door.
        const MazeCell door = *CentreDoor();
        const int gap = farthestRimCell(CellDistances(*this, grid.CellAt(door.pos, 2)));
        (id.route == Route::Out ? m_nGoalPos : m_nStartPos) = grid.PosOf(gap, rim);
    }
    SetOpenings(falseGaps);
    for (const MazeOpening& gap : m_openings)
        SetGap(gap.pos, true);
}

// Lists the gaps in the rim, ordered by position. An end in the centre is no gap, so Out and In
// have one real gap and Across two; the false ones come on top.
void CMaze::SetOpenings(const std::vector<int>& falseGaps) {
    m_openings.clear();
    if (!StartsInCentre())
        m_openings.push_back({m_nStartPos, true});
    if (!EndsInCentre())
        m_openings.push_back({m_nGoalPos, true});
    for (const int pos : falseGaps)
        m_openings.push_back({pos, false});
    std::sort(m_openings.begin(), m_openings.end(),
              [](const MazeOpening& a, const MazeOpening& b) { return a.pos < b.pos; });
}

std::optional<MazeCell> CMaze::CentreDoor() const {
    switch (m_route) {
    case Route::Out:
        return Start();
    case Route::In:
        return Goal();
    case Route::Across:
        break;
    }
    return std::nullopt;
}

// Compares positions for equality, so pos must be the first unit of the cell. With a single ring
// of cells both tests apply and their counts add up.
int CMaze::OuterOpenings(int pos, int ring) const {
    int count = 0;
    if (ring == 2) {
        const std::optional<MazeCell> door = CentreDoor();
        count += door && door->pos == pos;
    }
    if (ring == m_nRings - 2) {
        for (const MazeOpening& gap : m_openings)
            count += gap.pos == pos;
    }
    return count;
}

// Changes the WALL bits on both sides of the circle but leaves SHUT_IN set: the door is known
// through CentreDoor, not as a passage to a neighbour.
void CMaze::SetDoor(int pos, bool open) {
    const int first = pos - pos % m_nSpan[2];
    if (open) {
        ClearUnits(first, m_nSpan[2], 2, WALL_IN);
        ClearUnits(first, m_nSpan[2], 1, WALL_OUT);
    } else {
        SetUnits(first, m_nSpan[2], 2, WALL_IN);
        SetUnits(first, m_nSpan[2], 1, WALL_OUT);
    }
}

// The gap is as wide as a cell of the boundary ring, which may be half the rim cell. With six
// rings the rim has span 8 and the boundary 4, so half of the cell's outer wall opens. pos must be
// the first unit of the rim cell.
void CMaze::SetGap(int pos, bool open) {
    const int boundary = m_nRings - 1;
    if (open) {
        ClearUnits(pos, m_nSpan[boundary], boundary, WALL_IN);
        ClearUnits(pos, m_nSpan[boundary], boundary - 1, WALL_OUT);
    } else {
        SetUnits(pos, m_nSpan[boundary], boundary, WALL_IN);
        SetUnits(pos, m_nSpan[boundary], boundary - 1, WALL_OUT);
    }
}

void CMaze::SetUnits(int first, int count, int ring, std::int32_t bits) {
    for (int u = first; u < first + count; ++u)
        m_cell[ring][u] |= bits;
}

// Undoes the wall bits of Carve on both sides, but leaves pos with the caller and does not touch
// the visited marks or the frontier. Its entry in the carve order carries an extra true to tell it
// from an opening.
void CMaze::Close(int pos, int ring, int dir) {
    if (m_carveOrder)
        m_carveOrder->push_back({static_cast<std::int16_t>(pos), static_cast<std::int16_t>(ring),
                                 static_cast<std::int8_t>(dir), true});
    const int span = m_nSpan[ring];
    const int first = pos - pos % span;
    switch (dir) {
    case DIR_CW: {
        m_cell[ring][first] |= SHUT_CW;
        m_cell[ring][first + span - 1] |= WALL_CW;
        const int next = (first + span) % m_nUnits;
        m_cell[ring][next] |= WALL_CCW | SHUT_CCW;
        break;
    }
    case DIR_CCW: {
        m_cell[ring][first] |= SHUT_CCW | WALL_CCW;
        const int before = (first - span + m_nUnits) % m_nUnits;
        m_cell[ring][before] |= SHUT_CW;
        m_cell[ring][before + span - 1] |= WALL_CW;
        break;
    }
    case DIR_OUT_CW:
    case DIR_OUT_CCW: {
        m_cell[ring][first] |= dir == DIR_OUT_CW ? SHUT_OUT_CW : SHUT_OUT_CCW;
        int outer = first;
        int outerRing = ring;
        Step(outer, outerRing, dir);
        m_cell[outerRing][outer] |= SHUT_IN;
        SetUnits(outer, m_nSpan[outerRing], outerRing, WALL_IN);
        SetUnits(outer, m_nSpan[outerRing], ring, WALL_OUT);
        break;
    }
    case DIR_IN: {
        m_cell[ring][first] |= SHUT_IN;
        SetUnits(first, span, ring, WALL_IN);
        SetUnits(first, span, ring - 1, WALL_OUT);
        int inner = first;
        int innerRing = ring;
        Step(inner, innerRing, dir);
        // The same rule as in Carve decides which of the two outward bits belongs to this cell.
        m_cell[innerRing][inner] |= first != inner ? SHUT_OUT_CW : SHUT_OUT_CCW;
        break;
    }
    default:
        break;
    }
}

// Sets up a blank disc with no walls but the circle at the rim, and one gap in it at unit 0. The
// goal is set to that gap so that Carve can open it by stepping outward.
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
    m_route = Route::Out;
    m_nGoalRing = m_nRings - 2;
    m_nGoalPos = 0;
    m_openings.assign(1, MazeOpening{0, true});
    int pos = m_nGoalPos;
    int ring = m_nGoalRing;
    Carve(pos, ring, DIR_OUT_CCW);
}

// The first direction of a step points to the next step and the second back to the one before.
// Here the route comes from the goal cell inside and goes on to the outside; OpeningStep is the
// reverse.
PathStep CMaze::ClosingStep() const {
    return PathStep{static_cast<std::int16_t>(m_nGoalPos), static_cast<std::int16_t>(m_nRings - 1),
                    OUTSIDE, DIR_IN};
}

PathStep CMaze::OpeningStep() const {
    return PathStep{static_cast<std::int16_t>(m_nStartPos), static_cast<std::int16_t>(m_nRings - 1),
                    DIR_IN, OUTSIDE};
}

void CMaze::Solve() {
    // A route through all cells with an opening and a closing step has two steps more than there
    // are cells, so this leaves at least one to spare.
    FitTo(m_path, std::size_t(m_nCarveTarget) + 3);
    // A route that starts at a gap in the rim is searched from the boundary ring, outside the
    // start cell.
    const int from = StartsInCentre() ? m_nStartRing : m_nRings - 1;
    std::vector<PathStep> route = WayOut(*this, m_nStartPos, from);
    // Without a route the path is the start cell alone, with the steps outside that belong to it:
    // two steps for Out and In, three for Across. The path is therefore never empty.
    if (route.empty()) {
        if (!StartsInCentre())
            route.push_back(OpeningStep());
        route.push_back(PathStep{
            static_cast<std::int16_t>(m_nStartPos), static_cast<std::int16_t>(m_nStartRing),
            static_cast<std::int8_t>(EndsInCentre() ? DIR_IN : DIR_OUT_CCW),
            static_cast<std::int8_t>(StartsInCentre() ? DIR_IN : DIR_OUT_CCW)});
        if (!EndsInCentre())
            route.push_back(ClosingStep());
    }
    std::copy(route.begin(), route.end(), m_path.begin());
    // Entries of m_path beyond this length are left over and not part of the route.
    m_nPathLen = static_cast<std::int32_t>(route.size());
}
