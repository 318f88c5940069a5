#pragma once

#include "laserplan.h"
#include "picture.h"

#include <QByteArray>

// The picture's maze as a file for laser cutters, laid out as plan says: an SVG document in
// millimetres, the size of the plan's page (the bed, or the piece alone), every stroke a
// hairline without fill, in the order a laser that follows the document works: a layer
// "Engrave" in black with the solution as one centre line when the picture shows it; a layer
// "Score" in blue with the walls as the plotter drawing's merged and ordered centre lines; and
// a layer "Cut" in red with the circle that cuts the piece out `margin` outside the maze, exit
// posts included. With LaserCut::Outline there is no Score layer and the Cut layer holds the
// walls' closed outlines instead, at the line weight's width, those that lie further in first
// and each piece's holes before its outer edge.
QByteArray LaserSvgBytes(const MazePicture& picture, const LaserPlan& plan);

// Hairline: the width of every stroke, in millimetres.
constexpr double LASER_HAIRLINE = 0.025;
