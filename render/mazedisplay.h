#pragma once

#include "mazedrawing.h"

#include <optional>

class CMaze;

// What the view shows of its maze and its solution, and the solution animation's state table.
// The view owns one and forwards its commands and timer ticks to it.
class MazeDisplay {
public:
    static constexpr int ANIM_HIDDEN = 0;   // no step shown
    static constexpr int ANIM_DRAWING = 1;  // steps before the index drawn; a tick draws one
    static constexpr int ANIM_ERASING = 2;  // steps after the index erased; a tick erases one
    static constexpr int ANIM_COMPLETE = 3; // the whole path drawn

    // Check states of the solve button.
    static constexpr int BUTTON_RELEASED = 0;
    static constexpr int BUTTON_PRESSED = 1;
    static constexpr int BUTTON_INDETERMINATE = 2;

    // A generated maze is now on show, unsolved, with no step shown.
    void NewMaze();
    // The maze was emptied: nothing on show. The index keeps its value.
    void Clear();
    // The solved maze on show with its whole path drawn, as after a completed animation.
    void ShowWholePath(int pathLen);
    // No step of the path on show and no animation; a path already searched stays searched.
    void HidePath();
    // The solve command: searches the path once per maze (maze.Solve()), then toggles
    // between drawing and erasing. Does nothing while no maze is shown.
    void OnSolve(CMaze& maze);

    struct TickStep {
        int index;  // the path step to draw or erase
        bool erase; // true: draw it in the background colour
    };
    // One timer tick: advances the animation by at most one step and says which step to draw.
    std::optional<TickStep> Tick(int pathLen);

    // The last step that a full drawing shows (steps 0 .. that one), or -1 for none.
    int LastShownStep(int pathLen) const;
    // What a picture drawn now shows: the maze while one is on show, with the path steps up to
    // LastShownStep.
    SolutionShown Shown(int pathLen) const;

    int SolveButtonState() const;
    bool SolveMenuChecked() const;

    int m_bShown = 0;
    int m_bSolved = 0;
    int m_nAnimState = ANIM_HIDDEN;
    int m_nAnimIndex = -1;
};

// DrawMaze with what display shows of maze at the moment.
void DrawMaze(CDC* pDC, const CMaze& maze, const MazeDisplay& display, int x0, int y0,
              const MazeStyle& style = {});
