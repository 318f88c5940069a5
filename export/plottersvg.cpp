#include "plottersvg.h"

#include "mazedrawing.h"
#include "penpaths.h"
#include "strokeorder.h"

#include "maze.h"

#include <QSizeF>

QByteArray PlotterSvgBytes(const MazePicture& picture, const PictureOutput& output,
                           PlotterFigures* figures) {
    const CMaze& maze = picture.maze;
    const SolutionShown& shown = picture.shown;
    const MazeStyle& style = output.style;
    const QSizeF page = output.paper.size(QPageSize::Millimeter);
    const PenPlacement place = PenPlacementOn(maze, page);
    const StrokeGeometry geometry = GeometryOf(maze);
    const double penScale = PenScale(maze) * place.scale;

    QByteArray svg = SvgPageOpening(
        page, picture.title,
        "A round maze drawn by Gyrelith for a pen plotter or cutter, in millimetres");
    if (!shown.maze)
        return svg + "</svg>\n";

    std::vector<WallStroke> strokes = JoinWalls(maze);
    const double unsorted = PenUpTravel(strokes, geometry);
    // The pen starts from the page's top-left corner.
    OrderStrokes(strokes, geometry, -place.centreX / place.scale, place.centreY / place.scale);
    if (figures) {
        figures->strokes = static_cast<int>(strokes.size());
        figures->travel = PenUpTravel(strokes, geometry) * place.scale;
        figures->unsortedTravel = unsorted * place.scale;
    }

    svg += "<g id=\"walls\" inkscape:groupmode=\"layer\" inkscape:label=\"Walls\" fill=\"none\" "
           "stroke=\"" +
           SvgColour(style.WallColor()) + "\" stroke-width=\"" +
           SvgNumber(style.WallWidth() * penScale) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    for (const WallStroke& stroke : strokes)
        svg += StrokeElement(stroke, geometry, place);
    svg += "</g>\n";

    const QByteArray solution = SolutionPathData(maze, shown, place);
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
