/*
 * Turns buttons, keys, wheel, pinches, drags and scroll bars into changes of one viewport, and
 * reports each through changed(), whose argument says whether the scale changed too. Positions and
 * distances are in device pixels, so what Qt gives in widget coordinates is multiplied by Ratio()
 * first. The input handlers return whether they took the event, which lets the view offer it
 * elsewhere. A followed point is reached by a timed scroll, and a zoom, a pan by the user or a new
 * maze stops it.
 */
#include "zoompan.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace {

constexpr int kScrollTickMs = 15;
// A wheel notch (120 eighths of a degree) pans this many device pixels.
constexpr int kWheelPanPixels = 100;
// The part of the view, in the middle, where a followed point may stay without a scroll.
constexpr double kFollowBox = 0.6;

} // namespace

ZoomPan::ZoomPan(QWidget* view)
    : QObject(view), m_pView(view), m_pHorizontal(new QScrollBar(Qt::Horizontal, view)),
      m_pVertical(new QScrollBar(Qt::Vertical, view)), m_pScroll(new QTimer(this)) {
    m_pHorizontal->hide();
    m_pVertical->hide();
    // A child without a cursor of its own shows its parent's, so the bars would otherwise take on
    // the view's hand.
    m_pHorizontal->setCursor(Qt::ArrowCursor);
    m_pVertical->setCursor(Qt::ArrowCursor);
    connect(m_pHorizontal, &QScrollBar::valueChanged, this, &ZoomPan::ScrollBarMoved);
    connect(m_pVertical, &QScrollBar::valueChanged, this, &ZoomPan::ScrollBarMoved);
    m_pScroll->setInterval(kScrollTickMs);
    connect(m_pScroll, &QTimer::timeout, this, &ZoomPan::ScrollStep);
}

double ZoomPan::Ratio() const {
    return m_pView->devicePixelRatioF();
}

void ZoomPan::SetMaze(int side, int ringWidth) {
    // The target of a running scroll is an origin for the old maze and means nothing for the new
    // one.
    m_pScroll->stop();
    m_viewport.SetMaze(side, ringWidth);
    Changed(true);
}

void ZoomPan::SetClient(int width, int height) {
    const int extent = m_viewport.Extent();
    m_viewport.SetClient(width, height);
    PlaceScrollBars();
    // The extent was read before the new size was set, so that the listener hears of a new scale
    // only when the square's size in pixels differs.
    emit changed(extent != m_viewport.Extent());
}

void ZoomPan::ZoomIn() {
    ZoomAround(1, QPointF(m_viewport.ClientWidth() / 2.0, m_viewport.ClientHeight() / 2.0));
}

void ZoomPan::ZoomOut() {
    ZoomAround(-1, QPointF(m_viewport.ClientWidth() / 2.0, m_viewport.ClientHeight() / 2.0));
}

void ZoomPan::Fit() {
    if (m_viewport.IsFit())
        return;
    m_pScroll->stop();
    m_viewport.Fit();
    Changed(true);
}

// Positive steps zoom in, negative ones out. A ZoomAt() that changes nothing causes no signal and
// no repaint.
void ZoomPan::ZoomAround(int steps, QPointF device) {
    m_pScroll->stop();
    if (m_viewport.ZoomAt(steps, device.x(), device.y()))
        Changed(true);
}

// Stopping the scroll lets the user's pan win. ScrollStep() therefore pans the viewport directly,
// as going through here would stop its own timer.
void ZoomPan::PanBy(int dx, int dy) {
    m_pScroll->stop();
    if (m_viewport.Pan(dx, dy))
        Changed(false);
}

void ZoomPan::Changed(bool scaled) {
    PlaceScrollBars();
    emit changed(scaled);
}

void ZoomPan::PlaceScrollBars() {
    const bool zoomed = !m_viewport.IsFit();
    m_pHorizontal->setVisible(zoomed);
    m_pVertical->setVisible(zoomed);
    if (!zoomed)
        return;
    const int thickness = m_pView->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int width = m_pView->width();
    const int height = m_pView->height();
    // The bars are placed in widget coordinates, unlike their ranges, and each ends one thickness
    // short to leave the corner free.
    m_pHorizontal->setGeometry(0, height - thickness, width - thickness, thickness);
    m_pVertical->setGeometry(width - thickness, 0, thickness, height - thickness);
    // A bar's value runs from the left (top) edge of the square to its right (bottom) edge, in
    // device pixels: the highest origin shows the left edge.
    m_bSyncingBars = true;
    const int extent = m_viewport.Extent();
    int low = 0, high = 0;
    Viewport::OriginRange(m_viewport.ClientWidth(), extent, low, high);
    m_pHorizontal->setRange(0, high - low);
    m_pHorizontal->setPageStep(m_viewport.ClientWidth());
    m_pHorizontal->setSingleStep(kWheelPanPixels / 2);
    // With origins from -1200 to 0 the range is 0 to 1200, and an origin of -300 gives the value
    // 300.
    m_pHorizontal->setValue(high - m_viewport.Origin().x);
    Viewport::OriginRange(m_viewport.ClientHeight(), extent, low, high);
    m_pVertical->setRange(0, high - low);
    m_pVertical->setPageStep(m_viewport.ClientHeight());
    m_pVertical->setSingleStep(kWheelPanPixels / 2);
    m_pVertical->setValue(high - m_viewport.Origin().y);
    m_bSyncingBars = false;
}

void ZoomPan::ScrollBarMoved() {
    // Setting one bar sends valueChanged while the other may still hold its old value; without
    // m_bSyncingBars that would pan the view back.
    if (m_bSyncingBars || m_viewport.IsFit())
        return;
    const int extent = m_viewport.Extent();
    int low = 0, highX = 0, highY = 0;
    Viewport::OriginRange(m_viewport.ClientWidth(), extent, low, highX);
    Viewport::OriginRange(m_viewport.ClientHeight(), extent, low, highY);
    const CPoint origin = m_viewport.Origin();
    // Reverses the values set by PlaceScrollBars(), as a distance from the present origin: high 0,
    // value 300 and origin -250 give a pan of -50.
    PanBy(highX - m_pHorizontal->value() - origin.x, highY - m_pVertical->value() - origin.y);
}

void ZoomPan::Follow(QPointF p) {
    if (m_viewport.IsFit())
        return;
    const double width = m_viewport.ClientWidth();
    const double height = m_viewport.ClientHeight();
    // Four tenths of the width are split between both sides: in a client 1000 wide, a point from
    // 200 to 800 starts no scroll.
    const double marginX = width * (1 - kFollowBox) / 2;
    const double marginY = height * (1 - kFollowBox) / 2;
    const bool inside = p.x() >= marginX && p.x() <= width - marginX && p.y() >= marginY &&
                        p.y() <= height - marginY;
    // Once a scroll runs, even a point inside the box moves the target, so that the scroll ends at
    // the newest point.
    if (inside && !m_pScroll->isActive())
        return;
    // Where the origin would put p in the middle, as far as the edges allow.
    Viewport target = m_viewport;
    // Panning a copy applies the viewport's own limits to the target without moving the picture.
    target.Pan(static_cast<int>(std::lround(width / 2 - p.x())),
               static_cast<int>(std::lround(height / 2 - p.y())));
    if (target.Origin() == m_viewport.Origin())
        return;
    m_scrollTarget = QPoint(target.Origin().x, target.Origin().y);
    if (!m_pScroll->isActive())
        m_pScroll->start();
}

bool ZoomPan::IsScrolling() const {
    return m_pScroll->isActive();
}

void ZoomPan::ScrollStep() {
    const CPoint origin = m_viewport.Origin();
    const int dx = m_scrollTarget.x() - origin.x;
    const int dy = m_scrollTarget.y() - origin.y;
    if (dx == 0 && dy == 0) {
        m_pScroll->stop();
        return;
    }
    // A quarter of the way each tick, at least a pixel: fast at first, gentle at the end.
    const auto part = [](int d) {
        // A distance of 40 gives 10. A distance of 1 rounds to 0 and is raised to 1, or the scroll
        // would never arrive; 0 stays 0.
        const int step = static_cast<int>(std::lround(d * 0.25));
        return step != 0 ? step : (d > 0 ? 1 : -1) * (d != 0);
    };
    // A pan that moves nothing ends the scroll, since a target out of reach would keep the timer
    // running.
    if (!m_viewport.Pan(part(dx), part(dy)))
        m_pScroll->stop();
    Changed(false);
}

bool ZoomPan::Wheel(QWheelEvent* event) {
    const QPointF device = event->position() * Ratio();
    if (event->modifiers() & Qt::ControlModifier) {
        // Fine wheels send parts of a notch, so these are added up: three turns of 50 make 150,
        // which is one step with 30 left over. The event counts as taken even when no step is
        // complete.
        m_nWheelZoom += event->angleDelta().y();
        const int steps = m_nWheelZoom / 120;
        m_nWheelZoom -= steps * 120;
        if (steps != 0)
            ZoomAround(steps, device);
        return true;
    }
    if (m_viewport.IsFit())
        return false;
    QPoint delta = event->pixelDelta() * Ratio();
    if (delta.isNull())
        delta = event->angleDelta() * kWheelPanPixels / 120;
    // Shift makes a vertical wheel pan sideways, unless the event already has a horizontal part.
    if (event->modifiers() & Qt::ShiftModifier && delta.x() == 0)
        delta = QPoint(delta.y(), 0);
    PanBy(delta.x(), delta.y());
    return true;
}

bool ZoomPan::Gesture(QNativeGestureEvent* event) {
    switch (event->gestureType()) {
    case Qt::BeginNativeGesture:
        m_pinch = 0;
        return true;
    case Qt::ZoomNativeGesture: {
        // Scale factors multiply, so their logarithms are added: two events of 0.2 give 2 * 0.263
        // = 0.526, one step with 0.026 kept. The lower bound of 0.01 keeps the logarithm finite.
        m_pinch += std::log2(std::max(0.01, 1 + event->value()));
        // A step of the square root of two is half a doubling.
        const int steps = static_cast<int>(m_pinch / 0.5);
        if (steps != 0) {
            m_pinch -= steps * 0.5;
            ZoomAround(steps, event->position() * Ratio());
        }
        return true;
    }
    default:
        return false;
    }
}

bool ZoomPan::MousePress(QMouseEvent* event) {
    const bool middle = event->button() == Qt::MiddleButton;
    const bool spaceDrag = event->button() == Qt::LeftButton && m_bSpace;
    if (!middle && !spaceDrag)
        return false;
    m_bDragging = true;
    m_lastDrag = event->position();
    m_pView->setCursor(Qt::ClosedHandCursor);
    return true;
}

bool ZoomPan::MouseMove(QMouseEvent* event) {
    if (!m_bDragging)
        return false;
    const QPointF delta = (event->position() - m_lastDrag) * Ratio();
    const QPoint whole(static_cast<int>(std::lround(delta.x())),
                       static_cast<int>(std::lround(delta.y())));
    // Advances only by the whole pixels panned, so that the rounded-off part counts in the next
    // move and the picture does not drift from the pointer.
    m_lastDrag += QPointF(whole) / Ratio();
    PanBy(whole.x(), whole.y());
    return true;
}

bool ZoomPan::MouseRelease(QMouseEvent* event) {
    if (!m_bDragging || (event->button() != Qt::MiddleButton && event->button() != Qt::LeftButton))
        return false;
    m_bDragging = false;
    if (m_bSpace)
        m_pView->setCursor(Qt::OpenHandCursor);
    else
        m_pView->unsetCursor();
    return true;
}

bool ZoomPan::KeyPress(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space)
        return false;
    if (!event->isAutoRepeat()) {
        m_bSpace = true;
        // During a drag the closed hand stays; MouseRelease() then picks the cursor by whether
        // Space is still held.
        if (!m_bDragging)
            m_pView->setCursor(Qt::OpenHandCursor);
    }
    return true;
}

bool ZoomPan::KeyRelease(QKeyEvent* event) {
    // A held key can send auto-repeat releases, which must not count as letting go of Space. A
    // drag already begun goes on after the real release.
    if (event->key() != Qt::Key_Space || event->isAutoRepeat())
        return false;
    m_bSpace = false;
    if (!m_bDragging)
        m_pView->unsetCursor();
    return true;
}
