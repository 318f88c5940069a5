#include "cupsfixture.h"
#include "modalwatch.h"
#include "pdfcheck.h"
#include "printsession.h"
#include "windowfixture.h"

#include <QDateTime>
#include <QPrintDialog>
#include <QPrinter>

#include <gtest/gtest.h>

#include <cstdio>

using CupsPrint = PrivateCupsTest;

// Prints one page from the program, through File > Print and its dialog, on a PDF printer of a
// CUPS scheduler that the test starts for itself, and looks at the page cups-pdf makes.
TEST_F(CupsPrint, PagePrintedThroughCupsHasOnePageWithTheMazeAtTheFixedPlace) {
    StartedWindow w(640, 480);
    w.Trigger(ID_SIZE1 + 6);
    w.Trigger(ID_SOLVE);
    w.TickUntilRest();
    // cups-pdf names the file after the job; a name of this run's own tells its page apart
    // from those of other runs that share the folder.
    const QString job = QStringLiteral("gyrelith-print-test-%1-%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(QDateTime::currentMSecsSinceEpoch());
    w.view->Files().Printing().Printer()->setDocName(job);
    QString chosen;
    WhenModal<QPrintDialog>([&chosen](QPrintDialog* dialog) {
        chosen = dialog->printer()->printerName();
        dialog->accept();
    });
    w.Trigger(ID_FILE_PRINT);
    ASSERT_EQ(chosen, QLatin1String(QUEUE));
    QPrinter* printer = w.view->Files().Printing().Printer();
    const QRectF printable = printer->pageLayout().paintRect(QPageLayout::Inch);

    const QString printed = WaitForPdf(job);
    ASSERT_FALSE(printed.isEmpty())
        << "no page from cups-pdf in " << PrivateCups::AnonymousOutputFolder().toStdString()
        << " within 90 seconds; the scheduler's log:\n"
        << m_cups.ErrorLog().right(4000).toStdString();

    const std::optional<PdfCheck::Info> info = PdfCheck::ReadInfo(printed);
    const double radius = PdfCheck::OuterRadius(w.view->Maze().m_nRings);
    const std::optional<PdfCheck::Placement> at =
        PdfCheck::MazePlacement(printed, printable, radius);
    if (const QByteArray keep = qgetenv("GYRELITH_KEEP_PRINTED_PAGE"); !keep.isEmpty())
        QFile::copy(printed, QString::fromLocal8Bit(keep));
    QFile::remove(printed);

    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->pages, 1);
    const QSizeF paper = printer->pageLayout().fullRect(QPageLayout::Point).size();
    EXPECT_NEAR(info->pageSizePoints.width(), paper.width(), 1);
    EXPECT_NEAR(info->pageSizePoints.height(), paper.height(), 1);
    ASSERT_TRUE(at.has_value());
    std::printf("printable area %.2f, %.2f in; maze centre %.3f, %.3f in; %.3f in across\n",
                printable.left(), printable.top(), at->centreX, at->centreY, at->width);
    EXPECT_NEAR(at->centreX, 4.00, 0.02);
    EXPECT_NEAR(at->centreY, 5.25, 0.02);
    EXPECT_NEAR(at->width, 2 * (radius + PdfCheck::kHalfWallPen) / 100, 0.03);
}
