#include "rasterdc.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kOrange = RGB(255, 128, 64);

} // namespace

// Lines at whole coordinates: a 6-wide pen covers exactly three pixels on each side, a 3-wide
// pen one and a half (the outer pixels half), and the ends are round.
TEST(RasterDC, CoversThePenWidthAroundTheSegmentWithRoundEnds) {
    RasterDC dc(40, 40);
    dc.FillSolidRect(0, 0, 40, 40, kWhite);
    CPen wall(PS_SOLID, 6, kOrange);
    CPen path(PS_SOLID, 3, RGB(0, 0, 0));
    dc.SelectObject(&wall);
    dc.MoveTo(10, 10);
    dc.LineTo(30, 10);
    dc.SelectObject(&path);
    dc.MoveTo(10, 30);
    dc.LineTo(30, 30);

    const COLORREF half = RGB(128, 128, 128);
    const struct {
        int x, y;
        COLORREF colour;
    } cases[] = {
        {20, 6, kWhite},        {20, 7, kOrange}, {20, 12, kOrange}, {20, 13, kWhite},
        {8, 10, kOrange},       {6, 10, kWhite},  {31, 10, kOrange}, {33, 10, kWhite},
        {7, 7, kWhite},         {32, 12, kWhite}, {20, 28, half},    {20, 29, RGB(0, 0, 0)},
        {20, 30, RGB(0, 0, 0)}, {20, 31, half},   {20, 32, kWhite},  {20, 27, kWhite},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dc.GetPixel(c.x, c.y), c.colour) << c.x << ',' << c.y;
    EXPECT_EQ(dc.GetPixel(-1, 0), 0u);
    EXPECT_EQ(dc.GetPixel(0, 40), 0u);
}

TEST(RasterDC, DrawsThroughTheMapping) {
    RasterDC dc(100, 100);
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(50, 50);
    dc.SetViewportExt(100, -100);
    dc.SetViewportOrg(50, 50);
    dc.FillSolidRect(-25, -25, 50, 50, kWhite);
    EXPECT_EQ(dc.GetPixel(0, 0), kWhite);
    EXPECT_EQ(dc.GetPixel(99, 99), kWhite);
    CPen pen(PS_SOLID, 3, kOrange); // 6 pixels at twice the scale
    dc.SelectObject(&pen);
    dc.MoveTo(0, 10);
    dc.LineTo(10, 10);
    EXPECT_EQ(dc.GetPixel(60, 27), kOrange); // logical y 10 is device row 30, y upward
    EXPECT_EQ(dc.GetPixel(60, 32), kOrange);
    EXPECT_EQ(dc.GetPixel(60, 26), kWhite);
    EXPECT_EQ(dc.GetPixel(60, 33), kWhite);
}
