#pragma once

#include "picture.h"

#include <QByteArray>

// What the laser cuts along the walls: their centre lines, scored, or their outlines, cut
// through, which leaves the walls as one piece (a sticker, or the stencil round it).
enum class LaserCut { Score, Outline };

struct LaserOptions {
    LaserCut cut = LaserCut::Score;
    double margin = 5; // millimetres between the maze's outermost wall and the cut circle

    static constexpr double MIN_MARGIN = 1;
    static constexpr double MAX_MARGIN = 100;
};

// The picture's maze as a file for laser cutters: an SVG document in millimetres, the size of
// output.paper (the page or the bed), every stroke a hairline without fill. A layer "Cut" in red
// holds a circle `margin` outside the maze, exit posts included, that cuts the piece out; a
// layer "Score" in blue holds the walls as the plotter drawing's merged and ordered centre
// lines. With LaserCut::Outline the Cut layer holds instead the walls' closed outlines at the
// line weight's width, and there is no Score layer. When the picture shows the solution, a
// layer "Engrave" in black holds it as one centre line. The maze is placed as in the plotter
// drawing, made smaller when the cut circle would not fit the printable area.
QByteArray LaserSvgBytes(const MazePicture& picture, const PictureOutput& output,
                         const LaserOptions& options);

// Hairline: the width of every stroke, in millimetres.
constexpr double LASER_HAIRLINE = 0.025;
