#include "picturefile.h"

#include "bitmapfile.h"
#include "bitmappicture.h"
#include "mazedrawing.h"
#include "pngfile.h"
#include "printedpages.h"
#include "qtdc.h"
#include "rasterdc.h"
#include "squaremapping.h"
#include "svgpicture.h"

#include <QBuffer>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kDotsPerMeter = 3780; // 96 dots an inch

} // namespace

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
    return QByteArray::fromStdString(
        MazeSvg(picture.maze, picture.shown, output.style, picture.title.toStdString()));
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
