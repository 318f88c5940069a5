#include "visiblecells.h"

#include "mazegeometry.h"
#include "wallwalker.h"

#include "maze.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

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

} // namespace

LineReach::LineReach(const CDC& mapping, DeviceRect area, int penWidth)
    : m_dc(mapping), m_area(area) {
    const double scale = std::max(std::fabs(mapping.ScaleX()), std::fabs(mapping.ScaleY()));
    // Half the pen for the round caps and joins, two pixels for antialiasing, and some more:
    // lines thinner than a pixel are drawn joined pixel by pixel, and where a run is cut, the
    // first few pixels of what is left may come out otherwise.
    m_margin = penWidth * scale / 2 + (penWidth * scale < 1 ? 40 : 10);
}

VisibleCells::VisibleCells(const CMaze& maze, const CDC& mapping, DeviceRect area, int penWidth)
    : m_maze(maze) {
    const LineReach reach(mapping, area, penWidth);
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
