#include "picturefile.h"

#include "bitmapfile.h"
#include "mazedrawing.h"
#include "pngfile.h"
#include "printedpages.h"
#include "qtdc.h"
#include "rasterdc.h"
#include "squaremapping.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QSvgGenerator>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kDotsPerMeter = 3780; // 96 dots an inch

} // namespace

void DrawPicture(RasterDC& surface, const CMaze& maze, const SolutionShown& shown,
                 const MazeStyle& style) {
    const int side = surface.Width();
    const int mazeSide = MazeSide(maze);
    surface.SetMapMode(MM_TEXT);
    surface.SetViewportOrg(0, 0);
    surface.FillSolidRect(0, 0, side, side, kWhite);
    MapLogicalSquare(&surface, mazeSide, {side, side}, {side / 2, side / 2});
    DrawMaze(&surface, maze, shown, 0, 0, style);
    surface.SetMapMode(MM_TEXT);
    surface.SetViewportOrg(0, 0);
}

namespace {

// The memory surface of the export, side x side pixels, with the picture drawn on it.
std::unique_ptr<RasterDC> memoryBitmap(const MazePicture& picture, const PictureOutput& output) {
    const int side = output.pixels;
    auto dc = std::make_unique<RasterDC>(side, side, kWhite);
    DrawPicture(*dc, picture.maze, picture.shown, output.style);
    return dc;
}

// The bitmap file of a square memory surface, row by row into sink.
template <class Sink> bool streamBitmap(const RasterDC& surface, Sink&& sink) {
    const int side = surface.Width();
    const COLORREF* bits = surface.Pixels();
    return StreamBitmapFile(
        side, [bits, side](int x, int y) { return bits[static_cast<std::size_t>(y) * side + x]; },
        sink);
}

QByteArray bitmapFileBytes(const MazePicture& picture, const PictureOutput& output) {
    const auto memory = memoryBitmap(picture, output);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(BitmapFile::FileSize(output.pixels)));
    streamBitmap(*memory, [&bytes](const std::uint8_t* data, std::size_t count) {
        bytes.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        return true;
    });
    return bytes;
}

QByteArray pngFileBytes(const MazePicture& picture, const PictureOutput& output) {
    // Turned over as the bitmap file turns it: the memory surface has y downward.
    return PngFileBytes(*memoryBitmap(picture, output), true, kDotsPerMeter, picture.title);
}

QByteArray svgFileBytes(const MazePicture& picture, const PictureOutput& output) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(CLASSIC_SIDE, CLASSIC_SIDE));
    generator.setResolution(96); // CLASSIC_SIDE CSS pixels across
    // The maze's own square: 700 units, or more for a large maze.
    const int side = MazeSide(picture.maze);
    generator.setViewBox(QRect(0, 0, side, side));
    generator.setTitle(picture.title);
    generator.setDescription(QStringLiteral("A round maze drawn by Gyrelith"));
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    // The generator writes the painter's font into the file, though nothing is written in it;
    // a font of its own keeps the file the same whatever the application's font.
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    painter.setFont(font);
    {
        QtDC dc(&painter);
        MapLogicalSquare(&dc, side, {side, -side}, {side / 2, side / 2});
        dc.FillSolidRect(-side / 2, -side / 2, side, side, kWhite);
        DrawMaze(&dc, picture.maze, picture.shown, 0, 0, output.style);
    }
    if (!painter.end())
        return {};
    return bytes;
}

QByteArray pdfFileBytes(const MazePicture& picture, const PictureOutput& output) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PrintedPages pages(&buffer, picture.title, output);
    pages.AddPage(picture);
    if (!pages.Finish())
        return {};
    return bytes;
}

} // namespace

QByteArray PictureFileBytes(const MazePicture& picture, const PictureOutput& output) {
    switch (output.format) {
    case PictureFormat::Bmp:
        return bitmapFileBytes(picture, output);
    case PictureFormat::Png:
        return pngFileBytes(picture, output);
    case PictureFormat::Svg:
        return svgFileBytes(picture, output);
    case PictureFormat::Pdf:
        return pdfFileBytes(picture, output);
    }
    return {};
}

bool WritePictureFile(const FilePath& path, const MazePicture& picture, const PictureOutput& output,
                      QString& error) {
    if (output.format != PictureFormat::Bmp) {
        const QByteArray bytes = PictureFileBytes(picture, output);
        if (bytes.isEmpty()) {
            error = QStringLiteral("the %1 picture could not be made")
                        .arg(PictureFormatExtension(output.format).toUpper());
            return false;
        }
        return WriteFileAtomically(path, bytes, error);
    }
    return WriteBitmapFile(path, *memoryBitmap(picture, output), error);
}

bool WriteBitmapFile(const FilePath& path, const RasterDC& surface, QString& error) {
    // Row by row into the file, without a copy of the whole file in memory.
    return WriteFileAtomically(
        path,
        [&surface](QIODevice& file) {
            return streamBitmap(surface, [&file](const std::uint8_t* data, std::size_t count) {
                return WriteAll(file, reinterpret_cast<const char*>(data),
                                static_cast<qint64>(count));
            });
        },
        error);
}
