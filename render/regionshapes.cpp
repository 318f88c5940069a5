/*
 * Turns lines into stroked regions, and polygons into triangles, by way of GEOS. Points are copied
 * into GEOS geometries, one GEOS operation does the work, and ringOf reads the rings of its result
 * back into plain vectors, so the results hold nothing that belongs to GEOS. Each public function
 * opens its own context, and a buffer or triangulation that fails gives an empty result.
 */
#include "regionshapes.h"

#include "geoscontext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

GEOSGeometry* lineString(GEOSContextHandle_t geos, const std::vector<OutlinePoint>& points) {
    GEOSCoordSequence* sequence =
        GEOSCoordSeq_create_r(geos, static_cast<unsigned>(points.size()), 2);
    for (unsigned i = 0; i < points.size(); ++i)
        GEOSCoordSeq_setXY_r(geos, sequence, i, points[i].x, points[i].y);
    // The line string takes ownership of the sequence, so it is not destroyed here.
    return GEOSGeom_createLineString_r(geos, sequence);
}

GEOSGeometry* linearRing(GEOSContextHandle_t geos, const std::vector<OutlinePoint>& points) {
    const auto size = static_cast<unsigned>(points.size());
    // GEOS wants a closed ring, so one more point is stored and the modulus brings the last index
    // back to the start: three points are written as 0, 1, 2, 0.
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(geos, size + 1, 2);
    for (unsigned i = 0; i <= size; ++i)
        GEOSCoordSeq_setXY_r(geos, sequence, i, points[i % size].x, points[i % size].y);
    return GEOSGeom_createLinearRing_r(geos, sequence);
}

std::vector<OutlinePoint> ringOf(GEOSContextHandle_t geos, const GEOSGeometry* ring, bool outer) {
    const GEOSCoordSequence* sequence = GEOSGeom_getCoordSeq_r(geos, ring);
    unsigned size = 0;
    GEOSCoordSeq_getSize_r(geos, sequence, &size);
    std::vector<OutlinePoint> points;
    // The last point repeats the first and is left out. Adding to i, not subtracting from the
    // unsigned size, keeps a size of 0 from wrapping round.
    for (unsigned i = 0; i + 1 < size; ++i) {
        OutlinePoint p;
        GEOSCoordSeq_getXY_r(geos, sequence, i, &p.x, &p.y);
        points.push_back(p);
    }
    // The sign of the area decides the direction, whatever order GEOS gave: positive for outer
    // rings, not positive for holes.
    if ((TwiceArea(points) > 0) != outer)
        std::reverse(points.begin(), points.end());
    return points;
}

} // namespace

std::vector<OutlinePolygon> LinesOutline(const std::vector<std::vector<OutlinePoint>>& lines,
                                         double width, double tolerance) {
    std::vector<OutlinePolygon> polygons;
    // Written as a negation so that a NaN width is refused too.
    if (lines.empty() || !(width > 0))
        return polygons;
    const GeosContext geos;
    std::vector<GEOSGeometry*> strings;
    for (const std::vector<OutlinePoint>& line : lines) {
        if (line.size() > 1)
            strings.push_back(lineString(geos, line));
    }
    // The collection takes over the line strings, so destroying it frees them as well.
    GEOSGeometry* all = GEOSGeom_createCollection_r(geos, GEOS_MULTILINESTRING, strings.data(),
                                                    static_cast<unsigned>(strings.size()));
    const double radius = width / 2;
    // A chord over the angle a strays from its circle by radius * (1 - cos(a / 2)), and this is
    // the a where that equals tolerance. Radius 10 and tolerance 0.1 give about 0.283, so a
    // quarter circle needs 5.55 chords, rounded up to 6.
    const double most =
        tolerance >= radius ? std::numbers::pi / 2 : 2 * std::acos(1 - tolerance / radius);
    const int quarter = std::max(1, static_cast<int>(std::ceil(std::numbers::pi / 2 / most)));
    GEOSGeometry* region = GEOSBuffer_r(geos, all, radius, quarter);
    GEOSGeom_destroy_r(geos, all);
    if (!region)
        return polygons;
    const int count = GEOSGetNumGeometries_r(geos, region);
    for (int i = 0; i < count; ++i) {
        const GEOSGeometry* polygon = GEOSGetGeometryN_r(geos, region, i);
        if (GEOSGeomTypeId_r(geos, polygon) != GEOS_POLYGON || GEOSisEmpty_r(geos, polygon))
            continue;
        OutlinePolygon piece;
        piece.outer = ringOf(geos, GEOSGetExteriorRing_r(geos, polygon), true);
        for (int h = 0; h < GEOSGetNumInteriorRings_r(geos, polygon); ++h)
            piece.holes.push_back(ringOf(geos, GEOSGetInteriorRingN_r(geos, polygon, h), false));
        polygons.push_back(std::move(piece));
    }
    GEOSGeom_destroy_r(geos, region);
    return polygons;
}

std::vector<std::array<OutlinePoint, 3>> TrianglesOf(const OutlinePolygon& polygon) {
    std::vector<std::array<OutlinePoint, 3>> triangles;
    if (polygon.outer.size() < 3)
        return triangles;
    const GeosContext geos;
    std::vector<GEOSGeometry*> holes;
    for (const std::vector<OutlinePoint>& hole : polygon.holes)
        holes.push_back(linearRing(geos, hole));
    // The polygon takes ownership of the outer ring and the holes; only the array of pointers
    // stays ours.
    GEOSGeometry* shape = GEOSGeom_createPolygon_r(
        geos, linearRing(geos, polygon.outer), holes.data(), static_cast<unsigned>(holes.size()));
    if (!shape)
        return triangles;
    // GEOSisValid_r gives 2 on an exception, so only a plain 1 lets the shape through.
    GEOSGeometry* covered = GEOSisValid_r(geos, shape) == 1
                                ? GEOSConstrainedDelaunayTriangulation_r(geos, shape)
                                : nullptr;
    GEOSGeom_destroy_r(geos, shape);
    if (!covered)
        return triangles;
    const int count = GEOSGetNumGeometries_r(geos, covered);
    for (int i = 0; i < count; ++i) {
        const GEOSGeometry* triangle = GEOSGetGeometryN_r(geos, covered, i);
        if (GEOSGeomTypeId_r(geos, triangle) != GEOS_POLYGON)
            continue;
        const std::vector<OutlinePoint> corners =
            ringOf(geos, GEOSGetExteriorRing_r(geos, triangle), true);
        if (corners.size() == 3)
            triangles.push_back({corners[0], corners[1], corners[2]});
    }
    GEOSGeom_destroy_r(geos, covered);
    return triangles;
}
