#pragma once

#include "dc.h"
#include "mazestyle.h"

class CMaze;

// What a picture shows of a maze: nothing at all, or its walls with the first steps of its
// solution path.
struct SolutionShown {
    bool maze = true;  // false: no maze on show, so nothing is drawn
    int lastStep = -1; // path steps 0 .. lastStep are drawn; -1 for none
};

// Mazes of up to 20 rings of cells (m_nRings up to 23) are drawn in the classic 700 x 700
// logical square. Larger ones get a square of their own with rings 60 units wide and pens four
// times as wide, so that walls keep their width against the rings and whole-unit points stay
// close to the true curves.
constexpr int CLASSIC_SIDE = 700;
constexpr int CLASSIC_MAX_RINGS = 23;
constexpr int LARGE_RING_WIDTH = 60;
constexpr int LARGE_PEN_SCALE = 4;

// True for a maze drawn in the classic square.
bool IsClassicMaze(const CMaze& maze);
// The side of the logical square that the maze is drawn in, centred on DrawMaze's origin:
// 700, or 2 * 60 * m_nRings for a large maze.
int MazeSide(const CMaze& maze);
// The ring width in logical units: 350 / m_nRings in integer division, or 60 for a large maze.
int RingWidth(const CMaze& maze);
// What the style's pen widths are multiplied by: 1, or 4 for a large maze.
int PenScale(const CMaze& maze);
// One angular unit in radians: 2 pi / m_nUnits, with pi = std::numbers::pi, which is the
// double 4 atan(1) gives.
double UnitAngle(const CMaze& maze);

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

// Draws path step k with penA and penB alternating, with the maze centre at the logical origin
// of pDC's current mapping; leaves the last pen it used selected. A null pen skips its
// segments: the others are drawn where they would be.
// Precondition: 0 <= k < maze.m_nPathLen and the path belongs to the maze.
void DrawStep(const CMaze& maze, int k, CDC* pDC, double ringWidth, double unitAngle, CPen* penA,
              CPen* penB);
