#include "combinations.h"

#include "mazesize.h"
#include "quoted.h"
#include "wording.h"
#include "worksheet.h"

#include <sys/stat.h>

#include <string_view>
#include <vector>

namespace {

using Options = const CommandLineOptions&;

// One rule about which options go together: when it holds, the command line is refused with
// the message, in which "{export}" stands for the name --export gives and "{count}" for the
// count --count gives, both quoted, and the status.
struct Rule {
    bool (*when)(Options);
    std::string message;
    int status = ExitUsage;
};

// Whether the path, less the slashes at its end, names anything.
bool existsWithoutSlashes(const std::string& path) {
    struct stat info {};
    return ::stat(path.substr(0, path.find_last_not_of('/') + 1).c_str(), &info) == 0;
}

bool exports(Options o) {
    return !o.target.path.empty();
}

bool toDirectory(Options o) {
    return o.target.directory;
}

bool toFile(Options o) {
    return o.target.IsFile();
}

// A file name that ends in "/" asks for a directory, which is not there.
bool namesMissingDirectory(Options o) {
    return toFile(o) && o.target.path.back() == '/';
}

bool model(Options o) {
    return o.target.IsFile() && o.target.model;
}

bool fileIs(Options o, PictureFormat format) {
    return o.target.format == format;
}

// The rules, checked from the first: the first that holds refuses the command line, so a rule
// comes after those that say more plainly what is wrong. To add a rule, add a row where it
// belongs: {[](Options o) { return when it holds; }, "what is wrong: what to give", status}.
// A usage mistake (ExitUsage) is followed by " (see gyrelith --help)" when it is shown.
const std::vector<Rule>& rules() {
    static const std::vector<Rule> table = {
        {[](Options o) { return o.count > MAX_WORKSHEET_MAZES && !o.IsJsonLines(); },
         "invalid count {count}: give a whole number from 1 to " + NumberText(MAX_WORKSHEET_MAZES)},
        {[](Options o) { return o.size == 0 && o.rings == 0; },
         "no maze size: give --size N with N from " + NumberText(MIN_SIZE) + " to " +
             NumberText(MAX_SIZE) + ", or --rings R with R from " + NumberText(MIN_CELL_RINGS) +
             " to " + NumberText(MAX_CELL_RINGS)},
        {[](Options o) { return o.size != 0 && o.rings != 0; },
         "--size and --rings both give the maze's size: give one of them"},
        {[](Options o) { return o.jsonPath.empty() && !exports(o); },
         "nothing to write: give --export FILE or --json FILE"},
        {[](Options o) { return (o.IsWorksheet() || o.format) && !exports(o) && !o.IsJsonLines(); },
         "--count, --answers and --format need --export FILE.pdf or --export DIR"},
        {[](Options o) { return (o.IsWorksheet() || o.format) && !o.jsonPath.empty(); },
         "--json writes one maze; it does not go with --count or --answers"},
        {[](Options o) { return o.pixels && !exports(o); },
         "--pixels is for pictures: give --export FILE or --export DIR"},
        {[](Options o) { return (o.ink || o.line) && !exports(o); },
         "--ink and --line are for pictures: give --export FILE or --export DIR"},
        {[](Options o) { return (o.colour || o.palette) && !exports(o); },
         "--colour and --palette are for pictures: give --export FILE or --export DIR"},
        {[](Options o) { return o.palette && o.colour != CellColouring::Distance; },
         "--palette picks the colours of --colour distance: give --colour distance with it"},
        {[](Options o) { return o.HasPageLayout() && !o.IsWorksheet(); },
         "--per-page, --title and --no-name-line lay out a worksheet: give --count or --answers "
         "with --export FILE.pdf"},
        {[](Options o) { return o.plotter && (!exports(o) || o.IsWorksheet()); },
         "--plotter draws one maze: give --export FILE.svg without --count or --answers"},
        {[](Options o) { return o.laser && (!exports(o) || o.IsWorksheet()); },
         "--laser draws one maze: give --export FILE.svg without --count or --answers"},
        {[](Options o) { return o.laser && o.plotter; },
         "--laser and --plotter draw two kinds of SVG file: give one of them"},
        {[](Options o) { return o.laser && o.poster; },
         "--laser draws one SVG file for a laser cutter; it does not go with --poster"},
        {[](Options o) { return o.margin && !o.laser; },
         "--margin is for laser cutting: give --laser with it"},
        {[](Options o) { return o.narrowest && !o.laser; },
         "--narrowest is for laser cutting: give --laser with it"},
        {[](Options o) { return model(o) && o.IsWorksheet(); },
         "a 3D model holds one maze: give --export FILE.stl or FILE.3mf without --count or "
         "--answers"},
        {[](Options o) { return model(o) && o.poster; },
         "--poster prints a PDF of sheets, not a 3D model"},
        {[](Options o) { return model(o) && o.solution; },
         "--solution is drawn in pictures, not in a 3D model"},
        {[](Options o) { return (o.base || o.wallHeight) && !model(o); },
         "--base and --wall-height shape a 3D model: give --export FILE.stl or FILE.3mf"},
        {[](Options o) { return o.diameter && !model(o) && !o.laser; },
         "--diameter sizes a 3D model or a laser's piece: give --export FILE.stl or FILE.3mf, "
         "or --laser"},
        {[](Options o) { return o.poster && (!exports(o) || o.IsWorksheet() || o.plotter); },
         "--poster prints one maze: give --export FILE.pdf without --count, --answers or "
         "--plotter"},
        {[](Options o) { return o.overlap && !o.poster; },
         "--overlap is for posters: give --poster SIZE with it"},
        {[](Options o) { return o.IsWorksheet() && o.solution; },
         "--solution draws one picture; with --count give --answers for the solutions"},

        // --export names a directory: one file a maze.
        {[](Options o) { return toDirectory(o) && o.poster; },
         "--poster prints one maze into a PDF file, not files in a directory"},
        {[](Options o) { return toDirectory(o) && o.plotter; },
         "--plotter writes one maze as an SVG file, not files in a directory"},
        {[](Options o) { return toDirectory(o) && o.laser; },
         "--laser writes one maze as an SVG file, not files in a directory"},
        {[](Options o) { return toDirectory(o) && o.solution; },
         "--solution draws one picture; for a directory use --answers"},
        {[](Options o) { return toDirectory(o) && o.page && o.format != PictureFormat::Pdf; },
         "--page sets the paper of PDF files; give --format pdf with it"},
        {[](Options o) { return toDirectory(o) && o.pixels && o.format == PictureFormat::Svg; },
         "--pixels sets the size of BMP and PNG pictures, not of SVG files"},
        {[](Options o) { return toDirectory(o) && o.pixels && o.format == PictureFormat::Pdf; },
         "--pixels sets the size of BMP and PNG pictures, not of PDF files"},
        {[](Options o) { return toDirectory(o) && o.HasPageLayout(); },
         "--per-page, --title and --no-name-line lay out the pages of a PDF worksheet, not "
         "files in a directory"},

        // --export names a file.
        {[](Options o) { return namesMissingDirectory(o) && existsWithoutSlashes(o.target.path); },
         "cannot write {export}: Not a directory", ExitFailure},
        {[](Options o) { return namesMissingDirectory(o) && !existsWithoutSlashes(o.target.path); },
         "cannot write {export}: No such file or directory", ExitFailure},
        {[](Options o) { return toFile(o) && o.format; },
         "--format is for a directory; for a file its name's extension gives the format"},
        {[](Options o) { return toFile(o) && !o.target.format && !o.target.model; },
         "cannot tell the picture format of {export}: give a name ending in " +
             WordList(FileExtensionWords())},
        {[](Options o) { return toFile(o) && o.IsWorksheet() && !fileIs(o, PictureFormat::Pdf); },
         "several mazes go into a PDF file or a directory, not {export}"},
        {[](Options o) { return toFile(o) && o.poster && !fileIs(o, PictureFormat::Pdf); },
         "--poster prints a PDF of sheets, not {export}"},
        {[](Options o) { return toFile(o) && o.plotter && !fileIs(o, PictureFormat::Svg); },
         "--plotter draws an SVG file for pen plotters and cutters, not {export}"},
        {[](Options o) { return toFile(o) && o.laser && !fileIs(o, PictureFormat::Svg); },
         "--laser draws an SVG file for laser cutters, not {export}"},
        {[](Options o) {
             return toFile(o) && o.page && !o.plotter && !o.laser && !fileIs(o, PictureFormat::Pdf);
         },
         "--page sets the paper of PDF files, not of {export}"},
        {[](Options o) {
             return toFile(o) && o.pixels && !fileIs(o, PictureFormat::Bmp) &&
                    !fileIs(o, PictureFormat::Png);
         },
         "--pixels sets the size of BMP and PNG pictures, not of {export}"},
    };
    return table;
}

} // namespace

std::optional<Refusal> CheckCombinations(const CommandLineOptions& options) {
    for (const Rule& rule : rules()) {
        if (!rule.when(options))
            continue;
        std::string message = rule.message;
        constexpr std::string_view kExport = "{export}";
        if (const auto at = message.find(kExport); at != std::string::npos)
            message.replace(at, kExport.size(), Quoted(options.target.path));
        constexpr std::string_view kCount = "{count}";
        if (const auto at = message.find(kCount); at != std::string::npos)
            message.replace(at, kCount.size(), Quoted(options.countText));
        return Refusal{message, rule.status};
    }
    return std::nullopt;
}
