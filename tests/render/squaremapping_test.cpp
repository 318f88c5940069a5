#include "squaremapping.h"

#include "recordingdc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct SquareCase {
    int logical;
    CSize ext;
    CPoint centre;
    // Where the logical corner (side / 2, side / 2) lands.
    double cornerX;
    double cornerY;
};

} // namespace

TEST(MapLogicalSquare, PutsTheSquareCentredOnTheDeviceRectangleWithEqualScales) {
    const SquareCase cases[] = {
        {700, {700, 700}, {350, 350}, 700, 700},   // one pixel a unit, y downward
        {700, {700, -700}, {350, 350}, 700, 0},    // y upward
        {700, {1400, -1400}, {700, 700}, 1400, 0}, // twice as large
        {700, {1000, -500}, {500, 250}, 750, 0},   // the shorter side decides
        {2400, {600, -600}, {-100, 300}, 200, 0},  // a large maze's square, off the origin
        {700, {300, 900}, {150, 450}, 300, 600},   // a tall rectangle, y downward
    };
    for (const SquareCase& c : cases) {
        RecordingDC dc;
        MapLogicalSquare(&dc, c.logical, c.ext, c.centre);
        const double half = c.logical / 2.0;
        EXPECT_EQ(dc.GetMapMode(), MM_ISOTROPIC);
        EXPECT_DOUBLE_EQ(dc.LogicalToDeviceX(0), c.centre.x) << c.logical << ' ' << c.ext.cx;
        EXPECT_DOUBLE_EQ(dc.LogicalToDeviceY(0), c.centre.y) << c.logical << ' ' << c.ext.cy;
        EXPECT_DOUBLE_EQ(dc.LogicalToDeviceX(half), c.cornerX) << c.logical << ' ' << c.ext.cx;
        EXPECT_DOUBLE_EQ(dc.LogicalToDeviceY(half), c.cornerY) << c.logical << ' ' << c.ext.cy;
        EXPECT_DOUBLE_EQ(std::abs(dc.ScaleX()), std::abs(dc.ScaleY()));
    }
}

TEST(MapLogicalSquare, KeepsTheWindowOriginThatMovesTheCentre) {
    RecordingDC dc;
    dc.SetWindowOrg(-30, 40);
    MapLogicalSquare(&dc, 700, {700, -700}, {350, 350});
    EXPECT_EQ(dc.GetWindowOrg().x, -30);
    EXPECT_EQ(dc.GetWindowOrg().y, 40);
    EXPECT_DOUBLE_EQ(dc.LogicalToDeviceX(-30), 350);
    EXPECT_DOUBLE_EQ(dc.LogicalToDeviceY(40), 350);
}
