#pragma once

#include "cmdui.h"
#include "commands.h"
#include "commandtable.h"
#include "mainframe.h"
#include "zelapp.h"
#include "zelview.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

// The QApplication of a window test executable, made on first use. Settings go to a test
// location in a home folder of this process's own, so the tests never touch the user's settings,
// and tests running at the same time never see each other's choices of ink, style or braid.
inline QApplication& WindowTestApp() {
    static int argc = 1;
    static char name[] = "gyrelith-window-test";
    static char* argv[] = {name, nullptr};
    static QTemporaryDir home;
    static QApplication* app = [] {
        qputenv("HOME", QFile::encodeName(home.path()));
        QStandardPaths::setTestModeEnabled(true);
        // Another test of the same executable, run in the same process, may have made it.
        auto* made = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (!made)
            made = new QApplication(argc, argv);
        // The window's texts follow the default locale: the tests read them in English,
        // whatever language the machine running them speaks.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return made;
    }();
    return *app;
}

// The timers that view runs itself: the animation's 15 ms timer once it is started.
inline QList<QAbstractEventDispatcher::TimerInfo> ViewTimers(CZelView* view) {
    return QAbstractEventDispatcher::instance()->registeredTimers(view);
}

// A started application whose view's timer is stopped, so that the test drives every tick.
struct StartedWindow {
    StartedWindow(int width = 480, int height = 360) {
        WindowTestApp();
        app = std::make_unique<CZelApp>();
        started = app->InitInstance();
        frame = app->MainFrame();
        view = frame->View();
        stoppedTimers = ViewTimers(view);
        for (const QAbstractEventDispatcher::TimerInfo& timer : stoppedTimers)
            view->killTimer(timer.timerId);
        view->resize(width, height);
    }

    QAction* Action(int id) { return frame->Commands().Action(id); }
    void Trigger(int id) { Action(id)->trigger(); }
    // Ticks until the animation rests (state 0 or 3); returns the number of ticks.
    int TickUntilRest() {
        int ticks = 0;
        while (view->Display().m_nAnimState == MazeDisplay::ANIM_DRAWING ||
               view->Display().m_nAnimState == MazeDisplay::ANIM_ERASING) {
            view->OnTimer();
            ++ticks;
        }
        return ticks;
    }

    std::unique_ptr<CZelApp> app;
    bool started = false;
    QList<QAbstractEventDispatcher::TimerInfo> stoppedTimers; // the view's, stopped at start
    CMainFrame* frame = nullptr;
    CZelView* view = nullptr;
};

// What the view shows now.
inline QImage Rendered(CZelView* view) {
    view->WaitForTiles();
    return view->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A fresh paint of the same maze and display state in a new view of the same size.
inline QImage FreshPaint(const CZelView* view) {
    CZelView fresh;
    fresh.resize(view->size());
    fresh.ShowCopy(view->Maze(), view->Display(), view->Style());
    return Rendered(&fresh);
}

// A fresh paint of the same maze showing steps 0 .. lastStep, whatever the view's state.
inline QImage FreshPaintWithSteps(const CZelView* view, int lastStep) {
    CZelView fresh;
    fresh.resize(view->size());
    MazeDisplay display = view->Display();
    display.m_nAnimState = MazeDisplay::ANIM_ERASING;
    display.m_nAnimIndex = lastStep;
    fresh.ShowCopy(view->Maze(), display, view->Style());
    return Rendered(&fresh);
}

// True when every pixel of image has colour.
inline bool IsUniform(const QImage& image, QColor colour) {
    const QRgb rgb = colour.rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != rgb)
                return false;
        }
    }
    return true;
}

// The smallest rectangle holding every pixel that differs from colour.
inline QRect DrawnBounds(const QImage& image, QColor colour) {
    const QRgb rgb = colour.rgb();
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != rgb)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}
