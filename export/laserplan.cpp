#include "laserplan.h"

#include "paper.h"

#include "mazedrawing.h"
#include "mazestyle.h"
#include "pagegeometry.h"

#include "maze.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// The printable area of a bed, as of a page: a quarter inch in from every edge.
constexpr double kPrintableMargin = PageGeometry::Millimetres(PageGeometry::MARGIN);
// Arcs and round joins of outlines within a hundredth of a millimetre.
constexpr double kOutlineTolerance = 0.01;
// The micrometre to which the file writes its points.
constexpr double kGrid = 0.001;
// Round a piece in a document of its own, so that no cut lies on the document's edge.
constexpr double kDocumentBorder = 1;
// The largest diameter a refusal looks for.
constexpr int kLargestPiece = 100000;

// The maze's walls in logical units.
struct Walls {
    double pen;       // the walls' width
    double spacing;   // the narrowest distance between two walls' centre lines across a passage
    double outermost; // from the centre to the outer edge of the exit's posts
    double posts;     // from the centre to the end of the exit's posts' centre lines
};

Walls wallsOf(const CMaze& maze, const MazeStyle& style) {
    const double ringWidth = RingWidth(maze);
    const double pen = style.WallWidth() * PenScale(maze);
    // Across a ring its two circles are a ring width apart. Round a ring its radial walls stand
    // at least a cell's span apart, nearest at the ring's inner circle, where the openings into
    // the ring inside are a cell wide too: the centre's opening in ring 2, and in the boundary
    // ring the exit between its posts.
    double spacing = ringWidth;
    for (int r = 2; r < maze.m_nRings; ++r) {
        const double half = std::numbers::pi * maze.m_nSpan[r] / maze.m_nUnits;
        spacing = std::min(spacing, 2 * r * ringWidth * std::sin(half));
    }
    // The exit's posts reach half a ring beyond the outer wall, and the walls' edges half
    // their width beyond their centre lines.
    const double posts = (maze.m_nRings - 1) * ringWidth + ringWidth / 2;
    const double outermost = posts + pen / 2;
    return {pen, spacing, outermost, posts};
}

// Widths compare and print in hundredths of a millimetre: a width is kept down to its
// hundredth and a limit up, so that "0.49 mm, less than 0.50 mm" always holds as printed.
int hundredthsDown(double mm) {
    return static_cast<int>(std::floor(mm * 100 + 1e-9));
}

int hundredthsUp(double mm) {
    return static_cast<int>(std::ceil(mm * 100 - 1e-9));
}

QString hundredthsText(int hundredths) {
    return QString::number(hundredths / 100.0, 'f', 2) + QStringLiteral(" mm");
}

QString millimetresText(double mm) {
    return QString::number(mm, 'f', std::floor(mm) == mm ? 0 : 1);
}

QString bedText(const QSizeF& bed) {
    return QString::number(bed.width()) + QLatin1Char('x') + QString::number(bed.height()) +
           QStringLiteral("mm");
}

QString squareBedText(int side) {
    return bedText(QSizeF(side, side));
}

// The laser file's layout of one maze: its scale and what the piece comes to at that scale.
class Layout {
public:
    Layout(const CMaze& maze, const MazeStyle& style, const LaserOptions& options)
        : m_maze(maze), m_style(style), m_options(options), m_walls(wallsOf(maze, style)) {}

    // From the centre to the outer edge of the exit's posts at scale, in millimetres.
    double Outermost(double scale) const {
        return m_options.wall ? m_walls.posts * scale + *m_options.wall / 2
                              : m_walls.outermost * scale;
    }
    // The walls' width in logical units at scale.
    double Pen(double scale) const {
        return m_options.wall ? *m_options.wall / scale : m_walls.pen;
    }
    // The piece's diameter at scale, and the scale of a piece of diameter.
    double Diameter(double scale) const {
        return 2 * (Outermost(scale) + (scored() ? m_options.margin : 0));
    }
    double ScaleOf(double diameter) const {
        const double radius = diameter / 2 - (scored() ? m_options.margin : 0);
        return m_options.wall ? (radius - *m_options.wall / 2) / m_walls.posts
                              : radius / m_walls.outermost;
    }
    // From the centre to the edge of what the file takes: the cut circle, or the sheet kept
    // round the walls' outline.
    double Reach(double scale) const { return Outermost(scale) + m_options.margin; }

    // The scale of the maze on a bed without a diameter: as on a printed page of that size,
    // smaller when its reach would pass the bed's printable area.
    double ScaleOnBed(const QSizeF& bed, double margin) const {
        const double room = std::min(bed.width(), bed.height()) / 2 - kPrintableMargin - margin;
        return std::min(PenPlacementOn(m_maze, bed).scale,
                        m_options.wall ? (room - *m_options.wall / 2) / m_walls.posts
                                       : room / m_walls.outermost);
    }
    // The scale of a maze 7 inches across, as on a printed page.
    double PrintedScale() const {
        return PageGeometry::Millimetres(PageGeometry::MAZE_SIDE) / MazeSide(m_maze);
    }
    bool FitsBed(double scale, const QSizeF& bed) const {
        return Reach(scale) <= std::min(bed.width(), bed.height()) / 2 - kPrintableMargin + 1e-9;
    }
    // The side of the smallest square bed whose printable area takes the reach at scale.
    int BedFor(double scale) const {
        return static_cast<int>(std::ceil(2 * (Reach(scale) + kPrintableMargin) - 1e-9));
    }

    LaserFineness Fineness(double scale) const {
        return LaserFinenessOf(m_maze, m_style, m_options.cut, scale, m_options.wall);
    }
    bool FineEnough(double scale) const {
        if (!(scale > 0))
            return false;
        const LaserFineness fineness = Fineness(scale);
        const int limit = hundredthsUp(m_options.narrowest);
        return (!fineness.wall || hundredthsDown(*fineness.wall) >= limit) &&
               hundredthsDown(fineness.passage) >= limit;
    }
    // "walls 0.15 mm and passages 0.22 mm wide, less than 0.50 mm": what is too narrow.
    QString TooNarrow(double scale) const {
        const LaserFineness fineness = Fineness(std::max(scale, 0.0));
        const int limit = hundredthsUp(m_options.narrowest);
        QStringList narrow;
        if (fineness.wall && hundredthsDown(*fineness.wall) < limit)
            narrow << QStringLiteral("walls ") + hundredthsText(hundredthsDown(*fineness.wall));
        if (hundredthsDown(fineness.passage) < limit)
            narrow << QStringLiteral("passages ") +
                          hundredthsText(std::max(0, hundredthsDown(fineness.passage)));
        return narrow.join(QStringLiteral(" and ")) + QStringLiteral(" wide, less than ") +
               hundredthsText(limit);
    }

    // The smallest whole diameter at which the maze is fine enough, at least MIN_DIAMETER; none
    // when no diameter makes it so.
    std::optional<int> SmallestDiameter() const {
        const double limit = hundredthsUp(m_options.narrowest) / 100.0;
        double scale = 0;
        if (m_options.wall && !scored()) {
            // Walls of a given width: the passages widen with the piece, the walls do not.
            if (hundredthsDown(*m_options.wall) < hundredthsUp(m_options.narrowest))
                return std::nullopt;
            scale = (limit + *m_options.wall) / m_walls.spacing;
        } else {
            const LaserFineness unit = Fineness(1);
            double narrowest = unit.passage;
            if (unit.wall)
                narrowest = std::min(narrowest, *unit.wall);
            if (!(narrowest > 0))
                return std::nullopt;
            scale = limit / narrowest;
        }
        const double least = Diameter(scale);
        if (least > kLargestPiece)
            return std::nullopt;
        int diameter = std::max(static_cast<int>(LaserOptions::MIN_DIAMETER),
                                static_cast<int>(std::ceil(least - 1e-9)));
        // Rounding to hundredths may want a millimetre more.
        while (!FineEnough(ScaleOf(diameter)) && diameter < kLargestPiece)
            ++diameter;
        return diameter;
    }

    // The smallest square bed --page takes on which the maze is fine enough without a
    // diameter, if there is one.
    std::optional<int> SmallestBed() const {
        const auto works = [this](int side) {
            return FineEnough(ScaleOnBed(QSizeF(side, side), m_options.margin));
        };
        return smallest(works, MIN_PAPER_MM, MAX_PAPER_MM);
    }

    // The largest margin, in tenths of a millimetre, with which the maze is fine enough on the
    // bed; none when even the smallest margin leaves it too fine.
    std::optional<int> LargestMarginTenths(const QSizeF& bed) const {
        const auto fails = [&](int tenths) { return !FineEnough(ScaleOnBed(bed, tenths / 10.0)); };
        const int least = static_cast<int>(LaserOptions::MIN_MARGIN * 10);
        const int most = static_cast<int>(LaserOptions::MAX_MARGIN * 10);
        const std::optional<int> firstFailing = smallest(fails, least, most);
        if (firstFailing == least)
            return std::nullopt;
        return firstFailing ? *firstFailing - 1 : most;
    }

    const Walls& WallsOf() const { return m_walls; }

private:
    bool scored() const { return m_options.cut == LaserCut::Score; }

    // The smallest n in [low, high] for which holds(n), holds being false and then true as n
    // grows.
    static std::optional<int> smallest(const std::function<bool(int)>& holds, int low, int high) {
        if (!holds(high))
            return std::nullopt;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (holds(middle))
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    }

    const CMaze& m_maze;
    const MazeStyle& m_style;
    const LaserOptions& m_options;
    Walls m_walls;
};

QString ringsText(const CMaze& maze) {
    // The two centre rings and the boundary ring hold no cells.
    const int rings = maze.m_nRings - 3;
    return QString::number(rings) +
           (rings == 1 ? QStringLiteral(" ring") : QStringLiteral(" rings"));
}

// Why the maze cannot be cut at the diameter given, and what to give instead.
QString diameterRefusal(const CMaze& maze, const Layout& layout, const LaserOptions& options) {
    const double diameter = *options.diameter;
    const double scale = layout.ScaleOf(diameter);
    const std::optional<int> smallest = layout.SmallestDiameter();
    const QString advice =
        smallest && *smallest <= LaserOptions::MAX_DIAMETER
            ? QStringLiteral("give --diameter %1 or more").arg(*smallest)
            : QStringLiteral("it cannot be cut at %1 mm either").arg(LaserOptions::MAX_DIAMETER);
    if (!(scale > 0))
        return QStringLiteral("--diameter %1 leaves no room for the maze inside --margin %2: %3")
            .arg(millimetresText(diameter), millimetresText(options.margin), advice);
    return QStringLiteral("--diameter %1 is too small for %2: %3; %4")
        .arg(millimetresText(diameter), ringsText(maze), layout.TooNarrow(scale), advice);
}

// Why the diameter given does not fit the bed, and what does.
QString bedRefusal(const Layout& layout, const LaserOptions& options) {
    const QSizeF& bed = *options.bed;
    const double scale = layout.ScaleOf(*options.diameter);
    const double room = std::min(bed.width(), bed.height()) - 2 * kPrintableMargin;
    const int largest = static_cast<int>(
        std::floor(room - (options.cut == LaserCut::Outline ? 2 * options.margin : 0) + 1e-9));
    const std::optional<int> smallest = layout.SmallestDiameter();
    const int side = layout.BedFor(scale);
    QStringList advice;
    if (smallest && *smallest <= largest)
        advice << QStringLiteral("--diameter %1 or less").arg(largest);
    if (side <= MAX_PAPER_MM)
        advice << QStringLiteral("a bed of at least %1").arg(squareBedText(side));
    const QString give = QStringLiteral("give ") + advice.join(QStringLiteral(", or "));
    return QStringLiteral(
               "--diameter %1 does not fit the bed of %2 inside its quarter-inch edge: %3")
        .arg(millimetresText(*options.diameter), bedText(bed), give);
}

// Why the maze is too fine on the bed given without a diameter, and what would do.
QString fitRefusal(const CMaze& maze, const Layout& layout, const LaserOptions& options) {
    const QSizeF& bed = *options.bed;
    const double scale = layout.ScaleOnBed(bed, options.margin);
    QStringList advice;
    if (const auto tenths = layout.LargestMarginTenths(bed))
        advice << QStringLiteral("--margin %1 or less").arg(millimetresText(*tenths / 10.0));
    if (const auto side = layout.SmallestBed())
        advice << QStringLiteral("a bed of at least %1").arg(squareBedText(*side));
    if (advice.isEmpty()) {
        const std::optional<int> diameter = layout.SmallestDiameter();
        if (diameter && *diameter <= LaserOptions::MAX_DIAMETER)
            advice << QStringLiteral("--diameter %1 on a bed of at least %2")
                          .arg(*diameter)
                          .arg(squareBedText(layout.BedFor(layout.ScaleOf(*diameter))));
    }
    const QString give =
        advice.isEmpty()
            ? QStringLiteral("it cannot be cut at %1 mm either").arg(LaserOptions::MAX_DIAMETER)
            : QStringLiteral("give ") + advice.join(QStringLiteral(", or "));
    if (!(scale > 0))
        return QStringLiteral("--margin %1 leaves no room for the maze on the bed of %2: %3")
            .arg(millimetresText(options.margin), bedText(bed), give);
    return QStringLiteral("the bed of %1 is too small for %2: %3; %4")
        .arg(bedText(bed), ringsText(maze), layout.TooNarrow(scale), give);
}

// The scale of the maze's piece as options size it, by their diameter or their bed.
double givenScale(const Layout& layout, const LaserOptions& options) {
    return options.diameter ? layout.ScaleOf(*options.diameter)
                            : layout.ScaleOnBed(*options.bed, options.margin);
}

// Why the walls of --wall leave the passages too narrow at the size the options give, and the
// widest walls that leave them wide enough; empty when it is not the walls' width that fails.
QString wallRefusal(const CMaze& maze, const MazeStyle& style, const LaserOptions& options,
                    const LaserFineness& fineness) {
    if (!options.wall || options.cut != LaserCut::Outline)
        return {};
    LaserOptions tried = options;
    const auto works = [&](int hundredths) {
        tried.wall = hundredths / 100.0;
        const Layout layout(maze, style, tried);
        return layout.FineEnough(givenScale(layout, tried));
    };
    int low = hundredthsUp(options.narrowest);
    int high = hundredthsDown(*options.wall) - 1;
    if (high < low || !works(low))
        return {};
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (works(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return QStringLiteral("--wall %1 leaves passages %2 wide, less than %3: give --wall %4 or "
                          "less")
        .arg(QString::number(*options.wall),
             hundredthsText(std::max(0, hundredthsDown(fineness.passage))),
             hundredthsText(hundredthsUp(options.narrowest)), QString::number(low / 100.0));
}

double farthestFrom(const std::vector<OutlinePoint>& ring, double x, double y) {
    double farthest = 0;
    for (const OutlinePoint& p : ring)
        farthest = std::max(farthest, std::hypot(p.x - x, p.y - y));
    return farthest;
}

// The walls' outlines on the page, on the file's grid, the pieces that reach less far from
// the centre first, so that the piece that holds the outer wall is cut free last.
std::vector<OutlinePolygon> outlineOnPage(const CMaze& maze, double pen,
                                          const PenPlacement& place) {
    std::vector<OutlinePolygon> polygons =
        WallOutline(maze, {pen, kOutlineTolerance / place.scale, OutlineJoin::Round});
    const auto toPage = [&place](std::vector<OutlinePoint>& ring) {
        for (OutlinePoint& p : ring)
            p = {place.X(p.x), place.Y(p.y)};
    };
    for (OutlinePolygon& polygon : polygons) {
        toPage(polygon.outer);
        for (auto& hole : polygon.holes)
            toPage(hole);
    }
    polygons = SnappedToGrid(polygons, kGrid);
    std::vector<std::pair<double, std::size_t>> order;
    for (std::size_t i = 0; i < polygons.size(); ++i)
        order.emplace_back(farthestFrom(polygons[i].outer, place.centreX, place.centreY), i);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<OutlinePolygon> ordered;
    ordered.reserve(polygons.size());
    for (const auto& [reach, i] : order)
        ordered.push_back(std::move(polygons[i]));
    return ordered;
}

} // namespace

int LaserPlan::Pieces() const {
    return cut == LaserCut::Outline ? static_cast<int>(outline.size()) : 1;
}

LaserFineness LaserFinenessOf(const CMaze& maze, const MazeStyle& style, LaserCut cut, double scale,
                              std::optional<double> wall) {
    const Walls walls = wallsOf(maze, style);
    if (cut == LaserCut::Score)
        return {std::nullopt, walls.spacing * scale};
    if (wall)
        return {*wall, walls.spacing * scale - *wall};
    return {walls.pen * scale, (walls.spacing - walls.pen) * scale};
}

std::optional<LaserPlan> PlanLaser(const CMaze& maze, const MazeStyle& style,
                                   const LaserOptions& options, QString& error) {
    const Layout layout(maze, style, options);
    LaserPlan plan;
    plan.cut = options.cut;
    if (options.wall && options.cut == LaserCut::Outline &&
        hundredthsDown(*options.wall) < hundredthsUp(options.narrowest)) {
        error = QStringLiteral("--wall %1 is narrower than the %2 a laser file's walls may be: "
                               "give --wall %3 or more, or a smaller --narrowest")
                    .arg(QString::number(*options.wall),
                         hundredthsText(hundredthsUp(options.narrowest)),
                         QString::number(hundredthsUp(options.narrowest) / 100.0));
        return std::nullopt;
    }
    double scale = 0;
    if (options.diameter) {
        scale = layout.ScaleOf(*options.diameter);
        if (!layout.FineEnough(scale)) {
            error = wallRefusal(maze, style, options, layout.Fineness(scale));
            if (error.isEmpty())
                error = diameterRefusal(maze, layout, options);
            return std::nullopt;
        }
        if (options.bed && !layout.FitsBed(scale, *options.bed)) {
            error = bedRefusal(layout, options);
            return std::nullopt;
        }
    } else if (options.bed) {
        scale = layout.ScaleOnBed(*options.bed, options.margin);
        if (!layout.FineEnough(scale)) {
            error = wallRefusal(maze, style, options, layout.Fineness(scale));
            if (error.isEmpty())
                error = fitRefusal(maze, layout, options);
            return std::nullopt;
        }
    } else {
        scale = layout.PrintedScale();
        if (!layout.FineEnough(scale)) {
            const std::optional<int> smallest = layout.SmallestDiameter();
            if (!smallest || *smallest > LaserOptions::MAX_DIAMETER) {
                error = QStringLiteral("%1 cannot be cut at --diameter %2: %3")
                            .arg(ringsText(maze))
                            .arg(LaserOptions::MAX_DIAMETER)
                            .arg(layout.TooNarrow(layout.ScaleOf(LaserOptions::MAX_DIAMETER)));
                return std::nullopt;
            }
            scale = layout.ScaleOf(*smallest);
        }
        plan.notes << QStringLiteral("the laser file is the piece alone, %1 mm across, for the "
                                     "laser's software to place; --page lays it out on a bed "
                                     "and --diameter sets its size")
                          .arg(QString::number(layout.Diameter(scale), 'f', 1));
    }

    if (options.bed) {
        plan.page = *options.bed;
        plan.place = PenPlacementOn(maze, plan.page);
        plan.place.scale = scale;
    } else {
        const double side = 2 * (layout.Reach(scale) + kDocumentBorder);
        plan.page = QSizeF(side, side);
        plan.place = {side / 2, side / 2, scale};
    }
    plan.cutRadius = layout.Outermost(scale) + options.margin;

    if (options.cut == LaserCut::Outline) {
        plan.outline = outlineOnPage(maze, layout.Pen(scale), plan.place);
        if (plan.outline.empty()) {
            error = QStringLiteral("the walls' outline could not be made");
            return std::nullopt;
        }
        if (plan.outline.size() > 1)
            plan.notes << QStringLiteral("the outline cuts the walls as %1 pieces: %2 of them "
                                         "stand inside loops of the passages, which no wall "
                                         "joins to the rest; the sheet round them stays whole, "
                                         "and --laser score keeps the walls on one disc")
                              .arg(plan.outline.size())
                              .arg(plan.outline.size() - 1);
    }
    return plan;
}
