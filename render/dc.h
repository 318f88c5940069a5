#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A colour as 0x00BBGGRR.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

constexpr int PS_SOLID = 0;

// Mapping modes.
constexpr int MM_TEXT = 1;      // one logical unit per device pixel, y downward
constexpr int MM_LOENGLISH = 4; // 0.01 inch per logical unit, y upward
constexpr int MM_ISOTROPIC = 7; // window and viewport extents, equal scale on x and y

struct CPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const CSize&, const CSize&) = default;
};

// A solid pen; the width is in logical units and scales with the mapping like a coordinate.
// Every pen is PS_SOLID, so the style is not kept.
class CPen {
public:
    CPen(int /*style*/, int width, COLORREF color) : m_nWidth(width), m_color(color) {}

    int m_nWidth;
    COLORREF m_color;
};

// The drawing surface every picture goes through: the window, a printed page, an image, a
// vector file, or a recording for tests. The base class keeps the pen selection, the current
// position and the mapping from logical to device coordinates; a surface draws lines.
class CDC {
public:
    virtual ~CDC() = default;

    // Selects pen for the following lines; returns the pen it replaced (null at first).
    CPen* SelectObject(CPen* pen);
    CPen* GetCurrentPen() const { return m_pPen; }

    // Sets the current position; draws nothing. Returns the previous position.
    CPoint MoveTo(int x, int y);
    // A straight line in the selected pen from the current position to (x, y), which becomes
    // the current position. Without a selected pen nothing is drawn.
    bool LineTo(int x, int y);
    CPoint GetCurrentPosition() const { return m_current; }

    // Between BeginPath and EndPath, LineTo adds its line to a path instead of drawing it;
    // lines that join end to start form one run. StrokePath then draws the path in the pen
    // selected at that time, in one go where the surface can, and empties it.
    void BeginPath();
    void EndPath();
    void StrokePath();

    int SetMapMode(int mode);
    int GetMapMode() const { return m_nMapMode; }
    CSize SetWindowExt(int cx, int cy);
    // In MM_ISOTROPIC the larger of the two scales is reduced so that x and y scale alike.
    CSize SetViewportExt(int cx, int cy);
    CPoint SetViewportOrg(int x, int y);
    CPoint SetWindowOrg(int x, int y);
    CSize GetWindowExt() const { return m_windowExt; }
    CSize GetViewportExt() const { return m_viewportExt; }
    CPoint GetViewportOrg() const { return m_viewportOrg; }
    CPoint GetWindowOrg() const { return m_windowOrg; }

    // Device x = (x - window origin x) * ScaleX() + viewport origin x; likewise for y.
    double ScaleX() const;
    double ScaleY() const;
    double LogicalToDeviceX(double x) const;
    double LogicalToDeviceY(double y) const;

    // The rectangle, in logical units, becomes that colour.
    virtual void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    // The polygon through the count points, in logical units, becomes that colour, without
    // antialiasing: a pixel is inside when its centre is, so polygons that share an edge leave
    // no seam and no pixel painted twice. Surfaces that only record lines leave it out.
    virtual void FillPolygon(const CPoint* points, std::size_t count, COLORREF color);
    // Between BeginFills and EndFills a surface may hold the polygons of FillPolygon back and
    // draw them at EndFills, all those of one colour as one shape: a vector file then has one
    // element a colour instead of one a polygon, and no seams between polygons of one colour.
    // The polygons filled there must not overlap, so that the order they come out in does not
    // matter. Surfaces of pixels draw each polygon at once, as outside.
    virtual void BeginFills() {}
    virtual void EndFills() {}
    // The colour of the device pixel (x, y) of a memory surface; 0 where there are no pixels.
    virtual COLORREF GetPixel(int x, int y) const;
    // Device pixels per inch, for MM_LOENGLISH.
    virtual double DeviceDpiX() const { return 96.0; }
    virtual double DeviceDpiY() const { return 96.0; }

protected:
    // Draws one line, ends given in logical units, with pen (never null).
    virtual void DrawLine(CPoint from, CPoint to, const CPen& pen) = 0;
    // Draws runs of joined lines: run i goes through points[starts[i]] .. points[starts[i + 1]
    // - 1] (the last run to the end of points). By default each line through DrawLine.
    virtual void DrawRuns(const std::vector<CPoint>& points, const std::vector<std::size_t>& starts,
                          const CPen& pen);

private:
    void FixIsotropic();

    CPen* m_pPen = nullptr;
    CPoint m_current;
    bool m_bInPath = false;
    std::vector<CPoint> m_pathPoints;
    std::vector<std::size_t> m_pathRuns;
    int m_nMapMode = MM_TEXT;
    CSize m_windowExt{1, 1};
    CSize m_viewportExt{1, 1};
    CPoint m_viewportOrg;
    CPoint m_windowOrg;
};
