/*
 * Runs the File menu's commands on the shown maze. Save, Export and Worksheet ask for a file name
 * first, and an empty name ends the command with nothing written. Save and Export then write under
 * a wait cursor and report a failure once that cursor is gone. Export has three ways to write: a
 * model, a picture, or the output row's own write function. Print, preview, setup and poster go
 * through one lazily made print session, so a printer chosen in one holds for the others.
 */
#include "filecommands.h"

#include "export.h"
#include "makeworksheet.h"
#include "mazename.h"
#include "mazetitle.h"
#include "messagebox.h"
#include "modelfile.h"
#include "modelfineness.h"
#include "outputkinds.h"
#include "printposter.h"
#include "printsession.h"
#include "qtdc.h"
#include "quoted.h"
#include "savedlg.h"
#include "savefile.h"
#include "shownmaze.h"
#include "worksheet.h"

#include <QApplication>
#include <QDir>
#include <QPageLayout>
#include <QPrinter>

#include <vector>

namespace {

// The outputs that File > Export offers, in the order of the table of outputs.
std::vector<const OutputRow*> exportRows() {
    // A row without a filter has no file type to offer in the dialog, so it is skipped, and an
    // index into this list need not match one into the table.
    std::vector<const OutputRow*> rows;
    for (const OutputRow& row : OutputRows()) {
        if (row.filter)
            rows.push_back(&row);
    }
    return rows;
}

// The wait cursor, for as long as the object lives.
struct WaitCursor {
    // Qt keeps override cursors on a stack, so each set needs exactly one restore; the destructor
    // gives it on every way out of the scope.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and take off one that somebody else had set.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

FileCommands::FileCommands(QWidget* view, ShownMaze& shown)
    : QObject(view), m_pView(view), m_shown(shown), m_pClock(&Clock::Real()) {}

// Defined here, where PrintSession and WorksheetPlan are complete types; the header only declares
// them, and unique_ptr must see the whole type to delete it.
FileCommands::~FileCommands() = default;

void FileCommands::OnFileSave() {
    const QString path = AskSaveBitmapFileName(m_pView->window());
    if (path.isEmpty())
        return;
    // Drops the timer of an earlier save, which could otherwise clear this save's "Wait..." too
    // soon.
    m_pWaitMessageEnd.reset();
    emit statusMessage(tr("Wait..."));
    const qint64 shownMs = m_pClock->NowMs();

    QString error;
    bool saved = false;
    {
        // The block ends the wait cursor before a message box can open below.
        const WaitCursor wait;
        if (QtImageDC* memory = m_shown.MemDC(); !memory) {
            error = tr("There is no memory for the picture.");
        } else {
            DrawPicture(*memory, m_shown.Maze(), m_shown.Shown(), m_shown.Style());
            saved = WriteBitmapFile(path, *memory, error);
        }
    }
    // "Wait..." stays long enough to be read: the picture is drawn and written in a few
    // milliseconds, and the message would otherwise only flicker. A failure clears it at once
    // for the message that says why.
    const qint64 left = WAIT_MESSAGE_MS - (m_pClock->NowMs() - shownMs);
    // A save that took 30 ms leaves 200 - 30 = 170 ms for the timer; one that took 250 ms leaves
    // -50, and the message is cleared at once.
    if (saved && left > 0) {
        m_pWaitMessageEnd = m_pClock->MakeTimer(static_cast<int>(left), false,
                                                [this] { emit statusMessage(QString()); });
        m_pWaitMessageEnd->Start();
    } else {
        emit statusMessage(QString());
    }
    if (!saved) {
        // Both texts go into one arg call, which fills the places in a single pass, so a "%2"
        // within the file name is not taken for a place.
        ShowMessage(m_pView->window(), QMessageBox::Warning,
                    tr("The picture could not be saved to %1.\n\n%2")
                        .arg(Quoted(QDir::toNativeSeparators(path)), error));
    }
}

void FileCommands::OnFileExport() {
    // types is filled from rows in the same order, so the type index from the dialog also picks
    // the row.
    const std::vector<const OutputRow*> rows = exportRows();
    std::vector<SaveFileType> types;
    for (const OutputRow* row : rows)
        types.push_back({tr(row->filter), QLatin1String(row->extension)});
    int type = 0;
    QWidget* parent = m_pView->window();
    const QString path = AskSaveFileName(parent, tr("Export"), types, type);
    if (path.isEmpty())
        return;
    const OutputRow& row = *rows[static_cast<std::size_t>(type)];
    if (row.model) {
        ExportModel(path, *row.model);
        return;
    }
    // What is neither a model nor a picture is left to ExportFile.
    if (!row.picture) {
        ExportFile(path, row);
        return;
    }

    QString error;
    bool written = false;
    {
        const WaitCursor wait;
        const MazeId id = m_shown.Id();
        written = WritePictureFile(
            FilePath(path), MazePicture(m_shown.Maze(), m_shown.Shown(), MazeTitle(id)),
            {.format = *row.picture, .paper = LocalePaperSize(), .style = m_shown.Style()}, error);
    }
    if (!written) {
        ShowMessage(parent, QMessageBox::Warning,
                    tr("The picture could not be exported to %1.\n\n%2")
                        .arg(Quoted(QDir::toNativeSeparators(path)), error));
    }
}

void FileCommands::ExportModel(const QString& path, ModelFormat format) {
    QWidget* parent = m_pView->window();
    const ModelSize size;
    // The fineness is tested before the file is touched, so a model too fine to print writes
    // nothing.
    const ModelFineness fineness = FinenessOf(m_shown.Maze(), m_shown.Style(), size);
    if (!fineness.Prints()) {
        QString text = TooFineText(fineness, size.diameter);
        // The text is made into a sentence: capital first, full stop last. It must not be empty,
        // as text[0] needs a character.
        text[0] = text[0].toUpper();
        ShowMessage(parent, QMessageBox::Warning, text + QLatin1Char('.'));
        return;
    }
    QString error;
    bool written = false;
    {
        const WaitCursor wait;
        written = WriteModelFile(
            FilePath(path), {m_shown.Maze(), m_shown.Id(), m_shown.Style(), size}, format, error);
    }
    if (!written) {
        ShowMessage(parent, QMessageBox::Warning,
                    tr("The model could not be exported to %1.\n\n%2")
                        .arg(Quoted(QDir::toNativeSeparators(path)), error));
    }
}

void FileCommands::ExportFile(const QString& path, const OutputRow& row) {
    QWidget* parent = m_pView->window();
    OutputJob job;
    job.path = FilePath(path);
    // The job points at the shown maze, which must therefore stay in place until row.write
    // returns.
    job.maze = &m_shown.Maze();
    job.id = m_shown.Id();
    // Steps count from 0, so a lastStep of 0 already shows one step and counts as a solution; a
    // negative one means that no step is shown.
    job.solution = m_shown.Shown().lastStep >= 0;
    job.output.paper = LocalePaperSize();
    job.output.style = m_shown.Style();
    // Only the job's style loses the colours; the view goes on showing them.
    if (!row.Takes(TakesColours))
        job.output.style.distanceColours.reset();
    // A row need not have a check. An empty answer lets the export go on, any other is the reason
    // for refusing it.
    if (row.check) {
        if (QString why = row.check(job); !why.isEmpty()) {
            why[0] = why[0].toUpper();
            ShowMessage(parent, QMessageBox::Warning, why + QLatin1Char('.'));
            return;
        }
    }
    ExportResult result;
    {
        const WaitCursor wait;
        result = row.write(job);
    }
    if (!result.ok) {
        ShowMessage(parent, QMessageBox::Warning,
                    tr("The file could not be exported to %1.\n\n%2")
                        .arg(Quoted(QDir::toNativeSeparators(path)), result.error));
    }
}

void FileCommands::OnFileWorksheet() {
    // The defaults are set on first use only: later calls keep the last choices, even if another
    // maze is shown by then.
    if (!m_pWorksheet) {
        m_pWorksheet = std::make_unique<WorksheetPlan>();
        m_pWorksheet->first = m_shown.Id();
        m_pWorksheet->count = 10;
        m_pWorksheet->answers = true;
        m_pWorksheet->output.paper = LocalePaperSize();
    }
    // Ink and distance colours follow the view at every call, over whatever the plan held from the
    // time before.
    m_pWorksheet->output.style.ink = m_shown.Style().ink;
    m_pWorksheet->output.style.distanceColours = m_shown.Style().distanceColours;
    MakeWorksheet(m_pView->window(), *m_pWorksheet);
}

void FileCommands::OnFilePrint() {
    Printing().Print(m_pView->window(), [this](CDC* pDC, const CPrintInfo& info) {
        m_shown.DrawPrintedPage(pDC, info);
    });
}

void FileCommands::OnFilePrintPreview() {
    Printing().Preview(m_pView->window(), [this](CDC* pDC, const CPrintInfo& info) {
        m_shown.DrawPrintedPage(pDC, info);
    });
}

void FileCommands::OnFilePrintSetup() {
    Printing().Setup(m_pView->window());
}

void FileCommands::OnFilePrintPoster() {
    const MazeId id = m_shown.Id();
    MazePicture picture(m_shown.Maze(), m_shown.Shown(), MazeTitle(id));
    picture.name = QString::fromStdString(FormatMazeName(id));
    PictureOutput output;
    output.format = PictureFormat::Pdf;
    output.style = m_shown.Style();
    // Takes the session's printer, so the poster uses what Print Setup chose.
    PrintPoster(m_pView->window(), Printing().Printer(), picture, output);
}

PrintSession& FileCommands::Printing() {
    if (!m_pPrintSession)
        m_pPrintSession = std::make_unique<PrintSession>();
    return *m_pPrintSession;
}
