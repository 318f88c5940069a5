#pragma once

#include "childprocess.h"

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// Looks at PDF files through poppler's command-line tools (pdfinfo, pdftoppm).
namespace PdfCheck {

inline bool ToolsAvailable() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

struct Info {
    int pages = 0;
    QSizeF pageSizePoints;
};

inline std::optional<Info> ReadInfo(const QString& pdf) {
    const ChildResult info = RunChild(QStringLiteral("pdfinfo"), {pdf}, 60000);
    if (!info.Succeeded())
        return std::nullopt;
    const QString text = QString::fromUtf8(info.out);
    const auto pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(text);
    const auto size = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption)
                          .match(text);
    if (!pages.hasMatch() || !size.hasMatch())
        return std::nullopt;
    return Info{pages.captured(1).toInt(),
                QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble())};
}

// The first page as an image of dpi pixels per inch.
inline QImage RenderFirstPage(const QString& pdf, int dpi) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    if (!RunChild(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                   QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                   QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base},
                  60000)
             .Succeeded())
        return {};
    return QImage(base + QStringLiteral(".png"));
}

// The smallest rectangle holding every pixel with a colour channel below 200: the maze's
// orange walls and its path, not the white paper or faint antialiasing.
inline QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qMin(qRed(p), qMin(qGreen(p), qBlue(p))) < 200)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Where the maze sits on a printed page, in inches from the printable area's top-left corner.
struct Placement {
    double centreX = 0;
    double centreY = 0;
    double width = 0;
};

// Half the wall pen's width, in 0.01 inch.
constexpr double kHalfWallPen = 3;

// The maze's outer wall radius in 0.01 inch: (rings - 1) ring widths of 350 / rings.
inline double OuterRadius(int rings) {
    return (rings - 1) * (350 / rings);
}

// Finds the maze on the first page of pdf, whose outer wall has the given radius. The outer
// circle is drawn through its leftmost, rightmost and lowest points, so they fix the centre;
// only the exit jambs reach above it. printable is the printable area in inches.
inline std::optional<Placement> MazePlacement(const QString& pdf, const QRectF& printable,
                                              double radius) {
    constexpr int dpi = 200;
    const QImage page = RenderFirstPage(pdf, dpi);
    const QRect ink = InkBounds(page);
    if (page.isNull() || ink.isEmpty())
        return std::nullopt;
    const double left = double(ink.left()) / dpi;
    const double right = double(ink.right() + 1) / dpi;
    const double bottom = double(ink.bottom() + 1) / dpi;
    return Placement{(left + right) / 2 - printable.left(),
                     bottom - (radius + kHalfWallPen) / 100 - printable.top(), right - left};
}

} // namespace PdfCheck
