/*
 * Drives printing, print setup and print preview through a real window's menu commands, then
 * judges the result by the PDF file left on disk, the dialogs seen and the settings stored. A test
 * usually points the view's printer at a file in its own temporary folder, registers an answer for
 * the coming dialog and only then triggers the command, since the dialog opens and closes inside
 * that call. The PDF is read back for page count, placement, words, pixels or raw bytes. Settings
 * are redirected to the same folder before a window exists.
 */
#include "celldistances.h"
#include "childprocess.h"
#include "modalwatch.h"
#include "palette.h"
#include "pdfcheck.h"
#include "pdffile.h"
#include "printsession.h"
#include "smalldisk.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// CUPS is asked at a socket where nothing listens, so these tests find no printer unless they
// choose a PDF file to print to.
const bool kNoPrinters = [] {
    // Set while static objects are initialised, before a test body can bring up a window or a
    // printer, because a CUPS client may keep the server it found first.
    qputenv("CUPS_SERVER", "/nonexistent/gyrelith-test/cups.sock");
    return true;
}();

// Googletest builds a new fixture for each test, so each one starts with an empty folder for its
// PDFs and settings.
class PrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kNoPrinters);
        ASSERT_TRUE(m_dir.isValid());
        WindowTestApp();
        // Must come before the test creates its window: a QSettings object opened earlier would
        // keep the user's own settings path.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }

    // Points the view's printer at a PDF file on Letter paper.
    static QPrinter* printToFile(CZelView* view, const QString& path) {
        // This is the printer object that the view itself prints with, so what is set here is what
        // the print dialog opens on. The view's side keeps ownership; callers only borrow the
        // pointer.
        QPrinter* printer = view->Files().Printing().Printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        // Margins of 36 and 54 points cut Letter's 612 by 792 points to a printable area of 540 by
        // 684, which is 7.5 by 9.5 inches starting 0.5 inch from the left and 0.75 inch from the
        // top.
        printer->setPageMargins(QMarginsF(36, 54, 36, 54), QPageLayout::Point);
        return printer;
    }

    // Outlives the windows, which are locals of the test bodies, and removes its contents when the
    // fixture is destroyed.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(PrintTest, PrintsOnePageWithTheMazeAtTheFixedPlaceWhateverTheWindow) {
    if (!PdfCheck::ToolsAvailable())
        GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are needed to read the page";
    // A wide, a tall and a large window with different maze sizes: a placement taken from the
    // window's shape would miss the one fixed centre expected below.
    const struct {
        int size;
        QSize window;
        bool solved;
    } cases[] = {{1, {900, 300}, false}, {9, {250, 700}, true}, {5, {1200, 900}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        StartedWindow w(c.window.width(), c.window.height());
        // The size commands have consecutive ids starting at size 1, so size 9 is ID_SIZE1 + 8.
        w.Trigger(ID_SIZE1 + c.size - 1);
        if (c.solved) {
            w.Trigger(ID_SOLVE);
            // Lets the solving run to its end, so that the page is printed from a settled picture.
            w.TickUntilRest();
        }
        const QString pdf = m_dir.filePath(QStringLiteral("size%1.pdf").arg(c.size));
        QPrinter* printer = printToFile(w.view, pdf);
        bool asked = false;
        // Registered before the command, because Trigger does not return until the dialog has been
        // answered.
        WhenModal<QPrintDialog>([&asked](QPrintDialog* dialog) {
            asked = true;
            dialog->accept();
        });
        w.Trigger(ID_FILE_PRINT);
        EXPECT_TRUE(asked);

        const std::optional<PdfCheck::Info> info = PdfCheck::ReadInfo(pdf);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->pages, 1);
        EXPECT_NEAR(info->pageSizePoints.width(), 612, 1);
        EXPECT_NEAR(info->pageSizePoints.height(), 792, 1);

        const QRectF printable = printer->pageLayout().paintRect(QPageLayout::Inch);
        const double radius = PdfCheck::OuterRadius(w.view->Maze().m_nRings);
        const std::optional<PdfCheck::Placement> at =
            PdfCheck::MazePlacement(pdf, printable, radius);
        ASSERT_TRUE(at.has_value());
        EXPECT_NEAR(at->centreX, 4.00, 0.02);
        EXPECT_NEAR(at->centreY, 5.25, 0.02);
        // Half the wall pen is added because the outermost wall is stroked on both sides of its
        // radius. Dividing by 100 turns drawing units into the placement's: an outer edge at 350
        // units gives 2 * 350 / 100 = 7.00, the largest width the next check accepts apart from
        // its tolerance.
        EXPECT_NEAR(at->width, 2 * (radius + PdfCheck::kHalfWallPen) / 100, 0.03);
        EXPECT_LE(at->width, 7.0 + 0.02);
    }
}

// With the cells coloured by distance the printed page carries the legend in the printable
// area's top-left corner: the bar from the map's first colour to its last, and the words.
TEST_F(PrintTest, ColouredPagePrintsTheLegend) {
    if (!PdfCheck::ToolsAvailable())
        GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are needed to read the page";
    StartedWindow w(900, 700);
    w.Trigger(ID_SIZE1 + 4);
    w.Trigger(ID_VIEW_COLOUR_BY_DISTANCE);
    ASSERT_TRUE(w.view->Style().CellPalette().has_value());
    const Palette palette = *w.view->Style().CellPalette();
    const QString pdf = m_dir.filePath(QStringLiteral("coloured.pdf"));
    QPrinter* printer = printToFile(w.view, pdf);
    WhenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
    w.Trigger(ID_FILE_PRINT);

    const ChildResult text =
        RunChild(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, 60000);
    const QString words = QString::fromUtf8(text.out);
    EXPECT_TRUE(words.contains(QStringLiteral("start")));
    // The distance is worked out from the maze in the view, so the expected words follow whatever
    // maze is being printed.
    EXPECT_TRUE(words.contains(
        QStringLiteral("farthest: %1 cells").arg(CellDistances(w.view->Maze()).Farthest())))
        << words.toStdString();
    constexpr int dpi = 200;
    const QImage page = PdfCheck::RenderFirstPage(pdf, dpi);
    ASSERT_FALSE(page.isNull());
    const QRectF printable = printer->pageLayout().paintRect(QPageLayout::Inch);
    // Inches times dpi gives pixels. With the top margin of 0.75 inch the sampled row is (0.75 +
    // 0.075) * 200 = 165, which has to run through the colour bar.
    const int y = qRound((printable.top() + 0.075) * dpi);
    // Allows each channel to be off by up to 3, since drawing and rasterising the PDF can shift a
    // colour slightly.
    const auto near = [](QRgb pixel, COLORREF colour) {
        return std::abs(qRed(pixel) - GetRValue(colour)) <= 3 &&
               std::abs(qGreen(pixel) - GetGValue(colour)) <= 3 &&
               std::abs(qBlue(pixel) - GetBValue(colour)) <= 3;
    };
    // The two samples lie 0.01 inch inside the ends of a span 2 inches wide: with a left margin of
    // 0.5 inch they are at pixels 102 and 498.
    const QRgb first = page.pixel(qRound((printable.left() + 0.01) * dpi), y);
    const QRgb last = page.pixel(qRound((printable.left() + 1.99) * dpi), y);
    EXPECT_TRUE(near(first, PaletteColour(palette, 0))) << std::hex << first;
    EXPECT_TRUE(near(last, PaletteColour(palette, PALETTE_LEVELS - 1))) << std::hex << last;
}

TEST_F(PrintTest, CancelledPrintDialogPrintsNothing) {
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 2);
    const QString pdf = m_dir.filePath(QStringLiteral("cancelled.pdf"));
    // The printer gets a valid target first, so a missing file afterwards shows that the cancel
    // stopped the print.
    printToFile(w.view, pdf);
    WhenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    w.Trigger(ID_FILE_PRINT);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// With no printer, Print offers Qt's "Print to File (PDF)" with a file name to start from; the
// "no printer" message is left for a printer still missing after the dialog.
TEST_F(PrintTest, WithNoPrinterPrintOffersPrintingToAPdfFile) {
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 2);
    // The case rests on the printer being missing here, so this test leaves out printToFile.
    ASSERT_TRUE(PrintSession::IsMissingPrinter(w.view->Files().Printing().Printer()));
    const QString pdf = m_dir.filePath(QStringLiteral("no printer.pdf"));
    QString printerChosen;
    QString fileOffered;
    WhenModal<QPrintDialog>([&](QPrintDialog* dialog) {
        // These are object names inside Qt's own dialog. If a lookup finds nothing, the strings
        // stay empty and the checks after the command fail, instead of a null pointer being used.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (printers)
            printerChosen = printers->currentText();
        if (file) {
            // The offered name has to be read before it is replaced with a path in the test's
            // folder.
            fileOffered = file->text();
            file->setText(pdf);
        }
        dialog->accept();
    });
    w.Trigger(ID_FILE_PRINT);
    EXPECT_EQ(printerChosen, QStringLiteral("Print to File (PDF)"));
    EXPECT_TRUE(fileOffered.endsWith(QStringLiteral("/Gyrelith.pdf"))) << fileOffered.toStdString();
    const std::optional<PdfCheck::Info> info = PdfCheck::ReadInfo(pdf);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->pages, 1);
}

TEST_F(PrintTest, PreviewShowsTheOnePageAndCloses) {
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 3);
    // Starts at -1 so that a preview that never opened, or had no preview widget, cannot be taken
    // for a page count.
    int pages = -1;
    WhenModal<QPrintPreviewDialog>([&pages](QPrintPreviewDialog* preview) {
        if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
            pages = widget->pageCount();
        preview->reject();
    });
    w.Trigger(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(pages, 1);
}

TEST_F(PrintTest, PrintSetupChoosesThePrinterLaterPrintingUsesAndPrintsNothing) {
    StartedWindow w;
    w.Trigger(ID_SIZE1);
    const QString pdf = m_dir.filePath(QStringLiteral("setup.pdf"));
    printToFile(w.view, pdf);
    QString title;
    QPrinter* chosen = nullptr;
    WhenModal<QPrintDialog>([&](QPrintDialog* dialog) {
        title = dialog->windowTitle();
        // Only the address is kept, to compare later with the printer that Print uses.
        chosen = dialog->printer();
        dialog->accept();
    });
    w.Trigger(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(title, "Print Setup");
    // The dialog was accepted with a PDF file as its target, so a print started by setup would
    // have left that file.
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // The printer set up is the one the next print and preview use.
    QPrinter* printing = nullptr;
    WhenModal<QPrintDialog>([&printing](QPrintDialog* dialog) {
        printing = dialog->printer();
        dialog->reject();
    });
    w.Trigger(ID_FILE_PRINT);
    EXPECT_EQ(printing, chosen);
}

TEST_F(PrintTest, PreviewPagesSettingIsReadAndWrittenBackWhenTheUserChangesIt) {
    // An invalid QVariant stands for an absent key. Keeping the mode that was shown leaves the
    // stored value as it was, even when absent; changing it stores 1 for a single page and 2 for
    // facing pages.
    const struct {
        QVariant stored;
        QPrintPreviewWidget::ViewMode expectedMode;
        QPrintPreviewWidget::ViewMode chosenMode;
        QVariant storedAfter;
    } cases[] = {
        {QVariant(), QPrintPreviewWidget::SinglePageView, QPrintPreviewWidget::SinglePageView,
         QVariant()},
        {2, QPrintPreviewWidget::FacingPagesView, QPrintPreviewWidget::FacingPagesView, 2},
        {2, QPrintPreviewWidget::FacingPagesView, QPrintPreviewWidget::SinglePageView, 1},
        {QVariant(), QPrintPreviewWidget::SinglePageView, QPrintPreviewWidget::FacingPagesView, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString() + " -> " +
                     c.storedAfter.toString().toStdString());
        {
            QSettings settings(QStringLiteral("Quillfern"), QStringLiteral("Zel213"));
            // The cases share one settings folder, so the value left by the case before has to go:
            // the last case needs an absent key but follows one that stores 1.
            settings.remove(QStringLiteral("Settings/PreviewPages"));
            if (c.stored.isValid())
                settings.setValue(QStringLiteral("Settings/PreviewPages"), c.stored);
        }
        {
            // The inner block destroys the window before the settings are read back.
            StartedWindow w;
            w.Trigger(ID_SIZE1);
            // Starts as a mode that no case expects, so a preview that never opens fails the
            // check.
            QPrintPreviewWidget::ViewMode shown = QPrintPreviewWidget::AllPagesView;
            WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* preview) {
                auto* widget = preview->findChild<QPrintPreviewWidget*>();
                shown = widget->viewMode();
                widget->setViewMode(c.chosenMode);
                preview->reject();
            });
            w.Trigger(ID_FILE_PRINT_PREVIEW);
            EXPECT_EQ(shown, c.expectedMode);
        }
        const QSettings settings(QStringLiteral("Quillfern"), QStringLiteral("Zel213"));
        EXPECT_EQ(settings.value(QStringLiteral("Settings/PreviewPages")), c.storedAfter);
    }
}

// Printing to a PDF file on a full disk replaces the old file only with a whole document, and
// says why when it cannot.
TEST_F(PrintTest, PrintToFileOnAFullDiskKeepsTheOldFileOrWritesAWholeDocument) {
    SmallDisk disk;
    if (!disk.Available())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 8);
    w.Trigger(ID_SOLVE);
    w.TickUntilRest();
    const QString target = disk.FilePath(QStringLiteral("old.pdf"));
    const QByteArray old(50000, 'o');
    for (const qint64 pages : {0, 1, 2, 3, 4, 6, 100}) {
        SCOPED_TRACE(pages);
        QFile::remove(target);
        // Makes room for the old file first; the disk is filled to the tested level only after
        // that file is written and closed.
        ASSERT_TRUE(disk.LeaveFree(64 * SmallDisk::kPage));
        {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(old), old.size());
        }
        ASSERT_TRUE(disk.LeaveFree(pages * SmallDisk::kPage));
        printToFile(w.view, target);
        QString message;
        // Stays in place for the whole command, because a failed print shows a message after the
        // print dialog. Closing whatever else appears keeps Trigger from waiting for an answer.
        const ModalResponder responder([&message](QWidget* modal) {
            if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
                dialog->accept();
            } else {
                if (auto* box = qobject_cast<QMessageBox*>(modal))
                    message = box->text();
                modal->close();
            }
        });
        w.Trigger(ID_FILE_PRINT);
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray now = file.readAll();
        // No message counts as a claim of success, so the file must then be a complete PDF; with a
        // message, the old bytes must be untouched.
        if (message.isEmpty()) {
            EXPECT_TRUE(IsCompletePdfFile(QFile::encodeName(target)));
        } else {
            EXPECT_TRUE(now == old) << "the old file changed";
            EXPECT_TRUE(message.contains(target)) << message.toStdString();
        }
        // Also catches a temporary file left beside the target.
        EXPECT_EQ(disk.Files(), QStringList{QStringLiteral("old.pdf")});
        // With 100 pages free the print has to succeed; otherwise a print that failed at every
        // level would satisfy the checks above.
        if (pages == 100) {
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        }
    }
}

// Print to File writes the same bytes for the same maze, dated SOURCE_DATE_EPOCH when it is set,
// as the command line's PDF pages are.
TEST_F(PrintTest, PrintToFileIsDatedBySourceDateEpochAndRepeatsItsBytes) {
    // A null result means the variable was unset, which differs from empty, so the end of the test
    // can restore either state.
    const QByteArray before = qgetenv("SOURCE_DATE_EPOCH");
    qputenv("SOURCE_DATE_EPOCH", "1798675200");
    StartedWindow w;
    // Fixed rings and seed, so both passes print the same maze.
    w.view->NewMaze(12, 5);
    const QString target = m_dir.filePath(QStringLiteral("dated.pdf"));
    QByteArray printed[2];
    for (QByteArray& bytes : printed) {
        // Without this, a second print that wrote nothing would be compared using the first one's
        // file.
        QFile::remove(target);
        printToFile(w.view, target);
        const ModalResponder responder([](QWidget* modal) {
            if (auto* dialog = qobject_cast<QPrintDialog*>(modal))
                dialog->accept();
            else
                modal->close();
        });
        w.Trigger(ID_FILE_PRINT);
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    if (before.isNull())
        qunsetenv("SOURCE_DATE_EPOCH");
    else
        qputenv("SOURCE_DATE_EPOCH", before);
    // The epoch value counted in seconds is a midnight in UTC, hence the zeros and the Z. The
    // search runs on the raw file bytes.
    EXPECT_TRUE(printed[0].contains("D:20261231000000Z")) << "not dated by SOURCE_DATE_EPOCH";
    EXPECT_TRUE(printed[0] == printed[1]) << "two prints of one maze differ";
    EXPECT_TRUE(IsCompletePdfFile(QFile::encodeName(target)));
}
