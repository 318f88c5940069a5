#pragma once

// The ends of pen strokes in a grid of square cells, for finding the ones near a point without
// looking at every end: the stroke order links and improves its tour through them.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace strokeends {

inline double distance(double ax, double ay, double bx, double by) {
    const double dx = ax - bx, dy = ay - by;
    return std::sqrt(dx * dx + dy * dy);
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

} // namespace strokeends
