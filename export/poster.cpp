#include "poster.h"

#include "distancelegend.h"
#include "gyrelith_version.h"
#include "mazedrawing.h"
#include "pagegeometry.h"
#include "qtdc.h"
#include "reproduciblepdf.h"
#include "squaremapping.h"
#include "visiblewalls.h"

#include "maze.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMarginMillimetres = PageGeometry::Millimetres(PageGeometry::MARGIN);
// A guide for a neighbour's cut edge: a triangle this long and this wide, on a white ground
// that reaches this far round it, all on the side that the neighbour covers.
constexpr double kGuideLength = 3;
constexpr double kGuideWidth = 3;
constexpr double kGuideHalo = 0.5;
// A trim line's width, with white as wide on its outer side. The line stands this far off the
// part kept, and a guide as far inside the part covered, so that a cut or an edge a little
// off shows maze, not a mark: the strips cut off and covered hold the same maze as the sheet
// that shows it.
constexpr double kTrimWidth = 0.15;
constexpr double kTrimHalo = 0.4;
constexpr double kMarkGap = 0.3;
// White round a text of the map, in points.
constexpr double kTextHalo = 2;

QString millimetres(double value) {
    return QString::number(std::round(value * 10) / 10, 'g', 6);
}

QString sizeText(QSizeF size) {
    return millimetres(size.width()) + QStringLiteral(" x ") + millimetres(size.height()) +
           QStringLiteral(" mm");
}

// The maze's reach from its centre in logical units: the exit jambs' ends and half a wall pen.
double mazeReach(const CMaze& maze, const MazeStyle& style) {
    const double w = RingWidth(maze);
    return w * (maze.m_nRings - 0.5) + style.WallWidth() * PenScale(maze) / 2.0;
}

bool touchesDisc(const QRectF& rect, QPointF centre, double radius) {
    const double dx = std::max({rect.left() - centre.x(), 0.0, centre.x() - rect.right()});
    const double dy = std::max({rect.top() - centre.y(), 0.0, centre.y() - rect.bottom()});
    return dx * dx + dy * dy < radius * radius;
}

// The grid of one orientation of the sheets.
PosterPlan tiling(const CMaze& maze, QSizeF poster, const QPageSize& paper,
                  QPageLayout::Orientation orientation, double overlap) {
    PosterPlan plan;
    plan.poster = poster;
    plan.sheetPaper = paper;
    plan.orientation = orientation;
    QSizeF sheet = paper.size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape)
        sheet.transpose();
    plan.printable = sheet - QSizeF(2 * kMarginMillimetres, 2 * kMarginMillimetres);
    plan.overlap = overlap;
    const auto count = [overlap](double length, double window) {
        return std::max(
            1, static_cast<int>(std::ceil((length - overlap) / (window - overlap) - 1e-9)));
    };
    plan.columns = count(poster.width(), plan.printable.width());
    plan.rows = count(poster.height(), plan.printable.height());
    const QRectF square = plan.MazeSquare();
    const double radius = mazeReach(maze, {}) * square.width() / MazeSide(maze);
    plan.used.assign(std::size_t(plan.rows) * plan.columns, false);
    for (int r = 0; r < plan.rows; ++r) {
        for (int c = 0; c < plan.columns; ++c)
            plan.used[std::size_t(r) * plan.columns + c] =
                touchesDisc(plan.Window(r, c), square.center(), radius);
    }
    return plan;
}

// A guide for an edge through a point in device units, pointing against direction (a unit step
// along x or y): the triangle and its white ground lie wholly on the side direction leads to.
void drawGuide(QPainter& painter, QPointF edge, QPointF direction, double scale) {
    const QPointF tip = edge + direction * (kMarkGap * scale);
    const QPointF along = direction * (kGuideLength * scale);
    const QPointF across = QPointF(direction.y(), direction.x()) * (kGuideWidth / 2 * scale);
    const QPointF haloAcross = QPointF(direction.y(), direction.x()) * (kGuideHalo * scale);
    const QPointF haloAlong = direction * (kGuideHalo * scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(
        QRectF(tip - across - haloAcross, tip + along + haloAlong + across + haloAcross)
            .normalized());
    painter.setBrush(Qt::black);
    const QPointF corners[] = {tip, tip + along - across, tip + along + across};
    painter.drawPolygon(corners, 3);
}

// A trim line and the white beyond it, given in poster millimetres.
void drawTrimLine(QPainter& painter, const QRectF& line, const QRectF& halo, double scale) {
    const auto device = [scale](const QRectF& r) {
        return QRectF(r.topLeft() * scale, r.size() * scale);
    };
    painter.fillRect(device(halo), Qt::white);
    painter.fillRect(device(line), Qt::black);
}

void drawText(QPainter& painter, const QString& text, const QFont& font, QPointF baseline,
              const QColor& colour = Qt::black) {
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(baseline, text);
}

// The text on a white outline, legible over the walls of any ink.
void drawHaloText(QPainter& painter, const QString& text, const QFont& font, QPointF baseline,
                  const QColor& colour) {
    QPainterPath outline;
    outline.addText(baseline, font, text);
    const double halo = kTextHalo * painter.device()->logicalDpiX() / 72.0;
    painter.strokePath(outline, QPen(Qt::white, halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    drawText(painter, text, font, baseline, colour);
}

// Paints the pages of one poster with painter, scale device units a millimetre.
class PosterPainter {
public:
    PosterPainter(QPainter& painter, const PosterPlan& plan, const MazePicture& picture,
                  const MazeStyle& style, double scale)
        : m_painter(painter), m_plan(plan), m_picture(picture), m_style(style), m_scale(scale) {}

    void PaintMap();
    void PaintSheet(int r, int c);

private:
    // Draws the maze with its logical square on square, given in device units; with an area,
    // only the walls that reach it.
    void DrawMazeIn(const QRectF& square, const DeviceRect* area);

    QPainter& m_painter;
    const PosterPlan& m_plan;
    const MazePicture& m_picture;
    const MazeStyle& m_style;
    double m_scale;
};

void PosterPainter::DrawMazeIn(const QRectF& square, const DeviceRect* area) {
    const CMaze& maze = m_picture.maze;
    const int side = static_cast<int>(std::lround(square.width()));
    QtDC dc(&m_painter);
    MapLogicalSquare(&dc, MazeSide(maze), {side, -side},
                     {static_cast<int>(std::lround(square.center().x())),
                      static_cast<int>(std::lround(square.center().y()))});
    if (!area) {
        DrawMaze(&dc, maze, m_picture.shown, 0, 0, m_style);
        return;
    }
    // Only the walls that reach the sheet, so that a page holds its own part of the maze.
    DrawWallsIn(&dc, maze, m_style, *area);
    DrawShownPath(&dc, maze, m_picture.shown, m_style);
}

void PosterPainter::PaintMap() {
    QPainter& painter = m_painter;
    const PosterPlan& plan = m_plan;
    const double scale = m_scale;
    const QSizeF area = plan.printable * scale;
    const QFont heading = SansSerif(14, true);
    const QFont body = SansSerif(9);
    const QFontMetricsF headingMetrics(heading, painter.device());
    const QFontMetricsF bodyMetrics(body, painter.device());
    double y = headingMetrics.ascent();
    drawText(
        painter,
        QStringLiteral("%1 · poster %2 on %3 sheets of %4")
            .arg(m_picture.name, sizeText(plan.poster))
            .arg(plan.SheetCount())
            .arg(sizeText(plan.printable + QSizeF(2 * kMarginMillimetres, 2 * kMarginMillimetres))),
        heading, QPointF(0, y));
    y += headingMetrics.descent() + bodyMetrics.lineSpacing();
    const QString lines[] = {
        QStringLiteral("%1 rows by %2 columns, %3 mm overlap. 1. Cut each sheet along its trim "
                       "lines, so that every line goes with the strip cut off.")
            .arg(plan.rows)
            .arg(plan.columns)
            .arg(millimetres(plan.overlap)),
        QStringLiteral("2. Lay the sheets in the order of their names, A1 first, row by row: each "
                       "over the sheets to its left and above it, its cut edges on the tips of "
                       "their triangles. Tape them from behind."),
        plan.SheetCount() < plan.rows * plan.columns
            ? QStringLiteral("Sheets marked empty hold none of the maze and are not printed: "
                             "leave their places free.")
            : QString(),
    };
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        drawText(painter, line, body, QPointF(0, y));
        y += bodyMetrics.lineSpacing();
    }
    // The legend of the colours, under the texts: the sheets carry only the maze.
    if (m_style.CellPalette()) {
        const double legendTop = y - bodyMetrics.ascent() + bodyMetrics.lineSpacing() / 2;
        painter.save();
        painter.translate(0, std::lround(legendTop));
        DrawDistanceLegend(painter, m_picture.maze, m_style);
        painter.restore();
        y = legendTop + PageGeometry::LEGEND_HEIGHT * painter.device()->logicalDpiY() +
            bodyMetrics.ascent();
    }

    // The poster and every sheet's window, as large as the room under the texts allows.
    const double top = y + bodyMetrics.lineSpacing();
    const QSizeF room(area.width(), area.height() - top);
    QRectF bounds(QPointF(0, 0), plan.poster);
    for (int r = 0; r < plan.rows; ++r) {
        for (int c = 0; c < plan.columns; ++c)
            bounds = bounds.united(plan.Window(r, c));
    }
    const double f = std::min(room.width() / bounds.width(), room.height() / bounds.height());
    const QPointF origin =
        QPointF((area.width() - bounds.width() * f) / 2, top) - bounds.topLeft() * f;
    const auto onMap = [&](const QRectF& r) {
        return QRectF(origin + r.topLeft() * f, r.size() * f);
    };
    painter.setPen(QPen(Qt::gray, 0.3 * scale));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(onMap(QRectF(QPointF(0, 0), plan.poster)));
    DrawMazeIn(onMap(plan.MazeSquare()), nullptr);

    const QFont label = SansSerif(9, true);
    const QFont small = SansSerif(7);
    for (int r = 0; r < plan.rows; ++r) {
        for (int c = 0; c < plan.columns; ++c) {
            const QRectF window = onMap(plan.Window(r, c));
            if (!plan.IsUsed(r, c))
                painter.fillRect(window, QColor(0, 0, 0, 28));
            painter.setPen(QPen(QColor(0, 70, 160), 0.3 * scale));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(window);
            const QString text = PosterPlan::SheetName(r, c);
            const double width = QFontMetricsF(label, painter.device()).horizontalAdvance(text);
            drawHaloText(painter, text, label, window.center() - QPointF(width / 2, 0),
                         QColor(0, 70, 160));
            if (!plan.IsUsed(r, c)) {
                const QString empty = QStringLiteral("empty");
                const double w = QFontMetricsF(small, painter.device()).horizontalAdvance(empty);
                drawHaloText(painter, empty, small,
                             window.center() + QPointF(-w / 2, bodyMetrics.lineSpacing()),
                             QColor(0, 70, 160));
            }
        }
    }
}

void PosterPainter::PaintSheet(int r, int c) {
    QPainter& painter = m_painter;
    const PosterPlan& plan = m_plan;
    const double scale = m_scale;
    const QRectF window = plan.Window(r, c);
    const QRectF kept = plan.KeptPart(r, c);
    // The maze reaches a little past the window, into margins that are cut off or covered, so
    // that an edge cut where it meets the window still shows maze up to the cut.
    const QRectF drawn = window.adjusted(-kMarkGap, -kMarkGap, kMarkGap, kMarkGap);
    painter.save();
    painter.translate(-window.left() * scale, -window.top() * scale);
    painter.setClipRect(QRectF(drawn.topLeft() * scale, drawn.size() * scale));
    const DeviceRect area{static_cast<int>(std::floor(drawn.left() * scale)),
                          static_cast<int>(std::floor(drawn.top() * scale)),
                          static_cast<int>(std::ceil(drawn.right() * scale)),
                          static_cast<int>(std::ceil(drawn.bottom() * scale))};
    const QRectF square = plan.MazeSquare();
    DrawMazeIn(QRectF(square.topLeft() * scale, square.size() * scale), &area);
    painter.restore();

    // From here on in poster millimetres times scale, on the whole page, margins too: what is
    // drawn there is cut off or covered.
    painter.save();
    painter.translate(-window.left() * scale, -window.top() * scale);
    const QRectF paper = window.adjusted(-kMarginMillimetres, -kMarginMillimetres,
                                         kMarginMillimetres, kMarginMillimetres);

    // Where the neighbours to the right and below lay their cut edges.
    for (const double t : {0.2, 0.5, 0.8}) {
        if (c + 1 < plan.columns && plan.IsUsed(r, c + 1)) {
            const double edge = plan.KeptPart(r, c + 1).left();
            drawGuide(painter, QPointF(edge, window.top() + t * window.height()) * scale,
                      QPointF(1, 0), scale);
        }
        if (r + 1 < plan.rows && plan.IsUsed(r + 1, c)) {
            const double edge = plan.KeptPart(r + 1, c).top();
            drawGuide(painter, QPointF(window.left() + t * window.width(), edge) * scale,
                      QPointF(0, 1), scale);
        }
    }

    // The trim lines, each just outside the part kept, across the whole sheet.
    constexpr double g = kMarkGap, w = kTrimWidth, h = kTrimHalo;
    drawTrimLine(painter, QRectF(kept.left() - g - w, paper.top(), w, paper.height()),
                 QRectF(kept.left() - g - w - h, paper.top(), h, paper.height()), scale);
    drawTrimLine(painter, QRectF(paper.left(), kept.top() - g - w, paper.width(), w),
                 QRectF(paper.left(), kept.top() - g - w - h, paper.width(), h), scale);
    if (c + 1 == plan.columns)
        drawTrimLine(painter, QRectF(kept.right() + g, paper.top(), w, paper.height()),
                     QRectF(kept.right() + g + w, paper.top(), h, paper.height()), scale);
    if (r + 1 == plan.rows)
        drawTrimLine(painter, QRectF(paper.left(), kept.bottom() + g, paper.width(), w),
                     QRectF(paper.left(), kept.bottom() + g + w, paper.width(), h), scale);

    // The label, somewhere it is cut off or covered: in the strip cut off at the top when that
    // is deep enough; else where the sheet below covers this one, beside the first guide; else
    // under the poster's bottom trim line; else in the margin above the top trim line.
    const QFont font = SansSerif(7);
    const QString text = QStringLiteral("%1 · %2 (row %3 of %4, column %5 of %6)")
                             .arg(m_picture.name, PosterPlan::SheetName(r, c))
                             .arg(r + 1)
                             .arg(plan.rows)
                             .arg(c + 1)
                             .arg(plan.columns);
    const QFontMetricsF metrics(font, painter.device());
    const double pad = 0.5;
    const QSizeF box(metrics.horizontalAdvance(text) / scale + 2 * pad,
                     metrics.height() / scale + 2 * pad);
    const double outside = g + w + h; // from the part kept to past a trim line's white
    QPointF boxAt(window.left() + 1.5, window.top() + pad);
    if (boxAt.y() + box.height() > kept.top() - outside) {
        if (r + 1 < plan.rows && plan.IsUsed(r + 1, c))
            boxAt = QPointF(window.left() + 0.2 * window.width() + kGuideWidth / 2 + kGuideHalo + 1,
                            plan.KeptPart(r + 1, c).top() + g);
        else if (r + 1 == plan.rows &&
                 kept.bottom() + outside + box.height() <= paper.bottom() - pad)
            boxAt.setY(kept.bottom() + outside);
        else
            boxAt.setY(kept.top() - outside - box.height());
    }
    painter.fillRect(QRectF(boxAt * scale, box * scale), Qt::white);
    drawText(painter, text, font,
             (boxAt + QPointF(pad, pad)) * scale + QPointF(0, metrics.ascent()),
             QColor(60, 60, 60));
    painter.restore();
}

} // namespace

QRectF PosterPlan::MazeSquare() const {
    const double side =
        std::max(1.0, std::min(poster.width(), poster.height()) - 2 * kMarginMillimetres);
    return QRectF((poster.width() - side) / 2, (poster.height() - side) / 2, side, side);
}

QRectF PosterPlan::Window(int row, int column) const {
    const QSizeF step = printable - QSizeF(overlap, overlap);
    const double gridWidth = columns * step.width() + overlap;
    const double gridHeight = rows * step.height() + overlap;
    return QRectF(column * step.width() - (gridWidth - poster.width()) / 2,
                  row * step.height() - (gridHeight - poster.height()) / 2, printable.width(),
                  printable.height());
}

QRectF PosterPlan::KeptPart(int row, int column) const {
    const QRectF window = Window(row, column);
    const double left = column > 0 ? window.left() + overlap / 2 : 0;
    const double top = row > 0 ? window.top() + overlap / 2 : 0;
    const double right = column + 1 < columns ? window.right() : poster.width();
    const double bottom = row + 1 < rows ? window.bottom() : poster.height();
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

int PosterPlan::SheetCount() const {
    return static_cast<int>(std::count(used.begin(), used.end(), true));
}

QString PosterPlan::SheetName(int row, int column) {
    QString letters;
    for (int n = row + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar('A' + (n - 1) % 26));
    return letters + QString::number(column + 1);
}

QPageLayout PosterPlan::Layout() const {
    return QPageLayout(
        sheetPaper, orientation,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
}

std::optional<PosterPlan> PlanPoster(const CMaze& maze, const QPageSize& poster,
                                     const QPageSize& sheet, double overlap, QString& error) {
    if (!(overlap >= PosterPlan::MIN_OVERLAP && overlap <= PosterPlan::MAX_OVERLAP)) {
        error = QStringLiteral("the overlap must be from %1 to %2 mm")
                    .arg(PosterPlan::MIN_OVERLAP)
                    .arg(PosterPlan::MAX_OVERLAP);
        return std::nullopt;
    }
    const QSizeF posterSize = poster.size(QPageSize::Millimeter);
    const QSizeF sheetSize = sheet.size(QPageSize::Millimeter);
    const auto fits = [&](QSizeF s) {
        return posterSize.width() <= s.width() + 1e-6 && posterSize.height() <= s.height() + 1e-6;
    };
    if (fits(sheetSize) || fits(sheetSize.transposed())) {
        error = QStringLiteral("a poster of %1 fits on one sheet of %2: give a larger poster")
                    .arg(sizeText(posterSize), sizeText(sheetSize));
        return std::nullopt;
    }
    if (std::min(sheetSize.width(), sheetSize.height()) - 2 * kMarginMillimetres <= overlap + 10) {
        error = QStringLiteral("sheets of %1 are too small for a %2 mm overlap")
                    .arg(sizeText(sheetSize), millimetres(overlap));
        return std::nullopt;
    }
    PosterPlan best = tiling(maze, posterSize, sheet, QPageLayout::Portrait, overlap);
    const PosterPlan turned = tiling(maze, posterSize, sheet, QPageLayout::Landscape, overlap);
    if (turned.SheetCount() < best.SheetCount() ||
        (turned.SheetCount() == best.SheetCount() &&
         turned.rows * turned.columns < best.rows * best.columns))
        best = turned;
    // A long, narrow poster has a small maze, which one sheet may hold alone.
    if (best.SheetCount() < 2) {
        error = QStringLiteral("the maze of a poster of %1 fits on one sheet of %2: give a poster "
                               "larger both ways")
                    .arg(sizeText(posterSize), sizeText(sheetSize));
        return std::nullopt;
    }
    if (best.SheetCount() > PosterPlan::MAX_SHEETS) {
        error = QStringLiteral("a poster of %1 takes %2 sheets of %3, more than %4: give a "
                               "smaller poster or larger sheets")
                    .arg(sizeText(posterSize))
                    .arg(best.SheetCount())
                    .arg(sizeText(sheetSize))
                    .arg(PosterPlan::MAX_SHEETS);
        return std::nullopt;
    }
    return best;
}

bool PaintPoster(QPagedPaintDevice* device, const PosterPlan& plan, const MazePicture& picture,
                 const PictureOutput& output) {
    // Whatever the device, a PDF engine under it writes its fonts in the same order every time.
    const FixedHashOrder order;
    device->setPageLayout(plan.Layout());
    QPainter painter;
    if (!painter.begin(device))
        return false;
    PosterPainter poster(painter, plan, picture, output.style,
                         device->logicalDpiX() / PageGeometry::MM_PER_INCH);
    poster.PaintMap();
    bool ok = true;
    for (int r = 0; r < plan.rows; ++r) {
        for (int c = 0; c < plan.columns; ++c) {
            if (!plan.IsUsed(r, c))
                continue;
            ok = device->newPage() && ok;
            poster.PaintSheet(r, c);
        }
    }
    return painter.end() && ok;
}

QByteArray PosterPdfBytes(const PosterPlan& plan, const MazePicture& picture,
                          const PictureOutput& output) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ReproduciblePdf pdf(&buffer);
    QPdfWriter& writer = pdf.Writer();
    writer.setResolution(PageGeometry::RESOLUTION);
    writer.setTitle(picture.title);
    writer.setCreator(QStringLiteral("Gyrelith " GYRELITH_VERSION));
    if (!PaintPoster(&writer, plan, picture, output) || !pdf.Finish())
        return {};
    return bytes;
}
