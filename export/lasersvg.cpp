/*
 * Builds the laser file as one string from top to bottom, so the order in which parts are appended
 * is the order of the document. Each layer's group carries the colour and the stroke width, and
 * the elements inside it add just geometry. Solution and score strokes are worked out here from
 * the maze and the plan's placement, while outlines and the cut radius are taken ready from the
 * plan.
 */
#include "lasersvg.h"

#include "mazedrawing.h"
#include "penpaths.h"
#include "plottersvg.h"

#include "maze.h"

namespace {

// Gives the opening tag alone: the caller appends the closing one after its paths. The arguments
// go in unescaped, so they must hold no characters special to XML.
QByteArray layer(const char* id, const char* label, const char* colour) {
    return QByteArray("<g id=\"") + id + "\" inkscape:groupmode=\"layer\" inkscape:label=\"" +
           label + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" +
           SvgNumber(LASER_HAIRLINE) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
}

// A closed path through a ring of points on the page.
QByteArray ringPath(const std::vector<OutlinePoint>& ring) {
    QByteArray d;
    // Three points a, b and c give M a L b L c, and the Z draws the last edge back to a.
    for (std::size_t i = 0; i < ring.size(); ++i)
        d += (i == 0 ? "M" : " L") + SvgPoint(ring[i].x, ring[i].y);
    return "<path d=\"" + d + " Z\"/>\n";
}

} // namespace

QByteArray LaserSvgBytes(const MazePicture& picture, const LaserPlan& plan) {
    const CMaze& maze = picture.maze;
    const PenPlacement& place = plan.place;
    QByteArray svg = SvgPageOpening(plan.page, picture.title,
                                    "A round maze drawn by Gyrelith for a laser cutter, in "
                                    "millimetres: red cuts, blue scores, black engraves");
    if (!picture.shown.maze)
        return svg + "</svg>\n";

    const QByteArray solution = SolutionPathData(maze, picture.shown, place);
    if (!solution.isEmpty())
        svg += layer("engrave", "Engrave", "#000000") + "<path d=\"" + solution + "\"/>\n</g>\n";

    if (plan.cut == LaserCut::Score) {
        // The head starts from the bed's top-left corner.
        const PlotterStrokes score = PlotterStrokesAt(maze, place);
        svg += layer("score", "Score", "#0000FF");
        for (const WallStroke& stroke : score.strokes)
            svg += StrokeElement(stroke, score.geometry, place);
        svg += "</g>\n";
    }

    svg += layer("cut", "Cut", "#FF0000");
    if (plan.cut == LaserCut::Outline) {
        for (const OutlinePolygon& polygon : plan.outline) {
            for (const auto& hole : polygon.holes)
                svg += ringPath(hole);
            svg += ringPath(polygon.outer);
        }
    } else {
        svg += "<circle cx=\"" + SvgNumber(place.centreX) + "\" cy=\"" + SvgNumber(place.centreY) +
               "\" r=\"" + SvgNumber(plan.cutRadius) + "\"/>\n";
    }
    return svg + "</g>\n</svg>\n";
}
