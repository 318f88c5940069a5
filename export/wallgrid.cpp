/*
 * Turns the joined wall strokes back into flags for each ring and unit. The constructor follows
 * each stroke step by step from its starting point, marking arcs, radial walls and exit posts, and
 * FirstRing then reads those flags.
 */
#include "wallgrid.h"

#include "wallstrokes.h"

#include "maze.h"

#include <algorithm>
#include <cstdlib>

WallGrid::WallGrid(const CMaze& maze)
    : rings(maze.m_nRings), units(maze.m_nUnits), arc(rings + 1, std::vector<char>(units, 0)),
      radial(rings + 1, std::vector<char>(units, 0)), jamb(units, 0) {
    for (const WallStroke& stroke : JoinWalls(maze)) {
        GridPoint at = stroke.from;
        for (const StrokeStep& step : stroke.steps) {
            if (step.sweep != 0) {
                const int dir = step.sweep > 0 ? 1 : -1;
                for (int k = 0; k < std::abs(step.sweep); ++k) {
                    const int u = at.unit + dir * k;
                    // A sweep of -2 from unit 5 covers units 4 and 3, hence u - 1 when going
                    // backwards.
                    const int first = dir > 0 ? u : u - 1;
                    // The double remainder brings a negative unit back into range: -1 of 360
                    // becomes 359.
                    arc[step.to.half / 2][((first % units) + units) % units] = 1;
                }
            } else {
                const int low = std::min(at.half, step.to.half);
                const int high = std::max(at.half, step.to.half);
                // Ring walls stand at even halves, so an odd length marks a post.
                if ((high - low) % 2 == 1)
                    jamb[at.unit] = 1;
                for (int h = low; h + 2 <= high; h += 2)
                    radial[h / 2][at.unit] = 1;
            }
            at = step.to;
        }
    }
}

int WallGrid::FirstRing() const {
    for (int r = 0; r <= rings; ++r) {
        for (int u = 0; u < units; ++u) {
            if (arc[r][u] || radial[r][u])
                return r;
        }
    }
    // Returned when no wall is found.
    return rings - 1;
}
