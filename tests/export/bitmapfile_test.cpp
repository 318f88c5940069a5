/*
 * Checks the bitmap writer byte by byte against a picture whose pixels tell their own place.
 * patternFile collects the streamed chunks into one array, and the tests then read header fields
 * and pixels at offsets they work out themselves.
 */
#include "bitmapfile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Red and green hold the low bytes of x and y, blue the higher bits of x with those of y shifted
// by four, so no two pixels at the sides used here share a colour: (350, 350) gives 94, 94 and 1 |
// 16 = 17.
COLORREF Pattern(int x, int y) {
    return RGB(x & 0xFF, y & 0xFF, (x >> 8) | ((y >> 8) << 4));
}

// The whole file of the side x side pattern.
std::vector<std::uint8_t> patternFile(int side) {
    std::vector<std::uint8_t> bytes;
    const bool written =
        StreamBitmapFile(side, Pattern, [&bytes](const std::uint8_t* data, std::size_t count) {
            bytes.insert(bytes.end(), data, data + count);
            return true;
        });
    EXPECT_TRUE(written);
    return bytes;
}

} // namespace

// The 700 x 700 picture of File > Save: 1470054 bytes.
TEST(BitmapFile, HasTheHeaderFieldByFieldAndTheTopRowFirst) {
    const std::vector<std::uint8_t> bytes = patternFile(700);
    ASSERT_EQ(bytes.size(), 1470054u);

    // 0x166E66 is 1470054, the file size, and 0x02BC is 700; both stand low byte first.
    const std::uint8_t header[54] = {
        'B', 'M', 0x66, 0x6E, 0x16, 0x00, 0, 0, 0,    0,    54, 0, 0, 0, // file header
        40,  0,   0,    0,    0xBC, 0x02, 0, 0, 0xBC, 0x02, 0,  0,       // size, width, height
        1,   0,   24,   0,                                               // planes, bits
        0,   0,   0,    0,    0,    0,    0, 0, 0,    0,    0,  0,       // compression, sizes
        0,   0,   0,    0,    0,    0,    0, 0, 0,    0,    0,  0,       // resolutions, colours
    };
    EXPECT_EQ(std::memcmp(bytes.data(), header, 54), 0);

    for (const auto& [x, y] : {std::pair{0, 0}, {699, 0}, {0, 1}, {350, 350}, {699, 699}}) {
        // 700 x 3 = 2100 is a multiple of four, so rows here have no padding. (699, 0) is at 54 +
        // 2097 = 2151, stored blue, green, red.
        const std::size_t at = 54 + (static_cast<std::size_t>(y) * 700 + x) * 3;
        const COLORREF c = Pattern(x, y);
        EXPECT_EQ(bytes[at], GetBValue(c)) << x << ',' << y;
        EXPECT_EQ(bytes[at + 1], GetGValue(c)) << x << ',' << y;
        EXPECT_EQ(bytes[at + 2], GetRValue(c)) << x << ',' << y;
    }
}

TEST(BitmapFile, WritesLittleEndianFields) {
    std::vector<std::uint8_t> bytes;
    WriteLE16(0x4D42, bytes);
    WriteLE32(0x12345678, bytes);
    WriteLE16(0xABCDEF, bytes); // only the low two bytes
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x42, 0x4D, 0x78, 0x56, 0x34, 0x12, 0xEF, 0xCD}));
}

// Rows of a side that is not a multiple of four are padded with zeros to whole 32-bit words.
TEST(BitmapFile, PadsEachRowOfAnySideToFourBytes) {
    for (const int side : {1, 5, 6, 7, 8, 1001}) {
        SCOPED_TRACE(side);
        const std::vector<std::uint8_t> bytes = patternFile(side);
        // Rounds up to a multiple of four: side 5 has 15 bytes of pixels, (15 + 3) / 4 * 4 = 16,
        // so one zero follows.
        const std::size_t rowBytes = (side * 3 + 3) / 4 * 4;
        ASSERT_EQ(bytes.size(), 54 + rowBytes * side);
        const auto le32 = [&bytes](std::size_t at) {
            return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24;
        };
        EXPECT_EQ(le32(2), static_cast<int>(bytes.size()));
        EXPECT_EQ(le32(18), side);
        EXPECT_EQ(le32(22), side);
        for (int y = 0; y < side; ++y) {
            const std::size_t row = 54 + rowBytes * y;
            const COLORREF last = Pattern(side - 1, y);
            ASSERT_EQ(bytes[row + 3 * (side - 1)], GetBValue(last));
            ASSERT_EQ(bytes[row + 3 * (side - 1) + 2], GetRValue(last));
            for (std::size_t pad = side * 3; pad < rowBytes; ++pad)
                ASSERT_EQ(bytes[row + pad], 0);
        }
    }
}
