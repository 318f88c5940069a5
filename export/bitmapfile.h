#pragma once

#include "dc.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// The BMP picture file: an uncompressed 24-bit Windows bitmap, square. Each row is padded to a
// multiple of four bytes.
namespace BitmapFile {
constexpr std::size_t HEADER_SIZE = 54;
constexpr std::size_t RowBytes(int side) {
    return (static_cast<std::size_t>(side) * 3 + 3) / 4 * 4;
}
constexpr std::size_t FileSize(int side) {
    return HEADER_SIZE + RowBytes(side) * static_cast<std::size_t>(side);
}
} // namespace BitmapFile

// Append the low 2 or 4 bytes of value to out, least significant first.
void WriteLE16(unsigned value, std::vector<std::uint8_t>& out);
void WriteLE32(unsigned value, std::vector<std::uint8_t>& out);

// Appends the 54-byte file and information header of a side x side picture.
void WriteBitmapHeader(std::vector<std::uint8_t>& out, int side);

// Hands the whole file of the side x side picture whose pixel (x, y), y downward from the top
// row, is pixel(x, y) as 0x00BBGGRR, to sink(const std::uint8_t* bytes, std::size_t count) in
// order: the header, then runs of whole rows. The top row (y = 0) comes first, so a picture
// drawn with y downward shows upside down and one drawn with y upward shows upright. Stops
// and returns false as soon as sink returns false.
template <class PixelFn, class Sink> bool StreamBitmapFile(int side, PixelFn&& pixel, Sink&& sink) {
    const std::size_t rowBytes = BitmapFile::RowBytes(side);
    const int rowsAtOnce = static_cast<int>(std::max<std::size_t>(1, 100000 / rowBytes));
    std::vector<std::uint8_t> bytes;
    WriteBitmapHeader(bytes, side);
    if (!sink(bytes.data(), bytes.size()))
        return false;
    bytes.assign(rowBytes * rowsAtOnce, 0);
    for (int first = 0; first < side; first += rowsAtOnce) {
        const int last = std::min(first + rowsAtOnce, side);
        for (int y = first; y < last; ++y) {
            std::uint8_t* p = bytes.data() + (y - first) * rowBytes;
            for (int x = 0; x < side; ++x) {
                const COLORREF c = pixel(x, y);
                *p++ = static_cast<std::uint8_t>((c >> 16) & 0xFF);
                *p++ = static_cast<std::uint8_t>((c >> 8) & 0xFF);
                *p++ = static_cast<std::uint8_t>(c & 0xFF);
            }
        }
        if (!sink(bytes.data(), (last - first) * rowBytes))
            return false;
    }
    return true;
}
