/*
 * Drives the Maze by Number command through its real dialogs and checks the maze made, its name in
 * the status bar and the warnings for bad input. NumberAnswers feeds the typed texts in order and
 * records each warning. A refused text makes the command ask again, so one Trigger call can use up
 * several answers, and it returns when a text is accepted or the answers run out and the dialog is
 * cancelled.
 */
#include "mazenumberdlg.h"
#include "modalwatch.h"
#include "quoted.h"
#include "statusbar.h"
#include "windowfixture.h"
#include "worksheet.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Answers each Maze by Number dialog with the next of texts (cancelling when none is left)
// and closes every message, counting them.
struct NumberAnswers {
    explicit NumberAnswers(QStringList answers)
        : texts(std::move(answers)), responder([this](QWidget* modal) {
              if (auto* dialog = qobject_cast<QInputDialog*>(modal)) {
                  // Cancelling is what ends the command after a refused last text; otherwise it
                  // would go on asking.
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
                  titles << box->windowTitle();
                  widths << box->frameGeometry().width();
                  screenWidths << box->screen()->availableGeometry().width();
              }
              // Reached by message boxes and by any other modal widget, so an unexpected one
              // cannot hang the test.
              modal->close();
          }) {}
    QStringList texts;
    int messages = 0;
    QStringList shown;  // the messages' texts
    QStringList titles; // and their titles
    QList<int> widths;  // the boxes' widths with their frames, and the screens'
    QList<int> screenWidths;
    // Declared last so that the members its callback writes to are built before it and destroyed
    // after it. The callback holds this, so the object must not be copied or moved.
    ModalResponder responder;
};

} // namespace

TEST(MazeByNumber, MakesTheMazeTheCommandLineMadeAndNamesIt) {
    StartedWindow w;
    NumberAnswers answers({QStringLiteral("Gyrelith maze 3-3000000001")});
    w.Trigger(ID_GENERATE_BY_NUMBER);

    auto expected = std::make_unique<CMaze>();
    // The seed 3000000001 is above 2147483647, the largest signed 32-bit value, but fits an
    // unsigned one, so a signed conversion on the way would give another maze or name.
    MakeMaze(*expected, MazeId{RingsOfSize(3), 3000000001u});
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
    // The size commands have consecutive ids, so ID_SIZE1 + 4 makes a maze of size 5.
    w.Trigger(ID_SIZE1 + 4);
    const QString shown = w.frame->StatusBar()->MazeName();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Maze 5-"))) << shown.toStdString();
    {
        // Both texts are refused, the second because 1001 is over the limit of 1000. The third
        // dialog is then cancelled. The block ends this responder before the next one is created.
        NumberAnswers answers({QStringLiteral("5-x"), QStringLiteral("r1001-1")});
        w.Trigger(ID_GENERATE_BY_NUMBER);
        EXPECT_EQ(answers.messages, 2);
        EXPECT_EQ(w.frame->StatusBar()->MazeName(), shown);
    }
    NumberAnswers answers({QStringLiteral(" r30-77 ")});
    w.Trigger(ID_GENERATE_BY_NUMBER);
    // m_nRings is three more than the number after the r: 30 gives 33. Blanks around the text are
    // ignored.
    EXPECT_EQ(w.view->Maze().m_nRings, 33);
    EXPECT_EQ(w.frame->StatusBar()->MazeName(), QStringLiteral("Maze r30-77"));
}

// The message shows the text as typed, whatever placeholders it looks like.
TEST(MazeByNumber, TheMessageShowsTheTextAsTyped) {
    StartedWindow w;
    // If the message were built with chained arg() calls, a typed "%2" would be filled in by the
    // second call. These texts would show that.
    NumberAnswers answers({QStringLiteral("x%1y"), QStringLiteral("%2"), QStringLiteral("%1%2")});
    w.Trigger(ID_GENERATE_BY_NUMBER);
    ASSERT_EQ(answers.shown.size(), 3);
    for (const char* typed : {"x%1y", "%2", "%1%2"}) {
        const QString message = answers.shown.takeFirst();
        EXPECT_TRUE(message.startsWith(
            QStringLiteral("'%1' is not a maze number").arg(QLatin1String(typed))))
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
    EXPECT_EQ(ReadMazeNumber(QStringLiteral("r1001-5")), std::nullopt);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(ReadMazeNumber(QStringLiteral("r1-5")), (MazeId{1, 5}));
}

// The warning is titled with the program's name, as the main window is, not with the name its
// settings are kept under.
TEST(MazeByNumber, TheWarningCarriesTheProgramsName) {
    StartedWindow w;
    NumberAnswers answers({QStringLiteral("5-x")});
    w.Trigger(ID_GENERATE_BY_NUMBER);
    ASSERT_EQ(answers.titles.size(), 1);
    EXPECT_EQ(answers.titles.first(), QStringLiteral("Gyrelith " GYRELITH_VERSION));
    EXPECT_EQ(answers.titles.first(), w.frame->windowTitle());
}

// A long text is quoted short, keeping its start and its end, so the box fits on the screen
// and the explanation after it is shown whole; control characters show as escapes.
TEST(MazeByNumber, TheWarningQuotesALongTextShort) {
    // Forty characters are quoted whole. The 3000 digits are cut to 60 characters: the first 30,
    // three dots and the last 27.
    const QString fortyDigits = QStringLiteral("1234567890").repeated(4);
    const QString manyDigits = QStringLiteral("9876543210").repeated(300);
    const QString control = QStringLiteral("5-1\n\x1b[2J");
    StartedWindow w;
    NumberAnswers answers({fortyDigits, manyDigits, control});
    w.Trigger(ID_GENERATE_BY_NUMBER);
    ASSERT_EQ(answers.shown.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString& message = answers.shown[i];
        // The explanation comes after the quoted text, so finding its last words shows that
        // nothing was cut off the end.
        EXPECT_TRUE(message.endsWith(QLatin1String("such as r30-77."))) << message.toStdString();
        EXPECT_LT(message.size(), 260) << message.toStdString();
        EXPECT_LE(answers.widths[i], answers.screenWidths[i]);
    }
    EXPECT_TRUE(answers.shown[0].startsWith(QLatin1Char('\'') + fortyDigits + QLatin1Char('\'')));
    EXPECT_TRUE(answers.shown[1].startsWith(QStringLiteral("'987654321098765432109876543210..."
                                                           "654321098765432109876543210' is not")))
        << answers.shown[1].toStdString();
    // The line break and escape character must appear as the visible texts \n and \x1b, hence the
    // doubled backslashes.
    EXPECT_TRUE(answers.shown[2].startsWith(QStringLiteral("'5-1\\n\\x1b[2J' is not")))
        << answers.shown[2].toStdString();
}
