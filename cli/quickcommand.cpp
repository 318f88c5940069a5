#include "quickcommand.h"

#include "atomicfile.h"
#include "bitmappicture.h"
#include "combinations.h"
#include "difficulty.h"
#include "gyrelith_version.h"
#include "maze.h"
#include "mazejson.h"
#include "quoted.h"
#include "standardoutput.h"
#include "svgpicture.h"
#include "usage.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <memory>
#include <ostream>

namespace {

void reportWriteError(const std::string& path, const std::string& error, std::ostream& err) {
    err << "gyrelith: cannot write " << Quoted(path) << ": " << error << '\n';
}

// Whether a file can be written at path, or the refusal that says why not.
std::optional<Refusal> cannotWrite(const std::string& path) {
    std::string error;
    if (CanWriteFile(path, error))
        return std::nullopt;
    return Refusal{"cannot write " + Quoted(path) + ": " + error, ExitFailure};
}

bool writeOutput(const std::string& path, const std::string& bytes, std::ostream& out,
                 std::ostream& err) {
    if (path == "-")
        return WriteStandardOutput(out, bytes, err);
    std::string error;
    if (!WriteWholeFile(path, bytes, error)) {
        reportWriteError(path, error, err);
        return false;
    }
    return true;
}

// The outputs written here: one picture file of one maze, or none (JSON alone).
bool isQuick(const OutputRow* row) {
    return !row || row->byFrontEnd || row->kind == OutputKind::Svg || row->kind == OutputKind::Bmp;
}

// Writes the picture of the row, of the maze of id, to its file.
bool writePicture(const CommandLineOptions& options, const OutputRow& row, const CMaze& maze,
                  const MazeId& id, std::string& error) {
    MazeStyle style = options.Style();
    if (!row.Takes(TakesColours))
        style.distanceColours.reset();
    const SolutionShown shown{true, options.solution ? maze.m_nPathLen - 1 : -1};
    if (row.kind == OutputKind::Bmp)
        return WriteBitmapPicture(options.target.path, maze, shown, style, options.Pixels(), error);
    const std::string svg = MazeSvg(maze, shown, style, "Gyrelith maze " + FormatMazeName(id));
    return WriteWholeFile(options.target.path, svg, error);
}

} // namespace

void ReportRefusal(const Refusal& refusal, std::ostream& err) {
    err << "gyrelith: " << refusal.message;
    if (refusal.status == ExitUsage)
        err << " (see gyrelith --help)";
    err << '\n';
}

int WriteJsonLines(const CommandLineOptions& options, std::uint32_t seed, std::ostream& out,
                   std::ostream& err) {
    constexpr std::size_t kPiece = 1u << 20;
    const bool toStandardOutput = options.jsonPath == "-";
    AtomicFile file;
    std::string error;
    if (!toStandardOutput && !file.Open(options.jsonPath, error)) {
        reportWriteError(options.jsonPath, error, err);
        return ExitFailure;
    }
    const auto writePiece = [&](const std::string& lines) {
        if (toStandardOutput)
            return WriteStandardOutput(out, lines, err);
        if (file.Write(lines.data(), lines.size()))
            return true;
        reportWriteError(options.jsonPath, file.WriteError(), err);
        return false;
    };
    auto maze = std::make_unique<CMaze>();
    std::string lines;
    for (int k = 0; k < options.count; ++k) {
        const MazeId id = options.Selection().Maze(options.Id(seed), k, options.count);
        MakeMaze(*maze, id, true);
        lines += MazeToJsonLine(*maze, id);
        if (lines.size() >= kPiece || k + 1 == options.count) {
            if (!writePiece(lines))
                return ExitFailure;
            lines.clear();
        }
    }
    if (!toStandardOutput && !file.Commit(error)) {
        reportWriteError(options.jsonPath, error, err);
        return ExitFailure;
    }
    return ExitOk;
}

std::optional<int> RunQuickCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                       std::ostream& err) {
    // A reader of standard output that goes away makes a write fail with EPIPE, reported as
    // any other failed write, rather than ending the program silently.
    if (&out == &std::cout)
        std::signal(SIGPIPE, SIG_IGN);
    if (args.empty())
        return WriteStandardOutput(out, UsageText(), err) ? ExitOk : ExitFailure;
    Refusal refusal;
    const auto options = ParseCommandLine(args, refusal);
    if (!options) {
        ReportRefusal(refusal, err);
        return refusal.status;
    }
    if (options->help)
        return WriteStandardOutput(out, UsageText(), err) ? ExitOk : ExitFailure;
    if (options->version)
        return WriteStandardOutput(out, "Gyrelith " GYRELITH_VERSION "\n", err) ? ExitOk
                                                                                : ExitFailure;
    const OutputRow* row = OutputRowFor(*options);
    if (!isQuick(row))
        return std::nullopt;
    if (row && row->byFrontEnd)
        row = nullptr;

    // Without --seed every run makes its own maze; the seed is told on a terminal, so that a
    // maze worth keeping can be made again (the files but the bitmap carry it too).
    const int candidates = options->Selection().Searches() ? DIFFICULTY_CANDIDATES : 1;
    const std::uint32_t seed =
        options->seed ? *options->seed : EntropySeed(std::max(options->count, 1) * candidates);
    std::unique_ptr<CMaze> maze;
    MazeId id = options->Id(seed);
    if ((!options->jsonPath.empty() && !options->IsJsonLines()) || row) {
        // The one maze chosen by its difficulty goes by its own seed.
        id = options->Id(options->Selection().Maze(id, 0, 1).seed);
        maze = std::make_unique<CMaze>();
        MakeMaze(*maze, id, !options->jsonPath.empty() || options->solution);
    }
    // Whether the files can be written, before anything is.
    for (const std::string* path : {&options->jsonPath, &options->target.path}) {
        if (path->empty() || *path == "-" || (path == &options->target.path && !row))
            continue;
        if (auto refused = cannotWrite(*path)) {
            err << "gyrelith: " << refused->message << '\n';
            return refused->status;
        }
    }
    if (!options->seed && &err == &std::cerr && isatty(STDERR_FILENO))
        err << "seed " << seed << '\n';

    if (options->IsJsonLines())
        return WriteJsonLines(*options, seed, out, err);
    std::vector<std::string> written;
    if (!options->jsonPath.empty()) {
        // --style, --braid and --difficulty ask for the maze described, whatever their values.
        const bool described = options->style || options->braid || options->difficulty;
        if (!writeOutput(options->jsonPath, MazeToJson(*maze, id, described), out, err))
            return ExitFailure;
        written.push_back(options->jsonPath == "-" ? "the JSON on standard output"
                                                   : Quoted(options->jsonPath));
    }
    if (!row)
        return ExitOk;
    std::string error;
    if (writePicture(*options, *row, *maze, id, error))
        return ExitOk;
    err << "gyrelith: cannot write " << Quoted(options->target.path) << ": " << error;
    if (!written.empty()) {
        err << " (already written: ";
        for (std::size_t i = 0; i < written.size(); ++i)
            err << (i == 0 ? "" : i + 1 == written.size() ? " and " : ", ") << written[i];
        err << ')';
    }
    err << '\n';
    return ExitFailure;
}
