#include "visiblewalls.h"

#include "cellcolours.h"
#include "celldistances.h"
#include "mazedrawing.h"
#include "wallwalker.h"

#include "maze.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// The angle of the logical point (x, y) clockwise from the top, 0 .. 2 pi.
double angleOf(double x, double y) {
    const double angle = std::atan2(x, y);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// Logical coordinates of a device point under the mapping.
double logicalX(const CDC& dc, double x) {
    return (x - dc.GetViewportOrg().x) / dc.ScaleX() + dc.GetWindowOrg().x;
}

double logicalY(const CDC& dc, double y) {
    return (y - dc.GetViewportOrg().y) / dc.ScaleY() + dc.GetWindowOrg().y;
}

// Decides whether a line can colour a pixel of the area.
class Reach {
public:
    Reach(const CDC& dc, DeviceRect area, int penWidth) : m_dc(dc), m_area(area) {
        const double scale = std::max(std::fabs(dc.ScaleX()), std::fabs(dc.ScaleY()));
        // Half the pen for the round caps and joins, two pixels for antialiasing, and some
        // more: lines thinner than a pixel are drawn joined pixel by pixel, and where a run is
        // cut, the first few pixels of what is left may come out otherwise.
        m_margin = penWidth * scale / 2 + (penWidth * scale < 1 ? 40 : 10);
    }

    bool Touches(CPoint from, CPoint to) const {
        const double x1 = m_dc.LogicalToDeviceX(from.x);
        const double x2 = m_dc.LogicalToDeviceX(to.x);
        if (std::max(x1, x2) + m_margin < m_area.left || std::min(x1, x2) - m_margin > m_area.right)
            return false;
        const double y1 = m_dc.LogicalToDeviceY(from.y);
        const double y2 = m_dc.LogicalToDeviceY(to.y);
        return std::max(y1, y2) + m_margin >= m_area.top &&
               std::min(y1, y2) - m_margin <= m_area.bottom;
    }

    double Margin() const { return m_margin; }

private:
    const CDC& m_dc;
    DeviceRect m_area;
    double m_margin = 0;
};

} // namespace

VisibleCells::VisibleCells(const CMaze& maze, const CDC& mapping, DeviceRect area, int penWidth)
    : m_maze(maze) {
    const Reach reach(mapping, area, penWidth);
    const double margin = reach.Margin();
    const double xs[] = {logicalX(mapping, area.left - margin),
                         logicalX(mapping, area.right + margin)};
    const double ys[] = {logicalY(mapping, area.top - margin),
                         logicalY(mapping, area.bottom + margin)};
    const double left = std::min(xs[0], xs[1]), right = std::max(xs[0], xs[1]);
    const double low = std::min(ys[0], ys[1]), high = std::max(ys[0], ys[1]);

    // The nearest and farthest points of the rectangle from the centre.
    const double nearX = std::clamp(0.0, left, right);
    const double nearY = std::clamp(0.0, low, high);
    const double nearest = std::hypot(nearX, nearY);
    const double farthest = std::hypot(std::max(std::fabs(left), std::fabs(right)),
                                       std::max(std::fabs(low), std::fabs(high)));

    // Ring r's walls lie between the radius r w, less the sag of its chords, and (r + 1) w
    // (the jambs half a ring beyond the last), give or take the truncation of every point.
    const double w = RingWidth(maze);
    const int rings = maze.m_nRings;
    m_nFirstRing =
        std::max(WallWalker(maze).FirstRing(), static_cast<int>(std::floor((nearest - 2) / w)) - 1);
    m_nLastRing = std::min(rings - 1, static_cast<int>(std::floor((farthest + 2) / w)) + 1);
    if (m_nLastRing < m_nFirstRing)
        return;

    // Seen from the centre, a rectangle that leaves the centre outside spans less than half a
    // turn; near the centre every angle is taken.
    if (nearest <= 2 * w)
        return;
    double angles[4] = {angleOf(left, low), angleOf(left, high), angleOf(right, low),
                        angleOf(right, high)};
    std::sort(std::begin(angles), std::end(angles));
    // The arc that holds the four corners is the turn less the widest gap between them.
    int widest = 3;
    double gap = angles[0] + 2 * std::numbers::pi - angles[3];
    for (int i = 0; i < 3; ++i) {
        if (angles[i + 1] - angles[i] > gap) {
            gap = angles[i + 1] - angles[i];
            widest = i;
        }
    }
    if (widest == 3) {
        m_angleFrom = angles[0];
        m_angleTo = angles[3];
    } else {
        m_angleFrom = angles[widest + 1] - 2 * std::numbers::pi;
        m_angleTo = angles[widest];
    }
    // Truncating a point to whole units moves it by up to a unit either way, which the nearest
    // radius turns into an angle.
    const double slack = 2.0 / nearest;
    m_angleFrom -= slack;
    m_angleTo += slack;
    m_bAllAround = m_angleTo - m_angleFrom >= std::numbers::pi;
}

std::vector<std::pair<int, int>> VisibleCells::UnitRanges(int r, int step) const {
    (void)r;
    const int units = m_maze.m_nUnits;
    if (m_bAllAround)
        return {{0, units}};
    const double unitAngle = UnitAngle(m_maze);
    // A wall starting at unit j reaches to j + step; one more step either way for the sag.
    int first = static_cast<int>(std::floor(m_angleFrom / unitAngle)) - 2 * step;
    int last = static_cast<int>(std::ceil(m_angleTo / unitAngle)) + 2 * step;
    if (last - first >= units)
        return {{0, units}};
    const auto down = [step](int j) {
        return j >= 0 ? j / step * step : -((-j + step - 1) / step * step);
    };
    first = down(first);
    if (first >= 0 && last <= units)
        return {{first, std::min(units, last)}};
    std::vector<std::pair<int, int>> ranges;
    if (first < 0) {
        // Across unit 0: the end of the turn, then its start; in ascending order.
        const int tail = first + units;
        ranges.emplace_back(0, std::min(last, units));
        ranges.emplace_back(tail, units);
    } else {
        ranges.emplace_back(0, last - units);
        ranges.emplace_back(first, units);
    }
    if (ranges[0].second >= ranges[1].first)
        return {{0, units}};
    return ranges;
}

namespace {

// Draws the walker's pieces that can reach the area, as the full drawing draws them. A large
// maze's walls go to the surface as one path, where lines that join end to start form one run:
// a line runs on from the one before it only where it does so in the full drawing, so a line
// that meets the last one drawn only because the lines in between were left out starts a path
// of its own.
class VisibleWalls {
public:
    VisibleWalls(CDC* pDC, const WallWalker& walker, const Reach& reach)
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
    const Reach& m_reach;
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
    const Reach reach(*pDC, area, reachWidth);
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
