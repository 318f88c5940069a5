#pragma once

#include "walloutline.h"

#include <array>
#include <vector>

// The region `width` wide about the lines, round at their ends and joins, arcs of the joins
// within tolerance of their circles: the union of the lines' strokes, outer boundaries
// counter-clockwise and holes clockwise.
std::vector<OutlinePolygon> LinesOutline(const std::vector<std::vector<OutlinePoint>>& lines,
                                         double width, double tolerance);

// Triangles that cover the polygon and its holes exactly, each counter-clockwise, their corners
// the polygon's own points, bit for bit; nothing when the polygon is not valid.
std::vector<std::array<OutlinePoint, 3>> TrianglesOf(const OutlinePolygon& polygon);
