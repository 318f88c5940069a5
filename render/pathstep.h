#pragma once

#include "dc.h"

class CMaze;

// Draws path step k with penA and penB alternating, with the maze centre at the logical origin
// of pDC's current mapping; leaves the last pen it used selected. A null pen skips its
// segments: the others are drawn where they would be.
// Precondition: 0 <= k < maze.m_nPathLen and the path belongs to the maze.
void DrawStep(const CMaze& maze, int k, CDC* pDC, double ringWidth, double unitAngle, CPen* penA,
              CPen* penB);
