#pragma once

#include "dc.h"

#include <cstddef>
#include <vector>

// The outline of polygons that do not overlap, as closed loops: polygon i goes through
// points[starts[i]] .. points[starts[i + 1] - 1], and loop i likewise through loopPoints from
// loopStarts[i]. Where two polygons share an edge, it runs once each way and drops out; what
// is left is their outline, holes and all, and joins up into loops at its corners. Every point
// is enclosed by the loops as often as by the polygons, and as they do not overlap, once or not
// at all, so any fill rule fills what the polygons cover. False when the edges left do not join
// up (polygons that are not closed shapes), and the loops are then not to be used.
bool FillOutline(const std::vector<CPoint>& points, const std::vector<std::size_t>& starts,
                 std::vector<CPoint>& loopPoints, std::vector<std::size_t>& loopStarts);

// The longest of the loops that start at starts, of points in all, in points.
std::size_t LongestLoop(const std::vector<std::size_t>& starts, std::size_t points);
