#pragma once

#include <QPageSize>

#include <array>

// The papers known by name, in the order every list of them gives them: the word that --page
// and --poster take (in any case), its help and refusals and the shell completion give, and the
// name that the window shows. Any other paper is given as WxHmm or WxHin.
struct PaperWord {
    const char* word;
    const char* label;
    QPageSize::PageSizeId id;
};
inline constexpr std::array<PaperWord, 8> PAPER_WORDS = {{
    {"a4", "A4", QPageSize::A4},
    {"letter", "Letter", QPageSize::Letter},
    {"a3", "A3", QPageSize::A3},
    {"a2", "A2", QPageSize::A2},
    {"a1", "A1", QPageSize::A1},
    {"a0", "A0", QPageSize::A0},
    {"tabloid", "Tabloid", QPageSize::Tabloid},
    {"a5", "A5", QPageSize::A5},
}};
