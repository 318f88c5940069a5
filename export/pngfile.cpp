#include "pngfile.h"

#include "rasterdc.h"

#include <png.h>
#include <zlib.h>

#include <bit>
#include <csetjmp>
#include <cstddef>
#include <cstdint>

namespace {

// What libpng's write callback appends to.
struct Output {
    QByteArray bytes;
    bool failed = false;
};

void appendBytes(png_structp png, png_bytep data, png_size_t count) {
    auto* output = static_cast<Output*>(png_get_io_ptr(png));
    output->bytes.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
}

void flushNothing(png_structp) {}

// The compressed stream is written in pieces of this many bytes, one IDAT chunk each.
constexpr std::size_t kChunkBytes = 1 << 16;
// Pictures of more pixels are deflated at zlib's fastest level.
constexpr long long kLargePicture = 4'000'000;

// Writes the file into output; false when libpng gave up. Takes only plain data, as libpng's
// errors return by longjmp past this function's frame.
bool writePng(Output& output, const COLORREF* pixels, int width, int height, bool turnOver,
              int dotsPerMeter, const char* key, const char* text, bool latin1) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &output, appendBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_set_pHYs(png, info, static_cast<png_uint_32>(dotsPerMeter),
                 static_cast<png_uint_32>(dotsPerMeter), PNG_RESOLUTION_METER);
    png_text note{};
    if (text) {
        note.compression = latin1 ? PNG_TEXT_COMPRESSION_NONE : PNG_ITXT_COMPRESSION_NONE;
        note.key = const_cast<char*>(key);
        note.text = const_cast<char*>(text);
        png_set_text(png, info, &note, 1);
    }
    png_set_compression_level(png, static_cast<long long>(width) * height > kLargePicture
                                       ? Z_BEST_SPEED
                                       : Z_DEFAULT_COMPRESSION);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_buffer_size(png, kChunkBytes);
    png_write_info(png, info);
    // A pixel of the surface is a 32-bit word 0x00BBGGRR: libpng drops the unused byte.
    if constexpr (std::endian::native == std::endian::little) {
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
        png_set_bgr(png);
    }
    for (int y = 0; y < height; ++y) {
        const int row = turnOver ? height - 1 - y : y;
        png_write_row(
            png, reinterpret_cast<png_const_bytep>(pixels + static_cast<std::size_t>(row) * width));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Whether every character of text is one of ISO 8859-1, which a tEXt chunk holds.
bool isLatin1(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

} // namespace

QByteArray PngFileBytes(const RasterDC& surface, bool turnOver, int dotsPerMeter,
                        const QString& title) {
    const bool latin1 = isLatin1(title);
    const QByteArray text = latin1 ? title.toLatin1() : title.toUtf8();
    Output output;
    output.bytes.reserve(static_cast<qsizetype>(surface.Width()) * surface.Height() / 4 + 1024);
    if (!writePng(output, surface.Pixels(), surface.Width(), surface.Height(), turnOver,
                  dotsPerMeter, "Title", title.isEmpty() ? nullptr : text.constData(), latin1))
        return {};
    return output.bytes;
}
