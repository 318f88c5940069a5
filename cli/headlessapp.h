#pragma once

#include <QGuiApplication>

#include <memory>

// Text needs fonts, and fonts need a QGuiApplication; a headless run makes one on the
// offscreen platform for as long as this object lives. Its start-up warnings about the
// desktop session (no XDG_RUNTIME_DIR and the like) mean nothing here and are dropped.
class FontsForHeadlessRun {
public:
    FontsForHeadlessRun() {
        if (QGuiApplication::instance())
            return;
        s_previousHandler = qInstallMessageHandler(&dropWarnings);
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
        qInstallMessageHandler(s_previousHandler);
    }

private:
    int m_argc = 3;
    char m_program[9] = "gyrelith";
    char m_option[10] = "-platform";
    char m_platform[10] = "offscreen";
    char* m_argv[4] = {m_program, m_option, m_platform, nullptr};
    std::unique_ptr<QGuiApplication> m_app;

    static void dropWarnings(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
        if ((type == QtCriticalMsg || type == QtFatalMsg) && s_previousHandler)
            s_previousHandler(type, context, message);
    }
    static inline QtMessageHandler s_previousHandler = nullptr;
};
