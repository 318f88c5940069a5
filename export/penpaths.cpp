/*
 * Turns a maze's geometry into SVG text in page millimetres. PenPlacementOn fixes the centre and
 * scale first, and everything that writes coordinates goes through that placement, which also
 * turns y downward. Walls come from joined strokes, as lines, arcs or circles. The solution is had
 * by replaying the ordinary drawing steps into a device that records lines instead of painting
 * them.
 */
#include "penpaths.h"

#include "mazedrawing.h"
#include "pagegeometry.h"

#include "maze.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kMarginMillimetres = PageGeometry::Millimetres(PageGeometry::MARGIN);
constexpr double kCaptionStripMillimetres = PageGeometry::Millimetres(PageGeometry::CAPTION_STRIP);

// Keeps the lines DrawStep draws, for the solution's centre line.
class CentreLine : public CDC {
public:
    std::vector<std::vector<QPointF>> runs;

protected:
    void DrawLine(CPoint from, CPoint to, const CPen&) override {
        // Compared in whole logical units, before conversion to millimetres, so the test is exact.
        // Lines (0,0)-(0,5) and (0,5)-(3,5) make one run of three points; a line starting
        // elsewhere opens a new run.
        if (runs.empty() || from != m_last)
            runs.push_back({page(from)});
        runs.back().push_back(page(to));
        m_last = to;
    }

public:
    explicit CentreLine(const PenPlacement* place) : m_place(place) {}

private:
    QPointF page(CPoint p) const { return {m_place->X(p.x), m_place->Y(p.y)}; }

    // Borrowed, so the placement must outlive the recorder.
    const PenPlacement* m_place;
    CPoint m_last;
};

} // namespace

PenPlacement PenPlacementOn(const CMaze& maze, const QSizeF& page) {
    const double width = page.width() - 2 * kMarginMillimetres;
    const double height = page.height() - 2 * kMarginMillimetres;
    // As on a printed page: a classic maze 0.01 inch a unit, a large one as large as leaves
    // room for a caption.
    const double scale =
        IsClassicMaze(maze)
            ? PageGeometry::MM_PER_INCH / PageGeometry::UNITS_PER_INCH
            : std::max(0.01, std::min(width, height - kCaptionStripMillimetres)) / MazeSide(maze);
    // The caption strip only shrinks the scale of a large maze; the centre stays in the middle of
    // the page. The floor of 0.01 above keeps the scale positive on a page smaller than its
    // margins, since callers divide by it.
    return {kMarginMillimetres + width / 2, kMarginMillimetres + height / 2, scale};
}

QByteArray SvgNumber(double value) {
    const double rounded = std::round(value * 1000) / 1000;
    // A value such as -0.0004 rounds to negative zero, which would be written with a minus sign;
    // comparing with 0 replaces it by plain zero.
    QByteArray text = QByteArray::number(rounded == 0 ? 0.0 : rounded, 'f', 3);
    // Three decimals are always present here, so the loop stops at the point at the latest and
    // keeps the zeros of whole numbers: "100.000" becomes "100." and then "100".
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

QByteArray SvgPoint(double x, double y) {
    return SvgNumber(x) + ',' + SvgNumber(y);
}

QByteArray SvgColour(COLORREF c) {
    // COLORREF keeps red in its lowest byte, so the bytes are put together again with red highest.
    // Padding keeps leading zeros: pure blue is "ff" and becomes "0000ff".
    return QByteArray("#") +
           QByteArray::number((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c), 16)
               .rightJustified(6, '0');
}

QByteArray SvgEscaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

QByteArray SvgPageOpening(const QSizeF& page, const QString& title, const char* description) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\"\n"
           "     xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"\n"
           "     version=\"1.1\" width=\"" +
           SvgNumber(page.width()) + "mm\" height=\"" + SvgNumber(page.height()) +
           "mm\" viewBox=\"0 0 " + SvgNumber(page.width()) + ' ' + SvgNumber(page.height()) +
           "\">\n<title>" + SvgEscaped(title) + "</title>\n<desc>" + description + "</desc>\n";
}

QByteArray StrokePathData(const WallStroke& stroke, const StrokeGeometry& geometry,
                          const PenPlacement& place) {
    const auto px = [&](GridPoint p) { return place.X(geometry.X(p)); };
    const auto py = [&](GridPoint p) { return place.Y(geometry.Y(p)); };
    QByteArray d = "M" + SvgPoint(px(stroke.from), py(stroke.from));
    GridPoint at = stroke.from;
    for (const StrokeStep& step : stroke.steps) {
        if (step.sweep == 0) {
            d += " L" + SvgPoint(px(step.to), py(step.to));
        } else {
            // The large-arc flag is always written as 0, so no piece may pass half a turn, and SVG
            // drops an arc that ends where it starts. With 48 units, a sweep of 24 goes out as two
            // pieces of 12.
            const int pieces = 2 * std::abs(step.sweep) >= geometry.units ? 2 : 1;
            const QByteArray radius = SvgNumber(geometry.Radius(step.to) * place.scale);
            for (int k = 1; k <= pieces; ++k) {
                // Multiplying before dividing makes the last piece end exactly on the step's end:
                // a sweep of 25 in two pieces stops at 12 and then at 25.
                const int unit = at.unit + step.sweep * k / pieces;
                // The remainder is taken twice because it can be negative in C++: with 48 units,
                // -3 becomes 45, and 52 becomes 4.
                const GridPoint to{step.to.half,
                                   ((unit % geometry.units) + geometry.units) % geometry.units};
                // Clockwise on the page is the positive angle of SVG's y-down space.
                d += " A" + radius + ',' + radius + " 0 0," + (step.sweep > 0 ? "1 " : "0 ") +
                     SvgPoint(px(to), py(to));
            }
        }
        at = step.to;
    }
    return d;
}

QByteArray StrokeElement(const WallStroke& stroke, const StrokeGeometry& geometry,
                         const PenPlacement& place) {
    // A whole ring has no ends to join, so its start point serves only to give the radius.
    if (stroke.circle)
        return "<circle cx=\"" + SvgNumber(place.centreX) + "\" cy=\"" + SvgNumber(place.centreY) +
               "\" r=\"" + SvgNumber(geometry.Radius(stroke.from) * place.scale) + "\"/>\n";
    return "<path d=\"" + StrokePathData(stroke, geometry, place) + "\"/>\n";
}

std::vector<std::vector<QPointF>> SolutionLines(const CMaze& maze, const SolutionShown& shown,
                                                const PenPlacement& place) {
    const int last = shown.lastStep;
    CentreLine line(&place);
    CPen pen(PS_SOLID, 1, 0);
    // A last step of -1 skips the loop and leaves no runs. The pen is only there to satisfy
    // DrawStep, as the recorder ignores it.
    for (int k = 0; k <= last; ++k)
        DrawStep(maze, k, &line, RingWidth(maze), UnitAngle(maze), &pen, &pen);
    // A member is not moved out by a plain return, so the move saves copying every run.
    return std::move(line.runs);
}

QByteArray SolutionPathData(const CMaze& maze, const SolutionShown& shown,
                            const PenPlacement& place) {
    QByteArray data;
    for (const std::vector<QPointF>& run : SolutionLines(maze, shown, place)) {
        for (std::size_t i = 0; i < run.size(); ++i)
            data +=
                (i == 0 ? (data.isEmpty() ? "M" : " M") : " L") + SvgPoint(run[i].x(), run[i].y());
    }
    return data;
}
