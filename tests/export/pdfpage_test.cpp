#include "runcommandline.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

bool inked(const QImage& image, int x, int y) {
    return image.valid(x, y) && qGray(image.pixel(x, y)) < 200;
}

// The share of a's inked pixels in the w x h square from (ax, ay) with no inked pixel of b
// within two pixels of the same place of b's square from (bx, by).
double unmatchedShare(const QImage& a, int ax, int ay, const QImage& b, int bx, int by, int side) {
    long missing = 0, ink = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (!inked(a, ax + x, ay + y))
                continue;
            ++ink;
            bool found = false;
            for (int dy = -2; dy <= 2 && !found; ++dy) {
                for (int dx = -2; dx <= 2 && !found; ++dx)
                    found = inked(b, bx + x + dx, by + y + dy);
            }
            missing += !found;
        }
    }
    return ink > 1000 ? static_cast<double>(missing) / ink : 1.0;
}

} // namespace

// A large maze's walls go onto a PDF page as long strokes with curves, not as the picture's
// chords: the page must still show the picture's lines, every one and no other.
TEST(PdfPage, LargeMazeShowsTheSameLinesAsThePicture) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is needed to see the page";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("maze.pdf"));
    const QString png = dir.filePath(QStringLiteral("maze.png"));
    // On A4 the maze's square is the printable area's width, 210 mm less two quarter inches,
    // centred with a half-inch caption strip under it in the printable area.
    constexpr int kDpi = 300;
    const double inch = 25.4;
    const double side = (210 - 2 * 6.35) / inch;
    const double top = 0.25 + ((297 - 2 * 6.35) / inch - side - 0.5) / 2;
    const int pixels = static_cast<int>(std::lround(side * kDpi));
    for (const char* rings : {"60", "100"}) {
        ASSERT_EQ(run({"--rings", rings, "--seed", "3", "--solution", "--page", "a4", "--export",
                       pdf.toStdString()})
                      .status,
                  ExitOk);
        ASSERT_EQ(run({"--rings", rings, "--seed", "3", "--solution", "--pixels",
                       std::to_string(pixels), "--export", png.toStdString()})
                      .status,
                  ExitOk);
        const QString stem = dir.filePath(QStringLiteral("page"));
        QProcess::execute(pdftoppm,
                          {QStringLiteral("-r"), QString::number(kDpi),
                           QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
        const QImage page(stem + QStringLiteral(".png"));
        const QImage picture(png);
        ASSERT_FALSE(page.isNull());
        ASSERT_FALSE(picture.isNull());
        const int x0 = static_cast<int>(std::lround(0.25 * kDpi));
        const int y0 = static_cast<int>(std::lround(top * kDpi));
        EXPECT_LT(unmatchedShare(picture, 0, 0, page, x0, y0, pixels), 0.01) << rings;
        EXPECT_LT(unmatchedShare(page, x0, y0, picture, 0, 0, pixels), 0.01) << rings;
        // Placed a few pixels off, the two do not match: the comparison sees the lines.
        EXPECT_GT(unmatchedShare(picture, 0, 0, page, x0 + 6, y0 + 6, pixels), 0.1) << rings;
    }
}
