#include "visiblewalls.h"

#include "cellcolours.h"
#include "celldistances.h"
#include "mazegeometry.h"
#include "wallwalker.h"

#include "maze.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Draws the walker's pieces that can reach the area, as the full drawing draws them. A large
// maze's walls go to the surface as one path, where lines that join end to start form one run:
// a line runs on from the one before it only where it does so in the full drawing, so a line
// that meets the last one drawn only because the lines in between were left out starts a path
// of its own.
class VisibleWalls {
public:
    VisibleWalls(CDC* pDC, const WallWalker& walker, const LineReach& reach)
        : m_pDC(pDC), m_walker(walker), m_reach(reach), m_points(walker),
          m_bAsPath(!walker.IsClassic()) {}

    void DrawWalls(const VisibleCells& cells) {
        WalkAsDrawn(cells, [&](const WallPiece& piece) {
            if (m_bAsPath)
                Join(piece);
            else
                Draw(piece);
        });
    }

    // The pieces that outlines asks for, as the full drawing draws them: each a line of its
    // own, and in a large maze one path, where a line runs on from the one before it only
    // where it does so in the full drawing, which draws the pieces asked for and no others.
    void DrawOutlines(const VisibleCells& cells, const WallOutlines& outlines) {
        WalkAsDrawn(cells, [&](const WallPiece& piece) {
            if (!outlines.Needed(piece))
                return;
            const CPoint from = m_walker.FromPoint(piece);
            const CPoint to = m_walker.ToPoint(piece);
            if (!m_reach.Touches(from, to))
                return;
            LineOn(piece, from, to, [&](const WallPiece& last) {
                return !m_bAsPath || OutlinedBefore(piece, last, outlines);
            });
        });
    }

    void DrawJambs() {
        m_walker.WalkJambs([&](const WallPiece& piece) { Draw(piece); });
    }

private:
    // Walks the wall pieces of cells; in a large maze what visit draws goes to the surface as
    // one path, stroked at the end.
    template <typename Visit> void WalkAsDrawn(const VisibleCells& cells, Visit&& visit) {
        if (m_bAsPath)
            m_pDC->BeginPath();
        m_walker.WalkWalls(
            cells.FirstRing(), cells.LastRing(),
            [&cells](int r, int step) { return cells.UnitRanges(r, step); }, visit);
        if (m_bAsPath) {
            m_pDC->EndPath();
            m_pDC->StrokePath();
        }
    }

    // Whether earlier is the last piece before piece, in the whole walk, that outlines asks
    // for: the full drawing's outline line just before piece's.
    bool OutlinedBefore(const WallPiece& piece, const WallPiece& earlier,
                        const WallOutlines& outlines) const {
        for (std::optional<WallPiece> p = m_walker.PieceBefore(piece); p;
             p = m_walker.PieceBefore(*p)) {
            if (*p == earlier)
                return true;
            if (outlines.Needed(*p))
                return false;
        }
        return false;
    }

    void Draw(const WallPiece& piece) {
        const auto [from, to] = m_points(piece);
        if (m_reach.Touches(from, to)) {
            m_pDC->MoveTo(from.x, from.y);
            m_pDC->LineTo(to.x, to.y);
        }
    }

    void Join(const WallPiece& piece) {
        const auto [from, to] = m_points(piece);
        if (m_reach.Touches(from, to))
            LineOn(piece, from, to,
                   [&](const WallPiece& last) { return m_walker.PieceBefore(piece) == last; });
    }

    // Adds piece's line, from to to: where it meets the end of the last line added but the
    // full drawing's walk does not run on from that one to it (runsOn(last) false), the path
    // so far is stroked and a new one begun.
    template <typename RunsOn>
    void LineOn(const WallPiece& piece, CPoint from, CPoint to, RunsOn&& runsOn) {
        if (m_bAny && m_lastEnd == from && !runsOn(m_last)) {
            m_pDC->EndPath();
            m_pDC->StrokePath();
            m_pDC->BeginPath();
        }
        m_pDC->MoveTo(from.x, from.y);
        m_pDC->LineTo(to.x, to.y);
        m_bAny = true;
        m_last = piece;
        m_lastEnd = to;
    }

    CDC* m_pDC;
    const WallWalker& m_walker;
    const LineReach& m_reach;
    WallWalker::Points m_points;
    bool m_bAsPath; // a large maze's lines go to the surface as one path
    bool m_bAny = false;
    WallPiece m_last;
    CPoint m_lastEnd;
};

} // namespace

void DrawWallsIn(CDC* pDC, const CMaze& maze, const MazeStyle& style, DeviceRect area,
                 const CellDistances* distances) {
    const int penWidth = style.WallWidth() * PenScale(maze);
    CPen wallPen(PS_SOLID, penWidth, style.WallColor());
    CPen* previousPen = pDC->SelectObject(&wallPen);
    const std::optional<Palette> palette = style.CellPalette();
    auto [outline, wall] = palette ? WallPensOver(*palette, penWidth, style.WallColor())
                                   : std::pair{CPen(PS_SOLID, 0, 0), wallPen};
    // An outline reaches further than the wall; the cells and walls are those it can reach.
    const int reachWidth = std::max(penWidth, outline.m_nWidth);
    const LineReach reach(*pDC, area, reachWidth);
    const VisibleCells cells(maze, *pDC, area, reachWidth);
    const WallWalker walker(maze);
    std::optional<CellDistances> own;
    if (palette) {
        if (!distances)
            distances = &own.emplace(maze);
        DrawCellColoursIn(pDC, maze, *distances, *palette, cells);
    }
    if (outline.m_nWidth > 0 && !cells.IsEmpty()) {
        const WallOutlines outlines(maze, *distances, *palette, wall.m_color);
        pDC->SelectObject(&outline);
        VisibleWalls(pDC, walker, reach).DrawOutlines(cells, outlines);
    }
    wallPen = wall;
    pDC->SelectObject(&wallPen);
    VisibleWalls walls(pDC, walker, reach);
    if (!cells.IsEmpty())
        walls.DrawWalls(cells);
    walls.DrawJambs();
    pDC->SelectObject(previousPen);
}
