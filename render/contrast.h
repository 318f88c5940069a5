#pragma once

#include "dc.h"

// How far two colours stand apart in lightness: the ratio of their relative luminances (sRGB),
// each plus 0.05, from 1 (alike) to 21 (black and white).
double ContrastRatio(COLORREF a, COLORREF b);
// color where it stands out from background by at least 3:1; otherwise color mixed toward
// white or black, whichever stands further from background, until it stands out by 4.5:1,
// so that even its antialiased edges keep clear of 3:1.
COLORREF ReadableOn(COLORREF color, COLORREF background);
// The edge around a marker filled with fill: white around a dark fill, black around a light.
COLORREF MarkerEdgeColor(COLORREF fill);
