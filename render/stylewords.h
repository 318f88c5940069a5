#pragma once

#include "mazestyle.h"

#include <array>

// The words of the inks and line weights, in the order every list of them gives them: the word
// that the command line, its help and refusals, the shell completion and the settings use, and
// the name that the window shows.
struct InkWord {
    Ink ink;
    const char* word;
    const char* label;
};
inline constexpr std::array<InkWord, 2> INK_WORDS = {{
    {Ink::Colour, "colour", "Colour"},
    {Ink::Black, "black", "Black"},
}};
// The other spelling of "colour", taken as well.
inline constexpr const char* INK_COLOUR_OTHER_SPELLING = "color";

struct LineWeightWord {
    LineWeight line;
    const char* word;
    const char* label;
};
inline constexpr std::array<LineWeightWord, 3> LINE_WEIGHT_WORDS = {{
    {LineWeight::Thin, "thin", "Thin"},
    {LineWeight::Normal, "normal", "Normal"},
    {LineWeight::Thick, "thick", "Thick"},
}};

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

// Whether the cells are coloured: by their distance from the start, or not at all (the
// default).
struct CellColouringWord {
    CellColouring colouring;
    const char* word;
};
inline constexpr std::array<CellColouringWord, 2> CELL_COLOURING_WORDS = {{
    {CellColouring::Distance, "distance"},
    {CellColouring::None, "none"},
}};
// The other spelling of the option --colour, taken as well.
inline constexpr const char* COLOUR_OPTION_OTHER_SPELLING = "--color";
