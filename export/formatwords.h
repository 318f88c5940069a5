#pragma once

#include "pictureformat.h"

#include <array>

// The picture formats, in the order every list of them gives them, each with its word: the
// extension of its files without the dot (in any case) and the value of --format.
struct FormatWord {
    PictureFormat format;
    const char* word;
};
inline constexpr std::array<FormatWord, 4> FORMAT_WORDS = {{
    {PictureFormat::Bmp, "bmp"},
    {PictureFormat::Png, "png"},
    {PictureFormat::Svg, "svg"},
    {PictureFormat::Pdf, "pdf"},
}};
