/*
 * Works out how many sheets a poster takes, which way they are turned and which of them hold part
 * of the maze. PlanPoster first refuses sizes and overlaps that the grid cannot take, then has
 * tiling build a whole plan for each orientation, keeps the better one and checks its number of
 * sheets. The order in tiling matters: Window reads the printable size, overlap, rows and columns,
 * so these are filled in before the used flags.
 */
#include "posterplan.h"

#include "mazedrawing.h"
#include "posterdrawing.h"

#include "maze.h"

#include <algorithm>
#include <cmath>

namespace {

// The maze's reach from its centre in logical units: the exit jambs' ends and half a wall pen.
double mazeReach(const CMaze& maze, const MazeStyle& style) {
    const double w = RingWidth(maze);
    return w * (maze.m_nRings - 0.5) + style.WallWidth() * PenScale(maze) / 2.0;
}

// dx and dy are the distances from the centre to the rectangle along each axis, 0 where the centre
// lies within its span: a span from 10 to 20 and a centre at 4 give 6. The comparison is strict,
// so a rectangle that just meets the circle does not count.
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
    // n windows cover n * (window - overlap) + overlap, solved here for n. A2 on landscape A4 with
    // 10 mm overlap needs (594 - 10) / (197.3 - 10) = 3.12, so 4 rows. The 1e-9 keeps a rounding
    // error from adding a row to an exact fit. The window must be larger than the overlap, which
    // PlanPoster checks first.
    const auto count = [overlap](double length, double window) {
        return std::max(
            1, static_cast<int>(std::ceil((length - overlap) / (window - overlap) - 1e-9)));
    };
    plan.columns = count(poster.width(), plan.printable.width());
    plan.rows = count(poster.height(), plan.printable.height());
    const QRectF square = plan.MazeSquare();
    // The default style is used here, so the sheets marked used do not depend on the pens of the
    // output. The ratio of the sides turns logical units into millimetres.
    const double radius = mazeReach(maze, {}) * square.width() / MazeSide(maze);
    plan.used.assign(std::size_t(plan.rows) * plan.columns, false);
    for (int r = 0; r < plan.rows; ++r) {
        for (int c = 0; c < plan.columns; ++c)
            plan.used[std::size_t(r) * plan.columns + c] =
                touchesDisc(plan.Window(r, c), square.center(), radius);
    }
    return plan;
}

} // namespace

QRectF PosterPlan::MazeSquare() const {
    // The lower limit keeps the side positive for a poster no wider than its two margins.
    const double side =
        std::max(1.0, std::min(poster.width(), poster.height()) - 2 * kMarginMillimetres);
    return QRectF((poster.width() - side) / 2, (poster.height() - side) / 2, side, side);
}

QRectF PosterPlan::Window(int row, int column) const {
    // Neighbouring windows start one step apart, and the grid's excess over the poster is split
    // evenly. In the A2 example 4 rows make 4 * 187.3 + 10 = 759.2 mm, 165.2 more than the poster,
    // so the first window starts at -82.6 and the second at 104.7.
    const QSizeF step = printable - QSizeF(overlap, overlap);
    const double gridWidth = columns * step.width() + overlap;
    const double gridHeight = rows * step.height() + overlap;
    return QRectF(column * step.width() - (gridWidth - poster.width()) / 2,
                  row * step.height() - (gridHeight - poster.height()) / 2, printable.width(),
                  printable.height());
}

QRectF PosterPlan::KeptPart(int row, int column) const {
    const QRectF window = Window(row, column);
    // In that example the second row is cut at 104.7 + 5 = 109.7, while the row above keeps down
    // to 114.7, so 5 mm of it lie under the next sheet.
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
    // The letters count from 1 without a zero, hence n - 1 in both places: row 27 gives n = 28,
    // then B, then n = 1 and A, so "AB".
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
    // Written as a negated range so that NaN is refused too.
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
                    .arg(PosterSizeText(posterSize), PosterSizeText(sheetSize));
        return std::nullopt;
    }
    // More than 10 mm must be left beyond the overlap, which keeps the divisor in tiling well
    // above zero.
    if (std::min(sheetSize.width(), sheetSize.height()) - 2 * kMarginMillimetres <= overlap + 10) {
        error = QStringLiteral("sheets of %1 are too small for a %2 mm overlap")
                    .arg(PosterSizeText(sheetSize), PosterMillimetres(overlap));
        return std::nullopt;
    }
    PosterPlan best = tiling(maze, posterSize, sheet, QPageLayout::Portrait, overlap);
    const PosterPlan turned = tiling(maze, posterSize, sheet, QPageLayout::Landscape, overlap);
    // On equal printed sheets the smaller grid wins, and on a full tie portrait stays.
    if (turned.SheetCount() < best.SheetCount() ||
        (turned.SheetCount() == best.SheetCount() &&
         turned.rows * turned.columns < best.rows * best.columns))
        best = turned;
    // A long, narrow poster has a small maze, which one sheet may hold alone.
    if (best.SheetCount() < 2) {
        error = QStringLiteral("the maze of a poster of %1 fits on one sheet of %2: give a poster "
                               "larger both ways")
                    .arg(PosterSizeText(posterSize), PosterSizeText(sheetSize));
        return std::nullopt;
    }
    // Only printed sheets count towards the limit; the grid itself may have more places.
    if (best.SheetCount() > PosterPlan::MAX_SHEETS) {
        error = QStringLiteral("a poster of %1 takes %2 sheets of %3, more than %4: give a "
                               "smaller poster or larger sheets")
                    .arg(PosterSizeText(posterSize))
                    .arg(best.SheetCount())
                    .arg(PosterSizeText(sheetSize))
                    .arg(PosterPlan::MAX_SHEETS);
        return std::nullopt;
    }
    return best;
}
