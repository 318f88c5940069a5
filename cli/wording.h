#pragma once

#include <string>

// Pieces of the texts of --help and of the refusals that come from where the program keeps
// them, so that the two always agree.

// A whole number as written: "12".
std::string NumberText(int n);
// A length in millimetres, with decimals only when it has them: "10", "2.5".
std::string NumberText(double n);

// The mazes a worksheet page may hold written out: "1, 2, 4 or 6", or "1|2|4|6" with between and
// last "|"; the choice marked, if any, is followed by " (default)".
std::string PerPageChoices(const char* between = ", ", const char* last = " or ", int marked = 0);

// The papers that --page and --poster take.
std::string PaperChoices();
