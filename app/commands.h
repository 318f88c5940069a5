#pragma once

#include "carving.h"
#include "difficulty.h"
#include "gyrelith_version.h"
#include "mazeroute.h"
#include "stylewords.h"

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <iterator>
#include <span>

// The window's numeric identifiers and texts: commands, the menu bar, the toolbar, the status
// bar panes and the string table. Handlers bind to these identifiers (commandtable.h).

// Resources that share one identifier: the icon, menu, accelerators, toolbar, document string.
constexpr int IDR_MAINFRAME = 128;

// Commands.
constexpr int ID_SEPARATOR = 0;
constexpr int ID_SIZE1 = 32783; // toolbar digits; ID_SIZE1 + n - 1 is size n
constexpr int ID_SIZE2 = 32784;
constexpr int ID_SIZE3 = 32785;
constexpr int ID_SIZE4 = 32786;
constexpr int ID_SIZE5 = 32787;
constexpr int ID_SIZE6 = 32788;
constexpr int ID_SIZE7 = 32789;
constexpr int ID_SIZE8 = 32790;
constexpr int ID_SIZE9 = 32791;
constexpr int ID_SOLVE = 32792; // toolbar, striped button
constexpr int ID_CLEAR = 32794; // toolbar, blank page
constexpr int ID_MAZE_SOLVE = 32797;
constexpr int ID_GENERATE_SIZE1 = 32798; // menu Generate; ID_GENERATE_SIZE1 + n - 1 is size n
constexpr int ID_GENERATE_SIZE2 = 32799;
constexpr int ID_GENERATE_SIZE3 = 32800;
constexpr int ID_GENERATE_SIZE4 = 32801;
constexpr int ID_GENERATE_SIZE5 = 32802;
constexpr int ID_GENERATE_SIZE6 = 32803;
constexpr int ID_GENERATE_SIZE7 = 32804;
constexpr int ID_GENERATE_SIZE8 = 32805;
constexpr int ID_GENERATE_SIZE9 = 32806;
constexpr int ID_MAZE_CLEAR = 32807;
constexpr int ID_HELP_INSTRUCTIONS = 32809;
constexpr int ID_HELP_TERMS = 32810;
constexpr int ID_HELP_WEBPAGE = 32811;
constexpr int ID_GENERATE_BY_NUMBER = 32830; // menu Generate > Maze by Number
constexpr int ID_GENERATE_CUSTOM = 32831;    // menu Generate > Custom Size
constexpr int ID_MAZE_PLAY = 32820;          // menu Maze > Play and the toolbar's play button
constexpr int ID_VIEW_BLACK_AND_WHITE = 32840;
constexpr int ID_FILE_EXPORT = 32841;
constexpr int ID_FILE_WORKSHEET = 32842;
constexpr int ID_FILE_PRINT_POSTER = 32843;
constexpr int ID_VIEW_ZOOM_IN = 32846;
constexpr int ID_VIEW_ZOOM_OUT = 32847;
constexpr int ID_VIEW_FIT = 32848;
constexpr int ID_VIEW_COLOUR_BY_DISTANCE = 32849;
// View > Colour Map: ID_VIEW_COLOUR_MAP_FIRST + k is the k-th map of PALETTE_WORDS.
constexpr int ID_VIEW_COLOUR_MAP_FIRST = 32850;
constexpr int ID_VIEW_COLOUR_MAP_VIRIDIS = 32850;
constexpr int ID_VIEW_COLOUR_MAP_MAGMA = 32851;
constexpr int ID_VIEW_COLOUR_MAP_CIVIDIS = 32852;
constexpr int ID_VIEW_COLOUR_MAP_GREY = 32853;
constexpr int ID_MAZE_HINT = 32821; // menu Maze > Hint
// Generate > Style: ID_GENERATE_STYLE_FIRST + k is the k-th carving of kCarvingStyles
// (kStyleIds). Generate > Braid: ID_GENERATE_BRAID_FIRST + k is the k-th row of
// kBraidCommands (kBraidIds).
constexpr int ID_GENERATE_STYLE_FIRST = 32900;
constexpr int ID_GENERATE_BRAID_FIRST = 32940;
// Generate > Route, Generate > Exit and Generate > Entrances: the rows of kRouteCommands,
// kExitCommands and kEntranceCommands from these ids on (kRouteIds, kExitIds, kEntranceIds).
constexpr int ID_GENERATE_ROUTE_FIRST = 32960;
constexpr int ID_GENERATE_EXIT_FIRST = 32970;
constexpr int ID_GENERATE_ENTRANCES_FIRST = 32980;
// Generate > Difficulty: ID_GENERATE_DIFFICULTY_FIRST + k is the k-th row of
// kDifficultyCommands (kDifficultyIds).
constexpr int ID_GENERATE_DIFFICULTY_FIRST = 33100;
constexpr int ID_MAZE_STATISTICS = 32869; // menu Maze > Statistics
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_VIEW_TOOLBAR = 59392;    // equals the toolbar's identifier
constexpr int ID_VIEW_STATUS_BAR = 59393; // equals the status bar's identifier

// The bar and the command that shows or hides it have the same number, so this line and
// ID_VIEW_TOOLBAR have to change together. The same holds for the status bar.
constexpr int AFX_IDW_TOOLBAR = 59392;
constexpr int AFX_IDW_STATUS_BAR = 59393;

// Status bar panes and strings.
constexpr int ID_INDICATOR_CAPS = 59137;
constexpr int ID_INDICATOR_NUM = 59138;
constexpr int ID_INDICATOR_SCRL = 59139;
constexpr int AFX_IDS_APP_TITLE = 57344;
constexpr int AFX_IDS_IDLEMESSAGE = 57345;

// The text is a string literal, so the pointer stays valid for the whole run and nobody has to
// free it.
struct StringEntry {
    int id;
    const char* text;
};

// The texts of Generate > Style's command for each carving: the menu item, and as in
// kStringTable its status-bar prompt, "\n", its tooltip. Every carving of kCarvingStyles has one
// row (checked below), so a new carving cannot reach the menu without its texts.
struct StyleCommand {
    Carving carving;
    const char* menuText;
    const char* strings;
};
inline constexpr StyleCommand kStyleCommands[] = {
    {Carving::HuntAndKill, QT_TRANSLATE_NOOP("Commands", "&Hunt and Kill"),
     QT_TRANSLATE_NOOP("Commands",
                       "Carve by random walks along the rings, as always\nHunt and kill")},
    {Carving::Backtracker, QT_TRANSLATE_NOOP("Commands", "&Backtracker"),
     QT_TRANSLATE_NOOP("Commands", "Carve long winding corridors with few dead ends\nBacktracker")},
    {Carving::Prim, QT_TRANSLATE_NOOP("Commands", "&Prim"),
     QT_TRANSLATE_NOOP("Commands", "Carve many short dead ends and a short route\nPrim")},
    {Carving::Kruskal, QT_TRANSLATE_NOOP("Commands", "&Kruskal"),
     QT_TRANSLATE_NOOP("Commands", "Carve by opening walls in random order\nKruskal")},
    {Carving::Wilson, QT_TRANSLATE_NOOP("Commands", "&Wilson"),
     QT_TRANSLATE_NOOP("Commands", "Carve so that every possible maze is equally likely\nWilson")},
};

// The index of carving's row in kStyleCommands; -1 when it has none. An index rather than a
// pointer: GCC does not take a pointer's comparison with null as a constant under the
// sanitizers, and the menus below are built at compile time.
constexpr int StyleCommandIndex(Carving carving) {
    for (std::size_t k = 0; k < std::size(kStyleCommands); ++k) {
        if (kStyleCommands[k].carving == carving)
            return static_cast<int>(k);
    }
    return -1;
}

// Generate > Braid's commands in the menu's order: the braid each one chooses and its texts.
struct BraidCommand {
    int braid;
    const char* menuText;
    const char* strings;
};
inline constexpr BraidCommand kBraidCommands[] = {
    {0, QT_TRANSLATE_NOOP("Commands", "&None"),
     QT_TRANSLATE_NOOP("Commands", "Make mazes without loops\nNo loops")},
    {25, QT_TRANSLATE_NOOP("Commands", "&25 %"),
     QT_TRANSLATE_NOOP("Commands", "Open a wall at a quarter of the dead ends\nBraid 25 %")},
    {50, QT_TRANSLATE_NOOP("Commands", "&50 %"),
     QT_TRANSLATE_NOOP("Commands", "Open a wall at half of the dead ends\nBraid 50 %")},
    {100, QT_TRANSLATE_NOOP("Commands", "&100 %"),
     QT_TRANSLATE_NOOP("Commands", "Open a wall at every dead end\nBraid 100 %")},
};

// Generate > Route, Exit and Entrances: the choice each command makes and its texts.
struct RouteCommand {
    Route route;
    const char* menuText;
    const char* strings;
};
inline constexpr RouteCommand kRouteCommands[] = {
    {Route::Out, QT_TRANSLATE_NOOP("Commands", "&Out of the Centre"),
     QT_TRANSLATE_NOOP("Commands", "Make mazes that lead from the centre out through the outer "
                                   "wall\nOut of the centre")},
    {Route::In, QT_TRANSLATE_NOOP("Commands", "&Into the Centre"),
     QT_TRANSLATE_NOOP("Commands",
                       "Make mazes that lead from a gap in the outer wall into the centre\n"
                       "Into the centre")},
    {Route::Across, QT_TRANSLATE_NOOP("Commands", "&Across"),
     QT_TRANSLATE_NOOP("Commands", "Make mazes that lead in through one gap of the outer wall "
                                   "and out through another\nAcross")},
};
struct ExitCommand {
    ExitPlace exit;
    const char* menuText;
    const char* strings;
};
inline constexpr ExitCommand kExitCommands[] = {
    {ExitPlace::Top, QT_TRANSLATE_NOOP("Commands", "At the &Top"),
     QT_TRANSLATE_NOOP("Commands", "Put the gap in the outer wall at the top\nExit at the top")},
    {ExitPlace::Farthest, QT_TRANSLATE_NOOP("Commands", "&Farthest"),
     QT_TRANSLATE_NOOP("Commands", "Put the gap where the route through the maze is longest\n"
                                   "Farthest exit")},
};
struct EntranceCommand {
    int entrances;
    const char* menuText;
    const char* strings;
};
inline constexpr EntranceCommand kEntranceCommands[] = {
    {1, QT_TRANSLATE_NOOP("Commands", "&1"),
     QT_TRANSLATE_NOOP("Commands", "One gap in the outer wall\n1 entrance")},
    {2, QT_TRANSLATE_NOOP("Commands", "&2"),
     QT_TRANSLATE_NOOP("Commands", "Two gaps in the outer wall, of which one leads to the centre\n"
                                   "2 entrances")},
    {3, QT_TRANSLATE_NOOP("Commands", "&3"),
     QT_TRANSLATE_NOOP("Commands",
                       "Three gaps in the outer wall, of which one leads to the centre\n"
                       "3 entrances")},
    {4, QT_TRANSLATE_NOOP("Commands", "&4"),
     QT_TRANSLATE_NOOP("Commands", "Four gaps in the outer wall, of which one leads to the centre\n"
                                   "4 entrances")},
};
// Generate > Difficulty's commands in the menu's order: the level each one chooses and its
// texts.
struct DifficultyCommand {
    DifficultyLevel level;
    const char* menuText;
    const char* strings;
};
inline constexpr DifficultyCommand kDifficultyCommands[] = {
    {DifficultyLevel::Any, QT_TRANSLATE_NOOP("Commands", "&Any"),
     QT_TRANSLATE_NOOP("Commands", "Make each maze from its seed alone\nAny difficulty")},
    {DifficultyLevel::Easy, QT_TRANSLATE_NOOP("Commands", "&Easy"),
     QT_TRANSLATE_NOOP("Commands",
                       "Make the maze that is easier than nine in ten of its kind\nEasy")},
    {DifficultyLevel::Medium, QT_TRANSLATE_NOOP("Commands", "&Medium"),
     QT_TRANSLATE_NOOP("Commands", "Make a maze as hard as the middle of its kind\nMedium")},
    {DifficultyLevel::Hard, QT_TRANSLATE_NOOP("Commands", "&Hard"),
     QT_TRANSLATE_NOOP("Commands",
                       "Make the maze that is harder than nine in ten of its kind\nHard")},
};

// A run of command ids that the rows of one table take in order: row k has the id first + k.
// The run leaves room for rows to come, up to first + room - 1, and shares no id with another
// run or with a single command (CommandIdsApart, checked at the end of this header).
struct CommandBlock {
    int first;
    int room;
    int rows;         // the rows the table has now
    bool listedTexts; // whether kStringTable gives the rows' texts, rather than their own table
    constexpr int Id(std::size_t row) const { return first + static_cast<int>(row); }
    constexpr bool Holds(int id) const { return id >= first && id < first + room; }
    constexpr bool HasRow(int id) const { return id >= first && id < first + rows; }
};

inline constexpr CommandBlock kSizeButtonIds{ID_SIZE1, 9, 9, true};
inline constexpr CommandBlock kGenerateSizeIds{ID_GENERATE_SIZE1, 9, 9, true};
inline constexpr CommandBlock kColourMapIds{ID_VIEW_COLOUR_MAP_FIRST, 10,
                                            static_cast<int>(PALETTE_WORDS.size()), true};
inline constexpr CommandBlock kStyleIds{ID_GENERATE_STYLE_FIRST, 40,
                                        static_cast<int>(kCarvingStyles.size()), false};
inline constexpr CommandBlock kBraidIds{ID_GENERATE_BRAID_FIRST, 20,
                                        static_cast<int>(std::size(kBraidCommands)), false};
inline constexpr CommandBlock kRouteIds{ID_GENERATE_ROUTE_FIRST, 10,
                                        static_cast<int>(std::size(kRouteCommands)), false};
inline constexpr CommandBlock kExitIds{ID_GENERATE_EXIT_FIRST, 10,
                                       static_cast<int>(std::size(kExitCommands)), false};
inline constexpr CommandBlock kEntranceIds{ID_GENERATE_ENTRANCES_FIRST, 10,
                                           static_cast<int>(std::size(kEntranceCommands)), false};
inline constexpr CommandBlock kDifficultyIds{
    ID_GENERATE_DIFFICULTY_FIRST, 10, static_cast<int>(std::size(kDifficultyCommands)), false};
inline constexpr CommandBlock kCommandBlocks[] = {kSizeButtonIds, kGenerateSizeIds, kColourMapIds,
                                                  kStyleIds,      kBraidIds,        kRouteIds,
                                                  kExitIds,       kEntranceIds,     kDifficultyIds};

// The command of Generate > Style that chooses carving.
constexpr int StyleCommandId(Carving carving) {
    std::size_t row = 0;
    while (row < kCarvingStyles.size() && kCarvingStyles[row].carving != carving)
        ++row;
    return kStyleIds.Id(row);
}

// The string table. For a command the text before "\n" is its status-bar prompt and the text
// after it its tooltip. Texts marked QT_TRANSLATE_NOOP are shown through WindowText()
// (commandtable.h) in the user's language; the others, names, stay as they are.
inline constexpr StringEntry kStringTable[] = {
    {IDR_MAINFRAME, "Gyrelith " GYRELITH_VERSION "\n\n\n\n\n\n"},
    {ID_SIZE1, QT_TRANSLATE_NOOP("Commands", "Generate size 1 maze\nGenerate size 1 maze")},
    {ID_SIZE2, QT_TRANSLATE_NOOP("Commands", "Generate size 2 maze\nGenerate size 2 maze")},
    {ID_SIZE3, QT_TRANSLATE_NOOP("Commands", "Generate size 3 maze\nGenerate size 3 maze")},
    {ID_SIZE4, QT_TRANSLATE_NOOP("Commands", "Generate size 4 maze\nGenerate size 4 maze")},
    {ID_SIZE5, QT_TRANSLATE_NOOP("Commands", "Generate size 5 maze\nGenerate size 5 maze")},
    {ID_SIZE6, QT_TRANSLATE_NOOP("Commands", "Generate size 6 maze\nGenerate size 6 maze")},
    {ID_SIZE7, QT_TRANSLATE_NOOP("Commands", "Generate size 7 maze\nGenerate size 7 maze")},
    {ID_SIZE8, QT_TRANSLATE_NOOP("Commands", "Generate size 8 maze\nGenerate size 8 maze")},
    {ID_SIZE9, QT_TRANSLATE_NOOP("Commands", "Generate size 9 maze\nGenerate size 9 maze")},
    {ID_SOLVE,
     QT_TRANSLATE_NOOP("Commands", "Show or hide the solution\nShow or hide the solution")},
    {ID_CLEAR, QT_TRANSLATE_NOOP("Commands", "Clear the maze\nClear the maze")},
    {ID_MAZE_SOLVE, QT_TRANSLATE_NOOP("Commands", "Show or hide the solution")},
    {ID_GENERATE_SIZE1, QT_TRANSLATE_NOOP("Commands", "Generate size 1 maze")},
    {ID_GENERATE_SIZE2, QT_TRANSLATE_NOOP("Commands", "Generate size 2 maze")},
    {ID_GENERATE_SIZE3, QT_TRANSLATE_NOOP("Commands", "Generate size 3 maze")},
    {ID_GENERATE_SIZE4, QT_TRANSLATE_NOOP("Commands", "Generate size 4 maze")},
    {ID_GENERATE_SIZE5, QT_TRANSLATE_NOOP("Commands", "Generate size 5 maze")},
    {ID_GENERATE_SIZE6, QT_TRANSLATE_NOOP("Commands", "Generate size 6 maze")},
    {ID_GENERATE_SIZE7, QT_TRANSLATE_NOOP("Commands", "Generate size 7 maze")},
    {ID_GENERATE_SIZE8, QT_TRANSLATE_NOOP("Commands", "Generate size 8 maze")},
    {ID_GENERATE_SIZE9, QT_TRANSLATE_NOOP("Commands", "Generate size 9 maze")},
    {ID_MAZE_CLEAR, QT_TRANSLATE_NOOP("Commands", "Clear the maze")},
    {ID_HELP_INSTRUCTIONS, QT_TRANSLATE_NOOP("Commands", "Display instructions")},
    {ID_HELP_TERMS, QT_TRANSLATE_NOOP("Commands", "Display terms of use")},
    {ID_HELP_WEBPAGE, QT_TRANSLATE_NOOP("Commands", "Display web page information")},
    {ID_GENERATE_BY_NUMBER,
     QT_TRANSLATE_NOOP(
         "Commands", "Make a maze again from its number, as a worksheet names it\nMaze by Number")},
    {ID_GENERATE_CUSTOM,
     QT_TRANSLATE_NOOP("Commands",
                       "Make a maze of any number of rings, from 1 to 1,000\nCustom Size")},
    {ID_MAZE_PLAY,
     QT_TRANSLATE_NOOP("Commands",
                       "Walk the maze from the centre to the exit with the arrow keys or the "
                       "mouse\nPlay the maze")},
    {ID_MAZE_HINT, QT_TRANSLATE_NOOP("Commands", "Show the next few cells of the way out for a "
                                                 "moment\nHint")},
    {ID_MAZE_STATISTICS,
     QT_TRANSLATE_NOOP("Commands", "Show the numbers of the maze beside those of each style\n"
                                   "Statistics")},
    {ID_VIEW_ZOOM_IN,
     QT_TRANSLATE_NOOP("Commands", "Look closer at the middle of the view\nZoom In")},
    {ID_VIEW_ZOOM_OUT, QT_TRANSLATE_NOOP("Commands", "Look at more of the maze\nZoom Out")},
    {ID_VIEW_FIT, QT_TRANSLATE_NOOP("Commands", "Show the whole maze in the window\nFit")},
    {ID_VIEW_BLACK_AND_WHITE,
     QT_TRANSLATE_NOOP("Commands", "Draw the maze in black, for black-and-white printers and "
                                   "photocopiers\nBlack and White")},
    {ID_VIEW_COLOUR_BY_DISTANCE,
     QT_TRANSLATE_NOOP("Commands", "Fill every cell by how far it lies from the start along the "
                                   "passages\nColour by Distance")},
    {ID_VIEW_COLOUR_MAP_VIRIDIS,
     QT_TRANSLATE_NOOP("Commands", "Colour the cells from dark purple through green to yellow\n"
                                   "Viridis")},
    {ID_VIEW_COLOUR_MAP_MAGMA,
     QT_TRANSLATE_NOOP("Commands", "Colour the cells from black through red to pale yellow\n"
                                   "Magma")},
    {ID_VIEW_COLOUR_MAP_CIVIDIS,
     QT_TRANSLATE_NOOP("Commands", "Colour the cells from dark blue to yellow, equally clear to "
                                   "colour-blind eyes\nCividis")},
    {ID_VIEW_COLOUR_MAP_GREY,
     QT_TRANSLATE_NOOP("Commands", "Colour the cells from dark to light grey, for "
                                   "black-and-white printers\nGrey")},
    {ID_FILE_EXPORT,
     QT_TRANSLATE_NOOP("Commands", "Save the picture as shown as a PNG, SVG or PDF file\nExport")},
    {ID_FILE_WORKSHEET,
     QT_TRANSLATE_NOOP("Commands",
                       "Make a PDF of several mazes to print, with their answers\nWorksheet")},
    {ID_FILE_PRINT_POSTER,
     QT_TRANSLATE_NOOP("Commands",
                       "Print the maze as a poster over several sheets of paper\nPrint Poster")},
    {AFX_IDS_APP_TITLE, "Zel213"},
    {AFX_IDS_IDLEMESSAGE, QT_TRANSLATE_NOOP("Commands", "Ready")},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("Commands", "Save the active document\nSave")},
    {ID_FILE_PRINT_SETUP,
     QT_TRANSLATE_NOOP("Commands", "Change the printer and printing options\nPrint Setup")},
    {ID_FILE_PRINT, QT_TRANSLATE_NOOP("Commands", "Print the active document\nPrint")},
    {ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("Commands", "Display full pages\nPrint Preview")},
    {ID_APP_ABOUT,
     QT_TRANSLATE_NOOP("Commands",
                       "Display program information, version number and copyright\nAbout")},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("Commands", "Quit the application\nExit")},
    {ID_INDICATOR_CAPS, QT_TRANSLATE_NOOP("Commands", "CAP")},
    {ID_INDICATOR_NUM, QT_TRANSLATE_NOOP("Commands", "NUM")},
    {ID_INDICATOR_SCRL, QT_TRANSLATE_NOOP("Commands", "SCRL")},
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Commands", "Show or hide the toolbar")},
    {ID_VIEW_STATUS_BAR,
     QT_TRANSLATE_NOOP("Commands", "Show or hide the status bar\nToggle StatusBar")},
};

// The text of string id, or an empty text when the table has none.
constexpr const char* StringText(int id) {
    if (kStyleIds.HasRow(id)) {
        const int k = StyleCommandIndex(kCarvingStyles[id - kStyleIds.first].carving);
        return k >= 0 ? kStyleCommands[k].strings : "";
    }
    if (kBraidIds.HasRow(id))
        return kBraidCommands[id - kBraidIds.first].strings;
    if (kRouteIds.HasRow(id))
        return kRouteCommands[id - kRouteIds.first].strings;
    if (kExitIds.HasRow(id))
        return kExitCommands[id - kExitIds.first].strings;
    if (kEntranceIds.HasRow(id))
        return kEntranceCommands[id - kEntranceIds.first].strings;
    if (kDifficultyIds.HasRow(id))
        return kDifficultyCommands[id - kDifficultyIds.first].strings;
    for (const StringEntry& entry : kStringTable) {
        if (entry.id == id)
            return entry.text;
    }
    return "";
}

// A menu item as stored: "&" marks the mnemonic, the text after "\t" is the accelerator. Every
// key of the window's commands is here: the accelerator, and any other keys that run the same
// command without showing in the menu.
struct MenuItem {
    int id; // ID_SEPARATOR for a separator, and for a submenu
    const char* text;
    const char* otherKeys = nullptr;        // key sequences in portable text, separated by "; "
    std::span<const MenuItem> submenu = {}; // a submenu of that title when not empty
};

// Generate > Style, Generate > Braid and Generate > Difficulty: radio items, one of them
// checked. The styles come in the order of kCarvingStyles.
inline constexpr auto kStyleMenu = [] {
    std::array<MenuItem, kCarvingStyles.size()> items{};
    for (std::size_t k = 0; k < kCarvingStyles.size(); ++k) {
        const int row = StyleCommandIndex(kCarvingStyles[k].carving);
        items[k] = {kStyleIds.Id(k), row >= 0 ? kStyleCommands[row].menuText : ""};
    }
    return items;
}();
inline constexpr auto kBraidMenu = [] {
    std::array<MenuItem, std::size(kBraidCommands)> items{};
    for (std::size_t k = 0; k < items.size(); ++k)
        items[k] = {kBraidIds.Id(k), kBraidCommands[k].menuText};
    return items;
}();

// Generate > Route, Exit and Entrances: radio items too.
template <const auto& Commands, const CommandBlock& Ids> constexpr auto ChoiceMenu() {
    std::array<MenuItem, std::size(Commands)> items{};
    for (std::size_t k = 0; k < items.size(); ++k)
        items[k] = {Ids.Id(k), Commands[k].menuText};
    return items;
}
inline constexpr auto kRouteMenu = ChoiceMenu<kRouteCommands, kRouteIds>();
inline constexpr auto kExitMenu = ChoiceMenu<kExitCommands, kExitIds>();
inline constexpr auto kEntranceMenu = ChoiceMenu<kEntranceCommands, kEntranceIds>();
inline constexpr auto kDifficultyMenu = [] {
    std::array<MenuItem, std::size(kDifficultyCommands)> items{};
    for (std::size_t k = 0; k < items.size(); ++k)
        items[k] = {kDifficultyIds.Id(k), kDifficultyCommands[k].menuText};
    return items;
}();

// View > Colour Map: radio items, the map chosen checked.
inline constexpr MenuItem kColourMapMenu[] = {
    {ID_VIEW_COLOUR_MAP_VIRIDIS, QT_TRANSLATE_NOOP("Commands", "&Viridis")},
    {ID_VIEW_COLOUR_MAP_MAGMA, QT_TRANSLATE_NOOP("Commands", "&Magma")},
    {ID_VIEW_COLOUR_MAP_CIVIDIS, QT_TRANSLATE_NOOP("Commands", "&Cividis")},
    {ID_VIEW_COLOUR_MAP_GREY, QT_TRANSLATE_NOOP("Commands", "&Grey")},
};

inline constexpr MenuItem kFileMenu[] = {
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("Commands", "&Save\tCtrl+S")},
    {ID_FILE_EXPORT, QT_TRANSLATE_NOOP("Commands", "&Export...")},
    {ID_FILE_WORKSHEET, QT_TRANSLATE_NOOP("Commands", "&Worksheet...")},
    {ID_SEPARATOR, nullptr},
    {ID_FILE_PRINT, QT_TRANSLATE_NOOP("Commands", "&Print...\tCtrl+P")},
    {ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("Commands", "Print Pre&view")},
    {ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("Commands", "P&rint Setup...")},
    {ID_FILE_PRINT_POSTER, QT_TRANSLATE_NOOP("Commands", "Print P&oster...")},
    {ID_SEPARATOR, nullptr},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("Commands", "E&xit")},
};
inline constexpr MenuItem kViewMenu[] = {
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Commands", "&Toolbar")},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Commands", "&Status Bar")},
    {ID_VIEW_BLACK_AND_WHITE, QT_TRANSLATE_NOOP("Commands", "&Black and White")},
    {ID_VIEW_COLOUR_BY_DISTANCE, QT_TRANSLATE_NOOP("Commands", "&Colour by Distance")},
    {ID_SEPARATOR, QT_TRANSLATE_NOOP("Commands", "Colour &Map"), nullptr, kColourMapMenu},
    {ID_SEPARATOR, nullptr},
    // Ctrl++ takes Shift on most keyboards; Ctrl+= is the same key without it.
    {ID_VIEW_ZOOM_IN, QT_TRANSLATE_NOOP("Commands", "Zoom &In\tCtrl++"), "Ctrl+=; Ctrl+Shift++"},
    {ID_VIEW_ZOOM_OUT, QT_TRANSLATE_NOOP("Commands", "Zoom &Out\tCtrl+-"), "Ctrl+Shift+_"},
    {ID_VIEW_FIT, QT_TRANSLATE_NOOP("Commands", "&Fit\tCtrl+0")},
};
inline constexpr MenuItem kGenerateMenu[] = {
    {ID_GENERATE_SIZE1, QT_TRANSLATE_NOOP("Commands", "size &1 maze")},
    {ID_GENERATE_SIZE2, QT_TRANSLATE_NOOP("Commands", "size &2 maze")},
    {ID_GENERATE_SIZE3, QT_TRANSLATE_NOOP("Commands", "size &3 maze")},
    {ID_GENERATE_SIZE4, QT_TRANSLATE_NOOP("Commands", "size &4 maze")},
    {ID_GENERATE_SIZE5, QT_TRANSLATE_NOOP("Commands", "size &5 maze")},
    {ID_GENERATE_SIZE6, QT_TRANSLATE_NOOP("Commands", "size &6 maze")},
    {ID_GENERATE_SIZE7, QT_TRANSLATE_NOOP("Commands", "size &7 maze")},
    {ID_GENERATE_SIZE8, QT_TRANSLATE_NOOP("Commands", "size &8 maze")},
    {ID_GENERATE_SIZE9, QT_TRANSLATE_NOOP("Commands", "size &9 maze")},
    {ID_SEPARATOR, nullptr},
    {ID_GENERATE_BY_NUMBER, QT_TRANSLATE_NOOP("Commands", "Maze by &Number...")},
    {ID_GENERATE_CUSTOM, QT_TRANSLATE_NOOP("Commands", "&Custom Size...")},
    {ID_SEPARATOR, nullptr},
    {ID_SEPARATOR, QT_TRANSLATE_NOOP("Commands", "&Style"), nullptr, kStyleMenu},
    {ID_SEPARATOR, QT_TRANSLATE_NOOP("Commands", "B&raid"), nullptr, kBraidMenu},
    {ID_SEPARATOR, QT_TRANSLATE_NOOP("Commands", "R&oute"), nullptr, kRouteMenu},
    {ID_SEPARATOR, QT_TRANSLATE_NOOP("Commands", "&Exit"), nullptr, kExitMenu},
    {ID_SEPARATOR, QT_TRANSLATE_NOOP("Commands", "En&trances"), nullptr, kEntranceMenu},
    {ID_SEPARATOR, QT_TRANSLATE_NOOP("Commands", "&Difficulty"), nullptr, kDifficultyMenu},
};
inline constexpr MenuItem kMazeMenu[] = {
    {ID_MAZE_CLEAR, QT_TRANSLATE_NOOP("Commands", "&Clear")},
    {ID_MAZE_SOLVE, QT_TRANSLATE_NOOP("Commands", "&Solve")},
    {ID_MAZE_PLAY, QT_TRANSLATE_NOOP("Commands", "&Play\tF5")},
    {ID_MAZE_HINT, QT_TRANSLATE_NOOP("Commands", "&Hint\tH")},
    {ID_MAZE_STATISTICS, QT_TRANSLATE_NOOP("Commands", "S&tatistics...")},
};
// About has the same number as its toolbar button, so both show the same prompt.
inline constexpr MenuItem kHelpMenu[] = {
    {ID_HELP_INSTRUCTIONS, QT_TRANSLATE_NOOP("Commands", "&Instructions...")},
    {ID_HELP_TERMS, QT_TRANSLATE_NOOP("Commands", "&Terms of use...")},
    {ID_HELP_WEBPAGE, QT_TRANSLATE_NOOP("Commands", "&Web Page...")},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("Commands", "&About Gyrelith...")},
};

// items only refers to one of the arrays above and owns nothing. The span takes its length from
// the array, so adding an item to a menu needs no count to be changed.
struct TopMenu {
    const char* title;
    std::span<const MenuItem> items;
};

// The item arrays have to be defined above this table, and their static storage is what lets a
// constexpr span point at them. The titles' mnemonics F, V, G, M and H differ, as those within a
// menu do.
inline constexpr TopMenu kMenuBar[] = {
    {QT_TRANSLATE_NOOP("Commands", "&File"), kFileMenu},
    {QT_TRANSLATE_NOOP("Commands", "&View"), kViewMenu},
    {QT_TRANSLATE_NOOP("Commands", "&Generate"), kGenerateMenu},
    {QT_TRANSLATE_NOOP("Commands", "&Maze"), kMazeMenu},
    {QT_TRANSLATE_NOOP("Commands", "&Help"), kHelpMenu},
};

// Toolbar buttons in order; ID_SEPARATOR is a gap.
struct ToolbarButton {
    // The button has no text of its own; its prompt and tooltip are found in kStringTable under
    // this number.
    int id;
    // Null for a gap.
    const char* icon; // a resource path
};

inline constexpr ToolbarButton kToolbar[] = {
    {ID_CLEAR, ":/toolbar/clear.svg"},
    {ID_SEPARATOR, nullptr},
    {ID_SIZE1, ":/toolbar/size1.svg"},
    {ID_SIZE2, ":/toolbar/size2.svg"},
    {ID_SIZE3, ":/toolbar/size3.svg"},
    {ID_SIZE4, ":/toolbar/size4.svg"},
    {ID_SIZE5, ":/toolbar/size5.svg"},
    {ID_SIZE6, ":/toolbar/size6.svg"},
    {ID_SIZE7, ":/toolbar/size7.svg"},
    {ID_SIZE8, ":/toolbar/size8.svg"},
    {ID_SIZE9, ":/toolbar/size9.svg"},
    {ID_SEPARATOR, nullptr},
    {ID_SOLVE, ":/toolbar/solve.svg"},
    {ID_MAZE_PLAY, ":/toolbar/play.svg"},
    {ID_SEPARATOR, nullptr},
    {ID_FILE_PRINT, ":/toolbar/print.svg"},
    {ID_APP_ABOUT, ":/toolbar/about.svg"},
};

// Status bar panes, left to right.
inline constexpr int kIndicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

// The leading colon makes this a path in Qt's resource system, so the picture is built into the
// program and not looked for on disk.
inline constexpr const char* kAppIcon = ":/icons/gyrelith.svg";

// Whether every block has room for its rows, no two blocks share an id, and every id of strings
// is given once and lies in no block unless it is one of the rows that the block lists there.
// Every command has its prompt in kStringTable, so a single command id that falls into a block
// breaks this as well.
constexpr bool CommandIdsApart(std::span<const CommandBlock> blocks,
                               std::span<const StringEntry> strings) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].rows > blocks[i].room)
            return false;
        for (std::size_t j = i + 1; j < blocks.size(); ++j) {
            if (blocks[i].first < blocks[j].first + blocks[j].room &&
                blocks[j].first < blocks[i].first + blocks[i].room)
                return false;
        }
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (strings[j].id == strings[i].id)
                return false;
        }
        for (const CommandBlock& block : blocks) {
            if (block.Holds(strings[i].id) && !(block.listedTexts && block.HasRow(strings[i].id)))
                return false;
        }
    }
    return true;
}
static_assert(CommandIdsApart(kCommandBlocks, kStringTable),
              "two command ids are the same, or a block has no room for its rows");

constexpr bool EveryCarvingHasStyleTexts() {
    for (const CarvingStyle& style : kCarvingStyles) {
        if (StyleCommandIndex(style.carving) < 0)
            return false;
    }
    return true;
}
static_assert(EveryCarvingHasStyleTexts(), "a carving has no row in kStyleCommands");
