/*
 * Takes a worksheet or a book from the dialog to a finished PDF. MakeWorksheet runs the steps in
 * order: choices, file name, page count, writing, then the offer to open the file. Leaving any
 * step before the file is written returns an empty text. The writer runs on the calling thread and
 * reports each page through a callback, which keeps the progress dialog alive and passes its
 * Cancel back.
 */
#include "makeworksheet.h"

#include "mazetitle.h"
#include "messagebox.h"
#include "quoted.h"
#include "savedlg.h"
#include "worksheetdlg.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>

#include <optional>

namespace {

QString askFileName(QWidget* parent, bool book) {
    // AskSaveFileName wants a type index, but with a single type offered there is nothing to read
    // from it.
    int type = 0;
    return AskSaveFileName(parent,
                           book
                               ? QCoreApplication::translate("CWorksheetDlg", "Save the book")
                               : QCoreApplication::translate("CWorksheetDlg", "Save the worksheet"),
                           {{QCoreApplication::translate("CWorksheetDlg", "PDF document (*.pdf)"),
                             QStringLiteral("pdf")}},
                           type,
                           book ? QCoreApplication::translate("CWorksheetDlg", "book.pdf")
                                : QCoreApplication::translate("CWorksheetDlg", "worksheet.pdf"));
}

// Writes the pages of chosen to path, a book when book is set, while a progress dialog counts
// them; its Cancel stops the writing.
ExportResult writeWithProgress(QWidget* parent, const QString& path, const WorksheetPlan& chosen,
                               const std::optional<BookPlan>& book, int pages) {
    QProgressDialog progress(
        book ? QCoreApplication::translate("CWorksheetDlg", "Making the book...")
             : QCoreApplication::translate("CWorksheetDlg", "Making the worksheet..."),
        QCoreApplication::translate("CWorksheetDlg", "Cancel"), 0, pages, parent);
    progress.setWindowTitle(QCoreApplication::translate("CWorksheetDlg", "Worksheet"));
    progress.setWindowModality(Qt::WindowModal);
    // Shows the dialog at once; by default Qt holds it back for a few seconds.
    progress.setMinimumDuration(0);
    // Without this the dialog would hide itself on the last page, while the writer may still be
    // finishing the file; it is closed below instead.
    progress.setAutoClose(false);
    progress.setValue(0);
    const ExportProgress told = [&progress](int done, int total) {
        progress.setLabelText(
            QCoreApplication::translate("CWorksheetDlg", "Page %1 of %2").arg(done).arg(total));
        progress.setValue(done);
        // The writing keeps the event loop from running, so events are handled here: without it
        // the dialog would neither repaint nor notice a click on Cancel.
        QCoreApplication::processEvents();
        // False asks the writer to stop.
        return !progress.wasCanceled();
    };
    const ExportResult result = book ? WriteBook(FilePath(path), *book, told)
                                     : WriteWorksheet(FilePath(path), chosen, told);
    progress.close();
    return result;
}

// Says where the worksheet is and offers to open it through the desktop.
void offerToOpen(QWidget* parent, const QString& path, const WorksheetPlan& chosen, int pages,
                 bool book) {
    QMessageBox done(
        QMessageBox::Information, ProgramTitle(),
        (book ? QCoreApplication::translate("CWorksheetDlg", "The book is saved in %1.")
              : QCoreApplication::translate("CWorksheetDlg", "The worksheet is saved in %1."))
            .arg(Quoted(QDir::toNativeSeparators(path))),
        QMessageBox::NoButton, parent);
    // Plain text, so that a file name with markup characters shows as it is.
    done.setTextFormat(Qt::PlainText);
    // One page has its own text, since "%1 pages" would read "1 pages".
    done.setInformativeText(
        (pages == 1 ? QCoreApplication::translate("CWorksheetDlg", "1 page")
                    : QCoreApplication::translate("CWorksheetDlg", "%1 pages").arg(pages)) +
        QCoreApplication::translate("CWorksheetDlg", ", starting with maze %1.")
            .arg(MazeName(chosen.first)));
    QPushButton* open = done.addButton(QCoreApplication::translate("CWorksheetDlg", "&Open"),
                                       QMessageBox::AcceptRole);
    done.addButton(QCoreApplication::translate("CWorksheetDlg", "&Close"), QMessageBox::RejectRole);
    done.setDefaultButton(open);
    done.exec();
    // The file is opened only on a click on Open; Close and Escape end the box without trying.
    // openUrl returns false when the desktop could not open the file.
    if (done.clickedButton() == open && !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        ShowMessage(
            parent, QMessageBox::Warning,
            QCoreApplication::translate("CWorksheetDlg", "No program could be found to open %1.")
                .arg(Quoted(QDir::toNativeSeparators(path))));
}

} // namespace

QString MakeWorksheet(QWidget* parent, WorksheetPlan& plan) {
    CWorksheetDlg dialog(plan, parent);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // Kept before the file name is asked for, so the choices last even if the user cancels from
    // here on.
    plan = dialog.Plan();
    // A random seed goes into this copy only. In plan it would come back the next time as if the
    // user had chosen it.
    WorksheetPlan chosen = plan;
    if (!dialog.FirstNumber())
        chosen.first.seed = EntropySeed(chosen.Seeds());

    std::optional<BookPlan> book;
    if (dialog.IsBook()) {
        book = dialog.Book();
        // The book starts at the same maze as chosen, whose seed may just have been drawn;
        // offerToOpen names the first maze from chosen.
        book->mazes.first = chosen.first;
    }
    const QString path = askFileName(parent, book.has_value());
    if (path.isEmpty())
        return QString();
    // Counted beforehand, as the progress dialog needs its maximum before the first page.
    const int pages = book ? BookPageCount(*book) : WorksheetPageCount(chosen);
    const ExportResult result = writeWithProgress(parent, path, chosen, book, pages);
    // Tested before ok, so that a cancelled run ends quietly and is not reported as a failure.
    if (result.cancelled)
        return QString();
    if (!result.ok) {
        ShowMessage(parent, QMessageBox::Warning,
                    QCoreApplication::translate("CWorksheetDlg",
                                                "The worksheet could not be saved to %1.\n\n%2")
                        .arg(Quoted(QDir::toNativeSeparators(path)), result.error));
        return QString();
    }
    offerToOpen(parent, path, chosen, pages, book.has_value());
    return path;
}
