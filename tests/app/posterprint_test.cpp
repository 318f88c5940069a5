#include "childprocess.h"
#include "mazename.h"
#include "modalwatch.h"
#include "pdfcheck.h"
#include "posterdlg.h"
#include "printposter.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// CUPS is asked at a socket where nothing listens, so the printer is Print to File.
const bool kNoPrinters = [] {
    qputenv("CUPS_SERVER", "/nonexistent/gyrelith-test/cups.sock");
    return true;
}();

} // namespace

// File > Print Poster with no printer: the poster dialog, then the print dialog's Print to
// File, and the same PDF of a map and sheets as --poster makes.
TEST(PrintPoster, PrintsTheMapAndTheSheetsToAPdfFileThroughThePrintDialog) {
    if (!PdfCheck::ToolsAvailable())
        GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are needed to read the pages";
    ASSERT_TRUE(kNoPrinters);
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 4);
    const QString pdf = dir.filePath(QStringLiteral("poster.pdf"));
    bool asked = false;
    WhenModal<CPosterDlg>([&](CPosterDlg* dialog) {
        asked = true;
        dialog->m_pSize->setCurrentIndex(0); // A3
        dialog->m_pOverlap->setValue(10);
        WhenModal<QPrintDialog>([&](QPrintDialog* print) {
            if (auto* file = print->findChild<QLineEdit*>(QStringLiteral("filename")))
                file->setText(pdf);
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdf);
            print->accept();
        });
        dialog->accept();
    });
    w.Trigger(ID_FILE_PRINT_POSTER);
    ASSERT_TRUE(asked);
    // A3 is two by two sheets of A4 or Letter, all of them holding part of the maze.
    const std::optional<PdfCheck::Info> info = PdfCheck::ReadInfo(pdf);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->pages, 5);
    const QString words =
        QString::fromUtf8(RunChild(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out);
    const QString name = QString::fromStdString(FormatMazeName(w.view->Id()));
    EXPECT_TRUE(words.contains(name + QStringLiteral(" · poster 297 x 420 mm on 4 sheets")))
        << words.toStdString();
    EXPECT_TRUE(words.contains(name + QStringLiteral(" · B2 (row 2 of 2, column 2 of 2)")))
        << words.toStdString();
}

TEST(PrintPoster, CancelledDialogPrintsNothing) {
    ASSERT_TRUE(kNoPrinters);
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 2);
    bool asked = false;
    WhenModal<CPosterDlg>([&asked](CPosterDlg* dialog) {
        asked = true;
        dialog->reject();
    });
    w.Trigger(ID_FILE_PRINT_POSTER);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}
