#include "celldistances.h"
#include "maze.h"
#include "palette.h"
#include "picture.h"
#include "picturefile.h"
#include "poster.h"
#include "savefile.h"
#include "sheetlayout.h"
#include "worksheet.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr int kDpi = 300;
// The printable area's top-left corner on the page, and the legend's box from it, in pixels.
constexpr int kCorner = kDpi / 4;
constexpr int kLegendWidth = 2 * kDpi;
constexpr int kBarHeight = kDpi * 15 / 100;
constexpr int kLegendHeight = kDpi * 40 / 100;

bool toolsAvailable() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

std::unique_ptr<CMaze> mazeOf(int cellRings, std::uint32_t seed) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{cellRings, seed});
    return maze;
}

struct Page {
    QString text;
    QImage image;
};

// The maze's printed page on Letter paper, as text and as pixels.
Page printedPage(const CMaze& maze, std::optional<Palette> colours) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    PictureOutput output;
    output.format = PictureFormat::Pdf;
    output.paper = QPageSize(QPageSize::Letter);
    output.style.distanceColours = colours;
    QString error;
    EXPECT_TRUE(WritePictureFile(FilePath(pdf), MazePicture(maze, true, QStringLiteral("Maze")),
                                 output, error))
        << error.toStdString();
    Page page;
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    page.text = QString::fromUtf8(text.readAllStandardOutput());
    const QString stem = dir.filePath(QStringLiteral("page"));
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-singlefile"),
                       QStringLiteral("-png"), pdf, stem});
    page.image = QImage(stem + QStringLiteral(".png"));
    return page;
}

// Page page of a PDF as text, and as pixels at dpi.
QString pdfPageText(const QString& pdf, int page) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

QImage pdfPageImage(const QString& pdf, int page, int dpi) {
    const QString stem = pdf + QStringLiteral("-page%1").arg(page);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                       QString::number(page), QStringLiteral("-l"), QString::number(page),
                       QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

QString farthestText(int farthest) {
    return QStringLiteral("farthest: %1 cells").arg(farthest);
}

// Whether two colours are within a few steps of each channel, allowing for rendering.
bool near(QRgb pixel, COLORREF colour) {
    return std::abs(qRed(pixel) - GetRValue(colour)) <= 3 &&
           std::abs(qGreen(pixel) - GetGValue(colour)) <= 3 &&
           std::abs(qBlue(pixel) - GetBValue(colour)) <= 3;
}

// Pixels darker than the paper in the legend's box.
int inkInLegendBox(const QImage& image) {
    int ink = 0;
    for (int y = kCorner; y < kCorner + kLegendHeight; ++y) {
        for (int x = kCorner; x < kCorner + kLegendWidth; ++x)
            ink += qGray(image.pixel(x, y)) < 250;
    }
    return ink;
}

class DistanceLegend : public testing::Test {
protected:
    void SetUp() override {
        if (!toolsAvailable())
            GTEST_SKIP() << "pdftoppm and pdftotext (poppler-utils) are needed to read the page";
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static char name[] = "distancelegend_test";
        static char* argv[] = {name, nullptr};
        static int argc = 1;
        static QGuiApplication fonts(argc, argv);
    }
};

} // namespace

// A coloured page carries a bar from the map's first colour to its last, with "start" and the
// farthest distance in cells under it; where it goes, the maze and caption of the same page
// without colours leave the paper blank, on a classic and on a large maze.
TEST_F(DistanceLegend, ColouredPageShowsTheBarAndTheFarthestDistance) {
    struct Case {
        int rings;
        Palette palette;
    };
    for (const Case& c :
         {Case{20, Palette::Viridis}, Case{60, Palette::Magma}, Case{100, Palette::Grey}}) {
        SCOPED_TRACE(c.rings);
        const auto maze = mazeOf(c.rings, 7);
        const int farthest = CellDistances(*maze).Farthest();
        const Page coloured = printedPage(*maze, c.palette);
        ASSERT_FALSE(coloured.image.isNull());
        EXPECT_TRUE(coloured.text.contains(QStringLiteral("start")));
        EXPECT_TRUE(coloured.text.contains(QStringLiteral("farthest: %1 cells").arg(farthest)))
            << coloured.text.toStdString();
        const int y = kCorner + kBarHeight / 2;
        const QRgb first = coloured.image.pixel(kCorner + 2, y);
        const QRgb last = coloured.image.pixel(kCorner + kLegendWidth - 3, y);
        EXPECT_TRUE(near(first, PaletteColour(c.palette, 0))) << std::hex << first;
        EXPECT_TRUE(near(last, PaletteColour(c.palette, PALETTE_LEVELS - 1))) << std::hex << last;

        const Page plain = printedPage(*maze, std::nullopt);
        ASSERT_FALSE(plain.image.isNull());
        EXPECT_EQ(inkInLegendBox(plain.image), 0);
        EXPECT_GT(inkInLegendBox(coloured.image), kLegendWidth * kBarHeight / 2);
    }
}

// Without colours there is no legend: neither its words nor any ink in its place.
TEST_F(DistanceLegend, UncolouredPageHasNoLegend) {
    const auto maze = mazeOf(20, 7);
    const Page plain = printedPage(*maze, std::nullopt);
    ASSERT_FALSE(plain.image.isNull());
    EXPECT_FALSE(plain.text.contains(QStringLiteral("farthest")));
    EXPECT_FALSE(plain.text.contains(QStringLiteral("start")));
    EXPECT_TRUE(plain.text.contains(QStringLiteral("Maze")));
}

// Each maze of a coloured worksheet has its own legend under its caption, on its maze page and
// its answer page alike: its own farthest distance, and a bar from the map's first colour to its
// last in the box the layout keeps for it.
TEST_F(DistanceLegend, EveryWorksheetMazeHasItsOwnLegendUnderItsCaption) {
    struct Case {
        int perPage;
        int rings;
        Ink ink;
        Palette palette; // the map the cells show: the grey ramp in black ink
    };
    for (const Case& c :
         {Case{1, 20, Ink::Colour, Palette::Viridis}, Case{4, 25, Ink::Colour, Palette::Magma},
          Case{6, 10, Ink::Black, Palette::Grey}}) {
        SCOPED_TRACE(c.perPage);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        WorksheetPlan plan;
        plan.first.cellRings = c.rings;
        plan.first.seed = 40;
        plan.count = c.perPage;
        plan.perPage = c.perPage;
        plan.answers = true;
        plan.title = QStringLiteral("Class");
        plan.output.format = PictureFormat::Pdf;
        plan.output.paper = QPageSize(QPageSize::Letter);
        // Black ink asks for viridis and gets the grey ramp.
        plan.output.style = MazeStyle(c.ink, LineWeight::Normal,
                                      c.ink == Ink::Black ? Palette::Viridis : c.palette);
        ASSERT_TRUE(WriteWorksheet(FilePath(pdf), plan).ok);

        const SheetLayout layout = LayOutSheet(QSizeF(576, 756), c.perPage, true, true, true);
        ASSERT_EQ(layout.cells.size(), std::size_t(c.perPage));
        constexpr int dpi = 150;
        const auto pixel = [](double points) {
            return static_cast<int>(std::lround((points / 72 + 0.25) * dpi));
        };
        for (const int page : {1, 2}) {
            const QString text = pdfPageText(pdf, page);
            const QImage image = pdfPageImage(pdf, page, dpi);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(text.count(QStringLiteral("start")), c.perPage) << text.toStdString();
            for (int i = 0; i < c.perPage; ++i) {
                SCOPED_TRACE(i);
                CMaze maze;
                MakeMaze(maze, plan.Id(plan.first.seed + std::uint32_t(i)), false);
                EXPECT_TRUE(text.contains(farthestText(CellDistances(maze).Farthest())))
                    << text.toStdString();
                const QRectF box = layout.cells[std::size_t(i)].legend;
                ASSERT_FALSE(box.isEmpty());
                const int y = pixel(box.top() + 0.075 * 72);
                const QRgb first = image.pixel(pixel(box.left()) + 1, y);
                const QRgb last = image.pixel(pixel(box.right()) - 2, y);
                EXPECT_TRUE(near(first, PaletteColour(c.palette, 0))) << std::hex << first;
                EXPECT_TRUE(near(last, PaletteColour(c.palette, PALETTE_LEVELS - 1)))
                    << std::hex << last;
            }
        }
    }
}

// The legend's box stands under its maze's caption, inside the page and clear of every other
// maze, caption and legend of the page; and only a coloured worksheet keeps one.
TEST(SheetLayoutLegend, LegendsStandUnderTheCaptionsAndCollideWithNothing) {
    const double descent = 4; // below a caption's baseline
    for (const QSizeF area :
         {QSizeF(595.28 - 36, 841.89 - 36), QSizeF(612 - 36, 792 - 36),
          QSizeF(419.53 - 36, 595.28 - 36), QSizeF(283.46 - 36, 1133.86 - 36)}) {
        for (const int perPage : MAZES_PER_PAGE) {
            for (const bool heading : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1 x %2, %3 a page, heading %4")
                                 .arg(area.width())
                                 .arg(area.height())
                                 .arg(perPage)
                                 .arg(heading)
                                 .toStdString());
                for (const SheetLayout::Cell& cell :
                     LayOutSheet(area, perPage, heading, true, false).cells)
                    EXPECT_TRUE(cell.legend.isEmpty());
                const SheetLayout layout = LayOutSheet(area, perPage, heading, true, true);
                const double top = std::max(layout.heading.bottom(), layout.nameLine.bottom());
                for (std::size_t i = 0; i < layout.cells.size(); ++i) {
                    const SheetLayout::Cell& cell = layout.cells[i];
                    const QRectF legend = cell.legend;
                    ASSERT_FALSE(legend.isEmpty());
                    EXPECT_NEAR(legend.height(), 0.4 * 72, 1e-9);
                    EXPECT_LE(legend.width(), 2 * 72 + 1e-9);
                    EXPECT_GE(legend.width(), std::min(2.0 * 72, cell.maze.width()) - 1e-9);
                    EXPECT_NEAR(legend.center().x(), cell.maze.center().x(), 1e-9);
                    EXPECT_GT(legend.top(), cell.captionCentre.y() + descent);
                    EXPECT_GT(cell.maze.top(), top);
                    EXPECT_GE(legend.left(), 0);
                    EXPECT_LE(legend.right(), area.width() + 1e-9);
                    EXPECT_LE(legend.bottom(), area.height() + 1e-9);
                    const QRectF whole = cell.maze.united(legend);
                    for (std::size_t j = 0; j < layout.cells.size(); ++j) {
                        if (j == i)
                            continue;
                        EXPECT_FALSE(
                            whole.intersects(layout.cells[j].maze.united(layout.cells[j].legend)))
                            << i << " and " << j;
                    }
                }
            }
        }
    }
    // One maze a page keeps the printed page's place when the paper leaves room for its legend.
    const SheetLayout one = LayOutSheet(QSizeF(612 - 36, 792 - 36), 1, true, true, true);
    EXPECT_EQ(one.cells.front().maze, QRectF(36, 126, 504, 504));
}

// A coloured poster carries the legend on its map page, with the maze's farthest distance, and
// none on the sheets, which show the maze alone; an uncoloured one has none at all.
TEST_F(DistanceLegend, PosterMapCarriesTheLegendAndTheSheetsDoNot) {
    const auto maze = mazeOf(60, 2);
    const int farthest = CellDistances(*maze).Farthest();
    for (const bool coloured : {true, false}) {
        SCOPED_TRACE(coloured);
        PictureOutput output;
        output.format = PictureFormat::Pdf;
        output.paper = QPageSize(QPageSize::A4);
        if (coloured)
            output.style.distanceColours = Palette::Cividis;
        QString error;
        const std::optional<PosterPlan> plan =
            PlanPoster(*maze, QPageSize(QPageSize::A2), output.paper, 10, error);
        ASSERT_TRUE(plan) << error.toStdString();
        const QByteArray bytes =
            PosterPdfBytes(*plan, MazePicture(*maze, true, QStringLiteral("Poster")), output);
        ASSERT_FALSE(bytes.isEmpty());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("poster.pdf"));
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QString map = pdfPageText(pdf, 1);
        EXPECT_EQ(map.contains(QStringLiteral("start")), coloured) << map.toStdString();
        EXPECT_EQ(map.contains(farthestText(farthest)), coloured) << map.toStdString();
        for (int page = 2; page <= plan->SheetCount() + 1; ++page) {
            const QString sheet = pdfPageText(pdf, page);
            EXPECT_FALSE(sheet.contains(QStringLiteral("farthest"))) << page;
            EXPECT_FALSE(sheet.contains(QStringLiteral("start"))) << page;
        }
        if (!coloured)
            continue;
        // The bar runs through the map's colours in a row of the map page.
        const QImage image = pdfPageImage(pdf, 1, 100);
        ASSERT_FALSE(image.isNull());
        bool found = false;
        for (int y = 0; y < image.height() / 3 && !found; ++y) {
            for (int x = 0; x + 200 < image.width() && !found; ++x) {
                found = near(image.pixel(x, y), PaletteColour(Palette::Cividis, 0)) &&
                        near(image.pixel(x + 197, y),
                             PaletteColour(Palette::Cividis, PALETTE_LEVELS - 1));
            }
        }
        EXPECT_TRUE(found);
    }
}
