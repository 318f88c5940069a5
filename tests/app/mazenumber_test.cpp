/*
 * Drives the generate-by-number command in a started window and compares the view's maze, the
 * status bar's name and the messages with what the typed text calls for. A NumberAnswers object
 * has to be alive before the command is triggered, because its responder feeds the texts to the
 * dialogs from the event loop. A refused text brings a message and then the input dialog again,
 * which gets the next text or, with none left, a cancel. The checks run once the command has
 * returned.
 */
#include "mazenumberdlg.h"
#include "modalwatch.h"
#include "statusbar.h"
#include "windowfixture.h"
#include "worksheet.h"

#include <QInputDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Answers each Maze by Number dialog with the next of texts (cancelling when none is left)
// and closes every message, counting them.
struct NumberAnswers {
    explicit NumberAnswers(QStringList answers)
        : texts(std::move(answers)), responder([this](QWidget* modal) {
              // Both kinds of modal widget arrive through this one callback, so the type decides;
              // anything else is merely closed, which keeps the command from blocking.
              if (auto* dialog = qobject_cast<QInputDialog*>(modal)) {
                  if (texts.isEmpty()) {
                      dialog->reject();
                      return;
                  }
                  dialog->setTextValue(texts.takeFirst());
                  dialog->accept();
                  return;
              }
              if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                  ++messages;
                  shown << box->text();
              }
              modal->close();
          }) {}
    QStringList texts;
    int messages = 0;
    QStringList shown; // the messages' texts
    // Declared last because its callback uses the other members through this: they exist before
    // its timer starts and outlive it on destruction.
    ModalResponder responder;
};

} // namespace

TEST(MazeByNumber, MakesTheMazeTheCommandLineMadeAndNamesIt) {
    StartedWindow w;
    NumberAnswers answers({QStringLiteral("Gyrelith maze 3-3000000001")});
    w.Trigger(ID_GENERATE_BY_NUMBER);

    auto expected = std::make_unique<CMaze>();
    // The typed text splits at the hyphen into size 3 and number 3000000001, which is above
    // 2147483647 and so would not fit a signed 32-bit int.
    MakeMaze(*expected, RingsOfSize(3), 3000000001u, false);
    EXPECT_EQ(w.view->Display().m_bShown, 1);
    EXPECT_EQ(w.view->Maze().m_nRings, expected->m_nRings);
    EXPECT_TRUE(w.view->Maze().m_cell == expected->m_cell);
    EXPECT_EQ(w.frame->StatusBar()->MazeName(), QStringLiteral("Maze 3-3000000001"));
    EXPECT_EQ(answers.messages, 0);

    w.Trigger(ID_MAZE_CLEAR);
    EXPECT_EQ(w.frame->StatusBar()->MazeName(), QString());
}

TEST(MazeByNumber, AsksAgainAfterATextThatIsNoNumberAndCancelChangesNothing) {
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 4);
    const QString shown = w.frame->StatusBar()->MazeName();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Maze 5-"))) << shown.toStdString();
    {
        // Two refusals, then an empty list: the third dialog is cancelled, and the earlier maze
        // keeps its name.
        NumberAnswers answers({QStringLiteral("5-x"), QStringLiteral("r1001-1")});
        w.Trigger(ID_GENERATE_BY_NUMBER);
        EXPECT_EQ(answers.messages, 2);
        EXPECT_EQ(w.frame->StatusBar()->MazeName(), shown);
    }
    NumberAnswers answers({QStringLiteral(" r30-77 ")});
    w.Trigger(ID_GENERATE_BY_NUMBER);
    // The r form counts three fewer than m_nRings, so r30 gives 33; the spaces around the text are
    // dropped.
    EXPECT_EQ(w.view->Maze().m_nRings, 33);
    EXPECT_EQ(w.frame->StatusBar()->MazeName(), QStringLiteral("Maze r30-77"));
}

// The message shows the text as typed, whatever placeholders it looks like.
TEST(MazeByNumber, TheMessageShowsTheTextAsTyped) {
    StartedWindow w;
    NumberAnswers answers({QStringLiteral("x%1y"), QStringLiteral("%2"), QStringLiteral("%1%2")});
    w.Trigger(ID_GENERATE_BY_NUMBER);
    ASSERT_EQ(answers.shown.size(), 3);
    for (const char* typed : {"x%1y", "%2", "%1%2"}) {
        const QString message = answers.shown.takeFirst();
        EXPECT_TRUE(message.startsWith(
            QStringLiteral("\"%1\" is not a maze number").arg(QLatin1String(typed))))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("(1 to 1000)"))) << message.toStdString();
    }
}

TEST(MazeByNumber, TakesTheCommandLinesLargestMaze) {
    StartedWindow w;
    NumberAnswers answers({QStringLiteral("r1000-5")});
    w.Trigger(ID_GENERATE_BY_NUMBER);
    EXPECT_EQ(answers.messages, 0);
    EXPECT_EQ(w.view->Maze().m_nRings, 1003);
    EXPECT_EQ(w.frame->StatusBar()->MazeName(), QStringLiteral("Maze r1000-5"));
    // One past the limit is refused, while 1 is accepted.
    EXPECT_EQ(ReadMazeNumber(QStringLiteral("r1001-5")), std::nullopt);
    EXPECT_EQ(ReadMazeNumber(QStringLiteral("r1-5")), (MazeId{1, 5}));
}
