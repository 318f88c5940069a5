#include "modalwatch.h"
#include "pdfcheck.h"
#include "posterdlg.h"
#include "printsession.h"
#include "privatecups.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const char kQueue[] = "GyrelithPosterPDF";
// A user the system does not know, so that cups-pdf files the job as an anonymous one.
const char kJobUser[] = "gyrelith-print-test";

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
    qputenv("CUPS_SERVER", cups.Socket().toLocal8Bit());
    qputenv("CUPS_USER", kJobUser);
    const QString folder = PrivateCups::AnonymousOutputFolder();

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

    QString printed;
    qint64 lastSize = -1;
    const QDeadlineTimer deadline(90000);
    while (!deadline.hasExpired()) {
        QStringList fresh;
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            if (name.contains(job))
                fresh << name;
        }
        if (fresh.size() == 1 && cups.QueueIdle(QLatin1String(kQueue))) {
            const QString candidate = QDir(folder).filePath(fresh.first());
            const qint64 size = QFileInfo(candidate).size();
            if (size > 0 && size == lastSize) {
                printed = candidate;
                break;
            }
            lastSize = size;
        }
        QThread::msleep(250);
    }
    ASSERT_FALSE(printed.isEmpty())
        << "no poster from cups-pdf in " << folder.toStdString() << " named after "
        << job.toStdString() << "; the scheduler's log:\n"
        << cups.ErrorLog().right(4000).toStdString();
    const std::optional<PdfCheck::Info> info = PdfCheck::ReadInfo(printed);
    QFile::remove(printed);
    ASSERT_TRUE(info.has_value());
    // A3 on A4: the map and two by two sheets.
    EXPECT_EQ(info->pages, 5);
}
