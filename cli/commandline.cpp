#include "commandline.h"

#include "export.h"
#include "gyrelith_version.h"
#include "headlessapp.h"
#include "maze.h"
#include "mazejson.h"
#include "mazename.h"
#include "plottersvg.h"
#include "poster.h"
#include "progressline.h"
#include "quoted.h"
#include "savefile.h"
#include "worksheet.h"

#include <QFile>

#include <sys/stat.h>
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

bool isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

QString decoded(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// How the pictures are written in format: the paper of PDF pages and of the plotter drawing
// (the locale is read only when it is needed), the pixels of BMP and PNG pictures, and the pens.
PictureOutput pictureOutput(const CommandLineOptions& options, PictureFormat format) {
    PictureOutput output;
    output.format = format;
    if (format == PictureFormat::Pdf || options.plotter)
        output.paper = options.page.empty()
                           ? LocalePaperSize()
                           : PaperNamed(QString::fromStdString(options.page)).value_or(QPageSize());
    output.pixels = options.Pixels();
    output.style = options.Style();
    return output;
}

// The tiling of the poster that --poster asks for, or nothing with the refusal said on err.
std::optional<PosterPlan> planPoster(const CommandLineOptions& options, const CMaze& maze,
                                     std::ostream& err) {
    QString error;
    auto plan = PlanPoster(maze, *PaperNamed(QString::fromStdString(options.poster)),
                           pictureOutput(options, PictureFormat::Pdf).paper,
                           options.overlap.value_or(PosterPlan::DEFAULT_OVERLAP), error);
    if (!plan)
        err << "gyrelith: " << error.toStdString() << '\n';
    return plan;
}

// Writes the picture of one maze to --export; poster is the plan when --poster is given.
int exportOne(const CommandLineOptions& options, std::uint32_t seed, const CMaze& maze,
              const std::optional<PosterPlan>& poster, std::ostream& err) {
    const FilePath path = nativePath(options.exportPath);
    const PictureFormat format = *PictureFormatOfFileName(path.Display());
    // The PDF page's caption needs fonts.
    std::optional<FontsForHeadlessRun> fonts;
    if (format == PictureFormat::Pdf)
        fonts.emplace();
    QString error;
    MazePicture picture(maze, options.solution, MazeTitle(options.Rings(), seed));
    picture.name = MazeName(options.Rings(), seed);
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
    plan.rings = options.Rings();
    plan.firstSeed = seed;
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
    return finish(WriteWorksheet(nativePath(options.exportPath), plan,
                                 [&progress](int done, int) {
                                     progress.Update(done);
                                     return true;
                                 }),
                  err);
}

int exportToDirectory(const CommandLineOptions& options, std::uint32_t seed, std::ostream& err) {
    const PictureFormat format = options.format.empty()
                                     ? PictureFormat::Bmp
                                     : *PictureFormatNamed(QString::fromStdString(options.format));
    const WorksheetPlan plan = worksheetPlan(options, seed, format);
    // PDF pages carry captions, which need fonts.
    std::optional<FontsForHeadlessRun> fonts;
    if (format == PictureFormat::Pdf)
        fonts.emplace();
    ProgressLine progress(err, "file", plan.answers ? 2 * plan.count : plan.count);
    return finish(WriteMazeFiles(nativePath(options.exportPath), plan,
                                 [&progress](int done, int) {
                                     progress.Update(done);
                                     return true;
                                 }),
                  err);
}

// Checks what --export names against the other options. Returns ExitOk, or the status with
// error set to the message.
int checkExportTarget(const CommandLineOptions& options, bool& toDirectory, std::string& error) {
    const std::string& path = options.exportPath;
    toDirectory = isDirectory(path);
    if (toDirectory) {
        if (!options.poster.empty()) {
            error = "--poster prints one maze into a PDF file, not files in a directory";
            return ExitUsage;
        }
        if (options.plotter) {
            error = "--plotter writes one maze as an SVG file, not files in a directory";
            return ExitUsage;
        }
        if (options.solution) {
            error = "--solution draws one picture; for a directory use --answers";
            return ExitUsage;
        }
        if (!options.page.empty() && options.format != "pdf") {
            error = "--page sets the paper of PDF files; give --format pdf with it";
            return ExitUsage;
        }
        if (options.pixels && options.format == "svg") {
            error = "--pixels sets the size of BMP and PNG pictures, not of SVG files";
            return ExitUsage;
        }
        if (options.pixels && options.format == "pdf") {
            error = "--pixels sets the size of BMP and PNG pictures, not of PDF files";
            return ExitUsage;
        }
        if (options.HasPageLayout()) {
            error = "--per-page, --title and --no-name-line lay out the pages of a PDF "
                    "worksheet, not files in a directory";
            return ExitUsage;
        }
        return ExitOk;
    }
    if (path.back() == '/') {
        const bool named = exists(path.substr(0, path.find_last_not_of('/') + 1));
        error = "cannot write " + Quoted(path) + ": " +
                (named ? "Not a directory" : "No such file or directory");
        return ExitFailure;
    }
    if (!options.format.empty()) {
        error = "--format is for a directory; for a file its name's extension gives the format";
        return ExitUsage;
    }
    const auto format = PictureFormatOfFileName(decoded(path));
    if (!format) {
        error = "cannot tell the picture format of " + Quoted(path) +
                ": give a name ending in .bmp, .png, .svg or .pdf";
        return ExitUsage;
    }
    if (options.IsWorksheet() && *format != PictureFormat::Pdf) {
        error = "several mazes go into a PDF file or a directory, not " + Quoted(path);
        return ExitUsage;
    }
    if (!options.poster.empty() && *format != PictureFormat::Pdf) {
        error = "--poster prints a PDF of sheets, not " + Quoted(path);
        return ExitUsage;
    }
    if (options.plotter && *format != PictureFormat::Svg) {
        error = "--plotter draws an SVG file for pen plotters and cutters, not " + Quoted(path);
        return ExitUsage;
    }
    if (!options.page.empty() && *format != PictureFormat::Pdf && !options.plotter) {
        error = "--page sets the paper of PDF files, not of " + Quoted(path);
        return ExitUsage;
    }
    if (options.pixels && *format != PictureFormat::Bmp && *format != PictureFormat::Png) {
        error = "--pixels sets the size of BMP and PNG pictures, not of " + Quoted(path);
        return ExitUsage;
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
    std::string error;
    const auto options = ParseCommandLine(args, error);
    if (!options) {
        err << "gyrelith: " << error << " (see gyrelith --help)\n";
        return ExitUsage;
    }
    if (options->help)
        return writeStandardOutput(out, UsageText(), err) ? ExitOk : ExitFailure;
    if (options->version)
        return writeStandardOutput(out, "Gyrelith " GYRELITH_VERSION "\n", err) ? ExitOk
                                                                                : ExitFailure;

    bool toDirectory = false;
    if (!options->exportPath.empty()) {
        if (const int status = checkExportTarget(*options, toDirectory, error); status != ExitOk) {
            err << "gyrelith: " << error;
            if (status == ExitUsage)
                err << " (see gyrelith --help)";
            err << '\n';
            return status;
        }
    }

    // Without --seed every run makes its own maze; the seed is told on a terminal, so that a
    // maze worth keeping can be made again (the files but the bitmap carry it too).
    const std::uint32_t seed =
        options->seed ? *options->seed : EntropySeed(std::max(options->count, 1));
    if (!options->seed && &err == &std::cerr && isatty(STDERR_FILENO))
        err << "seed " << seed << '\n';
    if (toDirectory)
        return exportToDirectory(*options, seed, err);
    if (options->IsWorksheet())
        return exportWorksheet(*options, seed, err);

    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, options->Rings(), seed, !options->jsonPath.empty() || options->solution);
    // The poster's plan is the last thing that can refuse the command line, and it needs the
    // maze; it is made before anything is written, so that a refused command writes nothing.
    std::optional<PosterPlan> poster;
    if (!options->poster.empty()) {
        poster = planPoster(*options, *maze, err);
        if (!poster)
            return ExitUsage;
    }
    if (!options->jsonPath.empty() &&
        !writeOutput(options->jsonPath,
                     QByteArray::fromStdString(MazeToJson(*maze, options->Rings(), seed)), out,
                     err))
        return ExitFailure;
    if (!options->exportPath.empty())
        return exportOne(*options, seed, *maze, poster, err);
    return ExitOk;
}
