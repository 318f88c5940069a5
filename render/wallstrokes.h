#pragma once

#include "wallwalker.h"

#include <cstdint>
#include <vector>

class CMaze;

// Grid points of strokes have units 0 .. m_nUnits - 1.

// One piece of a stroke, from where the stroke stands to `to`: a straight line when sweep is
// 0, otherwise an arc about the maze centre along the circle of to.half, sweep units long,
// clockwise when positive. No arc sweeps a whole turn.
struct StrokeStep {
    GridPoint to;
    int sweep = 0;
};

// One pen-down stroke through the walls, from `from` along its steps. A closed circle is one
// step of a whole turn back to `from`, marked by circle.
struct WallStroke {
    GridPoint from;
    std::vector<StrokeStep> steps;
    bool circle = false;

    GridPoint End() const { return steps.empty() ? from : steps.back().to; }
    // The same lines drawn from the other end.
    void Reverse();
};

// The maze's walls and exit jambs, as DrawMaze draws them, joined into as few strokes as the
// walls allow: pieces that continue each other become one step (arcs of one circle, radial
// walls of one angle), strokes turn at corners and junctions, and a wholly walled circle is
// one circle. Every wall is in exactly one stroke, once. The order is that of a scan of the
// grid, ring by ring.
std::vector<WallStroke> JoinWalls(const CMaze& maze);

// Where grid points lie in the maze's logical drawing space, y upward, centre at (0, 0).
struct StrokeGeometry {
    double ringWidth = 1; // logical units
    int units = 128;

    double Radius(GridPoint p) const { return p.half * ringWidth / 2; }
    double Angle(int unit) const;
    double X(GridPoint p) const;
    double Y(GridPoint p) const;
    double Distance(GridPoint a, GridPoint b) const;
};

StrokeGeometry GeometryOf(const CMaze& maze);
