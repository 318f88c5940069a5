#include "commandline.h"

#include "commandplan.h"
#include "headlessapp.h"
#include "maze.h"
#include "mazejson.h"
#include "progressline.h"
#include "quickcommand.h"
#include "quoted.h"
#include "savefile.h"
#include "standardoutput.h"
#include "worksheet.h"

#include <QIODevice>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

bool writeOutput(const std::string& path, const QByteArray& bytes, std::ostream& out,
                 std::ostream& err) {
    if (path == "-")
        return WriteStandardOutput(out, bytes.constData(), static_cast<std::size_t>(bytes.size()),
                                   err);
    QString error;
    if (!WriteFileAtomically(nativePath(path), bytes, error)) {
        reportWriteError(nativePath(path), error, err);
        return false;
    }
    return true;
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
    const ExportResult result = plan.writer->write(job);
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

} // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // What needs no library runs as the program's executable runs it itself; that includes
    // every refusal of the options and --help.
    if (const std::optional<int> status = RunQuickCommandLine(args, out, err))
        return *status;
    Refusal refusal;
    const auto options = ParseCommandLine(args, refusal);
    if (!options) {
        ReportRefusal(refusal, err);
        return refusal.status;
    }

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
        return WriteJsonLines(*options, seed, out, err);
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
