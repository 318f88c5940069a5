/*
 * Runs one poster job from the size dialog to the finished output. The two dialogs supply the
 * size, overlap and paper, PlanPoster turns them into a tiling, and the tiling goes either to a
 * PDF file by way of memory or straight to the printer. Cancelling either dialog ends the job
 * without a message.
 */
#include "printposter.h"

#include "messagebox.h"
#include "poster.h"
#include "posterdlg.h"
#include "quoted.h"
#include "savefile.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

void PrintPoster(QWidget* parent, QPrinter* printer, const MazePicture& picture,
                 const PictureOutput& output) {
    CPosterDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPrintDialog print(printer, parent);
    print.setWindowTitle(QCoreApplication::translate("CPosterDlg", "Print Poster"));
    if (print.exec() != QDialog::Accepted)
        return;
    QString error;
    // Planned after the print dialog because that dialog can change the paper; an earlier plan
    // would tile for the old sheet.
    const auto plan = PlanPoster(picture.maze, dialog.PosterSize(),
                                 printer->pageLayout().pageSize(), dialog.Overlap(), error);
    if (!plan) {
        ShowMessage(parent, QMessageBox::Warning,
                    QCoreApplication::translate("CPosterDlg", "The poster cannot be printed: %1.")
                        .arg(error),
                    QCoreApplication::translate("CPosterDlg", "Print Poster"));
        return;
    }
    printer->setDocName(picture.title);
    const QString file = printer->outputFileName();
    if (printer->outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
        const QByteArray bytes = PosterPdfBytes(*plan, picture, output);
        // Empty bytes skip the write, so an existing file is not replaced by an empty one. No
        // writer has set error in that case, which is why the message supplies its own reason.
        if (bytes.isEmpty() || !WriteFileAtomically(file, bytes, error))
            ShowMessage(parent, QMessageBox::Warning,
                        QCoreApplication::translate("CPosterDlg",
                                                    "The poster could not be written to %1: %2")
                            .arg(Quoted(file),
                                 bytes.isEmpty()
                                     ? QCoreApplication::translate("CPosterDlg", "no PDF was made")
                                     : error),
                        QCoreApplication::translate("CPosterDlg", "Print Poster"));
        return;
    }
    // The printer's state is read after painting, to catch an error that PaintPoster did not
    // return.
    if (!PaintPoster(printer, *plan, picture, output) || printer->printerState() == QPrinter::Error)
        ShowMessage(parent, QMessageBox::Warning,
                    QCoreApplication::translate("CPosterDlg", "Printing the poster on %1 failed.")
                        .arg(Quoted(printer->printerName())),
                    QCoreApplication::translate("CPosterDlg", "Print Poster"));
}
