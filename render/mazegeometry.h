#pragma once

// The geometry of a maze's drawing, below every picture of it: the square it is drawn in, the
// ring width, the angular unit and the scale of the pens. The wall walk, the drawings, the
// game, the view's tiles and the models all measure the maze by these.

class CMaze;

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
