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

} // namespace

bool IsMazesPerPage(int perPage) {
    return std::ranges::find(MAZES_PER_PAGE, perPage) != MAZES_PER_PAGE.end();
}

SheetLayout LayOutSheet(QSizeF printable, int perPage, bool heading, bool nameLine) {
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

    perPage = IsMazesPerPage(perPage) ? perPage : 1;
    const double half = PageGeometry::MAZE_SIDE / 2;
    const QRectF printed(PageGeometry::Points(PageGeometry::MAZE_CENTRE_X - half),
                         PageGeometry::Points(PageGeometry::MAZE_CENTRE_Y - half),
                         SheetLayout::LARGEST_MAZE, SheetLayout::LARGEST_MAZE);
    if (perPage == 1 && printed.top() >= top && printed.right() <= width &&
        printed.bottom() + kCaptionHeight <= printable.height()) {
        layout.cells.push_back(
            {printed, QPointF(printed.center().x(), printed.bottom() + kCaptionBaseline)});
        return layout;
    }
    const int columns = perPage >= 4 ? 2 : 1;
    const int rows = perPage / columns;
    const double cellWidth = width / columns;
    const double cellHeight = std::max(0.0, printable.height() - top) / rows;
    const double side = std::max(
        0.0, std::min({cellWidth - 2 * kCellPadding, cellHeight - 2 * kCellPadding - kCaptionHeight,
                       SheetLayout::LARGEST_MAZE}));
    // The maze and its caption stand together in the middle of their cell.
    const double blockHeight = side + kCaptionHeight;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRectF cell(column * cellWidth, top + row * cellHeight, cellWidth, cellHeight);
            const QRectF maze(cell.center().x() - side / 2, cell.center().y() - blockHeight / 2,
                              side, side);
            layout.cells.push_back(
                {maze, QPointF(maze.center().x(), maze.bottom() + kCaptionBaseline)});
        }
    }
    return layout;
}
