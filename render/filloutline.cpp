/*
 * Turns a set of polygons into the loops around them by cancelling edges that run both ways. The
 * first pass matches every edge against the open ones in a hash map; the second sorts the
 * survivors by starting corner and walks from edge to edge until each loop closes. Cancelling
 * needs neighbours that go round the same way and share both end points of an edge exactly.
 */
#include "filloutline.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace {

// The casts to 32 bits keep a negative y from spreading its sign over x: (1, -1) gives 00000001
// FFFFFFFF in hex.
std::uint64_t keyOf(CPoint p) {
    return (std::uint64_t{static_cast<std::uint32_t>(p.x)} << 32) | static_cast<std::uint32_t>(p.y);
}

struct EdgeKey {
    std::uint64_t from;
    std::uint64_t to;
    friend bool operator==(const EdgeKey&, const EdgeKey&) = default;
};

struct EdgeKeyHash {
    std::size_t operator()(const EdgeKey& edge) const {
        // Multiplying from first makes the hash depend on direction; a plain XOR would give an
        // edge and its reverse the same value.
        return std::hash<std::uint64_t>()(edge.from * 0x9E3779B97F4A7C15ull ^ edge.to);
    }
};

// An edge of an outline by the corner it leaves from.
struct Leaving {
    std::uint64_t corner;
    std::size_t edge;
    friend bool operator<(const Leaving& x, const Leaving& y) {
        return x.corner != y.corner ? x.corner < y.corner : x.edge < y.edge;
    }
};

} // namespace

bool FillOutline(const std::vector<CPoint>& points, const std::vector<std::size_t>& starts,
                 std::vector<CPoint>& loopPoints, std::vector<std::size_t>& loopStarts) {
    struct Edge {
        CPoint from;
        CPoint to;
        bool gone = false;
    };
    std::vector<Edge> edges;
    edges.reserve(points.size());
    // The edges not yet met by one the other way, and where they are in edges.
    std::unordered_map<EdgeKey, std::size_t, EdgeKeyHash> open;
    open.reserve(points.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t first = starts[i];
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : points.size();
        for (std::size_t k = first; k < end; ++k) {
            const CPoint a = points[k];
            const CPoint b = points[k + 1 < end ? k + 1 : first];
            // A repeated point, such as a last point equal to the first, adds no edge.
            if (a == b)
                continue;
            const auto back = open.find(EdgeKey{keyOf(b), keyOf(a)});
            if (back != open.end()) {
                // Edges are marked and not erased, since open refers to them by index. Unit
                // squares side by side lose their common edge from both, leaving six edges and one
                // loop of six points.
                edges[back->second].gone = true;
                open.erase(back);
                continue;
            }
            open.try_emplace(EdgeKey{keyOf(a), keyOf(b)}, edges.size());
            edges.push_back(Edge{a, b});
        }
    }
    // The edges left by the corner they leave from, so that a loop finds its way on.
    std::vector<Leaving> leaving;
    for (std::size_t i = 0; i < edges.size(); ++i)
        if (!edges[i].gone)
            leaving.push_back(Leaving{keyOf(edges[i].from), i});
    std::sort(leaving.begin(), leaving.end());
    std::vector<char> used(leaving.size());
    loopPoints.clear();
    loopStarts.clear();
    for (std::size_t s = 0; s < leaving.size(); ++s) {
        if (used[s])
            continue;
        loopStarts.push_back(loopPoints.size());
        const CPoint start = edges[leaving[s].edge].from;
        for (std::size_t at = s;;) {
            used[at] = 1;
            const Edge& edge = edges[leaving[at].edge];
            loopPoints.push_back(edge.from);
            if (edge.to == start)
                break;
            // As many edges leave each corner as arrive at it, so one is always left to go on.
            const std::uint64_t corner = keyOf(edge.to);
            // Edge 0 sorts first within a corner, so this finds the corner's first entry; the loop
            // below then steps over those already used.
            auto next = std::lower_bound(leaving.begin(), leaving.end(), Leaving{corner, 0});
            while (next != leaving.end() && next->corner == corner &&
                   used[static_cast<std::size_t>(next - leaving.begin())])
                ++next;
            if (next == leaving.end() || next->corner != corner)
                return false;
            at = static_cast<std::size_t>(next - leaving.begin());
        }
    }
    return true;
}

std::size_t LongestLoop(const std::vector<std::size_t>& starts, std::size_t points) {
    std::size_t longest = 0;
    // The last loop ends at points, and with no loops the result is 0.
    for (std::size_t i = 0; i < starts.size(); ++i)
        longest = std::max(longest, (i + 1 < starts.size() ? starts[i + 1] : points) - starts[i]);
    return longest;
}
