/*
 * Drives a live main window through its command actions and hand-called timer ticks, then checks
 * display state, check marks, menu contents and rendered pixels. Solve works as a toggle on one
 * state, which runs from hidden through drawing to complete and back through erasing to hidden,
 * and OnTimer moves the step index by one while it draws or erases. Pixel checks compare what the
 * view has accumulated with a fresh paint of the same state, so partial updates must add up to a
 * full redraw. Mapping checks read the transform from a RecordingDC. The last two tests start
 * CZelApp themselves with a file name, since they are about what InitInstance returns.
 */
#include "qtdc.h"
#include "windowfixture.h"

#include "gyrelith_version.h"
#include "recordingdc.h"
#include "statusbar.h"

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Compares the ring count and the cells only; the path fields m_path and m_nPathLen play no part,
// so searching for the solution does not by itself make two mazes differ here.
bool SameCells(const CMaze& a, const CMaze& b) {
    return a.m_nRings == b.m_nRings && a.m_cell == b.m_cell;
}

TEST(Window, StartsEmptyWithTitleAndIndeterminateSolve) {
    StartedWindow w;
    ASSERT_TRUE(w.started);
    EXPECT_EQ(w.frame->windowTitle(), "Gyrelith " GYRELITH_VERSION);
    // This has to be an ASSERT, because the next lines index element 0.
    ASSERT_EQ(w.stoppedTimers.size(), 1);
    EXPECT_EQ(w.stoppedTimers[0].interval, 15);
    EXPECT_EQ(w.stoppedTimers[0].timerType, Qt::PreciseTimer);
    ASSERT_NE(w.view->MemDC(), nullptr);
    EXPECT_EQ(QSize(w.view->MemDC()->Width(), w.view->MemDC()->Height()), QSize(700, 700));

    EXPECT_EQ(w.view->Display().m_bShown, 0);
    // A maze object exists before any command: 7 rings is what size 1 gives (2 * 1 + 5), although
    // m_bShown says that nothing is on display.
    EXPECT_EQ(w.view->Maze().m_nRings, 7);
    // CheckState tells three states apart: 0 unchecked, 1 checked, 2 indeterminate. The menu item
    // is tested through isChecked alone and reads as unchecked in the indeterminate state.
    EXPECT_EQ(CheckState(w.Action(ID_SOLVE)), 2);
    EXPECT_FALSE(w.Action(ID_MAZE_SOLVE)->isChecked());
    EXPECT_TRUE(w.Action(ID_SOLVE)->isEnabled());

    // Solve stays enabled with no maze shown, so the command itself must do nothing: neither the
    // button's nor the menu's id may start the animation or move the mark from indeterminate.
    for (int id : {ID_SOLVE, ID_MAZE_SOLVE}) {
        w.Trigger(id);
        EXPECT_EQ(w.view->Display().m_bSolved, 0);
        EXPECT_EQ(w.view->Display().m_nAnimState, MazeDisplay::ANIM_HIDDEN);
        EXPECT_EQ(CheckState(w.Action(ID_SOLVE)), 2);
        EXPECT_FALSE(w.Action(ID_MAZE_SOLVE)->isChecked());
    }
    EXPECT_TRUE(IsUniform(Rendered(w.view), w.view->WindowColor()));
    EXPECT_EQ(w.frame->StatusBar()->MessageText(), "Ready");
}

TEST(Window, EverySizeCommandShowsANewMazeOfItsSize) {
    StartedWindow w;
    for (int size = 1; size <= 9; ++size) {
        // Both families of ids are consecutive, so size - 1 is the offset in either. Size 1
        // expects 4 cell rings and 7 rings in all, size 9 expects 20 and 23.
        for (int id : {ID_SIZE1 + size - 1, ID_GENERATE_SIZE1 + size - 1}) {
            // On the very first pass nothing is shown yet and this changes nothing; on later
            // passes it starts an animation on the maze of the pass before.
            w.Trigger(ID_SOLVE); // leaves a state that the size command must reset
            // Taken by value, because the command replaces the maze in the view and the old cells
            // are needed for the comparison.
            const CMaze before = w.view->Maze();
            w.Trigger(id);
            SCOPED_TRACE(id);
            EXPECT_EQ(w.view->Id().cellRings, 2 * size + 2);
            EXPECT_EQ(w.view->Maze().m_nRings, 2 * size + 5);
            EXPECT_EQ(w.view->Display().m_bShown, 1);
            EXPECT_EQ(w.view->Display().m_bSolved, 0);
            EXPECT_EQ(w.view->Display().m_nAnimState, MazeDisplay::ANIM_HIDDEN);
            EXPECT_EQ(w.view->Display().m_nAnimIndex, -1);
            // The second id of a size follows a maze with the same ring count, so there only
            // different cells can satisfy this: repeating a size must yield another maze.
            EXPECT_FALSE(SameCells(before, w.view->Maze()));
            EXPECT_EQ(CheckState(w.Action(ID_SOLVE)), 0);
        }
    }
    EXPECT_EQ(w.frame->windowTitle(), "Gyrelith " GYRELITH_VERSION);
}

TEST(Window, ClearEmptiesTheViewAndKeepsTheIndex) {
    StartedWindow w;
    for (int id : {ID_CLEAR, ID_MAZE_CLEAR}) {
        w.Trigger(ID_SIZE1 + 4);
        w.Trigger(ID_SOLVE);
        w.view->OnTimer();
        w.view->OnTimer();
        EXPECT_FALSE(IsUniform(Rendered(w.view), w.view->WindowColor()));
        w.Trigger(id);
        EXPECT_EQ(w.view->Display().m_bShown, 0);
        EXPECT_EQ(w.view->Display().m_bSolved, 0);
        EXPECT_EQ(w.view->Display().m_nAnimState, MazeDisplay::ANIM_HIDDEN);
        // Solve starts at index 0 and two ticks bring it to 2. Clear leaves that value alone,
        // whereas a new maze sets it to -1, so the index says nothing about whether a path is
        // showing; the state does.
        EXPECT_EQ(w.view->Display().m_nAnimIndex, 2);
        EXPECT_EQ(w.view->Maze().m_nRings, 15);
        EXPECT_EQ(CheckState(w.Action(ID_SOLVE)), 2);
        EXPECT_TRUE(IsUniform(Rendered(w.view), w.view->WindowColor()));
        // After a clear the maze data is still there with its 15 rings, yet Solve must be ignored
        // because nothing is shown.
        w.Trigger(ID_MAZE_SOLVE);
        EXPECT_EQ(w.view->Display().m_nAnimState, MazeDisplay::ANIM_HIDDEN);
    }
}

TEST(Window, SolveRunsThroughTheStateTable) {
    StartedWindow w;
    w.Trigger(ID_GENERATE_SIZE1 + 2);
    QAction* button = w.Action(ID_SOLVE);
    QAction* menu = w.Action(ID_MAZE_SOLVE);
    // A reference to the view's live display, so the checks below see the state after each command
    // and tick without fetching it again.
    const MazeDisplay& d = w.view->Display();

    w.Trigger(ID_MAZE_SOLVE);
    // Read after the Solve command, since that is what searches the path and sets its length.
    const int len = w.view->Maze().m_nPathLen;
    ASSERT_GT(len, 1);
    EXPECT_EQ(d.m_bSolved, 1);
    EXPECT_EQ(d.m_nAnimState, MazeDisplay::ANIM_DRAWING);
    EXPECT_EQ(d.m_nAnimIndex, 0);
    EXPECT_EQ(CheckState(button), 1);
    EXPECT_TRUE(button->isChecked());
    EXPECT_TRUE(menu->isChecked());

    // Drawing goes from index 0 to len, one past the last step, which takes len ticks. A further
    // tick at rest must not move the index.
    EXPECT_EQ(w.TickUntilRest(), len);
    EXPECT_EQ(d.m_nAnimState, MazeDisplay::ANIM_COMPLETE);
    EXPECT_EQ(d.m_nAnimIndex, len);
    w.view->OnTimer();
    EXPECT_EQ(d.m_nAnimIndex, len);

    w.Trigger(ID_SOLVE);
    EXPECT_EQ(d.m_nAnimState, MazeDisplay::ANIM_ERASING);
    // Erasing begins at the last real step. With a path of 10 steps the index starts at 9, two
    // ticks bring it to 7, and the two reversals leave it there; from 7 down to -1 takes 8 ticks,
    // which is the len - 2 expected below.
    EXPECT_EQ(d.m_nAnimIndex, len - 1);
    w.view->OnTimer();
    w.view->OnTimer();
    w.Trigger(ID_SOLVE); // erasing -> drawing, index kept
    EXPECT_EQ(d.m_nAnimState, MazeDisplay::ANIM_DRAWING);
    EXPECT_EQ(d.m_nAnimIndex, len - 3);
    w.Trigger(ID_SOLVE); // drawing -> erasing, index kept
    EXPECT_EQ(d.m_nAnimState, MazeDisplay::ANIM_ERASING);
    EXPECT_EQ(w.TickUntilRest(), len - 2);
    EXPECT_EQ(d.m_nAnimState, MazeDisplay::ANIM_HIDDEN);
    EXPECT_EQ(d.m_nAnimIndex, -1);
    EXPECT_EQ(CheckState(button), 0);
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(menu->isChecked());

    // The path is searched once per maze: a later Solve draws it again from step 0.
    const PathStep first = w.view->Maze().m_path[0];
    w.Trigger(ID_SOLVE);
    EXPECT_EQ(d.m_nAnimState, MazeDisplay::ANIM_DRAWING);
    EXPECT_EQ(d.m_nAnimIndex, 0);
    EXPECT_EQ(w.view->Maze().m_nPathLen, len);
    EXPECT_EQ(std::memcmp(&first, &w.view->Maze().m_path[0], sizeof first), 0);
}

TEST(Window, NewMazeDuringTheAnimationStopsIt) {
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 8);
    w.Trigger(ID_SOLVE);
    for (int i = 0; i < 10; ++i)
        w.view->OnTimer();
    w.Trigger(ID_SIZE1 + 1);
    EXPECT_EQ(w.view->Display().m_nAnimState, MazeDisplay::ANIM_HIDDEN);
    EXPECT_EQ(w.view->Display().m_nAnimIndex, -1);
    const QImage before = Rendered(w.view);
    // A tick that arrives after the new maze must find the hidden state and change neither the
    // index nor the picture.
    w.view->OnTimer();
    EXPECT_EQ(w.view->Display().m_nAnimIndex, -1);
    EXPECT_EQ(Rendered(w.view), before);
    EXPECT_EQ(before, FreshPaint(w.view)); // the new maze's walls, no step
}

// Expected mapping for one view size. The side is the smaller of width and height, and the centre
// is half of each, rounded down: 501 x 501 gives (250, 250).
struct MappingCase {
    int width, height;
    int side;      // device pixels of the 700-unit square
    QPoint centre; // device point of logical (0, 0)
};

TEST(Window, MappingCentresTheSquareOnTheSmallerSide) {
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 8);
    for (const MappingCase& c :
         {MappingCase{800, 400, 400, {400, 200}}, MappingCase{300, 900, 300, {150, 450}},
          MappingCase{501, 501, 501, {250, 250}}}) {
        SCOPED_TRACE(c.width);
        w.view->resize(c.width, c.height);
        RecordingDC dc;
        w.view->OnPrepareDC(&dc);
        EXPECT_EQ(dc.GetMapMode(), MM_ISOTROPIC);
        EXPECT_DOUBLE_EQ(dc.LogicalToDeviceX(0), c.centre.x());
        EXPECT_DOUBLE_EQ(dc.LogicalToDeviceY(0), c.centre.y());
        EXPECT_NEAR(dc.LogicalToDeviceX(350) - dc.LogicalToDeviceX(-350), c.side, 1e-9);
        // The operands are swapped compared with the line for x because logical y grows upwards
        // while device y grows downwards; this order keeps the difference positive.
        EXPECT_NEAR(dc.LogicalToDeviceY(-350) - dc.LogicalToDeviceY(350), c.side, 1e-9);

        // The drawing: the outer circle (radius 330 of 350, plus the jambs) centred.
        const QRect drawn = DrawnBounds(Rendered(w.view), w.view->WindowColor());
        EXPECT_NEAR(drawn.center().x(), c.centre.x(), 3);
        // For the 800 x 400 view this expects 400 * 660 / 700, about 377 pixels, and the tolerance
        // of 6 leaves room for the jambs and for line edges.
        EXPECT_NEAR(drawn.width(), c.side * 660.0 / 700, 6);
    }
}

// The printed page's mapping comes from the page the print job hands over: a maze of the nine
// sizes keeps its fixed place on any paper, a larger one fills the printable area's width, or
// its height less the caption strip, centred across. Neither touches the screen mapping.
TEST(Window, PrintedMappingFollowsThePageHandedOver) {
    StartedWindow w(640, 480);
    // At 96 pixels an inch, a page 7.5 wide gives 720 and a centre of 360; 7.8 gives 748.8 and
    // 374.4. On the 11.2 x 7.8 page the height limits: of 748.8 pixels about 48 go to the caption
    // strip, leaving 701, and the centre is half of 1075.2.
    const struct {
        int rings;
        QSizeF page;   // printable area, inches
        double side;   // device pixels (96 a inch) of the maze's square; 0 for the fixed place
        double centre; // device x of the maze centre
    } cases[] = {{RingsOfSize(9), {7.5, 10}, 0, 0},
                 {RingsOfSize(1), {11.2, 7.8}, 0, 0},
                 {60, {7.5, 10}, 720, 360},
                 {60, {7.8, 11.2}, 749, 374},
                 {60, {11.2, 7.8}, 701, 538}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rings << " rings on " << c.page.width() << " x " << c.page.height());
        w.view->NewMaze(c.rings, 7);
        // Kept from before the print mapping is prepared, to show at the end of the pass that the
        // view's own transform is unchanged.
        const QTransform screen = w.view->ScreenTransform();
        RecordingDC printer;
        const CPrintInfo page{c.page};
        w.view->OnPrepareDC(&printer, &page);
        if (c.side == 0) {
            EXPECT_EQ(printer.GetMapMode(), MM_LOENGLISH);
            // The same origin is expected for both small cases, although their pages differ in
            // size and orientation.
            EXPECT_EQ(printer.GetWindowOrg(), (CPoint{-400, 525}));
        } else {
            const int half = MazeSide(w.view->Maze()) / 2;
            EXPECT_EQ(printer.GetMapMode(), MM_ISOTROPIC);
            EXPECT_NEAR(printer.LogicalToDeviceX(half) - printer.LogicalToDeviceX(-half), c.side,
                        1);
            EXPECT_NEAR(printer.LogicalToDeviceX(0), c.centre, 1);
            // Logical y = half is the upper edge of the square; -1 allows for rounding by less
            // than a pixel.
            EXPECT_GT(printer.LogicalToDeviceY(half), -1) << "the top of the square on the page";
        }
        EXPECT_EQ(w.view->ScreenTransform(), screen);
    }
}

// After a full draw and a full erase, and at every point of the erase, the view shows exactly
// what a fresh paint of the same state shows.
TEST(Window, ErasingLeavesNoTrace) {
    StartedWindow w(611, 587);
    w.Trigger(ID_SIZE1 + 8);
    const QImage unsolved = Rendered(w.view);
    w.Trigger(ID_SOLVE);
    w.TickUntilRest();
    const QImage solved = Rendered(w.view);
    EXPECT_NE(solved, unsolved);
    EXPECT_EQ(solved, FreshPaint(w.view));

    w.Trigger(ID_SOLVE);
    int ticks = 0;
    while (w.view->Display().m_nAnimState == MazeDisplay::ANIM_ERASING) {
        w.view->OnTimer();
        // The view is compared at every seventh tick of the erase, and the ASSERT stops at the
        // first difference so that the message names the tick where a trace first appears.
        if (++ticks % 7 == 0) {
            ASSERT_EQ(Rendered(w.view), FreshPaint(w.view)) << "after erase tick " << ticks;
        }
    }
    // Checked against two pictures: the one taken before solving shows that the erase restores the
    // walls, the fresh paint that the view agrees with its state.
    EXPECT_EQ(Rendered(w.view), unsolved);
    EXPECT_EQ(Rendered(w.view), FreshPaint(w.view));
}

TEST(Window, ResizingDuringTheAnimationRepaintsByTheFullRule) {
    StartedWindow w(400, 300);
    w.Trigger(ID_SIZE1 + 6);
    w.Trigger(ID_SOLVE);
    for (int i = 0; i < 20; ++i)
        w.view->OnTimer();
    // The picture is discarded; the call matters because the view has then been rendered at the
    // old size, with part of the path, before it is resized.
    Rendered(w.view);
    w.view->resize(520, 610);
    EXPECT_EQ(w.view->Display().m_nAnimIndex, 20);
    EXPECT_EQ(Rendered(w.view), FreshPaint(w.view)); // steps 0 .. 20
    w.view->OnTimer();
    EXPECT_EQ(w.view->Display().m_nAnimIndex, 21);
    // Reverses the drawing in mid-path, so the erase runs over steps painted by the full repaint
    // as well as the one added by a tick after it.
    w.Trigger(ID_SOLVE);
    w.TickUntilRest();
    EXPECT_EQ(Rendered(w.view), FreshPaint(w.view));
}

TEST(Window, ViewMenuTogglesTheBarsAndTheirCheckMarks) {
    StartedWindow w;
    for (int id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        // The cast gives both branches of the conditional a common type; the status bar pointer
        // then converts to QWidget* by itself.
        QWidget* bar = id == ID_VIEW_TOOLBAR ? static_cast<QWidget*>(w.frame->ToolBar())
                                             : w.frame->StatusBar();
        EXPECT_TRUE(w.Action(id)->isChecked());
        w.Trigger(id);
        // isHidden reports whether the bar itself was hidden, whereas isVisible would also depend
        // on its parent window being shown.
        EXPECT_TRUE(bar->isHidden());
        EXPECT_FALSE(w.Action(id)->isChecked());
        w.Trigger(id);
        EXPECT_FALSE(bar->isHidden());
        EXPECT_TRUE(w.Action(id)->isChecked());
    }
}

TEST(Window, MenusToolbarAndStatusBarHoldTheCommands) {
    StartedWindow w;
    QStringList menus;
    for (QAction* menu : w.frame->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&View", "&Generate", "&Maze", "&Help"}));
    QStringList file;
    for (QAction* item : w.frame->menuBar()->actions().front()->menu()->actions())
        file << (item->isSeparator() ? QString("-") : item->text());
    EXPECT_EQ(file,
              (QStringList{"&Save\tCtrl+S", "&Export...", "&Worksheet...", "-", "&Print...\tCtrl+P",
                           "Print Pre&view", "P&rint Setup...", "Print P&oster...", "-", "E&xit"}));
    // The part of a menu text after the tab is only displayed, so the key sequence that really
    // triggers the action is checked separately.
    EXPECT_EQ(w.Action(ID_FILE_SAVE)->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(w.Action(ID_FILE_PRINT)->shortcut(), QKeySequence("Ctrl+P"));

    // Separators are entered as 0 and other actions by the command id held in their data, so one
    // list checks the order and the grouping together.
    QList<int> buttons;
    for (QAction* action : w.frame->ToolBar()->actions())
        buttons << (action->isSeparator() ? 0 : action->data().toInt());
    EXPECT_EQ(buttons, (QList<int>{32794, 0, 32783, 32784, 32785, 32786, 32787, 32788, 32789, 32790,
                                   32791, 0, 32792, ID_MAZE_PLAY, 0, 57607, 57664}));
    EXPECT_EQ(w.Action(ID_SIZE1 + 6)->toolTip(), "Generate size 7 maze");
    EXPECT_EQ(w.Action(ID_SOLVE)->toolTip(), "Show or hide the solution");
    EXPECT_EQ(w.Action(ID_FILE_PRINT)->toolTip(), "Print");
    EXPECT_EQ(w.Action(ID_FILE_PRINT)->statusTip(), "Print the active document");
    EXPECT_TRUE(w.frame->ToolBar()->isMovable());
    EXPECT_TRUE(w.frame->ToolBar()->isFloatable());
    EXPECT_EQ(w.frame->ToolBar()->allowedAreas(), Qt::AllToolBarAreas);

    QStatusTipEvent prompt(w.Action(ID_HELP_TERMS)->statusTip());
    QApplication::sendEvent(w.frame, &prompt);
    EXPECT_EQ(w.frame->StatusBar()->MessageText(), "Display terms of use");
    // The braces are needed: with parentheses this line would declare a function. The empty tip
    // stands for leaving the item and must bring back "Ready".
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(w.frame, &leave);
    EXPECT_EQ(w.frame->StatusBar()->MessageText(), "Ready");
    for (int id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}) {
        ASSERT_NE(w.frame->StatusBar()->Pane(id), nullptr);
        EXPECT_FALSE(w.frame->StatusBar()->Pane(id)->isEnabled()); // unreadable offscreen
    }
}

TEST(Window, StoresNothingInTheSettings) {
    // A settings folder of its own: tests running at the same time keep theirs elsewhere.
    const QTemporaryDir folder;
    // The path is process-wide and affects only QSettings objects created afterwards, so it is set
    // before the window exists and put back at the end for later tests.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    {
        StartedWindow w;
        w.Trigger(ID_SIZE1);
        w.Trigger(ID_SOLVE);
        w.TickUntilRest();
        w.Trigger(ID_VIEW_TOOLBAR);
        w.frame->close();
    }
    // Created after the window's scope has closed, so anything written on close or destruction
    // would show up too. The default constructor takes its names from the application, which is
    // why those are checked first.
    QSettings settings;
    EXPECT_EQ(settings.organizationName(), "Quillfern");
    EXPECT_EQ(settings.applicationName(), "Zel213");
    EXPECT_TRUE(settings.allKeys().isEmpty()) << settings.allKeys().join(", ").toStdString();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

TEST(Window, AReadableFileOpensTheUsualEmptyWindow) {
    WindowTestApp();
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("not a maze");
    // Closing flushes the text but keeps the file on disk until the QTemporaryFile object goes
    // away, so InitInstance can open it by name. Its content is no maze, and the window still
    // starts as usual.
    file.close();
    CZelApp app;
    ASSERT_TRUE(app.InitInstance(file.fileName()));
    EXPECT_EQ(app.MainFrame()->View()->Display().m_bShown, 0);
    EXPECT_EQ(app.MainFrame()->windowTitle(), "Gyrelith " GYRELITH_VERSION);
}

TEST(Window, AFileThatCannotBeOpenedEndsTheProgramAfterAMessage) {
    WindowTestApp();
    QString shown;
    // Must be queued before InitInstance, which blocks in the modal message box: the timer fires
    // inside the box's own event loop, copies the text and closes it so that the call can return.
    // If no box appears, shown stays empty and the text checks fail.
    QTimer::singleShot(0, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->close();
        }
    });
    CZelApp app;
    EXPECT_FALSE(app.InitInstance("/nonexistent/maze.zel"));
    EXPECT_EQ(app.MainFrame(), nullptr);
    EXPECT_TRUE(shown.contains("/nonexistent/maze.zel")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("No such file")) << shown.toStdString();
}

} // namespace
