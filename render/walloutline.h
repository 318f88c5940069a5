#pragma once

#include <vector>

class CMaze;

// A point of an outline in the maze's logical drawing space: centre at (0, 0), y upward.
struct OutlinePoint {
    double x = 0;
    double y = 0;
};

// One piece of a region: its outer boundary counter-clockwise and the boundaries of its
// holes clockwise, each a closed ring of points given without repeating the first.
struct OutlinePolygon {
    std::vector<OutlinePoint> outer;
    std::vector<std::vector<OutlinePoint>> holes;
};

enum class OutlineJoin {
    Round,  // round joins and round ends, as a round pen draws
    Square, // square corners, and ends squared off half the width beyond the wall's end
};

struct OutlineOptions {
    double width = 6;       // the walls' width in logical units
    double tolerance = 0.5; // the most an arc or a round join may stray, in logical units
    OutlineJoin join = OutlineJoin::Round;
};

// The walls and exit jambs of the maze as a region `width` wide about their centre lines: the
// union of every wall, arcs following their circles to within `tolerance`. The polygons do
// not overlap; a perfect maze's walls make one polygon without holes.
std::vector<OutlinePolygon> WallOutline(const CMaze& maze, const OutlineOptions& options);

// The arcs and lines of the maze's walls as polylines in logical units, arcs cut into chords
// that stray at most tolerance from their circles; a closed circle ends where it starts.
std::vector<std::vector<OutlinePoint>> WallCentreLines(const CMaze& maze, double tolerance);

// The polygons with every point moved to a multiple of grid on both axes, made valid again at
// that precision: no ring crosses itself or another, spikes and slivers that rounding would
// fold over are gone, and pieces that rounding joins are one. Outer boundaries are
// counter-clockwise and holes clockwise, as WallOutline gives them.
std::vector<OutlinePolygon> SnappedToGrid(const std::vector<OutlinePolygon>& polygons, double grid);

// Twice the signed area of a ring, positive when counter-clockwise.
double TwiceArea(const std::vector<OutlinePoint>& ring);
