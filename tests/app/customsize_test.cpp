#include "modalwatch.h"
#include "pdfcheck.h"
#include "printsession.h"
#include "statusbar.h"
#include "windowfixture.h"

#include <QInputDialog>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// CUPS is asked at a socket where nothing listens, so printing goes only to the PDF file that
// a test chooses.
const bool kNoPrinters = [] {
    qputenv("CUPS_SERVER", "/nonexistent/gyrelith-test/cups.sock");
    return true;
}();

// Answers every Custom Size dialog with rings, or cancels it when there are none.
struct RingsAnswer {
    explicit RingsAnswer(std::optional<int> answer)
        : rings(answer), responder([this](QWidget* modal) {
              auto* dialog = qobject_cast<QInputDialog*>(modal);
              if (!dialog) {
                  modal->close();
                  return;
              }
              asked = dialog->intValue();
              lowest = dialog->intMinimum();
              highest = dialog->intMaximum();
              if (!rings) {
                  dialog->reject();
                  return;
              }
              dialog->setIntValue(*rings);
              dialog->accept();
          }) {}
    std::optional<int> rings;
    int asked = 0;
    int lowest = 0;
    int highest = 0;
    ModalResponder responder;
};

} // namespace

// A custom maze of 60 rings works like the nine sizes: it is named in the status bar, the
// solution draws step by step, and erasing it leaves exactly what a fresh paint shows.
TEST(CustomSize, SixtyRingsSolveDrawAndEraseWithNoTrace) {
    StartedWindow w(600, 520);
    const RingsAnswer answer(60);
    w.Trigger(ID_GENERATE_CUSTOM);
    ASSERT_EQ(w.view->MazeRings(), 60);
    EXPECT_EQ(w.view->Maze().m_nRings, 63);
    EXPECT_EQ(w.view->Maze().m_nUnits, 256);
    EXPECT_EQ(w.frame->StatusBar()->MazeName(), QStringLiteral("Maze r60-%1").arg(w.view->Seed()));

    const QImage unsolved = Rendered(w.view);
    EXPECT_EQ(unsolved, FreshPaint(w.view));
    w.Trigger(ID_SOLVE);
    // The seed is random, so the way may be long enough to take two steps a tick.
    const int steps = w.view->StepsPerTick();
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
    const std::uint32_t seed = w.view->Seed();
    RingsAnswer cancel(std::nullopt);
    w.Trigger(ID_GENERATE_CUSTOM);
    EXPECT_EQ(cancel.asked, 12);
    EXPECT_EQ(w.view->MazeRings(), 12);
    EXPECT_EQ(w.view->Seed(), seed);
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
        EXPECT_EQ(answer.lowest, 1);
        EXPECT_EQ(answer.highest, 1000);
    }
    EXPECT_EQ(w.view->Maze().m_nRings, 1003);
    EXPECT_TRUE(w.frame->StatusBar()->MazeName().startsWith(QStringLiteral("Maze r1000-")));
    {
        const RingsAnswer answer(1001);
        w.Trigger(ID_GENERATE_CUSTOM);
    }
    EXPECT_EQ(w.view->Maze().m_nRings, 1003); // the dialog keeps to 1,000
    {
        const RingsAnswer answer(1);
        w.Trigger(ID_GENERATE_CUSTOM);
    }
    EXPECT_EQ(w.view->Maze().m_nRings, 4);
}
