#include "bitmapfile.h"

void WriteLE16(unsigned value, std::vector<std::uint8_t>& out) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void WriteLE32(unsigned value, std::vector<std::uint8_t>& out) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

void WriteBitmapHeader(std::vector<std::uint8_t>& out, int side) {
    const auto fileSize = static_cast<unsigned>(BitmapFile::FileSize(side));
    WriteLE16(0x4D42, out);                  // "BM"
    WriteLE32(fileSize, out);                // size of the whole file
    WriteLE16(0, out);                       // reserved
    WriteLE16(0, out);                       // reserved
    WriteLE32(BitmapFile::HEADER_SIZE, out); // offset of the pixel data
    WriteLE32(40, out);                      // size of the information header
    WriteLE32(side, out);                    // width
    WriteLE32(side, out);                    // height, positive: bottom row stored first
    WriteLE16(1, out);                       // colour planes
    WriteLE16(24, out);                      // bits per pixel
    WriteLE32(0, out);                       // no compression
    WriteLE32(0, out);                       // size of the pixel data, left 0
    WriteLE32(0, out);                       // horizontal resolution, not given
    WriteLE32(0, out);                       // vertical resolution, not given
    WriteLE32(0, out);                       // colours used: no palette
    WriteLE32(0, out);                       // important colours: all
}
