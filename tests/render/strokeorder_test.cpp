/*
 * Checks that OrderStrokes rearranges and turns strokes so the pen moves little between them,
 * beginning at the end nearest a given position. Arcs on one circle have a known best order, so
 * the exact travel and first point can be compared; an empty list and a lone stroke cover the
 * small cases.
 */
#include "strokeorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

// Counted in half ring widths: with rings 10 wide the radius is 20 * 10 / 2 = 100.
constexpr int kHalf = 20;
constexpr int kArcs = 12;

// Twelve arcs of 8 units round one circle, 2 units apart, from unit 0 to unit 118, handed over
// out of order and some of them the other way round.
std::vector<WallStroke> scrambledArcs() {
    std::vector<WallStroke> arcs;
    for (const int k : {7, 2, 11, 0, 5, 9, 3, 10, 1, 6, 8, 4}) {
        WallStroke arc{{kHalf, 10 * k}, {{{kHalf, 10 * k + 8}, 8}}};
        if (k % 3 == 0)
            arc.Reverse();
        arcs.push_back(arc);
    }
    return arcs;
}

// Pairs each arc's ends in the direction of positive sweep, so an arc compares equal after
// reversal: 8 to 0 still gives {0, 8}.
std::set<std::pair<int, int>> arcUnits(const std::vector<WallStroke>& strokes) {
    std::set<std::pair<int, int>> units;
    for (const WallStroke& s : strokes) {
        const int a = s.from.unit, b = s.End().unit;
        units.insert(s.steps.front().sweep > 0 ? std::pair{a, b} : std::pair{b, a});
    }
    return units;
}

} // namespace

TEST(OrderStrokes, DrawsScrambledArcsRoundTheCircleAcrossTheSmallGapsOnly) {
    const StrokeGeometry geometry{10, 128};
    const double gap = geometry.Distance({kHalf, 8}, {kHalf, 10});
    struct Case {
        double startX, startY;
        GridPoint first;
    };
    // The pen's start picks which way round: from near unit 0 clockwise, from near unit 118
    // the other way.
    const double r = kHalf * geometry.ringWidth / 2;
    const Case cases[] = {
        {geometry.X({kHalf, 0}), 2 * r, {kHalf, 0}},
        {geometry.X({kHalf, 118}) * 2, geometry.Y({kHalf, 118}) * 2, {kHalf, 118}},
    };
    for (const Case& c : cases) {
        std::vector<WallStroke> strokes = scrambledArcs();
        OrderStrokes(strokes, geometry, c.startX, c.startY);
        ASSERT_EQ(strokes.size(), std::size_t(kArcs));
        EXPECT_EQ(arcUnits(strokes), arcUnits(scrambledArcs()));
        // Eleven gaps of 2 units; the approach from the pen's start is not counted, and crossing
        // the 10 units from 118 round to 0 would exceed the sum.
        EXPECT_NEAR(PenUpTravel(strokes, geometry), (kArcs - 1) * gap, 1e-9);
        EXPECT_EQ(strokes.front().from, c.first);
    }
}

TEST(OrderStrokes, DrawsALoneStrokeFromItsEndNearerThePen) {
    const StrokeGeometry geometry{10, 128};
    std::vector<WallStroke> none;
    OrderStrokes(none, geometry, 0, 0);
    EXPECT_TRUE(none.empty());

    const WallStroke stroke{{4, 10}, {{{4, 14}, 4}, {{6, 14}, 0}}};
    // With the pen at {6, 14} the stroke has to come back reversed.
    for (const GridPoint pen : {stroke.from, stroke.End()}) {
        std::vector<WallStroke> one{stroke};
        OrderStrokes(one, geometry, geometry.X(pen), geometry.Y(pen));
        ASSERT_EQ(one.size(), 1u);
        EXPECT_EQ(one.front().from, pen);
        EXPECT_EQ(PenUpTravel(one, geometry), 0);
    }
}
