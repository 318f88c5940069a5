#pragma once

#include "dc.h"
#include "mazestyle.h"

#include <utility>
#include <vector>

class CMaze;
class CellDistances;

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

// Draws the walls and the exit jambs of maze, centre at the logical origin, that can colour a
// pixel of area under pDC's current mapping, in the wall pen of style: exactly the lines that
// DrawMaze draws there, in the same order and joined into the same runs, so that the area's
// pixels come out as in a drawing of the whole maze. Where style colours the cells by
// distance, the cells that reach the area come first, by distances when given (else measured
// here), and the walls take their outline. The pen selected before is selected again.
void DrawWallsIn(CDC* pDC, const CMaze& maze, const MazeStyle& style, DeviceRect area,
                 const CellDistances* distances = nullptr);
