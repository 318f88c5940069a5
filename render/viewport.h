#pragma once

#include "dc.h"
#include "mazegeometry.h"

// How the window maps the maze's logical square onto its client area. At Fit (level 0) it is
// the classic mapping: the square isotropically on the client area, y up, its centre in the
// middle. Each level up magnifies by the square root of two, up to the level at which a ring
// is about 100 device pixels wide; a magnified view can be panned over the square but never
// off it. All positions are whole device pixels, so that pictures drawn at one origin can be
// moved to another pixel for pixel.
class Viewport {
public:
    // Device pixels of the ring width that the highest level reaches, about.
    static constexpr double MOST_RING_PIXELS = 100;

    // The client area in device pixels; keeps the logical point at the middle of the view
    // where it was (a zoomed view) or fits again (level 0).
    void SetClient(int width, int height);
    // The maze's logical square and ring width; back to Fit.
    void SetMaze(int side, int ringWidth);

    int Level() const { return m_nLevel; }
    int MaxLevel() const;
    bool IsFit() const { return m_nLevel == 0; }
    bool CanZoomIn() const { return m_nLevel < MaxLevel(); }
    bool CanZoomOut() const { return m_nLevel > 0; }

    // Back to level 0 and the classic mapping.
    void Fit();
    // Changes the level by steps (positive: closer), clamped to 0 .. MaxLevel(), so that the
    // logical point under the device point (x, y) stays under it, to the nearest pixel, as far
    // as the edges of the square allow. Returns whether the level changed.
    bool ZoomAt(int steps, double x, double y);
    // Moves the picture by (dx, dy) device pixels, as far as the edges allow. Returns whether
    // it moved.
    bool Pan(int dx, int dy);
    // Moves the picture so that logical point (x, y) lies at device point (dx, dy), as far as
    // the edges allow. Returns whether it moved.
    bool Place(double x, double y, double dx, double dy);

    // Sets pDC's mapping: the classic calls at level 0, the isotropic mapping of this view's
    // scale and origin otherwise.
    void Apply(CDC* pDC) const;
    // The same scale with the maze centre at the device point origin: what a picture of part
    // of the view, with its own top-left pixel at (0, 0), is drawn with.
    void ApplyAt(CDC* pDC, CPoint origin) const;
    // The device pixels of the square's side at this level.
    int Extent() const;
    // Device pixels per logical unit.
    double Scale() const;
    // The device point of the logical origin, the maze centre.
    CPoint Origin() const { return m_origin; }
    int ClientWidth() const { return m_nWidth; }
    int ClientHeight() const { return m_nHeight; }
    int Side() const { return m_nSide; }
    int RingWidth() const { return m_nRingWidth; }

    double ToDeviceX(double x) const;
    double ToDeviceY(double y) const;
    double ToLogicalX(double x) const;
    double ToLogicalY(double y) const;

    // The range the origin may take on one axis of the client area of that length, for a
    // square of extent pixels: the middle when the square fits, otherwise so that the square
    // covers the whole axis. First the lowest, then the highest.
    static void OriginRange(int length, int extent, int& lowest, int& highest);

private:
    int FitExtent() const;
    int ExtentAt(int level) const;
    void Clamp();

    int m_nWidth = 1;
    int m_nHeight = 1;
    int m_nSide = CLASSIC_SIDE;
    int m_nRingWidth = 15;
    int m_nLevel = 0;
    CPoint m_origin{0, 0};
};
