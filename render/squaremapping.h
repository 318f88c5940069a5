#pragma once

#include "dc.h"

// Maps the logical square of side logicalSide, centred on the logical origin, isotropically
// onto the device rectangle of extent deviceExt centred at the device point deviceCentre. A
// negative deviceExt.cy turns y upward. The window origin is left as it was.
void MapLogicalSquare(CDC* pDC, int logicalSide, CSize deviceExt, CPoint deviceCentre);
