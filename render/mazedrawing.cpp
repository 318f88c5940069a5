/*
 * Draws a maze in layers through a device context and sets the mapping that places it on a printed
 * page. DrawMaze paints cell colours first when the style has a palette, then wall outlines,
 * walls, the casing and the path steps, so each layer covers the ones below. The drawing is
 * centred on the logical origin, and callers choose its place and scale by the mapping.
 * DrawShownPath adds only the path, for a picture whose walls are already there.
 */
#include "mazedrawing.h"

#include "cellcolours.h"
#include "celldistances.h"
#include "pagegeometry.h"
#include "solutioncasing.h"
#include "squaremapping.h"
#include "wallwalker.h"

#include "maze.h"

#include <algorithm>
#include <cmath>

namespace {

void DrawSegment(CDC* pDC, CPoint from, CPoint to) {
    pDC->MoveTo(from.x, from.y);
    pDC->LineTo(to.x, to.y);
}

// Draws every wall piece of the walker's walk as a line of its own; the surface joins lines
// that meet end to start into runs. A large maze's walls go to the surface as one path.
void DrawWallPieces(CDC* pDC, const WallWalker& walker) {
    const bool asPath = !walker.IsClassic();
    if (asPath)
        pDC->BeginPath();
    WallWalker::Points points(walker);
    walker.WalkWalls([&](const WallPiece& piece) {
        const auto [from, to] = points(piece);
        DrawSegment(pDC, from, to);
    });
    // StrokePath uses the pen selected at this moment, so the caller must have selected the wall
    // pen. The path has to end before the jambs, which are drawn directly as separate lines.
    if (asPath) {
        pDC->EndPath();
        pDC->StrokePath();
    }
    walker.WalkJambs([&](const WallPiece& piece) {
        DrawSegment(pDC, walker.FromPoint(piece), walker.ToPoint(piece));
    });
}

} // namespace

void SetPrintedPageMapping(CDC* pDC) {
    pDC->SetMapMode(MM_LOENGLISH);
    // The origin of the page lies left of and above the maze centre. With y upward that is a
    // negative x and a positive y, which brings logical (0, 0) to the centre.
    pDC->SetWindowOrg(-PageGeometry::Units(PageGeometry::MAZE_CENTRE_X),
                      PageGeometry::Units(PageGeometry::MAZE_CENTRE_Y));
}

int SetPrintedPageMapping(CDC* pDC, const CMaze& maze, double widthInches, double heightInches) {
    constexpr double kStrip = PageGeometry::CAPTION_STRIP;
    if (IsClassicMaze(maze)) {
        SetPrintedPageMapping(pDC);
        return -PageGeometry::Units(PageGeometry::MAZE_SIDE) / 2 - PageGeometry::Units(kStrip);
    }
    // The lower bound keeps the side above zero on a tiny area, because the caption's position is
    // divided by it below.
    const double side = std::max(0.01, std::min(widthInches, heightInches - kStrip));
    const auto pixels = [](double inches, double dpi) {
        return static_cast<int>(std::lround(inches * dpi));
    };
    const double top = std::max(0.0, (heightInches - side - kStrip) / 2);
    const int mazeSide = MazeSide(maze);
    // The negative vertical extent makes logical y grow upward, as in the classic mapping.
    MapLogicalSquare(
        pDC, mazeSide, {pixels(side, pDC->DeviceDpiX()), -pixels(side, pDC->DeviceDpiY())},
        {pixels(widthInches / 2, pDC->DeviceDpiX()), pixels(top + side / 2, pDC->DeviceDpiY())});
    // Half the maze side reaches the square's lower edge, and half the strip, converted from
    // inches by mazeSide / side, reaches the strip's middle. With a strip a tenth as high as the
    // square, the baseline is 0.55 of mazeSide below the centre.
    return -static_cast<int>(std::lround(mazeSide * (0.5 + kStrip / 2 / side)));
}

void DrawMaze(CDC* pDC, const CMaze& maze, const SolutionShown& shown, int x0, int y0,
              const MazeStyle& style) {
    const int w = RingWidth(maze);
    const int penScale = PenScale(maze);
    CPen wallPen(PS_SOLID, style.WallWidth() * penScale, style.WallColor());
    CPen penA(PS_SOLID, style.PathWidth() * penScale, style.PathAColor());
    CPen penB(PS_SOLID, style.PathWidth() * penScale, style.PathBColor());

    // Everything is drawn around the logical origin; another centre moves the window origin
    // for the call, which puts every point where adding x0 and y0 to it would.
    const CPoint windowOrg = pDC->GetWindowOrg();
    // Subtracting the offset from the origin adds it to every point: with x0 = 100, logical x 5
    // lands where 105 did before.
    pDC->SetWindowOrg(windowOrg.x - x0, windowOrg.y - y0);
    CPen* previousPen = pDC->SelectObject(&wallPen);
    if (shown.maze) {
        const WallWalker walker(maze);
        const std::optional<Palette> palette = style.CellPalette();
        // Kept outside the palette block because the solution casing needs the same distances
        // after the walls are drawn.
        std::optional<CellDistances> distances;
        if (palette) {
            distances.emplace(maze);
            DrawCellColours(pDC, maze, *distances, *palette);
            auto [outline, wall] = WallPensOver(*palette, wallPen.m_nWidth, wallPen.m_color);
            if (outline.m_nWidth > 0) {
                // Line by line, without runs: the outlined walls are a scattered few. A large
                // maze's go to the surface as one path, as its walls do.
                const WallOutlines outlines(maze, *distances, *palette, wall.m_color);
                pDC->SelectObject(&outline);
                const bool asPath = !walker.IsClassic();
                if (asPath)
                    pDC->BeginPath();
                walker.WalkWalls([&](const WallPiece& piece) {
                    if (outlines.Needed(piece))
                        DrawSegment(pDC, walker.FromPoint(piece), walker.ToPoint(piece));
                });
                if (asPath) {
                    pDC->EndPath();
                    pDC->StrokePath();
                }
            }
            // The walls over coloured cells use the adjusted pen. It must be selected here, since
            // the outline pen may still be selected and is destroyed at the end of this block.
            wallPen = wall;
            pDC->SelectObject(&wallPen);
        }
        DrawWallPieces(pDC, walker);

        if (palette)
            DrawSolutionCasing(pDC, maze, *distances, *palette, style, shown.lastStep);
        for (int k = 0; k <= shown.lastStep; ++k)
            DrawStep(maze, k, pDC, w, UnitAngle(maze), &penA, &penB);
    }
    // The previous pen goes back before the local pens are destroyed, so the context is not left
    // pointing at one of them.
    pDC->SelectObject(previousPen);
    pDC->SetWindowOrg(windowOrg.x, windowOrg.y);
}

// A default SolutionShown has the maze on show and lastStep -1, so the path loop makes no pass.
void DrawMazeWalls(CDC* pDC, const CMaze& maze, const MazeStyle& style) {
    DrawMaze(pDC, maze, SolutionShown{}, 0, 0, style);
}

void DrawShownPath(CDC* pDC, const CMaze& maze, const SolutionShown& shown,
                   const MazeStyle& style) {
    const int last = shown.lastStep;
    if (last < 0)
        return;
    // The casing goes down before the steps so that they lie on top of it. The distances are
    // computed again for this call, as none are kept between drawings.
    if (const std::optional<Palette> palette = style.CellPalette())
        DrawSolutionCasing(pDC, maze, CellDistances(maze), *palette, style, last);
    CPen penA(PS_SOLID, style.PathWidth() * PenScale(maze), style.PathAColor());
    CPen penB(PS_SOLID, style.PathWidth() * PenScale(maze), style.PathBColor());
    CPen* previous = pDC->SelectObject(&penA);
    for (int k = 0; k <= last; ++k)
        DrawStep(maze, k, pDC, RingWidth(maze), UnitAngle(maze), &penA, &penB);
    pDC->SelectObject(previous);
}
