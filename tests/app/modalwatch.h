#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>

// Ends the test process with a message once it has run for seconds: a modal widget that
// nobody answers would otherwise block it until the test runner gives up. Starts on first use.
inline void StartWatchdog(int seconds = 240) {
    static const bool started = [seconds] {
        std::thread([seconds] {
            std::this_thread::sleep_for(std::chrono::seconds(seconds));
            std::fprintf(stderr,
                         "test still running after %d seconds: a modal widget may be "
                         "waiting for an answer\n",
                         seconds);
            std::_Exit(124);
        }).detach();
        return true;
    }();
    (void)started;
}

// The QApplication of the test executable: the one already made, or a new one kept for the
// whole run.
inline QApplication& GuiApp() {
    StartWatchdog();
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    static int argc = 1;
    static char name[] = "gyrelith-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Answers the next modal widget of type T that opens: respond(widget) runs from the event loop
// once it is the active modal widget, and should close it. When none opens within timeoutMs
// the test fails, and a modal widget of another kind that is in the way is closed, so that the
// test goes on instead of waiting.
template <class T> void WhenModal(std::function<void(T*)> respond, int timeoutMs = 10000) {
    auto* timer = new QTimer(&GuiApp());
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, respond, timeoutMs] {
        *waited += timer->interval();
        QWidget* active = QApplication::activeModalWidget();
        T* widget = dynamic_cast<T*>(active);
        if (!widget && *waited < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        if (widget) {
            respond(widget);
            return;
        }
        ADD_FAILURE() << "no " << typeid(T).name() << " opened within " << timeoutMs << " ms"
                      << (active
                              ? "; closing the " + std::string(active->metaObject()->className()) +
                                    " in the way"
                              : std::string());
        if (active)
            active->close();
    });
    timer->start(5);
}

// While it lives, answers each modal widget when it becomes the active one after showing:
// respond(widget) runs from the event loop, outside the polling timer, so it may open further
// modal widgets, which are answered in turn.
class ModalResponder {
public:
    explicit ModalResponder(std::function<void(QWidget*)> respond)
        : m_alive(std::make_shared<bool>(true)) {
        GuiApp();
        QObject::connect(&m_timer, &QTimer::timeout, [this, respond] {
            // A widget that closed is answered again when it shows again.
            m_answered.removeIf([](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
            QWidget* active = QApplication::activeModalWidget();
            if (!active || m_answered.contains(QPointer<QWidget>(active)))
                return;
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
