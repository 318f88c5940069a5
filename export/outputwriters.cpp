#include "outputwriters.h"

#include "mazetitle.h"
#include "modelfineness.h"
#include "plottersvg.h"

#include <array>

namespace {

MazePicture pictureOf(const OutputJob& job) {
    MazePicture picture(*job.maze, job.solution, MazeTitle(job.id));
    picture.name = MazeName(job.id);
    return picture;
}

ExportResult written(const OutputJob& job, bool ok, const QString& error) {
    return {ok, false, job.path, error};
}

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

ExportResult writeDirectory(const OutputJob& job) {
    return WriteMazeFiles(job.path, job.several, job.progress);
}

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

ExportResult writeModel(const OutputJob& job, ModelFormat format) {
    MazeStyle style = job.output.style;
    style.distanceColours.reset();
    QString error;
    const bool ok = WriteModelFile(job.path, {*job.maze, job.id, style, job.model}, format, error);
    return written(job, ok, error);
}

ExportResult writeStl(const OutputJob& job) {
    return writeModel(job, ModelFormat::Stl);
}

ExportResult writeThreeMf(const OutputJob& job) {
    return writeModel(job, ModelFormat::ThreeMf);
}

constexpr std::array<OutputWriter, 11> kWriters = {{
    {OutputKind::Bmp, nullptr, writePicture},
    {OutputKind::Png, nullptr, writePicture},
    {OutputKind::Svg, nullptr, writePicture},
    {OutputKind::Pdf, nullptr, writePicture},
    {OutputKind::Worksheet, nullptr, writeWorksheet},
    {OutputKind::Directory, nullptr, writeDirectory},
    {OutputKind::Poster, checkPoster, writePoster},
    {OutputKind::Plotter, checkPlotter, writePlotter},
    {OutputKind::Laser, checkLaser, writeLaser},
    {OutputKind::Stl, CheckModelFineness, writeStl},
    {OutputKind::ThreeMf, CheckModelFineness, writeThreeMf},
}};

} // namespace

const OutputWriter* OutputWriterOf(OutputKind kind) {
    for (const OutputWriter& writer : kWriters) {
        if (writer.kind == kind)
            return &writer;
    }
    return nullptr;
}

QString CheckModelFineness(OutputJob& job) {
    MazeStyle style = job.output.style;
    style.distanceColours.reset();
    ModelFineness fineness = FinenessOf(*job.maze, style, job.model);
    if (!job.diameterAsked && !fineness.Prints()) {
        job.model.diameter = DefaultModelDiameter(fineness);
        fineness = FinenessOf(*job.maze, style, job.model);
        if (fineness.Prints())
            job.notes +=
                QStringLiteral("the model is %1 mm across, the smallest that prints; --diameter "
                               "sets another")
                    .arg(QString::number(job.model.diameter));
    }
    return fineness.Prints() ? QString() : TooFineText(fineness, job.model.diameter);
}
