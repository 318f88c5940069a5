#pragma once

#include "mazedrawing.h"
#include "mazestyle.h"

#include <string>

class CMaze;
class RasterDC;

// Draws the picture on a square memory surface in the pens of style: white, the maze's square
// filling it, y downward (so upside down there, as the bitmap file turns it over). Leaves the
// surface's mapping as it found it, one pixel a unit. File > Save and the exports draw with this.
void DrawPicture(RasterDC& surface, const CMaze& maze, const SolutionShown& shown,
                 const MazeStyle& style = {});

// Writes the bitmap file of the picture, side pixels square, to path whole or not at all
// (AtomicFile), row by row without a copy of the whole file in memory; on failure returns
// false with error set to the system's reason. Needs no library.
bool WriteBitmapPicture(const std::string& path, const CMaze& maze, const SolutionShown& shown,
                        const MazeStyle& style, int side, std::string& error);
