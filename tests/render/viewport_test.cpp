/*
 * Checks how Viewport turns a maze's size, a client size and a zoom level into a mapping from
 * logical to device coordinates. The tests build a view through viewOf, change it with ZoomAt, Pan
 * or SetClient, then read either the view's own conversions or the mapping that Apply leaves in a
 * RecordingDC; nothing is drawn. At Fit the mapping must equal classicMapping's exactly, while a
 * point that should stay put under zooming or resizing may move by half a pixel.
 */
#include "viewport.h"

#include "mazedrawing.h"
#include "recordingdc.h"

#include "maze.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The window's mapping before it could zoom: the square isotropically on the client area.
void classicMapping(CDC* dc, int side, int width, int height) {
    dc->SetMapMode(MM_ISOTROPIC);
    // In an isotropic mapping the window extent goes in before the viewport extent, because
    // setting the latter shrinks it to equal scales. A side of 700 on 1920 by 1080 ends with a
    // viewport extent of 1080 by -1080; the minus sign makes logical y grow upward.
    dc->SetWindowExt(side, side);
    dc->SetViewportExt(width, -height);
    dc->SetViewportOrg(width / 2, height / 2);
}

Viewport viewOf(int side, int ringWidth, int width, int height) {
    Viewport view;
    view.SetMaze(side, ringWidth);
    view.SetClient(width, height);
    return view;
}

double ringPixels(const Viewport& view, int ringWidth) {
    RecordingDC dc;
    view.Apply(&dc);
    return dc.ScaleX() * ringWidth;
}

} // namespace

TEST(Viewport, FitIsTheClassicMappingAndScalesAlikeEveryWay) {
    for (const int side : {700, 2880, 120360}) {
        // The sizes run from a single pixel up and take in both tall and wide windows, so either
        // dimension gets to be the one that limits the square.
        for (int width = 1; width < 2200; width += 37) {
            for (int height = 1; height < 1300; height += 29) {
                const Viewport view = viewOf(side, 60, width, height);
                RecordingDC fit, classic;
                view.Apply(&fit);
                classicMapping(&classic, side, width, height);
                ASSERT_EQ(fit.GetViewportExt(), classic.GetViewportExt()) << width << "x" << height;
                ASSERT_EQ(fit.GetViewportOrg(), classic.GetViewportOrg());
                ASSERT_EQ(fit.GetWindowExt(), classic.GetWindowExt());
                // A picture of part of the view is drawn at the same scale.
                ASSERT_EQ(classic.GetViewportExt().cx, -classic.GetViewportExt().cy);
                // ApplyAt is given another origin, so only the scales are compared here.
                RecordingDC part;
                view.ApplyAt(&part, CPoint{-256, 512});
                ASSERT_EQ(part.ScaleX(), classic.ScaleX());
                ASSERT_EQ(part.ScaleY(), classic.ScaleY());
            }
        }
    }
}

TEST(Viewport, ZoomRunsInStepsOfRootTwoToAboutAHundredPixelsARing) {
    const struct {
        int cellRings;
        int width, height;
    } cases[] = {
        {20, 1920, 1080}, {100, 1920, 1080}, {1000, 1920, 1080}, {4, 640, 480}, {1, 300, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cellRings);
        CMaze maze;
        maze.SetRings(c.cellRings);
        Viewport view = viewOf(MazeSide(maze), RingWidth(maze), c.width, c.height);
        double previous = ringPixels(view, RingWidth(maze));
        while (view.CanZoomIn()) {
            ASSERT_TRUE(view.ZoomAt(1, c.width / 2.0, c.height / 2.0));
            const double now = ringPixels(view, RingWidth(maze));
            // The ratio is only near the root of two because extents are whole pixels.
            EXPECT_NEAR(now / previous, std::sqrt(2.0), 0.01);
            previous = now;
        }
        EXPECT_FALSE(view.ZoomAt(1, 0, 0));
        // The last level may fall on either side of the limit, by less than one step. With a side
        // of 120360 and rings of 60 on a height of 1080, a ring is 0.54 pixels at Fit and about 97
        // after fifteen steps.
        EXPECT_GT(previous, Viewport::MOST_RING_PIXELS / std::sqrt(2.0) - 1);
        EXPECT_LT(previous, Viewport::MOST_RING_PIXELS * std::sqrt(2.0));
        // Back out: level 0 is Fit again.
        EXPECT_TRUE(view.ZoomAt(-100, 3, 3));
        // Asking for far more steps out than there are stops at level 0, and still counts as a
        // change because the view was zoomed in.
        EXPECT_TRUE(view.IsFit());
        EXPECT_EQ(view.Origin(), (CPoint{c.width / 2, c.height / 2}));
    }
    // A ring already wider than a hundred pixels at Fit leaves nothing to zoom.
    EXPECT_EQ(viewOf(700, 87, 1920, 1080).MaxLevel(), 0);
    // 1,000 rings: a ring is about half a pixel at Fit, so fifteen steps.
    EXPECT_EQ(viewOf(120360, 60, 1920, 1080).MaxLevel(), 15);
}

TEST(Viewport, ZoomingKeepsThePointUnderThePointer) {
    const struct {
        int side, ringWidth, steps;
        double x, y;
    } cases[] = {{700, 15, 1, 960, 540},          {700, 15, 3, 700, 300},
                 {120360, 60, 5, 1000, 600},      {120360, 60, 15, 1100, 400},
                 {120360, 60, 15, 955.5, 541.25}, {2880, 60, 6, 800, 700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        Viewport view = viewOf(c.side, c.ringWidth, 1920, 1080);
        // The logical point is read before zooming, as the same device position stands for another
        // point afterwards unless the zoom holds it. For the second case the origin's x must go
        // from 960 to about 700 + 260 * 2.83 = 1435, within the limit of 1527, half the extent.
        const double lx = view.ToLogicalX(c.x), ly = view.ToLogicalY(c.y);
        ASSERT_TRUE(view.ZoomAt(c.steps, c.x, c.y));
        EXPECT_NEAR(view.ToDeviceX(lx), c.x, 0.5);
        EXPECT_NEAR(view.ToDeviceY(ly), c.y, 0.5);
        // And one step back out keeps it too, where the square still reaches well past the
        // view's edges.
        const double mx = view.ToLogicalX(c.x + 10), my = view.ToLogicalY(c.y - 10);
        // Near the square's edge the limits on the origin win over keeping the point. Above 7680
        // pixels a step out still leaves over 5400, so they stay out of play; six steps from 1080
        // give 8640 and qualify.
        if (view.Extent() > 4 * 1920) {
            ASSERT_TRUE(view.ZoomAt(-1, c.x + 10, c.y - 10));
            EXPECT_NEAR(view.ToDeviceX(mx), c.x + 10, 0.5);
            EXPECT_NEAR(view.ToDeviceY(my), c.y - 10, 0.5);
        }
    }
}

TEST(Viewport, PanningStopsWhereTheSquareWouldLeaveTheView) {
    Viewport view = viewOf(120360, 60, 1920, 1080);
    EXPECT_FALSE(view.Pan(100, 0)); // nothing to pan at Fit
    view.ZoomAt(4, 960, 540);
    const int extent = view.Extent();
    EXPECT_EQ(extent, 1080 * 4);
    EXPECT_TRUE(view.Pan(-300, 200));
    EXPECT_EQ(view.Origin(), (CPoint{660, 740}));
    view.Pan(-100000, -100000);
    // A pan that goes too far is cut to the limit rather than refused. With an extent of 4320 the
    // origin's x may run from 1920 - 2160 = -240 to 2160, which keeps the client covered.
    EXPECT_EQ(view.Origin(), (CPoint{1920 - extent / 2, 1080 - extent / 2}));
    view.Pan(100000, 100000);
    EXPECT_EQ(view.Origin(), (CPoint{extent / 2, extent / 2}));
    EXPECT_FALSE(view.Pan(5, 5));
    // A wider window than the square: it stays in the middle across.
    Viewport wide = viewOf(700, 15, 3000, 500);
    // One step makes the square about 707 pixels: taller than the client's 500, but far narrower
    // than its 3000.
    wide.ZoomAt(1, 1500, 250);
    EXPECT_EQ(wide.Origin().x, 1500);
    wide.Pan(400, 0);
    EXPECT_EQ(wide.Origin().x, 1500);
}

TEST(Viewport, ResizingAZoomedViewKeepsItsMiddleAndFitStaysFit) {
    Viewport view = viewOf(120360, 60, 1920, 1080);
    view.ZoomAt(8, 1200, 300);
    const double mx = view.ToLogicalX(960), my = view.ToLogicalY(540);
    // The level is kept while the Fit size under it changes, so the scale changes too; the logical
    // point at the old middle, (960, 540), has to land on the new one, (800, 450).
    view.SetClient(1600, 900);
    EXPECT_EQ(view.Level(), 8);
    EXPECT_NEAR(view.ToDeviceX(mx), 800, 0.5);
    EXPECT_NEAR(view.ToDeviceY(my), 450, 0.5);

    Viewport fit = viewOf(700, 15, 1920, 1080);
    // Odd sizes check that the halves are rounded as classicMapping rounds them, to (400, 301).
    fit.SetClient(801, 603);
    RecordingDC a, b;
    fit.Apply(&a);
    classicMapping(&b, 700, 801, 603);
    EXPECT_EQ(a.GetViewportExt(), b.GetViewportExt());
    EXPECT_EQ(a.GetViewportOrg(), b.GetViewportOrg());
}
