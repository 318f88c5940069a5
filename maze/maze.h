#pragma once

#include "mazeid.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// One record of the solution path: the cell (pos, ring) and the sides by which the path
// leaves it (exitDir) and entered it (entrySide), as direction codes.
struct PathStep {
    std::int16_t pos;
    std::int16_t ring;
    std::int8_t exitDir;
    std::int8_t entrySide;
};

// One wall that CMaze::Carve opened, or CMaze::Close put up again: from the cell that holds
// unit pos of ring, in direction dir.
struct CarvedWall {
    std::int16_t pos;
    std::int16_t ring;
    std::int8_t dir;
    bool closes = false; // put up by Close
};

// The cell flag words of a maze, one per unit of each ring, indexed [ring][unit].
class CellWords {
public:
    // Makes room for rings x units words; their values are left for the caller to write.
    void Resize(int rings, int units);
    std::int32_t* operator[](int ring) { return m_words.data() + std::size_t(ring) * m_units; }
    const std::int32_t* operator[](int ring) const {
        return m_words.data() + std::size_t(ring) * m_units;
    }
    bool operator==(const CellWords&) const = default;

private:
    std::vector<std::int32_t> m_words;
    int m_units = 0;
};

// A carvable cell by its first unit and its ring.
struct MazeCell {
    int pos = 0;
    int ring = 0;
    bool operator==(const MazeCell&) const = default;
};

// A gap in the outer wall: the boundary ring's units pos .. pos + m_nSpan[m_nRings - 1] - 1,
// over the cell of the last carvable ring whose first unit is pos. It leads to the goal when
// the part of the maze behind it holds the goal.
struct MazeOpening {
    int pos = 0;
    bool leadsToGoal = true;
    bool operator==(const MazeOpening&) const = default;
};

// A polar maze: m_nRings concentric rings of m_nUnits angular units each, numbered clockwise
// from the top. Rings 0 and 1 are the open centre, rings 2 .. m_nRings - 2 the carvable
// rings, ring m_nRings - 1 the boundary. A cell is named by (pos, ring), pos being its
// first unit. The route runs from the start cell (m_nStartPos, m_nStartRing) to the goal cell
// (m_nGoalPos, m_nGoalRing) as m_route says: out of the centre, which opens into the start
// cell, to a gap over the goal cell; in from a gap over the start cell to the centre, which
// opens into the goal cell; or across, from a gap over the start cell to another over the goal
// cell, the centre closed. Every gap of the boundary is a row of m_openings, clockwise from the
// top; a gap at the route's end in the rim lies at its cell's first unit. Reset and InitWalls
// size the storage to the maze; m_path has room for at least one record per carvable cell and
// the steps through the gaps.
class CMaze {
public:
    // Cell flag word.
    static constexpr std::int32_t WALL_CW = 0x001;
    static constexpr std::int32_t WALL_OUT = 0x002;
    static constexpr std::int32_t WALL_CCW = 0x004;
    static constexpr std::int32_t WALL_IN = 0x008;
    static constexpr std::int32_t UNVISITED = 0x010;
    static constexpr std::int32_t SHUT_CW = 0x020;
    static constexpr std::int32_t SHUT_OUT_CW = 0x040;
    static constexpr std::int32_t SHUT_OUT_CCW = 0x080;
    static constexpr std::int32_t SHUT_CCW = 0x100;
    static constexpr std::int32_t SHUT_IN = 0x200;

    // Direction codes; also the sides of a cell in the solution path.
    static constexpr int DIR_CW = 0;
    static constexpr int DIR_OUT_CW = 1;
    static constexpr int DIR_OUT_CCW = 2;
    static constexpr int DIR_CCW = 3;
    static constexpr int DIR_IN = 4;

    CMaze();

    static int SpanExponent(int units, int ring);

    // The units per ring of a grid of the given rings in all: 128 while no cell, the boundary
    // ring's included, is more than two ring widths long on its outer edge; doubled as often
    // as needed beyond that. Only the boundary ring can break the bound: wider spans halve
    // before a cell reaches twice the ring width.
    static int UnitsForRings(int rings);

    // Sets the dimensions for a maze of cellRings rings of cells (carvable rings): m_nRings,
    // with the two centre rings and the boundary ring besides, and m_nUnits to suit them.
    // Reset or Generate follows.
    void SetRings(int cellRings);

    // Moves (pos, ring) to the first unit of the neighbour in direction dir; touches no flag.
    // pos may be any unit of the starting cell.
    void Step(int& pos, int& ring, int dir) const;

    // The cells of ring + 1 beside a cell of ring: 2, reached by DIR_OUT_CW and DIR_OUT_CCW,
    // where the outer span is half as long; 1 where the spans agree, and DIR_OUT_CCW names it.
    int OuterNeighbours(int ring) const { return m_nSpan[ring] == m_nSpan[ring + 1] ? 1 : 2; }
    // Whether direction dir from a cell of carvable ring leads to another carvable cell: not
    // inward from ring 2 nor outward from ring m_nRings - 2, and not by DIR_OUT_CW where
    // OuterNeighbours is 1.
    bool HasNeighbour(int ring, int dir) const;

    int IsOpenNeighbor(int pos, int ring, int dir) const;
    int HasOpenNeighbor(int pos, int ring) const;
    int HasWallCCW(int unit, int ring) const { return (m_cell[ring][unit] & WALL_CCW) ? 1 : 0; }
    int HasWallIn(int unit, int ring) const { return (m_cell[ring][unit] & WALL_IN) ? 1 : 0; }
    int IsShut(int pos, int ring, int dir) const { return (m_cell[ring][pos] >> (5 + dir)) & 1; }

    // Empties the grid for the current m_nUnits and m_nRings: only the outer wall with its exit,
    // which it sets.
    void Reset();

    // Builds a new perfect maze for the current dimensions by hunt-and-kill, seeded by
    // ClockSeed().
    void Generate();
    // Builds a new maze for the current dimensions (SetRings sets them for id.cellRings; MakeMaze
    // does both): carved the id's way from its seed, its route's ends and gaps placed as the id
    // says, then braided, a wall opened at id.braid % of its dead ends (0 to 100), which makes
    // loops (never between the parts of different gaps).
    void Generate(const MazeId& id);

    // The low 32 bits of the calendar time plus s_nSeedCounter, which starts at a value from
    // the system's entropy in each process; advances the counter.
    static std::uint32_t ClockSeed();

    // The route's ends.
    MazeCell Start() const { return {m_nStartPos, m_nStartRing}; }
    MazeCell Goal() const { return {m_nGoalPos, m_nGoalRing}; }
    // Whether the route begins in the centre (out) and whether it ends there (in); otherwise
    // that end is a gap over its cell.
    bool StartsInCentre() const { return m_route == Route::Out; }
    bool EndsInCentre() const { return m_route == Route::In; }
    // The ring-2 cell that the centre opens into; none when the centre is closed.
    std::optional<MazeCell> CentreDoor() const;
    // The openings of a carvable cell to outside the carvable rings: the centre's door and the
    // gaps above it, 0 to 2.
    int OuterOpenings(int pos, int ring) const;

    // The record that ends a solution path at a gap, just beyond the goal in the boundary ring.
    PathStep ClosingStep() const;
    // The record that begins a solution path at a gap, just beyond the start in the boundary
    // ring: entered from outside (entrySide OUTSIDE), left inward.
    PathStep OpeningStep() const;
    // The exitDir of a closing step and the entrySide of an opening step.
    static constexpr int OUTSIDE = 5;

    // Fills m_path with the shortest route from the start to the goal, as WayOut finds it from
    // the start: on a perfect maze the only route. When no route leads there, the route's end
    // steps alone: the start cell, and the closing step where the goal is a gap.
    void Solve();

    // The number 0 .. m_nCarveTarget - 1 of the carvable cell that holds unit pos of ring: ring
    // by ring outward, clockwise from unit 0. Valid once the spans are computed.
    int CellIndex(int pos, int ring) const;

    void ComputeSpans();
    void InitWalls();
    void Carve(int& pos, int& ring, int dir);
    // While order is set, Carve and Close append each wall they open or put up to it, in their
    // order; null, as a maze starts, records nothing. The vector must outlive the recording.
    void RecordCarving(std::vector<CarvedWall>* order) { m_carveOrder = order; }
    // Walls up the passage from the carvable cell at (pos, ring) in direction dir to another
    // carvable cell: Carve undone, the cells left visited.
    void Close(int pos, int ring, int dir);
    void ChooseDirection(int pos, int ring, int& dir) const;
    // Carves from a visited carvable cell, as Hunt and Carve leave it.
    void Walk(int& pos, int& ring);
    // Carves every carvable cell of a maze just walled by InitWalls by hunt-and-kill from ring
    // 2's first cell, drawing from the thread's generator (NextRandom).
    void HuntAndKill();
    void Advance(int& pos, int& ring) const;
    void Hunt(int& pos, int& ring) const;

    std::int32_t m_nUnits;
    std::int32_t m_nRings;
    std::vector<std::int32_t> m_nSpan;
    std::vector<PathStep> m_path;
    std::int32_t m_nPathLen;
    std::int32_t m_nStartPos;
    std::int32_t m_nStartRing;
    std::int32_t m_nGoalPos;
    std::int32_t m_nGoalRing;
    Route m_route;
    std::vector<MazeOpening> m_openings;
    CellWords m_cell;
    std::int32_t m_nCarved;
    std::int32_t m_nCarveTarget;

    static std::uint32_t s_nSeedCounter;

private:
    void ClearUnits(int first, int count, int ring, std::int32_t bits);
    void SetUnits(int first, int count, int ring, std::int32_t bits);
    // Opens or walls up the centre's door into the ring-2 cell at unit pos, or the gap at pos.
    void SetDoor(int pos, bool open);
    void SetGap(int pos, bool open);
    // Places the route of a carved perfect maze as id asks, the centre's door into the ring-2
    // cell that holds unit doorUnit, splits off the parts of false gaps and opens the doors and
    // gaps; gives each cell's part (0 the goal's) when there is more than one.
    std::vector<int> PlaceRoute(const MazeId& id, int doorUnit);
    // After braiding, moves a farthest end to the rim cell now farthest.
    void ReplaceFarthest(const MazeId& id);
    // Sets m_openings from the route's ends and the false gaps, clockwise from the top.
    void SetOpenings(const std::vector<int>& falseGaps);

    // The hunt's working set, set up by InitWalls and kept by Carve: one bit per carvable cell,
    // in the hunt's scan order, set while the cell is visited and has an unvisited neighbour,
    // and each cell's count of unvisited neighbours. With it a hunt finds its cell without
    // testing every cell on the way.
    bool IsFrontier(int pos, int ring) const;
    // The index of the first frontier cell at or after start in scan order, wrapping round
    // once; -1 when there is none.
    int NextFrontier(int start) const;
    void InitFrontier();
    void MarkVisited(int pos, int ring);

    std::vector<std::int32_t> m_nRingBase;
    std::vector<std::uint64_t> m_frontier;
    // One bit per word of m_frontier, set while the word has a frontier cell.
    std::vector<std::uint64_t> m_frontierWords;
    std::vector<std::uint8_t> m_nOpenCount;
    std::vector<CarvedWall>* m_carveOrder = nullptr;
};
