#include "pointerdistance.h"

#include "mazegame.h"
#include "zelview.h"
#include "zoompan.h"

PointerDistance::PointerDistance(CZelView* view) : QObject(view), m_pView(view) {
    view->setMouseTracking(true);
    connect(view, &CZelView::displayStateChanged, this, &PointerDistance::Refresh);
    connect(&view->Zoom(), &ZoomPan::changed, this, &PointerDistance::Refresh);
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
    if (!m_pView->Display().m_bShown || !m_pView->Style().distanceColours)
        return {};
    const CMaze& maze = m_pView->Maze();
    const QPointF logical = m_pView->ScreenTransform().inverted().map(at);
    const std::optional<GameCell> cell =
        MazeGame::CellAt(maze, GamePoint{logical.x(), logical.y()});
    // The game's exit cell beyond the gap lies outside the carvable rings.
    if (!cell || cell->ring > maze.m_nRings - 2)
        return {};
    if (!m_distances)
        m_distances.emplace(maze);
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
