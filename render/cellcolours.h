#pragma once

#include "dc.h"
#include "palette.h"

#include <utility>
#include <vector>

class CMaze;
class CellDistances;
class VisibleCells;

// Fills every carvable cell of maze that a passage reaches with its distance's colour in
// palette, centre at the logical origin, under where the walls go: each cell is the polygon
// whose corners are the points of the walls around it, the chords of its inner and outer
// walls included, so that the walls cover every edge. The cells are one batch of fills
// (BeginFills to EndFills), which a vector surface draws as one shape a colour.
void DrawCellColours(CDC* pDC, const CMaze& maze, const CellDistances& distances, Palette palette);

// The same for the cells that cells holds, for a zoomed view's rectangle: the cells there
// come out as in a drawing of the whole maze.
void DrawCellColoursIn(CDC* pDC, const CMaze& maze, const CellDistances& distances, Palette palette,
                       const VisibleCells& cells);

// The wall pens that keep 3:1 against every colour of palette: the wall colour itself where it
// does, otherwise black walls with a white outline twice the wall's width underneath (black
// reads on the light colours, white on the dark ones). Gives {outline, wall}; the outline's
// width is 0 where none is needed.
std::pair<CPen, CPen> WallPensOver(Palette palette, int wallWidth, COLORREF wallColour);

struct WallPiece;

// Which wall pieces take the outline: those beside a cell whose colour the wall's colour does
// not keep 3:1 against. Every other wall reads as it is, and leaving its outline out saves a
// second stroke of most walls.
class WallOutlines {
public:
    WallOutlines(const CMaze& maze, const CellDistances& distances, Palette palette,
                 COLORREF wallColour);
    bool Needed(const WallPiece& piece) const;

private:
    bool Faint(int pos, int ring) const;

    const CMaze& m_maze;
    const CellDistances& m_distances;
    std::vector<char> m_faint; // by level: the wall colour stands less than 3:1 from it
};
