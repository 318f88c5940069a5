/*
 * Keeps the zoom level and the device position of the logical origin for a maze shown in a client
 * area, and converts points between the two. Level 0 is the whole maze fitted and centred; above
 * it the extent grows with the level and the origin is clamped. Changes of level or size read the
 * logical point to hold before they touch the state, then put it back through Place.
 */
#include "viewport.h"

#include "squaremapping.h"

#include <algorithm>
#include <cmath>

namespace {

// A surface that draws nothing: it only works out a mapping.
class MappingOnly : public CDC {
protected:
    void DrawLine(CPoint, CPoint, const CPen&) override {}
};

void applyClassic(CDC* pDC, int side, int width, int height) {
    MapLogicalSquare(pDC, side, {width, -height}, {width / 2, height / 2});
}

} // namespace

void Viewport::SetClient(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == m_nWidth && height == m_nHeight)
        return;
    // The middle must be read while the old size and level still hold, since the scale depends on
    // both.
    const double middleX = ToLogicalX(m_nWidth / 2.0);
    const double middleY = ToLogicalY(m_nHeight / 2.0);
    m_nWidth = width;
    m_nHeight = height;
    // Another size can lower the highest level, as that depends on the fitted extent.
    m_nLevel = std::min(m_nLevel, MaxLevel());
    if (m_nLevel == 0) {
        Fit();
        return;
    }
    m_origin = CPoint{m_nWidth / 2, m_nHeight / 2};
    Place(middleX, middleY, m_nWidth / 2.0, m_nHeight / 2.0);
}

void Viewport::SetMaze(int side, int ringWidth) {
    m_nSide = std::max(1, side);
    m_nRingWidth = std::max(1, ringWidth);
    Fit();
}

// Asks the mapping itself for the extent instead of working it out again, so it agrees with what
// Apply sets at level 0.
int Viewport::FitExtent() const {
    MappingOnly dc;
    applyClassic(&dc, m_nSide, m_nWidth, m_nHeight);
    return std::abs(dc.GetViewportExt().cx);
}

int Viewport::ExtentAt(int level) const {
    const int fit = FitExtent();
    if (level == 0)
        return fit;
    // Two levels double the extent: a fit of 500 gives 707 at level 1 and 1000 at level 2.
    return static_cast<int>(std::lround(fit * std::pow(2.0, level / 2.0)));
}

int Viewport::MaxLevel() const {
    const double ringPixels = static_cast<double>(FitExtent()) * m_nRingWidth / m_nSide;
    if (ringPixels <= 0)
        return 0;
    // The inverse of the growth in ExtentAt: if a ring may grow to 8 times its fitted pixels, the
    // level is 2 * 3 = 6. Rings already larger than the limit give 0, so only the fit remains.
    return std::max(0, static_cast<int>(std::lround(2 * std::log2(MOST_RING_PIXELS / ringPixels))));
}

void Viewport::Fit() {
    m_nLevel = 0;
    MappingOnly dc;
    applyClassic(&dc, m_nSide, m_nWidth, m_nHeight);
    m_origin = dc.GetViewportOrg();
}

int Viewport::Extent() const {
    return ExtentAt(m_nLevel);
}

double Viewport::Scale() const {
    return static_cast<double>(Extent()) / m_nSide;
}

double Viewport::ToDeviceX(double x) const {
    return x * Scale() + m_origin.x;
}

double Viewport::ToDeviceY(double y) const {
    // Logical y runs upward and device y downward, hence the sign.
    return -y * Scale() + m_origin.y;
}

double Viewport::ToLogicalX(double x) const {
    return (x - m_origin.x) / Scale();
}

double Viewport::ToLogicalY(double y) const {
    return (m_origin.y - y) / Scale();
}

void Viewport::OriginRange(int length, int extent, int& lowest, int& highest) {
    if (extent <= length) {
        lowest = highest = length / 2;
        return;
    }
    // Keeps the square's edges from coming inside the client area. A length of 400 and an extent
    // of 1000 allow -100 to 500: at 500 the near edge lies at 0, at -100 the far edge lies at 400.
    lowest = length - extent / 2;
    highest = extent / 2;
}

void Viewport::Clamp() {
    if (m_nLevel == 0) {
        Fit();
        return;
    }
    const int extent = Extent();
    int low = 0, high = 0;
    OriginRange(m_nWidth, extent, low, high);
    m_origin.x = std::clamp(m_origin.x, low, high);
    OriginRange(m_nHeight, extent, low, high);
    m_origin.y = std::clamp(m_origin.y, low, high);
}

bool Viewport::ZoomAt(int steps, double x, double y) {
    const int level = std::clamp(m_nLevel + steps, 0, MaxLevel());
    if (level == m_nLevel)
        return false;
    // Taken before the level changes, so that Place can bring the same logical point back under
    // (x, y), as far as Clamp allows.
    const double lx = ToLogicalX(x);
    const double ly = ToLogicalY(y);
    m_nLevel = level;
    if (level == 0) {
        Fit();
        return true;
    }
    m_origin = CPoint{m_nWidth / 2, m_nHeight / 2};
    Place(lx, ly, x, y);
    return true;
}

bool Viewport::Pan(int dx, int dy) {
    const CPoint before = m_origin;
    m_origin.x += dx;
    m_origin.y += dy;
    Clamp();
    // False when clamping undid the whole move, as at a border.
    return !(m_origin == before);
}

bool Viewport::Place(double x, double y, double dx, double dy) {
    const CPoint before = m_origin;
    const double scale = Scale();
    // Solves ToDeviceX and ToDeviceY for the origin that puts logical (x, y) at device (dx, dy).
    m_origin.x = static_cast<int>(std::lround(dx - x * scale));
    m_origin.y = static_cast<int>(std::lround(dy + y * scale));
    Clamp();
    return !(m_origin == before);
}

void Viewport::Apply(CDC* pDC) const {
    if (m_nLevel == 0) {
        applyClassic(pDC, m_nSide, m_nWidth, m_nHeight);
        return;
    }
    ApplyAt(pDC, m_origin);
}

void Viewport::ApplyAt(CDC* pDC, CPoint origin) const {
    const int extent = Extent();
    // The negative height turns y upward, as in applyClassic.
    MapLogicalSquare(pDC, m_nSide, {extent, -extent}, origin);
}
