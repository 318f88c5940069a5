#include "sheetlayout.h"

#include <algorithm>

namespace {

constexpr double kHeadingHeight = 28;
constexpr double kNameLineHeight = 22;
constexpr double kHeaderGap = 10;
// Room under a maze for its caption, and the baseline's distance below the maze.
constexpr double kCaptionHeight = 24;
constexpr double kCaptionBaseline = 17;
// Space kept free around the maze and caption of a cell, so that neighbours do not touch.
constexpr double kCellPadding = 9;
// The legend's box under the caption's room, and the gap between them.
constexpr double kLegendGap = 4;
constexpr double kLegendWidth = PageGeometry::Points(PageGeometry::LEGEND_WIDTH);
constexpr double kLegendHeight = PageGeometry::Points(PageGeometry::LEGEND_HEIGHT);

// A cell's maze with its caption under it and, when legendWidth is above 0, the legend's box
// under the caption.
SheetLayout::Cell cellOf(const QRectF& maze, double legendWidth) {
    SheetLayout::Cell cell{maze, QPointF(maze.center().x(), maze.bottom() + kCaptionBaseline), {}};
    if (legendWidth > 0)
        cell.legend =
            QRectF(maze.center().x() - legendWidth / 2, maze.bottom() + kCaptionHeight + kLegendGap,
                   legendWidth, kLegendHeight);
    return cell;
}

} // namespace

SheetLayout LayOutSheet(QSizeF printable, int perPage, bool heading, bool nameLine, bool legend) {
    SheetLayout layout;
    const double width = printable.width();
    double top = 0;
    if (heading) {
        layout.heading = QRectF(0, top, width, kHeadingHeight);
        top += kHeadingHeight + kHeaderGap;
    }
    if (nameLine) {
        layout.nameLine = QRectF(0, top, width, kNameLineHeight);
        top += kNameLineHeight + kHeaderGap;
    }

    perPage = IsMazesPerPage(perPage) || IsBookAnswersPerPage(perPage) ? perPage : 1;
    // What a maze's caption takes under it, with the legend when there is one.
    const double under = kCaptionHeight + (legend ? kLegendGap + kLegendHeight : 0);
    const double half = PageGeometry::MAZE_SIDE / 2;
    const QRectF printed(PageGeometry::Points(PageGeometry::MAZE_CENTRE_X - half),
                         PageGeometry::Points(PageGeometry::MAZE_CENTRE_Y - half),
                         SheetLayout::LARGEST_MAZE, SheetLayout::LARGEST_MAZE);
    if (perPage == 1 && printed.top() >= top && printed.right() <= width &&
        printed.bottom() + under <= printable.height()) {
        layout.cells.push_back(cellOf(printed, legend ? std::min(kLegendWidth, width) : 0));
        return layout;
    }
    const int columns = perPage == 9 ? 3 : perPage >= 4 ? 2 : 1;
    const int rows = perPage / columns;
    const double cellWidth = width / columns;
    const double cellHeight = std::max(0.0, printable.height() - top) / rows;
    const double side =
        std::max(0.0, std::min({cellWidth - 2 * kCellPadding, cellHeight - 2 * kCellPadding - under,
                                SheetLayout::LARGEST_MAZE}));
    const double legendWidth =
        legend ? std::max(0.0, std::min(kLegendWidth, cellWidth - 2 * kCellPadding)) : 0;
    // The maze and what is under it stand together in the middle of their cell.
    const double blockHeight = side + under;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRectF cell(column * cellWidth, top + row * cellHeight, cellWidth, cellHeight);
            const QRectF maze(cell.center().x() - side / 2, cell.center().y() - blockHeight / 2,
                              side, side);
            layout.cells.push_back(cellOf(maze, legendWidth));
        }
    }
    return layout;
}
