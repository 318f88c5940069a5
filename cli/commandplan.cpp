#include "commandplan.h"

#include "combinations.h"
#include "quoted.h"
#include "reproduciblepdf.h"
#include "worksheet.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// File names stay the bytes they were given, whatever their encoding.
FilePath nativePath(const std::string& path) {
    return FilePath::FromNative(QByteArray::fromStdString(path));
}

// How the pictures are written in format: the paper of PDF pages and of the outputs that take
// a page (the locale is read only when it is needed; a laser file takes the bed alone), the
// pixels of BMP and PNG pictures, and the pens, without the cells' colours where the output
// has none.
PictureOutput pictureOutput(const CommandLineOptions& options, const OutputRow& row,
                            PictureFormat format) {
    PictureOutput output;
    output.format = format;
    if (format == PictureFormat::Pdf || (row.Takes(TakesPage) && !row.Takes(TakesMargin)))
        output.paper = options.page ? options.page->PageSize() : LocalePaperSize();
    output.pixels = options.Pixels();
    output.style = options.Style();
    if (!row.Takes(TakesColours))
        output.style.distanceColours.reset();
    return output;
}

WorksheetPlan worksheetPlan(const CommandLineOptions& options, std::uint32_t seed,
                            const PictureOutput& output) {
    WorksheetPlan plan;
    plan.first = options.Id(seed);
    plan.selection = options.Selection();
    plan.count = options.count > 0 ? options.count : 1;
    plan.answers = options.answers;
    plan.output = output;
    plan.perPage = options.perPage > 0 ? options.perPage : 1;
    plan.title = QString::fromLocal8Bit(options.title.value_or(std::string()));
    plan.nameLine = !options.noNameLine;
    return plan;
}

// The job of the row: what it is made from, before its check completes it.
OutputJob jobOf(const CommandLineOptions& options, std::uint32_t seed, const OutputRow& row,
                const CMaze* maze) {
    OutputJob job;
    job.path = nativePath(options.target.path);
    job.maze = maze;
    job.id = options.Id(seed);
    job.solution = options.solution;
    job.output = pictureOutput(options, row, options.target.format.value_or(PictureFormat::Bmp));
    if (row.Takes(TakesSeveral))
        job.several = worksheetPlan(options, seed, job.output);
    if (options.poster)
        job.posterSize = options.poster->PageSize();
    job.overlap = options.overlap.value_or(PosterPlan::DEFAULT_OVERLAP);
    job.laser.cut = options.laser.value_or(job.laser.cut);
    job.laser.margin = options.margin.value_or(job.laser.margin);
    job.laser.narrowest = options.narrowest.value_or(job.laser.narrowest);
    job.laser.diameter = options.diameter;
    if (options.page)
        job.laser.bed = options.page->PageSize().size(QPageSize::Millimeter);
    job.model = options.Model();
    job.diameterAsked = options.diameter.has_value();
    job.parts = options.parts;
    job.author = QString::fromLocal8Bit(options.author.value_or(std::string()));
    job.bleed = options.bleed;
    job.laser.wall = options.wall;
    job.animation = options.animate.value_or(Animation::Carve);
    return job;
}

// The largest machine file read: a few settings take a few hundred bytes.
constexpr qint64 kMostMachineFileBytes = 1 << 20;

// The machine of the row's G-code: --machine's profile, or the row's own, with the settings of
// --machine-file over it. A machine file that cannot be read or holds a setting that is
// unknown or malformed refuses the command line.
std::optional<MachineProfile> machineOf(const CommandLineOptions& options, const OutputRow& row,
                                        Refusal& refusal) {
    MachineProfile profile = MachineProfileOf(options.machine.value_or(MachineOf(row)));
    if (options.machineFile.empty())
        return profile;
    const std::string named = "machine file " + Quoted(options.machineFile);
    QFile file(QFile::decodeName(QByteArray::fromStdString(options.machineFile)));
    if (!file.open(QIODevice::ReadOnly)) {
        refusal = {"cannot read " + named + ": " + file.errorString().toStdString(), ExitUsage};
        return std::nullopt;
    }
    const QByteArray text = file.read(kMostMachineFileBytes + 1);
    if (text.size() > kMostMachineFileBytes) {
        refusal = {named + " is larger than a machine file can be (1 MiB)", ExitUsage};
        return std::nullopt;
    }
    QString error;
    if (!ReadMachineFile(text, profile, error)) {
        refusal = {named + ", " + error.toStdString(), ExitUsage};
        return std::nullopt;
    }
    profile.name = profile.name + " with " + QFileInfo(file).fileName().toUtf8();
    return profile;
}

// Whether a file can be written at path, or the refusal that says why not.
std::optional<Refusal> cannotWrite(const std::string& path) {
    QString error;
    if (CheckFileWritable(nativePath(path), error))
        return std::nullopt;
    return Refusal{"cannot write " + Quoted(path) + ": " + error.toStdString(), ExitFailure};
}

std::optional<Refusal> cannotWriteInto(const std::string& directory) {
    if (::access(directory.c_str(), W_OK | X_OK) == 0)
        return std::nullopt;
    return Refusal{"cannot write in " + Quoted(directory) + ": " + std::strerror(errno),
                   ExitFailure};
}

// A SOURCE_DATE_EPOCH that cannot be read leaves the PDF dated now, so that two runs differ
// where the one who set it expects the same bytes: say so.
std::optional<std::string> unreadableSourceDate() {
    const QByteArray value = qgetenv("SOURCE_DATE_EPOCH");
    if (value.isEmpty() || SourceDateEpoch(value))
        return std::nullopt;
    return "gyrelith: SOURCE_DATE_EPOCH " + Quoted(value.toStdString()) +
           " is not a time in whole seconds from 1970 to 9999; the PDF is dated now";
}

} // namespace

std::optional<CommandPlan> PlanCommandLine(const CommandLineOptions& options, std::uint32_t seed,
                                           Refusal& refusal) {
    CommandPlan plan;
    plan.seed = seed;
    const OutputRow* asked = OutputRowFor(options);
    if (asked && !asked->byFrontEnd) {
        plan.row = asked;
        plan.writer = OutputWriterOf(asked->kind);
    }
    const bool oneMaze = !options.jsonPath.empty() && !options.IsJsonLines();
    if (oneMaze || (plan.row && !plan.row->Takes(TakesSeveral))) {
        // The one maze chosen by its difficulty goes by its own seed.
        plan.seed = options.Selection().Maze(options.Id(seed), 0, 1).seed;
        plan.maze = std::make_unique<CMaze>();
        MakeMaze(*plan.maze, options.Id(plan.seed), !options.jsonPath.empty() || options.solution);
    }
    if (plan.row) {
        plan.job = jobOf(options, plan.seed, *plan.row, plan.maze.get());
        if (plan.row->Takes(TakesMachine)) {
            plan.job.machine = machineOf(options, *plan.row, refusal);
            if (!plan.job.machine)
                return std::nullopt;
        }
        if (plan.writer->check) {
            if (const QString why = plan.writer->check(plan.job); !why.isEmpty()) {
                refusal = {why.toStdString(), ExitUsage};
                return std::nullopt;
            }
        }
    }

    if (!options.jsonPath.empty() && options.jsonPath != "-") {
        if (auto refused = cannotWrite(options.jsonPath)) {
            refusal = std::move(*refused);
            return std::nullopt;
        }
    }
    if (plan.row) {
        std::vector<std::string> files{options.target.path};
        // STL in parts: a file a part beside the one named.
        if (plan.job.parts && plan.row->model == ModelFormat::Stl) {
            files.clear();
            for (const char* part : {FLOOR_PART, WALLS_PART, ROUTE_PART}) {
                if (part != ROUTE_PART || options.solution)
                    files.push_back(
                        PartFileName(plan.job.path, QLatin1String(part)).Native().toStdString());
            }
        }
        for (const std::string& file : files) {
            auto refused =
                plan.row->kind == OutputKind::Directory ? cannotWriteInto(file) : cannotWrite(file);
            if (refused) {
                refusal = std::move(*refused);
                return std::nullopt;
            }
        }
    }

    if (options.target.format == PictureFormat::Pdf) {
        if (auto note = unreadableSourceDate())
            plan.notes.push_back(*note);
    }
    if (plan.row && options.colour == CellColouring::Distance && !plan.row->Takes(TakesColours))
        plan.notes.push_back(std::string("gyrelith: ") + plan.row->noun +
                             " are not coloured; --colour distance is ignored");
    for (const QString& note : plan.job.notes)
        plan.notes.push_back("gyrelith: " + note.toStdString());
    return plan;
}
