#include "visiblewalls.h"

#include "mazedrawing.h"

#include "maze.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// As the full drawing computes its points: truncated toward zero.
CPoint polarPoint(double radius, double angle) {
    return CPoint{static_cast<int>(radius * std::sin(angle)),
                  static_cast<int>(radius * std::cos(angle))};
}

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

int firstWallRing(const CMaze& maze) {
    return IsClassicMaze(maze) ? 0 : 1;
}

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
        std::max(firstWallRing(maze), static_cast<int>(std::floor((nearest - 2) / w)) - 1);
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
    const double unitAngle = 2 * std::numbers::pi / units;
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

// A wall line of the large maze's drawing: an arc chord on the inner side of ring r starting at
// unit j (kind 0), or the radial wall of ring r at unit j (kind 1).
struct WallKey {
    int ring = -1;
    int kind = 0;
    int unit = 0;
    friend bool operator==(const WallKey&, const WallKey&) = default;
};

class LargeWalls {
public:
    LargeWalls(CDC* pDC, const CMaze& maze, const Reach& reach)
        : m_pDC(pDC), m_maze(maze), m_reach(reach), m_w(RingWidth(maze)),
          m_unitAngle(2.0 * std::numbers::pi / maze.m_nUnits) {}

    void Draw(const VisibleCells& cells) {
        m_pDC->BeginPath();
        for (int r = cells.FirstRing(); r <= cells.LastRing(); ++r) {
            const int step = ChordStep(r);
            const double inner = static_cast<double>(r * m_w);
            for (const auto& [first, last] : cells.UnitRanges(r, step)) {
                for (int j = first; j < last; j += step) {
                    if (!m_maze.HasWallIn(j, r))
                        continue;
                    Emit(WallKey{r, 0, j}, polarPoint(inner, j * m_unitAngle),
                         polarPoint(inner, (j + step) * m_unitAngle));
                }
            }
            const int span = m_maze.m_nSpan[r];
            const double outer = static_cast<double>((r + 1) * m_w);
            for (const auto& [first, last] : cells.UnitRanges(r, span)) {
                for (int j = first; j < last; j += span) {
                    if (!m_maze.HasWallCCW(j, r))
                        continue;
                    Emit(WallKey{r, 1, j}, polarPoint(inner, j * m_unitAngle),
                         polarPoint(outer, j * m_unitAngle));
                }
            }
        }
        m_pDC->EndPath();
        m_pDC->StrokePath();
    }

private:
    int ChordStep(int r) const { return std::max(1, m_maze.m_nSpan[r - 1] / 2); }

    // The highest unit at or below `below` where ring r has a wall of the kind, or -1.
    int LastWall(int r, int kind, int below) const {
        const int step = kind == 0 ? ChordStep(r) : m_maze.m_nSpan[r];
        for (int j = below / step * step; j >= 0; j -= step) {
            if (kind == 0 ? m_maze.HasWallIn(j, r) : m_maze.HasWallCCW(j, r))
                return j;
        }
        return -1;
    }

    // The line drawn last of rings up to r, in the full drawing's order: radial walls follow
    // the chords in each ring.
    WallKey LastOfRings(int r) const {
        for (; r >= 1; --r) {
            const int units = m_maze.m_nUnits;
            if (const int j = LastWall(r, 1, units - 1); j >= 0)
                return WallKey{r, 1, j};
            if (const int j = LastWall(r, 0, units - 1); j >= 0)
                return WallKey{r, 0, j};
        }
        return WallKey{};
    }

    // The line that the full drawing draws just before key.
    WallKey Predecessor(WallKey key) const {
        const int step = key.kind == 0 ? ChordStep(key.ring) : m_maze.m_nSpan[key.ring];
        if (key.unit >= step) {
            if (const int j = LastWall(key.ring, key.kind, key.unit - step); j >= 0)
                return WallKey{key.ring, key.kind, j};
        }
        if (key.kind == 1) {
            if (const int j = LastWall(key.ring, 0, m_maze.m_nUnits - 1); j >= 0)
                return WallKey{key.ring, 0, j};
        }
        return LastOfRings(key.ring - 1);
    }

    // Adds the line to the path. Lines that join end to start form one run in the surface's
    // path, as in the full drawing, where each follows the line it follows there; one that
    // joins only because the lines in between were left out starts a run of its own.
    void Emit(WallKey key, CPoint from, CPoint to) {
        if (!m_reach.Touches(from, to))
            return;
        if (m_bAny && m_lastEnd == from && !(Predecessor(key) == m_lastKey)) {
            m_pDC->EndPath();
            m_pDC->StrokePath();
            m_pDC->BeginPath();
        }
        m_pDC->MoveTo(from.x, from.y);
        m_pDC->LineTo(to.x, to.y);
        m_bAny = true;
        m_lastKey = key;
        m_lastEnd = to;
    }

    CDC* m_pDC;
    const CMaze& m_maze;
    const Reach& m_reach;
    int m_w;
    double m_unitAngle;
    bool m_bAny = false;
    WallKey m_lastKey;
    CPoint m_lastEnd;
};

void drawClassicWalls(CDC* pDC, const CMaze& maze, const VisibleCells& cells, const Reach& reach) {
    const double p = std::numbers::pi;
    const int units = maze.m_nUnits;
    const int w = RingWidth(maze);
    const auto unitAngle = [&](int j) { return static_cast<double>(2 * j) * p / units; };
    const auto segment = [&](CPoint from, CPoint to) {
        if (reach.Touches(from, to)) {
            pDC->MoveTo(from.x, from.y);
            pDC->LineTo(to.x, to.y);
        }
    };
    for (int r = cells.FirstRing(); r <= cells.LastRing(); ++r) {
        const double inner = static_cast<double>(r * w);
        const double outer = static_cast<double>((r + 1) * w);
        for (const auto& [first, last] : cells.UnitRanges(r, 1)) {
            for (int j = first; j < last; ++j) {
                if (maze.HasWallIn(j, r))
                    segment(polarPoint(inner, unitAngle(j)), polarPoint(inner, unitAngle(j + 1)));
                if (maze.HasWallCCW(j, r))
                    segment(polarPoint(inner, unitAngle(j)), polarPoint(outer, unitAngle(j)));
            }
        }
    }
}

} // namespace

void DrawWallsIn(CDC* pDC, const CMaze& maze, const MazeStyle& style, DeviceRect area) {
    const int penWidth = style.WallWidth() * PenScale(maze);
    CPen wallPen(PS_SOLID, penWidth, style.WallColor());
    CPen* previousPen = pDC->SelectObject(&wallPen);
    const Reach reach(*pDC, area, penWidth);
    const VisibleCells cells(maze, *pDC, area, penWidth);
    if (!cells.IsEmpty()) {
        if (IsClassicMaze(maze))
            drawClassicWalls(pDC, maze, cells, reach);
        else
            LargeWalls(pDC, maze, reach).Draw(cells);
    }

    const double p = std::numbers::pi;
    const int units = maze.m_nUnits;
    const int rings = maze.m_nRings;
    const int w = RingWidth(maze);
    const int exitSpan = maze.m_nSpan[rings - 1];
    const double boundary = static_cast<double>((rings - 1) * w);
    const double jambEnd = w * ((rings - 1) + 0.5);
    for (const int j : {units, units + exitSpan}) {
        const double angle = static_cast<double>(2 * j) * p / units;
        const CPoint from = polarPoint(boundary, angle);
        const CPoint to = polarPoint(jambEnd, angle);
        if (reach.Touches(from, to)) {
            pDC->MoveTo(from.x, from.y);
            pDC->LineTo(to.x, to.y);
        }
    }
    pDC->SelectObject(previousPen);
}
