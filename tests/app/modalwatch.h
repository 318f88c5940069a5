#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// The QApplication that the GUI tests share; made on first use and kept for the whole run.
inline QApplication& GuiApp() {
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
