/*
 * Sets an isotropic mapping, window extent before viewport extent, because MM_ISOTROPIC fits the
 * latter.
 */
#include "squaremapping.h"

void MapLogicalSquare(CDC* pDC, int logicalSide, CSize deviceExt, CPoint deviceCentre) {
    pDC->SetMapMode(MM_ISOTROPIC);
    pDC->SetWindowExt(logicalSide, logicalSide);
    pDC->SetViewportExt(deviceExt.cx, deviceExt.cy);
    pDC->SetViewportOrg(deviceCentre.x, deviceCentre.y);
}
