#include "pdfwalls.h"

#include "mazedisplay.h"
#include "mazedrawing.h"
#include "qtdc.h"
#include "wallstrokes.h"

#include "maze.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Points go out in whole steps of kStep logical units: a fifteenth of a large maze's ring,
// below a printer's dot on any paper, with numbers a digit shorter than logical units.
constexpr int kStep = 4;

QPointF whole(double x, double y) {
    return QPointF(std::round(x / kStep), std::round(y / kStep));
}

// Appends the arc about the origin of radius from angle `from` to `to` (radians clockwise from
// the top, as the maze counts them): as chords where they stay within a logical unit of the
// circle, which on the outer rings of a large maze is nearly everywhere and costs a third of a
// curve, and otherwise in cubic pieces of at most a quarter turn.
void appendArc(QPainterPath& path, double radius, double from, double to) {
    const double quarter = std::numbers::pi / 2;
    const double turn = std::abs(to - from);
    const int curves = std::max(1, static_cast<int>(std::ceil(turn / quarter - 1e-9)));
    constexpr double kTolerance = kStep / 2.0;
    const double chordTurn =
        radius > kTolerance ? 2 * std::acos(1 - kTolerance / radius) : 4 * quarter;
    const int chords = std::max(1, static_cast<int>(std::ceil(turn / chordTurn - 1e-9)));
    if (chords < 3 * curves) {
        for (int i = 1; i <= chords; ++i) {
            const double a = from + (to - from) * i / chords;
            path.lineTo(whole(radius * std::sin(a), radius * std::cos(a)));
        }
        return;
    }
    const double sweep = (to - from) / curves;
    const double k = 4.0 / 3.0 * std::tan(sweep / 4) * radius;
    for (int i = 0; i < curves; ++i) {
        const double a = from + i * sweep;
        const double b = a + sweep;
        path.cubicTo(
            whole(radius * std::sin(a) + k * std::cos(a), radius * std::cos(a) - k * std::sin(a)),
            whole(radius * std::sin(b) - k * std::cos(b), radius * std::cos(b) + k * std::sin(b)),
            whole(radius * std::sin(b), radius * std::cos(b)));
    }
}

} // namespace

void DrawMazeOnPdfPage(QtDC& dc, const CMaze& maze, const MazeDisplay& display,
                       const MazeStyle& style) {
    // Cells coloured by distance are filled one by one and their walls drawn over them, with
    // an outline where a colour needs it, as DrawMaze does.
    if (IsClassicMaze(maze) || !display.m_bShown || style.CellPalette()) {
        DrawMaze(&dc, maze, display, 0, 0, style);
        return;
    }
    const StrokeGeometry geometry = GeometryOf(maze);
    QPainterPath path;
    for (const WallStroke& stroke : JoinWalls(maze)) {
        path.moveTo(whole(geometry.X(stroke.from), geometry.Y(stroke.from)));
        GridPoint at = stroke.from;
        for (const StrokeStep& step : stroke.steps) {
            if (step.sweep == 0)
                path.lineTo(whole(geometry.X(step.to), geometry.Y(step.to)));
            else
                appendArc(path, geometry.Radius(step.to), geometry.Angle(at.unit),
                          geometry.Angle(at.unit + step.sweep));
            at = step.to;
        }
    }
    dc.StrokeLogicalPath(path, kStep,
                         CPen(PS_SOLID, style.WallWidth() * PenScale(maze), style.WallColor()));

    DrawShownPath(&dc, maze, display, style);
}
