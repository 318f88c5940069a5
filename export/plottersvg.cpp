#include "plottersvg.h"

#include "mazedisplay.h"
#include "mazedrawing.h"
#include "pagegeometry.h"
#include "strokeorder.h"

#include "maze.h"

#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMarginMillimetres = PageGeometry::Millimetres(PageGeometry::MARGIN);
constexpr double kCaptionStripMillimetres = PageGeometry::Millimetres(PageGeometry::CAPTION_STRIP);

// Where the maze lies on the page: its centre and millimetres a logical unit, y downward.
struct Placement {
    double centreX;
    double centreY;
    double scale;

    double X(double x) const { return centreX + x * scale; }
    double Y(double y) const { return centreY - y * scale; }
};

Placement placementOn(const CMaze& maze, const QSizeF& page) {
    const double width = page.width() - 2 * kMarginMillimetres;
    const double height = page.height() - 2 * kMarginMillimetres;
    // As on a printed page: a classic maze 0.01 inch a unit, a large one as large as leaves
    // room for a caption.
    const double scale =
        IsClassicMaze(maze)
            ? PageGeometry::MM_PER_INCH / PageGeometry::UNITS_PER_INCH
            : std::max(0.01, std::min(width, height - kCaptionStripMillimetres)) / MazeSide(maze);
    return {kMarginMillimetres + width / 2, kMarginMillimetres + height / 2, scale};
}

// Millimetres to the micrometre, without trailing zeros.
QByteArray number(double value) {
    const double rounded = std::round(value * 1000) / 1000;
    QByteArray text = QByteArray::number(rounded == 0 ? 0.0 : rounded, 'f', 3);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

QByteArray point(double x, double y) {
    return number(x) + ',' + number(y);
}

QByteArray colour(COLORREF c) {
    return QByteArray("#") +
           QByteArray::number((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c), 16)
               .rightJustified(6, '0');
}

QByteArray escaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

// The path data of one stroke: lines as L, arcs as A, an arc of half a turn or more in two.
QByteArray strokePath(const WallStroke& stroke, const StrokeGeometry& geometry,
                      const Placement& place) {
    const auto px = [&](GridPoint p) { return place.X(geometry.X(p)); };
    const auto py = [&](GridPoint p) { return place.Y(geometry.Y(p)); };
    QByteArray d = "M" + point(px(stroke.from), py(stroke.from));
    GridPoint at = stroke.from;
    for (const StrokeStep& step : stroke.steps) {
        if (step.sweep == 0) {
            d += " L" + point(px(step.to), py(step.to));
        } else {
            const int pieces = 2 * std::abs(step.sweep) >= geometry.units ? 2 : 1;
            const QByteArray radius = number(geometry.Radius(step.to) * place.scale);
            for (int k = 1; k <= pieces; ++k) {
                const int unit = at.unit + step.sweep * k / pieces;
                const GridPoint to{step.to.half,
                                   ((unit % geometry.units) + geometry.units) % geometry.units};
                // Clockwise on the page is the positive angle of SVG's y-down space.
                d += " A" + radius + ',' + radius + " 0 0," + (step.sweep > 0 ? "1 " : "0 ") +
                     point(px(to), py(to));
            }
        }
        at = step.to;
    }
    return d;
}

// Keeps the lines DrawStep draws, for the solution's centre line.
class CentreLine : public CDC {
public:
    QByteArray data;

protected:
    void DrawLine(CPoint from, CPoint to, const CPen&) override {
        if (data.isEmpty() || from != m_last)
            data += (data.isEmpty() ? "M" : " M") + point(m_place->X(from.x), m_place->Y(from.y));
        data += " L" + point(m_place->X(to.x), m_place->Y(to.y));
        m_last = to;
    }

public:
    explicit CentreLine(const Placement* place) : m_place(place) {}

private:
    const Placement* m_place;
    CPoint m_last;
};

} // namespace

QByteArray PlotterSvgBytes(const MazePicture& picture, const PictureOutput& output,
                           PlotterFigures* figures) {
    const CMaze& maze = picture.maze;
    const MazeDisplay& display = picture.display;
    const MazeStyle& style = output.style;
    const QSizeF page = output.paper.size(QPageSize::Millimeter);
    const Placement place = placementOn(maze, page);
    const StrokeGeometry geometry = GeometryOf(maze);
    const double penScale = PenScale(maze) * place.scale;

    QByteArray svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\"\n"
           "     xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"\n"
           "     version=\"1.1\" width=\"" +
           number(page.width()) + "mm\" height=\"" + number(page.height()) + "mm\" viewBox=\"0 0 " +
           number(page.width()) + ' ' + number(page.height()) + "\">\n";
    svg += "<title>" + escaped(picture.title) + "</title>\n";
    svg += "<desc>A round maze drawn by Gyrelith for a pen plotter or cutter, in "
           "millimetres</desc>\n";
    if (!display.m_bShown)
        return svg + "</svg>\n";

    std::vector<WallStroke> strokes = JoinWalls(maze);
    const double unsorted = PenUpTravel(strokes, geometry);
    // The pen starts from the page's top-left corner.
    OrderStrokes(strokes, geometry, -place.centreX / place.scale, place.centreY / place.scale);
    if (figures) {
        figures->strokes = static_cast<int>(strokes.size());
        figures->travel = PenUpTravel(strokes, geometry) * place.scale;
        figures->unsortedTravel = unsorted * place.scale;
    }

    svg += "<g id=\"walls\" inkscape:groupmode=\"layer\" inkscape:label=\"Walls\" fill=\"none\" "
           "stroke=\"" +
           colour(style.WallColor()) + "\" stroke-width=\"" + number(style.WallWidth() * penScale) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    for (const WallStroke& stroke : strokes) {
        if (stroke.circle)
            svg += "<circle cx=\"" + number(place.centreX) + "\" cy=\"" + number(place.centreY) +
                   "\" r=\"" + number(geometry.Radius(stroke.from) * place.scale) + "\"/>\n";
        else
            svg += "<path d=\"" + strokePath(stroke, geometry, place) + "\"/>\n";
    }
    svg += "</g>\n";

    const int last = display.LastShownStep(maze.m_nPathLen);
    if (last >= 0) {
        CentreLine line(&place);
        CPen pen(PS_SOLID, 1, 0);
        for (int k = 0; k <= last; ++k)
            DrawStep(maze, k, &line, RingWidth(maze), UnitAngle(maze), &pen, &pen);
        svg += "<g id=\"solution\" inkscape:groupmode=\"layer\" inkscape:label=\"Solution\" "
               "fill=\"none\" stroke=\"" +
               colour(style.PathAColor()) + "\" stroke-width=\"" +
               number(style.PathWidth() * penScale) +
               "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n"
               "<path d=\"" +
               line.data + "\"/>\n</g>\n";
    }
    return svg + "</svg>\n";
}
