#include "generatedmaze.h"
#include "walloutline.h"

#include "mazedrawing.h"
#include "wallstrokes.h"

#include "maze.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

namespace {

bool insideRing(const std::vector<OutlinePoint>& ring, OutlinePoint p) {
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const OutlinePoint& a = ring[i];
        const OutlinePoint& b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool inside(const std::vector<OutlinePolygon>& region, OutlinePoint p) {
    for (const OutlinePolygon& polygon : region) {
        if (!insideRing(polygon.outer, p))
            continue;
        bool inHole = false;
        for (const auto& hole : polygon.holes)
            inHole = inHole || insideRing(hole, p);
        if (!inHole)
            return true;
    }
    return false;
}

double wallWidth(const CMaze& maze) {
    return 6.0 * PenScale(maze);
}

} // namespace

// A perfect maze's walls all hang together and every passage leads out through the exit, so
// the walls are one piece without holes: cut out along its outline it holds together.
TEST(WallOutline, IsOnePieceWithoutHolesCoveringTheWallsAndNoCellCentre) {
    for (const int rings : {4, 20, 40}) {
        for (const std::uint32_t seed : {1u, 99u}) {
            const auto maze = GeneratedMaze(rings, seed);
            const double width = wallWidth(*maze);
            for (const OutlineJoin join : {OutlineJoin::Round, OutlineJoin::Square}) {
                const std::vector<OutlinePolygon> region = WallOutline(*maze, {width, 0.25, join});
                ASSERT_EQ(region.size(), 1u) << rings << ' ' << seed;
                EXPECT_TRUE(region[0].holes.empty()) << rings << ' ' << seed;
                EXPECT_GT(TwiceArea(region[0].outer), 0);

                // The ends and the middle of every wall's centre line are in the region.
                for (const auto& line : WallCentreLines(*maze, 0.25)) {
                    for (const OutlinePoint& p : {line.front(), line[line.size() / 2], line.back()})
                        EXPECT_TRUE(inside(region, p)) << rings << ' ' << p.x << ',' << p.y;
                }
                // No cell's centre is.
                const StrokeGeometry geometry = GeometryOf(*maze);
                const double unitAngle = 2 * std::numbers::pi / maze->m_nUnits;
                for (int r = 2; r <= maze->m_nRings - 2; ++r) {
                    const int span = maze->m_nSpan[r];
                    for (int pos = 0; pos < maze->m_nUnits; pos += span) {
                        const double radius = (r + 0.5) * geometry.ringWidth;
                        const double angle = (pos + span / 2.0) * unitAngle;
                        const OutlinePoint centre{radius * std::sin(angle),
                                                  radius * std::cos(angle)};
                        EXPECT_FALSE(inside(region, centre))
                            << rings << " ring " << r << " pos " << pos;
                    }
                }
            }
        }
    }
}

TEST(WallOutline, KeepsArcsWithinTheToleranceAndIsAsWideAsAsked) {
    const auto maze = GeneratedMaze(30, 4);
    const double width = wallWidth(*maze);
    double length = 0;
    for (const auto& line : WallCentreLines(*maze, 0.05)) {
        for (std::size_t i = 1; i < line.size(); ++i)
            length += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    }
    for (const double tolerance : {0.05, 0.5}) {
        const std::vector<OutlinePolygon> region =
            WallOutline(*maze, {width, tolerance, OutlineJoin::Round});
        ASSERT_EQ(region.size(), 1u);
        // The outer circle's outside edge, all but the exit's jambs half a ring beyond it.
        const StrokeGeometry geometry = GeometryOf(*maze);
        const double outer = (maze->m_nRings - 1) * geometry.ringWidth + width / 2;
        int onCircle = 0, beyond = 0;
        for (const OutlinePoint& p : region[0].outer) {
            const double r = std::hypot(p.x, p.y);
            EXPECT_LE(r, outer + geometry.ringWidth / 2 + 1e-6);
            onCircle += r > outer - tolerance - 1e-6 && r < outer + 1e-6;
            beyond += r > outer + 1e-6;
        }
        EXPECT_GT(onCircle, 100);
        EXPECT_LT(beyond, onCircle / 10);
        // Walls overlap only where they meet: the area is nearly their length times the width.
        const double area = TwiceArea(region[0].outer) / 2;
        EXPECT_GT(area, 0.9 * length * width);
        EXPECT_LT(area, 1.02 * length * width);
    }
}

namespace {

double cross(OutlinePoint o, OutlinePoint a, OutlinePoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool onSegment(OutlinePoint a, OutlinePoint b, OutlinePoint p) {
    return cross(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Whether segments ab and cd have a point in common.
bool meet(OutlinePoint a, OutlinePoint b, OutlinePoint c, OutlinePoint d) {
    const double d1 = cross(c, d, a), d2 = cross(c, d, b);
    const double d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return onSegment(c, d, a) || onSegment(c, d, b) || onSegment(a, b, c) || onSegment(a, b, d);
}

// A ring that neither crosses nor touches itself: its edges meet only at the corners they
// share, and neighbouring edges do not fold back over each other.
bool isSimple(const std::vector<OutlinePoint>& ring) {
    const std::size_t n = ring.size();
    if (n < 3)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        const OutlinePoint a = ring[i], b = ring[(i + 1) % n], c = ring[(i + 2) % n];
        if ((a.x == b.x && a.y == b.y) || onSegment(a, b, c) || onSegment(b, c, a))
            return false;
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            if (meet(a, b, ring[j], ring[(j + 1) % n]))
                return false;
        }
    }
    return true;
}

} // namespace

// A slot narrower than the grid collapses when its points are rounded one by one, and the ring
// folds over itself; snapped as a whole the slot closes and every ring stays simple.
TEST(WallOutline, SnappedToAGridEveryRingStaysSimple) {
    constexpr double kGrid = 0.001;
    const OutlinePolygon slotted{
        {{0, 0}, {10, 0}, {10, 10}, {5.0004, 10}, {5.0004, 5}, {5.0001, 5}, {5.0001, 10}, {0, 10}},
        {{{2, 2}, {2, 3}, {3, 3}, {3, 2}}}};
    ASSERT_TRUE(isSimple(slotted.outer));
    std::vector<OutlinePoint> rounded = slotted.outer;
    for (OutlinePoint& p : rounded)
        p = {std::round(p.x / kGrid) * kGrid, std::round(p.y / kGrid) * kGrid};
    ASSERT_FALSE(isSimple(rounded));

    const std::vector<OutlinePolygon> snapped = SnappedToGrid({slotted}, kGrid);
    ASSERT_EQ(snapped.size(), 1u);
    ASSERT_EQ(snapped[0].holes.size(), 1u);
    EXPECT_GT(TwiceArea(snapped[0].outer), 0);
    EXPECT_LT(TwiceArea(snapped[0].holes[0]), 0);
    EXPECT_NEAR(TwiceArea(snapped[0].outer) / 2, 100, 1e-3);
    for (const auto* ring : {&snapped[0].outer, &snapped[0].holes[0]}) {
        EXPECT_TRUE(isSimple(*ring));
        for (const OutlinePoint& p : *ring) {
            EXPECT_NEAR(p.x / kGrid, std::round(p.x / kGrid), 1e-6);
            EXPECT_NEAR(p.y / kGrid, std::round(p.y / kGrid), 1e-6);
        }
    }
}
