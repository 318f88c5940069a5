#pragma once

#include "dc.h"

#include <vector>

// A drawing surface that keeps every line it is asked to draw, in logical coordinates, with
// the pen that drew it (its address, which may be gone after the drawing call, and its width
// and colour); and every rectangle filled.
class RecordingDC : public CDC {
public:
    struct Line {
        CPoint from;
        CPoint to;
        const CPen* pen;
        int width;
        COLORREF color;
        friend bool operator==(const Line&, const Line&) = default;
    };
    struct Fill {
        int x, y, cx, cy;
        COLORREF color;
    };

    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color) override {
        fills.push_back({x, y, cx, cy, color});
    }

    std::vector<Line> lines;
    std::vector<Fill> fills;

protected:
    void DrawLine(CPoint from, CPoint to, const CPen& pen) override {
        lines.push_back({from, to, &pen, pen.m_nWidth, pen.m_color});
    }
};
