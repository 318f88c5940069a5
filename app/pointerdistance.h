#pragma once

#include "celldistances.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <QTransform>

#include <functional>
#include <optional>

class CMaze;
class MazeDisplay;
class QWidget;
struct MazeStyle;

// The distance of the cell under the pointer while the view colours the cells by distance, as
// the status bar's text: "Distance from the start: 17 cells (farthest: 412)". The distances are
// found once for the maze on show, when first needed after Forget. The text is empty while the
// pointer is over no carvable cell or off the view, no maze is shown or the colours are off.
class PointerDistance : public QObject {
    Q_OBJECT
public:
    // The mapping from logical units to the view's widget coordinates.
    using ScreenTransform = std::function<QTransform()>;

    // The distances of maze as display shows it in style, under the pointer over view; all
    // four outlive it. The view calls Refresh when its display state or its mapping changes.
    PointerDistance(QWidget* view, const CMaze& maze, const MazeDisplay& display,
                    const MazeStyle& style, ScreenTransform screenTransform);

    // The pointer moved to at, in the view's widget coordinates.
    void MovedTo(QPointF at);
    // The pointer left the view.
    void Left();
    // The maze on show was made or changed: its distances are found again when next needed.
    void Forget() { m_distances.reset(); }
    // Reads the cell under the pointer again, after a change of the maze, the zoom or the
    // colours.
    void Refresh();

    QString Text() const { return m_text; }

signals:
    void textChanged(const QString& text);

private:
    QString TextAt(QPointF at);

    const CMaze& m_maze;
    const MazeDisplay& m_display;
    const MazeStyle& m_style;
    ScreenTransform m_screenTransform;
    std::optional<QPointF> m_at; // where the pointer is, while it is over the view
    std::optional<CellDistances> m_distances;
    QString m_text;
};
