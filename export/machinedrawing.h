#pragma once

#include "laserplan.h"
#include "picture.h"

#include <QPointF>
#include <QSizeF>

#include <vector>

// What the files for machines that draw or cut (G-code, DXF) hold, made once for all of them:
// the paths of each layer on the page, in millimetres, y downward from the top-left corner,
// in the order they are drawn.

// One piece of a path: a line to `to`, or with turn an arc about centre to `to`, turn radians
// clockwise on the page (counter-clockwise when negative), never more than half a turn.
struct PathPiece {
    QPointF to;
    QPointF centre;
    double turn = 0;

    bool IsArc() const { return turn != 0; }
};

// One stroke of the pen or the laser, from `from` along its pieces. A whole circle is marked,
// with its centre and radius, and drawn as two half turns; a closed path ends where it began.
struct PagePath {
    QPointF from;
    std::vector<PathPiece> pieces;
    bool closed = false;
    bool circle = false;
    QPointF centre; // of a circle
    double radius = 0;
};

// The layers of the files, in the order their work is done.
enum class DrawingLayer { Walls, Solution, Engrave, Score, Cut };

struct LayerPaths {
    DrawingLayer layer;
    std::vector<PagePath> paths;
};

struct MachineDrawing {
    QSizeF page;
    std::vector<LayerPaths> layers; // none when the picture shows no maze
};

// The plotter drawing of the picture on a page of the given millimetres: the walls as its
// strokes in their order, then the solution's centre line when the picture shows it.
MachineDrawing PlotterDrawing(const MazePicture& picture, const QSizeF& page);

// The laser file of the picture as plan lays it out: the solution engraved when the picture
// shows it, the walls scored (LaserCut::Score), and last the cut: the circle round the piece,
// or the walls' outlines, holes before their outer edges.
MachineDrawing LaserDrawing(const MazePicture& picture, const LaserPlan& plan);

// The length of a path in millimetres.
double PathLength(const PagePath& path);
