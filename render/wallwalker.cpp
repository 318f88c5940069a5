/*
 * Lists a maze's jambs and finds the piece that comes just before a given one in the walk. The
 * constructor puts the jambs in walk order; PieceBefore steps back through them and then inward
 * ring by ring, while LastOfRingBefore searches a single ring backwards. These searches mirror the
 * loops of WalkWalls in reverse, so a change to the walk's order must be made in both.
 */
#include "wallwalker.h"

WallWalker::WallWalker(const CMaze& maze)
    : m_maze(maze), m_bClassic(IsClassicMaze(maze)), m_ringWidth(RingWidth(maze)),
      m_unitAngle(UnitAngle(maze)) {
    const int span = maze.m_nSpan[maze.m_nRings - 1];
    for (const MazeOpening& gap : maze.m_openings) {
        m_jambs.push_back(gap.pos);
        // The remainder wraps a gap that ends at the top: with 128 units and a span of 8, a gap at
        // 120 has its second jamb at unit 0.
        m_jambs.push_back((gap.pos + span) % maze.m_nUnits);
    }
    // unique drops only neighbouring duplicates, so the sort must come first.
    std::sort(m_jambs.begin(), m_jambs.end());
    m_jambs.erase(std::unique(m_jambs.begin(), m_jambs.end()), m_jambs.end());
}

std::optional<WallPiece> WallWalker::LastOfRingBefore(int r, WallKind kind, int unit) const {
    const int units = m_maze.m_nUnits;
    if (m_bClassic) {
        // Unit by unit: the arc, then the radial wall.
        if (kind == WallKind::Jamb)
            unit = units;
        else if (kind == WallKind::Radial && HasArc(r, unit))
            return WallPiece{r, WallKind::Arc, unit, unit + 1};
        // Going backwards, a unit's radial wall is met before its arc.
        for (int j = unit - 1; j >= 0; --j) {
            if (HasRadial(r, j))
                return WallPiece{r, WallKind::Radial, j, j};
            if (HasArc(r, j))
                return WallPiece{r, WallKind::Arc, j, j + 1};
        }
        return std::nullopt;
    }
    // Every arc, then every radial wall.
    if (kind != WallKind::Arc) {
        const int span = RadialStep(r);
        for (int j = (kind == WallKind::Jamb ? units : unit) - span; j >= 0; j -= span) {
            if (HasRadial(r, j))
                return WallPiece{r, WallKind::Radial, j, j};
        }
        // No radial wall is left before the piece, so the arcs are searched from the end of the
        // ring.
        unit = units;
    }
    const int step = ArcStep(r);
    for (int j = unit - step; j >= 0; j -= step) {
        if (HasArc(r, j))
            return WallPiece{r, WallKind::Arc, j, j + step};
    }
    return std::nullopt;
}

std::optional<WallPiece> WallWalker::PieceBefore(const WallPiece& piece) const {
    if (piece.kind == WallKind::Jamb) {
        const auto at = std::find(m_jambs.begin(), m_jambs.end(), piece.first);
        if (at != m_jambs.begin() && at != m_jambs.end())
            return WallPiece{piece.ring, WallKind::Jamb, *(at - 1), *(at - 1)};
    }
    // The first jamb falls through to here and has the whole boundary ring searched.
    int r = piece.ring;
    if (piece.kind != WallKind::Jamb) {
        if (auto before = LastOfRingBefore(r, piece.kind, piece.first))
            return before;
        --r;
    }
    for (; r >= FirstRing(); --r) {
        if (auto last = LastOfRingBefore(r, WallKind::Jamb, m_maze.m_nUnits))
            return last;
    }
    return std::nullopt;
}
