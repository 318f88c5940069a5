#include "celldistances.h"
#include "maze.h"
#include "palette.h"
#include "picture.h"
#include "picturefile.h"
#include "savefile.h"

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
    maze->SetRings(cellRings);
    maze->Reset();
    maze->Generate(seed);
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
