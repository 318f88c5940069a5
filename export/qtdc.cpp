#include "qtdc.h"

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

std::uint64_t keyOf(QPoint p) {
    return (std::uint64_t{static_cast<std::uint32_t>(p.x())} << 32) |
           static_cast<std::uint32_t>(p.y());
}

struct EdgeKey {
    std::uint64_t from;
    std::uint64_t to;
    friend bool operator==(const EdgeKey&, const EdgeKey&) = default;
};

struct EdgeKeyHash {
    std::size_t operator()(const EdgeKey& edge) const {
        return std::hash<std::uint64_t>()(edge.from * 0x9E3779B97F4A7C15ull ^ edge.to);
    }
};

// An edge of an outline by the corner it leaves from.
struct Leaving {
    std::uint64_t corner;
    std::size_t edge;
    friend bool operator<(const Leaving& x, const Leaving& y) {
        return x.corner != y.corner ? x.corner < y.corner : x.edge < y.edge;
    }
};

// The outline of polygons that do not overlap, as closed loops: polygon i goes through
// points[starts[i]] .. points[starts[i + 1] - 1], and loop i likewise through loopPoints from
// loopStarts[i]. Where two polygons share an edge, it runs once each way and drops out; what
// is left is their outline, holes and all, and joins up into loops at its corners. Every point
// is enclosed by the loops as often as by the polygons, and as they do not overlap, once or not
// at all, so any fill rule fills what the polygons cover. False when the edges left do not join
// up (polygons that are not closed shapes), and the loops are then not to be used.
bool outlineOf(const std::vector<QPoint>& points, const std::vector<std::size_t>& starts,
               std::vector<QPoint>& loopPoints, std::vector<std::size_t>& loopStarts) {
    struct Edge {
        QPoint from;
        QPoint to;
        bool gone = false;
    };
    std::vector<Edge> edges;
    edges.reserve(points.size());
    // The edges not yet met by one the other way, and where they are in edges.
    std::unordered_map<EdgeKey, std::size_t, EdgeKeyHash> open;
    open.reserve(points.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t first = starts[i];
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : points.size();
        for (std::size_t k = first; k < end; ++k) {
            const QPoint a = points[k];
            const QPoint b = points[k + 1 < end ? k + 1 : first];
            if (a == b)
                continue;
            const auto back = open.find(EdgeKey{keyOf(b), keyOf(a)});
            if (back != open.end()) {
                edges[back->second].gone = true;
                open.erase(back);
                continue;
            }
            open.try_emplace(EdgeKey{keyOf(a), keyOf(b)}, edges.size());
            edges.push_back(Edge{a, b});
        }
    }
    // The edges left by the corner they leave from, so that a loop finds its way on.
    std::vector<Leaving> leaving;
    for (std::size_t i = 0; i < edges.size(); ++i)
        if (!edges[i].gone)
            leaving.push_back(Leaving{keyOf(edges[i].from), i});
    std::sort(leaving.begin(), leaving.end());
    std::vector<char> used(leaving.size());
    loopPoints.clear();
    loopStarts.clear();
    for (std::size_t s = 0; s < leaving.size(); ++s) {
        if (used[s])
            continue;
        loopStarts.push_back(loopPoints.size());
        const QPoint start = edges[leaving[s].edge].from;
        for (std::size_t at = s;;) {
            used[at] = 1;
            const Edge& edge = edges[leaving[at].edge];
            loopPoints.push_back(edge.from);
            if (edge.to == start)
                break;
            // As many edges leave each corner as arrive at it, so one is always left to go on.
            const std::uint64_t corner = keyOf(edge.to);
            auto next = std::lower_bound(leaving.begin(), leaving.end(), Leaving{corner, 0});
            while (next != leaving.end() && next->corner == corner &&
                   used[static_cast<std::size_t>(next - leaving.begin())])
                ++next;
            if (next == leaving.end() || next->corner != corner)
                return false;
            at = static_cast<std::size_t>(next - leaving.begin());
        }
    }
    return true;
}

// The longest of the loops, in points.
std::size_t longestLoop(const std::vector<std::size_t>& starts, std::size_t points) {
    std::size_t longest = 0;
    for (std::size_t i = 0; i < starts.size(); ++i)
        longest = std::max(longest, (i + 1 < starts.size() ? starts[i + 1] : points) - starts[i]);
    return longest;
}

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
            fill.points.emplace_back(points[i].x, points[i].y);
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
    std::vector<QPoint> loopPoints;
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
        const bool outlined = outlineOf(fill.points, fill.starts, loopPoints, loopStarts) &&
                              longestLoop(loopStarts, loopPoints.size()) <
                                  static_cast<std::size_t>(kMostPathElements);
        const std::vector<QPoint>& points = outlined ? loopPoints : fill.points;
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
            path.moveTo(points[first]);
            for (std::size_t k = first + 1; k < end; ++k)
                path.lineTo(points[k]);
            path.closeSubpath();
        }
        m_pPainter->drawPath(path);
    }
    m_pPainter->restore();
    m_pLastPen = nullptr;
    m_heldFills.clear();
    m_heldFillOf.clear();
}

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
    if (m_pImage->format() != QImage::Format_RGB32 && m_pImage->format() != QImage::Format_ARGB32)
        *m_pImage = m_pImage->convertToFormat(QImage::Format_RGB32);
    CopyPixels(*this, *m_pImage, false);
}

void CopyPixels(const RasterDC& surface, QImage& image, bool turnOver) {
    const int width = surface.Width();
    const int height = surface.Height();
    for (int y = 0; y < height; ++y) {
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
