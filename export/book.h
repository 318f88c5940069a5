#pragma once

#include "worksheet.h"

#include <QPageSize>
#include <QString>

// A book of mazes to print on demand: a title page, one maze a page, and the solutions at the
// back. mazes says which mazes, their pens and the trim size (mazes.output.paper); its title
// stands on the title page and its perPage is the answers a page of the solutions.
struct BookPlan {
    WorksheetPlan mazes;
    QString author;     // the line under the title; none when empty
    bool bleed = false; // pages BOOK_BLEED larger on the three outer edges, for trimming
};

// What a page grows by on each outer edge with bleed, in inches.
constexpr double BOOK_BLEED = 0.125;
// Outside, top and bottom margins from the trim edge, in inches: more than printers ask for
// (0.25, or 0.375 with bleed), so that nothing is lost to a trim a little off.
constexpr double BOOK_MARGIN = 0.5;
// The fewest pages that a paperback printed on demand may have.
constexpr int MIN_PAPERBACK_PAGES = 24;
// The answers a page of solutions when the plan asks for none of BOOK_ANSWERS_PER_PAGE.
constexpr int DEFAULT_BOOK_ANSWERS = 4;

// The pages of the book: the title page, a page a maze and the pages of solutions.
int BookPageCount(const BookPlan& plan);
// The inside (gutter) margin of a book of that many pages, in inches: 0.375 up to 150 pages,
// 0.5 up to 300, 0.625 up to 500, 0.75 up to 700 and 0.875 beyond.
double BookGutter(int pages);
// Whether a book can have that trim size: 6x9in, 8x10in, 8.5x11in (Letter), A4 or A5, within
// half a millimetre.
bool IsBookTrimSize(const QPageSize& paper);
// The trim sizes as the command line names them, for a refusal.
const char* BookTrimSizeChoices();

// Writes the book as one PDF file, page by page, so that the memory holds one maze whatever
// the count. Pages with odd numbers are right-hand pages: their gutter is on the left, and on
// the left of even ones. Every page's trim box is the trim size; with bleed its media and
// bleed boxes reach BOOK_BLEED past it on the outer edges. Progress counts pages. Written
// whole or not at all. Needs a QGuiApplication for the texts' fonts.
ExportResult WriteBook(const FilePath& path, const BookPlan& plan,
                       const ExportProgress& progress = {});
