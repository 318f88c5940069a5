#include "qtdc.h"

#include "filloutline.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace {

// Qt's own SVG reader cuts a path off after 32,767 commands, so a long path goes out as
// several, each of at most this many.
constexpr int kMostPathElements = 16384;

} // namespace

QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

QFont SansSerif(double pointSize, bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QtDC::QtDC(QPainter* painter) : m_pPainter(painter) {
    m_pPainter->save();
    // Kept so that the logical mapping is placed on top of whatever transform the caller had set.
    m_baseTransform = m_pPainter->worldTransform();
    m_pPainter->setRenderHint(QPainter::Antialiasing, true);
    m_pPainter->setBrush(Qt::NoBrush);
}

QtDC::~QtDC() {
    if (m_pPainter->isActive()) {
        DrawHeldFillsFirst();
        m_pPainter->restore();
    }
}

QTransform QtDC::Mapping() const {
    const double sx = ScaleX();
    const double sy = ScaleY();
    return QTransform(sx, 0, 0, sy, GetViewportOrg().x - GetWindowOrg().x * sx,
                      GetViewportOrg().y - GetWindowOrg().y * sy);
}

void QtDC::ApplyMapping() {
    const QTransform mapping = Mapping();
    if (m_bMappingApplied && mapping == m_applied)
        return;
    m_pPainter->setWorldTransform(mapping * m_baseTransform);
    m_applied = mapping;
    m_bMappingApplied = true;
}

QPainter& QtDC::DevicePainter() {
    DrawHeldFillsFirst();
    m_pPainter->setWorldTransform(m_baseTransform);
    m_bMappingApplied = false;
    return *m_pPainter;
}

void QtDC::UsePen(const CPen& pen) {
    // The address alone is not enough: a pen can be changed in place, or a new one can be created
    // where an old one stood.
    if (&pen != m_pLastPen || pen.m_nWidth != m_nLastWidth || pen.m_color != m_lastColor) {
        m_pPainter->setPen(
            QPen(ToQColor(pen.m_color), pen.m_nWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_pLastPen = &pen;
        m_nLastWidth = pen.m_nWidth;
        m_lastColor = pen.m_color;
    }
}

void QtDC::DrawLine(CPoint from, CPoint to, const CPen& pen) {
    DrawHeldFillsFirst();
    ApplyMapping();
    UsePen(pen);
    m_pPainter->drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void QtDC::DrawRuns(const std::vector<CPoint>& points, const std::vector<std::size_t>& starts,
                    const CPen& pen) {
    // Long runs go out as several paths, each going on from where the last one stopped.
    DrawHeldFillsFirst();
    ApplyMapping();
    UsePen(pen);
    if (m_pPainter->paintEngine()->type() == QPaintEngine::Raster) {
        // On pixels one path of a whole maze strokes far slower than its runs one by one.
        QPolygon run;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : points.size();
            run.clear();
            for (std::size_t k = starts[i]; k < end; ++k)
                run << QPoint(points[k].x, points[k].y);
            m_pPainter->drawPolyline(run);
        }
        return;
    }
    QPainterPath path;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : points.size();
        path.moveTo(points[starts[i]].x, points[starts[i]].y);
        for (std::size_t k = starts[i] + 1; k < end; ++k) {
            if (path.elementCount() >= kMostPathElements) {
                m_pPainter->drawPath(path);
                path.clear();
                path.moveTo(points[k - 1].x, points[k - 1].y);
            }
            path.lineTo(points[k].x, points[k].y);
        }
    }
    m_pPainter->drawPath(path);
}

void QtDC::StrokeLogicalPath(const QPainterPath& path, int step, const CPen& pen) {
    DrawHeldFillsFirst();
    ApplyMapping();
    m_pPainter->save();
    m_pPainter->scale(step, step);
    m_pPainter->setPen(QPen(ToQColor(pen.m_color), static_cast<double>(pen.m_nWidth) / step,
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_pPainter->drawPath(path);
    m_pPainter->restore();
    m_pLastPen = nullptr;
}

void QtDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    DrawHeldFillsFirst();
    ApplyMapping();
    m_pPainter->fillRect(QRect(x, y, cx, cy), ToQColor(color));
}

void QtDC::FillPolygon(const CPoint* points, std::size_t count, COLORREF color) {
    // On pixels a path of many polygons gains nothing, and each polygon keeps the window's
    // pixels as they were.
    if (m_bHoldFills && m_pPainter->paintEngine()->type() != QPaintEngine::Raster) {
        if (count < 3)
            return; // encloses nothing
        const QTransform mapping = Mapping();
        if (!m_heldFills.empty() && mapping != m_heldMapping)
            DrawHeldFills();
        m_heldMapping = mapping;
        const auto [at, added] = m_heldFillOf.try_emplace(color, m_heldFills.size());
        if (added)
            m_heldFills.push_back(HeldFill{color, {}, {}});
        HeldFill& fill = m_heldFills[at->second];
        fill.starts.push_back(fill.points.size());
        for (std::size_t i = 0; i < count; ++i)
            fill.points.push_back(points[i]);
        return;
    }
    DrawHeldFillsFirst();
    ApplyMapping();
    QPolygon polygon(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i)
        polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
    m_pPainter->save();
    m_pPainter->setRenderHint(QPainter::Antialiasing, false);
    m_pPainter->setPen(Qt::NoPen);
    m_pPainter->setBrush(ToQColor(color));
    m_pPainter->drawPolygon(polygon);
    m_pPainter->restore();
    m_pLastPen = nullptr;
}

void QtDC::BeginFills() {
    m_bHoldFills = true;
}

void QtDC::EndFills() {
    m_bHoldFills = false;
    DrawHeldFillsFirst();
}

void QtDC::DrawHeldFills() {
    m_pPainter->setWorldTransform(m_heldMapping * m_baseTransform);
    m_applied = m_heldMapping;
    m_bMappingApplied = true;
    m_pPainter->save();
    m_pPainter->setRenderHint(QPainter::Antialiasing, false);
    std::vector<CPoint> loopPoints;
    std::vector<std::size_t> loopStarts;
    for (const HeldFill& fill : m_heldFills) {
        // Where two colours meet, a renderer that blends each shape's edge into what lies
        // under it lets the paper show through in a light seam; a hairline of the fill's own
        // colour round it, one device pixel wherever it is shown, covers the seam and reaches
        // no further than half a pixel, under the walls for the most part.
        QPen hairline(ToQColor(fill.color), 0);
        hairline.setCosmetic(true);
        m_pPainter->setPen(hairline);
        m_pPainter->setBrush(ToQColor(fill.color));
        // One colour is filled as the outline of its polygons: fewer points, and no edge
        // inside it for a renderer to blend into what lies under it. A loop is never cut in
        // two, as its pieces would not enclose what it does; where one is too long for a path,
        // the polygons themselves go out, which as subpaths of one path show no seams either.
        const bool outlined = FillOutline(fill.points, fill.starts, loopPoints, loopStarts) &&
                              LongestLoop(loopStarts, loopPoints.size()) <
                                  static_cast<std::size_t>(kMostPathElements);
        const std::vector<CPoint>& points = outlined ? loopPoints : fill.points;
        const std::vector<std::size_t>& starts = outlined ? loopStarts : fill.starts;
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::size_t first = starts[i];
            const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : points.size();
            if (path.elementCount() > 0 &&
                path.elementCount() + static_cast<int>(end - first) + 1 > kMostPathElements) {
                m_pPainter->drawPath(path);
                path.clear();
                path.setFillRule(Qt::WindingFill);
            }
            path.moveTo(points[first].x, points[first].y);
            for (std::size_t k = first + 1; k < end; ++k)
                path.lineTo(points[k].x, points[k].y);
            path.closeSubpath();
        }
        m_pPainter->drawPath(path);
    }
    m_pPainter->restore();
    m_pLastPen = nullptr;
    m_heldFills.clear();
    m_heldFillOf.clear();
}

// Reads back from image devices; other devices, and points outside the image, give 0, the same
// value as black.
COLORREF QtDC::GetPixel(int x, int y) const {
    const QPaintDevice* device = m_pPainter->device();
    if (!device || device->devType() != QInternal::Image)
        return 0;
    const QImage& image = *static_cast<const QImage*>(device);
    if (!image.valid(x, y))
        return 0;
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

double QtDC::DeviceDpiX() const {
    const QPaintDevice* device = m_pPainter->device();
    return device ? device->logicalDpiX() : CDC::DeviceDpiX();
}

double QtDC::DeviceDpiY() const {
    const QPaintDevice* device = m_pPainter->device();
    return device ? device->logicalDpiY() : CDC::DeviceDpiY();
}

QtImageDC::QtImageDC(QImage* image) : RasterDC(image->width(), image->height()), m_pImage(image) {}

QtImageDC::~QtImageDC() {
    Flush();
}

void QtImageDC::Flush() const {
    // CopyPixels writes one 32-bit QRgb a pixel, so an image in another format is converted first,
    // in the caller's own object.
    if (m_pImage->format() != QImage::Format_RGB32 && m_pImage->format() != QImage::Format_ARGB32)
        *m_pImage = m_pImage->convertToFormat(QImage::Format_RGB32);
    CopyPixels(*this, *m_pImage, false);
}

void CopyPixels(const RasterDC& surface, QImage& image, bool turnOver) {
    const int width = surface.Width();
    const int height = surface.Height();
    for (int y = 0; y < height; ++y) {
        // With turnOver the rows are read bottom up: for a height of 100, image row 0 comes from
        // surface row 99. The image must be at least as large as the surface.
        const int row = turnOver ? surface.Height() - 1 - y : y;
        const COLORREF* from = surface.Pixels() + static_cast<std::size_t>(row) * width;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = qRgb(GetRValue(from[x]), GetGValue(from[x]), GetBValue(from[x]));
    }
}

double QtImageDC::DeviceDpiX() const {
    return m_pImage->logicalDpiX();
}

double QtImageDC::DeviceDpiY() const {
    return m_pImage->logicalDpiY();
}
