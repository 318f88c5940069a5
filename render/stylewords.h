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
