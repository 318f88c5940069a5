#pragma once

#include "dc.h"
#include "mazedrawing.h"
#include "wallstrokes.h"

#include <QByteArray>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <vector>

class CMaze;

// What the SVG drawings for plotters and laser cutters share: where the maze lies on the page,
// millimetres written to the micrometre, and the walls' strokes and the solution's centre line
// as path data.

// Where the maze lies on the page: its centre and millimetres a logical unit, y downward.
struct PenPlacement {
    double centreX;
    double centreY;
    double scale;

    double X(double x) const { return centreX + x * scale; }
    double Y(double y) const { return centreY - y * scale; }
};

// The maze centred in the printable area of a page of the given millimetres (a quarter inch
// in from every edge) at the size a printed PDF page gives it.
PenPlacement PenPlacementOn(const CMaze& maze, const QSizeF& page);

// Millimetres to the micrometre, without trailing zeros.
QByteArray SvgNumber(double value);
QByteArray SvgPoint(double x, double y);
// "#rrggbb".
QByteArray SvgColour(COLORREF c);
QByteArray SvgEscaped(const QString& text);

// The opening of a drawing of a page of the given millimetres, up to its title and its
// description, with the namespace of the layers. The title is escaped; the description is
// written as it is.
QByteArray SvgPageOpening(const QSizeF& page, const QString& title, const char* description);

// The path data of one stroke: lines as L, arcs as A, an arc of half a turn or more in two.
QByteArray StrokePathData(const WallStroke& stroke, const StrokeGeometry& geometry,
                          const PenPlacement& place);

// The element that draws one stroke, on a line of its own: a circle for a whole ring, a path
// of StrokePathData otherwise.
QByteArray StrokeElement(const WallStroke& stroke, const StrokeGeometry& geometry,
                         const PenPlacement& place);

// The solution's centre line as far as shown shows it, on the page: runs of points, a new run
// wherever the line does not go on from where the last one ended; none when it shows nothing.
std::vector<std::vector<QPointF>> SolutionLines(const CMaze& maze, const SolutionShown& shown,
                                                const PenPlacement& place);

// The path data of the solution's centre line as far as shown shows it; empty when it shows
// none of it.
QByteArray SolutionPathData(const CMaze& maze, const SolutionShown& shown,
                            const PenPlacement& place);
