#pragma once

#include "mazestyle.h"
#include "palette.h"

// The words of every choice of style, for the command line, its help and refusals, the shell
// completion, the settings and the window: INK_WORDS, LINE_WEIGHT_WORDS and
// CELL_COLOURING_WORDS beside their types in mazestyle.h, PALETTE_WORDS in palette.h.

// The other spelling of the option --colour, taken as well.
inline constexpr const char* COLOUR_OPTION_OTHER_SPELLING = "--color";
