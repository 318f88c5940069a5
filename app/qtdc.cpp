/*
 * Draws the lines and rectangles of CDC with a QPainter. Each drawing call fetches the painter
 * through the virtual Painter(), brings its transform up to date with the current mapping, then
 * draws in logical units. The transform and pen last set are remembered to avoid setting them
 * again, and Attach forgets them because they belong to one painter. For a QImage the painter is
 * begun on demand and ended before a pixel is read.
 */
#include "qtdc.h"

#include <QImage>
#include <QPaintDevice>
#include <QPen>

namespace {

QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF ImagePixel(const QImage& image, int x, int y) {
    if (!image.valid(x, y))
        return 0;
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

} // namespace

QtDC::QtDC() = default;

QtDC::QtDC(QPainter* painter, bool printing) : m_bPrinting(printing) {
    Attach(painter);
}

// Pairs with the save() in Attach; a painter that its owner has already ended has no state left to
// restore.
QtDC::~QtDC() {
    if (m_pPainter && m_pPainter->isActive())
        m_pPainter->restore();
}

void QtDC::Attach(QPainter* painter) {
    m_pPainter = painter;
    m_pPainter->save();
    m_baseTransform = m_pPainter->worldTransform();
    m_bMappingApplied = false;
    m_pLastPen = nullptr;
    m_pPainter->setRenderHint(QPainter::Antialiasing, true);
    m_pPainter->setBrush(Qt::NoBrush);
}

void QtDC::ApplyMapping(QPainter* painter) {
    const double sx = ScaleX();
    const double sy = ScaleY();
    // Maps a logical x to viewport origin + (x - window origin) * scale. With scale 2, window
    // origin 10 and viewport origin 100 the offset is 100 - 20 = 80, so x = 15 lands on 110.
    const QTransform mapping(sx, 0, 0, sy, GetViewportOrg().x - GetWindowOrg().x * sx,
                             GetViewportOrg().y - GetWindowOrg().y * sy);
    if (m_bMappingApplied && mapping == m_applied)
        return;
    // Qt applies the left factor first: logical units go through the mapping, then through the
    // transform the painter had at Attach.
    painter->setWorldTransform(mapping * m_baseTransform);
    m_applied = mapping;
    m_bMappingApplied = true;
}

void QtDC::DrawLine(CPoint from, CPoint to, const CPen& pen) {
    QPainter* painter = Painter();
    ApplyMapping(painter);
    // The address alone is not enough: a pen may be changed, or another one may be created at the
    // same address, so width and colour are compared too.
    if (&pen != m_pLastPen || pen.m_nWidth != m_nLastWidth || pen.m_color != m_lastColor) {
        painter->setPen(
            QPen(ToQColor(pen.m_color), pen.m_nWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_pLastPen = &pen;
        m_nLastWidth = pen.m_nWidth;
        m_lastColor = pen.m_color;
    }
    painter->drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void QtDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    QPainter* painter = Painter();
    ApplyMapping(painter);
    painter->fillRect(QRect(x, y, cx, cy), ToQColor(color));
}

COLORREF QtDC::GetPixel(int x, int y) const {
    const QPaintDevice* device = m_pPainter ? m_pPainter->device() : nullptr;
    // The device type is checked first because the cast to QImage is valid only for an image.
    if (!device || device->devType() != QInternal::Image)
        return 0;
    return ImagePixel(*static_cast<const QImage*>(device), x, y);
}

double QtDC::DeviceDpiX() const {
    const QPaintDevice* device = m_pPainter ? m_pPainter->device() : nullptr;
    return device ? device->logicalDpiX() : CDC::DeviceDpiX();
}

double QtDC::DeviceDpiY() const {
    const QPaintDevice* device = m_pPainter ? m_pPainter->device() : nullptr;
    return device ? device->logicalDpiY() : CDC::DeviceDpiY();
}

QtImageDC::QtImageDC(QImage* image) : m_pImage(image) {}

QtImageDC::~QtImageDC() {
    // The painter member is destroyed before ~QtDC runs, so the base must have let go of its
    // pointer by then; Flush has already done the restore.
    Flush();
    Detach();
}

QPainter* QtImageDC::Painter() {
    if (!m_painter.isActive()) {
        m_painter.begin(m_pImage);
        // Attach runs for each new painter, so the mapping and the pen are set afresh after a
        // Flush.
        Attach(&m_painter);
    }
    return &m_painter;
}

// Const so that GetPixel can call it, which is why the painter is mutable. The restore() matches
// the save() in Attach.
void QtImageDC::Flush() const {
    if (m_painter.isActive()) {
        m_painter.restore();
        m_painter.end();
    }
}

COLORREF QtImageDC::GetPixel(int x, int y) const {
    Flush();
    return ImagePixel(*m_pImage, x, y);
}

// Asks the image itself, so the answer is right even before a painter has been begun.
double QtImageDC::DeviceDpiX() const {
    return m_pImage->logicalDpiX();
}

double QtImageDC::DeviceDpiY() const {
    return m_pImage->logicalDpiY();
}
