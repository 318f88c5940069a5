/*
 * Draws black and white bands, and thin edges over them, beneath the stripes of a maze's solution.
 * The overload with lastStep turns it into a list of steps and passes that to the overload that
 * draws. There each step's cell distance gives a palette colour, that colour gives the band, and
 * the band with each stripe's colour gives the edges.
 */
#include "solutioncasing.h"

#include "celldistances.h"
#include "contrast.h"
#include "mazegeometry.h"
#include "pathstep.h"

#include "maze.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

} // namespace

namespace SolutionCasing {

COLORREF BandColour(COLORREF cell) {
    // A tie goes to black.
    return ContrastRatio(cell, kBlack) >= ContrastRatio(cell, kWhite) ? kBlack : kWhite;
}

std::optional<COLORREF> EdgeColour(COLORREF stripe, COLORREF band) {
    if (ContrastRatio(stripe, band) >= 3)
        return std::nullopt;
    // Any band other than kBlack is taken as white, so band should come from BandColour.
    return band == kBlack ? kWhite : kBlack;
}

int BandWidth(const CMaze& maze, const MazeStyle& style) {
    const int path = style.PathWidth() * PenScale(maze);
    const int room = RingWidth(maze) - style.WallWidth() * PenScale(maze);
    // The lower bound wins over the room. With a path of 4, a room of 18 gives 12, a room of 9
    // gives 9, and a room of 3 gives 6.
    return std::max(path + 2, std::min(3 * path, room));
}

int EdgeWidth(const CMaze& maze, const MazeStyle& style) {
    // A path of 4 in a band of 12 gives 8, so 2 units of edge and then 2 of band show on each
    // side.
    return (style.PathWidth() * PenScale(maze) + BandWidth(maze, style)) / 2;
}

} // namespace SolutionCasing

void DrawSolutionCasing(CDC* pDC, const CMaze& maze, const CellDistances& distances,
                        Palette palette, const MazeStyle& style, int lastStep) {
    // Steps past the path's end are cut off, and an empty path gives -1, which draws nothing.
    lastStep = std::min(lastStep, maze.m_nPathLen - 1);
    if (lastStep < 0)
        return;
    std::vector<int> steps(static_cast<std::size_t>(lastStep) + 1);
    std::iota(steps.begin(), steps.end(), 0);
    DrawSolutionCasing(pDC, maze, distances, palette, style, steps);
}

void DrawSolutionCasing(CDC* pDC, const CMaze& maze, const CellDistances& distances,
                        Palette palette, const MazeStyle& style, std::span<const int> steps) {
    if (steps.empty())
        return;
    const double ringWidth = RingWidth(maze);
    const double unitAngle = UnitAngle(maze);
    const int farthest = distances.Farthest();
    // The band's colour of each step, black or white; none for a step over the paper.
    const auto band = [&](int k) -> std::optional<COLORREF> {
        const PathStep& step = maze.m_path[k];
        if (step.ring < 2 || step.ring > maze.m_nRings - 2)
            return std::nullopt;
        const int distance = distances.At(step.pos, step.ring);
        // A negative distance has no level in the palette, so its cell gets no casing.
        if (distance < 0)
            return std::nullopt;
        return SolutionCasing::BandColour(
            PaletteColour(palette, DistanceLevel(distance, farthest)));
    };
    const int bandWidth = SolutionCasing::BandWidth(maze, style);
    const int edgeWidth = SolutionCasing::EdgeWidth(maze, style);
    CPen blackBand(PS_SOLID, bandWidth, kBlack);
    CPen whiteBand(PS_SOLID, bandWidth, kWhite);
    CPen blackEdge(PS_SOLID, edgeWidth, kBlack);
    CPen whiteEdge(PS_SOLID, edgeWidth, kWhite);
    CPen* previous = pDC->SelectObject(&blackBand);
    for (const int k : steps) {
        if (const std::optional<COLORREF> colour = band(k)) {
            CPen* pen = *colour == kBlack ? &blackBand : &whiteBand;
            // Both of the step's stripes lie on one band, so the same pen serves for both.
            DrawStep(maze, k, pDC, ringWidth, unitAngle, pen, pen);
        }
    }
    const COLORREF stripes[] = {style.PathAColor(), style.PathBColor()};
    // A second pass, because a band is wider than an edge and would paint over the edges of a step
    // drawn before it.
    for (const int k : steps) {
        const std::optional<COLORREF> colour = band(k);
        if (!colour)
            continue;
        // A stripe that reads on the band needs no edge: DrawStep skips its segments.
        CPen* edges[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            if (const std::optional<COLORREF> edge =
                    SolutionCasing::EdgeColour(stripes[i], *colour))
                edges[i] = *edge == kBlack ? &blackEdge : &whiteEdge;
        }
        if (edges[0] || edges[1])
            DrawStep(maze, k, pDC, ringWidth, unitAngle, edges[0], edges[1]);
    }
    // The four pens end with this call, so none of them may stay selected.
    pDC->SelectObject(previous);
}
