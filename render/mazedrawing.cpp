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
#include <cstdint>
#include <numbers>

namespace {

// static_cast truncates toward zero, as every point must: -0.0000001 gives 0, -55.56 gives -55.
CPoint PolarPoint(double radius, double angle) {
    return CPoint{static_cast<int>(radius * std::sin(angle)),
                  static_cast<int>(radius * std::cos(angle))};
}

void DrawSegment(CDC* pDC, CPoint from, CPoint to) {
    pDC->MoveTo(from.x, from.y);
    pDC->LineTo(to.x, to.y);
}

// A point of a cell: r across the ring from its inner edge, t along the cell from its
// counter-clockwise side.
struct CellPoint {
    double r;
    double t;
};

struct Passage {
    int entrySide;
    int exitDir;
    int count;
    CellPoint points[5];
};

// The fractions are decimal constants of at most five places, used exactly as they stand.
constexpr Passage kEqualSpans[] = {
    {0, 2, 3, {{0.5, 1}, {0.64645, 0.64645}, {1, 0.5}}},
    {0, 3, 3, {{0.5, 1}, {0.5, 0.5}, {0.5, 0}}},
    {0, 4, 3, {{0.5, 1}, {0.35355, 0.64645}, {0, 0.5}}},
    {2, 0, 3, {{1, 0.5}, {0.64645, 0.64645}, {0.5, 1}}},
    {2, 3, 3, {{1, 0.5}, {0.64645, 0.35355}, {0.5, 0}}},
    {2, 4, 3, {{1, 0.5}, {0.5, 0.5}, {0, 0.5}}},
    {3, 0, 3, {{0.5, 0}, {0.5, 0.5}, {0.5, 1}}},
    {3, 2, 3, {{0.5, 0}, {0.64645, 0.35355}, {1, 0.5}}},
    {3, 4, 3, {{0.5, 0}, {0.35355, 0.35355}, {0, 0.5}}},
    {4, 0, 3, {{0, 0.5}, {0.35355, 0.64645}, {0.5, 1}}},
    {4, 2, 3, {{0, 0.5}, {0.5, 0.5}, {1, 0.5}}},
    {4, 3, 3, {{0, 0.5}, {0.35355, 0.35355}, {0.5, 0}}},
};

// Next to the outer edge the radial fraction is 0.64644 here, not 0.64645. It moves no point:
// at every ring width the drawing uses (350 / m_nRings, or 60) each point of every cell
// truncates to the same whole unit with either, so the pictures are the same. The DrawStep tests
// pin the tables as they stand.
constexpr Passage kHalvedSpans[] = {
    {0, 1, 3, {{0.5, 1}, {0.64644, 0.82322}, {1, 0.75}}},
    {0, 2, 5, {{0.5, 1}, {0.5, 0.75}, {0.56699, 0.5}, {0.75, 0.31699}, {1, 0.25}}},
    {0, 3, 5, {{0.5, 1}, {0.5, 0.75}, {0.5, 0.5}, {0.5, 0.25}, {0.5, 0}}},
    {0, 4, 3, {{0.5, 1}, {0.35355, 0.64645}, {0, 0.5}}},
    {1, 0, 3, {{1, 0.75}, {0.64644, 0.82322}, {0.5, 1}}},
    {1, 2, 5, {{1, 0.75}, {0.64644, 0.67678}, {0.5, 0.5}, {0.64644, 0.32322}, {1, 0.25}}},
    {1, 3, 5, {{1, 0.75}, {0.75, 0.68301}, {0.56699, 0.5}, {0.5, 0.25}, {0.5, 0}}},
    {1, 4, 5, {{1, 0.75}, {0.7294, 0.73097}, {0.5, 0.625}, {0.2706, 0.51903}, {0, 0.5}}},
    {2, 0, 5, {{1, 0.25}, {0.75, 0.31699}, {0.56699, 0.5}, {0.5, 0.75}, {0.5, 1}}},
    {2, 1, 5, {{1, 0.25}, {0.64644, 0.32322}, {0.5, 0.5}, {0.64644, 0.67678}, {1, 0.75}}},
    {2, 3, 3, {{1, 0.25}, {0.64644, 0.17678}, {0.5, 0}}},
    {2, 4, 5, {{1, 0.25}, {0.7294, 0.26903}, {0.5, 0.375}, {0.2706, 0.48097}, {0, 0.5}}},
    {3, 0, 5, {{0.5, 0}, {0.5, 0.25}, {0.5, 0.5}, {0.5, 0.75}, {0.5, 1}}},
    {3, 1, 5, {{0.5, 0}, {0.5, 0.25}, {0.56699, 0.5}, {0.75, 0.68301}, {1, 0.75}}},
    {3, 2, 3, {{0.5, 0}, {0.64644, 0.17678}, {1, 0.25}}},
    {3, 4, 3, {{0.5, 0}, {0.35355, 0.35355}, {0, 0.5}}},
    {4, 0, 3, {{0, 0.5}, {0.35355, 0.64645}, {0.5, 1}}},
    {4, 1, 5, {{0, 0.5}, {0.2706, 0.51903}, {0.5, 0.625}, {0.7294, 0.73097}, {1, 0.75}}},
    {4, 2, 5, {{0, 0.5}, {0.2706, 0.48097}, {0.5, 0.375}, {0.7294, 0.26903}, {1, 0.25}}},
    {4, 3, 3, {{0, 0.5}, {0.35355, 0.35355}, {0.5, 0}}},
};

template <std::size_t N>
const Passage* FindPassage(const Passage (&table)[N], int entrySide, int exitDir) {
    for (const Passage& passage : table) {
        if (passage.entrySide == entrySide && passage.exitDir == exitDir)
            return &passage;
    }
    return nullptr;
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
    if (asPath) {
        pDC->EndPath();
        pDC->StrokePath();
    }
    walker.WalkJambs([&](const WallPiece& piece) {
        DrawSegment(pDC, walker.FromPoint(piece), walker.ToPoint(piece));
    });
}

} // namespace

bool IsClassicMaze(const CMaze& maze) {
    return maze.m_nRings <= CLASSIC_MAX_RINGS;
}

int MazeSide(const CMaze& maze) {
    return IsClassicMaze(maze) ? CLASSIC_SIDE : 2 * LARGE_RING_WIDTH * maze.m_nRings;
}

int RingWidth(const CMaze& maze) {
    return IsClassicMaze(maze) ? CLASSIC_SIDE / 2 / maze.m_nRings : LARGE_RING_WIDTH;
}

int PenScale(const CMaze& maze) {
    return IsClassicMaze(maze) ? 1 : LARGE_PEN_SCALE;
}

double UnitAngle(const CMaze& maze) {
    const double pi = std::numbers::pi;
    return (pi + pi) / maze.m_nUnits;
}

void SetPrintedPageMapping(CDC* pDC) {
    pDC->SetMapMode(MM_LOENGLISH);
    pDC->SetWindowOrg(-PageGeometry::Units(PageGeometry::MAZE_CENTRE_X),
                      PageGeometry::Units(PageGeometry::MAZE_CENTRE_Y));
}

int SetPrintedPageMapping(CDC* pDC, const CMaze& maze, double widthInches, double heightInches) {
    constexpr double kStrip = PageGeometry::CAPTION_STRIP;
    if (IsClassicMaze(maze)) {
        SetPrintedPageMapping(pDC);
        return -PageGeometry::Units(PageGeometry::MAZE_SIDE) / 2 - PageGeometry::Units(kStrip);
    }
    const double side = std::max(0.01, std::min(widthInches, heightInches - kStrip));
    const auto pixels = [](double inches, double dpi) {
        return static_cast<int>(std::lround(inches * dpi));
    };
    const double top = std::max(0.0, (heightInches - side - kStrip) / 2);
    const int mazeSide = MazeSide(maze);
    MapLogicalSquare(
        pDC, mazeSide, {pixels(side, pDC->DeviceDpiX()), -pixels(side, pDC->DeviceDpiY())},
        {pixels(widthInches / 2, pDC->DeviceDpiX()), pixels(top + side / 2, pDC->DeviceDpiY())});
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
    pDC->SetWindowOrg(windowOrg.x - x0, windowOrg.y - y0);
    CPen* previousPen = pDC->SelectObject(&wallPen);
    if (shown.maze) {
        const WallWalker walker(maze);
        const std::optional<Palette> palette = style.CellPalette();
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
            wallPen = wall;
            pDC->SelectObject(&wallPen);
        }
        DrawWallPieces(pDC, walker);

        if (palette)
            DrawSolutionCasing(pDC, maze, *distances, *palette, style, shown.lastStep);
        for (int k = 0; k <= shown.lastStep; ++k)
            DrawStep(maze, k, pDC, w, UnitAngle(maze), &penA, &penB);
    }
    pDC->SelectObject(previousPen);
    pDC->SetWindowOrg(windowOrg.x, windowOrg.y);
}

void DrawMazeWalls(CDC* pDC, const CMaze& maze, const MazeStyle& style) {
    DrawMaze(pDC, maze, SolutionShown{}, 0, 0, style);
}

void DrawShownPath(CDC* pDC, const CMaze& maze, const SolutionShown& shown,
                   const MazeStyle& style) {
    const int last = shown.lastStep;
    if (last < 0)
        return;
    if (const std::optional<Palette> palette = style.CellPalette())
        DrawSolutionCasing(pDC, maze, CellDistances(maze), *palette, style, last);
    CPen penA(PS_SOLID, style.PathWidth() * PenScale(maze), style.PathAColor());
    CPen penB(PS_SOLID, style.PathWidth() * PenScale(maze), style.PathBColor());
    CPen* previous = pDC->SelectObject(&penA);
    for (int k = 0; k <= last; ++k)
        DrawStep(maze, k, pDC, RingWidth(maze), UnitAngle(maze), &penA, &penB);
    pDC->SelectObject(previous);
}

void DrawStep(const CMaze& maze, int k, CDC* pDC, double ringWidth, double unitAngle, CPen* penA,
              CPen* penB) {
    const PathStep& step = maze.m_path[k];
    const int pos = step.pos;
    const int ring = step.ring;
    const int exitDir = static_cast<std::int8_t>(step.exitDir);
    const int entrySide = static_cast<std::int8_t>(step.entrySide);
    const int span = maze.m_nSpan[ring];

    const auto cellPoint = [&](CellPoint p) {
        const double radius = (ring + p.r) * ringWidth;
        const double angle = (pos + p.t * span) * unitAngle;
        return PolarPoint(radius, angle);
    };

    if (ring == maze.m_nRings - 1) {
        const CPoint from = cellPoint({0, 0.5});
        const CPoint to = cellPoint({0.5, 0.5});
        pDC->MoveTo(from.x, from.y);
        if (!penA)
            return;
        pDC->SelectObject(penA);
        pDC->LineTo(to.x, to.y);
        return;
    }

    const Passage* passage = maze.OuterNeighbours(ring) == 1
                                 ? FindPassage(kEqualSpans, entrySide, exitDir)
                                 : FindPassage(kHalvedSpans, entrySide, exitDir);
    if (!passage)
        return;

    const CPoint start = cellPoint(passage->points[0]);
    pDC->MoveTo(start.x, start.y);
    for (int i = 1; i < passage->count; ++i) {
        const CPoint to = cellPoint(passage->points[i]);
        CPen* pen = i % 2 == 1 ? penA : penB;
        if (!pen) {
            pDC->MoveTo(to.x, to.y);
            continue;
        }
        pDC->SelectObject(pen);
        pDC->LineTo(to.x, to.y);
    }
}
