#include "pngfile.h"

#include "rasterdc.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Whether the image holds the surface's pixels, the rows turned over or not.
bool samePixels(const RasterDC& surface, const QImage& image, bool turnOver) {
    if (image.width() != surface.Width() || image.height() != surface.Height())
        return false;
    for (int y = 0; y < surface.Height(); ++y) {
        const int row = turnOver ? surface.Height() - 1 - y : y;
        for (int x = 0; x < surface.Width(); ++x) {
            const COLORREF pixel =
                surface.Pixels()[static_cast<std::size_t>(row) * surface.Width() + x];
            if (image.pixel(x, y) != qRgb(GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)))
                return false;
        }
    }
    return true;
}

} // namespace

// Every shade of every channel, both ways up, with titles in and beyond ISO 8859-1: the file
// reads back as 24-bit RGB with the same pixels, 96 dots an inch and the title.
TEST(PngFile, ReadsBackAsTheSurfaceWithItsTitle) {
    RasterDC surface(256, 40);
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x)
            surface.FillSolidRect(x, y, 1, 1, RGB(x, (x * 7 + y * 13) & 0xFF, (x * y) & 0xFF));
    }
    for (const bool turnOver : {false, true}) {
        for (const QString& title : {QString(), QStringLiteral("Gyrelith maze r5-1, à la carte"),
                                     QStringLiteral("Gyrelith 迷路 r5-1")}) {
            SCOPED_TRACE(title.toStdString());
            const QByteArray bytes = PngFileBytes(surface, turnOver, 3780, title);
            QImage image;
            ASSERT_TRUE(image.loadFromData(bytes, "png"));
            EXPECT_EQ(image.format(), QImage::Format_RGB32);
            EXPECT_TRUE(samePixels(surface, image, turnOver));
            EXPECT_EQ(image.dotsPerMeterX(), 3780);
            EXPECT_EQ(image.dotsPerMeterY(), 3780);
            EXPECT_EQ(image.text(QStringLiteral("Title")), title);
        }
    }
}

// A picture large enough to be deflated at the fastest level reads back the same.
TEST(PngFile, ALargePictureReadsBackTheSame) {
    RasterDC surface(2100, 2000, RGB(255, 255, 255));
    for (int k = 0; k < 300; ++k)
        surface.FillSolidRect((k * 37) % 2000, (k * 91) % 1900, 3 + k % 50, 2 + k % 90,
                              RGB(k % 256, 255 - k % 200, (k * 5) % 256));
    QImage image;
    ASSERT_TRUE(image.loadFromData(PngFileBytes(surface, true, 3780, QString()), "png"));
    EXPECT_TRUE(samePixels(surface, image, true));
}
