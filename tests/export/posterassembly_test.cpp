#include "headlessapp.h"
#include "mazedrawing.h"
#include "paper.h"
#include "poster.h"
#include "qtdc.h"
#include "runcommandline.h"
#include "squaremapping.h"
#include "worksheet.h"

#include "maze.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace {
constexpr double kMarginMm = 6.35;

QString tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QImage renderPage(const QString& pdf, int page, int dpi, const QString& dir) {
    const QString stem = dir + QStringLiteral("/page%1").arg(page);
    QProcess::execute(tool("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                       QString::number(page), QStringLiteral("-l"), QString::number(page),
                       QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
    QImage image(stem + QStringLiteral(".png"));
    QFile::remove(stem + QStringLiteral(".png"));
    return image.convertToFormat(QImage::Format_RGB32);
}

// The whole maze on one page of the poster's size, in the place and at the scale that the
// sheets give it.
QByteArray wholePosterPdf(const PosterPlan& plan, const CMaze& maze, bool solution,
                          const MazeStyle& style) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(plan.poster, QPageSize::Millimeter),
                                     QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    const double scale = 1200 / 25.4;
    QPainter painter(&writer);
    {
        QtDC dc(&painter);
        const QRectF square = plan.MazeSquare();
        const int side = static_cast<int>(std::lround(square.width() * scale));
        MapLogicalSquare(&dc, MazeSide(maze), {side, -side},
                         {static_cast<int>(std::lround(square.center().x() * scale)),
                          static_cast<int>(std::lround(square.center().y() * scale))});
        DrawMaze(&dc, maze, MazePicture(maze, solution).shown, 0, 0, style);
    }
    painter.end();
    return bytes;
}

int channelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

struct Comparison {
    qint64 pixels = 0;
    qint64 differing = 0;   // by more than the tolerance
    qint64 unexplained = 0; // and outside the colours of the other image's pixels round it
    int largest = 0;
};

// Anti-aliasing gives a pixel a colour between those of the pixels round it. So a pixel that
// differs is explained when, channel by channel, it lies within tolerance of the range of the
// other image's pixels within one of its place; a label, a mark, a seam or a missing wall
// puts colours where nothing near them in the other image has them.
Comparison compare(const QImage& a, const QImage& b, int tolerance) {
    Comparison result;
    const int w = std::min(a.width(), b.width()), h = std::min(a.height(), b.height());
    const auto unexplainedIn = [&](const QImage& from, const QImage& to, int x, int y) {
        const QRgb pixel = from.pixel(x, y);
        int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (!to.valid(x + dx, y + dy))
                    continue;
                const QRgb near = to.pixel(x + dx, y + dy);
                const int channels[3] = {qRed(near), qGreen(near), qBlue(near)};
                for (int i = 0; i < 3; ++i) {
                    low[i] = std::min(low[i], channels[i]);
                    high[i] = std::max(high[i], channels[i]);
                }
            }
        }
        const int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
        for (int i = 0; i < 3; ++i) {
            if (channels[i] < low[i] - tolerance || channels[i] > high[i] + tolerance)
                return true;
        }
        return false;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            ++result.pixels;
            const int d = channelDifference(a.pixel(x, y), b.pixel(x, y));
            result.largest = std::max(result.largest, d);
            if (d <= tolerance)
                continue;
            ++result.differing;
            if (unexplainedIn(a, b, x, y) || unexplainedIn(b, a, x, y))
                ++result.unexplained;
        }
    }
    return result;
}

struct Assembly {
    QImage poster;    // the sheets as the map page says to put them together
    QImage reference; // the whole maze drawn once
    int sheets = 0;
};

// Renders every sheet of the poster that args make, cuts each along its trim lines and lays
// them in the order of their names, each over the ones before, on white.
Assembly assemble(const std::vector<std::string>& args, int rings, std::uint32_t seed,
                  const char* posterPaper, const char* sheetPaper, double overlap, bool solution,
                  const MazeStyle& style, int dpi, const QString& dir) {
    Assembly result;
    const QString pdf = dir + QStringLiteral("/poster.pdf");
    std::vector<std::string> all = args;
    all.insert(all.end(), {"--export", pdf.toStdString()});
    const RunResult r = run(all);
    EXPECT_EQ(r.status, ExitOk) << r.err;

    const FontsForHeadlessRun fonts;
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{rings, seed}, solution);
    QString error;
    const std::optional<PosterPlan> plan =
        PlanPoster(*maze, *PaperNamed(QString::fromLatin1(posterPaper)),
                   *PaperNamed(QString::fromLatin1(sheetPaper)), overlap, error);
    EXPECT_TRUE(plan) << error.toStdString();
    if (!plan)
        return result;

    const double pxPerMm = dpi / 25.4;
    const QSize size(static_cast<int>(std::lround(plan->poster.width() * pxPerMm)),
                     static_cast<int>(std::lround(plan->poster.height() * pxPerMm)));
    result.poster = QImage(size, QImage::Format_RGB32);
    result.poster.fill(Qt::white);
    int page = 1;
    for (int row = 0; row < plan->rows; ++row) {
        for (int column = 0; column < plan->columns; ++column) {
            if (!plan->IsUsed(row, column))
                continue;
            const QImage sheet = renderPage(pdf, ++page, dpi, dir);
            EXPECT_FALSE(sheet.isNull()) << "page " << page;
            ++result.sheets;
            // The paper as cut: its top and left at the trim lines, its right and bottom as
            // they came from the printer unless they are the poster's edges.
            const QRectF window = plan->Window(row, column);
            const QRectF kept = plan->KeptPart(row, column);
            const QPointF paperAt = window.topLeft() - QPointF(kMarginMm, kMarginMm);
            const double right =
                column + 1 < plan->columns ? window.right() + kMarginMm : kept.right();
            const double bottom =
                row + 1 < plan->rows ? window.bottom() + kMarginMm : kept.bottom();
            for (int y = 0; y < size.height(); ++y) {
                const double my = (y + 0.5) / pxPerMm;
                if (my < kept.top() || my >= bottom)
                    continue;
                const int sy = static_cast<int>(std::floor((my - paperAt.y()) * pxPerMm));
                for (int x = 0; x < size.width(); ++x) {
                    const double mx = (x + 0.5) / pxPerMm;
                    if (mx < kept.left() || mx >= right)
                        continue;
                    const int sx = static_cast<int>(std::floor((mx - paperAt.x()) * pxPerMm));
                    result.poster.setPixel(
                        x, y, sheet.valid(sx, sy) ? sheet.pixel(sx, sy) : qRgb(255, 255, 255));
                }
            }
        }
    }
    QFile reference(dir + QStringLiteral("/whole.pdf"));
    reference.open(QIODevice::WriteOnly);
    reference.write(wholePosterPdf(*plan, *maze, solution, style));
    reference.close();
    result.reference = renderPage(reference.fileName(), 1, dpi, dir);
    return result;
}

bool havePdftoppm() {
    return !tool("pdftoppm").isEmpty();
}

} // namespace

// The map page says: cut each sheet along its trim lines, lay the sheets in the order of their
// names, each over the ones to its left and above. Done so in code, the poster shows the maze
// alone: no label, mark or trim line, no seam, no wall missing.
TEST(PosterAssembly, SheetsPutTogetherAsTheMapSaysShowTheWholeMazeAlone) {
    if (!havePdftoppm())
        GTEST_SKIP() << "poppler's pdftoppm is needed";
    const struct {
        int rings;
        std::uint32_t seed;
        const char* poster;
        const char* sheet;
        double overlap;
        bool solution;
        Ink ink;
        int sheets;
    } cases[] = {
        {150, 4, "a1", "a4", 10, true, Ink::Colour, 11},
        {150, 4, "a1", "a4", 10, true, Ink::Black, 11},
        {60, 2, "a2", "a4", 0, false, Ink::Colour, 8},
        {60, 2, "a2", "letter", 30, true, Ink::Black, 8},
        {40, 7, "400x500mm", "a4", 3, true, Ink::Colour, 6},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        std::vector<std::string> args = {"--rings",   std::to_string(c.rings),
                                         "--seed",    std::to_string(c.seed),
                                         "--poster",  c.poster,
                                         "--page",    c.sheet,
                                         "--overlap", std::to_string(c.overlap),
                                         "--ink",     c.ink == Ink::Black ? "black" : "colour"};
        if (c.solution)
            args.push_back("--solution");
        MazeStyle style;
        style.ink = c.ink;
        const Assembly a = assemble(args, c.rings, c.seed, c.poster, c.sheet, c.overlap, c.solution,
                                    style, 100, dir.path());
        ASSERT_FALSE(a.reference.isNull());
        EXPECT_EQ(a.sheets, c.sheets) << c.poster << " on " << c.sheet;
        const Comparison result = compare(a.poster, a.reference, 32);
        // A label, a mark or a trim line left on the poster, a seam or a missing wall piece
        // is dozens of pixels or more; placement to a fraction of a pixel leaves a few
        // single ones on the thinnest lines.
        EXPECT_LE(result.unexplained, 8)
            << c.poster << " on " << c.sheet << ", overlap " << c.overlap;
        std::cout << c.poster << " on " << c.sheet << ", overlap " << c.overlap << ", "
                  << (c.ink == Ink::Black ? "black" : "colour") << ", " << a.sheets
                  << " sheets at 100 dpi: " << result.differing << " of " << result.pixels
                  << " pixels differ by more than 32, largest by " << result.largest << "; "
                  << result.unexplained << " not explained by anti-aliasing\n";
        // And the comparison sees a fault: the same poster three pixels off does not pass.
        const QImage shifted = a.reference.copy(3, 0, a.reference.width(), a.reference.height());
        EXPECT_GT(compare(a.poster, shifted, 32).unexplained, result.pixels / 1000);
    }
}

// In black ink the walls are as black as the marks: each guide stands on white, so that it
// shows wherever it falls on the maze.
TEST(PosterAssembly, InBlackInkEveryGuideStandsOnWhite) {
    if (!havePdftoppm())
        GTEST_SKIP() << "poppler's pdftoppm is needed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("poster.pdf"));
    const RunResult r = run({"--rings", "150", "--seed", "4", "--poster", "a1", "--page", "a4",
                             "--ink", "black", "--export", pdf.toStdString()});
    ASSERT_EQ(r.status, ExitOk) << r.err;
    const FontsForHeadlessRun fonts;
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{150, 4});
    QString error;
    const std::optional<PosterPlan> plan = PlanPoster(*maze, *PaperNamed(QStringLiteral("a1")),
                                                      *PaperNamed(QStringLiteral("a4")), 10, error);
    ASSERT_TRUE(plan);
    // B2, the fourth page after the map's A2 and B1, has neighbours to the right and below.
    ASSERT_TRUE(!plan->IsUsed(0, 0) && plan->IsUsed(0, 1) && plan->IsUsed(1, 0));
    constexpr int kDpi = 150;
    const QImage sheet = renderPage(pdf, 4, kDpi, dir.path());
    ASSERT_FALSE(sheet.isNull());
    const QRectF window = plan->Window(1, 1);
    const auto gray = [&](QPointF mm) {
        const QPointF px = (mm - window.topLeft() + QPointF(kMarginMm, kMarginMm)) * (kDpi / 25.4);
        return qGray(sheet.pixel(static_cast<int>(px.x()), static_cast<int>(px.y())));
    };
    // Along the guide from the edge its neighbour's cut lies on, and across it.
    const struct {
        double along, across;
        bool black;
    } points[] = {{2.3, 0, true},     {0.8, 1.5, false}, {0.8, -1.5, false}, {1.8, 1.7, false},
                  {1.8, -1.7, false}, {3.55, 0, false},  {3.55, 1, false}};
    for (const double t : {0.2, 0.5, 0.8}) {
        const double right = plan->KeptPart(1, 2).left();
        const double below = plan->KeptPart(2, 1).top();
        for (const auto& p : points) {
            const QPointF onRight(right + p.along, window.top() + t * window.height() + p.across);
            const QPointF onBottom(window.left() + t * window.width() + p.across, below + p.along);
            for (const QPointF at : {onRight, onBottom}) {
                if (p.black) {
                    EXPECT_LT(gray(at), 100) << at.x() << ", " << at.y();
                } else {
                    EXPECT_GT(gray(at), 200) << at.x() << ", " << at.y();
                }
            }
        }
    }
}
