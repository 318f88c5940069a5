/*
 * Checks the printable book a command line can make: its gutter and trim sizes, the options it
 * refuses, and the PDF it writes. The first tests call BookGutter, PaperNamed and IsBookTrimSize
 * directly; the others go through run() and look at the exit status, the error text and the file.
 * Written PDFs are examined twice: expectOffsetsRight follows the cross-reference table in the raw
 * bytes, and pageBoxes asks pdfinfo for the page geometry. The tests that need pdfinfo are skipped
 * where it isn't installed.
 */
#include "../cli/runcommandline.h"
#include "../support/childprocess.h"
#include "../support/files.h"

#include "book.h"
#include "paper.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

// Every offset of the cross-reference table names the start of its object, and startxref the
// table itself.
void expectOffsetsRight(const QByteArray& pdf) {
    // The search includes the newline before the word, so it can't stop inside "startxref"; adding
    // 1 steps over that newline. When nothing is found, -1 + 1 gives 0, which the assertion
    // refuses.
    const qsizetype xref = pdf.lastIndexOf("\nxref\n") + 1;
    ASSERT_GT(xref, 0);
    // The word and its newline are 10 bytes long, so the number starts at start + 10.
    const qsizetype start = pdf.lastIndexOf("startxref\n");
    EXPECT_EQ(pdf.mid(start + 10).split('\n').front().toLongLong(), xref);
    const QList<QByteArray> lines = pdf.mid(xref).split('\n');
    const int objects = lines.value(1).split(' ').value(1).toInt();
    ASSERT_GT(objects, 1);
    for (int object = 1; object < objects; ++object) {
        const QByteArray entry = lines.value(2 + object);
        // Entries in use are marked n; free ones have no object to point at.
        if (!entry.contains(" n"))
            continue;
        // An entry opens with the byte offset, padded to ten digits.
        const qint64 offset = entry.left(10).toLongLong();
        EXPECT_TRUE(pdf.mid(offset).startsWith(QByteArray::number(object) + " 0 obj"))
            << "object " << object << " at " << offset;
    }
}

using Boxes = std::map<QString, QString>; // "MediaBox" -> "0.00 0.00 441.00 666.00"

// The boxes of each page as pdfinfo -box reads them.
std::vector<Boxes> pageBoxes(const QString& pdf) {
    // The page range makes pdfinfo list boxes page by page; 999 is merely beyond the last page of
    // the books made here.
    const ChildResult info =
        RunChild(QStringLiteral("pdfinfo"),
                 {QStringLiteral("-box"), QStringLiteral("-f"), QStringLiteral("1"),
                  QStringLiteral("-l"), QStringLiteral("999"), pdf});
    std::vector<Boxes> pages;
    // Multiline matching lets ^ and $ work on each line of the output. Lines about other boxes
    // don't match and are passed over.
    static const QRegularExpression kBox(
        QStringLiteral("^Page +(\\d+) (MediaBox|BleedBox|TrimBox): +(.*)$"),
        QRegularExpression::MultilineOption);
    for (auto it = kBox.globalMatch(QString::fromUtf8(info.out)); it.hasNext();) {
        const auto match = it.next();
        const std::size_t page = match.captured(1).toUInt();
        // Page numbers start at 1 and the vector at 0. Each page has several lines, one a box, so
        // the vector grows on the first and the rest fill the same map.
        if (pages.size() < page)
            pages.resize(page);
        pages[page - 1][match.captured(2)] = match.captured(3).simplified();
    }
    return pages;
}

} // namespace

// The pairs sit on both sides of each step: 150 pages still take 0.375, 151 take 0.5. Exact
// comparison of doubles works because eighths have exact binary values.
TEST(Book, GutterGrowsWithThePages) {
    const std::pair<int, double> cases[] = {{24, 0.375},  {150, 0.375}, {151, 0.5},  {300, 0.5},
                                            {301, 0.625}, {500, 0.625}, {501, 0.75}, {700, 0.75},
                                            {701, 0.875}, {1001, 0.875}};
    for (const auto& [pages, gutter] : cases)
        EXPECT_EQ(BookGutter(pages), gutter) << pages << " pages";
}

// Seven accepted names stand for five sizes: letter is 8.5x11in, and 148x210mm is a5. Turning a
// size on its side, as in 9x6in, makes it no trim size, though PaperNamed still knows it as paper.
TEST(Book, TrimSizesAreTheFiveABookTakes) {
    const std::pair<const char*, bool> cases[] = {
        {"6x9in", true},  {"8x10in", true},   {"8.5x11in", true},  {"letter", true},
        {"a4", true},     {"a5", true},       {"148x210mm", true}, {"a3", false},
        {"9x6in", false}, {"tabloid", false}, {"100x100mm", false}};
    for (const auto& [name, book] : cases) {
        const auto paper = PaperNamed(QString::fromLatin1(name));
        ASSERT_TRUE(paper) << name;
        EXPECT_EQ(IsBookTrimSize(*paper), book) << name;
    }
}

// An inch is 72 points, so 6x9in is 432 by 648; 100 mm / 25.4 x 72 is 283.46. The unit may be in
// capitals.
TEST(Book, PaperInInchesBesideMillimetres) {
    const std::tuple<const char*, double, double> cases[] = {{"6x9in", 432, 648},
                                                             {"8.5X11IN", 612, 792},
                                                             {"2x2in", 144, 144},
                                                             {"100x50mm", 283.46, 141.73}};
    for (const auto& [name, width, height] : cases) {
        const auto paper = PaperNamed(QString::fromLatin1(name));
        ASSERT_TRUE(paper) << name;
        EXPECT_NEAR(paper->size(QPageSize::Point).width(), width, 0.5) << name;
        EXPECT_NEAR(paper->size(QPageSize::Point).height(), height, 0.5) << name;
    }
    // Refused for a side of 1 or 200 inches, a missing unit, a misspelt unit or a missing width.
    for (const char* refused : {"1x9in", "6x9", "6x9inch", "x9in", "200x2in"})
        EXPECT_FALSE(PaperNamed(QString::fromLatin1(refused))) << refused;
}

TEST(Book, RefusesWhatABookCannotBe) {
    QTemporaryDir dir;
    const std::string pdf = dir.filePath(QStringLiteral("book.pdf")).toStdString();
    const std::string png = dir.filePath(QStringLiteral("book.png")).toStdString();
    const std::vector<std::string> base = {"--size", "3"};
    // Each case is added to the base arguments, and its text need only occur somewhere in the
    // error output. The last and the one with 5 show that --per-page has separate rules: 9 is
    // offered for a book's solutions but refused without --book.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--book", "--export", pdf}, "--book makes a book of several mazes: give --count N"},
        {{"--book", "--count", "3", "--export", png}, "not '"},
        {{"--book", "--count", "3"}, "nothing to write"},
        {{"--bleed", "--count", "3", "--export", pdf}, "--bleed adds bleed"},
        {{"--author", "X", "--count", "3", "--export", pdf}, "--author names the author"},
        {{"--book", "--count", "3", "--page", "a3", "--export", pdf}, "trim sizes"},
        {{"--book", "--count", "3", "--per-page", "5", "--export", pdf},
         "invalid per-page '5' for a book's solutions: give 4, 6 or 9"},
        {{"--book", "--count", "3", "--per-page", "2", "--export", pdf}, "give 4, 6 or 9"},
        {{"--count", "3", "--per-page", "9", "--export", pdf}, "invalid per-page '9': give"},
    };
    for (const auto& [args, message] : cases) {
        std::vector<std::string> all = base;
        all.insert(all.end(), args.begin(), args.end());
        const RunResult result = run(all);
        EXPECT_EQ(result.status, ExitUsage) << all.back();
        EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
    }
}

TEST(Book, PagesBoxesAndSameBytesWithBleed) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is needed to read the boxes";
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.pdf"));
    const QString second = dir.filePath(QStringLiteral("second.pdf"));
    // Fixes the time for both runs, so a date written into the PDF can't make their bytes differ.
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    for (const QString& path : {first, second}) {
        const RunResult result =
            run({"--size", "2", "--seed", "5", "--count", "25", "--book", "--title", "Rings",
                 "--author", "Someone", "--page", "6x9in", "--bleed", "--per-page", "9", "--export",
                 path.toStdString()});
        ASSERT_EQ(result.status, ExitOk) << result.err;
        // The note about short books must be absent: 1 title page + 25 mazes + 3 solution pages is
        // 29, above the 24 it mentions.
        EXPECT_EQ(result.err.find("24 or more"), std::string::npos) << "29 pages are enough";
    }
    qunsetenv("SOURCE_DATE_EPOCH");
    const QByteArray bytes = ReadFileBytes(first);
    EXPECT_EQ(bytes, ReadFileBytes(second));
    expectOffsetsRight(bytes);

    // A title page, 25 mazes and 3 pages of 9 solutions; 6x9 in with 9 points of bleed on the
    // outer edges: right-hand pages (odd numbers) on the right, left-hand ones on the left.
    const std::vector<Boxes> pages = pageBoxes(first);
    ASSERT_EQ(pages.size(), 29u);
    // In points the trim is 432 by 648. Bleed adds 9 at one side and 9 each at top and bottom,
    // giving 441 by 666. Index 0 is page 1, a right-hand page, so even indexes have their trim
    // starting at 0, the bound edge, and odd ones at 9.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        EXPECT_EQ(pages[i].at(QStringLiteral("MediaBox")),
                  QStringLiteral("0.00 0.00 441.00 666.00"));
        EXPECT_EQ(pages[i].at(QStringLiteral("BleedBox")),
                  QStringLiteral("0.00 0.00 441.00 666.00"));
        EXPECT_EQ(pages[i].at(QStringLiteral("TrimBox")),
                  i % 2 == 0 ? QStringLiteral("0.00 9.00 432.00 657.00")
                             : QStringLiteral("9.00 9.00 441.00 657.00"));
    }
}

TEST(Book, ShortBookIsWrittenWithANoteAndBoxesAreTheTrimWithoutBleed) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is needed to read the boxes";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("short.pdf"));
    // Without --per-page the book puts 4 solutions on a page, so 5 mazes need 2 pages of them. A
    // book this short still succeeds; the note goes to the error output.
    const RunResult result = run({"--size", "2", "--count", "5", "--book", "--page", "8.5x11in",
                                  "--export", path.toStdString()});
    ASSERT_EQ(result.status, ExitOk) << result.err;
    EXPECT_NE(result.err.find("the book has 8 pages; paperbacks printed on demand need 24 or more"),
              std::string::npos)
        << result.err;
    expectOffsetsRight(ReadFileBytes(path));
    const std::vector<Boxes> pages = pageBoxes(path);
    // Checked before the loop, which would pass without testing anything if pdfinfo had listed no
    // pages.
    ASSERT_EQ(pages.size(), 8u); // the title page, 5 mazes, 2 pages of 4 solutions
    for (const Boxes& page : pages) {
        for (const char* box : {"MediaBox", "BleedBox", "TrimBox"})
            EXPECT_EQ(page.at(QString::fromLatin1(box)), QStringLiteral("0.00 0.00 612.00 792.00"))
                << box;
    }
}
