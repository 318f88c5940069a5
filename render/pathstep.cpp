#include "pathstep.h"

#include "maze.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// static_cast truncates toward zero, as every point must: -0.0000001 gives 0, -55.56 gives -55.
CPoint PolarPoint(double radius, double angle) {
    return CPoint{static_cast<int>(radius * std::sin(angle)),
                  static_cast<int>(radius * std::cos(angle))};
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

} // namespace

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
        // Through a gap: out from the inner edge to half a ring beyond, or in the other way.
        const bool inward = entrySide == CMaze::OUTSIDE;
        const CPoint from = cellPoint({inward ? 0.5 : 0, 0.5});
        const CPoint to = cellPoint({inward ? 0 : 0.5, 0.5});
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
