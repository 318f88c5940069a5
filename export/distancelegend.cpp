/*
 * Draws the colour bar of a distance map and its two captions with the painter's device
 * resolution. The maze overload first checks that the style has a cell palette, finds the farthest
 * distance, and passes both to the overload that paints.
 */
#include "distancelegend.h"

#include "celldistances.h"
#include "maze.h"
#include "mazestyle.h"
#include "pagegeometry.h"
#include "qtdc.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace {

// Strips of the bar: enough that the steps between them do not show at 2 inches.
constexpr int kStrips = 128;

} // namespace

void DrawDistanceLegend(QPainter& painter, Palette palette, int farthest, int width) {
    const QPaintDevice* device = painter.device();
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();
    if (width <= 0)
        width = static_cast<int>(std::lround(PageGeometry::LEGEND_WIDTH * dpiX));
    const int barHeight = static_cast<int>(std::lround(PageGeometry::LEGEND_BAR_HEIGHT * dpiY));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Whole device units from strip to strip, so that neighbours meet without a seam.
    for (int i = 0; i < kStrips; ++i) {
        // Both edges come from the same formula, so one strip's right edge is the next one's left.
        // At a width of 200, strip 1 runs from 1 to 3 and strip 2 from 3 to 4.
        const int left = width * i / kStrips;
        const int right = width * (i + 1) / kStrips;
        // Dividing by kStrips - 1 lets the last strip, 127, reach exactly PALETTE_LEVELS - 1.
        const int level = (PALETTE_LEVELS - 1) * i / (kStrips - 1);
        painter.fillRect(QRect(left, 0, right - left, barHeight),
                         ToQColor(PaletteColour(palette, level)));
    }
    const QFont font = SansSerif(PageGeometry::LEGEND_TEXT_POINT_SIZE);
    const QFontMetricsF metrics(font, device);
    // Raising the baseline by the descent keeps the letters' lower parts within the legend's
    // height.
    const double baseline = PageGeometry::LEGEND_HEIGHT * dpiY - metrics.descent();
    const QString far = QStringLiteral("farthest: %1 %2")
                            .arg(farthest)
                            .arg(farthest == 1 ? QStringLiteral("cell") : QStringLiteral("cells"));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, baseline), QStringLiteral("start"));
    painter.drawText(QPointF(width - metrics.horizontalAdvance(far), baseline), far);
    painter.restore();
}

void DrawDistanceLegend(QPainter& painter, const CMaze& maze, const MazeStyle& style, int width) {
    if (const std::optional<Palette> palette = style.CellPalette())
        DrawDistanceLegend(painter, *palette, CellDistances(maze).Farthest(), width);
}
