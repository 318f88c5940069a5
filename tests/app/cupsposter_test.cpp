#include "modalwatch.h"
#include "pdfcheck.h"
#include "posterdlg.h"
#include "printsession.h"
#include "privatecups.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPrintDialog>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

const char kQueue[] = "GyrelithPosterPDF";

} // namespace

// File > Print Poster on a PDF printer of a CUPS scheduler that the test starts for itself:
// the job comes out of cups-pdf with the map and every sheet.
TEST(CupsPoster, PosterPrintedThroughCupsHasTheMapAndEverySheet) {
    if (!PdfCheck::ToolsAvailable())
        GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are needed to read the pages";
    PrivateCups cups;
    QString whyNot;
    if (!cups.Start(whyNot))
        GTEST_SKIP() << "no CUPS scheduler of the test's own: " << whyNot.toStdString();
    ASSERT_TRUE(cups.AddPdfQueue(QLatin1String(kQueue))) << cups.ErrorLog().toStdString();
    cups.UseForThisProcess();

    StartedWindow w(640, 480);
    w.Trigger(ID_SIZE1 + 4);
    QString chosen;
    QString job;
    WhenModal<CPosterDlg>([&](CPosterDlg* dialog) {
        dialog->m_pSize->setCurrentIndex(0); // A3
        dialog->m_pOverlap->setValue(10);
        WhenModal<QPrintDialog>([&](QPrintDialog* print) {
            chosen = print->printer()->printerName();
            print->printer()->setPageSize(QPageSize(QPageSize::A4));
            print->accept();
        });
        dialog->accept();
    });
    w.Trigger(ID_FILE_PRINT_POSTER);
    ASSERT_EQ(chosen, QLatin1String(kQueue));
    // cups-pdf names the file after the job, which is the maze's title.
    job = w.view->MazeTitleText().replace(QLatin1Char(' '), QLatin1Char('_'));

    const QString printed = cups.WaitForPdf(QLatin1String(kQueue), job);
    ASSERT_FALSE(printed.isEmpty())
        << "no poster from cups-pdf in " << PrivateCups::AnonymousOutputFolder().toStdString()
        << " named after " << job.toStdString() << "; the scheduler's log:\n"
        << cups.ErrorLog().right(4000).toStdString();
    const std::optional<PdfCheck::Info> info = PdfCheck::ReadInfo(printed);
    QFile::remove(printed);
    ASSERT_TRUE(info.has_value());
    // A3 on A4: the map and two by two sheets.
    EXPECT_EQ(info->pages, 5);
}
