#pragma once

#include "dc.h"

#include <QPainter>
#include <QTransform>

class QImage;

// A drawing surface over a QPainter: a window, a QImage, a PDF or printer page, an SVG
// generator. The mapping of CDC becomes the painter's transform on top of the transform the
// painter had when the surface was made, so pen widths scale with it. Lines are antialiased,
// with round caps and joins. The painter's state is restored when the surface goes away.
class QtDC : public CDC {
public:
    explicit QtDC(QPainter* painter, bool printing = false);
    ~QtDC() override;
    QtDC(const QtDC&) = delete;
    QtDC& operator=(const QtDC&) = delete;

    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color) override;
    // The pixel of a QImage painted on; 0 on other devices and outside the image.
    COLORREF GetPixel(int x, int y) const override;
    bool IsPrinting() const override { return m_bPrinting; }
    double DeviceDpiX() const override;
    double DeviceDpiY() const override;

protected:
    QtDC(); // for surfaces that begin their own painter on first use
    void DrawLine(CPoint from, CPoint to, const CPen& pen) override;
    // The painter to draw with, ready for painting.
    virtual QPainter* Painter() { return m_pPainter; }
    void Attach(QPainter* painter);
    void Detach() { m_pPainter = nullptr; }

private:
    void ApplyMapping(QPainter* painter);

    QPainter* m_pPainter = nullptr;
    bool m_bPrinting = false;
    QTransform m_baseTransform;
    QTransform m_applied;
    bool m_bMappingApplied = false;
    const CPen* m_pLastPen = nullptr;
    int m_nLastWidth = -1;
    COLORREF m_lastColor = 0;
};

// The memory surface: a QImage with a painter of its own, begun when something is drawn and
// ended before a pixel is read, so GetPixel always sees every line drawn so far.
class QtImageDC : public QtDC {
public:
    explicit QtImageDC(QImage* image);
    ~QtImageDC() override;

    COLORREF GetPixel(int x, int y) const override;
    double DeviceDpiX() const override;
    double DeviceDpiY() const override;
    // Ends painting, so the image holds everything drawn; the next drawing begins again.
    void Flush() const;

protected:
    QPainter* Painter() override;

private:
    QImage* m_pImage;
    mutable QPainter m_painter;
};
