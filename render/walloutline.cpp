/*
 * Turns a maze's joined wall strokes into polygons through the GEOS library. WallCentreLines
 * flattens the strokes into polylines, WallOutline widens these into a region, and SnappedToGrid
 * takes finished polygons through GEOS again to round them. Both of the latter read their result
 * back through polygonsOf and ringOf, which copy the points out and use the sign of TwiceArea to
 * set each ring's direction. A GEOS failure that yields a null region comes out as an empty list.
 */
#include "walloutline.h"

#include "wallstrokes.h"

#include "maze.h"

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

void ignoreMessage(const char*, void*) {}

// A GEOS context of its own for each outline, so outlines can be made on several threads.
class GeosContext {
public:
    GeosContext() : m_handle(GEOS_init_r()) {
        GEOSContext_setNoticeMessageHandler_r(m_handle, ignoreMessage, nullptr);
        GEOSContext_setErrorMessageHandler_r(m_handle, ignoreMessage, nullptr);
    }
    ~GeosContext() { GEOS_finish_r(m_handle); }
    // A copy would finish the same handle twice.
    GeosContext(const GeosContext&) = delete;
    GeosContext& operator=(const GeosContext&) = delete;
    operator GEOSContextHandle_t() const { return m_handle; }

private:
    GEOSContextHandle_t m_handle;
};

// The points of a closed ring, without repeating the first, counter-clockwise when outer.
std::vector<OutlinePoint> ringOf(GEOSContextHandle_t geos, const GEOSGeometry* ring, bool outer) {
    const GEOSCoordSequence* sequence = GEOSGeom_getCoordSeq_r(geos, ring);
    unsigned size = 0;
    GEOSCoordSeq_getSize_r(geos, sequence, &size);
    std::vector<OutlinePoint> points;
    points.reserve(size);
    // GEOS repeats the first point at the end of a ring, so the last one is left out. Written as i
    // + 1 < size because size - 1 would wrap around for an empty sequence.
    for (unsigned i = 0; i + 1 < size; ++i) {
        OutlinePoint p;
        GEOSCoordSeq_getXY_r(geos, sequence, i, &p.x, &p.y);
        points.push_back(p);
    }
    if ((TwiceArea(points) > 0) != outer)
        std::reverse(points.begin(), points.end());
    return points;
}

// The polygons of a polygon or a collection of them; nothing for a null geometry.
std::vector<OutlinePolygon> polygonsOf(GEOSContextHandle_t geos, const GEOSGeometry* region) {
    std::vector<OutlinePolygon> polygons;
    if (!region)
        return polygons;
    // A single polygon counts as one geometry and is its own member 0, so it needs no case of its
    // own. The members and their rings belong to region and are not destroyed here.
    const int count = GEOSGetNumGeometries_r(geos, region);
    for (int i = 0; i < count; ++i) {
        const GEOSGeometry* polygon = GEOSGetGeometryN_r(geos, region, i);
        if (GEOSGeomTypeId_r(geos, polygon) != GEOS_POLYGON || GEOSisEmpty_r(geos, polygon))
            continue;
        OutlinePolygon piece;
        piece.outer = ringOf(geos, GEOSGetExteriorRing_r(geos, polygon), true);
        const int holes = GEOSGetNumInteriorRings_r(geos, polygon);
        for (int h = 0; h < holes; ++h)
            piece.holes.push_back(ringOf(geos, GEOSGetInteriorRingN_r(geos, polygon, h), false));
        polygons.push_back(std::move(piece));
    }
    return polygons;
}

// A closed GEOS ring through the points, which do not repeat the first.
GEOSGeometry* linearRing(GEOSContextHandle_t geos, const std::vector<OutlinePoint>& points) {
    const auto size = static_cast<unsigned>(points.size());
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(geos, size + 1, 2);
    // Runs one past the last point, where i % size is 0 again: three points give the four
    // coordinates 0, 1, 2, 0. The points must not be empty; SnappedToGrid passes at least three.
    for (unsigned i = 0; i <= size; ++i)
        GEOSCoordSeq_setXY_r(geos, sequence, i, points[i % size].x, points[i % size].y);
    return GEOSGeom_createLinearRing_r(geos, sequence);
}

} // namespace

std::vector<std::vector<OutlinePoint>> WallCentreLines(const CMaze& maze, double tolerance) {
    const StrokeGeometry geometry = GeometryOf(maze);
    const double unitAngle = 2 * std::numbers::pi / geometry.units;
    std::vector<std::vector<OutlinePoint>> lines;
    for (const WallStroke& stroke : JoinWalls(maze)) {
        std::vector<OutlinePoint> line{{geometry.X(stroke.from), geometry.Y(stroke.from)}};
        GridPoint at = stroke.from;
        for (const StrokeStep& step : stroke.steps) {
            // A straight step adds only its end; an arc first adds the points between its chords.
            if (step.sweep != 0) {
                const double radius = geometry.Radius(step.to);
                const double turn = std::abs(step.sweep) * unitAngle;
                // A chord of angle a strays radius (1 - cos(a / 2)) from its arc.
                const double most = tolerance >= radius ? std::numbers::pi / 2
                                                        : 2 * std::acos(1 - tolerance / radius);
                // Rounded up so that no chord exceeds most. With radius 100 and tolerance 0.5,
                // most is about 0.2 radians, and a quarter turn takes 1.571 / 0.2 = 7.85, so 8
                // chords.
                const int chords = std::max(1, static_cast<int>(std::ceil(turn / most)));
                const double from = geometry.Angle(at.unit);
                // Angles grow clockwise from the top, hence sine for x and cosine for y below. An
                // arc across unit 0 simply runs past 2 pi or below 0.
                const double by = (step.sweep > 0 ? turn : -turn) / chords;
                for (int k = 1; k < chords; ++k) {
                    const double angle = from + by * k;
                    line.push_back({radius * std::sin(angle), radius * std::cos(angle)});
                }
            }
            // The end comes from the grid point itself, not from the summed angle, so strokes that
            // meet there get identical coordinates and a circle closes exactly.
            line.push_back({geometry.X(step.to), geometry.Y(step.to)});
            at = step.to;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<OutlinePolygon> WallOutline(const CMaze& maze, const OutlineOptions& options) {
    // Declared first so that it outlives every geometry made with it.
    const GeosContext geos;
    const double radius = options.width / 2;
    std::vector<GEOSGeometry*> lines;
    for (const std::vector<OutlinePoint>& line : WallCentreLines(maze, options.tolerance)) {
        GEOSCoordSequence* sequence =
            GEOSCoordSeq_create_r(geos, static_cast<unsigned>(line.size()), 2);
        for (unsigned i = 0; i < line.size(); ++i)
            GEOSCoordSeq_setXY_r(geos, sequence, i, line[i].x, line[i].y);
        // The line takes over its sequence, and the collection below takes over the lines, so only
        // walls is destroyed later.
        lines.push_back(GEOSGeom_createLineString_r(geos, sequence));
    }
    GEOSGeometry* walls = GEOSGeom_createCollection_r(geos, GEOS_MULTILINESTRING, lines.data(),
                                                      static_cast<unsigned>(lines.size()));
    // Round joins in as many pieces a quarter turn as keep within the tolerance.
    const double most = options.tolerance >= radius ? std::numbers::pi / 2
                                                    : 2 * std::acos(1 - options.tolerance / radius);
    // For width 6 and tolerance 0.5 the radius is 3, most is about 1.17 radians, and 1.571 / 1.17
    // rounds up to 2 pieces.
    const int quarter = std::max(1, static_cast<int>(std::ceil(std::numbers::pi / 2 / most)));
    GEOSBufferParams* params = GEOSBufferParams_create_r(geos);
    GEOSBufferParams_setQuadrantSegments_r(geos, params, quarter);
    const bool round = options.join == OutlineJoin::Round;
    GEOSBufferParams_setEndCapStyle_r(geos, params, round ? GEOSBUF_CAP_ROUND : GEOSBUF_CAP_SQUARE);
    GEOSBufferParams_setJoinStyle_r(geos, params, round ? GEOSBUF_JOIN_ROUND : GEOSBUF_JOIN_MITRE);
    // Buffering all lines in one call also unites the walls where they meet or overlap.
    GEOSGeometry* region = GEOSBufferWithParams_r(geos, walls, params, radius);
    GEOSBufferParams_destroy_r(geos, params);
    GEOSGeom_destroy_r(geos, walls);

    std::vector<OutlinePolygon> polygons = polygonsOf(geos, region);
    if (region)
        GEOSGeom_destroy_r(geos, region);
    return polygons;
}

std::vector<OutlinePolygon> SnappedToGrid(const std::vector<OutlinePolygon>& polygons,
                                          double grid) {
    const GeosContext geos;
    std::vector<GEOSGeometry*> pieces;
    for (const OutlinePolygon& polygon : polygons) {
        // Fewer than three points enclose nothing; a polygon dropped here takes its holes with it.
        if (polygon.outer.size() < 3)
            continue;
        std::vector<GEOSGeometry*> holes;
        for (const auto& hole : polygon.holes) {
            if (hole.size() >= 3)
                holes.push_back(linearRing(geos, hole));
        }
        // The polygon takes over its rings but not the holes array, which may go out of scope.
        pieces.push_back(GEOSGeom_createPolygon_r(geos, linearRing(geos, polygon.outer),
                                                  holes.data(),
                                                  static_cast<unsigned>(holes.size())));
    }
    GEOSGeometry* region = GEOSGeom_createCollection_r(geos, GEOS_MULTIPOLYGON, pieces.data(),
                                                       static_cast<unsigned>(pieces.size()));
    // Snap rounding: the result is valid at the grid's precision, which rounding the points
    // one by one would not be.
    GEOSGeometry* snapped = GEOSGeom_setPrecision_r(geos, region, grid, 0);
    // The snapped geometry is a separate one, so the input can go before the result is read.
    GEOSGeom_destroy_r(geos, region);
    std::vector<OutlinePolygon> result = polygonsOf(geos, snapped);
    if (snapped)
        GEOSGeom_destroy_r(geos, snapped);
    return result;
}

// Sums a trapezoid for each edge, j trailing i by one and starting at the last point to close the
// ring. The unit square (0, 0), (1, 0), (1, 1), (0, 1) gets 2 from its top edge and 0 from the
// others. An empty ring gives 0, as the loop never runs.
double TwiceArea(const std::vector<OutlinePoint>& ring) {
    double area = 0;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        area += (ring[j].x - ring[i].x) * (ring[j].y + ring[i].y);
    return area;
}
