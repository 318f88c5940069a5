/*
 * Gives a cell its colour in two steps: DistanceLevel scales its distance to one of 256 levels,
 * and PaletteColour blends that level from two neighbouring colours of a short table. Both clamp,
 * so values out of range land on an end of the map. The name functions search PALETTE_WORDS, one
 * from map to word and the other from word to map.
 */
#include "palette.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <span>
#include <string>

namespace {

// Each map as colours at even steps from its first to its last, taken from the published
// maps; the levels between are interpolated linearly.
constexpr COLORREF kViridis[] = {
    RGB(0x44, 0x01, 0x54), RGB(0x48, 0x18, 0x6a), RGB(0x47, 0x2d, 0x7b), RGB(0x42, 0x40, 0x86),
    RGB(0x3b, 0x52, 0x8b), RGB(0x33, 0x63, 0x8d), RGB(0x2c, 0x72, 0x8e), RGB(0x26, 0x82, 0x8e),
    RGB(0x21, 0x91, 0x8c), RGB(0x1f, 0xa0, 0x88), RGB(0x28, 0xae, 0x80), RGB(0x3f, 0xbc, 0x73),
    RGB(0x5e, 0xc9, 0x62), RGB(0x84, 0xd4, 0x4b), RGB(0xad, 0xdc, 0x30), RGB(0xd8, 0xe2, 0x19),
    RGB(0xfd, 0xe7, 0x25)};
constexpr COLORREF kMagma[] = {RGB(0x00, 0x00, 0x04), RGB(0x0a, 0x08, 0x22), RGB(0x1d, 0x11, 0x47),
                               RGB(0x36, 0x10, 0x6b), RGB(0x51, 0x12, 0x7c), RGB(0x6a, 0x1c, 0x81),
                               RGB(0x83, 0x26, 0x81), RGB(0x9c, 0x2e, 0x7f), RGB(0xb7, 0x37, 0x79),
                               RGB(0xd0, 0x41, 0x6f), RGB(0xe7, 0x52, 0x63), RGB(0xf5, 0x6b, 0x5c),
                               RGB(0xfc, 0x89, 0x61), RGB(0xfe, 0xa7, 0x72), RGB(0xfe, 0xc4, 0x88),
                               RGB(0xfd, 0xe2, 0xa3), RGB(0xfc, 0xfd, 0xbf)};
// Six colours make five steps of 51 levels, so level 51 is exactly the second colour.
constexpr COLORREF kCividis[] = {RGB(0, 34, 78),     RGB(53, 69, 108),   RGB(102, 105, 112),
                                 RGB(148, 142, 119), RGB(200, 184, 102), RGB(254, 232, 56)};
// Dark enough at the start to stand apart from white paper, light enough at the end for black
// walls to read on it.
constexpr COLORREF kGrey[] = {RGB(48, 48, 48), RGB(224, 224, 224)};

// A span carries its table's own length, so maps may differ in their number of colours, but
// PaletteColour needs at least two.
std::span<const COLORREF> anchors(Palette palette) {
    switch (palette) {
    case Palette::Viridis:
        return kViridis;
    case Palette::Magma:
        return kMagma;
    case Palette::Cividis:
        return kCividis;
    case Palette::Grey:
        break;
    }
    return kGrey;
}

} // namespace

COLORREF PaletteColour(Palette palette, int level) {
    const std::span<const COLORREF> at = anchors(palette);
    level = std::clamp(level, 0, PALETTE_LEVELS - 1);
    const int steps = static_cast<int>(at.size()) - 1;
    // Level l lies l / (levels - 1) of the way along the anchors.
    const int scaled = level * steps;
    // The last level would give i = steps, with no colour after it; holding i at steps - 1 makes t
    // = 1 there instead.
    const int i = std::min(scaled / (PALETTE_LEVELS - 1), steps - 1);
    // Grey at level 128 has t = 128 / 255, and 48 + 176 * t rounds to 136.
    const double t = static_cast<double>(scaled - i * (PALETTE_LEVELS - 1)) / (PALETTE_LEVELS - 1);
    const auto channel = [t](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * t));
    };
    const COLORREF a = at[i];
    const COLORREF b = at[i + 1];
    return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
               channel(GetBValue(a), GetBValue(b)));
}

int DistanceLevel(int distance, int farthest) {
    // This also keeps a farthest of 0 away from the division.
    if (farthest <= 0 || distance <= 0)
        return 0;
    if (distance >= farthest)
        return PALETTE_LEVELS - 1;
    // Distance 3 of 10 gives 765 / 10 = 76. The product is a long long because distance * 255
    // leaves the int range above about 8.4 million.
    return static_cast<int>(static_cast<long long>(distance) * (PALETTE_LEVELS - 1) / farthest);
}

const char* PaletteName(Palette palette) {
    for (const PaletteWord& entry : PALETTE_WORDS) {
        if (entry.palette == palette)
            return entry.word;
    }
    return PALETTE_WORDS[0].word;
}

std::optional<Palette> PaletteNamed(std::string_view name) {
    std::string lower(name);
    // std::tolower needs a value that fits unsigned char, so the lambda's parameter type matters
    // for characters above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == PALETTE_GREY_OTHER_SPELLING)
        return Palette::Grey;
    for (const PaletteWord& entry : PALETTE_WORDS) {
        if (lower == entry.word)
            return entry.palette;
    }
    return std::nullopt;
}
