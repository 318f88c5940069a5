#pragma once

#include "dc.h"

#include <array>
#include <optional>
#include <string_view>

// The colour maps that colour a maze's cells by distance: three perceptual maps that run from
// dark to light at an even pace of lightness, and a grey ramp for black-and-white printers.
enum class Palette { Viridis, Magma, Cividis, Grey };

// The levels of every map: level 0 is its first colour, PALETTE_LEVELS - 1 its last.
constexpr int PALETTE_LEVELS = 256;

COLORREF PaletteColour(Palette palette, int level);
// The level of a cell at distance from the start when the farthest cell lies at farthest:
// the first level at the start, the last at the farthest, evenly between; never decreasing
// with the distance.
int DistanceLevel(int distance, int farthest);

// The names the command line and the settings use: "viridis", "magma", "cividis", "grey".
// Parsing takes them in any case, and "gray" for "grey"; it gives nothing for any other text.
const char* PaletteName(Palette palette);
std::optional<Palette> PaletteNamed(std::string_view name);

// The colour maps of the cells, in the order every list of them gives them; the first is the
// default.
struct PaletteWord {
    Palette palette;
    const char* word;
    const char* label;
};
inline constexpr std::array<PaletteWord, 4> PALETTE_WORDS = {{
    {Palette::Viridis, "viridis", "Viridis"},
    {Palette::Magma, "magma", "Magma"},
    {Palette::Cividis, "cividis", "Cividis"},
    {Palette::Grey, "grey", "Grey"},
}};
// The other spelling of "grey", taken as well.
inline constexpr const char* PALETTE_GREY_OTHER_SPELLING = "gray";
