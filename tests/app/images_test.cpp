/*
 * Renders the program's built-in SVG images into pixels and checks that each one loads and shows
 * something, and that the icon and the solve button have their expected colours.
 */
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

// True when some pixel of the image is not fully transparent.
bool hasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

QImage render(const QString& path, int size) {
    QSvgRenderer renderer(path);
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; clearing it makes any ink found come from the drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

TEST(Images, EveryImageTheWindowUsesIsAVectorImageWithInk) {
    QStringList paths = {":/icons/gyrelith.svg", ":/toolbar/clear.svg", ":/toolbar/solve.svg",
                         ":/toolbar/play.svg",   ":/toolbar/print.svg", ":/toolbar/about.svg"};
    for (int digit = 1; digit <= 9; ++digit)
        paths << QStringLiteral(":/toolbar/size%1.svg").arg(digit);
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        QSvgRenderer renderer(path);
        // A broken image ends the whole test, so later paths are not tried.
        ASSERT_TRUE(renderer.isValid());
        EXPECT_TRUE(hasInk(render(path, 32)));
    }
}

TEST(Images, IconIsRedOnTransparentBackground) {
    const QImage icon = render(":/icons/gyrelith.svg", 64);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(32, 32)), 0); // the open centre
    int red = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb p = icon.pixel(x, y);
            // Skips partly transparent edge pixels. A solid one such as (200, 60, 60) passes, as
            // 200 is more than 120.
            if (qAlpha(p) == 255) {
                EXPECT_GT(qRed(p), 2 * qGreen(p));
                EXPECT_GT(qRed(p), 2 * qBlue(p));
                ++red;
            }
        }
    }
    // 4096 / 10 is 409 in whole numbers, so at least 410 solid pixels are needed; without this, an
    // icon with none would pass.
    EXPECT_GT(red, 64 * 64 / 10);
}

TEST(Images, SolveButtonShowsBothPathColours) {
    const QImage bar = render(":/toolbar/solve.svg", 16);
    bool green = false;
    bool blue = false;
    for (int y = 0; y < 16; ++y) {
        // Looks down one column for exact colours; once found, a colour stays found.
        green = green || bar.pixel(8, y) == qRgb(64, 255, 64);
        blue = blue || bar.pixel(8, y) == qRgb(64, 64, 255);
    }
    EXPECT_TRUE(green);
    EXPECT_TRUE(blue);
}
