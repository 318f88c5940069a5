#include "commandline.h"

#include "commandplan.h"
#include "gyrelith_version.h"
#include "headlessapp.h"
#include "maze.h"
#include "mazejson.h"
#include "progressline.h"
#include "quoted.h"
#include "savefile.h"
#include "usage.h"
#include "worksheet.h"

#include <QIODevice>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// File names stay the bytes they were given, whatever their encoding.
FilePath nativePath(const std::string& path) {
    return FilePath::FromNative(QByteArray::fromStdString(path));
}

void reportWriteError(const FilePath& path, const QString& error, std::ostream& err) {
    err << "gyrelith: cannot write " << Quoted(path.Native().toStdString()) << ": "
        << error.toStdString() << '\n';
}

// Writes to standard output, or to out when it is another stream. A failed write or flush
// (a closed descriptor, a full device, a reader that went away) says why on err.
bool writeStandardOutput(std::ostream& out, const char* data, std::size_t count,
                         std::ostream& err) {
    if (&out != &std::cout) {
        out.write(data, static_cast<std::streamsize>(count));
        out.flush();
        if (!out)
            err << "gyrelith: cannot write to standard output\n";
        return bool(out);
    }
    std::cout.flush();
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(STDOUT_FILENO, data + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            err << "gyrelith: cannot write to standard output: "
                << std::strerror(n < 0 ? errno : ENOSPC) << '\n';
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeStandardOutput(std::ostream& out, const std::string& text, std::ostream& err) {
    return writeStandardOutput(out, text.data(), text.size(), err);
}

bool writeOutput(const std::string& path, const QByteArray& bytes, std::ostream& out,
                 std::ostream& err) {
    if (path == "-")
        return writeStandardOutput(out, bytes.constData(), static_cast<std::size_t>(bytes.size()),
                                   err);
    QString error;
    if (!WriteFileAtomically(nativePath(path), bytes, error)) {
        reportWriteError(nativePath(path), error, err);
        return false;
    }
    return true;
}

void reportRefusal(const Refusal& refusal, std::ostream& err) {
    err << "gyrelith: " << refusal.message;
    if (refusal.status == ExitUsage)
        err << " (see gyrelith --help)";
    err << '\n';
}

// " (already written: 'maze.json' and 3 files in 'out')", or nothing when written is empty.
std::string alreadyWritten(const std::vector<std::string>& written) {
    if (written.empty())
        return {};
    std::string list;
    for (std::size_t i = 0; i < written.size(); ++i)
        list += (i == 0 ? "" : i + 1 == written.size() ? " and " : ", ") + written[i];
    return " (already written: " + list + ")";
}

// Writes the output that the plan's row stands for, with a progress line for several mazes.
// On failure says which file could not be written and which were written before.
int writeExport(const CommandPlan& plan, std::vector<std::string> written, std::ostream& err) {
    OutputJob job = plan.job;
    std::optional<ProgressLine> progress;
    int done = 0;
    if (plan.row->Takes(TakesSeveral)) {
        const bool book = plan.row->kind == OutputKind::Book;
        const bool pages = plan.row->kind == OutputKind::Worksheet || book;
        const int total = book    ? BookPageCount({job.several, job.author, job.bleed})
                          : pages ? WorksheetPageCount(job.several)
                                  : (job.several.answers ? 2 : 1) * job.several.count;
        progress.emplace(err, pages ? "page" : "file", total);
        job.progress = [&progress, &done](int finished, int) {
            progress->Update(finished);
            done = finished;
            return true;
        };
    }
    // Text on PDF pages needs fonts.
    std::optional<FontsForHeadlessRun> fonts;
    if (job.output.format == PictureFormat::Pdf)
        fonts.emplace();
    const ExportResult result = plan.row->write(job);
    if (result.ok)
        return ExitOk;
    if (plan.row->kind == OutputKind::Directory && done > 0)
        written.push_back(std::to_string(done) + (done == 1 ? " file in " : " files in ") +
                          Quoted(job.path.Native().toStdString()));
    progress.reset();
    err << "gyrelith: cannot write " << Quoted(result.path.Native().toStdString()) << ": "
        << result.error.toStdString() << alreadyWritten(written) << '\n';
    return ExitFailure;
}

// Writes --count mazes from seed on as JSON Lines, one maze a line, to --json, as they are
// made, so that memory holds one maze and about a megabyte of lines however many there are.
// A file is written whole or not at all: the lines go into its temporary file, which takes
// the file's place only when the last line is in; standard output takes them as they come.
int writeJsonLines(const CommandLineOptions& options, std::uint32_t seed, std::ostream& out,
                   std::ostream& err) {
    constexpr std::size_t kPiece = 1u << 20;
    const bool toStandardOutput = options.jsonPath == "-";
    const FilePath path = nativePath(options.jsonPath);
    SaveFile file;
    QString error;
    if (!toStandardOutput && !file.Open(path, error)) {
        reportWriteError(path, error, err);
        return ExitFailure;
    }
    const auto writePiece = [&](const std::string& lines) {
        if (toStandardOutput)
            return writeStandardOutput(out, lines, err);
        if (WriteAll(file.Device(), lines.data(), static_cast<qint64>(lines.size())))
            return true;
        reportWriteError(path, file.Device().errorString(), err);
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
        reportWriteError(path, error, err);
        return ExitFailure;
    }
    return ExitOk;
}

} // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // A reader of standard output that goes away makes a write fail with EPIPE, reported as
    // any other failed write, rather than ending the program silently.
    if (&out == &std::cout)
        std::signal(SIGPIPE, SIG_IGN);
    if (args.empty())
        return writeStandardOutput(out, UsageText(), err) ? ExitOk : ExitFailure;
    Refusal refusal;
    const auto options = ParseCommandLine(args, refusal);
    if (!options) {
        reportRefusal(refusal, err);
        return refusal.status;
    }
    if (options->help)
        return writeStandardOutput(out, UsageText(), err) ? ExitOk : ExitFailure;
    if (options->version)
        return writeStandardOutput(out, "Gyrelith " GYRELITH_VERSION "\n", err) ? ExitOk
                                                                                : ExitFailure;

    // Without --seed every run makes its own maze; the seed is told on a terminal, so that a
    // maze worth keeping can be made again (the files but the bitmap carry it too).
    const int candidates = options->Selection().Searches() ? DIFFICULTY_CANDIDATES : 1;
    const std::uint32_t seed =
        options->seed ? *options->seed : EntropySeed(std::max(options->count, 1) * candidates);
    // Everything that can refuse the command line runs here, before anything is written.
    // Its refusals speak of the maze, not of how the options are used: they point to no help.
    auto plan = PlanCommandLine(*options, seed, refusal);
    if (!plan) {
        err << "gyrelith: " << refusal.message << '\n';
        return refusal.status;
    }
    if (!options->seed && &err == &std::cerr && isatty(STDERR_FILENO))
        err << "seed " << seed << '\n';
    for (const std::string& note : plan->notes)
        err << note << '\n';

    if (options->IsJsonLines())
        return writeJsonLines(*options, seed, out, err);
    std::vector<std::string> written;
    if (!options->jsonPath.empty()) {
        // --style, --braid, --difficulty and the route's options ask for the maze described,
        // whatever their values.
        const bool described = options->style || options->braid || options->difficulty ||
                               options->route || options->exit || options->entrances;
        if (!writeOutput(options->jsonPath,
                         QByteArray::fromStdString(
                             MazeToJson(*plan->maze, options->Id(plan->seed), described)),
                         out, err))
            return ExitFailure;
        written.push_back(options->jsonPath == "-" ? "the JSON on standard output"
                                                   : Quoted(options->jsonPath));
    }
    if (plan->row)
        return writeExport(*plan, std::move(written), err);
    return ExitOk;
}
