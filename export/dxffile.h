#pragma once

#include "machinedrawing.h"

#include <QByteArray>

// The drawing as a DXF R12 file in millimetres ($INSUNITS 4), y up from the page's bottom-left
// corner: one layer a layer of the drawing, named and coloured as laser software expects
// (CUT red, SCORE blue, ENGRAVE black; WALLS black and SOLUTION green for a plotter), each
// with its paths in order: whole circles as CIRCLE entities, every other path as a
// POLYLINE whose arcs are bulges, closed when the path ends where it began.
QByteArray DxfBytes(const MachineDrawing& drawing);
