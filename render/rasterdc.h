#pragma once

#include "dc.h"

#include <cstddef>
#include <memory>

// A memory surface that holds its own pixels, row by row from the top, as 0x00BBGGRR, all of
// the colour fill until something is drawn. Lines go through the mapping like on any surface and
// are drawn antialiased with round caps: each pixel takes the pen's colour in proportion to how far
// its centre lies inside the pen's half width (plus half a pixel) around the segment.
class RasterDC : public CDC {
public:
    RasterDC(int width, int height, COLORREF fill = 0);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // Pixel (x, y) is Pixels()[y * Width() + x].
    const COLORREF* Pixels() const { return m_pixels.get(); }

    // Fills the rectangle's device pixels; the rectangle is mapped like a line's ends.
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color) override;
    void FillPolygon(const CPoint* points, std::size_t count, COLORREF color) override;
    // The pixel's colour; 0 outside the surface.
    COLORREF GetPixel(int x, int y) const override;

protected:
    void DrawLine(CPoint from, CPoint to, const CPen& pen) override;

private:
    struct FreePixels {
        void operator()(COLORREF* pixels) const;
    };

    int m_nWidth;
    int m_nHeight;
    std::unique_ptr<COLORREF[], FreePixels> m_pixels;
};
