#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class CMaze;

// How a poster is tiled over sheets of home paper. Lengths are millimetres; the poster's
// top-left corner is (0, 0). The maze fills the poster but for a quarter-inch margin; each sheet
// prints a window of the poster as large as its printable area (a quarter inch in from every
// edge), and neighbouring windows share an overlap. The grid of windows is centred on the poster.
struct PosterPlan {
    static constexpr double MIN_OVERLAP = 0;
    static constexpr double MAX_OVERLAP = 30;
    static constexpr double DEFAULT_OVERLAP = 10;
    static constexpr int MAX_SHEETS = 100;

    QSizeF poster;
    QPageSize sheetPaper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF printable; // of a sheet, as it is turned
    double overlap = DEFAULT_OVERLAP;
    int rows = 0;
    int columns = 0;
    std::vector<bool> used; // row by row: whether the sheet holds part of the maze

    // The square the maze is drawn in.
    QRectF MazeSquare() const;
    // The part of the poster on the sheet of that row and column, from 0.
    QRectF Window(int row, int column) const;
    // The part of the poster that the sheet keeps once cut along its trim lines: its top and
    // left edges are cut in the middle of the overlap with the sheets above and to the left,
    // and the poster's own edges are cut too. The other sheets' cut edges lie on its right and
    // bottom overlaps, which they cover.
    QRectF KeptPart(int row, int column) const;
    bool IsUsed(int row, int column) const { return used[std::size_t(row) * columns + column]; }
    // The sheets that hold part of the maze: the ones printed.
    int SheetCount() const;
    // "B3": a letter for the row (A, B, ..., Z, AA, ...), a number for the column.
    static QString SheetName(int row, int column);
    // The page layout of every page: the sheet, turned, with the quarter-inch margins.
    QPageLayout Layout() const;
};

// The tiling of a poster of that size on sheets of that paper, turned the way that takes fewer
// sheets. Nothing, with error set to one line that says why, when the poster or its maze fits
// on one sheet, the overlap is out of range, or more than MAX_SHEETS sheets would be printed.
std::optional<PosterPlan> PlanPoster(const CMaze& maze, const QPageSize& poster,
                                     const QPageSize& sheet, double overlap, QString& error);
