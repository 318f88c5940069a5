/*
 * Writes a plan's mazes either as one PDF or as a picture file each. WriteWorksheet goes through
 * the plan twice, first for the maze pages and then for the answers, and PlannedMazes keeps the
 * chosen ids so that the second pass shows the same mazes without searching again. WriteMazeFiles
 * writes a maze's puzzle and answer one after the other and needs no such store. Both reuse one
 * CMaze and report after each page or file, stopping when the callback returns false.
 */
#include "worksheet.h"

#include "maze.h"
#include "mazesize.h"
#include "mazetitle.h"
#include "savefile.h"
#include "sheetlayout.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// "size N" for a maze of one of the nine sizes, "R rings" for any other.
QString SizeText(int rings) {
    const int size = SizeOfRings(rings);
    return size ? QStringLiteral("size %1").arg(size) : QStringLiteral("%1 rings").arg(rings);
}

bool report(const ExportProgress& progress, int done, int total) {
    // An empty callback counts as a wish to go on.
    return !progress || progress(done, total);
}

int mazesPerPage(const WorksheetPlan& plan) {
    // A number the sheet does not support falls back to 1, for the page count and the page loop
    // alike.
    return IsMazesPerPage(plan.perPage) ? plan.perPage : 1;
}

// The plan's mazes, each chosen once: a maze chosen by its difficulty is searched for the
// first time it is asked for and kept for its answer.
class PlannedMazes {
public:
    // Keeps a reference, so the plan must outlive this object. A negative count gives no slots.
    explicit PlannedMazes(const WorksheetPlan& plan)
        : m_plan(plan), m_ids(std::size_t(std::max(plan.count, 0))) {}

    const MazeId& operator[](int index) {
        std::optional<MazeId>& id = m_ids[std::size_t(index)];
        if (!id)
            id = m_plan.Maze(index);
        return *id;
    }

private:
    const WorksheetPlan& m_plan;
    std::vector<std::optional<MazeId>> m_ids;
};

} // namespace

int WorksheetPageCount(const WorksheetPlan& plan) {
    // Rounds up: 10 mazes at 4 a page make (10 + 3) / 4 = 3 sheets, or 6 pages with answers.
    const int sheets = (plan.count + mazesPerPage(plan) - 1) / mazesPerPage(plan);
    return plan.answers ? 2 * sheets : sheets;
}

ExportResult WriteWorksheet(const FilePath& path, const WorksheetPlan& plan,
                            const ExportProgress& progress) {
    ExportResult result;
    result.path = path;
    const int pages = WorksheetPageCount(plan);
    const int perPage = mazesPerPage(plan);
    auto maze = std::make_unique<CMaze>();
    PlannedMazes ids(plan);
    bool made = true;
    // Straight into the file: each page is written out as the next one starts, so the memory
    // holds one page, whatever the count.
    const auto writePages = [&](QIODevice& file) {
        const QString documentTitle = plan.title.isEmpty()
                                          ? QStringLiteral("Gyrelith worksheet: %1 mazes of %2")
                                                .arg(plan.count)
                                                .arg(SizeText(plan.first.cellRings))
                                          : plan.title;
        PrintedPages document(&file, documentTitle, plan.output);
        // One layout serves both passes. It leaves room for the name line even on answer pages,
        // which do not draw it, so each answer sits where its maze did.
        const SheetLayout layout =
            LayOutSheet(document.PrintableSize(), perPage, !plan.title.isEmpty(), plan.nameLine,
                        plan.output.style.CellPalette().has_value());
        int page = 0;
        for (const bool solution : {false, true}) {
            if (solution && !plan.answers)
                break;
            for (int first = 0; first < plan.count; first += perPage) {
                document.AddSheetPage(layout, plan.title, plan.nameLine && !solution);
                // The last page may hold fewer than perPage mazes.
                for (int i = first; i < plan.count && i < first + perPage; ++i) {
                    MakeMaze(*maze, ids[i], solution);
                    QString caption = MazeTitle(ids[i]);
                    if (solution)
                        caption += QStringLiteral(" (solution)");
                    document.DrawInCell(layout.cells[i - first],
                                        MazePicture(*maze, solution, caption));
                }
                if (!report(progress, ++page, pages)) {
                    // Noted apart from the failed write, since returning false alone would look
                    // like an error to the code below.
                    result.cancelled = true;
                    return false;
                }
            }
        }
        made = document.Finish();
        return made;
    };
    // Compared with the error text from WriteFileAtomically: only when Finish failed and the text
    // is exactly this one does the PDF wording replace it. Any other error is kept.
    const QString notMade = QStringLiteral("the content could not be made");
    result.ok = WriteFileAtomically(path, writePages, result.error);
    if (result.cancelled)
        result.error.clear();
    else if (!made && result.error == notMade)
        result.error = QStringLiteral("the PDF document could not be made");
    return result;
}

ExportResult WriteMazeFiles(const FilePath& directory, const WorksheetPlan& plan,
                            const ExportProgress& progress) {
    ExportResult result;
    const QString extension = PictureFormatExtension(plan.output.format);
    auto maze = std::make_unique<CMaze>();
    const int total = plan.answers ? 2 * plan.count : plan.count;
    int done = 0;
    for (int i = 0; i < plan.count; ++i) {
        const MazeId id = plan.Maze(i);
        // Solved at once when answers are wanted, so one making serves both pictures.
        MakeMaze(*maze, id, plan.answers);
        for (const bool solution : {false, true}) {
            if (solution && !plan.answers)
                break;
            // Set before writing, so that a failure names the file concerned.
            result.path = directory.Child(
                QStringLiteral("gyrelith-%1%2.%3")
                    .arg(MazeName(id), solution ? QStringLiteral("-solution") : QString(),
                         extension));
            if (!WritePictureFile(result.path, MazePicture(*maze, solution, MazeTitle(id)),
                                  plan.output, result.error))
                return result;
            if (!report(progress, ++done, total)) {
                result.cancelled = true;
                return result;
            }
        }
    }
    // Also reached with a count of 0, when nothing is written.
    result.ok = true;
    return result;
}
