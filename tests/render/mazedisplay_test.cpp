/*
 * Checks the state machine that animates the solution: solve presses and ticks go in, steps to
 * draw or erase come out. A display is four fields (shown, solved, state, index), which Display
 * sets directly and Apply drives with a string of events. The tests then compare the fields and
 * the list of ticks. The maze supplies the path length, which is 0 until the path has been
 * searched, so a table that needs the length solves first. The later tests tie the same fields to
 * a full drawing and to the solve button and menu.
 */
#include "mazedisplay.h"

#include "mazedrawing.h"
#include "recordingdc.h"

#include "maze.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int H = MazeDisplay::ANIM_HIDDEN;
constexpr int D = MazeDisplay::ANIM_DRAWING;
constexpr int E = MazeDisplay::ANIM_ERASING;
constexpr int C = MazeDisplay::ANIM_COMPLETE;

// MakeMaze without its third argument leaves the path unsearched, so m_nPathLen stays 0 until
// Solve or the first OnSolve.
std::unique_ptr<CMaze> GeneratedMaze() {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{6, 5});
    return maze;
}

// Sets the fields without going through events, so that a case can start from values such as state
// 7 or an index past the path's end.
MazeDisplay Display(int shown, int solved, int state, int index) {
    MazeDisplay display;
    display.m_bShown = shown;
    display.m_bSolved = solved;
    display.m_nAnimState = state;
    display.m_nAnimIndex = index;
    return display;
}

// Applies events, one letter each: s solve, t tick, n new maze, c clear. Returns the ticks'
// results as "+k" (draw step k), "-k" (erase step k) or "." (nothing).
std::string Apply(MazeDisplay& display, CMaze& maze, const std::string& events) {
    std::string ticks;
    for (const char event : events) {
        switch (event) {
        case 's':
            display.OnSolve(maze);
            break;
        case 't':
            // Tick reports the index it acted on, not the one it moved to: drawing at index 1
            // gives "+1" and leaves the index at 2.
            if (const auto step = display.Tick(maze.m_nPathLen))
                ticks += (step->erase ? "-" : "+") + std::to_string(step->index);
            else
                ticks += ".";
            break;
        case 'n':
            display.NewMaze();
            break;
        case 'c':
            display.Clear();
            break;
        }
    }
    return ticks;
}

} // namespace

TEST(MazeDisplay, FollowsTheTransitionTables) {
    auto maze = GeneratedMaze();
    maze->Solve();
    const int L = maze->m_nPathLen;
    // The rows take indices up to 4 as steps in mid-path. On a path of only 3 steps, drawing step
    // 2 would complete the animation instead of moving on to index 3.
    ASSERT_GE(L, 6);
    struct Case {
        const char* what;
        MazeDisplay before;
        const char* events;
        MazeDisplay after;
        std::string ticks;
    };
    // The index names the next step to draw or to erase, and a solve press in mid-path turns the
    // direction round without moving it. When drawing at 2, steps 0 and 1 are on show; after a
    // press the ticks erase 2, not drawn yet, then 1, and the index stands at 0. A complete
    // display stands at L, one past the last step, so a press first takes it back to L - 1.
    const Case cases[] = {
        {"solve with no maze shown", Display(0, 0, H, -1), "st", Display(0, 0, H, -1), "."},
        {"solve again after a full erase", Display(1, 1, H, -1), "s", Display(1, 1, D, 0), ""},
        {"solve while drawing", Display(1, 1, D, 2), "s", Display(1, 1, E, 2), ""},
        {"solve while erasing", Display(1, 1, E, 2), "s", Display(1, 1, D, 2), ""},
        {"solve when complete", Display(1, 1, C, L), "s", Display(1, 1, E, L - 1), ""},
        {"solve in an unknown state", Display(1, 1, 7, 2), "s", Display(1, 1, 7, 2), ""},
        {"a drawing tick", Display(1, 1, D, 1), "t", Display(1, 1, D, 2), "+1"},
        {"an erasing tick", Display(1, 1, E, 1), "t", Display(1, 1, E, 0), "-1"},
        {"hidden and complete ticks", Display(1, 1, H, 0), "t", Display(1, 1, H, 0), "."},
        {"a complete tick", Display(1, 1, C, L), "t", Display(1, 1, C, L), "."},
        {"an index out of range", Display(1, 1, D, L), "t", Display(1, 1, D, L), "."},
        {"a negative index", Display(1, 1, E, -1), "t", Display(1, 1, E, -1), "."},
        {"drawing the closing step completes", Display(1, 1, D, L - 1), "t", Display(1, 1, C, L),
         "+" + std::to_string(L - 1)},
        {"erasing step 0 hides", Display(1, 1, E, 0), "t", Display(1, 1, H, -1), "-0"},
        {"the first erase after completion is the closing step", Display(1, 1, C, L), "st",
         Display(1, 1, E, L - 2), "-" + std::to_string(L - 1)},
        {"solve while drawing erases the undrawn step first", Display(1, 1, D, 2), "stt",
         Display(1, 1, E, 0), "-2-1"},
        {"solve while erasing redraws the shown step first", Display(1, 1, E, 1), "stt",
         Display(1, 1, D, 3), "+1+2"},
        {"two presses while drawing", Display(1, 1, D, 2), "sst", Display(1, 1, D, 3), "+2"},
        {"two presses while erasing", Display(1, 1, E, 2), "sst", Display(1, 1, E, 1), "-2"},
        {"two presses when complete", Display(1, 1, C, L), "sst", Display(1, 1, C, L),
         "+" + std::to_string(L - 1)},
        {"two presses after a full erase", Display(1, 1, H, -1), "sst", Display(1, 1, H, -1), "-0"},
        {"a new maze stops the animation", Display(1, 1, D, 4), "nt", Display(1, 0, H, -1), "."},
        {"clear keeps the index", Display(1, 1, E, 4), "cst", Display(0, 0, H, 4), "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, since the events change it; Apply has to run before the fields are compared. The
        // rows share one maze, and each shown row that gets a press is already marked solved, so
        // the path and L stay as they are.
        MazeDisplay display = c.before;
        EXPECT_EQ(Apply(display, *maze, c.events), c.ticks);
        EXPECT_EQ(display.m_bShown, c.after.m_bShown);
        EXPECT_EQ(display.m_bSolved, c.after.m_bSolved);
        EXPECT_EQ(display.m_nAnimState, c.after.m_nAnimState);
        EXPECT_EQ(display.m_nAnimIndex, c.after.m_nAnimIndex);
    }
}

TEST(MazeDisplay, FirstSolveSearchesThePathAndTheAnimationRunsBothEnds) {
    auto maze = GeneratedMaze();
    MazeDisplay display;
    display.NewMaze();
    // With no path beforehand, a positive length after the press can only come from the search in
    // OnSolve.
    ASSERT_EQ(maze->m_nPathLen, 0);
    Apply(display, *maze, "s");
    const int L = maze->m_nPathLen;
    ASSERT_GT(L, 0);
    EXPECT_EQ(display.m_bSolved, 1);

    std::string drawn;
    for (int k = 0; k < L; ++k)
        drawn += "+" + std::to_string(k);
    EXPECT_EQ(Apply(display, *maze, std::string(L, 't')), drawn);
    EXPECT_EQ(display.m_nAnimState, C);
    EXPECT_EQ(display.m_nAnimIndex, L);

    std::string erased;
    for (int k = L - 1; k >= 0; --k)
        erased += "-" + std::to_string(k);
    // The one tick beyond the L erasures must do nothing, because erasing step 0 has already
    // hidden the path.
    EXPECT_EQ(Apply(display, *maze, "s" + std::string(L + 1, 't')), erased + ".");
    EXPECT_EQ(display.m_nAnimState, H);
    EXPECT_EQ(display.m_nAnimIndex, -1);
}

TEST(MazeDisplay, SolveReusesThePathOfTheMazeOnShow) {
    auto maze = GeneratedMaze();
    MazeDisplay display;
    display.NewMaze();
    display.OnSolve(*maze);
    const int L = maze->m_nPathLen;
    maze->m_nPathLen = -5; // would be overwritten by another search
    // The two presses turn drawing into erasing and back again; neither may touch the path length.
    display.OnSolve(*maze);
    display.OnSolve(*maze);
    EXPECT_EQ(maze->m_nPathLen, -5);
    maze->m_nPathLen = L;
}

// The step at the index counts as shown in both directions, so a full drawing at index 3 includes
// step 3 even if no tick has drawn it yet. The result stops at the last step: index 12 on a path
// of 10 steps gives 9.
TEST(MazeDisplay, FullDrawingShowsTheStepsOfTheRule) {
    const int L = 10;
    const struct {
        MazeDisplay display;
        int last;
    } cases[] = {
        {Display(0, 1, C, L), -1}, {Display(1, 0, D, 3), -1}, {Display(1, 1, H, 3), -1},
        {Display(1, 1, D, 3), 3},  {Display(1, 1, E, 3), 3},  {Display(1, 1, E, -1), -1},
        {Display(1, 1, C, L), 9},  {Display(1, 1, D, 12), 9}, {Display(1, 1, D, 0), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.display.LastShownStep(L), c.last)
            << c.display.m_bShown << c.display.m_bSolved << c.display.m_nAnimState << ' '
            << c.display.m_nAnimIndex;

    auto maze = GeneratedMaze();
    maze->Solve();
    // A hidden display draws the walls alone, and their number tells where the path's lines begin
    // in the full drawing.
    RecordingDC walls;
    DrawMaze(&walls, *maze, Display(1, 1, H, 3), 0, 0);
    RecordingDC steps;
    CPen a(PS_SOLID, 3, RGB(64, 255, 64));
    CPen b(PS_SOLID, 3, RGB(64, 64, 255));
    for (int k = 0; k <= 3; ++k)
        DrawStep(*maze, k, &steps, RingWidth(*maze), UnitAngle(*maze), &a, &b);
    RecordingDC full;
    DrawMaze(&full, *maze, Display(1, 1, E, 3), 0, 0);
    const std::size_t wallCount = walls.lines.size();
    ASSERT_EQ(full.lines.size(), wallCount + steps.lines.size());
    // The two drawings use different pen objects, so width and colour are compared instead of the
    // pen itself.
    for (std::size_t i = 0; i < steps.lines.size(); ++i) {
        const auto& drawn = full.lines[wallCount + i];
        EXPECT_EQ(drawn.from, steps.lines[i].from);
        EXPECT_EQ(drawn.to, steps.lines[i].to);
        EXPECT_EQ(drawn.width, steps.lines[i].width);
        EXPECT_EQ(drawn.color, steps.lines[i].color);
    }
}

// Without a maze the button is indeterminate whatever the index. Once solved, drawing, erasing and
// complete look alike: button pressed, menu checked.
TEST(MazeDisplay, SolveButtonAndMenuShowTheState) {
    const struct {
        MazeDisplay display;
        int button;
        bool menu;
    } cases[] = {
        {Display(0, 0, H, -1), MazeDisplay::BUTTON_INDETERMINATE, false},
        {Display(0, 0, H, 4), MazeDisplay::BUTTON_INDETERMINATE, false},
        {Display(1, 0, H, -1), MazeDisplay::BUTTON_RELEASED, false},
        {Display(1, 1, D, 2), MazeDisplay::BUTTON_PRESSED, true},
        {Display(1, 1, E, 2), MazeDisplay::BUTTON_PRESSED, true},
        {Display(1, 1, C, 9), MazeDisplay::BUTTON_PRESSED, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.display.SolveButtonState(), c.button);
        EXPECT_EQ(c.display.SolveMenuChecked(), c.menu);
    }
}
