/*
 * Lays out a book of mazes and writes it as a PDF: title page, one maze a page, then the solutions
 * in groups. WriteBook fixes the page size, gutter and trim from the plan and the page count
 * before it draws. Its writePages callback then makes the pages in order inside
 * WriteFileAtomically, and a shared running number ties progress, page numbers and left or right
 * margins together. Each solution is labelled with the page of its maze, so the title page and the
 * order of the mazes determine those references.
 */
#include "book.h"

#include "maze.h"
#include "mazetitle.h"
#include "printedpages.h"
#include "savefile.h"
#include "sheetlayout.h"

#include <QPageSize>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr double kPoints = 72; // a inch
constexpr double kTitlePointSize = 28;
constexpr double kAuthorPointSize = 16;
constexpr double kPageNumberPointSize = 9;
constexpr double kNamePointSize = 7;
// The footer under a maze: its name, then the page number on the bottom margin's line.
constexpr double kFooterHeight = 26;
// Points from the baseline of the page number up to the baseline of the maze's name; it has to
// stay below kFooterHeight for the name to keep out of the maze's room.
constexpr double kNameAbove = 12;

// The page count and the loop over the solutions both take the group size from here, so a plan
// with an unsupported perPage falls back to the same number in both.
int answersPerPage(const BookPlan& plan) {
    return IsBookAnswersPerPage(plan.mazes.perPage) ? plan.mazes.perPage : DEFAULT_BOOK_ANSWERS;
}

int answerPages(const BookPlan& plan) {
    // Rounds up, so that a last group that is not full still gets a page: 10 mazes at 4 a page
    // give (10 + 3) / 4 = 3 pages, and 8 mazes give 11 / 4 = 2.
    return (plan.mazes.count + answersPerPage(plan) - 1) / answersPerPage(plan);
}

// Without a progress callback the work goes on; a callback that returns false asks for a stop.
bool report(const ExportProgress& progress, int done, int total) {
    return !progress || progress(done, total);
}

// The page of the book on which the maze of that index stands.
int pageOfMaze(int index) {
    // The index counts from 0 and the title page is page 1, so maze 0 stands on page 2.
    return index + 2;
}

// Where the printable parts of one page go, in points from the media box's top left corner.
struct PageFrame {
    QRectF trim;    // the finished page
    QRectF content; // inside the margins
};

} // namespace

int BookPageCount(const BookPlan& plan) {
    return 1 + plan.mazes.count + answerPages(plan);
}

double BookGutter(int pages) {
    constexpr std::array<std::pair<int, double>, 4> kGutters = {
        {{150, 0.375}, {300, 0.5}, {500, 0.625}, {700, 0.75}}};
    // The first limit that is not exceeded decides, so the table must stay in ascending order. A
    // book of 150 pages gets 0.375, and one of 151 passes on to 0.5.
    for (const auto& [most, gutter] : kGutters) {
        if (pages <= most)
            return gutter;
    }
    return 0.875;
}

bool IsBookTrimSize(const QPageSize& paper) {
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    const std::array<QSizeF, 5> kTrims = {QSizeF(6 * 25.4, 9 * 25.4), QSizeF(8 * 25.4, 10 * 25.4),
                                          QSizeF(8.5 * 25.4, 11 * 25.4), QSizeF(210, 297),
                                          QSizeF(148, 210)};
    // Width is compared with width and height with height, so a listed size turned on its side is
    // refused.
    return std::ranges::any_of(kTrims, [&mm](const QSizeF& trim) {
        return std::abs(trim.width() - mm.width()) <= 0.5 &&
               std::abs(trim.height() - mm.height()) <= 0.5;
    });
}

const char* BookTrimSizeChoices() {
    return "6x9in, 8x10in, 8.5x11in, a4 or a5";
}

ExportResult WriteBook(const FilePath& path, const BookPlan& plan, const ExportProgress& progress) {
    ExportResult result;
    result.path = path;
    const WorksheetPlan& mazes = plan.mazes;
    const int pages = BookPageCount(plan);
    const double bleed = plan.bleed ? BOOK_BLEED * kPoints : 0;
    const double gutter = BookGutter(pages) * kPoints;
    const double margin = BOOK_MARGIN * kPoints;
    const QSizeF trimInches = mazes.output.paper.size(QPageSize::Inch);

    PictureOutput output = mazes.output;
    // A page has one outer side edge but both a top and a bottom, so the width grows by one bleed
    // and the height by two: 6 x 9 inches become 6.125 x 9.25. ExactMatch keeps that size from
    // being replaced by a standard one nearby.
    output.paper =
        QPageSize(trimInches + QSizeF(plan.bleed ? BOOK_BLEED : 0, plan.bleed ? 2 * BOOK_BLEED : 0),
                  QPageSize::Inch, QString(), QPageSize::ExactMatch);
    // Right-hand pages (odd numbers, even indices) bleed on the right, left-hand ones on the
    // left; both at the top and bottom.
    const TrimBoxOf trimBox = [bleed](int page, QSizeF media) {
        const double left = page % 2 == 0 ? 0 : bleed;
        return QRectF(left, bleed, media.width() - bleed, media.height() - 2 * bleed);
    };
    // Takes the printed page number, from 1, while trimBox takes an index from 0, so odd here is
    // even there. For 6 x 9 inches without bleed and 100 pages, the gutter is 27 points and the
    // margin 36: the content runs from 27 to 396 across on a right-hand page and from 36 to 405 on
    // a left-hand one.
    const auto frameOf = [&](int number) {
        const bool right = number % 2 == 1;
        const QSizeF trimSize = trimInches * kPoints;
        PageFrame frame;
        frame.trim = QRectF(QPointF(right ? 0 : bleed, bleed), trimSize);
        const double left = right ? gutter : margin;
        const double rightMargin = right ? margin : gutter;
        frame.content = frame.trim.adjusted(left, margin, -rightMargin, -margin);
        return frame;
    };

    auto maze = std::make_unique<CMaze>();
    std::vector<std::optional<MazeId>> ids(std::size_t(std::max(mazes.count, 0)));
    // An id is fetched on first use and then kept, so the solution at the back is made from the
    // same id as the maze at the front. The vector is never resized, which keeps the returned
    // references valid.
    const auto idOf = [&](int index) -> const MazeId& {
        std::optional<MazeId>& id = ids[std::size_t(index)];
        if (!id)
            id = mazes.Maze(index);
        return *id;
    };
    const bool legend = mazes.output.style.CellPalette().has_value();
    bool made = true;
    const auto writePages = [&](QIODevice& file) {
        const QString title = mazes.title.isEmpty() ? QStringLiteral("Round Mazes") : mazes.title;
        PrintedPages document(&file, title, output, trimBox);
        int number = 0;
        // Called after a page is complete, so number is the count of finished pages. A stop
        // requested here sets cancelled, which later tells it apart from a failed write.
        const auto next = [&]() {
            ++number;
            if (!report(progress, number, pages)) {
                result.cancelled = true;
                return false;
            }
            return true;
        };

        // The title page.
        {
            const PageFrame frame = frameOf(1);
            document.AddSheetPage(SheetLayout{}, QString(), false);
            const double middle = frame.content.center().x();
            const double at = frame.content.top() + frame.content.height() * 0.38;
            document.DrawTextLine(title, kTitlePointSize, true, QPointF(middle, at),
                                  frame.content.width());
            document.DrawTextLine(plan.author, kAuthorPointSize, false,
                                  QPointF(middle, at + 2.2 * kAuthorPointSize),
                                  frame.content.width());
            if (!next())
                return false;
        }

        // A maze a page, with its name and page number at the foot.
        for (int i = 0; i < mazes.count; ++i) {
            const int page = pageOfMaze(i);
            const PageFrame frame = frameOf(page);
            const QSizeF room(frame.content.width(), frame.content.height() - kFooterHeight);
            // The sheet is laid out from the origin in a room shortened by the footer; the
            // translations below move its parts to where the content begins.
            SheetLayout layout = LayOutSheet(room, 1, false, false, legend);
            SheetLayout::Cell cell = layout.cells.front();
            cell.maze.translate(frame.content.topLeft());
            cell.captionCentre += frame.content.topLeft();
            cell.legend.translate(frame.content.topLeft());
            document.AddSheetPage(SheetLayout{}, QString(), false);
            MakeMaze(*maze, idOf(i), false);
            document.DrawInCell(cell, MazePicture(*maze, false, QString()));
            const double middle = frame.content.center().x();
            document.DrawTextLine(MazeName(idOf(i)), kNamePointSize, false,
                                  QPointF(middle, frame.content.bottom() - kNameAbove),
                                  frame.content.width());
            document.DrawTextLine(QString::number(page), kPageNumberPointSize, false,
                                  QPointF(middle, frame.content.bottom()), frame.content.width());
            if (!next())
                return false;
        }

        // The solutions, each under the number of its maze's page.
        const int perPage = answersPerPage(plan);
        for (int first = 0; first < mazes.count; first += perPage) {
            // number still counts the finished pages, so the page now begun is number + 1; its
            // margins and its printed number both depend on that.
            const PageFrame frame = frameOf(number + 1);
            const QSizeF room(frame.content.width(), frame.content.height() - kFooterHeight);
            const SheetLayout layout = LayOutSheet(room, perPage, true, false, legend);
            // Only the copy has its heading moved. The cells are taken from the unmoved layout and
            // translated one by one, so moving them here as well would not reach the drawing.
            SheetLayout placed = layout;
            placed.heading.translate(frame.content.topLeft());
            document.AddSheetPage(placed, QStringLiteral("Solutions"), false);
            for (int i = first; i < mazes.count && i < first + perPage; ++i) {
                SheetLayout::Cell cell = layout.cells[std::size_t(i - first)];
                cell.maze.translate(frame.content.topLeft());
                cell.captionCentre += frame.content.topLeft();
                cell.legend.translate(frame.content.topLeft());
                MakeMaze(*maze, idOf(i), true);
                document.DrawInCell(
                    cell, MazePicture(*maze, true, QStringLiteral("Page %1").arg(pageOfMaze(i))));
            }
            document.DrawTextLine(QString::number(number + 1), kPageNumberPointSize, false,
                                  QPointF(frame.content.center().x(), frame.content.bottom()),
                                  frame.content.width());
            if (!next())
                return false;
        }
        made = document.Finish();
        return made;
    };
    const QString notMade = QStringLiteral("the content could not be made");
    result.ok = WriteFileAtomically(path, writePages, result.error);
    // A cancelled book reports no error text. Otherwise the general message gives way to the PDF
    // one only when Finish failed and the text matches exactly; a different error is kept.
    if (result.cancelled)
        result.error.clear();
    else if (!made && result.error == notMade)
        result.error = QStringLiteral("the PDF document could not be made");
    return result;
}
