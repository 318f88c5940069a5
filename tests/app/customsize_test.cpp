#include "customsizedlg.h"
#include "modalwatch.h"
#include "pdfcheck.h"
#include "printsession.h"
#include "quoted.h"
#include "statusbar.h"
#include "windowfixture.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// CUPS is asked at a socket where nothing listens, so printing goes only to the PDF file that
// a test chooses.
const bool kNoPrinters = [] {
    qputenv("CUPS_SERVER", "/nonexistent/gyrelith-test/cups.sock");
    return true;
}();

// Answers every Custom Size dialog with rings, or cancels it when there are none. A number the
// dialog refuses leaves it open, and it is then cancelled.
struct RingsAnswer {
    explicit RingsAnswer(std::optional<int> answer)
        : rings(answer), responder([this](QWidget* modal) {
              auto* dialog = qobject_cast<CCustomSizeDlg*>(modal);
              if (!dialog) {
                  modal->close();
                  return;
              }
              auto* edit = dialog->findChild<QLineEdit*>();
              asked = edit->text().toInt();
              if (rings) {
                  edit->setText(QString::number(*rings));
                  dialog->accept();
              }
              refused = dialog->isVisible();
              if (refused)
                  dialog->reject();
          }) {}
    std::optional<int> rings;
    int asked = 0;
    bool refused = false;
    ModalResponder responder;
};

// The box a value is typed in: the one that shows.
QLineEdit* shownLineEdit(QWidget* dialog) {
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        if (edit->isVisible())
            return edit;
    }
    return nullptr;
}

} // namespace

// A custom maze of 60 rings works like the nine sizes: it is named in the status bar, the
// solution draws step by step, and erasing it leaves exactly what a fresh paint shows.
TEST(CustomSize, SixtyRingsSolveDrawAndEraseWithNoTrace) {
    StartedWindow w(600, 520);
    const RingsAnswer answer(60);
    w.Trigger(ID_GENERATE_CUSTOM);
    ASSERT_EQ(w.view->Id().cellRings, 60);
    EXPECT_EQ(w.view->Maze().m_nRings, 63);
    EXPECT_EQ(w.view->Maze().m_nUnits, 256);
    EXPECT_EQ(w.frame->StatusBar()->MazeName(),
              QStringLiteral("Maze r60-%1").arg(w.view->Id().seed));

    const QImage unsolved = Rendered(w.view);
    EXPECT_EQ(unsolved, FreshPaint(w.view));
    w.Trigger(ID_SOLVE);
    // The seed is random, so the way may be long enough to take two steps a tick.
    const int steps = StepsPerTick(w.view->Id().cellRings, w.view->Maze().m_nPathLen);
    EXPECT_EQ(w.TickUntilRest(), (w.view->Maze().m_nPathLen + steps - 1) / steps);
    const QImage solved = Rendered(w.view);
    EXPECT_NE(solved, unsolved);
    EXPECT_EQ(solved, FreshPaint(w.view));

    w.Trigger(ID_SOLVE);
    int ticks = 0;
    while (w.view->Display().m_nAnimState == MazeDisplay::ANIM_ERASING) {
        w.view->OnTimer();
        if (++ticks % 37 == 0) {
            ASSERT_EQ(Rendered(w.view), FreshPaint(w.view)) << "after erase tick " << ticks;
        }
    }
    EXPECT_EQ(Rendered(w.view), unsolved);
}

TEST(CustomSize, AsksFromTheMazeShownAndCancelChangesNothing) {
    StartedWindow w;
    QStringList items;
    for (QAction* menu : w.frame->menuBar()->actions()) {
        if (menu->menu())
            for (QAction* item : menu->menu()->actions())
                items << item->text();
    }
    EXPECT_TRUE(items.contains(QStringLiteral("&Custom Size...")));

    w.Trigger(ID_SIZE1 + 4);
    const std::uint32_t seed = w.view->Id().seed;
    RingsAnswer cancel(std::nullopt);
    w.Trigger(ID_GENERATE_CUSTOM);
    EXPECT_EQ(cancel.asked, 12);
    EXPECT_EQ(w.view->Id().cellRings, 12);
    EXPECT_EQ(w.view->Id().seed, seed);
}

// The layers follow the window down again, and a huge size is not granted.
TEST(CustomSize, LayersShrinkWithTheWindowAndHugeSizesAreRefused) {
    StartedWindow w(400, 300);
    w.Trigger(ID_SIZE1 + 8);
    w.Trigger(ID_SOLVE);
    for (int i = 0; i < 30; ++i)
        w.view->OnTimer();
    w.Trigger(ID_SOLVE); // erasing makes the scratch layer too
    w.view->OnTimer();
    w.view->resize(2400, 2000);
    Rendered(w.view);
    w.view->OnTimer();
    EXPECT_GE(w.view->Layers().Bytes(), 2u * 2400 * 2000 * 4);

    w.view->resize(400, 300);
    Rendered(w.view);
    w.view->OnTimer();
    EXPECT_LE(w.view->Layers().Bytes(), 3u * 400 * 300 * 4 + (12u << 20));

    w.view->resize(30000, 30000);
    EXPECT_LE(w.view->width(), 8192);
    EXPECT_LE(w.view->height(), 8192);
}

// Printed on Letter paper with margins of half an inch across and three quarters up and down,
// a 60-ring maze fills the printable width of 7.5 inches, centred on the page.
TEST(CustomSize, PrintingFitsALargeMazeToThePage) {
    ASSERT_TRUE(kNoPrinters);
    if (!PdfCheck::ToolsAvailable())
        GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are needed to read the page";
    QTemporaryDir dir;
    StartedWindow w;
    const RingsAnswer answer(60);
    w.Trigger(ID_GENERATE_CUSTOM);
    const QString pdf = dir.filePath(QStringLiteral("large.pdf"));
    QPrinter* printer = w.view->Files().Printing().Printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageMargins(QMarginsF(36, 54, 36, 54), QPageLayout::Point);
    WhenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
    w.Trigger(ID_FILE_PRINT);

    const QImage page = PdfCheck::RenderFirstPage(pdf, 40);
    ASSERT_FALSE(page.isNull());
    const QRect ink = PdfCheck::InkBounds(page);
    // The outer wall is 62 of the square's 63 rings across, plus the wall's width.
    EXPECT_NEAR(ink.width(), 7.5 * 62 / 63 * 40, 4);
    EXPECT_NEAR(ink.center().x(), 4.25 * 40, 2);
}

// Any maze the command line makes: 1 to 1,000 rings of cells; more than that is not taken.
TEST(CustomSize, TakesOneToAThousandRings) {
    StartedWindow w;
    {
        const RingsAnswer answer(1000);
        w.Trigger(ID_GENERATE_CUSTOM);
        EXPECT_FALSE(answer.refused);
    }
    EXPECT_EQ(w.view->Maze().m_nRings, 1003);
    EXPECT_TRUE(w.frame->StatusBar()->MazeName().startsWith(QStringLiteral("Maze r1000-")));
    {
        const RingsAnswer answer(1001);
        w.Trigger(ID_GENERATE_CUSTOM);
        EXPECT_TRUE(answer.refused);
    }
    EXPECT_EQ(w.view->Maze().m_nRings, 1003);
    {
        const RingsAnswer answer(1);
        w.Trigger(ID_GENERATE_CUSTOM);
    }
    EXPECT_EQ(w.view->Maze().m_nRings, 4);
}

struct TypedRings {
    const char* typed;
    int rings;          // the maze made; 0 when the text is refused
    const char* reason; // words of the reason shown beneath the text, for a refused one
};

const TypedRings kTypedRings[] = {
    {"1001", 0, "too many"},
    {"-5", 0, "too few"},
    {"1e3", 0, "not a whole number"},
    {"99999999999999999999", 0, "too many"},
    {"r1000-5", 0, "not a whole number"},
    {"0", 0, "too few"},
    {"+", 0, "not a whole number"},
    {"12.5", 0, "not a whole number"},
    {"", 0, "Type a number"},
    {"60", 60, nullptr},
    {" 007 ", 7, nullptr},
    {"+30", 30, nullptr},
    {"1000", 1000, nullptr},
};

// Keys are typed as a user types them and Return is pressed: the box shows every key, and a
// text that is not a number of rings is refused with its reason and OK greyed, never read in
// part as another size.
TEST(CustomSize, ShowsWhatWasTypedAndRefusesWhatItCannotMake) {
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 4);
    for (const TypedRings& c : kTypedRings) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromLatin1(c.typed);
        const int ringsBefore = w.view->Id().cellRings;
        const std::uint32_t seedBefore = w.view->Id().seed;
        QString shown;
        bool okEnabled = false;
        bool stayedOpen = false;
        QStringList labels;
        WhenModal<QDialog>([&](QDialog* dialog) {
            QLineEdit* edit = shownLineEdit(dialog);
            ASSERT_NE(edit, nullptr);
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, typed);
            shown = edit->text();
            okEnabled =
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                if (label->isVisible())
                    labels << label->text();
            }
            QTest::keyClick(edit, Qt::Key_Return);
            stayedOpen = dialog->isVisible();
            if (stayedOpen)
                dialog->reject();
        });
        w.Trigger(ID_GENERATE_CUSTOM);
        EXPECT_EQ(shown, typed);
        if (c.rings != 0) {
            EXPECT_TRUE(okEnabled);
            EXPECT_FALSE(stayedOpen);
            EXPECT_EQ(w.view->Id().cellRings, c.rings);
            continue;
        }
        EXPECT_FALSE(okEnabled);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(w.view->Id().cellRings, ringsBefore);
        EXPECT_EQ(w.view->Id().seed, seedBefore);
        const QString reason = labels.isEmpty() ? QString() : labels.last();
        EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << reason.toStdString();
        if (!typed.isEmpty()) {
            EXPECT_TRUE(reason.contains(Quoted(typed.trimmed()))) << reason.toStdString();
        }
    }
}

// However long the text, the reason quotes it short, so the dialog keeps its size.
TEST(CustomSize, ARefusedLongTextIsQuotedShort) {
    const QString typed(3000, QLatin1Char('9'));
    const RingsEntry entry = ReadRings(typed);
    EXPECT_EQ(entry.rings, std::nullopt);
    EXPECT_TRUE(entry.reason.contains(Quoted(typed)));
    EXPECT_LT(entry.reason.size(), 200);
    EXPECT_EQ(ReadRings(QStringLiteral("\t5\n")).rings, 5);
    EXPECT_TRUE(ReadRings(QStringLiteral("5\x1b")).reason.contains(QLatin1String("'5\\x1b'")))
        << ReadRings(QStringLiteral("5\x1b")).reason.toStdString();
}
