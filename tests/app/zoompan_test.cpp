/*
 * Drives ZoomPan with hand-made Qt events on a plain widget that is never shown, so that zooming
 * and panning are tested apart from the application's window. Each test builds its own Fixture,
 * starting at Fit, and reads the outcome from View(): the zoom level, the origin and the mapping
 * between maze and device coordinates. The handlers' return values are checked too, since false
 * leaves the event to the view. Steps within a test build on each other, because level, origin and
 * unfinished wheel or pinch amounts carry over from one event to the next.
 */
#include "zoompan.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

QApplication& app() {
    // QApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "zoompan-test";
    static char* argv[] = {name, nullptr};
    // Another test of the same executable, run in the same process, may have made it.
    static QApplication* made = [] {
        auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance());
        return existing ? existing : new QApplication(argc, argv);
    }();
    return *made;
}

// A view of a 1,000-ring maze's square, 1000 x 600.
struct Fixture {
    // The square's side is 120360 logical units with the origin at its middle, so it runs from
    // -60180 to 60180; the scroll bar test relies on this.
    Fixture() {
        widget.resize(1000, 600);
        zoom = new ZoomPan(&widget);
        zoom->SetMaze(120360, 60);
        zoom->SetClient(1000, 600);
    }
    // The pixel delta is left null, so only the angle delta can move anything; 120 is one notch of
    // an ordinary wheel.
    QWheelEvent Wheel(QPointF at, QPoint angle, Qt::KeyboardModifiers modifiers) {
        return QWheelEvent(at, widget.mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                           Qt::NoScrollPhase, false);
    }
    // Must stay declared before widget: members are initialised in order of declaration, and a
    // QWidget needs the application to exist first.
    bool started = (app(), true);
    QWidget widget;
    ZoomPan* zoom;
};

QMouseEvent mouse(QEvent::Type type, QPointF at, Qt::MouseButton button) {
    // Qt leaves the button just released out of the buttons still held.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    return QMouseEvent(type, at, at, button, held, Qt::NoModifier);
}

} // namespace

TEST(ZoomPan, CtrlWheelZoomsAroundThePointerAndTheWheelPans) {
    Fixture f;
    const QPointF pointer(700, 200);
    QWheelEvent notch = f.Wheel(pointer, QPoint(0, 120), Qt::ControlModifier);
    EXPECT_TRUE(f.zoom->Wheel(&notch));
    QWheelEvent half = f.Wheel(pointer, QPoint(0, 60), Qt::ControlModifier);
    // Half a notch is kept but changes no level yet, so the level stays at 1.
    f.zoom->Wheel(&half);
    EXPECT_EQ(f.zoom->View().Level(), 1);
    f.zoom->Wheel(&half); // two halves make a notch
    f.zoom->Wheel(&notch);
    // Where the square covers the view, the point under the pointer stays there.
    const double lx = f.zoom->View().ToLogicalX(700), ly = f.zoom->View().ToLogicalY(200);
    // The point was taken at level 3, so this one step to level 4 must keep it under the pointer.
    f.zoom->Wheel(&notch);
    EXPECT_EQ(f.zoom->View().Level(), 4);
    EXPECT_NEAR(f.zoom->View().ToDeviceX(lx), 700, 0.5);
    EXPECT_NEAR(f.zoom->View().ToDeviceY(ly), 200, 0.5);

    const CPoint before = f.zoom->View().Origin();
    QWheelEvent down = f.Wheel(pointer, QPoint(0, -120), Qt::NoModifier);
    EXPECT_TRUE(f.zoom->Wheel(&down));
    // Turning the wheel down by one notch moves the picture up 100 pixels.
    EXPECT_EQ(f.zoom->View().Origin().y, before.y - 100);
    EXPECT_EQ(f.zoom->View().Level(), 4);

    f.zoom->Fit();
    QWheelEvent atFit = f.Wheel(pointer, QPoint(0, -120), Qt::NoModifier);
    EXPECT_FALSE(f.zoom->Wheel(&atFit)); // nothing to pan: the wheel is the view's
}

TEST(ZoomPan, APinchZoomsInStepsAroundItsPoint) {
    Fixture f;
    const QPointF at(300, 400);
    f.zoom->ZoomIn();
    f.zoom->ZoomIn();
    f.zoom->ZoomIn();
    const double lx = f.zoom->View().ToLogicalX(300);
    const QPointingDevice* touchpad = QPointingDevice::primaryPointingDevice();
    QNativeGestureEvent begin(Qt::BeginNativeGesture, touchpad, 2, at, at, f.widget.mapToGlobal(at),
                              0, {});
    EXPECT_TRUE(f.zoom->Gesture(&begin));
    QNativeGestureEvent small(Qt::ZoomNativeGesture, touchpad, 2, at, at, f.widget.mapToGlobal(at),
                              0.2, {});
    // The factor is 1 + 0.2, and log2 1.2 is about 0.26; a second such event brings the sum to
    // about 0.53, past the 0.5 that makes a step.
    f.zoom->Gesture(&small);
    EXPECT_EQ(f.zoom->View().Level(), 3); // log2 1.2 is not yet half a doubling
    f.zoom->Gesture(&small);
    EXPECT_EQ(f.zoom->View().Level(), 4);
    EXPECT_NEAR(f.zoom->View().ToDeviceX(lx), 300, 0.5);
    QNativeGestureEvent wide(Qt::ZoomNativeGesture, touchpad, 2, at, at, f.widget.mapToGlobal(at),
                             1.0, {});
    f.zoom->Gesture(&wide); // twice as large: two steps
    EXPECT_EQ(f.zoom->View().Level(), 6);
}

TEST(ZoomPan, MiddleDragAndSpaceDragPanButALeftDragStaysTheViews) {
    Fixture f;
    f.zoom->ZoomIn();
    f.zoom->ZoomIn();
    f.zoom->ZoomIn();
    f.zoom->ZoomIn();
    const CPoint start = f.zoom->View().Origin();
    QMouseEvent left = mouse(QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton);
    EXPECT_FALSE(f.zoom->MousePress(&left));

    QMouseEvent press = mouse(QEvent::MouseButtonPress, QPointF(100, 100), Qt::MiddleButton);
    EXPECT_TRUE(f.zoom->MousePress(&press));
    QMouseEvent move = mouse(QEvent::MouseMove, QPointF(160, 70), Qt::MiddleButton);
    EXPECT_TRUE(f.zoom->MouseMove(&move));
    QMouseEvent release = mouse(QEvent::MouseButtonRelease, QPointF(160, 70), Qt::MiddleButton);
    EXPECT_TRUE(f.zoom->MouseRelease(&release));
    // The origin moves by the pointer's whole way: 160 - 100 = 60 across and 70 - 100 = -30 down.
    EXPECT_EQ(f.zoom->View().Origin(), (CPoint{start.x + 60, start.y - 30}));

    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    EXPECT_TRUE(f.zoom->KeyPress(&space));
    // The same left press that was refused above is taken while Space is held, and refused again
    // once Space is released.
    EXPECT_TRUE(f.zoom->MousePress(&left));
    QMouseEvent drag = mouse(QEvent::MouseMove, QPointF(90, 120), Qt::LeftButton);
    f.zoom->MouseMove(&drag);
    QMouseEvent up = mouse(QEvent::MouseButtonRelease, QPointF(90, 120), Qt::LeftButton);
    f.zoom->MouseRelease(&up);
    QKeyEvent spaceUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    EXPECT_TRUE(f.zoom->KeyRelease(&spaceUp));
    // The second drag adds (-10, 20) to the first one's (60, -30), which makes (50, -10).
    EXPECT_EQ(f.zoom->View().Origin(), (CPoint{start.x + 50, start.y - 10}));
    EXPECT_FALSE(f.zoom->MousePress(&left));
}

TEST(ZoomPan, ScrollBarsShowWhenZoomedAndMoveTheView) {
    Fixture f;
    const auto bars = f.widget.findChildren<QScrollBar*>();
    // An assertion that stops the test, because both bars are indexed below.
    ASSERT_EQ(bars.size(), 2);
    // Asks isHidden, not isVisible: the parent widget is never shown, so no child would count as
    // visible.
    for (QScrollBar* bar : bars)
        EXPECT_TRUE(bar->isHidden());
    f.zoom->ZoomIn();
    f.zoom->ZoomIn();
    // The order in which the bars are found is not relied on; the orientation tells them apart.
    QScrollBar* across = bars[0]->orientation() == Qt::Horizontal ? bars[0] : bars[1];
    for (QScrollBar* bar : bars)
        EXPECT_FALSE(bar->isHidden());
    const int extent = f.zoom->View().Extent();
    EXPECT_EQ(across->maximum(), extent - 1000);
    // The origin is where the square's middle lies in the view, so the bar's value is how many
    // pixels of the square lie beyond the view's left edge.
    EXPECT_EQ(across->value(), extent / 2 - f.zoom->View().Origin().x);
    across->setValue(0); // the square's left edge
    EXPECT_EQ(f.zoom->View().Origin().x, extent / 2);
    EXPECT_NEAR(f.zoom->View().ToDeviceX(-60180), 0, 1);
    f.zoom->Fit();
    for (QScrollBar* bar : bars)
        EXPECT_TRUE(bar->isHidden());
}

// A point that leaves the middle 60 % of a zoomed view is brought back to its middle, in small
// steps.
TEST(ZoomPan, FollowScrollsSmoothlyToKeepAPointInTheMiddle) {
    Fixture f;
    // Zoomed in far enough that the square's edges do not stop the point from reaching the middle.
    for (int i = 0; i < 10; ++i)
        f.zoom->ZoomIn();
    // Taken in maze coordinates before scrolling, because the point's device position changes as
    // the view moves.
    const double lx = f.zoom->View().ToLogicalX(950), ly = f.zoom->View().ToLogicalY(40);
    int changes = 0;
    // Connected after the zooming, so only the scroll's own changes are counted, and none may
    // report a new scale.
    QObject::connect(f.zoom, &ZoomPan::changed, [&](bool scaled) {
        EXPECT_FALSE(scaled);
        ++changes;
    });
    f.zoom->Follow(QPointF(500, 300)); // in the middle: nothing to do
    EXPECT_FALSE(f.zoom->IsScrolling());
    // The middle 60 % spans 200 to 800 across and 120 to 480 down, so this point lies outside it
    // both ways.
    f.zoom->Follow(QPointF(950, 40));
    EXPECT_TRUE(f.zoom->IsScrolling());
    QElapsedTimer clock;
    clock.start();
    // The scroll advances only while events are processed; the five-second bound keeps a scroll
    // that never ends from hanging the test.
    while (f.zoom->IsScrolling() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_FALSE(f.zoom->IsScrolling());
    // A single jump to the target would give just one change, so several show that the scroll went
    // in steps.
    EXPECT_GT(changes, 5);
    EXPECT_NEAR(f.zoom->View().ToDeviceX(lx), 500, 1);
    EXPECT_NEAR(f.zoom->View().ToDeviceY(ly), 300, 1);
}
