#include "worksheet.h"

#include "maze.h"
#include "mazedisplay.h"
#include "mazename.h"
#include "mazesize.h"
#include "savefile.h"
#include "sheetlayout.h"

#include <QBuffer>

#include <memory>

namespace {

MazeDisplay pictureDisplay(const CMaze& maze, bool solution) {
    MazeDisplay display;
    display.NewMaze();
    if (solution)
        display.ShowWholePath(maze.m_nPathLen);
    return display;
}

// "size N" for a maze of one of the nine sizes, "R rings" for any other.
QString SizeText(int rings) {
    const int size = SizeOfRings(rings);
    return size ? QStringLiteral("size %1").arg(size) : QStringLiteral("%1 rings").arg(rings);
}

bool report(const ExportProgress& progress, int done, int total) {
    return !progress || progress(done, total);
}

int mazesPerPage(const WorksheetSpec& spec) {
    return IsMazesPerPage(spec.perPage) ? spec.perPage : 1;
}

} // namespace

int WorksheetPageCount(const WorksheetSpec& spec) {
    const int sheets = (spec.count + mazesPerPage(spec) - 1) / mazesPerPage(spec);
    return spec.answers ? 2 * sheets : sheets;
}

QString MazeName(int rings, std::uint32_t seed) {
    return QString::fromStdString(FormatMazeName({rings, seed}));
}

QString MazeTitle(int rings, std::uint32_t seed) {
    return QStringLiteral("Gyrelith maze ") + MazeName(rings, seed);
}

void MakeMaze(CMaze& maze, int rings, std::uint32_t seed, bool solve) {
    maze.SetRings(rings);
    maze.Reset();
    maze.Generate(seed);
    if (solve)
        maze.Solve();
}

ExportResult WriteWorksheet(const FilePath& path, const WorksheetSpec& spec,
                            const ExportProgress& progress) {
    ExportResult result;
    result.path = path;
    const int pages = WorksheetPageCount(spec);
    const int perPage = mazesPerPage(spec);
    auto maze = std::make_unique<CMaze>();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        const QString documentTitle = spec.title.isEmpty()
                                          ? QStringLiteral("Gyrelith worksheet: %1 mazes of %2")
                                                .arg(spec.count)
                                                .arg(SizeText(spec.rings))
                                          : spec.title;
        PrintedPages document(&buffer, spec.paper, documentTitle, spec.style);
        const SheetLayout layout =
            LayOutSheet(document.PrintableSize(), perPage, !spec.title.isEmpty(), spec.nameLine);
        int page = 0;
        for (const bool solution : {false, true}) {
            if (solution && !spec.answers)
                break;
            for (int first = 0; first < spec.count; first += perPage) {
                document.AddSheetPage(layout, spec.title, spec.nameLine && !solution);
                for (int i = first; i < spec.count && i < first + perPage; ++i) {
                    const std::uint32_t seed = spec.firstSeed + static_cast<std::uint32_t>(i);
                    MakeMaze(*maze, spec.rings, seed, solution);
                    QString caption = MazeTitle(spec.rings, seed);
                    if (solution)
                        caption += QStringLiteral(" (solution)");
                    document.DrawInCell(layout.cells[i - first], *maze,
                                        pictureDisplay(*maze, solution), caption);
                }
                if (!report(progress, ++page, pages)) {
                    result.cancelled = true;
                    return result;
                }
            }
        }
        if (!document.Finish()) {
            result.error = QStringLiteral("the PDF document could not be made");
            return result;
        }
    }
    result.ok = WriteFileAtomically(path, bytes, result.error);
    return result;
}

ExportResult WriteMazeFiles(const FilePath& directory, PictureFormat format,
                            const WorksheetSpec& spec, const ExportProgress& progress) {
    ExportResult result;
    const QString extension = PictureFormatExtension(format);
    auto maze = std::make_unique<CMaze>();
    const int total = spec.answers ? 2 * spec.count : spec.count;
    int done = 0;
    for (int i = 0; i < spec.count; ++i) {
        const std::uint32_t seed = spec.firstSeed + static_cast<std::uint32_t>(i);
        MakeMaze(*maze, spec.rings, seed, spec.answers);
        for (const bool solution : {false, true}) {
            if (solution && !spec.answers)
                break;
            result.path = directory.Child(
                QStringLiteral("gyrelith-%1%2.%3")
                    .arg(MazeName(spec.rings, seed),
                         solution ? QStringLiteral("-solution") : QString(), extension));
            if (!WritePictureFile(result.path, format, *maze, pictureDisplay(*maze, solution),
                                  spec.paper, MazeTitle(spec.rings, seed), result.error, spec.style,
                                  spec.pixels))
                return result;
            if (!report(progress, ++done, total)) {
                result.cancelled = true;
                return result;
            }
        }
    }
    result.ok = true;
    return result;
}
