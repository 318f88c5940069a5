/*
 * Turns the bytes of an SVG file, read once when the icon is made, into pixmaps on demand.
 * Painting and pixmap requests both end in scaledPixmap, which looks in the application-wide
 * QPixmapCache first and renders on a miss. The icon holds no colour of its own, so nothing has to
 * be told of a palette change.
 */
#include "paletteicon.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {

class PaletteIconEngine final : public QIconEngine {
public:
    PaletteIconEngine(QString path, QByteArray svg)
        : m_path(std::move(path)), m_svg(std::move(svg)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // rect is in logical pixels: 16x16 at a ratio of 2 asks for 32x32 device pixels, drawn
        // back into the 16x16 rect.
        const qreal scale = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels, as QIcon asks; the pixmap's device pixel ratio is scale.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const QSize pixels = size;
        if (pixels.isEmpty() || m_svg.isEmpty())
            return QPixmap();
        const QPalette palette = QApplication::palette();
        const QColor ink = palette.color(QPalette::Active, QPalette::WindowText);
        // The ink is part of the key, so a new text colour misses the old entry and is rendered
        // afresh. The scale is left out, as it does not alter the pixels.
        const QString key = QStringLiteral("gyrelith-icon %1 %2x%3 %4 %5")
                                .arg(m_path)
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .arg(int(mode))
                                .arg(ink.rgba(), 8, 16);
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            pixmap = render(pixels, ink);
            if (mode != QIcon::Normal) {
                QStyleOption option;
                option.palette = palette;
                pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
            }
            QPixmapCache::insert(key, pixmap);
        }
        // Set after the cache insert and on this copy, which detaches, so the cached entry can
        // serve requests at other scales.
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new PaletteIconEngine(m_path, m_svg); }
    QString key() const override { return QStringLiteral("gyrelith-palette-svg"); }
    bool isNull() override { return m_svg.isEmpty(); }

private:
    QPixmap render(QSize pixels, const QColor& ink) const {
        QByteArray svg = m_svg;
        // Works on a copy, so that m_svg keeps the placeholder for the next colour.
        svg.replace("currentColor", ink.name(QColor::HexRgb).toLatin1());
        QSvgRenderer renderer(svg);
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        // A new QImage's pixels are uninitialized, and the renderer leaves those outside the
        // shapes untouched.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        return QPixmap::fromImage(image);
    }

    QString m_path;
    QByteArray m_svg;
};

} // namespace

QIcon PaletteIcon(const QString& svgPath) {
    QFile file(svgPath);
    // A file that can't be opened leaves the bytes empty: the icon then reports itself null and
    // gives null pixmaps.
    const QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return QIcon(new PaletteIconEngine(svgPath, svg));
}
