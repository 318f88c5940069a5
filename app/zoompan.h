#pragma once

#include "viewport.h"

#include <QObject>
#include <QPoint>
#include <QPointF>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QNativeGestureEvent;
class QScrollBar;
class QTimer;
class QWheelEvent;
class QWidget;

// Zooming and panning a view over the maze: the viewport, the input that moves it (Ctrl+wheel
// and a pinch zoom around the pointer; the wheel, the scroll bars, a middle-button drag or a
// drag with Space held pan) and the smooth scroll that keeps a point in sight. Positions are in
// the view's device pixels; events come in widget coordinates. The viewport changes only here,
// and every change is told by changed().
class ZoomPan : public QObject {
    Q_OBJECT
public:
    explicit ZoomPan(QWidget* view);

    const Viewport& View() const { return m_viewport; }
    // A new maze: its logical square and ring width; back to Fit.
    void SetMaze(int side, int ringWidth);
    // The view's client area in device pixels.
    void SetClient(int width, int height);

    // Zoom one step around the middle of the view, and back to Fit.
    void ZoomIn();
    void ZoomOut();
    void Fit();
    bool CanZoomIn() const { return m_viewport.CanZoomIn(); }
    bool CanZoomOut() const { return m_viewport.CanZoomOut(); }

    // Scrolls smoothly, when zoomed, so that the device point p (the marker, say) comes back
    // to the middle of the view once it leaves the middle 60 % of it.
    void Follow(QPointF p);
    bool IsScrolling() const;

    // The view's input; each returns whether it was taken for zooming or panning.
    bool Wheel(QWheelEvent* event);
    bool Gesture(QNativeGestureEvent* event);
    bool MousePress(QMouseEvent* event);
    bool MouseMove(QMouseEvent* event);
    bool MouseRelease(QMouseEvent* event);
    bool KeyPress(QKeyEvent* event);
    bool KeyRelease(QKeyEvent* event);

signals:
    // The mapping changed; scaled is true when the scale did, not only the origin.
    void changed(bool scaled);

private:
    double Ratio() const;
    void ZoomAround(int steps, QPointF device);
    void PanBy(int dx, int dy);
    void Changed(bool scaled);
    void PlaceScrollBars();
    void ScrollBarMoved();
    void ScrollStep();

    QWidget* m_pView;
    Viewport m_viewport;
    QScrollBar* m_pHorizontal;
    QScrollBar* m_pVertical;
    bool m_bSyncingBars = false;
    int m_nWheelZoom = 0;     // eighths of a degree of Ctrl+wheel not yet used
    double m_pinch = 0;       // log2 of the pinch not yet used
    bool m_bSpace = false;    // Space is held
    bool m_bDragging = false; // a pan by dragging is on
    QPointF m_lastDrag;       // widget coordinates
    QTimer* m_pScroll;        // the smooth scroll's ticks
    QPoint m_scrollTarget;    // the origin the smooth scroll goes to
};
