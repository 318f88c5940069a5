/*
 * Runs the animation that draws and erases a maze's solution as a small state machine over a step
 * index. OnSolve chooses the direction, Tick moves the index one step that way and changes state
 * at either end of the path, and the remaining queries read the same state for full drawings, the
 * button and the menu. The path length is not stored, so callers pass that of the maze on show.
 */
#include "mazedisplay.h"

#include "maze.h"

void MazeDisplay::NewMaze() {
    m_bShown = 1;
    m_bSolved = 0;
    m_nAnimState = ANIM_HIDDEN;
    m_nAnimIndex = -1;
}

void MazeDisplay::Clear() {
    m_bShown = 0;
    m_bSolved = 0;
    // The hidden state alone stops the animation: Tick then returns nothing, whatever index is
    // left over.
    m_nAnimState = ANIM_HIDDEN;
}

void MazeDisplay::OnSolve(CMaze& maze) {
    if (!m_bShown)
        return;
    if (!m_bSolved) {
        maze.Solve();
        m_bSolved = 1;
        m_nAnimState = ANIM_DRAWING;
        m_nAnimIndex = 0;
        return;
    }
    switch (m_nAnimState) {
    case ANIM_HIDDEN:
        m_nAnimState = ANIM_DRAWING;
        m_nAnimIndex = 0;
        break;
    case ANIM_DRAWING:
        m_nAnimState = ANIM_ERASING;
        break;
    case ANIM_ERASING:
        m_nAnimState = ANIM_DRAWING;
        break;
    case ANIM_COMPLETE:
        m_nAnimState = ANIM_ERASING;
        // A completed drawing leaves the index at pathLen, which Tick rejects as out of range.
        // Stepping back makes the last step the first one erased: with 10 steps, 10 becomes 9.
        --m_nAnimIndex;
        break;
    default:
        break;
    }
}

std::optional<MazeDisplay::TickStep> MazeDisplay::Tick(int pathLen) {
    if (m_nAnimIndex < 0 || m_nAnimIndex >= pathLen)
        return std::nullopt;
    const int k = m_nAnimIndex;
    switch (m_nAnimState) {
    case ANIM_DRAWING:
        m_nAnimIndex = k + 1;
        if (m_nAnimIndex >= pathLen)
            m_nAnimState = ANIM_COMPLETE;
        return TickStep{k, false};
    case ANIM_ERASING:
        m_nAnimIndex = k - 1;
        if (m_nAnimIndex < 0)
            m_nAnimState = ANIM_HIDDEN;
        return TickStep{k, true};
    default:
        return std::nullopt;
    }
}

int MazeDisplay::LastShownStep(int pathLen) const {
    if (!m_bShown || !m_bSolved || m_nAnimState == ANIM_HIDDEN)
        return -1;
    if (m_nAnimIndex >= pathLen)
        return pathLen - 1;
    return m_nAnimIndex < 0 ? -1 : m_nAnimIndex;
}

SolutionShown MazeDisplay::Shown(int pathLen) const {
    return {m_bShown != 0, LastShownStep(pathLen)};
}

int MazeDisplay::SolveButtonState() const {
    if (!m_bShown)
        return BUTTON_INDETERMINATE;
    return m_nAnimState == ANIM_HIDDEN ? BUTTON_RELEASED : BUTTON_PRESSED;
}

bool MazeDisplay::SolveMenuChecked() const {
    return m_bShown && m_nAnimState != ANIM_HIDDEN;
}

// m_bSolved stays set, so the next OnSolve starts drawing from step 0 without another search.
void MazeDisplay::HidePath() {
    m_nAnimState = ANIM_HIDDEN;
    m_nAnimIndex = -1;
}

void MazeDisplay::ShowWholePath(int pathLen) {
    m_bShown = 1;
    m_bSolved = 1;
    m_nAnimState = ANIM_COMPLETE;
    m_nAnimIndex = pathLen;
}

void DrawMaze(CDC* pDC, const CMaze& maze, const MazeDisplay& display, int x0, int y0,
              const MazeStyle& style) {
    DrawMaze(pDC, maze, display.Shown(maze.m_nPathLen), x0, y0, style);
}
