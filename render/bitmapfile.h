#pragma once

#include "dc.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// The exported picture file: an uncompressed 24-bit Windows bitmap of 700 x 700 pixels.
namespace BitmapFile {
constexpr int SIDE = 700;
constexpr std::size_t HEADER_SIZE = 54;
constexpr std::size_t FILE_SIZE = HEADER_SIZE + SIDE * SIDE * 3; // 1470054
} // namespace BitmapFile

// Append the low 2 or 4 bytes of value to out, least significant first.
void WriteLE16(unsigned value, std::vector<std::uint8_t>& out);
void WriteLE32(unsigned value, std::vector<std::uint8_t>& out);

// Appends the 54-byte file and information header.
void WriteBitmapHeader(std::vector<std::uint8_t>& out);

// Hands the whole file of the 700 x 700 picture whose pixel (x, y), y downward from the top
// row, is pixel(x, y) as 0x00BBGGRR, to sink(const std::uint8_t* bytes, std::size_t count) in
// order: the header, then runs of whole rows. The top row (y = 0) comes first, so a picture
// drawn with y downward shows upside down and one drawn with y upward shows upright. Stops
// and returns false as soon as sink returns false.
template <class PixelFn, class Sink> bool StreamBitmapFile(PixelFn&& pixel, Sink&& sink) {
    constexpr int kRowsAtOnce = 50;
    constexpr std::size_t kRowBytes = BitmapFile::SIDE * 3;
    std::vector<std::uint8_t> bytes;
    WriteBitmapHeader(bytes);
    if (!sink(bytes.data(), bytes.size()))
        return false;
    bytes.resize(kRowBytes * kRowsAtOnce);
    for (int first = 0; first < BitmapFile::SIDE; first += kRowsAtOnce) {
        const int last = std::min(first + kRowsAtOnce, BitmapFile::SIDE);
        std::uint8_t* p = bytes.data();
        for (int y = first; y < last; ++y) {
            for (int x = 0; x < BitmapFile::SIDE; ++x) {
                const COLORREF c = pixel(x, y);
                *p++ = static_cast<std::uint8_t>((c >> 16) & 0xFF);
                *p++ = static_cast<std::uint8_t>((c >> 8) & 0xFF);
                *p++ = static_cast<std::uint8_t>(c & 0xFF);
            }
        }
        if (!sink(bytes.data(), static_cast<std::size_t>(p - bytes.data())))
            return false;
    }
    return true;
}

// Replaces out with the file of the pixels (0, 0) .. (699, 699) of a memory surface, read with
// GetPixel.
void WriteBitmapFile(const CDC& dc, std::vector<std::uint8_t>& out);
