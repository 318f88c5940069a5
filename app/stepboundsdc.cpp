/*
 * Turns each line into the device-pixel box it could touch and unites that box with those of the
 * lines before.
 */
#include "stepboundsdc.h"

#include <algorithm>
#include <cmath>

void StepBoundsDC::DrawLine(CPoint from, CPoint to, const CPen& pen) {
    // Half the pen for the round caps, and two pixels for antialiasing and rounding.
    const double margin = pen.m_nWidth * std::max(std::abs(ScaleX()), std::abs(ScaleY())) / 2 + 2;
    const double x1 = LogicalToDeviceX(from.x), y1 = LogicalToDeviceY(from.y);
    const double x2 = LogicalToDeviceX(to.x), y2 = LogicalToDeviceY(to.y);
    // Rounds outward: with pen width 2 and scale 3 the margin is 5, so x from 10.5 to 20.5 gives 5
    // to 26.
    const int left = static_cast<int>(std::floor(std::min(x1, x2) - margin));
    const int top = static_cast<int>(std::floor(std::min(y1, y2) - margin));
    const int right = static_cast<int>(std::ceil(std::max(x1, x2) + margin));
    const int bottom = static_cast<int>(std::ceil(std::max(y1, y2) + margin));
    m_bounds |= QRect(QPoint(left, top), QPoint(right, bottom));
}
