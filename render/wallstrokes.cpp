#include "wallstrokes.h"

#include "wallwalker.h"

#include "maze.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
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
    // The edges are numbered ring by ring, each ring's arcs before its radial walls, and the
    // jambs last: that numbering decides which way a walk turns where it cannot go straight on.
    // A classic maze's walk gives a ring's arcs and radial walls unit by unit, so there the
    // radial walls wait for the end of their ring.
    std::vector<PendingEdge> radials;
    int ring = -1;
    const auto endRing = [&] {
        m_pending.insert(m_pending.end(), radials.begin(), radials.end());
        radials.clear();
    };
    const WallWalker walker(maze);
    walker.Walk([&](const WallPiece& piece) {
        if (piece.ring != ring || piece.kind == WallKind::Jamb) {
            endRing();
            ring = piece.ring;
        }
        const GridPoint from = piece.From();
        GridPoint to = piece.To();
        to.unit %= m_units;
        if (piece.kind == WallKind::Arc)
            m_pending.push_back({from, to, piece.last - piece.first});
        else if (piece.kind == WallKind::Radial && walker.IsClassic())
            radials.push_back({from, to, 0});
        else
            m_pending.push_back({from, to, 0});
    });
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
    return static_cast<double>(2 * unit) * std::numbers::pi / units;
}

double StrokeGeometry::X(GridPoint p) const {
    return Radius(p) * std::sin(Angle(p.unit));
}

double StrokeGeometry::Y(GridPoint p) const {
    return Radius(p) * std::cos(Angle(p.unit));
}

double StrokeGeometry::Distance(GridPoint a, GridPoint b) const {
    return std::hypot(X(a) - X(b), Y(a) - Y(b));
}

StrokeGeometry GeometryOf(const CMaze& maze) {
    return {static_cast<double>(RingWidth(maze)), maze.m_nUnits};
}
