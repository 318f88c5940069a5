#pragma once

#include "wallstrokes.h"

#include <vector>

// Orders the strokes, and turns some round, so that the pen travels little between them,
// starting from the logical point (startX, startY): chains of the shortest links between near
// ends, joined nearest first, then reversals of runs of strokes (2-opt) and moves of runs of up
// to three strokes to better places (or-opt), tried only between near ends, while they shorten
// the travel. The way to the first stroke does not count, but of the tour's two ways round the
// one that starts nearer to the pen is drawn. The work is bounded by a count of tries, not by
// the clock, so the same strokes give the same order on every machine.
void OrderStrokes(std::vector<WallStroke>& strokes, const StrokeGeometry& geometry, double startX,
                  double startY);

// The pen-up travel between consecutive strokes, in logical units: from each stroke's end to
// the next one's start, leaving out the way to the first.
double PenUpTravel(const std::vector<WallStroke>& strokes, const StrokeGeometry& geometry);
