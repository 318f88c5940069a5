#pragma once

#include "picture.h"

#include <QByteArray>

// What a plotter drawing costs the pen: its strokes (pen lifts) and the pen-up travel between
// them in millimetres, in the written order and in the order the strokes were found in.
struct PlotterFigures {
    int strokes = 0;
    double travel = 0;
    double unsortedTravel = 0;
};

// The picture's maze as a drawing for a pen plotter or a cutter: an SVG document in
// millimetres, the size of output.paper, titled, with the maze centred in the printable area (a
// quarter inch in from every edge) at the size a printed PDF page gives it. The walls are plain
// strokes without fill, joined into as few as they allow and ordered for little pen-up travel, in
// one Inkscape layer "Walls"; the solution, when the picture shows it, is one centre line in a
// layer "Solution". Colours and widths are those of output.style.
QByteArray PlotterSvgBytes(const MazePicture& picture, const PictureOutput& output,
                           PlotterFigures* figures = nullptr);
