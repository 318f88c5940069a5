#include "zelview.h"
#include "zoompan.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QWheelEvent>

#include <cstdio>

// The window's view at 1920 x 1080 with a 1,000-ring maze: the process's peak memory (VmHWM)
// at Fit and at every zoom level, each panned over several places, and back at Fit. Each view is
// painted once more after the walls drawn on worker threads have arrived.

namespace {

void PaintWhole(CZelView& view, QImage& target) {
    view.render(&target);
    view.WaitForTiles();
    view.render(&target);
}

long PeakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CZelView view;
    view.resize(1920, 1080);
    view.NewMaze(1000, 5);
    QImage target(view.size(), QImage::Format_RGB32);
    PaintWhole(view, target);
    std::printf("%-28s %6ld MB peak\n", "Fit", PeakKilobytes() / 1024);
    ZoomPan& zoom = view.Zoom();
    while (zoom.CanZoomIn()) {
        zoom.ZoomIn();
        PaintWhole(view, target);
        for (int i = 0; i < 6; ++i) {
            QWheelEvent wheel(QPointF(960, 540), QPointF(960, 540), QPoint(0, 0),
                              QPoint(i % 2 ? 2400 : -1200, i < 3 ? -1500 : 1500), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&view, &wheel);
            PaintWhole(view, target);
        }
        std::printf("level %2d (tiles %5.1f MB)   %6ld MB peak\n", zoom.View().Level(),
                    view.Layers().Tiles().Bytes() / 1048576.0, PeakKilobytes() / 1024);
    }
    zoom.Fit();
    PaintWhole(view, target);
    std::printf("%-28s %6ld MB peak\n", "Fit again", PeakKilobytes() / 1024);
    return 0;
}
