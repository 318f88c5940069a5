#include "windowfixture.h"

#include <gtest/gtest.h>

#include <iostream>
#include <random>

namespace {

// The display state as the animation's transition tables give it, kept apart from the code under
// test so that the two are compared after every event.
struct ModelState {
    int shown = 0;
    int solved = 0;
    int state = 0;
    int index = -1;
    int pathLen = 0;

    void NewMaze() {
        shown = 1;
        solved = 0;
        state = 0;
        index = -1;
    }
    void Clear() {
        shown = 0;
        solved = 0;
        state = 0;
    }
    void Solve(int searchedPathLen) {
        if (!shown)
            return;
        if (!solved) {
            solved = 1;
            pathLen = searchedPathLen;
            state = 1;
            index = 0;
            return;
        }
        static constexpr int next[] = {1, 2, 1, 2};
        if (state == 0)
            index = 0;
        else if (state == 3)
            index = pathLen - 1;
        state = next[state];
    }
    void Tick() {
        if (index < 0 || index >= pathLen)
            return;
        if (state == 1 && ++index >= pathLen)
            state = 3;
        else if (state == 2 && --index < 0)
            state = 0;
    }
    int ButtonCheck() const { return !shown ? 2 : state == 0 ? 0 : 1; }
};

enum Event { Size, Clear, Solve, Tick, Resize, Paint, EventCount };

TEST(WindowSoak, RandomCommandsTicksAndResizesFollowTheTransitionTables) {
    StartedWindow w(160, 120);
    ModelState model;
    std::mt19937 random(20240613);
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    constexpr int kEvents = 100000;
    // Weights: mostly ticks and solves, so that animations run to their ends now and then.
    constexpr int kWeights[EventCount] = {2, 1, 12, 80, 3, 2};
    const MazeDisplay& d = w.view->Display();
    int completed = 0, erasedToEnd = 0, compared = 0;

    for (int n = 0; n < kEvents; ++n) {
        int roll = pick(100), event = 0;
        while (roll >= kWeights[event])
            roll -= kWeights[event++];
        const int stateBefore = model.state;
        switch (event) {
        case Size: {
            const int size = 1 + pick(9);
            w.Trigger(pick(2) ? ID_SIZE1 + size - 1 : ID_GENERATE_SIZE1 + size - 1);
            model.NewMaze();
            ASSERT_EQ(w.view->Maze().m_nRings, 2 * size + 5);
            break;
        }
        case Clear:
            w.Trigger(pick(2) ? ID_CLEAR : ID_MAZE_CLEAR);
            model.Clear();
            break;
        case Solve:
            w.Trigger(pick(2) ? ID_SOLVE : ID_MAZE_SOLVE);
            model.Solve(w.view->Maze().m_nPathLen);
            break;
        case Tick:
            w.view->OnTimer();
            model.Tick();
            break;
        case Resize:
            w.view->resize(40 + pick(200), 40 + pick(160));
            break;
        case Paint: {
            // The picture is always a fresh paint of the steps that the view says it shows; at
            // rest those are the steps that the full drawing rule selects.
            const QImage shown = Rendered(w.view);
            if (model.solved) {
                ASSERT_EQ(shown, FreshPaintWithSteps(w.view, w.view->Layers().LastStep()))
                    << "event " << n;
                ++compared;
            }
            if (model.state == 0 || model.state == 3) {
                ASSERT_EQ(shown, FreshPaint(w.view)) << "event " << n;
            }
            break;
        }
        }
        completed += stateBefore == 1 && model.state == 3;
        erasedToEnd += stateBefore == 2 && model.state == 0;

        ASSERT_EQ(d.m_bShown, model.shown) << "event " << n;
        ASSERT_EQ(d.m_bSolved, model.solved) << "event " << n;
        ASSERT_EQ(d.m_nAnimState, model.state) << "event " << n;
        if (model.shown) {
            ASSERT_EQ(d.m_nAnimIndex, model.index) << "event " << n;
        }
        if (model.solved) {
            ASSERT_EQ(w.view->Maze().m_nPathLen, model.pathLen) << "event " << n;
        }
        // Invariants of the states: the index lies in the range its state allows.
        if (model.shown && model.state == 1) {
            ASSERT_TRUE(d.m_nAnimIndex >= 0 && d.m_nAnimIndex < model.pathLen);
        }
        if (model.shown && model.state == 3) {
            ASSERT_EQ(d.m_nAnimIndex, model.pathLen);
        }
        ASSERT_EQ(CheckState(w.Action(ID_SOLVE)), model.ButtonCheck()) << "event " << n;
        ASSERT_EQ(w.Action(ID_MAZE_SOLVE)->isChecked(), model.shown && model.state != 0);
    }
    // The sequence reached both ends of the animation many times.
    EXPECT_GT(completed, 20);
    EXPECT_GT(erasedToEnd, 20);
    EXPECT_GT(compared, 100);
    std::cout << completed << " animations completed, " << erasedToEnd << " erased, " << compared
              << " pictures compared with a fresh paint\n";
}

} // namespace
