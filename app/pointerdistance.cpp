/*
 * Turns a pointer position into status text. MovedTo and Left only store or clear the position;
 * Refresh then recomputes the text and emits textChanged when it differs from the last one. TextAt
 * drops out early, so the distances are not built until a carvable cell is under the pointer.
 * After a change of the maze, Forget must come before Refresh, or the old distances are used.
 */
#include "pointerdistance.h"

#include "mazedisplay.h"
#include "mazegame.h"
#include "mazestyle.h"

#include <QWidget>

#include <utility>

PointerDistance::PointerDistance(QWidget* view, const CMaze& maze, const MazeDisplay& display,
                                 const MazeStyle& style, ScreenTransform screenTransform)
    : QObject(view), m_maze(maze), m_display(display), m_style(style),
      m_screenTransform(std::move(screenTransform)) {
    // Without tracking, Qt sends move events only while a button is held, so hovering would not
    // update the text.
    view->setMouseTracking(true);
}

void PointerDistance::MovedTo(QPointF at) {
    m_at = at;
    Refresh();
}

void PointerDistance::Left() {
    m_at.reset();
    Refresh();
}

void PointerDistance::Refresh() {
    const QString text = m_at ? TextAt(*m_at) : QString();
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged(m_text);
}

QString PointerDistance::TextAt(QPointF at) {
    if (!m_display.m_bShown || !m_style.distanceColours)
        return {};
    // The mapping is asked for on each call, so the cell stays right after a zoom.
    const QPointF logical = m_screenTransform().inverted().map(at);
    const std::optional<GameCell> cell =
        MazeGame::CellAt(m_maze, GamePoint{logical.x(), logical.y()});
    // The game's cells beyond the gaps and in the centre lie outside the carvable rings.
    if (!cell || cell->ring < 2 || cell->ring > m_maze.m_nRings - 2)
        return {};
    if (!m_distances)
        m_distances.emplace(m_maze);
    const int distance = m_distances->At(cell->pos, cell->ring);
    if (distance < 0)
        return {};
    const int farthest = m_distances->Farthest();
    if (distance == 0)
        return tr("The start cell (farthest: %L1)").arg(farthest);
    if (distance == 1)
        return tr("Distance from the start: 1 cell (farthest: %L1)").arg(farthest);
    return tr("Distance from the start: %L1 cells (farthest: %L2)").arg(distance).arg(farthest);
}
