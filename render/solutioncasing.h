#pragma once

#include "dc.h"
#include "mazestyle.h"
#include "palette.h"

#include <optional>
#include <span>

class CMaze;
class CellDistances;

// The casing that keeps the striped solution readable over cells coloured by distance. The
// stripes keep their pens; under them the path gets a band in black or white, whichever stands
// further from the colour of the cell it crosses (at least 4.58:1 against any colour), and
// between a stripe and the band a thin edge of the other one where the stripe's own colour
// stands less than 3:1 from the band. So each cell sees a band that reads on it, and each
// stripe a band or an edge that reads against it.
namespace SolutionCasing {

// Black or white, whichever stands further from the cell's colour.
COLORREF BandColour(COLORREF cell);
// The edge between a stripe and its band: the band's opposite, where the stripe stands less
// than 3:1 from the band; nothing where it reads on the band itself.
std::optional<COLORREF> EdgeColour(COLORREF stripe, COLORREF band);
// The band's width in logical units: three path widths, narrowed to the room the walls leave
// between them, but a unit wider than the path on each side at the least.
int BandWidth(const CMaze& maze, const MazeStyle& style);
// The edge's width: halfway between the path's and the band's, so that the edge and the band
// show alike on each side of the stripe.
int EdgeWidth(const CMaze& maze, const MazeStyle& style);

} // namespace SolutionCasing

// Draws the casing of path steps 0 .. lastStep of maze, centre at the logical origin, over its
// cells coloured in palette by distances; nothing for the closing step beyond the boundary,
// which lies over the paper. Drawn before the stripes, every band before any edge, so that no
// step's casing covers a neighbour's stripes. The pen selected before is selected again.
void DrawSolutionCasing(CDC* pDC, const CMaze& maze, const CellDistances& distances,
                        Palette palette, const MazeStyle& style, int lastStep);
// The same for the steps given, in their order: the casing that a fresh drawing of those steps
// alone gives.
void DrawSolutionCasing(CDC* pDC, const CMaze& maze, const CellDistances& distances,
                        Palette palette, const MazeStyle& style, std::span<const int> steps);
