#pragma once

#include "clock.h"
#include "modelfile.h"

#include <QObject>

#include <memory>

struct OutputRow;

class PrintSession;
class QWidget;
class ShownMaze;
struct WorksheetPlan;

// The File menu's commands on the maze that the view shows: Save, Export, Worksheet, Print,
// Print Preview, Print Setup and Print Poster. They ask and report over the view's window.
// Keeps what lasts from one command to the next: the printer with its paper, and the
// worksheet dialog's last choices.
class FileCommands : public QObject {
    Q_OBJECT
public:
    // Acts on shown; view, its widget, parents the commands and their dialogs' window.
    FileCommands(QWidget* view, ShownMaze& shown);
    ~FileCommands() override;

    // File > Save: the picture as a 700 x 700 BMP file, written whole or not at all. "Wait..."
    // shows meanwhile and, so that it can be read, for WAIT_MESSAGE_MS at least.
    void OnFileSave();
    static constexpr int WAIT_MESSAGE_MS = 200;
    // Times the save's message by clock, which outlives the commands.
    void UseClock(Clock& clock) {
        m_pWaitMessageEnd.reset();
        m_pClock = &clock;
    }
    // File > Export: asks for a file name and type, PNG, SVG or PDF, then writes the picture
    // as shown, as --export writes it, with PDF pages on the locale's paper and the maze's
    // title in the file's description. A failure is shown with the file's name and the reason.
    void OnFileExport();
    // File > Worksheet: a PDF of several mazes to print, made as --count makes it.
    void OnFileWorksheet();
    // File > Print and Print Preview: one page, drawn in the print mapping.
    void OnFilePrint();
    void OnFilePrintPreview();
    // File > Print Setup: the printer and paper that printing and preview use.
    void OnFilePrintSetup();
    // File > Print Poster: the maze over several sheets of the printer's paper.
    void OnFilePrintPoster();

    // The printer and paper that printing, preview and Print Setup share, made on first use.
    PrintSession& Printing();

signals:
    // A text for the frame's message pane, to be shown at once; empty for the idle text.
    void statusMessage(const QString& text);

private:
    // Writes the shown maze's model to path at the command line's default size, or says why not.
    void ExportModel(const QString& path, ModelFormat format);
    // Writes the shown maze as the row writes it (a kind that is neither picture nor model),
    // for the row's own machine and on the locale's paper where it takes them, or says why the
    // row's check refuses it.
    void ExportFile(const QString& path, const OutputRow& row);

    QWidget* m_pView;
    ShownMaze& m_shown;
    std::unique_ptr<PrintSession> m_pPrintSession;
    std::unique_ptr<WorksheetPlan> m_pWorksheet; // the worksheet dialog's last choices
    Clock* m_pClock;
    std::unique_ptr<Clock::Timer> m_pWaitMessageEnd; // clears "Wait..." once it has been read
};
