#pragma once

#include "dc.h"
#include "palette.h"

#include <array>
#include <optional>
#include <string_view>

// Pen colours and widths of the default drawing: orange walls and a green and blue path.
namespace MazePens {
constexpr int WALL_WIDTH = 6;
constexpr int PATH_WIDTH = 3;
constexpr COLORREF WALL_COLOR = RGB(255, 128, 64);
constexpr COLORREF PATH_A_COLOR = RGB(64, 255, 64);
constexpr COLORREF PATH_B_COLOR = RGB(64, 64, 255);
} // namespace MazePens

// Colour is the default drawing. Black draws black walls and a path of dark and light grey
// stripes, which stays apart from the walls on a black-and-white printer or a photocopier.
enum class Ink { Colour, Black };
// Thin and thick scale the default (normal) wall and path widths down and up.
enum class LineWeight { Thin, Normal, Thick };
// Cells are left blank, or filled by their distance from the start.
enum class CellColouring { None, Distance };

// How a maze is drawn: its ink and line weight, and from them the pens' colours and widths,
// and whether its cells are coloured by distance, in which map. The default style gives
// exactly the pens of MazePens and no colours.
struct MazeStyle {
    MazeStyle() = default;
    MazeStyle(Ink inkUsed, LineWeight lineUsed, std::optional<Palette> colours = std::nullopt)
        : ink(inkUsed), line(lineUsed), distanceColours(colours) {}

    Ink ink = Ink::Colour;
    LineWeight line = LineWeight::Normal;
    std::optional<Palette> distanceColours;

    // The map the cells are coloured in, if they are: the grey ramp in black ink.
    std::optional<Palette> CellPalette() const;

    int WallWidth() const;
    int PathWidth() const;
    COLORREF WallColor() const;
    COLORREF PathAColor() const;
    COLORREF PathBColor() const;

    friend bool operator==(const MazeStyle&, const MazeStyle&) = default;
};

// The names the command line and the settings use, the words of INK_WORDS and
// LINE_WEIGHT_WORDS: "colour", "black"; "thin", "normal", "thick". Parsing takes them in any
// case, and "color" for "colour"; it gives nothing for any other text.
const char* InkName(Ink ink);
std::optional<Ink> InkNamed(std::string_view name);
const char* LineWeightName(LineWeight line);
std::optional<LineWeight> LineWeightNamed(std::string_view name);
// The words of CELL_COLOURING_WORDS, "distance" and "none", in any case.
std::optional<CellColouring> CellColouringNamed(std::string_view name);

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
