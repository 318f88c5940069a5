#pragma once

#include "laserplan.h"
#include "machineprofile.h"
#include "picture.h"

#include <QByteArray>
#include <QSizeF>

// G-code for the machine: millimetres (G21) and absolute moves (G90) from the front-left
// corner of the page or bed, y away from the front, every move on it. Around the job it sends
// the machine's start and end lines; each stroke is a travel with the pen or laser up at the
// travel feed, the machine's down, the stroke's lines (G1) and arcs (G2 clockwise, G3
// counter-clockwise, or lines within the machine's tolerance) at the drawing feed, and its
// up, each move of the pen followed by the machine's dwell.

// The plotter drawing's strokes on a page of the given millimetres, in its order and so with
// its pen-up travel, at the machine's drawing feed and power; the solution, when the picture
// shows it, after a pause (M0) for a change of pen.
QByteArray PlotterGCodeBytes(const MazePicture& picture, const QSizeF& page,
                             const MachineProfile& machine);

// The laser file as plan lays it out, its layers in the same order, each at the power and
// feed of the machine's layer: the solution engraved, the walls scored, and the cut last.
QByteArray LaserGCodeBytes(const MazePicture& picture, const LaserPlan& plan,
                           const MachineProfile& machine);
