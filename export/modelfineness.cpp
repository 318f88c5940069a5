#include "modelfineness.h"

#include "mazemodel.h"

#include "mazegeometry.h"
#include "mazestyle.h"

#include "maze.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The narrowest passage in logical units: across a ring between its walls, and round a ring
// between two radial walls a cell's span apart at the ring's inner wall.
double narrowestPassage(const CMaze& maze, double ringWidth, double wall) {
    double narrowest = ringWidth - wall;
    for (int r = 2; r <= maze.m_nRings - 2; ++r) {
        const double inner = r * ringWidth + wall / 2;
        const double angle = std::numbers::pi * maze.m_nSpan[r] / maze.m_nUnits;
        narrowest = std::min(narrowest, 2 * inner * std::sin(angle) - wall);
    }
    return narrowest;
}

} // namespace

double ModelScale(const CMaze& maze, double diameter) {
    const double outermost = (maze.m_nRings - 0.5) * RingWidth(maze);
    return (diameter / 2 - ModelSize::RIM) / outermost;
}

ModelFineness FinenessOf(const CMaze& maze, const MazeStyle& style, const ModelSize& size) {
    const double wall = style.WallWidth() * PenScale(maze);
    const double ringWidth = RingWidth(maze);
    const double passage = narrowestPassage(maze, ringWidth, wall);
    const double scale = ModelScale(maze, size.diameter);
    const double needed = std::max(ModelSize::MIN_WALL / wall, ModelSize::MIN_PASSAGE / passage);
    const double outermost = (maze.m_nRings - 0.5) * ringWidth;
    return {wall * scale, passage * scale,
            std::ceil(2 * (needed * outermost + ModelSize::RIM) - 1e-9)};
}
