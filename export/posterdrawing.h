#pragma once

#include "pagegeometry.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

struct DeviceRect;
struct MazePicture;
struct MazeStyle;
class QFont;
class QPainter;

// What the poster's plan, map page and sheets share: the sheets' margin, lengths as they are
// written, and the maze and the texts as they are drawn on a page.

constexpr double kMarginMillimetres = PageGeometry::Millimetres(PageGeometry::MARGIN);

// A length in millimetres to a tenth, without trailing zeros.
QString PosterMillimetres(double value);
// "210 x 297 mm".
QString PosterSizeText(QSizeF size);

// Draws the picture's maze with its logical square on square, given in device units; with an
// area, only the walls that reach it.
void DrawPosterMaze(QPainter& painter, const MazePicture& picture, const MazeStyle& style,
                    const QRectF& square, const DeviceRect* area);

void DrawPosterText(QPainter& painter, const QString& text, const QFont& font, QPointF baseline,
                    const QColor& colour = Qt::black);
