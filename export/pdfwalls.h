#pragma once

#include "mazedrawing.h"
#include "mazestyle.h"

class CMaze;
class QtDC;

// Draws the whole picture as DrawMaze does, in dc's current mapping with the maze centre at the
// logical origin, for a page of a PDF file. A large maze's walls go out as long strokes
// (JoinWalls) with true arcs as Bézier curves instead of a chord for every cell, which makes
// the page several times smaller; a classic maze is drawn by DrawMaze itself.
void DrawMazeOnPdfPage(QtDC& dc, const CMaze& maze, const SolutionShown& shown,
                       const MazeStyle& style);
