#pragma once

#include "mazedrawing.h"
#include "mazestyle.h"

#include "mazesize.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Exit statuses of the headless command line.
enum ExitStatus : int { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

struct CommandLineOptions {
    bool help = false;
    bool version = false;
    int size = 0;   // 0 when not given
    int rings = 0;  // rings of cells (--rings); 0 when not given
    int pixels = 0; // side of bitmap and PNG pictures (--pixels); 0 when not given
    std::optional<std::uint32_t> seed;
    std::string jsonPath;
    std::string exportPath;
    bool solution = false;
    std::string page; // a paper name (PaperNamed) in lower case, or empty for the locale's paper
    int count = 0;    // 0 when not given
    bool answers = false;
    std::string format; // "bmp", "png", "svg", "pdf", or empty

    std::optional<Ink> ink;
    std::optional<LineWeight> line;
    int perPage = 0; // 0 when not given
    std::optional<std::string> title;
    bool noNameLine = false;
    bool plotter = false;          // an SVG drawing for pen plotters and cutters
    std::string poster;            // the poster's paper name (PaperNamed) in lower case, or empty
    std::optional<double> overlap; // millimetres of overlap between a poster's sheets

    // The rings of cells of every maze: --rings, or those of --size.
    int Rings() const { return rings > 0 ? rings : RingsOfSize(size); }
    // The side of bitmap and PNG pictures: --pixels, or one pixel a unit of the classic square.
    int Pixels() const { return pixels > 0 ? pixels : CLASSIC_SIDE; }

    // Several mazes (--count or --answers): a PDF worksheet or files in a directory.
    bool IsWorksheet() const { return count > 0 || answers; }
    // Options that only a PDF worksheet's pages use.
    bool HasPageLayout() const { return perPage > 0 || title || noNameLine; }
    // The pens of every picture: --ink and --line, colour and normal when not given.
    MazeStyle Style() const {
        return {ink.value_or(Ink::Colour), line.value_or(LineWeight::Normal)};
    }
};

// Parses the arguments after the program name. On a mistake returns nothing and sets error
// to one line that says what is wrong.
std::optional<CommandLineOptions> ParseCommandLine(const std::vector<std::string>& args,
                                                   std::string& error);

// True when the arguments ask for the command line rather than the window.
bool WantsCommandLine(const std::vector<std::string>& args);

// The arguments less the options that Qt reads for the window (-style Fusion, -platform,
// -display, -reverse and the like) and their values.
std::vector<std::string> WithoutWindowSystemOptions(const std::vector<std::string>& args);

std::string UsageText();
