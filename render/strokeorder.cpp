#include "strokeorder.h"

#include "endpointgrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>
#include <memory>
#include <utility>

namespace {

using strokeends::distance;
using strokeends::EndpointGrid;
using strokeends::Point;

// The endpoint ids of a tour's nodes: stroke i runs from endpoint 2i to 2i + 1 unless it is
// reversed. The pen's start is a node too, at a distance of nothing from every stroke, so the
// tour is a cycle; the order begins after it.
class Tour {
public:
    Tour(const std::vector<Point>& ends, const std::vector<int>& order,
         const std::vector<char>& reversed)
        : m_ends(ends), m_n(static_cast<int>(order.size())), m_tour(m_n + 1), m_pos(m_n + 1),
          m_reversed(reversed) {
        m_reversed.push_back(0);
        m_tour[0] = m_n;
        for (int k = 0; k < m_n; ++k)
            m_tour[k + 1] = order[k];
        for (int k = 0; k <= m_n; ++k)
            m_pos[m_tour[k]] = k;
    }

    int Size() const { return m_n + 1; }
    int At(int position) const { return m_tour[position]; }
    int Position(int node) const { return m_pos[node]; }
    bool Reversed(int node) const { return m_reversed[node]; }
    // The endpoint a node is drawn from and to; -1 for the pen's start.
    int First(int node) const { return node == m_n ? -1 : 2 * node + m_reversed[node]; }
    int Last(int node) const { return node == m_n ? -1 : 2 * node + 1 - m_reversed[node]; }
    double D(int a, int b) const {
        if (a < 0 || b < 0)
            return 0;
        return distance(m_ends[a].x, m_ends[a].y, m_ends[b].x, m_ends[b].y);
    }
    // The travel from position k to the next, the last position going round to the first.
    double Link(int k) const { return D(Last(m_tour[k]), First(m_tour[Next(k)])); }
    int Next(int k) const { return k == m_n ? 0 : k + 1; }
    int Prev(int k) const { return k == 0 ? m_n : k - 1; }

    // Reverses the run of positions i .. j (i <= j), turning each stroke in it round.
    void Reverse(int i, int j) {
        for (; i < j; ++i, --j) {
            std::swap(m_tour[i], m_tour[j]);
            m_pos[m_tour[i]] = i;
            m_pos[m_tour[j]] = j;
            m_reversed[m_tour[i]] ^= 1;
            m_reversed[m_tour[j]] ^= 1;
        }
        if (i == j)
            m_reversed[m_tour[i]] ^= 1;
    }

    // Moves the run of positions s .. t to just after position p, outside it.
    void Move(int s, int t, int p) {
        if (p < s) {
            std::rotate(m_tour.begin() + p + 1, m_tour.begin() + s, m_tour.begin() + t + 1);
            Renumber(p + 1, t);
        } else {
            std::rotate(m_tour.begin() + s, m_tour.begin() + t + 1, m_tour.begin() + p + 1);
            Renumber(s, p);
        }
    }

    // The strokes in tour order from the one after the pen's start.
    std::vector<int> Order() const {
        std::vector<int> order;
        order.reserve(m_n);
        for (int k = 1; k <= m_n; ++k)
            order.push_back(m_tour[(m_pos[m_n] + k) % (m_n + 1)]);
        return order;
    }

private:
    void Renumber(int from, int to) {
        for (int k = from; k <= to; ++k)
            m_pos[m_tour[k]] = k;
    }

    const std::vector<Point>& m_ends;
    int m_n;
    std::vector<int> m_tour;
    std::vector<int> m_pos;
    std::vector<char> m_reversed;
};

// Local search over a tour: 2-opt and or-opt moves between the near ends of strokes, each
// node looked at again only when a link of it changed.
class TourImprover {
public:
    TourImprover(Tour& tour, const std::vector<std::vector<int>>& near)
        : m_tour(tour), m_near(near), m_queued(tour.Size(), 0) {}

    // Improves until no move helps or `tries` moves have been weighed.
    void Run(long tries) {
        const int size = m_tour.Size();
        for (int k = 1; k < size; ++k)
            Enqueue(m_tour.At(k));
        while (!m_queue.empty() && m_tries < tries) {
            const int node = m_queue.front();
            m_queue.pop_front();
            m_queued[node] = 0;
            if (Improve(node))
                Enqueue(node);
        }
    }

private:
    static constexpr double kEpsilon = 1e-7;
    static constexpr int kLongestRun = 3;
    // Reversals and moves shift every stroke between their ends, so long ones are left out.
    static constexpr int kLongestReversal = 25000;

    struct Best {
        double gain = kEpsilon;
        enum { NONE, REVERSE, MOVE } kind = NONE;
        int s = 0, t = 0, p = 0;
        bool flip = false;
    };

    void Enqueue(int node) {
        if (node == m_tour.Size() - 1 || m_queued[node])
            return;
        m_queued[node] = 1;
        m_queue.push_back(node);
    }

    void EnqueueAround(int position) {
        Enqueue(m_tour.At(position));
        Enqueue(m_tour.At(m_tour.Next(position)));
    }

    // 2-opt between the links leaving positions a and c: reverse the run a + 1 .. c, or the
    // run c + 1 .. a when c comes first; the pen's start never moves.
    void TryReverse(int a, int c, Best& best) {
        if (a == c)
            return;
        if (a > c)
            std::swap(a, c);
        if (c - a > kLongestReversal)
            return;
        const int an = a + 1, cn = m_tour.Next(c);
        const double gain = m_tour.Link(a) + m_tour.Link(c) -
                            m_tour.D(m_tour.Last(m_tour.At(a)), m_tour.Last(m_tour.At(c))) -
                            m_tour.D(m_tour.First(m_tour.At(an)), m_tour.First(m_tour.At(cn)));
        ++m_tries;
        if (gain > best.gain)
            best = {gain, Best::REVERSE, an, c, 0, false};
    }

    // or-opt: the run s .. t after position p, turned round or not.
    void TryMove(int s, int t, int p, Best& best) {
        const int size = m_tour.Size();
        if (s < 1 || t >= size || (p >= s - 1 && p <= t) || std::abs(p - s) > kLongestReversal)
            return;
        const int ps = s - 1, nt = m_tour.Next(t), np = m_tour.Next(p);
        const int fs = m_tour.First(m_tour.At(s)), lt = m_tour.Last(m_tour.At(t));
        const double removed = m_tour.Link(ps) + m_tour.Link(t) -
                               m_tour.D(m_tour.Last(m_tour.At(ps)), m_tour.First(m_tour.At(nt)));
        const int lp = m_tour.Last(m_tour.At(p)), fnp = m_tour.First(m_tour.At(np));
        const double keep = m_tour.Link(p);
        ++m_tries;
        const double forward = removed - (m_tour.D(lp, fs) + m_tour.D(lt, fnp) - keep);
        if (forward > best.gain)
            best = {forward, Best::MOVE, s, t, p, false};
        const double turned = removed - (m_tour.D(lp, lt) + m_tour.D(fs, fnp) - keep);
        if (turned > best.gain)
            best = {turned, Best::MOVE, s, t, p, true};
    }

    bool Improve(int node) {
        const int k = m_tour.Position(node);
        Best best;
        for (const bool atLast : {true, false}) {
            const int own = atLast ? m_tour.Last(node) : m_tour.First(node);
            for (const int q : m_near[own]) {
                const int other = q / 2;
                const int pc = m_tour.Position(other);
                const bool qIsLast = q == m_tour.Last(other);
                if (atLast) {
                    // This stroke's end next to the other's end: one run reversed between.
                    if (qIsLast)
                        TryReverse(k, pc, best);
                    // Runs ending here moved next to the other stroke.
                    for (int len = 1; len <= kLongestRun; ++len)
                        TryMove(k - len + 1, k, qIsLast ? pc : pc - 1, best);
                } else {
                    if (!qIsLast)
                        TryReverse(m_tour.Prev(k), m_tour.Prev(pc), best);
                    for (int len = 1; len <= kLongestRun; ++len)
                        TryMove(k, k + len - 1, qIsLast ? pc : pc - 1, best);
                }
            }
        }
        if (best.kind == Best::NONE)
            return false;
        if (best.kind == Best::REVERSE) {
            EnqueueAround(best.s - 1);
            EnqueueAround(best.t);
            m_tour.Reverse(best.s, best.t);
        } else {
            EnqueueAround(best.s - 1);
            EnqueueAround(best.t);
            EnqueueAround(best.p);
            if (best.flip)
                m_tour.Reverse(best.s, best.t);
            m_tour.Move(best.s, best.t, best.p);
        }
        return true;
    }

    Tour& m_tour;
    const std::vector<std::vector<int>>& m_near;
    std::vector<char> m_queued;
    std::deque<int> m_queue;
    long m_tries = 0;
};

} // namespace

void OrderStrokes(std::vector<WallStroke>& strokes, const StrokeGeometry& geometry, double startX,
                  double startY) {
    const int n = static_cast<int>(strokes.size());
    if (n == 0)
        return;
    // Endpoint 2i is stroke i's first point, 2i + 1 its last.
    std::vector<Point> ends(2 * strokes.size());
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
    // The near ends of every end.
    constexpr int kNeighbours = 10;
    std::vector<std::vector<int>> near(2 * strokes.size());
    for (int e = 0; e < 2 * n; ++e)
        near[e] =
            grid.NearestFew(ends[e], kNeighbours, [e](int other) { return other / 2 == e / 2; });

    // Greedy links: the shortest moves between near ends first, each end taking one and no
    // loop closed, which leaves chains of strokes.
    std::vector<int> partner(2 * strokes.size(), -1);
    {
        std::vector<std::pair<double, std::pair<int, int>>> candidates;
        for (int e = 0; e < 2 * n; ++e) {
            for (const int f : near[e])
                candidates.push_back({distance(ends[e].x, ends[e].y, ends[f].x, ends[f].y),
                                      {std::min(e, f), std::max(e, f)}});
        }
        std::sort(candidates.begin(), candidates.end());
        std::vector<int> chain(n);
        for (int i = 0; i < n; ++i)
            chain[i] = i;
        const auto root = [&chain](int i) {
            while (chain[i] != i)
                i = chain[i] = chain[chain[i]];
            return i;
        };
        for (const auto& [d, link] : candidates) {
            const auto [e, f] = link;
            if (partner[e] >= 0 || partner[f] >= 0 || root(e / 2) == root(f / 2))
                continue;
            partner[e] = f;
            partner[f] = e;
            chain[root(e / 2)] = root(f / 2);
        }
    }
    // The two free ends of each chain.
    std::vector<int> otherEnd(2 * strokes.size(), -1);
    std::vector<int> free;
    for (int e = 0; e < 2 * n; ++e) {
        if (partner[e] >= 0 || otherEnd[e] >= 0)
            continue;
        int x = e;
        while (partner[x ^ 1] >= 0)
            x = partner[x ^ 1];
        otherEnd[e] = x ^ 1;
        otherEnd[x ^ 1] = e;
        free.push_back(e);
        if ((x ^ 1) != e)
            free.push_back(x ^ 1);
    }

    // The chains in turn, each from its end nearest to where the pen stands.
    std::vector<int> order;
    std::vector<char> reversed(n, 0);
    std::vector<char> taken(2 * strokes.size(), 0);
    order.reserve(n);
    Point pen{startX, startY};
    const int chains = static_cast<int>(free.size() + 1) / 2;
    // As chains are taken the grid empties, and a search would cross ever more empty cells:
    // a coarser grid of those left takes over whenever three quarters are gone.
    std::unique_ptr<EndpointGrid> left;
    int leftAtBuild = 4 * chains + 4;
    for (int k = 0; k < chains; ++k) {
        if (chains - k < leftAtBuild / 4) {
            std::vector<int> ids;
            for (const int e : free) {
                if (!taken[e])
                    ids.push_back(e);
            }
            leftAtBuild = chains - k;
            left = std::make_unique<EndpointGrid>(ends, cellFor(leftAtBuild), ids);
        }
        int e = left->Nearest(pen, [&](int end) { return !taken[end]; });
        taken[e] = taken[otherEnd[e]] = 1;
        pen = ends[otherEnd[e]];
        for (;;) {
            order.push_back(e / 2);
            reversed[e / 2] = e % 2;
            if (partner[e ^ 1] < 0)
                break;
            e = partner[e ^ 1];
        }
    }

    // The travel from the pen's start to the first stroke does not count while the tour is
    // improved; it is chosen afterwards by the way round the tour is drawn.
    Tour tour(ends, order, reversed);
    constexpr long kTriesPerStroke = 400;
    TourImprover(tour, near).Run(kTriesPerStroke * n);
    order = tour.Order();
    for (int i = 0; i < n; ++i)
        reversed[i] = tour.Reversed(i);
    const Point start{startX, startY};
    const auto from = [&](int i, bool back) {
        const Point& p = ends[2 * i + ((reversed[i] != 0) != back ? 1 : 0)];
        return distance(start.x, start.y, p.x, p.y);
    };
    if (from(order.back(), true) < from(order.front(), false)) {
        std::reverse(order.begin(), order.end());
        for (int i = 0; i < n; ++i)
            reversed[i] ^= 1;
    }

    std::vector<WallStroke> sorted;
    sorted.reserve(n);
    for (const int i : order) {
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
