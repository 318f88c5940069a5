#include "commands.h"
#include "maze.h"
#include "mazename.h"
#include "mazesize.h"
#include "mazestats.h"
#include "mazetitle.h"
#include "modalwatch.h"
#include "newmazechoice.h"
#include "settings.h"
#include "statisticsdlg.h"
#include "statusbar.h"
#include "windowfixture.h"
#include "worksheet.h"
#include "worksheetdlg.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

namespace {

// The maze on show is the one its name makes.
void expectShowsItsName(const StartedWindow& w, const QString& name) {
    EXPECT_EQ(w.frame->StatusBar()->MazeName(), QStringLiteral("Maze ") + name);
    const std::optional<MazeId> id = ParseMazeName(name.toStdString());
    ASSERT_TRUE(id) << name.toStdString();
    EXPECT_EQ(w.view->Id(), *id);
    auto expected = std::make_unique<CMaze>();
    MakeMaze(*expected, *id, false);
    EXPECT_TRUE(w.view->Maze().m_cell == expected->m_cell) << name.toStdString();
    EXPECT_EQ(w.view->Maze().m_nStartPos, expected->m_nStartPos);
}

QString seedName(const StartedWindow& w, const char* rest) {
    return QStringLiteral("5-%1%2").arg(w.view->Id().seed).arg(QLatin1String(rest));
}

// The command of Generate > Braid that chooses braid.
int braidCommandId(int braid) {
    for (std::size_t k = 0; k < std::size(kBraidCommands); ++k) {
        if (kBraidCommands[k].braid == braid)
            return kBraidIds.Id(k);
    }
    ADD_FAILURE() << "no command chooses braid " << braid;
    return ID_SEPARATOR;
}

} // namespace

// Generate > Style and Generate > Braid make the maze on show again in the style and braid
// chosen, name it so, check the item chosen and keep the choice for the next start.
TEST(WindowStyles, StyleAndBraidMakeTheMazeAgainAndAreKept) {
    StartedWindow w;
    SetStyleSetting(Carving::HuntAndKill);
    SetBraidSetting(0);
    w.Trigger(ID_SIZE1 + 4);
    expectShowsItsName(w, seedName(w, ""));

    for (const auto& [carving, word, carve] : kCarvingStyles) {
        SCOPED_TRACE(word);
        w.Trigger(StyleCommandId(carving));
        expectShowsItsName(w, QString::fromStdString(
                                  FormatMazeName({RingsOfSize(5), w.view->Id().seed, carving, 0})));
        EXPECT_EQ(StyleSetting(), carving);
    }
    w.Trigger(StyleCommandId(Carving::Wilson));
    for (std::size_t k = 0; k < std::size(kBraidCommands); ++k) {
        const int braid = kBraidCommands[k].braid;
        SCOPED_TRACE(braid);
        w.Trigger(kBraidIds.Id(k));
        expectShowsItsName(w, QString::fromStdString(FormatMazeName(
                                  {RingsOfSize(5), w.view->Id().seed, Carving::Wilson, braid})));
        EXPECT_EQ(BraidSetting(), braid);
    }
    w.Trigger(braidCommandId(50));
    expectShowsItsName(w, seedName(w, "-wilson-braid50"));
    EXPECT_GT(MeasureMaze(w.view->Maze()).loops, 0);

    // A new size keeps them; the menu shows one style and one braid checked.
    w.Trigger(ID_SIZE1 + 2);
    EXPECT_TRUE(w.frame->StatusBar()->MazeName().endsWith(QStringLiteral("-wilson-braid50")));
    w.frame->Commands().UpdateCommandUI();
    for (const auto& [carving, word, carve] : kCarvingStyles) {
        const int id = StyleCommandId(carving);
        EXPECT_EQ(w.Action(id)->isChecked(), carving == Carving::Wilson) << id;
    }
    for (std::size_t k = 0; k < std::size(kBraidCommands); ++k)
        EXPECT_EQ(w.Action(kBraidIds.Id(k))->isChecked(), kBraidCommands[k].braid == 50) << k;
    w.Trigger(StyleCommandId(Carving::HuntAndKill));
    w.Trigger(braidCommandId(0));
    EXPECT_EQ(w.frame->StatusBar()->MazeName(), QStringLiteral("Maze 3-%1").arg(w.view->Id().seed));
}

// Generate > Style lists every carving of the table in its order, each item with its prompt;
// Generate > Braid lists the braids alike.
TEST(WindowStyles, TheStyleMenuListsEveryCarvingOfTheTable) {
    StartedWindow w;
    QMenu* generate = nullptr;
    for (QAction* menu : w.frame->menuBar()->actions()) {
        if (menu->text() == QStringLiteral("&Generate"))
            generate = menu->menu();
    }
    ASSERT_NE(generate, nullptr);
    QList<QAction*> styles;
    QList<QAction*> braids;
    for (QAction* item : generate->actions()) {
        if (item->text() == QStringLiteral("&Style"))
            styles = item->menu()->actions();
        if (item->text() == QStringLiteral("B&raid"))
            braids = item->menu()->actions();
    }
    w.frame->Commands().UpdateCommandUI();
    ASSERT_EQ(styles.size(), static_cast<qsizetype>(kCarvingStyles.size()));
    for (std::size_t k = 0; k < kCarvingStyles.size(); ++k) {
        SCOPED_TRACE(CarvingName(kCarvingStyles[k].carving));
        const int id = styles[static_cast<qsizetype>(k)]->data().toInt();
        EXPECT_EQ(id, StyleCommandId(kCarvingStyles[k].carving));
        EXPECT_FALSE(styles[static_cast<qsizetype>(k)]->statusTip().isEmpty());
        EXPECT_FALSE(styles[static_cast<qsizetype>(k)]->toolTip().isEmpty());
        EXPECT_TRUE(styles[static_cast<qsizetype>(k)]->isCheckable());
    }
    ASSERT_EQ(braids.size(), static_cast<qsizetype>(std::size(kBraidCommands)));
    for (qsizetype k = 0; k < braids.size(); ++k) {
        EXPECT_EQ(braids[k]->data().toInt(), kBraidIds.Id(static_cast<std::size_t>(k)));
        EXPECT_FALSE(braids[k]->statusTip().isEmpty()) << k;
    }
    EXPECT_EQ(braids[0]->text(), QStringLiteral("&None"));
    EXPECT_EQ(braids[2]->statusTip(), QStringLiteral("Open a wall at half of the dead ends"));
}

// Maze by Number makes a named style and braid whatever is chosen, and refuses a name with an
// unknown style.
TEST(WindowStyles, MazeByNumberTakesStylesAndBraids) {
    StartedWindow w;
    SetStyleSetting(Carving::HuntAndKill);
    SetBraidSetting(0);
    QStringList texts{QStringLiteral("5-1-nope"), QStringLiteral("r30-77-prim-braid50")};
    int messages = 0;
    ModalResponder responder([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QInputDialog*>(modal)) {
            if (texts.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setTextValue(texts.takeFirst());
            dialog->accept();
            return;
        }
        if (qobject_cast<QMessageBox*>(modal))
            ++messages;
        modal->close();
    });
    w.Trigger(ID_GENERATE_BY_NUMBER);
    EXPECT_EQ(messages, 1);
    expectShowsItsName(w, QStringLiteral("r30-77-prim-braid50"));
    EXPECT_EQ(StyleSetting(), Carving::HuntAndKill);
    w.frame->Commands().UpdateCommandUI();
    EXPECT_TRUE(w.Action(StyleCommandId(Carving::HuntAndKill))->isChecked());
}

// Maze > Statistics shows the numbers of the maze on show and, once worked out, the mean of
// 200 mazes of its size and braid for each style.
TEST(WindowStyles, StatisticsShowTheMazeBesideTheMeanOfEachStyle) {
    StartedWindow shown;
    shown.Trigger(StyleCommandId(Carving::Prim));
    shown.Trigger(braidCommandId(25));
    shown.Trigger(ID_SIZE1);
    const MazeId id = shown.view->Id();
    ASSERT_EQ(id.carving, Carving::Prim);
    QStringList first;
    QStringList wilson;
    bool done = false;
    ModalResponder responder([&](QWidget* modal) {
        auto* dialog = qobject_cast<CStatisticsDlg*>(modal);
        if (dialog) {
            QElapsedTimer waited;
            waited.start();
            while (!dialog->MeansDone() && waited.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            done = dialog->MeansDone();
            for (int row = 0; row < dialog->Table()->rowCount(); ++row) {
                first << dialog->Table()->item(row, 0)->text();
                wilson << dialog->Table()->item(row, 5)->text();
            }
        }
        modal->close();
    });
    shown.Trigger(ID_MAZE_STATISTICS);
    ASSERT_TRUE(done);
    const MazeStats stats = MeasureMaze(shown.view->Maze());
    ASSERT_EQ(first.size(), 13);
    EXPECT_EQ(first[0], QLocale().toString(stats.cells));
    EXPECT_EQ(first[1], QLocale().toString(stats.deadEnds));
    EXPECT_EQ(first[3], QLocale().toString(stats.routeCells));
    EXPECT_EQ(first[5], QLocale().toString(stats.routeForks));
    EXPECT_EQ(first[6], QLocale().toString(stats.loops));
    EXPECT_EQ(first[7], QLocale().toString(stats.longestRoute));
    // The difficulty's score and parts follow.
    EXPECT_EQ(first[8], QLocale().toString(stats.difficulty.score, 'f', 1));
    EXPECT_EQ(first[9], QLocale().toString(stats.difficulty.turns));
    EXPECT_EQ(first[10], QLocale().toString(stats.difficulty.decisions));
    EXPECT_EQ(first[11], QLocale().toString(stats.difficulty.sideCells));
    EXPECT_EQ(first[12], QLocale().toString(stats.difficulty.walkSteps, 'f', 0));
    MazeId style = id;
    style.carving = Carving::Wilson;
    const MeanStats mean = MeanOfMazes(style, CStatisticsDlg::STATISTICS_MAZES);
    EXPECT_EQ(mean.mazes, 200);
    EXPECT_EQ(wilson[1], QLocale().toString(mean.deadEnds, 'f', 1));
    EXPECT_EQ(wilson[6], QLocale().toString(mean.loops, 'f', 1));
    EXPECT_EQ(wilson[8], QLocale().toString(mean.score, 'f', 1));
    EXPECT_EQ(wilson[11], QLocale().toString(mean.sideCells, 'f', 1));
    shown.Trigger(StyleCommandId(Carving::HuntAndKill));
    shown.Trigger(braidCommandId(0));
}

// The dialog opens before anything is measured: every column waits for its numbers, which
// come from threads away from the window, the maze on show's as MeasureMaze gives them.
TEST(WindowStyles, StatisticsAreMeasuredAwayFromTheWindow) {
    WindowTestApp();
    const MazeId id{30, 5, Carving::Kruskal, 50};
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, id, true);
    CStatisticsDlg dialog(*maze, id);
    for (int column = 0; column < dialog.Table()->columnCount(); ++column)
        EXPECT_EQ(dialog.Table()->item(0, column)->text(), QStringLiteral("\u2026"));
    QElapsedTimer waited;
    waited.start();
    while (!dialog.MeansDone() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(dialog.MeansDone());
    const MazeStats stats = MeasureMaze(*maze);
    EXPECT_EQ(dialog.Table()->item(6, 0)->text(), QLocale().toString(stats.loops));
    EXPECT_EQ(dialog.Table()->item(7, 0)->text(), QLocale().toString(stats.longestRoute));
    for (int column = 1; column < dialog.Table()->columnCount(); ++column)
        EXPECT_NE(dialog.Table()->item(7, column)->text(), QStringLiteral("\u2026"));
}

// The Worksheet dialog takes a style and a braid, and a maze's name as the first maze number,
// which gives every maze its size, style and braid.
TEST(WindowStyles, WorksheetDialogTakesStylesAndNames) {
    WindowTestApp();
    WorksheetPlan initial;
    initial.first.carving = Carving::Kruskal;
    initial.first.braid = 25;
    CWorksheetDlg dialog(initial);
    EXPECT_EQ(dialog.Plan().first.carving, Carving::Kruskal);
    EXPECT_EQ(dialog.Plan().first.braid, 25);
    dialog.m_pStyle->setCurrentIndex(static_cast<int>(Carving::Wilson));
    dialog.m_pBraid->setValue(100);
    dialog.m_pFirstNumber->setText(QStringLiteral("42"));
    WorksheetPlan plan = dialog.Plan();
    EXPECT_EQ(plan.first, (MazeId{initial.first.cellRings, 42, Carving::Wilson, 100}));

    dialog.m_pFirstNumber->setText(QStringLiteral("r30-77-prim-braid50"));
    EXPECT_TRUE(dialog.m_pFirstNumber->hasAcceptableInput());
    plan = dialog.Plan();
    EXPECT_EQ(plan.first, (MazeId{30, 77, Carving::Prim, 50}));
    EXPECT_EQ(MazeName(plan.Id(plan.first.seed + 1)), QStringLiteral("r30-78-prim-braid50"));
    dialog.m_pFirstNumber->setText(QStringLiteral("5-1-nope"));
    EXPECT_EQ(dialog.FirstNumber(), std::nullopt);
}

// The Worksheet dialog offers a difficulty for every maze, or the mazes from easy to hard, and
// shows the one it was given.
TEST(WindowStyles, WorksheetDialogOffersDifficultiesAndTheRamp) {
    WindowTestApp();
    WorksheetPlan initial;
    initial.selection = {DifficultyLevel::Medium, false};
    CWorksheetDlg dialog(initial);
    EXPECT_EQ(dialog.Plan().selection, initial.selection);
    ASSERT_EQ(dialog.m_pDifficulty->count(), 5);
    const MazeSelection offered[] = {{DifficultyLevel::Any, false},
                                     {DifficultyLevel::Easy, false},
                                     {DifficultyLevel::Medium, false},
                                     {DifficultyLevel::Hard, false},
                                     {DifficultyLevel::Any, true}};
    for (int k = 0; k < 5; ++k) {
        dialog.m_pDifficulty->setCurrentIndex(k);
        EXPECT_EQ(dialog.Plan().selection, offered[k]) << k;
    }
}

// Generate > Difficulty makes the maze on show again at the level chosen, checks that level
// and keeps it; the maze's name alone makes it again.
TEST(WindowStyles, GenerateDifficultyMakesMazesAtTheLevelChosen) {
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 3);
    w.Trigger(kDifficultyIds.Id(3));
    w.frame->Commands().UpdateCommandUI();
    for (std::size_t k = 0; k < std::size(kDifficultyCommands); ++k)
        EXPECT_EQ(w.Action(kDifficultyIds.Id(k))->isChecked(), k == 3) << k;
    EXPECT_EQ(NewMazeChoice().Difficulty(), DifficultyLevel::Hard);
    const MazeId shown = w.view->Id();
    CMaze again;
    MakeMaze(again, *ParseMazeName(FormatMazeName(shown)));
    EXPECT_EQ(again.m_cell, w.view->Maze().m_cell);
    w.Trigger(kDifficultyIds.Id(0));
    EXPECT_EQ(NewMazeChoice().Difficulty(), DifficultyLevel::Any);
}
