#include "childprocess.h"
#include "runcommandline.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Gives an empty string when the tool is not on the search path, which is what havePoppler tests
// for.
QString tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString output(const QString& program, const QStringList& args) {
    return QString::fromUtf8(RunChild(program, args).out);
}

int pageCount(const QString& pdf) {
    const QString info = output(tool("pdfinfo"), {pdf});
    const qsizetype at = info.indexOf(QLatin1String("Pages:"));
    // Skips the six characters of the label and takes the rest of that line: "Pages:   12" gives
    // 12. Without such a line the result is -1, which matches no expected count.
    return at < 0 ? -1 : info.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

QString pageText(const QString& pdf, int page) {
    // The same number as first and last page limits the text to one page, and the final "-" sends
    // it to standard output, where output() collects it.
    return output(tool("pdftotext"),
                  {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                   QString::number(page), pdf, QStringLiteral("-")});
}

QImage pageImage(const QString& pdf, int page, int dpi, const QString& dir) {
    const QString stem = dir + QStringLiteral("/page%1").arg(page);
    // With -singlefile pdftoppm adds no page number to the stem, so the name to load is known:
    // page 4 becomes page4.png. If the tool fails there is no such file and the image is null.
    QProcess::execute(tool("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                       QString::number(page), QStringLiteral("-l"), QString::number(page),
                       QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

bool inked(const QImage& image, int x, int y) {
    // A place outside the image counts as blank, so callers may look past the edges. The limit of
    // 200 also takes in the grey pixels of smoothed lines.
    return image.valid(x, y) && qGray(image.pixel(x, y)) < 200;
}

// How many inked pixels of strip a, w x h from (ax, ay), have no inked pixel within a pixel
// at the same place of strip b; and how many inked pixels a has.
std::pair<int, int> unmatched(const QImage& a, int ax, int ay, const QImage& b, int bx, int by,
                              int w, int h) {
    int missing = 0, ink = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!inked(a, ax + x, ay + y))
                continue;
            ++ink;
            bool found = false;
            // Looks at the 3 by 3 pixels around the same place, because rounding millimetres to
            // pixels can shift a line by one. Both loops stop at the first hit.
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = inked(b, bx + x + dx, by + y + dy);
            }
            missing += !found;
        }
    }
    // The result goes one way only: ink that b has and a lacks is not counted, which needs a
    // second call with the strips exchanged.
    return {missing, ink};
}

bool havePoppler() {
    return !tool("pdfinfo").isEmpty() && !tool("pdftotext").isEmpty() &&
           !tool("pdftoppm").isEmpty();
}

} // namespace

TEST(Poster, SheetsLabelsAndMapForEachSize) {
    if (!havePoppler())
        GTEST_SKIP() << "poppler's pdfinfo, pdftotext and pdftoppm are needed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("poster.pdf"));
    const struct {
        std::vector<std::string> args;
        int pages; // the map and the printed sheets
        const char* firstSheet;
        const char* firstLabel;
        bool emptySheets;
    } cases[] = {
        // A1 on landscape A4: 3 columns, 5 rows, and the four corners miss the round maze.
        {{"--rings", "150", "--seed", "4", "--poster", "a1", "--page", "a4"},
         12,
         "A2",
         "r150-4 · A2 (row 1 of 5, column 2 of 3)",
         true},
        // A3 on portrait A4: 2 by 2, every sheet holds part of the maze.
        {{"--size", "5", "--seed", "1", "--poster", "A3", "--page", "a4", "--overlap", "10"},
         5,
         "A1",
         "5-1 · A1 (row 1 of 2, column 1 of 2)",
         false},
        // No overlap: a 400 mm square on Letter, 2 by 2 sheets.
        {{"--size", "9", "--seed", "2", "--poster", "400x400mm", "--page", "letter", "--overlap",
          "0", "--solution", "--ink", "black"},
         5,
         "A1",
         "9-2 · A1 (row 1 of 2, column 1 of 2)",
         false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--export", pdf.toStdString()});
        const RunResult r = run(args);
        // Must stop the test on failure: all cases share one path, so the checks below would
        // otherwise read the poster of the case before.
        ASSERT_EQ(r.status, ExitOk) << r.err;
        // For the round maze, 3 by 5 sheets less 4 empty corners leave 11, and the map makes 12
        // pages.
        EXPECT_EQ(pageCount(pdf), c.pages) << c.firstLabel;
        const QString map = pageText(pdf, 1);
        EXPECT_TRUE(map.contains(QStringLiteral("on %1 sheets").arg(c.pages - 1)))
            << map.toStdString();
        EXPECT_TRUE(map.contains(QLatin1String(c.firstSheet)));
        EXPECT_EQ(map.contains(QLatin1String("empty")), c.emptySheets) << map.toStdString();
        // The first sheet with maze on it comes right after the map. For the round maze that is
        // A2, since the corner A1 is left out.
        EXPECT_TRUE(pageText(pdf, 2).contains(QString::fromUtf8(c.firstLabel)))
            << pageText(pdf, 2).toStdString();
        // The last sheet names the last row and column.
        EXPECT_TRUE(pageText(pdf, c.pages).contains(QLatin1String("(row ")));
    }
}

TEST(Poster, NeighbouringSheetsShowTheSameMazeLinesInTheirOverlap) {
    if (!havePoppler())
        GTEST_SKIP() << "poppler's pdfinfo, pdftotext and pdftoppm are needed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("poster.pdf"));
    const RunResult r = run({"--rings", "150", "--seed", "4", "--poster", "a1", "--page", "a4",
                             "--solution", "--export", pdf.toStdString()});
    ASSERT_EQ(r.status, ExitOk) << r.err;
    // Sheets A2, B1, B2, B3, C1, C2, ... on pages 2, 3, 4, ...: B2 and B3 side by side, B2
    // and C2 one above the other, on landscape A4 with 10 mm of overlap.
    constexpr int kDpi = 100;
    const auto px = [](double mm) { return static_cast<int>(std::lround(mm * kDpi / 25.4)); };
    const QImage b2 = pageImage(pdf, 4, kDpi, dir.path());
    const QImage b3 = pageImage(pdf, 5, kDpi, dir.path());
    const QImage c2 = pageImage(pdf, 7, kDpi, dir.path());
    ASSERT_FALSE(b2.isNull());
    const double margin = 6.35, width = 297 - 2 * margin, height = 210 - 2 * margin;
    // The first 4 mm of each overlap, before the trim line in its middle on the sheet to the
    // right or below and the guides for that line on the other; below the top strip that the
    // trim cuts off with the label.
    const int top = px(margin + 6), stripHeight = px(height - 6), strip = px(4);
    {
        const int ax = px(margin + width - 10), bx = px(margin);
        const auto [missing, ink] = unmatched(b2, ax, top, b3, bx, top, strip, stripHeight);
        EXPECT_GT(ink, 500);
        EXPECT_LT(missing, ink / 100) << "of " << ink;
        const auto [back, ink2] = unmatched(b3, bx, top, b2, ax, top, strip, stripHeight);
        EXPECT_LT(back, ink2 / 100) << "of " << ink2;
    }
    {
        const int ay = px(margin + height - 10), by = px(margin);
        const int left = px(margin + 60), stripWidth = px(width - 60);
        const auto [missing, ink] = unmatched(b2, left, ay, c2, left, by, stripWidth, strip);
        EXPECT_GT(ink, 500);
        EXPECT_LT(missing, ink / 100) << "of " << ink;
    }
    // And the strips are not alike by accident: a strip of B2 away from its edge differs.
    const auto [elsewhere, ink] =
        unmatched(b2, px(margin + width / 2), top, b3, px(margin), top, strip, stripHeight);
    EXPECT_GT(elsewhere, ink / 5);
}

TEST(Poster, BadPostersAreRefusedWithOneLineStatus2AndNoFile) {
    QTemporaryDir dir;
    const std::string pdf = dir.filePath(QStringLiteral("poster.pdf")).toStdString();
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--size", "3", "--poster", "a4", "--page", "a4", "--export", pdf}, "one sheet"},
        {{"--size", "3", "--poster", "a5x", "--page", "a4", "--export", pdf}, "poster size"},
        {{"--size", "3", "--poster", "200x100mm", "--page", "a4", "--export", pdf}, "one sheet"},
        {{"--size", "3", "--poster", "a2", "--overlap", "31", "--export", pdf}, "overlap"},
        {{"--size", "3", "--poster", "a2", "--overlap", "-1", "--export", pdf}, "overlap"},
        {{"--size", "3", "--poster", "a2", "--overlap", "ten", "--export", pdf}, "overlap"},
        {{"--size", "3", "--overlap", "5", "--export", pdf}, "--poster"},
        {{"--size", "3", "--poster", "a2", "--export", dir.filePath("p.png").toStdString()},
         "--poster"},
        {{"--size", "3", "--poster", "a2", "--export", dir.filePath("p.svg").toStdString()},
         "--poster"},
        {{"--size", "3", "--poster", "a2", "--export", dir.filePath("p.bmp").toStdString()},
         "--poster"},
        {{"--size", "3", "--poster", "a2", "--count", "2", "--export", pdf}, "PDF poster"},
        {{"--rings", "150", "--poster", "3000x3000mm", "--page", "a4", "--export", pdf},
         "more than 100"},
    };
    for (const auto& c : cases) {
        const RunResult r = run(c.args);
        EXPECT_EQ(r.status, ExitUsage) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << r.err;
    }
    // The limit's message says how many sheets the poster would take.
    const RunResult big =
        run({"--rings", "150", "--poster", "3000x3000mm", "--page", "a4", "--export", pdf});
    EXPECT_NE(big.err.find("takes 1"), std::string::npos) << big.err;
}
