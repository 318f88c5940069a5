#include "windowfixture.h"

#include "statusbar.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

bool Differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) >=
           24;
}

// Whether some line of device pixels within three logical pixels inside one side of `pane`
// differs from the background along most of that side: the frame line of that side is drawn.
bool HasLine(const QImage& image, const QRect& pane, int side, QRgb background, qreal scale) {
    const int depth = std::ceil(3 * scale);
    const bool across = side == 0 || side == 2; // top and bottom lines run across
    const int length = across ? pane.width() : pane.height();
    for (int d = 0; d < depth; ++d) {
        int differing = 0;
        int counted = 0;
        for (int t = length / 4; t < length * 3 / 4; ++t) {
            QPoint p;
            switch (side) {
            case 0:
                p = {pane.left() + t, pane.top() + d};
                break;
            case 1:
                p = {pane.right() - d, pane.top() + t};
                break;
            case 2:
                p = {pane.left() + t, pane.bottom() - d};
                break;
            default:
                p = {pane.left() + d, pane.top() + t};
                break;
            }
            ++counted;
            differing += Differs(image.pixel(p), background);
        }
        if (differing * 10 >= counted * 9)
            return true;
    }
    return false;
}

// The lock-key panes and the maze's name. Runs once for each screen scale, given by
// QT_SCALE_FACTOR (see the CMake registration). The panes sit at the right end of the bar, so an
// odd and an even window width put them at both whole and half device pixels at the scale 1.5.
TEST(StatusPanes, EveryPaneShowsAllFourFrameLines) {
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 4);
    QList<QLabel*> panes;
    for (int id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL})
        panes << w.frame->StatusBar()->Pane(id);
    panes << w.frame->StatusBar()->findChild<QLabel*>(QStringLiteral("mazeName"));
    for (const int width : {640, 641}) {
        w.frame->resize(width, 480);
        QCoreApplication::processEvents();
        const QPixmap shot = w.frame->grab();
        const qreal scale = shot.devicePixelRatio();
        const QImage image = shot.toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background = w.frame->StatusBar()->palette().color(QPalette::Window).rgb();
        for (QLabel* pane : panes) {
            ASSERT_NE(pane, nullptr);
            ASSERT_TRUE(pane->isVisible());
            const QRectF logical(pane->mapTo(w.frame, QPoint(0, 0)), pane->size());
            // The device pixels wholly inside the pane.
            const QRect device(
                QPoint(std::ceil(logical.left() * scale), std::ceil(logical.top() * scale)),
                QPoint(std::floor(logical.right() * scale) - 1,
                       std::floor(logical.bottom() * scale) - 1));
            for (int side = 0; side < 4; ++side) {
                SCOPED_TRACE(testing::Message() << pane->text().toStdString() << " side " << side
                                                << " at scale " << scale << ", width " << width);
                EXPECT_TRUE(HasLine(image, device, side, background, scale));
            }
        }
    }
}

} // namespace
