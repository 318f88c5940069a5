#include "modelfineness.h"

#include "mazemodel.h"

#include "mazegeometry.h"
#include "mazestyle.h"

#include "maze.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The gap between the square ends of two walls `wall` wide whose middles stand `angle` apart
// round the centre, at `radius` from it: the chord between the corners that face each other.
// The ends' sides run parallel to the radii through the middles, so the gap narrows inward.
double gapBetweenEnds(double radius, double angle, double wall) {
    const double half = std::asin(std::min(1.0, wall / 2 / radius));
    return 2 * radius * std::sin(std::max(0.0, angle / 2 - half));
}

// The narrowest passage in logical units: across a ring between its walls, and round each ring
// a cell's span wide. Walls across a ring, and the ends of the ring's inner wall where it opens
// into the ring inside, frame that passage closest on the inner side of the inner wall, so it is
// measured there, from the centre's ring out to the exit through the boundary. The centre's
// entrance is the exception: the model cuts its ends parallel (BuildMazeModel), which makes it
// as wide as the first ring's passage on the ring's floor.
double narrowestPassage(const CMaze& maze, double ringWidth, double wall) {
    const auto spanAngle = [&maze](int r) {
        return 2 * std::numbers::pi * maze.m_nSpan[r] / maze.m_nUnits;
    };
    double narrowest =
        std::min(ringWidth - wall, gapBetweenEnds(2 * ringWidth + wall / 2, spanAngle(2), wall));
    for (int r = 3; r <= maze.m_nRings - 1; ++r)
        narrowest =
            std::min(narrowest, gapBetweenEnds(r * ringWidth - wall / 2, spanAngle(r), wall));
    return narrowest;
}

// Millimetres rounded down to the hundredth; a hair is allowed for the rounding of the
// arithmetic that gives a width exactly on a hundredth.
double hundredthsDown(double mm) {
    return std::floor(mm * 100 + 1e-6) / 100;
}

bool atLeast(double mm, double limit) {
    return std::lround(mm * 100) >= std::lround(limit * 100);
}

QString millimetres(double mm) {
    return QString::number(mm, 'f', 2);
}

} // namespace

double ModelScale(const CMaze& maze, const ModelSize& size) {
    const double outermost = (maze.m_nRings - 0.5) * RingWidth(maze);
    return (size.diameter / 2 - size.Rim()) / outermost;
}

double ModelWallWidth(const CMaze& maze, const MazeStyle& style, const ModelSize& size) {
    return size.wall ? *size.wall : style.WallWidth() * PenScale(maze) * ModelScale(maze, size);
}

bool ModelFineness::Prints() const {
    return atLeast(wall, ModelSize::MIN_WALL) && atLeast(passage, ModelSize::MIN_PASSAGE);
}

namespace {

// The narrowest passage in millimetres of a model of size, its walls wall millimetres wide;
// none left when the rim leaves no room for the maze.
double passageAt(const CMaze& maze, const ModelSize& size, double wall) {
    const double scale = ModelScale(maze, size);
    if (!(scale > 0))
        return 0;
    return std::max(0.0, narrowestPassage(maze, RingWidth(maze), wall / scale) * scale);
}

// The smallest whole diameter at which walls `wall` millimetres wide leave passages as wide as
// printers make them, or infinity when no diameter does.
double smallestDiameterWithWall(const CMaze& maze, ModelSize size, double wall) {
    const auto prints = [&](double diameter) {
        size.diameter = diameter;
        return atLeast(hundredthsDown(passageAt(maze, size, wall)), ModelSize::MIN_PASSAGE);
    };
    constexpr double kFarthest = 1e6;
    if (!atLeast(wall, ModelSize::MIN_WALL) || !prints(kFarthest))
        return std::numeric_limits<double>::infinity();
    double low = 1, high = kFarthest;
    while (low < high) {
        const double middle = std::floor((low + high) / 2);
        if (prints(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace

ModelFineness FinenessOf(const CMaze& maze, const MazeStyle& style, const ModelSize& size) {
    const double ringWidth = RingWidth(maze);
    const double scale = ModelScale(maze, size);
    const double outermost = (maze.m_nRings - 0.5) * ringWidth;
    if (size.wall) {
        return {hundredthsDown(*size.wall), hundredthsDown(passageAt(maze, size, *size.wall)),
                smallestDiameterWithWall(maze, size, *size.wall)};
    }
    const double wall = style.WallWidth() * PenScale(maze);
    const double passage = narrowestPassage(maze, ringWidth, wall);
    double smallest = std::numeric_limits<double>::infinity();
    if (passage > 0) {
        const double needed =
            std::max(ModelSize::MIN_WALL / wall, ModelSize::MIN_PASSAGE / passage);
        smallest = std::ceil(2 * (needed * outermost + size.Rim()) - 1e-9);
    }
    if (!(scale > 0))
        return {0, 0, smallest};
    return {hundredthsDown(wall * scale), hundredthsDown(std::max(0.0, passage * scale)), smallest};
}

std::optional<double> WidestWall(const CMaze& maze, const ModelSize& size) {
    // In hundredths of a millimetre, as widths are told.
    const auto prints = [&](int hundredths) {
        return atLeast(hundredthsDown(passageAt(maze, size, hundredths / 100.0)),
                       ModelSize::MIN_PASSAGE);
    };
    int low = static_cast<int>(std::lround(ModelSize::MIN_WALL * 100));
    int high = static_cast<int>(std::lround(ModelSize::MAX_GIVEN_WALL * 100));
    if (!prints(low))
        return std::nullopt;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (prints(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low / 100.0;
}

double DefaultModelDiameter(const ModelFineness& fineness) {
    return std::min(ModelSize::MAX_DIAMETER,
                    std::max(ModelSize().diameter, fineness.smallestDiameter));
}

QString TooFineText(const ModelFineness& fineness, double diameter) {
    const bool walls = !atLeast(fineness.wall, ModelSize::MIN_WALL);
    const bool passages = !atLeast(fineness.passage, ModelSize::MIN_PASSAGE);
    QString narrow;
    if (walls && passages) {
        narrow =
            QCoreApplication::translate(
                "ModelFineness", "walls %1 mm and passages %2 mm wide, less than %3 mm and %4 mm")
                .arg(millimetres(fineness.wall), millimetres(fineness.passage),
                     millimetres(ModelSize::MIN_WALL), millimetres(ModelSize::MIN_PASSAGE));
    } else if (walls) {
        narrow = QCoreApplication::translate("ModelFineness", "walls %1 mm wide, less than %2 mm")
                     .arg(millimetres(fineness.wall), millimetres(ModelSize::MIN_WALL));
    } else {
        narrow =
            QCoreApplication::translate("ModelFineness", "passages %1 mm wide, less than %2 mm")
                .arg(millimetres(fineness.passage), millimetres(ModelSize::MIN_PASSAGE));
    }
    if (fineness.smallestDiameter <= ModelSize::MAX_DIAMETER) {
        return QCoreApplication::translate(
                   "ModelFineness",
                   "this maze is too fine to print %1 mm across: %2; it prints %3 mm across or "
                   "more (--diameter %3)")
            .arg(QString::number(diameter), narrow, QString::number(fineness.smallestDiameter));
    }
    return QCoreApplication::translate(
               "ModelFineness",
               "this maze is too fine to print %1 mm across: %2; no model up to %3 mm across "
               "prints it")
        .arg(QString::number(diameter), narrow, QString::number(ModelSize::MAX_DIAMETER));
}
