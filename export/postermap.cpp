/*
 * Lays the map page out from the top down: y is the baseline of the next text through the heading,
 * the instructions and the legend, and the height left over goes to the map. One factor and one
 * origin then take poster millimetres to device units for the poster's outline, the maze and the
 * sheets' windows alike, so that they line up. The names come after the maze, on white halos.
 */
#include "postermap.h"

#include "distancelegend.h"
#include "pagegeometry.h"
#include "picture.h"
#include "posterdrawing.h"
#include "posterplan.h"
#include "qtdc.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// White round a text of the map, in points.
constexpr double kTextHalo = 2;

// The text on a white outline, legible over the walls of any ink.
void drawHaloText(QPainter& painter, const QString& text, const QFont& font, QPointF baseline,
                  const QColor& colour) {
    // The pen follows the glyphs' outlines, so half its width shows outside them and the other
    // half is covered by the text drawn afterwards.
    QPainterPath outline;
    outline.addText(baseline, font, text);
    // Points become device units at 72 to the inch: at 720 dots an inch, 2 points are 20 units.
    const double halo = kTextHalo * painter.device()->logicalDpiX() / 72.0;
    painter.strokePath(outline, QPen(Qt::white, halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    DrawPosterText(painter, text, font, baseline, colour);
}

} // namespace

void PaintPosterMap(QPainter& painter, const PosterPlan& plan, const MazePicture& picture,
                    const MazeStyle& style, double scale) {
    const QSizeF area = plan.printable * scale;
    const QFont heading = SansSerif(14, true);
    const QFont body = SansSerif(9);
    // Metrics made for the painter's device measure in its units, the ones y and area are in.
    const QFontMetricsF headingMetrics(heading, painter.device());
    const QFontMetricsF bodyMetrics(body, painter.device());
    // Texts are placed by their baseline, so the first one starts an ascent below the top edge.
    double y = headingMetrics.ascent();
    // The printable area with a margin added on both sides gives back the sheet's size as it is
    // turned.
    DrawPosterText(painter,
                   QStringLiteral("%1 · poster %2 on %3 sheets of %4")
                       .arg(picture.name, PosterSizeText(plan.poster))
                       .arg(plan.SheetCount())
                       .arg(PosterSizeText(plan.printable +
                                           QSizeF(2 * kMarginMillimetres, 2 * kMarginMillimetres))),
                   heading, QPointF(0, y));
    y += headingMetrics.descent() + bodyMetrics.lineSpacing();
    const QString lines[] = {
        QStringLiteral("%1 rows by %2 columns, %3 mm overlap. 1. Cut each sheet along its trim "
                       "lines, so that every line goes with the strip cut off.")
            .arg(plan.rows)
            .arg(plan.columns)
            .arg(PosterMillimetres(plan.overlap)),
        QStringLiteral("2. Lay the sheets in the order of their names, A1 first, row by row: each "
                       "over the sheets to its left and above it, its cut edges on the tips of "
                       "their triangles. Tape them from behind."),
        plan.SheetCount() < plan.rows * plan.columns
            ? QStringLiteral("Sheets marked empty hold none of the maze and are not printed: "
                             "leave their places free.")
            : QString(),
    };
    // The note on empty sheets is an empty string when the whole grid is used, and then takes up
    // no line.
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        DrawPosterText(painter, line, body, QPointF(0, y));
        y += bodyMetrics.lineSpacing();
    }
    // The legend of the colours, under the texts: the sheets carry only the maze.
    if (style.CellPalette()) {
        // y is a baseline, so taking off the ascent gives the top of the next line; half a line
        // more sets the legend apart from the texts.
        const double legendTop = y - bodyMetrics.ascent() + bodyMetrics.lineSpacing() / 2;
        painter.save();
        painter.translate(0, std::lround(legendTop));
        DrawDistanceLegend(painter, picture.maze, style);
        painter.restore();
        // Adding the ascent makes y a baseline again, as the code below expects with or without a
        // legend.
        y = legendTop + PageGeometry::LEGEND_HEIGHT * painter.device()->logicalDpiY() +
            bodyMetrics.ascent();
    }

    // The poster and every sheet's window, as large as the room under the texts allows.
    const double top = y + bodyMetrics.lineSpacing();
    const QSizeF room(area.width(), area.height() - top);
    // The grid usually reaches past the poster, so the room must hold the union of both. A2 on
    // landscape A4 with 10 mm overlap has windows from -69.3 to 489.3 mm across a poster 420 mm
    // wide.
    QRectF bounds(QPointF(0, 0), plan.poster);
    for (int r = 0; r < plan.rows; ++r) {
        for (int c = 0; c < plan.columns; ++c)
            bounds = bounds.united(plan.Window(r, c));
    }
    // The smaller of the two ratios keeps the map within the room both ways without distorting it.
    const double f = std::min(room.width() / bounds.width(), room.height() / bounds.height());
    // The map is centred across the page. Subtracting the scaled top-left corner makes up for
    // bounds that start at negative coordinates.
    const QPointF origin =
        QPointF((area.width() - bounds.width() * f) / 2, top) - bounds.topLeft() * f;
    const auto onMap = [&](const QRectF& r) {
        return QRectF(origin + r.topLeft() * f, r.size() * f);
    };
    painter.setPen(QPen(Qt::gray, 0.3 * scale));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(onMap(QRectF(QPointF(0, 0), plan.poster)));
    DrawPosterMaze(painter, picture, style, onMap(plan.MazeSquare()), nullptr);

    const QFont label = SansSerif(9, true);
    const QFont small = SansSerif(7);
    for (int r = 0; r < plan.rows; ++r) {
        for (int c = 0; c < plan.columns; ++c) {
            const QRectF window = onMap(plan.Window(r, c));
            if (!plan.IsUsed(r, c))
                painter.fillRect(window, QColor(0, 0, 0, 28));
            // Pen and brush are set anew for each window because drawing a name changes the
            // painter's pen.
            painter.setPen(QPen(QColor(0, 70, 160), 0.3 * scale));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(window);
            const QString text = PosterPlan::SheetName(r, c);
            const double width = QFontMetricsF(label, painter.device()).horizontalAdvance(text);
            // The name's baseline runs through the window's centre, which leaves the place below
            // it for the word "empty", one body line lower.
            drawHaloText(painter, text, label, window.center() - QPointF(width / 2, 0),
                         QColor(0, 70, 160));
            if (!plan.IsUsed(r, c)) {
                const QString empty = QStringLiteral("empty");
                const double w = QFontMetricsF(small, painter.device()).horizontalAdvance(empty);
                drawHaloText(painter, empty, small,
                             window.center() + QPointF(-w / 2, bodyMetrics.lineSpacing()),
                             QColor(0, 70, 160));
            }
        }
    }
}
