/*
 * Holds back Qt's messages while the window system starts, so that a failed start ends in one
 * readable line instead of several. The constructor installs holdOrFail, which stores messages in
 * g_held until a fatal one makes it print the reason and exit. If the start succeeds, Opened puts
 * the earlier handler back and replays what was held.
 */
#include "windowsystemstart.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler g_previous = nullptr;
QList<Held> g_held;
QByteArray g_platform;

QByteArray environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? QByteArray(value) : QByteArray();
}

QByteArray platformAskedFor(int argc, char** argv) {
    // Stops one short of the end, so a final "-platform" without a value is passed over and the
    // environment decides.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return argv[i + 1];
    }
    return environment("QT_QPA_PLATFORM");
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        // The category is copied because the context's pointer need not outlive this call.
        g_held.append({type, context.category ? QByteArray(context.category) : QByteArray(), text});
        return;
    }
    QList<QByteArray> said;
    for (const Held& message : g_held) {
        if (message.category.startsWith("qt.qpa"))
            said.append(message.text.toLocal8Bit());
    }
    const QByteArray line = "gyrelith: cannot open the window: " +
                            WindowSystemFailure(g_platform, environment("DISPLAY"),
                                                environment("WAYLAND_DISPLAY"), said) +
                            "; to make mazes without a window use --export or --json, see "
                            "gyrelith --help\n";
    // Qt aborts the program once a handler returns from a fatal message; leaving here gives exit
    // status 1 instead, and _exit runs no destructors or exit handlers in a half-started program.
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.constData(), line.size());
    ::_exit(1);
}

} // namespace

QByteArray WindowSystemFailure(const QByteArray& platform, const QByteArray& display,
                               const QByteArray& waylandDisplay, const QList<QByteArray>& said) {
    for (const QByteArray& text : said) {
        // No plugin of that name at all.
        if (text.startsWith("Could not find the Qt platform plugin")) {
            const qsizetype in = text.indexOf(" in \"");
            // Lowers the first letter to fit mid-sentence and cuts the search path: 'Could not
            // find … "foo" in "/p"' becomes 'could not find … "foo"'. Without a path, -1 keeps the
            // rest.
            return "c" + text.mid(1, in < 0 ? -1 : in - 1);
        }
    }
    // An empty platform counts as X11, yet a set WAYLAND_DISPLAY rules out the "no display"
    // answer.
    const bool x11 = platform.isEmpty() || platform.startsWith("xcb");
    if (x11 && display.isEmpty() && waylandDisplay.isEmpty())
        return "no display (DISPLAY is not set)";
    if (platform.startsWith("wayland") && waylandDisplay.isEmpty())
        return "no display (WAYLAND_DISPLAY is not set)";
    for (const QByteArray& text : said) {
        // The general "could not load" text is skipped in favour of the first message that says
        // something else.
        if (!text.startsWith("Could not load the Qt platform plugin"))
            return text.trimmed();
    }
    return "the platform plugin \"" + (platform.isEmpty() ? QByteArray("xcb") : platform) +
           "\" could not be started";
}

WindowSystemStart::WindowSystemStart(int argc, char** argv) {
    g_platform = platformAskedFor(argc, argv);
    g_held.clear();
    g_previous = qInstallMessageHandler(&holdOrFail);
}

WindowSystemStart::~WindowSystemStart() {
    Opened();
}

void WindowSystemStart::Opened() {
    // Makes a second call harmless, as when the destructor follows an explicit Opened.
    if (!m_watching)
        return;
    m_watching = false;
    // Must come before the replay, or holdOrFail would take the messages in again.
    qInstallMessageHandler(g_previous);
    const QList<Held> held = std::exchange(g_held, {});
    for (const Held& message : held) {
        const QByteArray category = message.category.isEmpty() ? "default" : message.category;
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
}
