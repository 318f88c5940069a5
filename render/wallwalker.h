#pragma once

// The walls of a maze, piece by piece, in the order the full drawing draws them. Every picture
// of the walls is built on this walk: the full drawing, the walls of a zoomed rectangle, the
// plotter's stroke graph, and anything else that needs the walls as pieces. The rules that say
// which pieces there are live here and nowhere else:
//
// - A maze of up to 20 rings of cells (IsClassicMaze) has a piece per walled unit: rings from 0
//   out, and in each ring unit by unit, the inner wall's arc of the unit and then the radial
//   wall on its counter-clockwise side.
// - A larger maze draws each ring from 1 out as its inner wall's arcs, one chord every half
//   span of the ring inside (ArcStep), then its radial walls, one on each cell's first unit
//   (RadialStep). That keeps every chord shorter than a ring width wherever the span allows,
//   and a cell's inner wall (which holds whole chords) is walled on all its units or on none.
// - After the walls, the jambs of the gaps in the outer wall: radial pieces half a ring wide from
//   the boundary ring's inner edge, at each gap's first unit and at the end of its span,
//   clockwise from the top; where two gaps meet, their shared jamb once.
//
// Units count clockwise from the top. An arc's range may end at m_nUnits, which is unit 0 at
// the end of the turn. Points are in logical units, centre at the origin, y upward, truncated
// toward zero as every point of the drawing is.

#include "dc.h"
#include "mazegeometry.h"

#include "maze.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// A point of the maze's polar grid: half is the radius in half ring widths, unit the angle in
// angular units clockwise from the top.
struct GridPoint {
    int half = 0;
    int unit = 0;
    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

enum class WallKind : std::uint8_t {
    Arc,    // the inner wall of the ring, from unit first clockwise to unit last
    Radial, // the wall across the ring at unit first, from its inner edge to its outer one
    Jamb,   // an exit jamb at unit first, from the boundary ring's inner edge half a ring out
};

// One straight piece of wall as the drawing draws it.
struct WallPiece {
    int ring = 0;
    WallKind kind = WallKind::Arc;
    int first = 0; // the unit the piece starts at
    int last = 0;  // an arc's end unit; first for the other kinds

    // The piece's ends on the grid; a jamb ends half a ring out.
    GridPoint From() const { return {2 * ring, first}; }
    GridPoint To() const {
        switch (kind) {
        case WallKind::Arc:
            return {2 * ring, last};
        case WallKind::Radial:
            return {2 * ring + 2, first};
        case WallKind::Jamb:
            break;
        }
        return {2 * ring + 1, first};
    }
    friend bool operator==(const WallPiece&, const WallPiece&) = default;
};

class WallWalker {
public:
    explicit WallWalker(const CMaze& maze);

    const CMaze& Maze() const { return m_maze; }
    bool IsClassic() const { return m_bClassic; }
    // The rings that have walls to walk: from 0 in a classic maze, from 1 in a larger one,
    // out to the boundary ring.
    int FirstRing() const { return m_bClassic ? 0 : 1; }
    int LastRing() const { return m_maze.m_nRings - 1; }

    // Ring r's arcs start every ArcStep(r) units and its radial walls every RadialStep(r).
    int ArcStep(int r) const { return m_bClassic ? 1 : std::max(1, m_maze.m_nSpan[r - 1] / 2); }
    int RadialStep(int r) const { return m_bClassic ? 1 : m_maze.m_nSpan[r]; }

    // The angle of a unit in radians clockwise from the top: unit times UnitAngle. Spans of
    // units are powers of two, so this is the same double as 2 unit pi / m_nUnits.
    double Angle(int unit) const { return unit * m_unitAngle; }
    double Radius(int half) const { return half * m_ringWidth / 2; }
    CPoint Point(GridPoint p) const {
        const double radius = Radius(p.half);
        const double angle = Angle(p.unit);
        return CPoint{static_cast<int>(radius * std::sin(angle)),
                      static_cast<int>(radius * std::cos(angle))};
    }
    CPoint FromPoint(const WallPiece& piece) const { return Point(piece.From()); }
    CPoint ToPoint(const WallPiece& piece) const { return Point(piece.To()); }

    // The logical end points of the pieces of a walk, one after another: where a piece starts
    // at the grid point where the one before it ended (the chords of a run), that point is
    // not worked out again.
    class Points {
    public:
        explicit Points(const WallWalker& walker) : m_walker(walker) {}
        std::pair<CPoint, CPoint> operator()(const WallPiece& piece) {
            const GridPoint from = piece.From();
            const CPoint start =
                m_bAny && from == m_lastEnd ? m_lastEndPoint : m_walker.Point(from);
            m_lastEnd = piece.To();
            m_lastEndPoint = m_walker.Point(m_lastEnd);
            m_bAny = true;
            return {start, m_lastEndPoint};
        }

    private:
        const WallWalker& m_walker;
        bool m_bAny = false;
        GridPoint m_lastEnd;
        CPoint m_lastEndPoint;
    };

    // Calls visit(const WallPiece&) for every piece: the walls, then the jambs.
    template <typename Visit> void Walk(Visit&& visit) const {
        WalkWalls(visit);
        WalkJambs(visit);
    }

    // The walls of every ring, without the jambs.
    template <typename Visit> void WalkWalls(Visit&& visit) const {
        const std::array<std::pair<int, int>, 1> all{{{0, m_maze.m_nUnits}}};
        WalkWalls(
            FirstRing(), LastRing(), [&all](int, int) { return all; }, visit);
    }

    // The walls of rings firstRing .. lastRing (clamped to the rings that have walls) that
    // start in the units unitRanges(ring, step) gives: ascending [first, last) ranges whose
    // firsts are multiples of step, the step being the ring's ArcStep for its arcs and its
    // RadialStep for its radial walls. The pieces come in the order of the full walk.
    template <typename UnitRanges, typename Visit>
    void WalkWalls(int firstRing, int lastRing, UnitRanges&& unitRanges, Visit&& visit) const {
        firstRing = std::max(firstRing, FirstRing());
        lastRing = std::min(lastRing, LastRing());
        for (int r = firstRing; r <= lastRing; ++r) {
            const std::int32_t* row = m_maze.m_cell[r];
            if (m_bClassic) {
                for (const auto& [first, last] : unitRanges(r, 1)) {
                    for (int j = first; j < last; ++j) {
                        if (row[j] & CMaze::WALL_IN)
                            visit(WallPiece{r, WallKind::Arc, j, j + 1});
                        if (row[j] & CMaze::WALL_CCW)
                            visit(WallPiece{r, WallKind::Radial, j, j});
                    }
                }
                continue;
            }
            const int step = ArcStep(r);
            for (const auto& [first, last] : unitRanges(r, step)) {
                for (int j = first; j < last; j += step) {
                    if (row[j] & CMaze::WALL_IN)
                        visit(WallPiece{r, WallKind::Arc, j, j + step});
                }
            }
            const int span = RadialStep(r);
            for (const auto& [first, last] : unitRanges(r, span)) {
                for (int j = first; j < last; j += span) {
                    if (row[j] & CMaze::WALL_CCW)
                        visit(WallPiece{r, WallKind::Radial, j, j});
                }
            }
        }
    }

    // The gaps' jambs, at each gap's first unit and at the end of its span.
    template <typename Visit> void WalkJambs(Visit&& visit) const {
        for (const int unit : m_jambs)
            visit(WallPiece{LastRing(), WallKind::Jamb, unit, unit});
    }

    // The piece that Walk gives just before piece, or nothing before the first. piece must be
    // one that Walk gives.
    std::optional<WallPiece> PieceBefore(const WallPiece& piece) const;

private:
    bool HasArc(int r, int j) const { return m_maze.HasWallIn(j, r) != 0; }
    bool HasRadial(int r, int j) const { return m_maze.HasWallCCW(j, r) != 0; }
    // The last piece of ring r that comes before a piece of kind at unit; a Jamb stands for
    // the end of the ring.
    std::optional<WallPiece> LastOfRingBefore(int r, WallKind kind, int unit) const;

    const CMaze& m_maze;
    std::vector<int> m_jambs; // the jambs' units, ascending
    bool m_bClassic;
    double m_ringWidth;
    double m_unitAngle;
};
