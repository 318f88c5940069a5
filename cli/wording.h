#pragma once

#include <string>
#include <vector>

// Pieces of the texts of --help and of the refusals that come from where the program keeps
// them, so that the two always agree.

// A whole number as written: "12".
std::string NumberText(int n);
// A length in millimetres, with decimals only when it has them: "10", "2.5".
std::string NumberText(double n);

// Words written out as a list: "thin, normal or thick", or "thin|normal|thick" with between
// and last "|"; the word marked, if any, is followed by " (default)".
std::string WordList(const std::vector<std::string>& words, const char* between = ", ",
                     const char* last = " or ", const std::string& marked = {});

// The words of the tables the program keeps, in their order: the papers of --page and --poster,
// the picture formats (each after prefix, as in ".png"), the inks and the line weights.
std::vector<std::string> PaperWords();
std::vector<std::string> FormatWords(const std::string& prefix = {});
// The extensions --export takes for one file: the picture formats', then the models' (".stl"),
// then those of the files for machines (".gcode").
std::vector<std::string> FileExtensionWords();
// The machines of --machine: "pen-servo", ...
std::vector<std::string> MachineWords();
std::vector<std::string> InkWords();
std::vector<std::string> LineWeightWords();
// The words of --colour ("distance", "none") and of --palette.
std::vector<std::string> CellColouringWords();
std::vector<std::string> PaletteWords();

// The mazes a worksheet page may hold written out, as WordList writes them.
std::string PerPageChoices(const char* between = ", ", const char* last = " or ", int marked = 0);

// The papers that --page and --poster take.
std::string PaperChoices();

// The styles that --style takes: "hunt-and-kill, backtracker, prim, kruskal or wilson", or
// with between and last "|"; the default is marked " (default)" when marked is true.
std::string StyleChoices(const char* between = ", ", const char* last = " or ",
                         bool marked = false);
