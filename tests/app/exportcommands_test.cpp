/*
 * Drives a started window through its menu commands, answers the dialogs from code and holds the
 * files that come out against those of a command-line run with the same options. The window picks
 * or is given a maze, its seed and size go into the command line's arguments, and both files land
 * in the test's temporary folder. A responder has to exist before the command is triggered,
 * because the dialogs run inside that call and its results are ready when the call returns. The
 * ink and the cell colours live in settings shared by successive windows, so tests that change
 * them check the stored value and switch it back.
 */
#include "childprocess.h"
#include "files.h"
#include "modalwatch.h"
#include "pdfcheck.h"
#include "printsession.h"
#include "qtdc.h"
#include "quoted.h"
#include "windowfiles.h"
#include "windowfixture.h"
#include "worksheetdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <set>

namespace {

// Runs the program's command line; true when it ended with status 0.
bool runProgram(const QStringList& args) {
    // The expectation records the program's error output, and the returned flag lets a caller's
    // ASSERT_TRUE stop before it reads a file that was not written. ASSERT macros return without a
    // value, so they cannot be used in this function itself.
    const ChildResult cli = RunProgram(args);
    EXPECT_TRUE(cli.Succeeded()) << cli.err.toStdString();
    return cli.Succeeded();
}

// True when red, green and blue are equal in each pixel, with no tolerance, so one tinted edge
// pixel is enough to fail. An image without pixels also gives true, so this alone does not show
// that a page was rendered.
bool isGrey(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                return false;
        }
    }
    return true;
}

// Receives the addresses the program asks the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // Qt finds the handler by the name "open" through the meta-object, so open must stay a slot
    // and the class needs Q_OBJECT and the .moc include at the end. The handler holds for the
    // whole process: while this object lives, file addresses come here and no viewer starts.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Qt keeps a pointer to this object, so the handler has to go before the object does.
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

// Adds nothing to its base; it gives these tests a suite name of their own.
class ExportCommandsTest : public WindowFilesTest {};

} // namespace

// The window's Export writes the file that --export writes for the same maze: byte for byte
// for PNG, SVG, the printable models, G-code, DXF and the web page, and the same page for PDF,
// whose file holds the time it was made.
TEST_F(ExportCommandsTest, ExportEqualsTheCommandLineExportOfTheSameMaze) {
    // The typed name and the resulting file differ where the name has no suffix: "maze" under the
    // PNG filter becomes maze.png. A typed suffix wins over the filter: "named.svg" under the PNG
    // filter stays named.svg and is compared with an SVG from the command line.
    const struct {
        const char* filter;
        const char* typed;
        const char* file;
        bool solved;
        bool black;
    } cases[] = {
        {"PNG picture (*.png)", "maze", "maze.png", true, false},
        {"SVG drawing (*.svg)", "drawing.svg", "drawing.svg", false, true},
        {"PNG picture (*.png)", "named.svg", "named.svg", true, false},
        {"PDF document (*.pdf)", "page", "page.pdf", true, true},
        {"STL model to 3D-print (*.stl)", "model", "model.stl", false, false},
        {"3MF model to 3D-print (*.3mf)", "model.3mf", "model.3mf", false, false},
        {"G-code for pen plotters (*.gcode)", "plot", "plot.gcode", true, false},
        {"DXF drawing for laser cutters (*.dxf)", "cut.dxf", "cut.dxf", true, true},
        {"Web page to play in a browser (*.html)", "play", "play.html", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        StartedWindow w;
        // The size commands count up from ID_SIZE1, so + 3 is the fourth size, the one that --size
        // 4 names below.
        w.Trigger(ID_SIZE1 + 3);
        // The ink is remembered from one window to the next.
        if ((w.view->Style().ink == Ink::Black) != c.black)
            w.Trigger(ID_VIEW_BLACK_AND_WHITE);
        // The solution is drawn over several timer ticks. Running them out first puts the window
        // at rest with the whole way shown, which is what --solution stands for.
        if (c.solved) {
            w.Trigger(ID_SOLVE);
            w.TickUntilRest();
        }
        exportAs(w, QLatin1String(c.filter), QLatin1String(c.typed));
        const QString exported = path(QLatin1String(c.file));
        ASSERT_TRUE(QFileInfo::exists(exported));

        // The suffix comes from the file that was really made, so the command line is asked for
        // the same format; for named.svg that is cli.svg, whatever the filter said.
        const QString suffix = QFileInfo(exported).suffix();
        const QString expected = path(QStringLiteral("cli.") + suffix);
        // The window's seed is read back from the maze on show, since both sides must carve the
        // same one.
        QStringList args = {QStringLiteral("--size"),   QStringLiteral("4"),
                            QStringLiteral("--seed"),   QString::number(w.view->Id().seed),
                            QStringLiteral("--export"), expected};
        // G-code has no ink.
        if (suffix != QLatin1String("gcode"))
            args << QStringLiteral("--ink")
                 << (c.black ? QStringLiteral("black") : QStringLiteral("colour"));
        if (c.solved)
            args << QStringLiteral("--solution");
        ASSERT_TRUE(runProgram(args));
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files in full.
        if (suffix != QLatin1String("pdf")) {
            EXPECT_TRUE(ReadFileBytes(exported) == ReadFileBytes(expected));
        } else if (PdfCheck::ToolsAvailable()) {
            const QImage page = PdfCheck::RenderFirstPage(exported, 50);
            // Two null images compare equal, so without this check two failed renderings would
            // pass as the same page.
            EXPECT_FALSE(page.isNull());
            EXPECT_EQ(page, PdfCheck::RenderFirstPage(expected, 50));
        }
        if (c.black && suffix == QLatin1String("pdf") && PdfCheck::ToolsAvailable()) {
            EXPECT_TRUE(isGrey(PdfCheck::RenderFirstPage(exported, 50)));
        }
        // An old cli.svg could otherwise stand in for a later one, as two cases use that name.
        // Removing takes the folder itself away too, so it is made again.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }
}

// View > Black and White: a check item that greys the screen, the printed page and the saved
// picture alike, and that the next start of the program remembers.
TEST_F(ExportCommandsTest, BlackAndWhiteGreysEveryDrawingAndIsRemembered) {
    {
        StartedWindow w;
        w.Trigger(ID_SIZE1 + 5);
        w.Trigger(ID_SOLVE);
        w.TickUntilRest();
        // The maze must have colour to begin with, or the grey checks after the switch would prove
        // nothing.
        EXPECT_FALSE(isGrey(Rendered(w.view)));
        EXPECT_FALSE(w.Action(ID_VIEW_BLACK_AND_WHITE)->isChecked());

        w.Trigger(ID_VIEW_BLACK_AND_WHITE);
        EXPECT_TRUE(w.Action(ID_VIEW_BLACK_AND_WHITE)->isChecked());
        const QImage screen = Rendered(w.view);
        EXPECT_TRUE(isGrey(screen));
        EXPECT_EQ(screen.pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(screen, FreshPaint(w.view)) << "a fresh paint is grey too";

        // Prints to a PDF file through PrintPage directly, so no print dialog opens and no printer
        // is needed.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path(QStringLiteral("printed.pdf")));
        QString error;
        ASSERT_TRUE(PrintSession::PrintPage(
            &printer,
            [&w](CDC* pDC, const CPrintInfo& info) { w.view->DrawPrintedPage(pDC, info); }, error))
            << error.toStdString();
        if (PdfCheck::ToolsAvailable()) {
            EXPECT_TRUE(isGrey(PdfCheck::RenderFirstPage(path(QStringLiteral("printed.pdf")), 40)));
        }

        // The picture that Save writes.
        CDC* memory = w.view->MemDC();
        // The area is painted white first, because the count below covers all 700 by 700 pixels
        // and whatever was there before would be counted with the maze.
        memory->FillSolidRect(0, 0, 700, 700, RGB(255, 255, 255));
        w.view->DrawMaze(memory, 350, 350);
        int colours = 0;
        for (int y = 0; y < 700; ++y) {
            for (int x = 0; x < 700; ++x) {
                const COLORREF c = memory->GetPixel(x, y);
                // Adds 1 for a pixel whose three channels are not all equal, otherwise 0.
                colours += GetRValue(c) != GetGValue(c) || GetGValue(c) != GetBValue(c);
            }
        }
        EXPECT_EQ(colours, 0);
    }
    // Read after the first window has gone out of scope, so this is what the next window starts
    // from.
    EXPECT_EQ(QSettings(QStringLiteral("Quillfern"), QStringLiteral("Zel213"))
                  .value(QStringLiteral("Settings/Ink")),
              QStringLiteral("black"));
    {
        StartedWindow w;
        // Brings the menu items' check marks up to date before one is read.
        w.frame->Commands().UpdateCommandUI();
        EXPECT_TRUE(w.Action(ID_VIEW_BLACK_AND_WHITE)->isChecked());
        w.Trigger(ID_SIZE1 + 5);
        EXPECT_TRUE(isGrey(Rendered(w.view)));
        // The command is a toggle: this second use returns to colour, which is also what later
        // windows then find in the settings.
        w.Trigger(ID_VIEW_BLACK_AND_WHITE);
        EXPECT_FALSE(isGrey(Rendered(w.view)));
    }
    EXPECT_EQ(QSettings(QStringLiteral("Quillfern"), QStringLiteral("Zel213"))
                  .value(QStringLiteral("Settings/Ink")),
              QStringLiteral("colour"));
}

// View > Colour by Distance: a check item that fills the cells of the view and of the exported
// picture, which is the one --colour distance writes, and that the next start remembers.
TEST_F(ExportCommandsTest, ColourByDistanceFillsTheViewAndTheExportAndIsRemembered) {
    // Counts the different bands of hue, each 10 degrees wide: hues 43 and 47 both fall in band 4,
    // hue 58 in band 5. Pixels with saturation or value of 40 or less, out of 255, are left out,
    // because near grey or black the hue says little.
    const auto hues = [](const QImage& image) {
        std::set<int> found;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.hsvSaturation() > 40 && colour.value() > 40)
                    found.insert(colour.hsvHue() / 10);
            }
        }
        return found.size();
    };
    {
        StartedWindow w;
        w.Trigger(ID_SIZE1 + 5);
        EXPECT_FALSE(w.Action(ID_VIEW_COLOUR_BY_DISTANCE)->isChecked());
        // The plain drawing has hues of its own, so the filled cells are measured by how many
        // bands they add to this number.
        const std::size_t plain = hues(Rendered(w.view));
        w.Trigger(ID_VIEW_COLOUR_BY_DISTANCE);
        EXPECT_TRUE(w.Action(ID_VIEW_COLOUR_BY_DISTANCE)->isChecked());
        EXPECT_GE(hues(Rendered(w.view)), plain + 5);

        exportAs(w, QStringLiteral("PNG picture (*.png)"), QStringLiteral("maze"));
        const QString expected = path(QStringLiteral("cli.png"));
        ASSERT_TRUE(
            runProgram({QStringLiteral("--size"), QStringLiteral("6"), QStringLiteral("--seed"),
                        QString::number(w.view->Id().seed), QStringLiteral("--colour"),
                        QStringLiteral("distance"), QStringLiteral("--export"), expected}));
        EXPECT_TRUE(ReadFileBytes(path(QStringLiteral("maze.png"))) == ReadFileBytes(expected));
    }
    EXPECT_EQ(QSettings(QStringLiteral("Quillfern"), QStringLiteral("Zel213"))
                  .value(QStringLiteral("Settings/CellColours")),
              QStringLiteral("viridis"));
    {
        StartedWindow w;
        w.frame->Commands().UpdateCommandUI();
        EXPECT_TRUE(w.Action(ID_VIEW_COLOUR_BY_DISTANCE)->isChecked());
        w.Trigger(ID_VIEW_COLOUR_BY_DISTANCE);
        EXPECT_FALSE(w.view->Style().distanceColours);
    }
    EXPECT_EQ(QSettings(QStringLiteral("Quillfern"), QStringLiteral("Zel213"))
                  .value(QStringLiteral("Settings/CellColours")),
              QString());
}

// File > Worksheet: the dialog's choices make the worksheet that --count makes with the same
// options, and the desktop is asked to open it; the message names the first maze whole, with
// its style and braid.
TEST_F(ExportCommandsTest, WorksheetDialogMakesTheCommandLineWorksheetAndOffersToOpenIt) {
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 1);
    // Has to exist before the command runs, because the click on Open happens inside it.
    const OpenedUrls opened;
    const QString pdf = path(QStringLiteral("class.pdf"));
    QString done;
    bool progressShown = false;
    // Called for the modal windows of one command and told apart by type: the worksheet dialog,
    // the file dialog, the progress dialog, then the message. The last branch closes anything
    // else, since a dialog left open would keep Trigger from returning.
    const ModalResponder responder([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<CWorksheetDlg*>(modal)) {
            EXPECT_EQ(dialog->m_pSize->currentData().toInt(), 2) << "the size on show";
            dialog->m_pCount->setValue(5);
            dialog->m_pFirstNumber->setText(QStringLiteral("300"));
            dialog->m_pAnswers->setChecked(true);
            // Items are chosen by the data they carry, not by position, so reordering a list does
            // not change the choice. Data that no item has gives index -1, which selects nothing.
            dialog->m_pPerPage->setCurrentIndex(dialog->m_pPerPage->findData(4));
            dialog->m_pTitle->setText(QStringLiteral("Year 2 mazes"));
            dialog->m_pInk->setCurrentIndex(dialog->m_pInk->findData(int(Ink::Black)));
            dialog->m_pLine->setCurrentIndex(dialog->m_pLine->findData(int(LineWeight::Thick)));
            dialog->m_pPaper->setCurrentIndex(dialog->m_pPaper->findData(int(QPageSize::Letter)));
            dialog->m_pStyle->setCurrentIndex(dialog->m_pStyle->findData(int(Carving::Prim)));
            dialog->m_pBraid->setValue(25);
            dialog->accept();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            // The name box is found by the object name it has in Qt's own file dialog. accept is
            // protected in QFileDialog, so it is called through the meta-object.
            files->setDirectory(m_dir.path());
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("class"));
            QMetaObject::invokeMethod(files, "accept");
        } else if (qobject_cast<QProgressDialog*>(modal)) {
            // Only noted and left alone, so the worksheet runs to its end.
            progressShown = true;
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            done = box->text() + QLatin1Char(' ') + box->informativeText();
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QLatin1String("&Open"))
                    button->click();
            }
        } else {
            modal->close();
        }
    });
    w.Trigger(ID_FILE_WORKSHEET);
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(done.contains(Quoted(QDir::toNativeSeparators(pdf)))) << done.toStdString();
    // Five mazes at four to a page take two pages, and their answers two more, which makes 4. The
    // name reads as size 2, number 300, then the style and the braid.
    EXPECT_TRUE(done.contains(QStringLiteral("4 pages, starting with maze 2-300-prim-braid25.")))
        << done.toStdString();
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(pdf)});

    const QString expected = path(QStringLiteral("cli.pdf"));
    const QStringList options{"--size",    "2",          "--seed", "300",     "--count",     "5",
                              "--answers", "--per-page", "4",      "--title", "Year 2 mazes"};
    ASSERT_TRUE(runProgram(options + QStringList{"--ink", "black", "--line", "thick", "--page",
                                                 "letter", "--style", "prim", "--braid", "25",
                                                 "--export", expected}));
    if (!PdfCheck::ToolsAvailable())
        GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are needed to read the pages";
    const std::optional<PdfCheck::Info> info = PdfCheck::ReadInfo(pdf);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->pages, 4);
    // Letter paper is 8.5 inches wide, and 8.5 times 72 points is 612.
    EXPECT_NEAR(info->pageSizePoints.width(), 612, 1);
    EXPECT_EQ(PdfCheck::RenderFirstPage(pdf, 40), PdfCheck::RenderFirstPage(expected, 40));
}

// The worksheet dialog's Book makes the book that --book makes with the same options, byte for
// byte, with the book's fields enabled only then.
TEST_F(ExportCommandsTest, WorksheetDialogMakesTheCommandLineBook) {
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 1);
    const QString pdf = path(QStringLiteral("book.pdf"));
    QString done;
    bool bookFieldsWaited = false;
    const ModalResponder responder([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<CWorksheetDlg*>(modal)) {
            // Taken before Book is checked: the trim box is off and the paper box on. Checking
            // Book swaps the two, as the expectations below show.
            bookFieldsWaited = !dialog->m_pTrim->isEnabled() && dialog->m_pPaper->isEnabled();
            dialog->m_pCount->setValue(7);
            dialog->m_pFirstNumber->setText(QStringLiteral("40"));
            dialog->m_pTitle->setText(QStringLiteral("Ring Book"));
            dialog->m_pBook->setChecked(true);
            EXPECT_TRUE(dialog->m_pTrim->isEnabled());
            EXPECT_FALSE(dialog->m_pPaper->isEnabled());
            dialog->m_pAuthor->setText(QStringLiteral("Someone"));
            dialog->m_pTrim->setCurrentIndex(dialog->m_pTrim->findData(QStringLiteral("6x9in")));
            dialog->m_pBleed->setChecked(true);
            dialog->m_pBookPerPage->setCurrentIndex(dialog->m_pBookPerPage->findData(6));
            dialog->accept();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->setDirectory(m_dir.path());
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pdf);
            QMetaObject::invokeMethod(files, "accept");
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            done = box->text() + QLatin1Char(' ') + box->informativeText();
            modal->close();
        } else if (!qobject_cast<QProgressDialog*>(modal)) {
            // The progress dialog is excepted because closing it counts as cancelling, which would
            // stop the book.
            modal->close();
        }
    });
    // Fixes the time written into the PDF. It stays set until the command-line run has ended,
    // because the two files are compared byte for byte and are made at different moments.
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    w.Trigger(ID_FILE_WORKSHEET);
    EXPECT_TRUE(bookFieldsWaited);
    EXPECT_TRUE(done.contains(QStringLiteral("The book is saved in"))) << done.toStdString();
    EXPECT_TRUE(done.contains(QStringLiteral("10 pages"))) << done.toStdString();

    const QString expected = path(QStringLiteral("cli.pdf"));
    ASSERT_TRUE(runProgram({"--size", "2", "--seed", "40", "--count", "7", "--book", "--title",
                            "Ring Book", "--author", "Someone", "--page", "6x9in", "--bleed",
                            "--per-page", "6", "--export", expected}));
    qunsetenv("SOURCE_DATE_EPOCH");
    EXPECT_TRUE(ReadFileBytes(pdf) == ReadFileBytes(expected));
}

// "Other" in the size box takes the rings of cells from the box under it, and starts there
// when the maze on show has rings that no size has.
TEST_F(ExportCommandsTest, WorksheetDialogMakesMazesOfOtherRings) {
    StartedWindow w;
    w.view->NewMaze(30);
    const QString pdf = path(QStringLiteral("rings.pdf"));
    int ringsShown = 0;
    bool ringsEnabled = false;
    const ModalResponder responder([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<CWorksheetDlg*>(modal)) {
            // Read before the new value is set, as this is where the dialog starts from the 30
            // rings on show.
            ringsShown = dialog->m_pRings->value();
            ringsEnabled = dialog->m_pRings->isEnabled();
            dialog->m_pRings->setValue(25);
            dialog->m_pCount->setValue(2);
            dialog->m_pFirstNumber->setText(QStringLiteral("5"));
            // Answers and paper are set outright, so the dialog's starting values do not matter:
            // the command line below asks for A4 and gives no --answers.
            dialog->m_pAnswers->setChecked(false);
            dialog->m_pPaper->setCurrentIndex(dialog->m_pPaper->findData(int(QPageSize::A4)));
            dialog->accept();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->setDirectory(m_dir.path());
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pdf);
            QMetaObject::invokeMethod(files, "accept");
        } else if (!qobject_cast<QProgressDialog*>(modal)) {
            modal->close();
        }
    });
    w.Trigger(ID_FILE_WORKSHEET);
    EXPECT_EQ(ringsShown, 30);
    EXPECT_TRUE(ringsEnabled);

    const QString expected = path(QStringLiteral("cli.pdf"));
    ASSERT_TRUE(runProgram(
        {"--rings", "25", "--seed", "5", "--count", "2", "--page", "a4", "--export", expected}));
    if (!PdfCheck::ToolsAvailable())
        GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are needed to read the pages";
    const QImage page = PdfCheck::RenderFirstPage(pdf, 40);
    EXPECT_FALSE(page.isNull());
    EXPECT_EQ(page, PdfCheck::RenderFirstPage(expected, 40));
}

// Cancel in the progress dialog stops the worksheet and leaves no file, not even a temporary
// one, and no message.
TEST_F(ExportCommandsTest, CancellingTheWorksheetLeavesNoFile) {
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 8);
    bool cancelled = false;
    int messages = 0;
    const ModalResponder responder([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<CWorksheetDlg*>(modal)) {
            // Five hundred mazes of the ninth size leave plenty of work for the cancel to
            // interrupt.
            dialog->m_pCount->setValue(500);
            dialog->accept();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->setDirectory(m_dir.path());
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("big.pdf"));
            QMetaObject::invokeMethod(files, "accept");
        } else if (auto* progress = qobject_cast<QProgressDialog*>(modal)) {
            cancelled = true;
            progress->cancel();
        } else {
            // Any other window counts as a message, so a report of success or failure after the
            // cancel fails the test.
            ++messages;
            modal->close();
        }
    });
    w.Trigger(ID_FILE_WORKSHEET);
    // Without this, an empty folder could also mean that the worksheet never started.
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(messages, 0);
    // Hidden and system entries are listed too, so a temporary file whose name starts with a dot
    // would be found. The dot entries are left out, or the list would not be empty.
    EXPECT_TRUE(
        QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .isEmpty());
}

#include "exportcommands_test.moc"
