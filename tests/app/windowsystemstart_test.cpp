/*
 * Checks what a user reads when the window cannot open, at two levels. The first test runs the
 * real program as a child process with a bare environment and compares its exit status and its
 * entire error output. The second calls WindowSystemFailure directly with made-up platform names,
 * display variables and messages, which reaches cases that need no such system to be installed.
 */
#include "windowsystemstart.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// Completes the expected line after the reason. Since the whole output is compared, any extra line
// from Qt fails the test.
constexpr char kAdvice[] =
    "; to make mazes without a window use --export or --json, see gyrelith --help\n";

// The status is the raw value from waitpid and has to be read with the wait macros. The default -1
// does not count as a normal exit, so a failed pipe fails the test.
struct Ended {
    int status = -1;
    std::string err;
};

// Runs the program with args in an environment of only PATH, HOME and extra.
Ended runWindow(const std::vector<std::string>& args, const std::vector<std::string>& extra) {
    int errPipe[2];
    if (::pipe(errPipe) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errPipe[1], STDERR_FILENO);
        ::close(errPipe[0]);
        ::close(errPipe[1]);
        // The pointer arrays built below point into these strings, so each list is complete before
        // its pointers are taken; growing it later could move the strings.
        std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "HOME=/nonexistent"};
        environment.insert(environment.end(), extra.begin(), extra.end());
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        // execve finds the end of both arrays by a null pointer.
        envp.push_back(nullptr);
        std::vector<std::string> all = {"gyrelith"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execve(GYRELITH_PROGRAM, argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(errPipe[1]);
    Ended ended;
    char buffer[512];
    // Reading ends when the last write end closes, which is why the parent has closed its own.
    // Output is drained before waitpid, because a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = ::read(errPipe[0], buffer, sizeof buffer)) > 0;)
        ended.err.append(buffer, static_cast<std::size_t>(n));
    ::close(errPipe[0]);
    ::waitpid(child, &ended.status, 0);
    return ended;
}

// A display number that no X server here answers.
std::string silentDisplay() {
    // Takes the first number from 249 up without a socket file: if X249 exists, the result is
    // ":250".
    for (int number = 249;; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            return ":" + std::to_string(number);
    }
}

} // namespace

// Without a window system the window says why in one line and ends with status 1, instead
// of Qt's abort and its advice to reinstall.
TEST(WindowSystemStart, NoDisplayIsOneLineAndStatus1) {
    const std::string silent = silentDisplay();
    // The cases choose the platform by default, by variable and by option. The last one has no
    // DISPLAY either, yet the unknown plugin is the reason given.
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> environment;
        std::string reason;
    } cases[] = {
        {{}, {}, "no display (DISPLAY is not set)"},
        {{"maze.txt"}, {"QT_QPA_PLATFORM=xcb"}, "no display (DISPLAY is not set)"},
        {{"-platform", "xcb"}, {"DISPLAY=" + silent}, "could not connect to display " + silent},
        {{"-platform", "nosuch"}, {}, "could not find the Qt platform plugin \"nosuch\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const Ended ended = runWindow(c.args, c.environment);
        // The exit status means something only after a normal exit; an abort would show up here as
        // a signal.
        ASSERT_TRUE(WIFEXITED(ended.status)) << "ended by signal " << WTERMSIG(ended.status);
        // A program that could not be executed ends with 127, so it cannot pass for the expected
        // failure.
        EXPECT_EQ(WEXITSTATUS(ended.status), 1);
        EXPECT_EQ(ended.err, "gyrelith: cannot open the window: " + c.reason + kAdvice);
    }
}

TEST(WindowSystemStart, ReasonNamesTheMissingDisplayOrWhatThePlatformSaid) {
    // An unset display variable outranks the platform's own messages, and wayland looks only at
    // its own variable, even with DISPLAY set to ":0". Otherwise the first message is the reason,
    // and with none the plugin is named.
    const struct {
        QByteArray platform, display, wayland;
        QList<QByteArray> said;
        QByteArray reason;
    } cases[] = {
        {"", "", "", {"could not connect to display "}, "no display (DISPLAY is not set)"},
        {"wayland", "", "", {}, "no display (WAYLAND_DISPLAY is not set)"},
        {"wayland", ":0", "", {}, "no display (WAYLAND_DISPLAY is not set)"},
        {"wayland",
         "",
         "wayland-1",
         {"Failed to create wl_display (No such file or directory)"},
         "Failed to create wl_display (No such file or directory)"},
        {"xcb", ":5", "", {"could not connect to display :5"}, "could not connect to display :5"},
        {"",
         ":5",
         "",
         {"could not connect to display :5",
          "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."},
         "could not connect to display :5"},
        {"eglfs", "", "", {}, "the platform plugin \"eglfs\" could not be started"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        EXPECT_EQ(WindowSystemFailure(c.platform, c.display, c.wayland, c.said), c.reason);
    }
}
