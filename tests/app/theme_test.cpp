#include "windowfixture.h"

#include "paletteicon.h"

#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QPalette LightPalette() {
    QPalette palette(QColor(0xef, 0xef, 0xef));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    return palette;
}

// The colours of a dark desktop theme: a grey toolbar with near-white text.
QPalette DarkPalette() {
    QPalette palette(QColor(0x35, 0x35, 0x35));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, QColor(0xee, 0xee, 0xec));
    palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    return palette;
}

// Relative luminance and contrast ratio as the web accessibility guidelines define them.
double Luminance(QRgb rgb) {
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast that at least half of an image's solid ink (at least 3/4 opaque) reaches
// against the background colour, the ink composited over it. An image reads when its
// main strokes and fills stand out, not merely a few pixels of it.
double MedianInkContrast(const QImage& icon, QColor background) {
    const QImage image = icon.convertToFormat(QImage::Format_ARGB32);
    std::vector<double> contrasts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int a = qAlpha(p);
            if (a < 192)
                continue;
            auto over = [a](int ink, int back) { return (ink * a + back * (255 - a)) / 255; };
            const QRgb seen =
                qRgb(over(qRed(p), background.red()), over(qGreen(p), background.green()),
                     over(qBlue(p), background.blue()));
            contrasts.push_back(Contrast(seen, background.rgb()));
        }
    }
    if (contrasts.empty())
        return 0;
    std::nth_element(contrasts.begin(), contrasts.begin() + contrasts.size() / 2, contrasts.end());
    return contrasts[contrasts.size() / 2];
}

// Sets the application palette; the widgets take it from the event loop.
void ApplyPalette(const QPalette& palette) {
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

// Sets the application palette for one test and restores the light one after it.
struct PaletteScope {
    explicit PaletteScope(const QPalette& palette) {
        WindowTestApp();
        ApplyPalette(palette);
    }
    ~PaletteScope() { ApplyPalette(LightPalette()); }
};

QImage ButtonImage(StartedWindow& w, int id) {
    QWidget* button = w.frame->ToolBar()->widgetForAction(w.Action(id));
    return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The darkest and the lightest luminance among the pixels of image.
std::pair<double, double> LuminanceRange(const QImage& image) {
    double low = 1;
    double high = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double l = Luminance(image.pixel(x, y));
            low = std::min(low, l);
            high = std::max(high, l);
        }
    }
    return {low, high};
}

TEST(ToolbarImages, EveryImageReadsInADarkPalette) {
    PaletteScope dark(DarkPalette());
    StartedWindow w;
    const QColor toolbar = w.frame->ToolBar()->palette().color(QPalette::Window);
    const QSize size = w.frame->ToolBar()->iconSize();
    for (const ToolbarButton& button : kToolbar) {
        if (button.id == ID_SEPARATOR)
            continue;
        SCOPED_TRACE(button.icon);
        const QImage image = w.Action(button.id)->icon().pixmap(size).toImage();
        EXPECT_GE(MedianInkContrast(image, toolbar), 4.5);
    }
}

TEST(ToolbarImages, FollowAPaletteChangeWhileRunning) {
    PaletteScope light(LightPalette());
    StartedWindow w;
    const int digit = ID_SIZE1 + 4;
    const QImage before = ButtonImage(w, digit);
    EXPECT_LT(LuminanceRange(before).first, 0.01); // black ink on the light toolbar

    ApplyPalette(DarkPalette());
    const QImage dark = ButtonImage(w, digit);
    const auto [darkest, lightest] = LuminanceRange(dark);
    EXPECT_GE((lightest + 0.05) / (darkest + 0.05), 4.5);
    EXPECT_GT(lightest, Luminance(QColor(0xee, 0xee, 0xec).rgb()) - 0.05);

    ApplyPalette(LightPalette());
    EXPECT_EQ(ButtonImage(w, digit), before);
}

// An image drawn for a screen scale comes from the vectors at the screen's pixel size, not
// from a smaller picture blown up.
TEST(ToolbarImages, RenderAtTheScreensOwnPixelSize) {
    PaletteScope light(LightPalette());
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const QPixmap pixmap = PaletteIcon(":/toolbar/size7.svg").pixmap(QSize(24, 24), scale);
        const int pixels = qRound(24 * scale);
        ASSERT_EQ(pixmap.size(), QSize(pixels, pixels));
        EXPECT_EQ(pixmap.devicePixelRatio(), scale);

        QImage direct(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        direct.fill(Qt::transparent);
        QPainter painter(&direct);
        QSvgRenderer(QStringLiteral(":/toolbar/size7.svg")).render(&painter);
        painter.end();
        EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), direct);
    }
}

} // namespace
