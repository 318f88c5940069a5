#pragma once

#include "mazeid.h"
#include "mazestyle.h"

#include <QByteArray>

class CMaze;

// The maze as one HTML page that plays it in a browser and needs nothing else: no file beside
// it, no network. The walls are inline SVG paths of the strokes the plotter drawing joins from
// the wall walk, in the style's wall pen; the solution, hidden until asked for, is the centre
// line of the maze's solution path. A script holds the grid as the JSON does (units, rings,
// spans and every cell flag word), the solution path, where the game starts and ends and the
// moves of the cells that lead more places than their passages (as MazeGame says), and plays
// the game of the window: the same moves by the arrow keys, by pointer or finger drags, the time
// and the moves counted, a hint of the next cells for a moment (counted), the solution shown on
// request, and printing. The page carries the maze's title and name and "Made with Gyrelith",
// and keeps and sends nothing. The maze need not be solved.
QByteArray WebPageBytes(const CMaze& maze, const MazeId& id, const MazeStyle& style);
