/*
 * Puts wall strokes into an order, and each into a direction, that keeps the pen's travel between
 * them short. OrderStrokes turns the strokes' ends into plane points through StrokeGeometry,
 * builds a first tour by going to the nearest undrawn end each time, improves it by moving single
 * strokes within a linked list, and then rewrites the caller's vector. EndpointGrid does the
 * searching in both stages, and its Nearest throws out the ends of drawn strokes as it meets them,
 * so a grid shrinks with use. The method is heuristic: the tour gets short, not necessarily
 * shortest.
 */
#include "wallstrokes.h"

#include "maze.h"
#include "mazedrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <numbers>
#include <utility>

namespace {

double distance(double ax, double ay, double bx, double by) {
    return std::hypot(ax - bx, ay - by);
}

struct Point {
    double x;
    double y;
};

// The endpoints of all strokes in a grid of square cells, for finding near ones.
class EndpointGrid {
public:
    // The grid of the points that ids names, or of all of them when ids is empty.
    EndpointGrid(const std::vector<Point>& points, double cell, const std::vector<int>& ids = {})
        : m_points(points), m_cell(cell) {
        std::vector<int> all;
        if (ids.empty()) {
            all.resize(points.size());
            for (std::size_t i = 0; i < points.size(); ++i)
                all[i] = static_cast<int>(i);
        }
        const std::vector<int>& members = ids.empty() ? all : ids;
        // The bounds need at least one member to make sense. OrderStrokes sees to that by
        // returning early when there are no strokes.
        double minX = std::numeric_limits<double>::max(), minY = minX;
        double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
        for (const int i : members) {
            const Point& p = points[i];
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        m_minX = minX;
        m_minY = minY;
        // The added one makes room for the point at the maximum itself: a width of 250 with cells
        // of 100 gives 2 + 1 = 3 columns.
        m_columns = static_cast<int>((maxX - minX) / cell) + 1;
        m_rows = static_cast<int>((maxY - minY) / cell) + 1;
        m_cells.resize(static_cast<std::size_t>(m_columns) * m_rows);
        for (const int i : members)
            m_cells[CellOf(points[i])].push_back(i);
    }

    // The point nearest to p that accept takes, or -1; points that reject says are gone for
    // good are dropped from the grid.
    template <class Alive> int Nearest(Point p, Alive&& alive) {
        // Searches square rings of cells around p's own cell, k cells out. A p outside the grid is
        // clamped to the border cell, which keeps the stopping test below valid, because the
        // points are then only farther away.
        const int cx = Column(p.x), cy = Row(p.y);
        int best = -1;
        double bestDistance = std::numeric_limits<double>::max();
        const int most = std::max(m_columns, m_rows);
        for (int k = 0; k <= most; ++k) {
            // p may lie at the very edge of its cell, so ring k is only known to be at least k - 1
            // cells away. Stopping at the first hit could miss a nearer point in the next ring.
            if (best >= 0 && (k - 1) * m_cell > bestDistance)
                break;
            for (int y = cy - k; y <= cy + k; ++y) {
                if (y < 0 || y >= m_rows)
                    continue;
                const bool edgeRow = y == cy - k || y == cy + k;
                // The top and bottom rows of the ring are walked cell by cell, the rows between
                // only at their two ends. For k = 2 that is 2 * 5 + 3 * 2 = 16 cells, none seen
                // twice.
                for (int x = cx - k; x <= cx + k; x += edgeRow ? 1 : 2 * k) {
                    if (x >= 0 && x < m_columns)
                        Visit(m_cells[std::size_t(y) * m_columns + x], p, alive, best,
                              bestDistance);
                    if (k == 0)
                        break;
                }
            }
        }
        return best;
    }

    // Up to count points nearest to p, nearest first, other than those skip names.
    template <class Skip> std::vector<int> NearestFew(Point p, int count, Skip&& skip) const {
        std::vector<std::pair<double, int>> found;
        const int cx = Column(p.x), cy = Row(p.y);
        const int most = std::max(m_columns, m_rows);
        for (int k = 0; k <= most; ++k) {
            // found is sorted and cut to count after each ring, so its last entry is the worst one
            // kept. With fewer than count entries the search goes on through the whole grid.
            if (static_cast<int>(found.size()) >= count && (k - 1) * m_cell > found.back().first)
                break;
            for (int y = cy - k; y <= cy + k; ++y) {
                if (y < 0 || y >= m_rows)
                    continue;
                const bool edgeRow = y == cy - k || y == cy + k;
                for (int x = cx - k; x <= cx + k; x += edgeRow ? 1 : 2 * k) {
                    if (x >= 0 && x < m_columns) {
                        for (const int i : m_cells[std::size_t(y) * m_columns + x]) {
                            if (skip(i))
                                continue;
                            found.emplace_back(distance(p.x, p.y, m_points[i].x, m_points[i].y), i);
                        }
                    }
                    if (k == 0)
                        break;
                }
            }
            // Pairs compare by distance and then by index, so equal distances come out in a fixed
            // order.
            std::sort(found.begin(), found.end());
            if (static_cast<int>(found.size()) > count)
                found.resize(count);
        }
        std::vector<int> result;
        for (const auto& entry : found)
            result.push_back(entry.second);
        return result;
    }

private:
    int Column(double x) const {
        return std::clamp(static_cast<int>((x - m_minX) / m_cell), 0, m_columns - 1);
    }
    int Row(double y) const {
        return std::clamp(static_cast<int>((y - m_minY) / m_cell), 0, m_rows - 1);
    }
    std::size_t CellOf(Point p) const { return std::size_t(Row(p.y)) * m_columns + Column(p.x); }

    template <class Alive>
    void Visit(std::vector<int>& cell, Point p, Alive& alive, int& best, double& bestDistance) {
        for (std::size_t n = 0; n < cell.size();) {
            const int i = cell[n];
            if (!alive(i)) {
                // The last entry fills the gap and n stays put, so that the entry moved here is
                // tested next. Removal is permanent, so alive must not turn true again for a point
                // it once refused.
                cell[n] = cell.back();
                cell.pop_back();
                continue;
            }
            const double d = distance(p.x, p.y, m_points[i].x, m_points[i].y);
            // Removals shuffle a cell's entries; giving ties to the lower index keeps the result
            // independent of their order.
            if (d < bestDistance || (d == bestDistance && i < best)) {
                best = i;
                bestDistance = d;
            }
            ++n;
        }
    }

    // A reference, not a copy: the vector must outlive the grid and keep its indices.
    const std::vector<Point>& m_points;
    double m_cell;
    double m_minX = 0, m_minY = 0;
    int m_columns = 1, m_rows = 1;
    std::vector<std::vector<int>> m_cells;
};

} // namespace

// Unit 0 points up and units count clockwise, hence sine for x and cosine for y. With 48 units,
// unit 12 is a quarter turn: x is the radius and y is 0.
double StrokeGeometry::Angle(int unit) const {
    return static_cast<double>(2 * unit) * std::numbers::pi / units;
}

double StrokeGeometry::X(GridPoint p) const {
    return Radius(p) * std::sin(Angle(p.unit));
}

double StrokeGeometry::Y(GridPoint p) const {
    return Radius(p) * std::cos(Angle(p.unit));
}

double StrokeGeometry::Distance(GridPoint a, GridPoint b) const {
    return distance(X(a), Y(a), X(b), Y(b));
}

StrokeGeometry GeometryOf(const CMaze& maze) {
    return {static_cast<double>(RingWidth(maze)), maze.m_nUnits};
}

void OrderStrokes(std::vector<WallStroke>& strokes, const StrokeGeometry& geometry, double startX,
                  double startY) {
    const int n = static_cast<int>(strokes.size());
    if (n == 0)
        return;
    // Endpoint 2i is stroke i's first point, 2i + 1 its last.
    std::vector<Point> ends(2 * std::size_t(n));
    // Only the strokes' first points are measured, which is enough because extent just sets the
    // cell size; the grid works out its own bounds.
    double extent = 1;
    for (int i = 0; i < n; ++i) {
        const GridPoint a = strokes[i].from, b = strokes[i].End();
        ends[2 * i] = {geometry.X(a), geometry.Y(a)};
        ends[2 * i + 1] = {geometry.X(b), geometry.Y(b)};
        extent = std::max({extent, std::abs(ends[2 * i].x), std::abs(ends[2 * i].y)});
    }
    const auto cellFor = [extent](int count) {
        // Splits a square of side 2 * extent into about count cells: extent 400 and 100 strokes
        // give 800 / 10 = 80. The size affects speed, not which point is found.
        return std::max(1.0, 2 * extent / std::sqrt(static_cast<double>(std::max(count, 1))));
    };
    EndpointGrid grid(ends, cellFor(n));

    // Nearest neighbour: from where the pen stands to the nearest end of a stroke not drawn
    // yet, which is drawn from that end.
    std::vector<int> order;
    std::vector<char> reversed(n, 0);
    std::vector<char> taken(n, 0);
    order.reserve(n);
    Point pen{startX, startY};
    // As strokes are taken the grid empties, and a search would cross ever more empty cells:
    // a coarser grid of those left takes over whenever three quarters are gone.
    std::unique_ptr<EndpointGrid> left;
    int leftAtBuild = n;
    for (int k = 0; k < n; ++k) {
        // With 100 strokes the first rebuild comes when 24 are left (24 < 25), the next when 5 are
        // left (5 < 6). At least one stroke remains here, so ids is never the empty list that
        // would mean all points.
        if (n - k < leftAtBuild / 4) {
            std::vector<int> ids;
            for (int e = 0; e < 2 * n; ++e) {
                if (!taken[e / 2])
                    ids.push_back(e);
            }
            leftAtBuild = n - k;
            left = std::make_unique<EndpointGrid>(ends, cellFor(leftAtBuild), ids);
        }
        EndpointGrid& search = left ? *left : grid;
        // An undrawn stroke still has both its ends in the grid, so the search finds one and end
        // is not -1.
        const int end = search.Nearest(pen, [&](int e) { return !taken[e / 2]; });
        const int i = end / 2;
        taken[i] = 1;
        reversed[i] = end % 2;
        order.push_back(i);
        // The pen comes to rest at the other end: end 7 means stroke 3 drawn backwards, which
        // leaves the pen at endpoint 6.
        pen = ends[reversed[i] ? 2 * i : 2 * i + 1];
    }

    // Then each stroke in turn moves, either way round, to the place between two others
    // where it saves the most travel, while that saves anything. A doubly linked tour with
    // node n standing for the pen's start.
    std::vector<int> next(n + 1, -1), prev(n + 1, -1);
    int last = n;
    for (const int i : order) {
        next[last] = i;
        prev[i] = last;
        last = i;
    }
    const Point start{startX, startY};
    const auto first = [&](int i) { return i == n ? start : ends[2 * i + (reversed[i] ? 1 : 0)]; };
    const auto final = [&](int i) { return i == n ? start : ends[2 * i + (reversed[i] ? 0 : 1)]; };
    const auto dist = [](Point a, Point b) { return distance(a.x, a.y, b.x, b.y); };
    // The pen-up distance from a to b. A negative b is the end of the tour, which costs nothing
    // since the pen need not return.
    const auto link = [&](int a, int b) { return b < 0 ? 0.0 : dist(final(a), first(b)); };

    constexpr int kNeighbours = 8;
    // Caps the work: a pass tries at most 2 ends * 8 neighbours * 2 directions = 32 placements for
    // a stroke.
    constexpr int kMostPasses = 12;
    std::vector<std::vector<int>> near(2 * std::size_t(n));
    for (int e = 0; e < 2 * n; ++e)
        near[e] =
            grid.NearestFew(ends[e], kNeighbours, [e](int other) { return other / 2 == e / 2; });

    for (int pass = 0; pass < kMostPasses; ++pass) {
        bool improved = false;
        for (int i = next[n]; i >= 0;) {
            // Read before i moves, so that the sweep goes on from the old place. A stroke moved
            // further along is met again in the same pass.
            const int after = next[i];
            const int p = prev[i];
            // What taking i out saves. If p to i is 5, i to after 7 and p to after 4, that is 5 +
            // 7 - 4 = 8.
            const double removed = link(p, i) + link(i, after) - link(p, after);
            // Just above zero, so that rounding noise does not count as a gain and keep the passes
            // going.
            double bestGain = 1e-9;
            int bestPlace = -1;
            bool bestReversed = false;
            for (int e = 2 * i; e <= 2 * i + 1; ++e) {
                for (const int q : near[e]) {
                    const int t = q / 2;
                    // Put i after the stroke that ends at q, or before the one that starts there.
                    const bool qIsEnd = (q % 2 == 1) != bool(reversed[t]);
                    const int u = qIsEnd ? t : prev[t];
                    // After itself or after p is where i already stands, so a stroke is turned
                    // round only together with a move.
                    if (u == i || u == p || u < 0)
                        continue;
                    const int v = next[u];
                    if (v == i)
                        continue;
                    for (const bool flip : {false, true}) {
                        const Point in = flip ? final(i) : first(i);
                        const Point out = flip ? first(i) : final(i);
                        const double added =
                            dist(final(u), in) + (v < 0 ? 0.0 : dist(out, first(v))) - link(u, v);
                        // The two parts add up exactly because u is neither i nor p: the link from
                        // u to v is not one that taking i out changes.
                        const double gain = removed - added;
                        if (gain > bestGain) {
                            bestGain = gain;
                            bestPlace = u;
                            // flip is relative to the present direction, while reversed is
                            // relative to the stroke as given; flipping a reversed stroke makes it
                            // run forward again.
                            bestReversed = flip != bool(reversed[i]);
                        }
                    }
                }
            }
            if (bestPlace >= 0) {
                // Closes the gap first, then opens the new place. p may be node n, in which case
                // after becomes the first stroke of the tour.
                next[p] = after;
                if (after >= 0)
                    prev[after] = p;
                const int v = next[bestPlace];
                next[bestPlace] = i;
                prev[i] = bestPlace;
                next[i] = v;
                if (v >= 0)
                    prev[v] = i;
                reversed[i] = bestReversed;
                improved = true;
            }
            i = after;
        }
        if (!improved)
            break;
    }

    std::vector<WallStroke> sorted;
    sorted.reserve(n);
    // The tour holds each stroke once, so none is read after it has been moved from. Node n only
    // supplies the start.
    for (int i = next[n]; i >= 0; i = next[i]) {
        if (reversed[i])
            strokes[i].Reverse();
        sorted.push_back(std::move(strokes[i]));
    }
    strokes = std::move(sorted);
}

// Counts only the gaps between strokes, not the way from the pen's start to the first one. An
// empty list or a single stroke gives 0.
double PenUpTravel(const std::vector<WallStroke>& strokes, const StrokeGeometry& geometry) {
    double travel = 0;
    for (std::size_t i = 1; i < strokes.size(); ++i)
        travel += geometry.Distance(strokes[i - 1].End(), strokes[i].from);
    return travel;
}
