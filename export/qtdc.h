#pragma once

#include "dc.h"
#include "rasterdc.h"

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QTransform>

#include <unordered_map>
#include <vector>

class QImage;
class QPainterPath;

// The colour of a COLORREF, opaque.
QColor ToQColor(COLORREF color);
// The font of the texts on pages and pictures: the system's sans serif at that size.
QFont SansSerif(double pointSize, bool bold = false);

// A drawing surface over a QPainter: a window, a QImage, a PDF or printer page, an SVG
// generator. The mapping of CDC becomes the painter's transform on top of the transform the
// painter had when the surface was made, so pen widths scale with it. Lines are antialiased,
// with round caps and joins. The painter's state is restored when the surface goes away.
// On a vector device (SVG, PDF, a printer) the fills between BeginFills and EndFills are held
// and drawn at EndFills as one path a colour, edged with a hairline of that colour; any other
// drawing in between draws them first, so what is drawn later still comes out over them. On
// pixels each fill is drawn at once.
class QtDC : public CDC {
public:
    explicit QtDC(QPainter* painter);
    ~QtDC() override;
    QtDC(const QtDC&) = delete;
    QtDC& operator=(const QtDC&) = delete;

    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color) override;
    void FillPolygon(const CPoint* points, std::size_t count, COLORREF color) override;
    void BeginFills() override;
    void EndFills() override;
    // The pixel of a QImage painted on; 0 on other devices and outside the image.
    COLORREF GetPixel(int x, int y) const override;
    // Strokes a path given in steps of `step` logical units in pen, in the current mapping.
    void StrokeLogicalPath(const QPainterPath& path, int step, const CPen& pen);
    // The painter in the device units it had when the surface was made, for drawing that
    // is not in the mapping; the next drawing through the surface applies the mapping again.
    QPainter& DevicePainter();
    double DeviceDpiX() const override;
    double DeviceDpiY() const override;

protected:
    void DrawLine(CPoint from, CPoint to, const CPen& pen) override;
    // One QPainterPath for all the runs: one element in an SVG, one stroke in a PDF.
    void DrawRuns(const std::vector<CPoint>& points, const std::vector<std::size_t>& starts,
                  const CPen& pen) override;

private:
    // The polygons of one colour held back between BeginFills and EndFills: polygon i goes
    // through points[starts[i]] .. points[starts[i + 1] - 1], the last one to the end.
    struct HeldFill {
        COLORREF color = 0;
        std::vector<CPoint> points;
        std::vector<std::size_t> starts;
    };

    QTransform Mapping() const;
    void ApplyMapping();
    void UsePen(const CPen& pen);
    void DrawHeldFills();
    void DrawHeldFillsFirst() {
        if (!m_heldFills.empty())
            DrawHeldFills();
    }

    QPainter* m_pPainter = nullptr;
    QTransform m_baseTransform;
    QTransform m_applied;
    bool m_bMappingApplied = false;
    const CPen* m_pLastPen = nullptr;
    int m_nLastWidth = -1;
    COLORREF m_lastColor = 0;
    bool m_bHoldFills = false;
    std::vector<HeldFill> m_heldFills; // in the order their colours first came
    std::unordered_map<COLORREF, std::size_t> m_heldFillOf;
    QTransform m_heldMapping; // the mapping the held polygons were given in
};

// Copies the surface's pixels into a 32-bit image of the same size, its last row first when
// turnOver is set.
void CopyPixels(const RasterDC& surface, QImage& image, bool turnOver);

// The memory surface over a QImage: it draws exactly as RasterDC draws, so a picture made
// here has the same pixels as the exported bitmap, and copies its pixels into the image when
// flushed and when it goes away. GetPixel reads the surface itself.
class QtImageDC : public RasterDC {
public:
    explicit QtImageDC(QImage* image);
    ~QtImageDC() override;
    QtImageDC(const QtImageDC&) = delete;
    QtImageDC& operator=(const QtImageDC&) = delete;

    double DeviceDpiX() const override;
    double DeviceDpiY() const override;
    // Copies the pixels drawn so far into the image.
    void Flush() const;

private:
    QImage* m_pImage;
};
