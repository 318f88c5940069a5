/*
 * Turns a picture into layers of paths made of lines and arcs on the page. Each drawing function
 * works with a single placement of the maze and maps walls and solution through it, so the two
 * line up. Wall strokes start as points on the maze's grid and are converted here, while the
 * outlines of a laser plan are already in page millimetres.
 */
#include "machinedrawing.h"

#include "penpaths.h"
#include "plottersvg.h"

#include "maze.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

QPointF onPage(const PenPlacement& place, const StrokeGeometry& geometry, GridPoint p) {
    return {place.X(geometry.X(p)), place.Y(geometry.Y(p))};
}

// A stroke's path with the pieces of its plotter drawing: an arc of half a turn or more in two.
PagePath strokePath(const WallStroke& stroke, const StrokeGeometry& geometry,
                    const PenPlacement& place) {
    PagePath path;
    path.from = onPage(place, geometry, stroke.from);
    const QPointF centre(place.centreX, place.centreY);
    GridPoint at = stroke.from;
    for (const StrokeStep& step : stroke.steps) {
        if (step.sweep == 0) {
            path.pieces.push_back({onPage(place, geometry, step.to), {}, 0});
        } else {
            // With 48 units to the turn, a sweep of 36 is split into 18 and 18; a sweep of 25
            // becomes 12 and 13, since the division drops the half and the second piece takes the
            // rest.
            const int pieces = 2 * std::abs(step.sweep) >= geometry.units ? 2 : 1;
            int done = 0;
            for (int k = 1; k <= pieces; ++k) {
                const int sweep = step.sweep * k / pieces;
                const int unit = at.unit + sweep;
                // The remainder of a negative number is negative in C++, so the units are added
                // before the second remainder: from unit 2 a sweep of -6 of 48 gives -4, then 44.
                const GridPoint to{step.to.half,
                                   ((unit % geometry.units) + geometry.units) % geometry.units};
                // Taken from the sweep and not from the end points, which cannot tell which way
                // round the arc goes.
                const double turn = 2 * std::numbers::pi * (sweep - done) / geometry.units;
                path.pieces.push_back({onPage(place, geometry, to), centre, turn});
                done = sweep;
            }
        }
        at = step.to;
    }
    // The pieces stay in place beside the circle's own data, so a reader of the path may use
    // either. The radius is still in the geometry's units and needs the scale.
    if (stroke.circle) {
        path.circle = true;
        path.closed = true;
        path.centre = centre;
        path.radius = geometry.Radius(stroke.from) * place.scale;
    }
    return path;
}

PagePath circlePath(QPointF centre, double radius) {
    PagePath path;
    path.from = centre - QPointF(0, radius);
    // Two half turns, because one arc that ends where it starts would not say how far it goes. The
    // path runs from the top of the circle to the bottom and back.
    path.pieces = {{centre + QPointF(0, radius), centre, std::numbers::pi},
                   {path.from, centre, std::numbers::pi}};
    path.closed = true;
    path.circle = true;
    path.centre = centre;
    path.radius = radius;
    return path;
}

// The ring must hold at least one point and need not repeat its first: four corners give three
// lines here and a fourth that closes the shape.
PagePath ringPath(const std::vector<OutlinePoint>& ring) {
    PagePath path;
    path.from = {ring.front().x, ring.front().y};
    for (std::size_t i = 1; i < ring.size(); ++i)
        path.pieces.push_back({{ring[i].x, ring[i].y}, {}, 0});
    path.pieces.push_back({path.from, {}, 0});
    path.closed = true;
    return path;
}

std::vector<PagePath> solutionPaths(const MazePicture& picture, const PenPlacement& place) {
    std::vector<PagePath> paths;
    for (const std::vector<QPointF>& run : SolutionLines(picture.maze, picture.shown, place)) {
        PagePath path;
        path.from = run.front();
        for (std::size_t i = 1; i < run.size(); ++i)
            path.pieces.push_back({run[i], {}, 0});
        paths.push_back(std::move(path));
    }
    return paths;
}

std::vector<PagePath> strokePaths(const PlotterStrokes& strokes) {
    std::vector<PagePath> paths;
    paths.reserve(strokes.strokes.size());
    for (const WallStroke& stroke : strokes.strokes)
        paths.push_back(strokePath(stroke, strokes.geometry, strokes.place));
    return paths;
}

} // namespace

MachineDrawing PlotterDrawing(const MazePicture& picture, const QSizeF& page) {
    MachineDrawing drawing{page, {}};
    if (!picture.shown.maze)
        return drawing;
    // The strokes bring the placement they were laid out with; the solution has to use that same
    // one to run between the walls.
    const PlotterStrokes strokes = PlotterStrokesOn(picture.maze, page);
    drawing.layers.push_back({DrawingLayer::Walls, strokePaths(strokes)});
    std::vector<PagePath> solution = solutionPaths(picture, strokes.place);
    if (!solution.empty())
        drawing.layers.push_back({DrawingLayer::Solution, std::move(solution)});
    return drawing;
}

MachineDrawing LaserDrawing(const MazePicture& picture, const LaserPlan& plan) {
    MachineDrawing drawing{plan.page, {}};
    if (!picture.shown.maze)
        return drawing;
    const PenPlacement& place = plan.place;
    std::vector<PagePath> solution = solutionPaths(picture, place);
    if (!solution.empty())
        drawing.layers.push_back({DrawingLayer::Engrave, std::move(solution)});
    // Filled below but added last, so that the piece is cut free after the engraving and scoring
    // are done.
    LayerPaths cut{DrawingLayer::Cut, {}};
    if (plan.cut == LaserCut::Score) {
        drawing.layers.push_back(
            {DrawingLayer::Score, strokePaths(PlotterStrokesAt(picture.maze, place))});
        cut.paths.push_back(circlePath({place.centreX, place.centreY}, plan.cutRadius));
    } else {
        for (const OutlinePolygon& polygon : plan.outline) {
            for (const auto& hole : polygon.holes)
                cut.paths.push_back(ringPath(hole));
            cut.paths.push_back(ringPath(polygon.outer));
        }
    }
    drawing.layers.push_back(std::move(cut));
    return drawing;
}

// Adds up the pieces alone, so a closed path counts its closing edge because that edge is a piece
// of its own. An arc's radius is the distance from the current point to its centre, which is why
// the point must move on after each piece. A circle of radius 10 gives two pieces of 31.4, about
// 62.8 in all.
double PathLength(const PagePath& path) {
    double length = 0;
    QPointF at = path.from;
    for (const PathPiece& piece : path.pieces) {
        if (piece.IsArc()) {
            const QPointF r = at - piece.centre;
            length += std::hypot(r.x(), r.y()) * std::abs(piece.turn);
        } else {
            length += std::hypot(piece.to.x() - at.x(), piece.to.y() - at.y());
        }
        at = piece.to;
    }
    return length;
}
