#include "combinations.h"

#include "mazesize.h"
#include "quoted.h"
#include "sheetlayout.h"
#include "wording.h"
#include "worksheet.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

namespace {

using Options = const CommandLineOptions&;

// Whether the path, less the slashes at its end, names anything.
bool existsWithoutSlashes(const std::string& path) {
    struct stat info {};
    return ::stat(path.substr(0, path.find_last_not_of('/') + 1).c_str(), &info) == 0;
}

bool exports(Options o) {
    return !o.target.path.empty();
}

// A count that is not a whole number from 1 on (-1) asks for several mazes all the same.
bool several(Options o) {
    return o.count != 0 || o.answers;
}

// Whether the options ask for the row by its own option (--poster, --plotter, --laser).
bool asksFor(Options o, const OutputRow& row) {
    const std::string_view option = row.option ? row.option : "";
    return (option == "--poster" && o.poster) || (option == "--plotter" && o.plotter) ||
           (option == "--laser" && o.laser) || (option == "--book" && o.book);
}

// The options given that ask for a kind of output, each once, in the order of the rows.
std::vector<std::string_view> askingOptions(Options o) {
    std::vector<std::string_view> options;
    for (const OutputRow& row : OutputRows()) {
        if (asksFor(o, row) &&
            std::find(options.begin(), options.end(), row.option) == options.end())
            options.emplace_back(row.option);
    }
    return options;
}

// The rows that an option asks for, in their order.
std::vector<const OutputRow*> rowsOfOption(std::string_view option) {
    std::vector<const OutputRow*> rows;
    for (const OutputRow& row : OutputRows()) {
        if (row.option && option == row.option)
            rows.push_back(&row);
    }
    return rows;
}

// Whether --export names a file of the row's format.
bool isFileOf(Options o, const OutputRow& row) {
    return o.target.IsFile() && ((row.picture && o.target.format == row.picture) ||
                                 (row.machine && o.target.machine == row.machine));
}

// The row that the first option asking for one picks: the one whose files --export names, or
// else its first.
const OutputRow* askedRow(Options o) {
    const std::vector<std::string_view> options = askingOptions(o);
    if (options.empty())
        return nullptr;
    const std::vector<const OutputRow*> rows = rowsOfOption(options.front());
    for (const OutputRow* row : rows) {
        if (isFileOf(o, *row))
            return row;
    }
    return rows.front();
}

// The row of a picture format alone: one maze, in the file of that format.
const OutputRow& plainRow(PictureFormat format) {
    for (const OutputRow& row : OutputRows()) {
        if (row.picture == format && !row.option && !row.Takes(TakesSeveral))
            return row;
    }
    return OutputRows().front();
}

// The row that a file's name alone gives.
// Whether path ends in ".extension", in any case.
bool endsInExtension(const std::string& path, const char* extension) {
    const std::size_t n = std::strlen(extension);
    if (path.size() <= n + 1 || path[path.size() - n - 1] != '.')
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = path[path.size() - n + i];
        if (std::tolower(static_cast<unsigned char>(c)) != extension[i])
            return false;
    }
    return true;
}

// The row that writes one maze into a file named as o's: a picture or model by its format, any
// other kind (one with neither, asked for by no option of its own) by its extension.
const OutputRow* rowOfFile(Options o) {
    if (!o.target.IsFile())
        return nullptr;
    for (const OutputRow& row : OutputRows()) {
        if (o.target.machine && row.machine == o.target.machine)
            return &row;
        const bool picture = o.target.format && row.picture == o.target.format;
        const bool model = o.target.model && row.model == o.target.model;
        if ((picture && &row == &plainRow(*o.target.format)) || model)
            return &row;
    }
    for (const OutputRow& row : OutputRows()) {
        if (row.ByExtension() && endsInExtension(o.target.path, row.extension))
            return &row;
    }
    return nullptr;
}

// What the output takes: a directory also takes what its files' format does.
bool takes(Options o, const OutputRow& row, OutputTakes what) {
    // A model in parts carries the solution as a part of its own.
    if (what == TakesSolution && o.parts && row.Takes(TakesParts))
        return true;
    if (row.kind == OutputKind::Directory && o.target.format &&
        plainRow(*o.target.format).Takes(what) && (what == TakesPage || what == TakesPixels))
        return true;
    return row.Takes(what);
}

// The output named in a refusal: "'maze.png'", "the plotter drawing 'maze.svg'", "the SVG
// pictures in the directory 'out'", "the JSON that --json writes".
std::string named(Options o, const OutputRow& row) {
    if (row.byFrontEnd)
        return std::string("the ") + row.name + " that --json writes";
    const std::string path = Quoted(o.target.path);
    if (row.kind == OutputKind::Directory)
        return std::string("the ") + plainRow(*o.target.format).noun + " in the directory " + path;
    if (!row.option && row.kind != OutputKind::Worksheet)
        return path;
    return std::string("the ") + row.name + " " + path;
}

// The outputs that take what, for a refusal: their names when they are few, "the files that
// --export writes" when they are all of those, and otherwise many.
std::string outputsTaking(OutputTakes what, const char* many) {
    std::vector<std::string> nouns;
    bool everyFile = true;
    for (const OutputRow& row : OutputRows()) {
        if (row.Takes(what) && (nouns.empty() || nouns.back() != row.noun))
            nouns.emplace_back(row.noun);
        else if (!row.byFrontEnd)
            everyFile = false;
    }
    if (nouns.size() <= 6)
        return WordList(nouns, ", ", " and ");
    return everyFile ? "the files that --export writes" : many;
}

// One option, or a group of them, that only some outputs take: when it is given to an output
// that does not take it, the command line is refused with "OPTIONS VERB OUTPUTS, not PREP
// OUTPUT", where OUTPUTS are the rows that take it.
struct OptionUse {
    bool (*given)(Options);
    const char* options;
    OutputTakes what;
    const char* verb;
    const char* preposition;
    const char* many = ""; // OUTPUTS when too many rows take it to list them
    // The whole refusal after OPTIONS instead when nothing is exported, for what only the files
    // of --export take.
    const char* fixed = nullptr;
};

constexpr const char* kPenOutputs = "pictures, PDF files, laser files, plotter drawings and models";
constexpr const char* kPageOutputs =
    "PDF pages, worksheets and posters, and plotter and laser files";

// In the order they are checked: the first that an output does not take refuses it.
const std::vector<OptionUse>& optionUses() {
    static const std::vector<OptionUse> table = {
        {[](Options o) { return o.count > 0; }, "--count", TakesSeveral,
         "makes several mazes, which go into", "into"},
        {[](Options o) { return o.answers; }, "--answers", TakesAnswers,
         "adds the solutions of several mazes to", "to"},
        {[](Options o) { return o.format.has_value(); }, "--format", TakesFormat,
         "gives the format of the files of", "of"},
        {[](Options o) { return o.HasPageLayout(); }, "--per-page, --title and --no-name-line",
         TakesLayout, "lay out the pages of", "of"},
        {[](Options o) { return o.solution; }, "--solution", TakesSolution, "draws the solution in",
         "in", "pictures of one maze"},
        {[](Options o) { return o.pixels > 0; }, "--pixels", TakesPixels, "sets the size of", "of"},
        {[](Options o) { return o.page.has_value(); }, "--page", TakesPage, "sets the paper of",
         "of", kPageOutputs},
        {[](Options o) { return o.overlap.has_value(); }, "--overlap", TakesPoster,
         "sets the overlap of the sheets of", "of"},
        {[](Options o) { return o.margin.has_value(); }, "--margin", TakesMargin,
         "sets the margin round", "round"},
        {[](Options o) { return o.narrowest.has_value(); }, "--narrowest", TakesMargin,
         "sets the narrowest wall or passage of", "of"},
        {[](Options o) { return o.diameter.has_value(); }, "--diameter", TakesDiameter, "sizes",
         ""},
        {[](Options o) { return o.base || o.wallHeight; }, "--base and --wall-height",
         TakesModelSize, "shape", ""},
        {[](Options o) { return o.hole.has_value(); }, "--hole", TakesModelSize,
         "makes a hole for a key ring in", "in"},
        {[](Options o) { return o.parts; }, "--parts", TakesParts, "makes parts of", "of"},
        {[](Options o) { return o.wall.has_value(); }, "--wall", TakesWall,
         "sets the walls' width of", "of"},
        {[](Options o) { return o.animate.has_value(); }, "--animate", TakesAnimation,
         "shows the carving or the solving in", "in"},
        {[](Options o) { return o.machine || !o.machineFile.empty(); },
         "--machine and --machine-file", TakesMachine, "set the machine of", "of"},
        {[](Options o) { return o.ink || o.line; }, "--ink and --line", TakesPens,
         "set the pens of", "of", kPenOutputs,
         "are for pictures: give --export FILE or --export DIR"},
        {[](Options o) { return o.colour || o.palette; }, "--colour and --palette", TakesPens,
         "colour", "", kPenOutputs, "are for pictures: give --export FILE or --export DIR"},
    };
    return table;
}

// Advice after a refusal of use for row: the option that asks for the outputs that take it,
// when one option asks for them all, or the answers for an output of several mazes refused
// the solution.
std::string adviceFor(const OptionUse& use, const OutputRow& row) {
    const OutputRow* only = nullptr;
    int rows = 0;
    for (const OutputRow& row : OutputRows()) {
        if (row.Takes(use.what)) {
            only = &row;
            ++rows;
        }
    }
    // The rows that take it may all be asked for by one option.
    for (const OutputRow& taking : OutputRows()) {
        if (taking.Takes(use.what) &&
            (!taking.option || !only->option || std::string_view(taking.option) != only->option))
            rows = 0;
    }
    if (rows > 0)
        return std::string("; give ") + only->option + " with it";
    if (use.what == TakesSolution && row.Takes(TakesAnswers))
        return "; for several mazes give --answers";
    if (use.what == TakesSolution && row.Takes(TakesParts))
        return "; with --parts a 3D model carries it as a part of its own";
    return {};
}

std::optional<Refusal> refuse(std::string message, int status = ExitUsage) {
    return Refusal{std::move(message), status};
}

} // namespace

const OutputRow* OutputRowFor(const CommandLineOptions& o) {
    if (!exports(o)) {
        if (o.jsonPath.empty())
            return nullptr;
        return &OutputRowOf(o.count != 0 ? OutputKind::JsonLines : OutputKind::Json);
    }
    if (o.target.directory)
        return &OutputRowOf(OutputKind::Directory);
    if (const OutputRow* asked = askedRow(o))
        return asked;
    if (several(o))
        return &OutputRowOf(OutputKind::Worksheet);
    return rowOfFile(o);
}

std::optional<Refusal> CheckCombinations(const CommandLineOptions& o) {
    const OutputRow* row = OutputRowFor(o);
    const bool jsonLines = row && row->kind == OutputKind::JsonLines;
    const int maxCount = jsonLines ? MAX_JSON_MAZES : MAX_WORKSHEET_MAZES;
    if (o.count < 0 || o.count > maxCount)
        return refuse("invalid count " + Quoted(o.countText) + ": give a whole number from 1 to " +
                      NumberText(maxCount));
    if (o.size == 0 && o.rings == 0)
        return refuse("no maze size: give --size N with N from " + NumberText(MIN_SIZE) + " to " +
                      NumberText(MAX_SIZE) + ", or --rings R with R from " +
                      NumberText(MIN_CELL_RINGS) + " to " + NumberText(MAX_CELL_RINGS));
    if (o.size != 0 && o.rings != 0)
        return refuse("--size and --rings both give the maze's size: give one of them");
    if (o.entrances && o.route == Route::Across)
        return refuse("--entrances is for the routes out and in: a route across has two gaps");
    if (o.entrances.value_or(1) > 1 && o.Rings() < MIN_CELL_RINGS_FOR_ENTRANCES)
        return refuse("--entrances " + std::to_string(*o.entrances) + " needs at least " +
                      NumberText(MIN_CELL_RINGS_FOR_ENTRANCES) + " rings of cells");
    if (!row && !exports(o))
        return refuse("nothing to write: give --export FILE or --json FILE");

    // What --export names, against the output asked for.
    if (o.target.IsFile() && o.target.path.back() == '/')
        return refuse("cannot write " + Quoted(o.target.path) + ": " +
                          (existsWithoutSlashes(o.target.path) ? "Not a directory"
                                                               : "No such file or directory"),
                      ExitFailure);
    if (const auto asking = askingOptions(o); asking.size() > 1)
        return refuse(std::string(asking[0]) + " and " + std::string(asking[1]) +
                      " write two kinds of output: give one of them");
    if (const OutputRow* asked = askedRow(o); asked && !isFileOf(o, *asked)) {
        // "--laser writes laser drawings as .svg files, laser G-code files as .gcode files ..."
        std::vector<std::string> kinds;
        for (const OutputRow* row : rowsOfOption(asked->option)) {
            const std::string kind = std::string(row->noun) + " as ." + row->extension + " files";
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
                kinds.push_back(kind);
        }
        const std::string wanted =
            std::string(asked->option) + " writes " + WordList(kinds, ", ", " and ");
        if (!exports(o))
            return refuse(wanted + ": give --export FILE." + asked->extension);
        if (o.target.directory)
            return refuse(wanted + ", not files in a directory");
        return refuse(wanted + ", not " + Quoted(o.target.path));
    }
    if (o.target.IsFile() && !o.target.format && !o.target.model && !rowOfFile(o))
        return refuse("cannot tell the picture format of " + Quoted(o.target.path) +
                      ": give a name ending in " + WordList(FileExtensionWords()));
    if (row && row->kind == OutputKind::Worksheet && o.target.format != PictureFormat::Pdf)
        return refuse("several mazes go into a PDF file or a directory, not " +
                      Quoted(o.target.path));

    if (!o.jsonPath.empty() && row && !row->byFrontEnd && !row->Takes(TakesJson))
        return refuse("--json writes one maze; it does not go with " + named(o, *row));
    for (const OptionUse& use : optionUses()) {
        if (!row || !use.given(o) || takes(o, *row, use.what))
            continue;
        if (use.fixed && !exports(o))
            return refuse(std::string(use.options) + " " + use.fixed);
        return refuse(std::string(use.options) + " " + use.verb + " " +
                      outputsTaking(use.what, use.many) + ", not " + use.preposition +
                      (*use.preposition ? " " : "") + named(o, *row) + adviceFor(use, *row));
    }
    if (o.wall && o.line)
        return refuse("--wall and --line both give the walls' width: give one of them");
    if (o.wall && row && row->kind == OutputKind::Laser && o.laser != LaserCut::Outline)
        return refuse("--wall sets the width of the walls that --laser outline cuts out; "
                      "--laser score scores them as lines");
    const bool book = row && row->kind == OutputKind::Book;
    if (book && o.count == 0)
        return refuse("--book makes a book of several mazes: give --count N");
    if (o.bleed && !book)
        return refuse("--bleed adds bleed to the pages of a book: give --book");
    if (o.author && !book)
        return refuse("--author names the author on the title page of a book: give --book");
    if (o.perPage > 0 && book && !IsBookAnswersPerPage(o.perPage))
        return refuse("invalid per-page " + Quoted(std::to_string(o.perPage)) +
                      " for a book's solutions: give 4, 6 or 9");
    if (o.perPage > 0 && !book && !IsMazesPerPage(o.perPage))
        return refuse("invalid per-page " + Quoted(std::to_string(o.perPage)) + ": give " +
                      PerPageChoices());
    if (o.ramp && o.difficulty)
        return refuse("--difficulty and --ramp both choose how hard the mazes are: give one of "
                      "them");
    if (o.ramp && !o.IsWorksheet())
        return refuse("--ramp orders the mazes of a worksheet from easy to hard: give --count N "
                      "and --export FILE.pdf or --export DIR");
    if (o.palette && o.colour != CellColouring::Distance)
        return refuse(
            "--palette picks the colours of --colour distance: give --colour distance with it");
    return std::nullopt;
}
