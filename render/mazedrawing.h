#pragma once

#include "dc.h"
#include "mazegeometry.h"
#include "mazestyle.h"
#include "pathstep.h"

class CMaze;

// What a picture shows of a maze: nothing at all, or its walls with the first steps of its
// solution path.
struct SolutionShown {
    bool maze = true;  // false: no maze on show, so nothing is drawn
    int lastStep = -1; // path steps 0 .. lastStep are drawn; -1 for none
};

// The printed page's mapping: 0.01 inch a unit, y up, the maze centre where PageGeometry puts
// it on the printable area.
void SetPrintedPageMapping(CDC* pDC);

// The printed page's mapping for maze on a printable area of that size: the one above for a
// maze of up to 20 rings of cells; a larger maze is drawn as large as fits above the caption
// strip, the two centred on the area. Returns the logical y of the caption's baseline: half an
// inch under the classic square, in the middle of the strip under a large maze.
int SetPrintedPageMapping(CDC* pDC, const CMaze& maze, double widthInches, double heightInches);

// Draws the whole picture: the walls, the exit jambs and the path steps that shown selects
// (over their casing when style colours the cells), with the maze centre at (x0, y0) in pDC's
// current mapping, in the pens of style. Draws
// nothing while no maze is shown. The pen selected before the call is selected again
// afterwards.
void DrawMaze(CDC* pDC, const CMaze& maze, const SolutionShown& shown, int x0, int y0,
              const MazeStyle& style = {});

// Draws what DrawMaze draws of a maze on show without its path: the walls and the exit's
// jambs, centred on the logical origin.
void DrawMazeWalls(CDC* pDC, const CMaze& maze, const MazeStyle& style);

// Draws the path steps that shown selects in the path pens of style, with the maze centre at
// the logical origin of pDC's current mapping, over their casing when style colours the cells
// (DrawSolutionCasing); the pen selected before is selected again.
void DrawShownPath(CDC* pDC, const CMaze& maze, const SolutionShown& shown, const MazeStyle& style);
