#pragma once

#include "dc.h"

#include <QRect>

// A surface that draws nothing and collects the device-pixel box that the lines drawn on it
// would cover, round caps and antialiasing included.
class StepBoundsDC : public CDC {
public:
    QRect Bounds() const { return m_bounds; }

protected:
    void DrawLine(CPoint from, CPoint to, const CPen& pen) override;

private:
    QRect m_bounds;
};
