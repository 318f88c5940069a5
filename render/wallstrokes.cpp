#include "wallstrokes.h"

#include "mazedrawing.h"

#include "maze.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

namespace {

// An edge of the wall graph between two vertices; an arc runs sweep units clockwise from a
// to b, a straight line has sweep 0.
struct Edge {
    int a;
    int b;
    int sweep;
};

// The walls as a graph whose vertices are the grid points where walls end, meet or turn.
class WallGraph {
public:
    explicit WallGraph(const CMaze& maze);

    std::vector<WallStroke> Trails();

private:
    std::int64_t Key(GridPoint p) const { return std::int64_t(p.half) * m_units + p.unit; }
    GridPoint PointOf(int vertex) const {
        return {static_cast<int>(m_keys[vertex] / m_units),
                static_cast<int>(m_keys[vertex] % m_units)};
    }
    int Vertex(GridPoint p) const {
        return static_cast<int>(std::lower_bound(m_keys.begin(), m_keys.end(), Key(p)) -
                                m_keys.begin());
    }
    void AddArc(int half, int unit, int sweep) {
        m_pending.push_back({{half, unit}, {half, (unit + sweep) % m_units}, sweep});
    }
    void AddLine(GridPoint from, GridPoint to) { m_pending.push_back({from, to, 0}); }
    void Build();

    // A walk from vertex over unused edges until none is left at its end, keeping straight
    // on where it can; each edge is given as the edge's index and whether it is walked b to a.
    std::vector<std::pair<int, bool>> Walk(int vertex);

    struct PendingEdge {
        GridPoint from;
        GridPoint to;
        int sweep;
    };
    int m_units;
    std::vector<PendingEdge> m_pending;
    std::vector<std::int64_t> m_keys;
    std::vector<Edge> m_edges;
    std::vector<int> m_adjacencyStart;
    std::vector<int> m_adjacency;
    std::vector<int> m_degree; // unused edges at each vertex
    std::vector<char> m_used;
};

WallGraph::WallGraph(const CMaze& maze) : m_units(maze.m_nUnits) {
    const int units = maze.m_nUnits;
    const int rings = maze.m_nRings;
    const bool classic = IsClassicMaze(maze);
    // The same walls as DrawMaze draws: every unit of a classic maze; a large maze's inner
    // walls by half spans of the ring inside and its radial walls on each cell's first unit.
    for (int r = classic ? 0 : 1; r < rings; ++r) {
        const int step = classic ? 1 : std::max(1, maze.m_nSpan[r - 1] / 2);
        for (int j = 0; j < units; j += step) {
            if (maze.HasWallIn(j, r))
                AddArc(2 * r, j, step);
        }
        const int radialStep = classic ? 1 : maze.m_nSpan[r];
        for (int j = 0; j < units; j += radialStep) {
            if (maze.HasWallCCW(j, r))
                AddLine({2 * r, j}, {2 * r + 2, j});
        }
    }
    const int boundary = 2 * (rings - 1);
    const int exitSpan = maze.m_nSpan[rings - 1];
    AddLine({boundary, 0}, {boundary + 1, 0});
    AddLine({boundary, exitSpan % units}, {boundary + 1, exitSpan % units});
    Build();
}

void WallGraph::Build() {
    m_keys.reserve(2 * m_pending.size());
    for (const PendingEdge& e : m_pending) {
        m_keys.push_back(Key(e.from));
        m_keys.push_back(Key(e.to));
    }
    std::sort(m_keys.begin(), m_keys.end());
    m_keys.erase(std::unique(m_keys.begin(), m_keys.end()), m_keys.end());
    m_edges.reserve(m_pending.size());
    m_degree.assign(m_keys.size(), 0);
    for (const PendingEdge& e : m_pending) {
        const Edge edge{Vertex(e.from), Vertex(e.to), e.sweep};
        m_edges.push_back(edge);
        ++m_degree[edge.a];
        ++m_degree[edge.b];
    }
    m_pending.clear();
    m_pending.shrink_to_fit();
    m_adjacencyStart.assign(m_keys.size() + 1, 0);
    for (std::size_t v = 0; v < m_keys.size(); ++v)
        m_adjacencyStart[v + 1] = m_adjacencyStart[v] + m_degree[v];
    m_adjacency.assign(m_adjacencyStart.back(), 0);
    std::vector<int> fill(m_adjacencyStart.begin(), m_adjacencyStart.end() - 1);
    for (std::size_t i = 0; i < m_edges.size(); ++i) {
        m_adjacency[fill[m_edges[i].a]++] = static_cast<int>(i);
        m_adjacency[fill[m_edges[i].b]++] = static_cast<int>(i);
    }
    m_used.assign(m_edges.size(), 0);
}

std::vector<std::pair<int, bool>> WallGraph::Walk(int vertex) {
    std::vector<std::pair<int, bool>> walk;
    int lastSweepSign = 0;
    bool lastWasLine = false;
    bool lastOutward = false;
    while (m_degree[vertex] > 0) {
        int chosen = -1;
        bool chosenBackward = false;
        for (int k = m_adjacencyStart[vertex]; k < m_adjacencyStart[vertex + 1]; ++k) {
            const int e = m_adjacency[k];
            if (m_used[e])
                continue;
            const Edge& edge = m_edges[e];
            const bool backward = edge.b == vertex && edge.a != vertex;
            const int other = backward ? edge.a : edge.b;
            bool straightOn = false;
            if (!walk.empty()) {
                if (edge.sweep != 0)
                    straightOn = !lastWasLine && (backward ? -1 : 1) == lastSweepSign;
                else
                    straightOn = lastWasLine && (m_keys[other] > m_keys[vertex]) == lastOutward;
            }
            if (chosen < 0 || straightOn) {
                chosen = e;
                chosenBackward = backward;
                if (straightOn)
                    break;
            }
        }
        const Edge& edge = m_edges[chosen];
        m_used[chosen] = 1;
        --m_degree[edge.a];
        --m_degree[edge.b];
        const int next = chosenBackward ? edge.a : edge.b;
        lastWasLine = edge.sweep == 0;
        lastSweepSign = chosenBackward ? -1 : 1;
        lastOutward = m_keys[next] > m_keys[vertex];
        walk.emplace_back(chosen, chosenBackward);
        vertex = next;
    }
    return walk;
}

// Appends a piece to a stroke, running it on from the last step when it continues it.
void appendPiece(WallStroke& stroke, GridPoint to, int sweep, int units) {
    if (!stroke.steps.empty()) {
        StrokeStep& last = stroke.steps.back();
        const GridPoint lastFrom =
            stroke.steps.size() > 1 ? stroke.steps[stroke.steps.size() - 2].to : stroke.from;
        const bool sameArc = sweep != 0 && last.sweep != 0 && last.to.half == to.half &&
                             (sweep > 0) == (last.sweep > 0) &&
                             std::abs(last.sweep + sweep) < units;
        const bool sameLine = sweep == 0 && last.sweep == 0 && last.to.unit == to.unit &&
                              lastFrom.unit == to.unit &&
                              (last.to.half > lastFrom.half) == (to.half > last.to.half);
        if (sameArc || sameLine) {
            last.to = to;
            last.sweep += sweep;
            return;
        }
    }
    stroke.steps.push_back({to, sweep});
}

std::vector<WallStroke> WallGraph::Trails() {
    std::vector<std::vector<std::pair<int, bool>>> walks;
    std::vector<int> walkStart;
    // From every vertex where an odd number of walls ends, a walk ends at another such vertex:
    // as many strokes as the walls need. What is left are closed rounds.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t v = 0; v < m_keys.size(); ++v) {
            while (m_degree[v] > 0 && (pass == 1 || m_degree[v] % 2 == 1)) {
                walks.push_back(Walk(static_cast<int>(v)));
                walkStart.push_back(static_cast<int>(v));
            }
        }
    }
    std::vector<WallStroke> strokes;
    strokes.reserve(walks.size());
    for (std::size_t i = 0; i < walks.size(); ++i) {
        WallStroke stroke;
        stroke.from = PointOf(walkStart[i]);
        for (const auto& [e, backward] : walks[i]) {
            const Edge& edge = m_edges[e];
            const GridPoint to = PointOf(backward ? edge.a : edge.b);
            appendPiece(stroke, to, backward ? -edge.sweep : edge.sweep, m_units);
        }
        if (stroke.steps.size() == 2 && stroke.End() == stroke.from && stroke.steps[0].sweep != 0 &&
            stroke.steps[1].sweep != 0 && stroke.steps[0].to.half == stroke.from.half &&
            std::abs(stroke.steps[0].sweep + stroke.steps[1].sweep) == m_units)
            stroke.circle = true;
        strokes.push_back(std::move(stroke));
    }
    return strokes;
}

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
        m_columns = static_cast<int>((maxX - minX) / cell) + 1;
        m_rows = static_cast<int>((maxY - minY) / cell) + 1;
        m_cells.resize(static_cast<std::size_t>(m_columns) * m_rows);
        for (const int i : members)
            m_cells[CellOf(points[i])].push_back(i);
    }

    // The point nearest to p that accept takes, or -1; points that reject says are gone for
    // good are dropped from the grid.
    template <class Alive> int Nearest(Point p, Alive&& alive) {
        const int cx = Column(p.x), cy = Row(p.y);
        int best = -1;
        double bestDistance = std::numeric_limits<double>::max();
        const int most = std::max(m_columns, m_rows);
        for (int k = 0; k <= most; ++k) {
            if (best >= 0 && (k - 1) * m_cell > bestDistance)
                break;
            for (int y = cy - k; y <= cy + k; ++y) {
                if (y < 0 || y >= m_rows)
                    continue;
                const bool edgeRow = y == cy - k || y == cy + k;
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
                cell[n] = cell.back();
                cell.pop_back();
                continue;
            }
            const double d = distance(p.x, p.y, m_points[i].x, m_points[i].y);
            if (d < bestDistance || (d == bestDistance && i < best)) {
                best = i;
                bestDistance = d;
            }
            ++n;
        }
    }

    const std::vector<Point>& m_points;
    double m_cell;
    double m_minX = 0, m_minY = 0;
    int m_columns = 1, m_rows = 1;
    std::vector<std::vector<int>> m_cells;
};

} // namespace

void WallStroke::Reverse() {
    if (steps.empty())
        return;
    std::vector<StrokeStep> reversed;
    reversed.reserve(steps.size());
    for (std::size_t i = steps.size(); i-- > 0;) {
        const GridPoint to = i > 0 ? steps[i - 1].to : from;
        reversed.push_back({to, -steps[i].sweep});
    }
    from = steps.back().to;
    steps = std::move(reversed);
}

std::vector<WallStroke> JoinWalls(const CMaze& maze) {
    return WallGraph(maze).Trails();
}

double StrokeGeometry::Angle(int unit) const {
    const double pi = 4.0 * std::atan(1.0);
    return static_cast<double>(2 * unit) * pi / units;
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
    double extent = 1;
    for (int i = 0; i < n; ++i) {
        const GridPoint a = strokes[i].from, b = strokes[i].End();
        ends[2 * i] = {geometry.X(a), geometry.Y(a)};
        ends[2 * i + 1] = {geometry.X(b), geometry.Y(b)};
        extent = std::max({extent, std::abs(ends[2 * i].x), std::abs(ends[2 * i].y)});
    }
    const auto cellFor = [extent](int count) {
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
        const int end = search.Nearest(pen, [&](int e) { return !taken[e / 2]; });
        const int i = end / 2;
        taken[i] = 1;
        reversed[i] = end % 2;
        order.push_back(i);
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
    const auto link = [&](int a, int b) { return b < 0 ? 0.0 : dist(final(a), first(b)); };

    constexpr int kNeighbours = 8;
    constexpr int kMostPasses = 12;
    std::vector<std::vector<int>> near(2 * std::size_t(n));
    for (int e = 0; e < 2 * n; ++e)
        near[e] =
            grid.NearestFew(ends[e], kNeighbours, [e](int other) { return other / 2 == e / 2; });

    for (int pass = 0; pass < kMostPasses; ++pass) {
        bool improved = false;
        for (int i = next[n]; i >= 0;) {
            const int after = next[i];
            const int p = prev[i];
            const double removed = link(p, i) + link(i, after) - link(p, after);
            double bestGain = 1e-9;
            int bestPlace = -1;
            bool bestReversed = false;
            for (int e = 2 * i; e <= 2 * i + 1; ++e) {
                for (const int q : near[e]) {
                    const int t = q / 2;
                    // Put i after the stroke that ends at q, or before the one that starts there.
                    const bool qIsEnd = (q % 2 == 1) != bool(reversed[t]);
                    const int u = qIsEnd ? t : prev[t];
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
                        const double gain = removed - added;
                        if (gain > bestGain) {
                            bestGain = gain;
                            bestPlace = u;
                            bestReversed = flip != bool(reversed[i]);
                        }
                    }
                }
            }
            if (bestPlace >= 0) {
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
    for (int i = next[n]; i >= 0; i = next[i]) {
        if (reversed[i])
            strokes[i].Reverse();
        sorted.push_back(std::move(strokes[i]));
    }
    strokes = std::move(sorted);
}

double PenUpTravel(const std::vector<WallStroke>& strokes, const StrokeGeometry& geometry) {
    double travel = 0;
    for (std::size_t i = 1; i < strokes.size(); ++i)
        travel += geometry.Distance(strokes[i - 1].End(), strokes[i].from);
    return travel;
}
