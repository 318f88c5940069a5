/*
 * Turns a drawing style into pen widths and colours, and its settings to and from their words. The
 * width and colour getters look up the row for the style's line weight or ink in two private
 * tables, while the name functions search the word tables of the header. A value that no row
 * matches falls back to the normal weight or the colour ink, whereas text that matches no word
 * gives nullopt.
 */
#include "mazestyle.h"

namespace {

// name equals lowerName but for the case of its ASCII letters.
bool sameWord(std::string_view name, std::string_view lowerName) {
    // Equal lengths keep lowerName[i] in range below. Only name is folded, so lowerName must
    // already be in lower case.
    if (name.size() != lowerName.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c =
            name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
        if (c != lowerName[i])
            return false;
    }
    return true;
}

// The wall and path pen widths of one line weight, before PenScale multiplies them.
struct Weight {
    LineWeight line;
    int wallWidth;
    int pathWidth;
};
// Thick stays narrow enough that the path keeps clear of the walls in a size 9 maze, whose
// corridors are 15 units wide.
constexpr Weight kWeights[] = {
    {LineWeight::Thin, 3, 2},
    {LineWeight::Normal, MazePens::WALL_WIDTH, MazePens::PATH_WIDTH},
    {LineWeight::Thick, 9, 4},
};

struct InkEntry {
    Ink ink;
    COLORREF wall;
    COLORREF pathA;
    COLORREF pathB;
};
constexpr InkEntry kInks[] = {
    {Ink::Colour, MazePens::WALL_COLOR, MazePens::PATH_A_COLOR, MazePens::PATH_B_COLOR},
    {Ink::Black, RGB(0, 0, 0), RGB(72, 72, 72), RGB(160, 160, 160)},
};

const Weight& weightOf(LineWeight line) {
    for (const Weight& weight : kWeights) {
        if (weight.line == line)
            return weight;
    }
    // Row 1 is the normal weight, so the order of kWeights matters here.
    return kWeights[1];
}

const InkEntry& inkOf(Ink ink) {
    for (const InkEntry& entry : kInks) {
        if (entry.ink == ink)
            return entry;
    }
    return kInks[0];
}

} // namespace

int MazeStyle::WallWidth() const {
    return weightOf(line).wallWidth;
}

int MazeStyle::PathWidth() const {
    return weightOf(line).pathWidth;
}

COLORREF MazeStyle::WallColor() const {
    return inkOf(ink).wall;
}

COLORREF MazeStyle::PathAColor() const {
    return inkOf(ink).pathA;
}

COLORREF MazeStyle::PathBColor() const {
    return inkOf(ink).pathB;
}

const char* InkName(Ink ink) {
    for (const InkWord& entry : INK_WORDS) {
        if (entry.ink == ink)
            return entry.word;
    }
    return INK_WORDS[0].word;
}

std::optional<Ink> InkNamed(std::string_view name) {
    for (const InkWord& entry : INK_WORDS) {
        if (sameWord(name, entry.word))
            return entry.ink;
    }
    // This spelling is only read: InkName gives "colour" for the same ink.
    if (sameWord(name, INK_COLOUR_OTHER_SPELLING))
        return Ink::Colour;
    return std::nullopt;
}

const char* LineWeightName(LineWeight line) {
    for (const LineWeightWord& entry : LINE_WEIGHT_WORDS) {
        if (entry.line == line)
            return entry.word;
    }
    return LINE_WEIGHT_WORDS[1].word;
}

std::optional<LineWeight> LineWeightNamed(std::string_view name) {
    for (const LineWeightWord& entry : LINE_WEIGHT_WORDS) {
        if (sameWord(name, entry.word))
            return entry.line;
    }
    return std::nullopt;
}

std::optional<CellColouring> CellColouringNamed(std::string_view name) {
    for (const CellColouringWord& entry : CELL_COLOURING_WORDS) {
        if (sameWord(name, entry.word))
            return entry.colouring;
    }
    return std::nullopt;
}

std::optional<Palette> MazeStyle::CellPalette() const {
    if (!distanceColours)
        return std::nullopt;
    // Black ink overrides the chosen map, so Viridis becomes Grey; with no map chosen, black ink
    // adds no colours.
    return ink == Ink::Black ? Palette::Grey : *distanceColours;
}
