/*
 * Checks and writes the kinds of output that have an OutputWriter, each paired in one table with
 * an optional check and a write function. A check runs first and may complete the job: it stores
 * the poster's or the laser's plan, changes the model's diameter or adds notes. The write function
 * then takes the finished job as const and relies on those plans without testing them. Writers
 * that make their file in memory pass the bytes through writeBytes(), while the others hand the
 * path to a function that writes the file itself. The model's check at the end also works out
 * which option to blame when a model would be too fine to print.
 */
#include "outputwriters.h"

#include "dxffile.h"
#include "gcodefile.h"
#include "machinedrawing.h"
#include "mazetitle.h"
#include "modelfineness.h"
#include "plottersvg.h"
#include "webpage.h"

#include <QRegularExpression>

#include <array>

namespace {

// Dereferences job.maze, so it serves only the kinds made from one maze; worksheets, books and
// directories read job.several instead.
MazePicture pictureOf(const OutputJob& job) {
    MazePicture picture(*job.maze, job.solution, MazeTitle(job.id));
    picture.name = MazeName(job.id);
    return picture;
}

ExportResult written(const OutputJob& job, bool ok, const QString& error) {
    return {ok, false, job.path, error};
}

// Empty bytes count as failure and are reported with whenEmpty. The path is not touched then, so a
// file already there stays as it was.
ExportResult writeBytes(const OutputJob& job, const QByteArray& bytes, const QString& whenEmpty) {
    if (bytes.isEmpty())
        return written(job, false, whenEmpty);
    QString error;
    const bool ok = WriteFileAtomically(job.path, bytes, error);
    return written(job, ok, error);
}

ExportResult writePicture(const OutputJob& job) {
    QString error;
    const bool ok = WritePictureFile(job.path, pictureOf(job), job.output, error);
    return written(job, ok, error);
}

ExportResult writeWorksheet(const OutputJob& job) {
    return WriteWorksheet(job.path, job.several, job.progress);
}

// Both the check and the writer build their plan here, so the pages counted are those of the book
// that gets written.
BookPlan bookOf(const OutputJob& job) {
    return {job.several, job.author, job.bleed};
}

// Only a paper that is no trim size refuses the book. Too few pages merely add a note, and the
// book is still written.
QString checkBook(OutputJob& job) {
    if (!IsBookTrimSize(job.output.paper))
        return QStringLiteral("a book's pages are cut to one of the trim sizes ") +
               QLatin1String(BookTrimSizeChoices()) + QStringLiteral(": give --page with one");
    if (const int pages = BookPageCount(bookOf(job)); pages < MIN_PAPERBACK_PAGES)
        job.notes += QStringLiteral("the book has %1 pages; paperbacks printed on demand need "
                                    "%2 or more")
                         .arg(pages)
                         .arg(MIN_PAPERBACK_PAGES);
    return {};
}

ExportResult writeBook(const OutputJob& job) {
    return WriteBook(job.path, bookOf(job), job.progress);
}

ExportResult writeDirectory(const OutputJob& job) {
    return WriteMazeFiles(job.path, job.several, job.progress);
}

// Keeps the plan in the job because writePoster() dereferences it; a poster must not be written
// unless this check has passed.
QString checkPoster(OutputJob& job) {
    QString error;
    job.poster = PlanPoster(*job.maze, job.posterSize, job.output.paper, job.overlap, error);
    return job.poster ? QString() : error;
}

ExportResult writePoster(const OutputJob& job) {
    return writeBytes(job, PosterPdfBytes(*job.poster, pictureOf(job), job.output),
                      QStringLiteral("the PDF poster could not be made"));
}

// Nothing refuses a plotter drawing yet.
QString checkPlotter(OutputJob&) {
    return {};
}

ExportResult writePlotter(const OutputJob& job) {
    return writeBytes(job, PlotterSvgBytes(pictureOf(job), job.output),
                      QStringLiteral("the plotter drawing could not be made"));
}

// Shared by the laser's SVG, G-code and DXF kinds, whose writers all dereference the plan stored
// here. Notes are appended, so a second run on the same job would repeat them.
QString checkLaser(OutputJob& job) {
    QString error;
    job.laserPlan = PlanLaser(*job.maze, job.output.style, job.laser, error);
    if (!job.laserPlan)
        return error;
    job.notes += job.laserPlan->notes;
    return {};
}

ExportResult writeLaser(const OutputJob& job) {
    return writeBytes(job, LaserSvgBytes(pictureOf(job), *job.laserPlan),
                      QStringLiteral("the laser drawing could not be made"));
}

// A machine given in the job wins; otherwise the row decides, so LaserGCode falls back to the
// laser's profile and GCode to the servo plotter's.
MachineProfile machineOf(const OutputJob& job, OutputKind kind) {
    return job.machine ? *job.machine : MachineProfileOf(MachineOf(OutputRowOf(kind)));
}

// In millimetres, for the plotter's G-code and DXF, which take a bare size where PlotterSvgBytes()
// takes the whole output.
QSizeF pageOf(const OutputJob& job) {
    return job.output.paper.size(QPageSize::Millimeter);
}

ExportResult writeGCode(const OutputJob& job) {
    return writeBytes(
        job, PlotterGCodeBytes(pictureOf(job), pageOf(job), machineOf(job, OutputKind::GCode)),
        QStringLiteral("the G-code could not be made"));
}

ExportResult writeLaserGCode(const OutputJob& job) {
    return writeBytes(
        job,
        LaserGCodeBytes(pictureOf(job), *job.laserPlan, machineOf(job, OutputKind::LaserGCode)),
        QStringLiteral("the G-code could not be made"));
}

ExportResult writeDxf(const OutputJob& job) {
    return writeBytes(job, DxfBytes(LaserDrawing(pictureOf(job), *job.laserPlan)),
                      QStringLiteral("the DXF drawing could not be made"));
}

ExportResult writePlotterDxf(const OutputJob& job) {
    return writeBytes(job, DxfBytes(PlotterDrawing(pictureOf(job), pageOf(job))),
                      QStringLiteral("the DXF drawing could not be made"));
}

// Works on a copy of the style without distance colours, the same style that CheckModelFineness()
// measures. The solution goes in only when the model is made in parts: with parts false and
// solution true, the last field is false.
ExportResult writeModel(const OutputJob& job, ModelFormat format) {
    MazeStyle style = job.output.style;
    style.distanceColours.reset();
    QString error;
    const bool ok = WriteModelFile(
        job.path, {*job.maze, job.id, style, job.model, job.parts, job.parts && job.solution},
        format, error);
    return written(job, ok, error);
}

ExportResult writeStl(const OutputJob& job) {
    return writeModel(job, ModelFormat::Stl);
}

ExportResult writeThreeMf(const OutputJob& job) {
    return writeModel(job, ModelFormat::ThreeMf);
}

ExportResult writeWebPage(const OutputJob& job) {
    return writeBytes(job, WebPageBytes(*job.maze, job.id, job.output.style),
                      QStringLiteral("the web page could not be made"));
}

ExportResult writeAnimation(const OutputJob& job, AnimationFormat format,
                            const QString& whenEmpty) {
    return writeBytes(job, AnimationFileBytes(*job.maze, job.id, job.animation, job.output, format),
                      whenEmpty);
}

ExportResult writeGif(const OutputJob& job) {
    return writeAnimation(job, AnimationFormat::Gif,
                          QStringLiteral("the GIF animation could not be made"));
}

ExportResult writeWebP(const OutputJob& job) {
    return writeAnimation(job, AnimationFormat::WebP,
                          QStringLiteral("the WebP animation could not be made"));
}

// Has an entry for every kind but Json and JsonLines, the two rows marked byFrontEnd. Lookup goes
// by kind, so the order is free. A new kind that is not written by the front end needs an entry
// here as well as a row in the table of kinds.
constexpr std::array<OutputWriter, 19> kWriters = {{
    {OutputKind::Bmp, nullptr, writePicture},
    {OutputKind::Png, nullptr, writePicture},
    {OutputKind::Svg, nullptr, writePicture},
    {OutputKind::Pdf, nullptr, writePicture},
    {OutputKind::Worksheet, nullptr, writeWorksheet},
    {OutputKind::Book, checkBook, writeBook},
    {OutputKind::Directory, nullptr, writeDirectory},
    {OutputKind::Poster, checkPoster, writePoster},
    {OutputKind::Plotter, checkPlotter, writePlotter},
    {OutputKind::Laser, checkLaser, writeLaser},
    {OutputKind::GCode, nullptr, writeGCode},
    {OutputKind::LaserGCode, checkLaser, writeLaserGCode},
    {OutputKind::Dxf, checkLaser, writeDxf},
    {OutputKind::PlotterDxf, nullptr, writePlotterDxf},
    {OutputKind::Stl, CheckModelFineness, writeStl},
    {OutputKind::ThreeMf, CheckModelFineness, writeThreeMf},
    {OutputKind::WebPage, nullptr, writeWebPage},
    {OutputKind::Gif, nullptr, writeGif},
    {OutputKind::WebP, nullptr, writeWebP},
}};

} // namespace

// The pointer leads into the static table and stays valid. Callers must test it for null, and then
// the writer's check too, as many kinds have none.
const OutputWriter* OutputWriterOf(OutputKind kind) {
    for (const OutputWriter& writer : kWriters) {
        if (writer.kind == kind)
            return &writer;
    }
    return nullptr;
}

namespace {

QString millimetresText(double mm) {
    return QString::number(mm, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// Why the walls that --wall asks for do not make the model, when they are the reason: too thin
// to print, or too wide for the passages at this diameter; empty otherwise.
QString wallRefusal(const CMaze& maze, const ModelSize& size, const ModelFineness& fineness) {
    // Needs size.wall to be set, which CheckModelFineness() tests before the call.
    const QString wall = millimetresText(*size.wall);
    if (*size.wall < ModelSize::MIN_WALL)
        return QStringLiteral("--wall %1 is thinner than printers make walls: give --wall %2 or "
                              "more")
            .arg(wall, millimetresText(ModelSize::MIN_WALL));
    const std::optional<double> widest = WidestWall(maze, size);
    // Even the thinnest printable wall leaves passages too narrow at this diameter, so the wall is
    // not the reason and the general message is left to explain.
    if (!widest)
        return {};
    QString advice = QStringLiteral("give --wall %1 or less").arg(millimetresText(*widest));
    // The smallest diameter is infinite when no size helps; the comparison then fails and the
    // advice leaves the diameter out.
    if (fineness.smallestDiameter <= ModelSize::MAX_DIAMETER)
        advice += QStringLiteral(", or --diameter %1 or more")
                      .arg(QString::number(fineness.smallestDiameter));
    return QStringLiteral("--wall %1 leaves passages %2 mm wide, less than %3 mm, in a model %4 "
                          "mm across: %5")
        .arg(wall, QString::number(fineness.passage, 'f', 2),
             QString::number(ModelSize::MIN_PASSAGE, 'f', 2), QString::number(size.diameter),
             advice);
}

// Why the hole that --hole asks for does not go into the model, when the maze would print
// without it or the rim it needs leaves no room for the maze; empty otherwise.
QString holeRefusal(const CMaze& maze, const MazeStyle& style, const ModelSize& size,
                    const ModelFineness& fineness) {
    // Measures the same model without its hole. If the maze has room but would not print even so,
    // the hole is not to blame. When the scale is not positive, the hole is blamed without that
    // test.
    ModelSize without = size;
    without.hole.reset();
    if (ModelScale(maze, size) > 0 && !FinenessOf(maze, style, without).Prints())
        return {};
    // The largest hole, in tenths of a millimetre, that leaves the maze room to print.
    std::optional<int> largest;
    ModelSize tried = size;
    // Starts a tenth below the hole asked for and goes down, so the first size that prints is the
    // largest: from 5.0 it tries 4.9, then 4.8, ending at MIN_HOLE. Counting in whole tenths keeps
    // rounding errors from adding up.
    for (int tenths = static_cast<int>(std::lround(*size.hole * 10)) - 1;
         tenths >= std::lround(ModelSize::MIN_HOLE * 10) && !largest; --tenths) {
        tried.hole = tenths / 10.0;
        if (FinenessOf(maze, style, tried).Prints())
            largest = tenths;
    }
    QStringList advice;
    if (largest)
        advice << QStringLiteral("--hole %1 or less").arg(millimetresText(*largest / 10.0));
    if (fineness.smallestDiameter <= ModelSize::MAX_DIAMETER)
        advice << QStringLiteral("--diameter %1 or more")
                      .arg(QString::number(fineness.smallestDiameter));
    const QString give = advice.isEmpty()
                             ? QStringLiteral("leave it out")
                             : QStringLiteral("give ") + advice.join(QStringLiteral(", or "));
    return QStringLiteral("--hole %1 would cut into the maze of a model %2 mm across: %3")
        .arg(millimetresText(*size.hole), QString::number(size.diameter), give);
}

} // namespace

QString CheckModelFineness(OutputJob& job) {
    MazeStyle style = job.output.style;
    style.distanceColours.reset();
    ModelFineness fineness = FinenessOf(*job.maze, style, job.model);
    // Only a diameter the user did not ask for may be changed. The new one is capped at
    // MAX_DIAMETER, so the model may still not print; it is therefore measured again, and the note
    // is added only on success.
    if (!job.diameterAsked && !fineness.Prints()) {
        job.model.diameter = DefaultModelDiameter(fineness);
        fineness = FinenessOf(*job.maze, style, job.model);
        if (fineness.Prints())
            job.notes +=
                QStringLiteral("the model is %1 mm across, the smallest that prints; --diameter "
                               "sets another")
                    .arg(QString::number(job.model.diameter));
    }
    if (fineness.Prints())
        return {};
    // The hole is tried before the wall, so its reason is the one told when both apply. An empty
    // answer passes on to the next, and TooFineText() speaks when neither option is the cause.
    if (job.model.hole) {
        if (QString why = holeRefusal(*job.maze, style, job.model, fineness); !why.isEmpty())
            return why;
    }
    if (job.model.wall) {
        if (QString why = wallRefusal(*job.maze, job.model, fineness); !why.isEmpty())
            return why;
    }
    return TooFineText(fineness, job.model.diameter);
}
