/*
 * Prints, previews and sets up pages on one shared QPrinter. Print and Preview both end in
 * PrintPage, which draws through a QtDC either directly on the printer or, for a PDF with a file
 * name, in the memory buffer of PrintPageToFile. Dialogs put their choices into the shared
 * printer, so paper chosen in Setup also holds for the next Print or Preview. The static printing
 * functions report failure through their result and error; Print and Preview show that error in a
 * message box.
 */
#include "printsession.h"

#include "commands.h"
#include "messagebox.h"
#include "qtdc.h"
#include "quoted.h"
#include "reproduciblepdf.h"
#include "savefile.h"
#include "settings.h"

#include <QAbstractPrintDialog>
#include <QBuffer>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>

namespace {

const char kDocumentName[] = "Gyrelith";
const char kNoPrinter[] =
    QT_TRANSLATE_NOOP("PrintSession", "There is no printer to print on.\n\n"
                                      "Set up a printer on this computer, then try again.");

QString translated(const char* text) {
    return QCoreApplication::translate("PrintSession", text);
}

void showPrintError(QWidget* parent, const QString& text) {
    ShowMessage(parent, QMessageBox::Warning, text);
}

// Offers one page only: there is never more than one.
void limitToOnePage(QPrintDialog& dialog) {
    dialog.setMinMax(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
}

// Qt's own dialog offers a folder, without a file name, when there is no printer; the
// document's name is the better start.
void suggestFileName(QPrintDialog& dialog) {
    // The field is looked up by its object name inside Qt's dialog. A dialog without such a field
    // gives null, and the name is then left alone.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    // A trailing slash means a folder without a file name: "/tmp/" becomes "/tmp/Gyrelith.pdf",
    // while a name already filled in is kept.
    if (name && name->text().endsWith(QLatin1Char('/')))
        name->setText(name->text() + QLatin1String(kDocumentName) + QStringLiteral(".pdf"));
}

} // namespace

PrintSession::PrintSession() {
    m_nNumPreviewPages = PreviewPagesSetting();
}

PrintSession::~PrintSession() {
    // Zero comes from an absent or unreadable setting and stays until Preview sees the view
    // changed, so a session without such a change stores nothing.
    if (m_nNumPreviewPages != 0)
        SetPreviewPagesSetting(m_nNumPreviewPages);
}

QPrinter* PrintSession::Printer() {
    // Made on first use and then kept, so choices made in one dialog carry over to the next. The
    // session owns the printer; callers must not delete it or hold it beyond the session.
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_pPrinter->setDocName(QString::fromUtf8(kDocumentName));
    }
    return m_pPrinter.get();
}

CPrintInfo PrintSession::PageInfo(const QPrinter* printer) {
    // The paint rectangle is the paper less its margins: 8.5 by 11 inch paper with half-inch
    // margins gives 7.5 by 10, unless the layout is set to full-page mode.
    return {printer->pageLayout().paintRect(QPageLayout::Inch).size()};
}

bool PrintSession::IsMissingPrinter(const QPrinter* printer) {
    // Print to File is PDF output too, but it has a file name, and that name is what tells the two
    // apart.
    return printer->outputFormat() == QPrinter::PdfFormat && printer->outputFileName().isEmpty();
}

bool PrintSession::PrintPage(QPrinter* printer, const PageDrawer& drawPage, QString& error) {
    const QString target = printer->outputFileName();
    // A named PDF must branch off before painter.begin(printer), which would open the target
    // itself and lose an existing file even if the drawing failed later.
    if (!target.isEmpty() && printer->outputFormat() == QPrinter::PdfFormat)
        return PrintPageToFile(printer, drawPage, error);
    QPainter painter;
    if (!painter.begin(printer)) {
        error =
            IsMissingPrinter(printer)
                ? translated(kNoPrinter)
                : QCoreApplication::translate("PrintSession", "Printing on %1 could not start.")
                      .arg(Quoted(printer->outputFileName().isEmpty() ? printer->printerName()
                                                                      : printer->outputFileName()));
        return false;
    }
    {
        // The inner scope destroys dc before painter.end(), because its destructor restores the
        // painter's state and needs the painter still active.
        QtDC dc(&painter);
        drawPage(&dc, PageInfo(printer));
    }
    // The end of painting and the printer's state are both checked, since a job can end normally
    // and still leave the printer in error.
    if (!painter.end() || printer->printerState() == QPrinter::Error) {
        error = QCoreApplication::translate("PrintSession", "Printing on %1 failed.")
                    .arg(Quoted(printer->outputFileName().isEmpty() ? printer->printerName()
                                                                    : printer->outputFileName()));
        return false;
    }
    return true;
}

// The page goes into a PDF document in memory, laid out as the printer's page, and then to the
// file through the writer that replaces a file only with a whole new one.
bool PrintSession::PrintPageToFile(const QPrinter* printer, const PageDrawer& drawPage,
                                   QString& error) {
    const QString target = printer->outputFileName();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ReproduciblePdf pdf(&buffer);
    QPdfWriter& writer = pdf.Writer();
    // Layout and resolution must be set before the painter begins, because beginning starts the
    // first page. They match the printer's, so the PageInfo given to drawPage fits this document
    // as well.
    writer.setPageLayout(printer->pageLayout());
    writer.setResolution(printer->resolution());
    writer.setTitle(printer->docName());
    writer.setCreator(printer->creator());
    QPainter painter;
    bool drawn = painter.begin(&writer);
    if (drawn) {
        {
            QtDC dc(&painter);
            drawPage(&dc, PageInfo(printer));
        }
        // Finish runs only once the painter has ended successfully. If either fails, the function
        // returns before the write, and the target file is not touched.
        drawn = painter.end() && pdf.Finish();
    }
    if (!drawn) {
        error = QCoreApplication::translate("PrintSession", "Printing on %1 failed.")
                    .arg(Quoted(target));
        return false;
    }
    QString reason;
    if (!WriteFileAtomically(FilePath(target), bytes, reason)) {
        error = QCoreApplication::translate("PrintSession", "Cannot write %1: %2")
                    .arg(Quoted(target), reason);
        return false;
    }
    return true;
}

void PrintSession::Print(QWidget* parent, const PageDrawer& drawPage, bool dialog) {
    QPrinter* printer = Printer();
    // With no printer the dialog still offers to print to a PDF file; a printer still missing
    // after it is reported by PrintPage.
    if (dialog || IsMissingPrinter(printer)) {
        QPrintDialog printDialog(printer, parent);
        limitToOnePage(printDialog);
        printDialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        if (IsMissingPrinter(printer))
            suggestFileName(printDialog);
        // Cancelling returns before PrintPage, so no error is shown.
        if (printDialog.exec() != QDialog::Accepted)
            return;
    }
    QString error;
    if (!PrintPage(printer, drawPage, error))
        showPrintError(parent, error);
}

void PrintSession::Preview(QWidget* parent, const PageDrawer& drawPage) {
    QPrintPreviewDialog preview(Printer(), parent);
    // This finds the widget inside Qt's dialog. If there is none, the preview still opens, but its
    // view mode is neither set nor remembered.
    QPrintPreviewWidget* pages = preview.findChild<QPrintPreviewWidget*>();
    // Only 2 selects facing pages; any other stored number, 0 included, starts with a single page.
    const auto startMode = m_nNumPreviewPages == 2 ? QPrintPreviewWidget::FacingPagesView
                                                   : QPrintPreviewWidget::SinglePageView;
    if (pages)
        pages->setViewMode(startMode);
    // The preview can ask for its pages more than once, so drawPage must be repeatable. The lambda
    // captures by reference, which holds because exec() below does not return until the dialog
    // closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&preview, &drawPage](QPrinter* printer) {
                         QString error;
                         if (!PrintPage(printer, drawPage, error))
                             showPrintError(&preview, error);
                     });
    preview.exec();
    // The count changes only when the user leaves the preview in another mode. Starting from 0
    // with a single page, closing in facing pages gives 2, which the destructor stores; closing
    // unchanged keeps 0.
    if (pages && pages->viewMode() != startMode)
        m_nNumPreviewPages = pages->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1;
}

void PrintSession::Setup(QWidget* parent) {
    QPrinter* printer = Printer();
    QPrintDialog dialog(printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("PrintSession", "Print Setup"));
    limitToOnePage(dialog);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    // The button is relabelled because accepting this dialog only keeps the choices and prints
    // nothing.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QCoreApplication::translate("PrintSession", "OK"));
    }
    dialog.exec();
}
