#include "cupsfixture.h"
#include "mazetitle.h"
#include "modalwatch.h"
#include "pdfcheck.h"
#include "posterdlg.h"
#include "printposter.h"
#include "printsession.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPrintDialog>
#include <QPrinter>

#include <gtest/gtest.h>

using CupsPoster = PrivateCupsTest;

// File > Print Poster on a PDF printer of a CUPS scheduler that the test starts for itself:
// the job comes out of cups-pdf with the map and every sheet.
TEST_F(CupsPoster, PosterPrintedThroughCupsHasTheMapAndEverySheet) {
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
    ASSERT_EQ(chosen, QLatin1String(QUEUE));
    // cups-pdf names the file after the job, which is the maze's title.
    job = MazeTitle(w.view->Id()).replace(QLatin1Char(' '), QLatin1Char('_'));

    const QString printed = WaitForPdf(job);
    ASSERT_FALSE(printed.isEmpty())
        << "no poster from cups-pdf in " << PrivateCups::AnonymousOutputFolder().toStdString()
        << " named after " << job.toStdString() << "; the scheduler's log:\n"
        << m_cups.ErrorLog().right(4000).toStdString();
    const std::optional<PdfCheck::Info> info = PdfCheck::ReadInfo(printed);
    QFile::remove(printed);
    ASSERT_TRUE(info.has_value());
    // A3 on A4: the map and two by two sheets.
    EXPECT_EQ(info->pages, 5);
}
