/*
 * Writes a maze as an SVG of pen strokes in millimetres. The walls are joined into strokes, placed
 * on the page and ordered from the page's corner, then written as one layer, with the solution as
 * a second layer over them. The pen-up travel is measured before and after ordering, so that a
 * caller can compare the two.
 */
#include "plottersvg.h"

#include "mazedrawing.h"
#include "penpaths.h"
#include "strokeorder.h"

#include "maze.h"

#include <QSizeF>

PlotterStrokes PlotterStrokesOn(const CMaze& maze, const QSizeF& page) {
    return PlotterStrokesAt(maze, PenPlacementOn(maze, page));
}

PlotterStrokes PlotterStrokesAt(const CMaze& maze, const PenPlacement& place) {
    PlotterStrokes plotter{place, GeometryOf(maze), JoinWalls(maze), 0};
    // Must be measured before OrderStrokes changes the order. The corner passed to it is page
    // point (0, 0) taken back through the placement: with the centre at (105, 148.5) and a scale
    // of 0.25 it is (-420, 594) in logical units.
    plotter.unsortedTravel = PenUpTravel(plotter.strokes, plotter.geometry) * plotter.place.scale;
    // The pen starts from the page's top-left corner.
    OrderStrokes(plotter.strokes, plotter.geometry, -plotter.place.centreX / plotter.place.scale,
                 plotter.place.centreY / plotter.place.scale);
    return plotter;
}

QByteArray PlotterSvgBytes(const MazePicture& picture, const PictureOutput& output,
                           PlotterFigures* figures) {
    const CMaze& maze = picture.maze;
    const SolutionShown& shown = picture.shown;
    const MazeStyle& style = output.style;
    const QSizeF page = output.paper.size(QPageSize::Millimeter);

    QByteArray svg = SvgPageOpening(
        page, picture.title,
        "A round maze drawn by Gyrelith for a pen plotter or cutter, in millimetres");
    // With the maze hidden the result is still a valid, empty drawing, and figures is left
    // untouched.
    if (!shown.maze)
        return svg + "</svg>\n";

    const PlotterStrokes plotter = PlotterStrokesOn(maze, page);
    const PenPlacement& place = plotter.place;
    const StrokeGeometry& geometry = plotter.geometry;
    const std::vector<WallStroke>& strokes = plotter.strokes;
    // Pen widths are in the maze's pen units; this one factor takes them to millimetres on the
    // page.
    const double penScale = PenScale(maze) * place.scale;
    if (figures) {
        figures->strokes = static_cast<int>(strokes.size());
        figures->travel = PenUpTravel(strokes, geometry) * place.scale;
        figures->unsortedTravel = plotter.unsortedTravel;
    }

    svg += "<g id=\"walls\" inkscape:groupmode=\"layer\" inkscape:label=\"Walls\" fill=\"none\" "
           "stroke=\"" +
           SvgColour(style.WallColor()) + "\" stroke-width=\"" +
           SvgNumber(style.WallWidth() * penScale) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    // Written in the order OrderStrokes left, the one for which the travel above was measured.
    for (const WallStroke& stroke : strokes)
        svg += StrokeElement(stroke, geometry, place);
    svg += "</g>\n";

    const QByteArray solution = SolutionPathData(maze, shown, place);
    // No layer is written when no step is shown, rather than one with an empty path.
    if (!solution.isEmpty()) {
        svg += "<g id=\"solution\" inkscape:groupmode=\"layer\" inkscape:label=\"Solution\" "
               "fill=\"none\" stroke=\"" +
               SvgColour(style.PathAColor()) + "\" stroke-width=\"" +
               SvgNumber(style.PathWidth() * penScale) +
               "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n"
               "<path d=\"" +
               solution + "\"/>\n</g>\n";
    }
    return svg + "</svg>\n";
}
