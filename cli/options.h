#pragma once

#include "animation.h"
#include "carving.h"
#include "difficulty.h"
#include "lasersvg.h"
#include "machineformat.h"
#include "machineprofile.h"
#include "mazedrawing.h"
#include "mazename.h"
#include "mazesize.h"
#include "mazestyle.h"
#include "modelfile.h"
#include "paper.h"
#include "picture.h"
#include "stylewords.h"
#include "windowoptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The sides that BMP and PNG pictures may have, in pixels (--pixels).
constexpr int MIN_PIXELS = 16;
constexpr int MAX_PIXELS = 10000;

// The most mazes --count writes as JSON Lines (--json without --export).
constexpr int MAX_JSON_MAZES = 1000000;

// Exit statuses of the headless command line.
enum ExitStatus : int { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

// What --export names, looked at once: an existing directory gets one file a maze in format
// (--format, BMP when not given); anything else is one file in the format its name's extension
// names, none when it names none.
struct ExportTarget {
    std::string path; // as given, empty without --export
    bool directory = false;
    std::optional<PictureFormat> format;
    std::optional<ModelFormat> model;     // a file named .stl or .3mf: a printable model
    std::optional<MachineFormat> machine; // a file named .gcode, .nc or .dxf

    bool IsFile() const { return !path.empty() && !directory; }
};

struct CommandLineOptions {
    bool help = false;
    bool version = false;
    int size = 0;   // 0 when not given
    int rings = 0;  // rings of cells (--rings); 0 when not given
    int pixels = 0; // side of bitmap and PNG pictures (--pixels); 0 when not given
    std::optional<std::uint32_t> seed;
    std::string jsonPath;
    ExportTarget target; // --export
    bool solution = false;
    std::optional<Paper> page; // the paper of PDF pages and plotter drawings, the laser's bed
    int count = 0;             // 0 when not given, -1 when refused (see CheckCombinations)
    std::string countText;     // --count as given
    bool answers = false;
    std::optional<PictureFormat> format; // of the files in a directory (--format)

    std::optional<Ink> ink;
    std::optional<LineWeight> line;
    std::optional<CellColouring> colour; // --colour (or --color)
    std::optional<Palette> palette;      // the map of --colour distance (--palette)
    int perPage = 0;                     // 0 when not given
    std::optional<std::string> title;
    bool noNameLine = false;
    bool plotter = false;             // an SVG drawing for pen plotters and cutters
    std::optional<Paper> poster;      // the poster's size (--poster)
    std::optional<double> overlap;    // millimetres of overlap between a poster's sheets
    std::optional<Carving> style;     // how the mazes are carved (--style)
    std::optional<int> braid;         // the share of dead ends opened (--braid)
    std::optional<Route> route;       // where the route begins and ends (--route)
    std::optional<ExitPlace> exit;    // where its gap lies (--exit)
    std::optional<int> entrances;     // gaps in the outer wall (--entrances)
    std::optional<LaserCut> laser;    // an SVG file for laser cutters (--laser [score|outline])
    std::optional<double> margin;     // millimetres from the maze to the laser's cut circle
    std::optional<double> narrowest;  // the narrowest wall or passage of a laser file, mm
    std::optional<double> diameter;   // of a printed model or a laser's piece, mm (--diameter)
    std::optional<double> base;       // of a printed model's disc, millimetres (--base)
    std::optional<double> wallHeight; // of a printed model's walls, millimetres (--wall-height)
    std::optional<double> wall;       // the walls' width of a model or laser file, mm (--wall)
    std::optional<double> hole;       // a key ring's hole through a model's rim, mm (--hole)
    bool parts = false;               // a model in parts to print in several colours
    std::optional<Animation> animate; // what an animation shows (--animate)
    std::optional<DifficultyLevel> difficulty; // how hard each maze is (--difficulty)
    bool ramp = false;                 // a worksheet's mazes ordered from easy to hard (--ramp)
    std::optional<Machine> machine;    // the machine that G-code drives (--machine)
    std::string machineFile;           // a file of settings for it (--machine-file)
    bool book = false;                 // several mazes as a book to print on demand (--book)
    std::optional<std::string> author; // under a book's title (--author)
    bool bleed = false;                // a book's pages with bleed (--bleed)

    // The rings of cells of every maze: --rings, or those of --size.
    int Rings() const { return rings > 0 ? rings : RingsOfSize(size); }
    // The side of bitmap and PNG pictures: --pixels, or one pixel a unit of the classic square.
    int Pixels() const { return pixels > 0 ? pixels : CLASSIC_SIDE; }

    // The shape of a printed model: --diameter, --base, --wall-height or their defaults, and
    // --wall and --hole.
    ModelSize Model() const {
        ModelSize size;
        size.diameter = diameter.value_or(size.diameter);
        size.base = base.value_or(size.base);
        size.wallHeight = wallHeight.value_or(size.wallHeight);
        size.wall = wall;
        size.hole = hole;
        return size;
    }

    // The maze of that seed: of Rings(), carved, braided and with its route as --style,
    // --braid, --route, --exit and --entrances say.
    MazeId Id(std::uint32_t seed) const {
        return {Rings(),
                seed,
                style.value_or(Carving::HuntAndKill),
                braid.value_or(0),
                route.value_or(Route::Out),
                exit.value_or(ExitPlace::Top),
                entrances.value_or(1)};
    }

    // How each maze is chosen among the seeds from the first on: --difficulty and --ramp.
    MazeSelection Selection() const { return {difficulty.value_or(DifficultyLevel::Any), ramp}; }

    // Several mazes as JSON Lines: --count with --json, without --export, --answers or
    // --format.
    bool IsJsonLines() const {
        return count > 0 && !jsonPath.empty() && target.path.empty() && !answers && !format;
    }
    // Several mazes (--count or --answers): a PDF worksheet or files in a directory.
    bool IsWorksheet() const { return (count > 0 || answers) && !IsJsonLines(); }
    // Options that only a PDF worksheet's pages use.
    bool HasPageLayout() const { return perPage > 0 || title || noNameLine; }
    // The pens of every picture: --ink and --line, colour and normal when not given, and
    // with --colour distance the cells' map, --palette or the first.
    MazeStyle Style() const {
        std::optional<Palette> colours;
        if (colour == CellColouring::Distance)
            colours = palette.value_or(PALETTE_WORDS[0].palette);
        return {ink.value_or(Ink::Colour), line.value_or(LineWeight::Normal), colours};
    }
};

// What --export names: looks whether path is an existing directory, for the files of which
// format (BMP when not given) is taken, or else takes the format of the file from its name.
ExportTarget ExportTargetNamed(const std::string& path, std::optional<PictureFormat> format);

// A command line that is refused: one line that says why, and the exit status.
struct Refusal {
    std::string message;
    int status = ExitUsage;
};

// Parses the arguments after the program name into typed values and checks which of them go
// together (CheckCombinations). On a mistake returns nothing and sets refusal.
std::optional<CommandLineOptions> ParseCommandLine(const std::vector<std::string>& args,
                                                   Refusal& refusal);
