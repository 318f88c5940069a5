/*
 * Fills cells with colours graded by their distance in a search, and settles how walls stay
 * readable on top of them. The whole picture and a visible part go through the same drawing code,
 * which differs only in the rings and the ranges of units it is given. For the walls there is
 * either one pair of pens for the whole palette or a test for each piece of wall; both ask for a
 * contrast ratio of at least 3.
 */
#include "cellcolours.h"

#include "celldistances.h"
#include "contrast.h"
#include "visiblecells.h"
#include "wallwalker.h"

#include "maze.h"

#include <array>

namespace {

// The points of the circle of ring r's inner edge where its walls' chords meet: one every
// ArcStep(r) units, the end of the turn included.
void edgePoints(const WallWalker& walker, int ring, std::vector<CPoint>& points) {
    const int units = walker.Maze().m_nUnits;
    const int step = walker.ArcStep(ring);
    // The extra point closes the turn, so the last cell of a ring finds its far corner without
    // wrapping: 64 units in steps of 8 give 9 points.
    points.resize(static_cast<std::size_t>(units / step) + 1);
    for (int j = 0; j <= units; j += step)
        points[static_cast<std::size_t>(j / step)] = walker.Point({2 * ring, j});
}

// Draws the cells of firstRing .. lastRing, cut to the carvable rings. unitRanges(ring, span)
// gives pairs of a first unit and the unit after the last; a range must begin at the first unit of
// a cell, because pos goes on from there by whole spans.
template <typename UnitRanges>
void drawCells(CDC* pDC, const CMaze& maze, const CellDistances& distances, Palette palette,
               int firstRing, int lastRing, UnitRanges&& unitRanges) {
    std::array<COLORREF, PALETTE_LEVELS> colours;
    for (int level = 0; level < PALETTE_LEVELS; ++level)
        colours[static_cast<std::size_t>(level)] = PaletteColour(palette, level);
    const WallWalker walker(maze);
    // Levels are scaled by the farthest cell of the search, not of the part being drawn, so a cell
    // has the same colour in a partial drawing as in the whole one.
    const int farthest = distances.Farthest();
    std::vector<CPoint> inner;
    std::vector<CPoint> outer;
    std::vector<CPoint> polygon;
    firstRing = std::max(firstRing, 2);
    lastRing = std::min(lastRing, maze.m_nRings - 2);
    // The cells never overlap: a vector surface may gather those of one colour into one shape.
    pDC->BeginFills();
    for (int r = firstRing; r <= lastRing; ++r) {
        edgePoints(walker, r, inner);
        edgePoints(walker, r + 1, outer);
        const int span = maze.m_nSpan[r];
        const int innerStep = walker.ArcStep(r);
        const int outerStep = walker.ArcStep(r + 1);
        for (const auto& [first, last] : unitRanges(r, span)) {
            for (int pos = first; pos < last; pos += span) {
                const int distance = distances.At(pos, r);
                // Cells with a negative distance, which the search did not reach, stay unpainted.
                if (distance < 0)
                    continue;
                polygon.clear();
                // The outline runs along the inner edge and back along the outer one, each with
                // its own step, so that it follows the chords of the walls. With a span of 8, an
                // inner step of 8 and an outer step of 4 it has 2 + 3 points.
                for (int j = pos; j <= pos + span; j += innerStep)
                    polygon.push_back(inner[static_cast<std::size_t>(j / innerStep)]);
                for (int j = pos + span; j >= pos; j -= outerStep)
                    polygon.push_back(outer[static_cast<std::size_t>(j / outerStep)]);
                pDC->FillPolygon(
                    polygon.data(), polygon.size(),
                    colours[static_cast<std::size_t>(DistanceLevel(distance, farthest))]);
            }
        }
    }
    pDC->EndFills();
}

} // namespace

void DrawCellColours(CDC* pDC, const CMaze& maze, const CellDistances& distances, Palette palette) {
    // A single range over the full turn serves for every ring.
    const std::array<std::pair<int, int>, 1> all{{{0, maze.m_nUnits}}};
    drawCells(pDC, maze, distances, palette, 2, maze.m_nRings - 2,
              [&all](int, int) { return all; });
}

void DrawCellColoursIn(CDC* pDC, const CMaze& maze, const CellDistances& distances, Palette palette,
                       const VisibleCells& cells) {
    if (cells.IsEmpty())
        return;
    drawCells(pDC, maze, distances, palette, cells.FirstRing(), cells.LastRing(),
              [&cells](int r, int step) { return cells.UnitRanges(r, step); });
}

std::pair<CPen, CPen> WallPensOver(Palette palette, int wallWidth, COLORREF wallColour) {
    bool reads = true;
    // One level with too little contrast is enough to give up the wall colour, so the loop ends at
    // the first.
    for (int level = 0; level < PALETTE_LEVELS && reads; ++level)
        reads = ContrastRatio(wallColour, PaletteColour(palette, level)) >= 3;
    if (reads)
        return {CPen(PS_SOLID, 0, wallColour), CPen(PS_SOLID, wallWidth, wallColour)};
    // Drawn in this order, the black line keeps a white rim of half its width on each side: a wall
    // of 4 lies on a line of 8, with 2 showing on either side. Whatever the colour beneath, black
    // or white stands out from it.
    return {CPen(PS_SOLID, 2 * wallWidth, RGB(255, 255, 255)),
            CPen(PS_SOLID, wallWidth, RGB(0, 0, 0))};
}

// Works out once for each palette level whether the wall colour is too weak on it, so that testing
// a wall takes only lookups.
WallOutlines::WallOutlines(const CMaze& maze, const CellDistances& distances, Palette palette,
                           COLORREF wallColour)
    : m_maze(maze), m_distances(distances), m_faint(PALETTE_LEVELS) {
    for (int level = 0; level < PALETTE_LEVELS; ++level)
        m_faint[static_cast<std::size_t>(level)] =
            ContrastRatio(wallColour, PaletteColour(palette, level)) < 3;
}

bool WallOutlines::Faint(int pos, int ring) const {
    if (ring < 2 || ring > m_maze.m_nRings - 2)
        return false; // the paper of the open centre and beyond the boundary
    const int distance = m_distances.At(pos, ring);
    // An unreached cell has no colour of its own, and its negative distance must not be turned
    // into a level.
    return distance >= 0 &&
           m_faint[static_cast<std::size_t>(DistanceLevel(distance, m_distances.Farthest()))];
}

// A piece needs an outline when the cell on either of its sides is faint. An arc lies between its
// ring and the one inside it; a jamb gets none.
bool WallOutlines::Needed(const WallPiece& piece) const {
    switch (piece.kind) {
    case WallKind::Arc:
        return Faint(piece.first, piece.ring) || Faint(piece.first, piece.ring - 1);
    case WallKind::Radial: {
        const int units = m_maze.m_nUnits;
        return Faint(piece.first, piece.ring) ||
               Faint((piece.first + units - 1) % units, piece.ring);
    }
    case WallKind::Jamb:
        break;
    }
    return false;
}
