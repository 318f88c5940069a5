#include "commandline.h"

#include "export.h"
#include "gyrelith_version.h"
#include "headlessapp.h"
#include "maze.h"
#include "mazedisplay.h"
#include "mazejson.h"
#include "progressline.h"
#include "savefile.h"
#include "worksheet.h"

#include <QFileInfo>

#include <iostream>
#include <memory>
#include <ostream>

namespace {

void reportWriteError(const QString& path, const QString& error, std::ostream& err) {
    err << "gyrelith: cannot write '" << path.toStdString() << "': " << error.toStdString() << '\n';
}

bool writeOutput(const std::string& path, const QByteArray& bytes, std::ostream& out,
                 std::ostream& err) {
    if (path == "-") {
        out.write(bytes.constData(), bytes.size());
        out.flush();
        return bool(out);
    }
    QString error;
    if (!WriteFileAtomically(QString::fromStdString(path), bytes, error)) {
        reportWriteError(QString::fromStdString(path), error, err);
        return false;
    }
    return true;
}

// The paper of PDF pages; the locale is read only when it is needed.
QPageSize paperSize(const CommandLineOptions& options, PictureFormat format) {
    if (format != PictureFormat::Pdf)
        return QPageSize();
    if (options.page == "a4")
        return QPageSize(QPageSize::A4);
    if (options.page == "letter")
        return QPageSize(QPageSize::Letter);
    return LocalePaperSize();
}

int exportOne(const CommandLineOptions& options, std::uint32_t seed, const CMaze& maze,
              std::ostream& err) {
    const QString path = QString::fromStdString(options.exportPath);
    const PictureFormat format = *PictureFormatOfFileName(path);
    MazeDisplay display;
    display.NewMaze();
    if (options.solution)
        display.ShowWholePath(maze.m_nPathLen);
    QString error;
    if (!WritePictureFile(path, format, maze, display, paperSize(options, format),
                          MazeTitle(options.size, seed), error)) {
        reportWriteError(path, error, err);
        return ExitFailure;
    }
    return ExitOk;
}

WorksheetSpec worksheetSpec(const CommandLineOptions& options, std::uint32_t seed,
                            PictureFormat format) {
    WorksheetSpec spec;
    spec.size = options.size;
    spec.firstSeed = seed;
    spec.count = options.count > 0 ? options.count : 1;
    spec.answers = options.answers;
    spec.paper = paperSize(options, format);
    return spec;
}

int finish(const ExportResult& result, std::ostream& err) {
    if (result.ok)
        return ExitOk;
    reportWriteError(result.path, result.error, err);
    return ExitFailure;
}

int exportWorksheet(const CommandLineOptions& options, std::uint32_t seed, std::ostream& err) {
    const WorksheetSpec spec = worksheetSpec(options, seed, PictureFormat::Pdf);
    FontsForHeadlessRun fonts;
    ProgressLine progress(err, "page", spec.answers ? 2 * spec.count : spec.count);
    return finish(WriteWorksheet(QString::fromStdString(options.exportPath), spec,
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
    const WorksheetSpec spec = worksheetSpec(options, seed, format);
    ProgressLine progress(err, "file", spec.answers ? 2 * spec.count : spec.count);
    return finish(WriteMazeFiles(QString::fromStdString(options.exportPath), format, spec,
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
    const QFileInfo target(QString::fromStdString(path));
    toDirectory = target.isDir();
    if (toDirectory) {
        if (options.solution) {
            error = "--solution draws one picture; for a directory use --answers";
            return ExitUsage;
        }
        return ExitOk;
    }
    if (path.back() == '/') {
        const QFileInfo named(
            QString::fromStdString(path.substr(0, path.find_last_not_of('/') + 1)));
        error = "cannot write '" + path +
                "': " + (named.exists() ? "Not a directory" : "No such file or directory");
        return ExitFailure;
    }
    if (!options.format.empty()) {
        error = "--format is for a directory; for a file its name's extension gives the format";
        return ExitUsage;
    }
    const auto format = PictureFormatOfFileName(QString::fromStdString(path));
    if (!format) {
        error = "cannot tell the picture format of '" + path +
                "': give a name ending in .bmp, .png, .svg or .pdf";
        return ExitUsage;
    }
    if (options.IsWorksheet() && *format != PictureFormat::Pdf) {
        error = "several mazes go into a PDF file or a directory, not '" + path + "'";
        return ExitUsage;
    }
    return ExitOk;
}

} // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        out << UsageText();
        return ExitOk;
    }
    std::string error;
    const auto options = ParseCommandLine(args, error);
    if (!options) {
        err << "gyrelith: " << error << " (see gyrelith --help)\n";
        return ExitUsage;
    }
    if (options->help) {
        out << UsageText();
        return ExitOk;
    }
    if (options->version) {
        out << "Gyrelith " GYRELITH_VERSION "\n";
        return ExitOk;
    }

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

    const std::uint32_t seed = options->seed ? *options->seed : CMaze::ClockSeed();
    if (toDirectory)
        return exportToDirectory(*options, seed, err);
    if (options->IsWorksheet())
        return exportWorksheet(*options, seed, err);

    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, options->size, seed, !options->jsonPath.empty() || options->solution);
    if (!options->jsonPath.empty() &&
        !writeOutput(options->jsonPath,
                     QByteArray::fromStdString(MazeToJson(*maze, options->size, seed)), out, err))
        return ExitFailure;
    if (!options->exportPath.empty())
        return exportOne(*options, seed, *maze, err);
    return ExitOk;
}
