#pragma once

#include "penpaths.h"
#include "picture.h"

#include "wallstrokes.h"

#include <QByteArray>
#include <QSizeF>

#include <vector>

// What a plotter drawing costs the pen: its strokes (pen lifts) and the pen-up travel between
// them in millimetres, in the written order and in the order the strokes were found in.
struct PlotterFigures {
    int strokes = 0;
    double travel = 0;
    double unsortedTravel = 0;
};

// The walls of a plotter's drawing of the maze on a page of the given millimetres: where the
// maze lies, and the strokes in the order the pen draws them, that of every file for plotters.
struct PlotterStrokes {
    PenPlacement place;
    StrokeGeometry geometry;
    std::vector<WallStroke> strokes;
    double unsortedTravel; // millimetres, in the order the strokes were found in
};
PlotterStrokes PlotterStrokesOn(const CMaze& maze, const QSizeF& page);
// The same strokes for the maze where place puts it, the pen starting from the top-left corner.
PlotterStrokes PlotterStrokesAt(const CMaze& maze, const PenPlacement& place);

// The picture's maze as a drawing for a pen plotter or a cutter: an SVG document in
// millimetres, the size of output.paper, titled, with the maze centred in the printable area (a
// quarter inch in from every edge) at the size a printed PDF page gives it. The walls are plain
// strokes without fill, joined into as few as they allow and ordered for little pen-up travel, in
// one Inkscape layer "Walls"; the solution, when the picture shows it, is one centre line in a
// layer "Solution". Colours and widths are those of output.style.
QByteArray PlotterSvgBytes(const MazePicture& picture, const PictureOutput& output,
                           PlotterFigures* figures = nullptr);
