#include "postersheet.h"

#include "picture.h"
#include "posterdrawing.h"
#include "posterplan.h"
#include "qtdc.h"
#include "visiblewalls.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

// A guide for a neighbour's cut edge: a triangle this long and this wide, on a white ground
// that reaches this far round it, all on the side that the neighbour covers.
constexpr double kGuideLength = 3;
constexpr double kGuideWidth = 3;
constexpr double kGuideHalo = 0.5;
// A trim line's width, with white as wide on its outer side. The line stands this far off the
// part kept, and a guide as far inside the part covered, so that a cut or an edge a little
// off shows maze, not a mark: the strips cut off and covered hold the same maze as the sheet
// that shows it.
constexpr double kTrimWidth = 0.15;
constexpr double kTrimHalo = 0.4;
constexpr double kMarkGap = 0.3;

// A guide for an edge through a point in device units, pointing against direction (a unit step
// along x or y): the triangle and its white ground lie wholly on the side direction leads to.
void drawGuide(QPainter& painter, QPointF edge, QPointF direction, double scale) {
    const QPointF tip = edge + direction * (kMarkGap * scale);
    const QPointF along = direction * (kGuideLength * scale);
    const QPointF across = QPointF(direction.y(), direction.x()) * (kGuideWidth / 2 * scale);
    const QPointF haloAcross = QPointF(direction.y(), direction.x()) * (kGuideHalo * scale);
    const QPointF haloAlong = direction * (kGuideHalo * scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(
        QRectF(tip - across - haloAcross, tip + along + haloAlong + across + haloAcross)
            .normalized());
    painter.setBrush(Qt::black);
    const QPointF corners[] = {tip, tip + along - across, tip + along + across};
    painter.drawPolygon(corners, 3);
}

// A trim line and the white beyond it, given in poster millimetres.
void drawTrimLine(QPainter& painter, const QRectF& line, const QRectF& halo, double scale) {
    const auto device = [scale](const QRectF& r) {
        return QRectF(r.topLeft() * scale, r.size() * scale);
    };
    painter.fillRect(device(halo), Qt::white);
    painter.fillRect(device(line), Qt::black);
}

} // namespace

void PaintPosterSheet(QPainter& painter, const PosterPlan& plan, const MazePicture& picture,
                      const MazeStyle& style, double scale, PosterSheet sheet) {
    const int r = sheet.row;
    const int c = sheet.column;
    const QRectF window = plan.Window(r, c);
    const QRectF kept = plan.KeptPart(r, c);
    // The maze reaches a little past the window, into margins that are cut off or covered, so
    // that an edge cut where it meets the window still shows maze up to the cut.
    const QRectF drawn = window.adjusted(-kMarkGap, -kMarkGap, kMarkGap, kMarkGap);
    painter.save();
    painter.translate(-window.left() * scale, -window.top() * scale);
    painter.setClipRect(QRectF(drawn.topLeft() * scale, drawn.size() * scale));
    const DeviceRect area{static_cast<int>(std::floor(drawn.left() * scale)),
                          static_cast<int>(std::floor(drawn.top() * scale)),
                          static_cast<int>(std::ceil(drawn.right() * scale)),
                          static_cast<int>(std::ceil(drawn.bottom() * scale))};
    const QRectF square = plan.MazeSquare();
    DrawPosterMaze(painter, picture, style, QRectF(square.topLeft() * scale, square.size() * scale),
                   &area);
    painter.restore();

    // From here on in poster millimetres times scale, on the whole page, margins too: what is
    // drawn there is cut off or covered.
    painter.save();
    painter.translate(-window.left() * scale, -window.top() * scale);
    const QRectF paper = window.adjusted(-kMarginMillimetres, -kMarginMillimetres,
                                         kMarginMillimetres, kMarginMillimetres);

    // Where the neighbours to the right and below lay their cut edges.
    for (const double t : {0.2, 0.5, 0.8}) {
        if (c + 1 < plan.columns && plan.IsUsed(r, c + 1)) {
            const double edge = plan.KeptPart(r, c + 1).left();
            drawGuide(painter, QPointF(edge, window.top() + t * window.height()) * scale,
                      QPointF(1, 0), scale);
        }
        if (r + 1 < plan.rows && plan.IsUsed(r + 1, c)) {
            const double edge = plan.KeptPart(r + 1, c).top();
            drawGuide(painter, QPointF(window.left() + t * window.width(), edge) * scale,
                      QPointF(0, 1), scale);
        }
    }

    // The trim lines, each just outside the part kept, across the whole sheet.
    constexpr double g = kMarkGap, w = kTrimWidth, h = kTrimHalo;
    drawTrimLine(painter, QRectF(kept.left() - g - w, paper.top(), w, paper.height()),
                 QRectF(kept.left() - g - w - h, paper.top(), h, paper.height()), scale);
    drawTrimLine(painter, QRectF(paper.left(), kept.top() - g - w, paper.width(), w),
                 QRectF(paper.left(), kept.top() - g - w - h, paper.width(), h), scale);
    if (c + 1 == plan.columns)
        drawTrimLine(painter, QRectF(kept.right() + g, paper.top(), w, paper.height()),
                     QRectF(kept.right() + g + w, paper.top(), h, paper.height()), scale);
    if (r + 1 == plan.rows)
        drawTrimLine(painter, QRectF(paper.left(), kept.bottom() + g, paper.width(), w),
                     QRectF(paper.left(), kept.bottom() + g + w, paper.width(), h), scale);

    // The label, somewhere it is cut off or covered: in the strip cut off at the top when that
    // is deep enough; else where the sheet below covers this one, beside the first guide; else
    // under the poster's bottom trim line; else in the margin above the top trim line.
    const QFont font = SansSerif(7);
    const QString text = QStringLiteral("%1 · %2 (row %3 of %4, column %5 of %6)")
                             .arg(picture.name, PosterPlan::SheetName(r, c))
                             .arg(r + 1)
                             .arg(plan.rows)
                             .arg(c + 1)
                             .arg(plan.columns);
    const QFontMetricsF metrics(font, painter.device());
    const double pad = 0.5;
    const QSizeF box(metrics.horizontalAdvance(text) / scale + 2 * pad,
                     metrics.height() / scale + 2 * pad);
    const double outside = g + w + h; // from the part kept to past a trim line's white
    QPointF boxAt(window.left() + 1.5, window.top() + pad);
    if (boxAt.y() + box.height() > kept.top() - outside) {
        if (r + 1 < plan.rows && plan.IsUsed(r + 1, c))
            boxAt = QPointF(window.left() + 0.2 * window.width() + kGuideWidth / 2 + kGuideHalo + 1,
                            plan.KeptPart(r + 1, c).top() + g);
        else if (r + 1 == plan.rows &&
                 kept.bottom() + outside + box.height() <= paper.bottom() - pad)
            boxAt.setY(kept.bottom() + outside);
        else
            boxAt.setY(kept.top() - outside - box.height());
    }
    painter.fillRect(QRectF(boxAt * scale, box * scale), Qt::white);
    DrawPosterText(painter, text, font,
                   (boxAt + QPointF(pad, pad)) * scale + QPointF(0, metrics.ascent()),
                   QColor(60, 60, 60));
    painter.restore();
}
