#pragma once

#include "dc.h"

#include <algorithm>
#include <utility>
#include <vector>

class CMaze;

// A rectangle of device pixels: x from left to right - 1, y from top to bottom - 1.
struct DeviceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The part of a maze, drawn with its centre at the logical origin of a mapping, whose walls
// can reach a rectangle of device pixels: the rings whose radii cross it and, for each, the
// angle it covers as seen from the centre.
class VisibleCells {
public:
    // The cells whose walls, drawn with pens up to penWidth logical units wide, can colour a
    // pixel of area under pDC's current mapping.
    VisibleCells(const CMaze& maze, const CDC& mapping, DeviceRect area, int penWidth);

    // Rings firstRing .. lastRing; empty when lastRing < firstRing.
    int FirstRing() const { return m_nFirstRing; }
    int LastRing() const { return m_nLastRing; }
    bool IsEmpty() const { return m_nLastRing < m_nFirstRing; }
    // The units of ring r that a wall starting every step units must start from to reach the
    // area: ascending, non-overlapping [first, last) ranges, each first a multiple of step.
    std::vector<std::pair<int, int>> UnitRanges(int r, int step) const;

private:
    const CMaze& m_maze;
    int m_nFirstRing = 0;
    int m_nLastRing = -1;
    bool m_bAllAround = true;
    double m_angleFrom = 0; // radians clockwise from the top; may be negative across the top
    double m_angleTo = 0;
};

// Whether a line drawn under a mapping with pens up to penWidth logical units wide can colour
// a pixel of area: its ends' box, widened by Margin() device pixels, meets the area.
class LineReach {
public:
    LineReach(const CDC& mapping, DeviceRect area, int penWidth);

    bool Touches(CPoint from, CPoint to) const {
        const double x1 = m_dc.LogicalToDeviceX(from.x);
        const double x2 = m_dc.LogicalToDeviceX(to.x);
        if (std::max(x1, x2) + m_margin < m_area.left || std::min(x1, x2) - m_margin > m_area.right)
            return false;
        const double y1 = m_dc.LogicalToDeviceY(from.y);
        const double y2 = m_dc.LogicalToDeviceY(to.y);
        return std::max(y1, y2) + m_margin >= m_area.top &&
               std::min(y1, y2) - m_margin <= m_area.bottom;
    }
    // Device pixels beyond the line's ends that its drawing may colour.
    double Margin() const { return m_margin; }

private:
    const CDC& m_dc;
    DeviceRect m_area;
    double m_margin = 0;
};
