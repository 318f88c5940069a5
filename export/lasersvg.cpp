#include "lasersvg.h"

#include "mazedrawing.h"
#include "pagegeometry.h"
#include "penpaths.h"
#include "strokeorder.h"
#include "walloutline.h"

#include "maze.h"

#include <QSizeF>

#include <algorithm>

namespace {

// Arcs and round joins of outlines within a hundredth of a millimetre.
constexpr double kOutlineTolerance = 0.01;

QByteArray layer(const char* id, const char* label, const char* colour) {
    return QByteArray("<g id=\"") + id + "\" inkscape:groupmode=\"layer\" inkscape:label=\"" +
           label + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" +
           SvgNumber(LASER_HAIRLINE) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
}

QByteArray ringData(const std::vector<OutlinePoint>& ring, const PenPlacement& place) {
    QByteArray d;
    for (std::size_t i = 0; i < ring.size(); ++i)
        d += (i == 0 ? "M" : " L") + SvgPoint(place.X(ring[i].x), place.Y(ring[i].y));
    return d + " Z";
}

} // namespace

QByteArray LaserSvgBytes(const MazePicture& picture, const PictureOutput& output,
                         const LaserOptions& options) {
    const CMaze& maze = picture.maze;
    const SolutionShown& shown = picture.shown;
    const QSizeF page = output.paper.size(QPageSize::Millimeter);
    PenPlacement place = PenPlacementOn(maze, page);
    const StrokeGeometry geometry = GeometryOf(maze);
    const double wallWidth = output.style.WallWidth() * PenScale(maze);
    // The exit's posts reach half a ring beyond the outer wall, and the walls' edges half
    // their width beyond their centre lines.
    const double outermost =
        (maze.m_nRings - 1) * geometry.ringWidth + geometry.ringWidth / 2 + wallWidth / 2;
    // The cut circle inside the printable area, a quarter inch in from the edges.
    const double room = std::min(page.width(), page.height()) / 2 -
                        PageGeometry::Millimetres(PageGeometry::MARGIN) - options.margin;
    if (outermost * place.scale > room)
        place.scale = std::max(0.001, room) / outermost;

    QByteArray svg = SvgPageOpening(page, picture.title,
                                    "A round maze drawn by Gyrelith for a laser cutter, in "
                                    "millimetres: red cuts, blue scores, black engraves");
    if (!shown.maze)
        return svg + "</svg>\n";

    svg += layer("cut", "Cut", "#FF0000");
    if (options.cut == LaserCut::Outline) {
        const double tolerance = kOutlineTolerance / place.scale;
        for (const OutlinePolygon& polygon :
             WallOutline(maze, {wallWidth, tolerance, OutlineJoin::Round})) {
            svg += "<path d=\"" + ringData(polygon.outer, place) + "\"/>\n";
            for (const auto& hole : polygon.holes)
                svg += "<path d=\"" + ringData(hole, place) + "\"/>\n";
        }
    } else {
        svg += "<circle cx=\"" + SvgNumber(place.centreX) + "\" cy=\"" + SvgNumber(place.centreY) +
               "\" r=\"" + SvgNumber(outermost * place.scale + options.margin) + "\"/>\n";
    }
    svg += "</g>\n";

    if (options.cut == LaserCut::Score) {
        std::vector<WallStroke> strokes = JoinWalls(maze);
        // The head starts from the bed's top-left corner.
        OrderStrokes(strokes, geometry, -place.centreX / place.scale, place.centreY / place.scale);
        svg += layer("score", "Score", "#0000FF");
        for (const WallStroke& stroke : strokes)
            svg += StrokeElement(stroke, geometry, place);
        svg += "</g>\n";
    }

    const QByteArray solution = SolutionPathData(maze, shown, place);
    if (!solution.isEmpty())
        svg += layer("engrave", "Engrave", "#000000") + "<path d=\"" + solution + "\"/>\n</g>\n";
    return svg + "</svg>\n";
}
