/*
 * Converts dialog units to pixels with two base values measured once from a font.
 */
#include "dialogunits.h"

#include <QFontMetrics>

namespace {

// Adding half the divisor rounds to nearest for non-negative values: scaled(11, 7, 4) is (77 + 2)
// / 4 = 19.
int scaled(int value, int base, int divisor) {
    return (value * base + divisor / 2) / divisor;
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Dividing 52 letters' width by 26 gives twice the average; 365 pixels gives 14, then (14 + 1)
    // / 2 = 7.
    m_nBaseX = qMax(1, (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2);
    m_nBaseY = qMax(1, metrics.height());
}

int DialogUnits::ToPixelsX(int x) const {
    return scaled(x, m_nBaseX, 4);
}

int DialogUnits::ToPixelsY(int y) const {
    return scaled(y, m_nBaseY, 8);
}

QRect DialogUnits::Rect(int x, int y, int cx, int cy) const {
    return {ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy)};
}

QSize DialogUnits::Size(int cx, int cy) const {
    return {ToPixelsX(cx), ToPixelsY(cy)};
}
