/*
 * Keeps the state that drawing surfaces share and turns line calls into DrawLine or DrawRuns calls
 * for them. LineTo either draws at once or, inside a path, collects points that StrokePath later
 * hands over as runs. The mapping half keeps extents and origins, from which the scales and device
 * coordinates are worked out on demand. In MM_ISOTROPIC set the window extent before the viewport
 * extent, because each call may shrink the viewport to fit the extents of that moment.
 */
#include "dc.h"

#include <cmath>
#include <cstdlib>

CPen* CDC::SelectObject(CPen* pen) {
    CPen* previous = m_pPen;
    m_pPen = pen;
    return previous;
}

CPoint CDC::MoveTo(int x, int y) {
    const CPoint previous = m_current;
    m_current = CPoint{x, y};
    return previous;
}

bool CDC::LineTo(int x, int y) {
    const CPoint from = m_current;
    // The position moves even when no pen is selected and the call returns false.
    m_current = CPoint{x, y};
    if (m_bInPath) {
        // A new run begins when the line does not start where the last one ended. Lines (0,0) to
        // (10,0) to (10,10), then (50,0) to (60,0), give five points and the run starts 0 and 3.
        if (m_pathRuns.empty() || m_pathPoints.back() != from) {
            m_pathRuns.push_back(m_pathPoints.size());
            m_pathPoints.push_back(from);
        }
        m_pathPoints.push_back(m_current);
        return true;
    }
    if (!m_pPen)
        return false;
    DrawLine(from, m_current, *m_pPen);
    return true;
}

void CDC::BeginPath() {
    m_bInPath = true;
    m_pathPoints.clear();
    m_pathRuns.clear();
}

void CDC::EndPath() {
    m_bInPath = false;
}

void CDC::StrokePath() {
    // Without a pen nothing is drawn, yet the path is still emptied, so it cannot leak into the
    // next stroke.
    if (m_pPen && !m_pathPoints.empty())
        DrawRuns(m_pathPoints, m_pathRuns, *m_pPen);
    m_pathPoints.clear();
    m_pathRuns.clear();
}

void CDC::DrawRuns(const std::vector<CPoint>& points, const std::vector<std::size_t>& starts,
                   const CPen& pen) {
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // A run ends where the next one starts, and the last at the end of points; no line joins
        // two runs.
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : points.size();
        for (std::size_t k = starts[i] + 1; k < end; ++k)
            DrawLine(points[k - 1], points[k], pen);
    }
}

int CDC::SetMapMode(int mode) {
    const int previous = m_nMapMode;
    m_nMapMode = mode;
    switch (mode) {
    case MM_ISOTROPIC:
        // Until the extents are set, an isotropic mapping is 0.1 mm a unit with y upward.
        m_windowExt = CSize{254, 254};
        // 254 units of 0.1 mm make one inch, which is the dpi in pixels; the minus sign on the
        // height turns y upward.
        m_viewportExt = CSize{static_cast<int>(std::lround(DeviceDpiX())),
                              -static_cast<int>(std::lround(DeviceDpiY()))};
        break;
    case MM_LOENGLISH:
        m_windowExt = CSize{100, 100};
        m_viewportExt = CSize{static_cast<int>(std::lround(DeviceDpiX())),
                              -static_cast<int>(std::lround(DeviceDpiY()))};
        break;
    default:
        // A mode not handled above becomes MM_TEXT, so the stored mode may differ from the one
        // asked for.
        m_nMapMode = MM_TEXT;
        m_windowExt = CSize{1, 1};
        m_viewportExt = CSize{1, 1};
        break;
    }
    return previous;
}

CSize CDC::SetWindowExt(int cx, int cy) {
    const CSize previous = m_windowExt;
    // Extents can be changed in MM_ISOTROPIC only, and a zero is refused because both extents
    // serve as divisors. The origins have no such limits.
    if (m_nMapMode != MM_ISOTROPIC || cx == 0 || cy == 0)
        return previous;
    m_windowExt = CSize{cx, cy};
    FixIsotropic();
    return previous;
}

CSize CDC::SetViewportExt(int cx, int cy) {
    const CSize previous = m_viewportExt;
    if (m_nMapMode != MM_ISOTROPIC || cx == 0 || cy == 0)
        return previous;
    m_viewportExt = CSize{cx, cy};
    FixIsotropic();
    return previous;
}

void CDC::FixIsotropic() {
    // The size of one logical unit in inches along each axis; the larger one is reduced,
    // rounding the viewport extent to the nearest integer and never to zero.
    const double xdim =
        std::fabs(static_cast<double>(m_viewportExt.cx) / (DeviceDpiX() * m_windowExt.cx));
    const double ydim =
        std::fabs(static_cast<double>(m_viewportExt.cy) / (DeviceDpiY() * m_windowExt.cy));
    // With equal dpi, window 100 by 100 and viewport 200 by 100, x has twice the scale of y, so
    // the viewport width becomes 100. The window extent is never altered.
    if (xdim > ydim) {
        const int sign = m_viewportExt.cx >= 0 ? 1 : -1;
        m_viewportExt.cx = static_cast<int>(std::floor(m_viewportExt.cx * (ydim / xdim) + 0.5));
        // A zero extent would make the scale 0 and the next fit divide by zero; the saved sign
        // keeps the axis direction.
        if (m_viewportExt.cx == 0)
            m_viewportExt.cx = sign;
    } else if (ydim > xdim) {
        const int sign = m_viewportExt.cy >= 0 ? 1 : -1;
        m_viewportExt.cy = static_cast<int>(std::floor(m_viewportExt.cy * (xdim / ydim) + 0.5));
        if (m_viewportExt.cy == 0)
            m_viewportExt.cy = sign;
    }
}

CPoint CDC::SetViewportOrg(int x, int y) {
    const CPoint previous = m_viewportOrg;
    m_viewportOrg = CPoint{x, y};
    return previous;
}

CPoint CDC::SetWindowOrg(int x, int y) {
    const CPoint previous = m_windowOrg;
    m_windowOrg = CPoint{x, y};
    return previous;
}

double CDC::ScaleX() const {
    switch (m_nMapMode) {
    case MM_LOENGLISH:
        // Taken from the dpi itself, as the stored viewport extent is rounded to whole pixels.
        return DeviceDpiX() / 100.0;
    case MM_ISOTROPIC:
        return static_cast<double>(m_viewportExt.cx) / m_windowExt.cx;
    default:
        return 1.0;
    }
}

double CDC::ScaleY() const {
    switch (m_nMapMode) {
    case MM_LOENGLISH:
        return -DeviceDpiY() / 100.0;
    case MM_ISOTROPIC:
        return static_cast<double>(m_viewportExt.cy) / m_windowExt.cy;
    default:
        return 1.0;
    }
}

double CDC::LogicalToDeviceX(double x) const {
    return (x - m_windowOrg.x) * ScaleX() + m_viewportOrg.x;
}

double CDC::LogicalToDeviceY(double y) const {
    return (y - m_windowOrg.y) * ScaleY() + m_viewportOrg.y;
}

void CDC::FillSolidRect(int, int, int, int, COLORREF) {}

void CDC::FillPolygon(const CPoint*, std::size_t, COLORREF) {}

COLORREF CDC::GetPixel(int, int) const {
    return 0;
}
