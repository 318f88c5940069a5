/*
 * Looks up a carving by its word, folding only the given text to lower case, so the words in
 * kCarvingStyles must be lower case.
 */
#include "carving.h"

#include <algorithm>
#include <cctype>

std::optional<Carving> CarvingNamed(std::string_view name) {
    for (const CarvingStyle& style : kCarvingStyles) {
        const std::string_view known = style.word;
        if (std::equal(name.begin(), name.end(), known.begin(), known.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            return style.carving;
    }
    return std::nullopt;
}
