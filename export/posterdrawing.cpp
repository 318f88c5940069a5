/*
 * Formats lengths and draws the maze and the texts for the poster's pages, with the maze's logical
 * square mapped onto a square of the page through QtDC.
 */
#include "posterdrawing.h"

#include "mazedrawing.h"
#include "picture.h"
#include "qtdc.h"
#include "squaremapping.h"
#include "visiblewalls.h"

#include <QFont>
#include <QPainter>

#include <cmath>

QString PosterMillimetres(double value) {
    // Rounding comes first, then the 'g' format drops trailing zeros: 209.97 becomes 2099.7,
    // rounds to 2100 and is written 210.
    return QString::number(std::round(value * 10) / 10, 'g', 6);
}

QString PosterSizeText(QSizeF size) {
    return PosterMillimetres(size.width()) + QStringLiteral(" x ") +
           PosterMillimetres(size.height()) + QStringLiteral(" mm");
}

void DrawPosterMaze(QPainter& painter, const MazePicture& picture, const MazeStyle& style,
                    const QRectF& square, const DeviceRect* area) {
    const CMaze& maze = picture.maze;
    const int side = static_cast<int>(std::lround(square.width()));
    QtDC dc(&painter);
    // Side and centre are each rounded to whole device units.
    MapLogicalSquare(&dc, MazeSide(maze), {side, -side},
                     {static_cast<int>(std::lround(square.center().x())),
                      static_cast<int>(std::lround(square.center().y()))});
    if (!area) {
        DrawMaze(&dc, maze, picture.shown, 0, 0, style);
        return;
    }
    // Only the walls that reach the sheet, so that a page holds its own part of the maze.
    DrawWallsIn(&dc, maze, style, *area);
    // The path is not limited to the area: the sheet's clip rectangle cuts it off.
    DrawShownPath(&dc, maze, picture.shown, style);
}

void DrawPosterText(QPainter& painter, const QString& text, const QFont& font, QPointF baseline,
                    const QColor& colour) {
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(baseline, text);
}
