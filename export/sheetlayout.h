#pragma once

#include "pagegeometry.h"

#include <QRectF>
#include <QSizeF>

#include <algorithm>
#include <array>
#include <vector>

// Where the parts of a worksheet page go, in points (1/72 inch) from the top-left corner of
// the printable area: the heading, the name line, and one cell a maze, each a square for the
// maze with its caption centred under it. Maze and answer pages share one layout, so an answer
// stands where its maze stood.
struct SheetLayout {
    static constexpr const char* NAME_LINE = "Name: ________  Date: ________";
    static constexpr double HEADING_POINT_SIZE = 18;
    static constexpr double NAME_LINE_POINT_SIZE = 13;
    static constexpr double CAPTION_POINT_SIZE = 11;
    // A maze is never drawn larger than the printed page draws it.
    static constexpr double LARGEST_MAZE = PageGeometry::Points(PageGeometry::MAZE_SIDE);

    struct Cell {
        QRectF maze;           // a square
        QPointF captionCentre; // the middle of the caption's baseline
        QRectF legend;         // the distance legend's box; empty without one
    };

    QRectF heading;  // empty when the pages have no heading
    QRectF nameLine; // empty when the maze pages have no name line
    std::vector<Cell> cells;
};

// Lays out perPage mazes (1, 2, 4, 6 or 9) on a printable area of that size. One maze stands
// where a printed page has it (PageGeometry), when that leaves room for the rest; otherwise, and
// for more mazes, the mazes fill one column (1 and 2), two (4 and 6) or three (9) of equal cells
// under the heading and the name line when the pages have them. With legend, each cell also keeps
// room under its caption for the legend of its maze's colours (PageGeometry's legend, no wider than
// the cell leaves room for), centred under the maze; the mazes get smaller to make the room.
SheetLayout LayOutSheet(QSizeF printable, int perPage, bool heading, bool nameLine,
                        bool legend = false);

// The numbers of mazes a page takes, smallest first.
constexpr std::array<int, 4> MAZES_PER_PAGE = {1, 2, 4, 6};
// True when perPage is one of MAZES_PER_PAGE.
constexpr bool IsMazesPerPage(int perPage) {
    return std::ranges::find(MAZES_PER_PAGE, perPage) != MAZES_PER_PAGE.end();
}
// The numbers of answers a page of a book's solutions takes, smallest first.
constexpr std::array<int, 3> BOOK_ANSWERS_PER_PAGE = {4, 6, 9};
constexpr bool IsBookAnswersPerPage(int perPage) {
    return std::ranges::find(BOOK_ANSWERS_PER_PAGE, perPage) != BOOK_ANSWERS_PER_PAGE.end();
}
