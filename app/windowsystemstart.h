#pragma once

#include <QByteArray>

// Watches over the opening of the window system, from construction until Opened(): when Qt
// cannot open its platform (no display, a display that does not answer, no such plugin), the
// program says why in one line on standard error and ends with status 1, where Qt would abort.
// Qt's messages meanwhile are held back, and passed on by Opened().
class WindowSystemStart {
public:
    WindowSystemStart(int argc, char** argv);
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;

    void Opened();

private:
    bool m_watching = true;
};

// The reason for the line above: the platform asked for (the -platform option or
// QT_QPA_PLATFORM; empty for Qt's default), the display variables of the environment and what
// the platform said, newest last.
QByteArray WindowSystemFailure(const QByteArray& platform, const QByteArray& display,
                               const QByteArray& waylandDisplay, const QList<QByteArray>& said);
