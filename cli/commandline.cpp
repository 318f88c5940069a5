#include "commandline.h"

#include "export.h"
#include "gyrelith_version.h"
#include "headlessapp.h"
#include "lasersvg.h"
#include "maze.h"
#include "mazejson.h"
#include "mazemodel.h"
#include "mazename.h"
#include "mazetitle.h"
#include "modelfile.h"
#include "modelfineness.h"
#include "plottersvg.h"
#include "poster.h"
#include "progressline.h"
#include "quoted.h"
#include "reproduciblepdf.h"
#include "savefile.h"
#include "usage.h"
#include "wording.h"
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

// How the pictures are written in format: the paper of PDF pages and of the plotter drawing
// (the locale is read only when it is needed), the pixels of BMP and PNG pictures, and the pens.
// A laser file takes its bed from the laser's plan.
PictureOutput pictureOutput(const CommandLineOptions& options, PictureFormat format) {
    PictureOutput output;
    output.format = format;
    if (format == PictureFormat::Pdf || options.plotter)
        output.paper = options.page ? *options.page : LocalePaperSize();
    output.pixels = options.Pixels();
    output.style = options.Style();
    // Drawings for plotters and lasers are lines only.
    if (options.plotter || options.laser)
        output.style.distanceColours.reset();
    return output;
}

// The tiling of the poster that --poster asks for, or nothing with the refusal said on err.
std::optional<PosterPlan> planPoster(const CommandLineOptions& options, const CMaze& maze,
                                     std::ostream& err) {
    QString error;
    auto plan = PlanPoster(maze, *options.poster, pictureOutput(options, PictureFormat::Pdf).paper,
                           options.overlap.value_or(PosterPlan::DEFAULT_OVERLAP), error);
    if (!plan)
        err << "gyrelith: " << error.toStdString() << '\n';
    return plan;
}

void reportRefusal(const Refusal& refusal, std::ostream& err);

// The layout of the laser file that --laser asks for, or nothing with the refusal said on err.
std::optional<LaserPlan> planLaser(const CommandLineOptions& options, const CMaze& maze,
                                   std::ostream& err) {
    LaserOptions laser;
    laser.cut = *options.laser;
    laser.margin = options.margin.value_or(laser.margin);
    laser.narrowest = options.narrowest.value_or(laser.narrowest);
    laser.diameter = options.diameter;
    if (options.page)
        laser.bed = options.page->size(QPageSize::Millimeter);
    QString error;
    auto plan = PlanLaser(maze, pictureOutput(options, PictureFormat::Svg).style, laser, error);
    if (!plan)
        reportRefusal({error.toStdString(), ExitUsage}, err);
    return plan;
}

// Writes the printable model of one maze to --export, or refuses a maze too fine to print at
// the diameter asked. Without --diameter the model is made as small as prints, and no smaller
// than the default, and err says how large.
int exportModel(const CommandLineOptions& options, std::uint32_t seed, const CMaze& maze,
                std::ostream& err) {
    ModelSize size = options.Model();
    MazeStyle style = options.Style();
    style.distanceColours.reset();
    ModelFineness fineness = FinenessOf(maze, style, size);
    if (!options.diameter && !fineness.Prints()) {
        size.diameter = DefaultModelDiameter(fineness);
        fineness = FinenessOf(maze, style, size);
        if (fineness.Prints())
            err << "gyrelith: the model is " << NumberText(size.diameter)
                << " mm across, the smallest that prints; --diameter sets another\n";
    }
    if (!fineness.Prints()) {
        reportRefusal({TooFineText(fineness, size.diameter).toStdString(), ExitUsage}, err);
        return ExitUsage;
    }
    const FilePath path = nativePath(options.target.path);
    QString error;
    if (!WriteModelFile(path, {maze, options.Id(seed), style, size}, *options.target.model,
                        error)) {
        reportWriteError(path, error, err);
        return ExitFailure;
    }
    return ExitOk;
}

// Writes the picture of one maze to --export; poster and laser are the plans when --poster or
// --laser is given.
int exportOne(const CommandLineOptions& options, std::uint32_t seed, const CMaze& maze,
              const std::optional<PosterPlan>& poster, const std::optional<LaserPlan>& laser,
              std::ostream& err) {
    if (options.colour == CellColouring::Distance &&
        (options.target.model || options.plotter || options.laser))
        err << "gyrelith: "
            << (options.target.model ? "3D models"
                : options.laser      ? "laser drawings"
                                     : "plotter drawings")
            << " are not coloured; --colour distance is ignored\n";
    if (options.target.model)
        return exportModel(options, seed, maze, err);
    const FilePath path = nativePath(options.target.path);
    const PictureFormat format = *options.target.format;
    // The PDF page's caption needs fonts.
    std::optional<FontsForHeadlessRun> fonts;
    if (format == PictureFormat::Pdf)
        fonts.emplace();
    QString error;
    MazePicture picture(maze, options.solution, MazeTitle(options.Id(seed)));
    picture.name = MazeName(options.Id(seed));
    const PictureOutput output = pictureOutput(options, format);
    if (poster) {
        const QByteArray bytes = PosterPdfBytes(*poster, picture, output);
        if (bytes.isEmpty())
            error = QStringLiteral("the PDF poster could not be made");
        if (bytes.isEmpty() || !WriteFileAtomically(path, bytes, error)) {
            reportWriteError(path, error, err);
            return ExitFailure;
        }
        return ExitOk;
    }
    if (laser) {
        if (!WriteFileAtomically(path, LaserSvgBytes(picture, *laser), error)) {
            reportWriteError(path, error, err);
            return ExitFailure;
        }
        for (const QString& note : laser->notes)
            err << "gyrelith: " << note.toStdString() << '\n';
        return ExitOk;
    }
    if (options.plotter) {
        if (!WriteFileAtomically(path, PlotterSvgBytes(picture, output), error)) {
            reportWriteError(path, error, err);
            return ExitFailure;
        }
        return ExitOk;
    }
    if (!WritePictureFile(path, picture, output, error)) {
        reportWriteError(path, error, err);
        return ExitFailure;
    }
    return ExitOk;
}

WorksheetPlan worksheetPlan(const CommandLineOptions& options, std::uint32_t seed,
                            PictureFormat format) {
    WorksheetPlan plan;
    plan.first = options.Id(seed);
    plan.count = options.count > 0 ? options.count : 1;
    plan.answers = options.answers;
    plan.output = pictureOutput(options, format);
    plan.perPage = options.perPage > 0 ? options.perPage : 1;
    plan.title = QString::fromLocal8Bit(options.title.value_or(std::string()));
    plan.nameLine = !options.noNameLine;
    return plan;
}

int finish(const ExportResult& result, std::ostream& err) {
    if (result.ok)
        return ExitOk;
    reportWriteError(result.path, result.error, err);
    return ExitFailure;
}

int exportWorksheet(const CommandLineOptions& options, std::uint32_t seed, std::ostream& err) {
    const WorksheetPlan plan = worksheetPlan(options, seed, PictureFormat::Pdf);
    FontsForHeadlessRun fonts;
    ProgressLine progress(err, "page", WorksheetPageCount(plan));
    return finish(WriteWorksheet(nativePath(options.target.path), plan,
                                 [&progress](int done, int) {
                                     progress.Update(done);
                                     return true;
                                 }),
                  err);
}

int exportToDirectory(const CommandLineOptions& options, std::uint32_t seed, std::ostream& err) {
    const PictureFormat format = *options.target.format;
    const WorksheetPlan plan = worksheetPlan(options, seed, format);
    // PDF pages carry captions, which need fonts.
    std::optional<FontsForHeadlessRun> fonts;
    if (format == PictureFormat::Pdf)
        fonts.emplace();
    ProgressLine progress(err, "file", plan.answers ? 2 * plan.count : plan.count);
    return finish(WriteMazeFiles(nativePath(options.target.path), plan,
                                 [&progress](int done, int) {
                                     progress.Update(done);
                                     return true;
                                 }),
                  err);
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
        const MazeId id = options.Id(seed + static_cast<std::uint32_t>(k));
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

// A SOURCE_DATE_EPOCH that cannot be read leaves the PDF dated now, so that two runs differ
// where the one who set it expects the same bytes: say so.
void warnOfUnreadableSourceDate(std::ostream& err) {
    const QByteArray value = qgetenv("SOURCE_DATE_EPOCH");
    if (!value.isEmpty() && !SourceDateEpoch(value))
        err << "gyrelith: SOURCE_DATE_EPOCH " << Quoted(value.toStdString())
            << " is not a time in whole seconds from 1970 to 9999; the PDF is dated now\n";
}

void reportRefusal(const Refusal& refusal, std::ostream& err) {
    err << "gyrelith: " << refusal.message;
    if (refusal.status == ExitUsage)
        err << " (see gyrelith --help)";
    err << '\n';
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
    const std::uint32_t seed =
        options->seed ? *options->seed : EntropySeed(std::max(options->count, 1));
    if (!options->seed && &err == &std::cerr && isatty(STDERR_FILENO))
        err << "seed " << seed << '\n';
    if (options->target.format == PictureFormat::Pdf)
        warnOfUnreadableSourceDate(err);
    if (options->IsJsonLines())
        return writeJsonLines(*options, seed, out, err);
    if (options->target.directory)
        return exportToDirectory(*options, seed, err);
    if (options->IsWorksheet())
        return exportWorksheet(*options, seed, err);

    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, options->Id(seed), !options->jsonPath.empty() || options->solution);
    // The poster's and the laser file's plans can refuse the command line, and they need the
    // maze; they are made before anything is written, so that a refused command writes nothing.
    std::optional<PosterPlan> poster;
    if (options->poster) {
        poster = planPoster(*options, *maze, err);
        if (!poster)
            return ExitUsage;
    }
    std::optional<LaserPlan> laser;
    if (options->laser) {
        laser = planLaser(*options, *maze, err);
        if (!laser)
            return ExitUsage;
    }
    if (!options->jsonPath.empty() &&
        !writeOutput(options->jsonPath,
                     QByteArray::fromStdString(MazeToJson(*maze, options->Id(seed))), out, err))
        return ExitFailure;
    if (!options->target.path.empty())
        return exportOne(*options, seed, *maze, poster, laser, err);
    return ExitOk;
}
