#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// The QApplication of the test executable: the one already made, or a new one kept for the
// whole run.
inline QApplication& GuiApp() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    static int argc = 1;
    static char name[] = "gyrelith-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Answers the next modal widget of type T that opens: respond(widget) runs from the event loop
// once it is the active modal widget, and should close it. Gives up after timeoutMs.
template <class T> void WhenModal(std::function<void(T*)> respond, int timeoutMs = 10000) {
    auto* timer = new QTimer(&GuiApp());
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, respond, timeoutMs] {
        *waited += timer->interval();
        T* widget = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!widget && *waited < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        if (widget)
            respond(widget);
    });
    timer->start(5);
}

// While it lives, answers each modal widget once, when it first becomes the active one:
// respond(widget) runs from the event loop, outside the polling timer, so it may open further
// modal widgets, which are answered in turn.
class ModalResponder {
public:
    explicit ModalResponder(std::function<void(QWidget*)> respond)
        : m_alive(std::make_shared<bool>(true)) {
        GuiApp();
        QObject::connect(&m_timer, &QTimer::timeout, [this, respond] {
            QWidget* active = QApplication::activeModalWidget();
            if (!active || m_answered.contains(QPointer<QWidget>(active)))
                return;
            m_answered.removeAll(QPointer<QWidget>());
            m_answered << QPointer<QWidget>(active);
            QPointer<QWidget> widget(active);
            auto alive = m_alive;
            QTimer::singleShot(0, [widget, alive, respond] {
                if (*alive && widget)
                    respond(widget);
            });
        });
        m_timer.start(5);
    }
    ~ModalResponder() { *m_alive = false; }
    ModalResponder(const ModalResponder&) = delete;
    ModalResponder& operator=(const ModalResponder&) = delete;

private:
    QTimer m_timer;
    QList<QPointer<QWidget>> m_answered;
    std::shared_ptr<bool> m_alive;
};
