#include "files.h"
#include "savefile.h"
#include "worksheet.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dirent.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

QStringList filesIn(const QString& directory) {
    return QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

bool isLink(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// How a child process ended, and what it said on standard error.
struct Ended {
    int status = -1; // as waitpid gives it
    std::string err;

    bool Exited(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
};

Ended waitFor(pid_t child, int errFd) {
    Ended ended;
    char buffer[512];
    for (ssize_t n; (n = ::read(errFd, buffer, sizeof buffer)) > 0;)
        ended.err.append(buffer, static_cast<std::size_t>(n));
    ::close(errFd);
    ::waitpid(child, &ended.status, 0);
    return ended;
}

// The user nobody, to run as when this test runs as root.
struct User {
    uid_t uid;
    gid_t gid;
};
std::optional<User> nobody() {
    const passwd* entry = ::getpwnam("nobody");
    if (!entry)
        return std::nullopt;
    return User{entry->pw_uid, entry->pw_gid};
}

// Runs script with /bin/sh in directory, the program named by $G, as user when one is given.
Ended shell(const QString& directory, const std::string& script,
            std::optional<User> user = std::nullopt) {
    int errPipe[2];
    if (::pipe(errPipe) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errPipe[1], STDERR_FILENO);
        ::close(errPipe[0]);
        ::close(errPipe[1]);
        if (::chdir(QFile::encodeName(directory).constData()) != 0)
            ::_exit(125);
        if (user &&
            (::setgroups(0, nullptr) != 0 || ::setgid(user->gid) != 0 || ::setuid(user->uid) != 0))
            ::_exit(126);
        ::setenv("G", GYRELITH_PROGRAM, 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl("/bin/sh", "sh", "-c", script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(errPipe[1]);
    return waitFor(child, errPipe[0]);
}

} // namespace

// A target that is one of the program's own open descriptors is written through it where it
// stands, as "-" is, so what the shell collected before and after stays.
TEST(WriteFile, OwnDescriptorsAreWrittenInPlace) {
    const struct {
        const char* script;    // leaves HEADER, the output and FOOTER in log.txt
        const char* reference; // writes the same output alone into ref
    } cases[] = {
        {R"({ echo HEADER; "$G" --size 1 --seed 1 --json /dev/stdout; echo FOOTER; } > log.txt)",
         R"("$G" --size 1 --seed 1 --json ref)"},
        {R"(echo HEADER > log.txt; "$G" --size 1 --seed 2 --json /dev/stderr 2>> log.txt;
            echo FOOTER >> log.txt)",
         R"("$G" --size 1 --seed 2 --json ref)"},
        {R"({ echo HEADER >&3; "$G" --size 2 --seed 3 --json /dev/fd/3; echo FOOTER >&3; } 3> log.txt)",
         R"("$G" --size 2 --seed 3 --json ref)"},
        {R"({ echo HEADER >&3; "$G" --size 2 --seed 4 --json /proc/self/fd/3;
              echo FOOTER >&3; } 3> log.txt)",
         R"("$G" --size 2 --seed 4 --json ref)"},
        {R"(ln -s /dev/stdout out.svg;
            { echo HEADER; "$G" --size 1 --seed 5 --export out.svg; echo FOOTER; } > log.txt)",
         R"("$G" --size 1 --seed 5 --export ref.svg && mv ref.svg ref)"},
        {R"(ln -s /dev/fd/4 out.json; ln -s out.json again.json;
            { echo HEADER >&4; "$G" --size 1 --seed 6 --json again.json; echo FOOTER >&4; } 4>> log.txt)",
         R"("$G" --size 1 --seed 6 --json ref)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const Ended reference = shell(dir.path(), c.reference);
        ASSERT_TRUE(reference.Exited(0)) << reference.err;
        const Ended ended = shell(dir.path(), c.script);
        EXPECT_TRUE(ended.Exited(0)) << ended.err;
        const QByteArray output = ReadFileBytes(dir.filePath(QStringLiteral("ref")));
        ASSERT_FALSE(output.isEmpty());
        EXPECT_EQ(ReadFileBytes(dir.filePath(QStringLiteral("log.txt"))),
                  "HEADER\n" + output + "FOOTER\n");
        for (const QString& name : filesIn(dir.path()))
            EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
        for (const char* link : {"out.svg", "out.json", "again.json"}) {
            if (QFileInfo(dir.filePath(QLatin1String(link))).isSymLink()) {
                EXPECT_TRUE(isLink(dir.filePath(QLatin1String(link))));
            }
        }
    }
}

// A descriptor that is not open is a failure with the system's reason, not a file in /proc.
TEST(WriteFile, ClosedDescriptorFailsWithTheReason) {
    QTemporaryDir dir;
    const Ended ended = shell(dir.path(), R"("$G" --size 1 --json /dev/fd/9 9>&-)");
    EXPECT_TRUE(ended.Exited(1));
    EXPECT_EQ(ended.err, "gyrelith: cannot write '/dev/fd/9': Bad file descriptor\n");
}

// A file made read-only is refused as cp refuses it, and kept; root may still write it.
TEST(WriteFile, ReadOnlyFileIsRefusedExceptToRoot) {
    const auto user = ::geteuid() == 0 ? nobody() : std::nullopt;
    if (::geteuid() == 0 && !user) {
        GTEST_SKIP() << "no user nobody to run as";
    }
    const struct {
        const char* args;
        const char* target; // the name given to the program
        const char* file;   // the read-only file it names, itself or through a link
    } cases[] = {
        {"--size 1 --seed 1 --export", "ro.svg", "ro.svg"},
        {"--size 1 --seed 1 --json", "ro.json", "ro.json"},
        {"--size 1 --seed 1 --count 2 --answers --export", "ro.pdf", "ro.pdf"},
        {"--size 1 --seed 1 --export", "link.svg", "ro.svg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        QTemporaryDir dir;
        // A folder anyone may write in, so only the file's own mode stands in the way.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
        const QString file = dir.filePath(QLatin1String(c.file));
        WriteFileBytes(file, "PROTECTED\n");
        ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                    QFileDevice::ReadOther));
        if (std::strcmp(c.target, c.file) != 0) {
            ASSERT_TRUE(QFile::link(QLatin1String(c.file), dir.filePath(QLatin1String(c.target))));
        }
        const std::string command = std::string("\"$G\" ") + c.args + ' ' + c.target;

        const Ended refused = shell(dir.path(), command, user);
        EXPECT_TRUE(refused.Exited(1)) << refused.err;
        EXPECT_EQ(refused.err,
                  std::string("gyrelith: cannot write '") + c.target + "': Permission denied\n");
        EXPECT_EQ(ReadFileBytes(file), "PROTECTED\n");
        EXPECT_EQ(QFileInfo(file).permissions() &
                      (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                  0);

        if (::geteuid() == 0) {
            const Ended asRoot = shell(dir.path(), command);
            EXPECT_TRUE(asRoot.Exited(0)) << asRoot.err;
            EXPECT_NE(ReadFileBytes(file), "PROTECTED\n");
        }
        for (const QString& name : filesIn(dir.path()))
            EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
    }
}

// A link is followed to the file it leads to, which is made there when it does not exist yet,
// as the shell's > makes it; a link that leads round in a circle is a failure.
TEST(WriteFile, LinksLeadToTheFileTheyName) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(QFile::link(QStringLiteral("nowhere.svg"), dir.filePath("dangling.svg")));
    ASSERT_TRUE(QFile::link(QStringLiteral("sub/step.svg"), dir.filePath("chain.svg")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../end.svg"), dir.filePath("sub/step.svg")));
    ASSERT_TRUE(QFile::link(QStringLiteral("loop2.svg"), dir.filePath("loop.svg")));
    ASSERT_TRUE(QFile::link(QStringLiteral("loop.svg"), dir.filePath("loop2.svg")));

    const Ended reference = shell(dir.path(), R"("$G" --size 2 --seed 8 --export ref.svg)");
    ASSERT_TRUE(reference.Exited(0)) << reference.err;
    const QByteArray svg = ReadFileBytes(dir.filePath(QStringLiteral("ref.svg")));

    for (const char* link : {"dangling.svg", "chain.svg"}) {
        SCOPED_TRACE(link);
        const Ended ended =
            shell(dir.path(), std::string(R"("$G" --size 2 --seed 8 --export )") + link);
        EXPECT_TRUE(ended.Exited(0)) << ended.err;
        EXPECT_TRUE(isLink(dir.filePath(QLatin1String(link))));
    }
    EXPECT_EQ(ReadFileBytes(dir.filePath(QStringLiteral("nowhere.svg"))), svg);
    EXPECT_EQ(ReadFileBytes(dir.filePath(QStringLiteral("end.svg"))), svg);
    EXPECT_TRUE(isLink(dir.filePath(QStringLiteral("sub/step.svg"))));

    const Ended loop = shell(dir.path(), R"("$G" --size 2 --seed 8 --export loop.svg)");
    EXPECT_TRUE(loop.Exited(1));
    EXPECT_EQ(loop.err, "gyrelith: cannot write 'loop.svg': Too many levels of symbolic links\n");
    EXPECT_TRUE(isLink(dir.filePath(QStringLiteral("loop.svg"))));
    EXPECT_TRUE(isLink(dir.filePath(QStringLiteral("loop2.svg"))));
    for (const QString& name : filesIn(dir.path()))
        EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
}

// SIGINT, SIGTERM and SIGHUP in the middle of a write remove the temporary file, and the
// program dies of the signal, the old file as it was. A signal the program ignores (as under
// nohup) stays ignored and the write goes on.
TEST(WriteFile, SignalDuringTheWriteLeavesOnlyTheOldFile) {
    const struct {
        int signal;
        bool ignored;
    } cases[] = {{SIGINT, false}, {SIGTERM, false}, {SIGHUP, false}, {SIGHUP, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.ignored ? ", ignored" : ""));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("maze.bin"));
        WriteFileBytes(path, "old");
        int errPipe[2];
        ASSERT_EQ(::pipe(errPipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(errPipe[0]);
            if (c.ignored)
                std::signal(c.signal, SIG_IGN);
            QString error;
            const bool written = WriteFileAtomically(
                FilePath(path),
                [&c](QIODevice& file) {
                    const QByteArray half(100000, 'n');
                    if (!WriteAll(file, half.constData(), half.size()))
                        return false;
                    ::kill(::getpid(), c.signal);
                    return WriteAll(file, half.constData(), half.size());
                },
                error);
            ::_exit(written ? 0 : 1);
        }
        ::close(errPipe[1]);
        const Ended ended = waitFor(child, errPipe[0]);
        if (c.ignored) {
            EXPECT_TRUE(ended.Exited(0));
            EXPECT_EQ(ReadFileBytes(path), QByteArray(200000, 'n'));
        } else {
            EXPECT_TRUE(WIFSIGNALED(ended.status));
            EXPECT_EQ(WTERMSIG(ended.status), c.signal);
            EXPECT_EQ(ReadFileBytes(path), "old");
        }
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("maze.bin")});
    }
}

// The same for the program, stopped from outside while it writes a large picture.
TEST(WriteFile, SignalFromOutsideStopsTheProgramWithoutLitter) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.bmp"));
    WriteFileBytes(path, "old");
    const QByteArray program = GYRELITH_PROGRAM;
    const QByteArray target = QFile::encodeName(path);
    bool caught = false;
    for (int attempt = 0; attempt < 3 && !caught; ++attempt) {
        int errPipe[2];
        ASSERT_EQ(::pipe(errPipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::dup2(errPipe[1], STDERR_FILENO);
            ::close(errPipe[0]);
            ::close(errPipe[1]);
            // Slower than the test, so that the test sees the write under way.
            ::setpriority(PRIO_PROCESS, 0, 19);
            ::execl(program.constData(), "gyrelith", "--rings", "100", "--seed", "1", "--pixels",
                    "5000", "--export", target.constData(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(errPipe[1]);
        // Waits for the temporary file, then stops the program.
        for (;;) {
            bool temporary = false;
            for (const QString& name : filesIn(dir.path()))
                temporary = temporary || name.startsWith(QStringLiteral(".big.bmp."));
            if (temporary) {
                ::kill(child, SIGTERM);
                break;
            }
            siginfo_t info{};
            if (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) !=
                    0 ||
                info.si_pid != 0)
                break; // ended before the test saw its temporary file
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const Ended ended = waitFor(child, errPipe[0]);
        if (WIFEXITED(ended.status)) {
            ASSERT_TRUE(ended.Exited(0)) << ended.err;
            WriteFileBytes(path, "old");
            continue;
        }
        caught = true;
        EXPECT_TRUE(WIFSIGNALED(ended.status));
        EXPECT_EQ(WTERMSIG(ended.status), SIGTERM);
        EXPECT_EQ(ReadFileBytes(path), "old");
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("big.bmp")});
    }
    if (!caught)
        GTEST_SKIP() << "the program wrote its file before the test could see it";
}

namespace {

// Starts the program with args and waits until the temporary file of name in directory has
// content; returns the program's process, or -1 when it ended before.
pid_t startAndWaitForTemporary(const QString& directory, const QString& name,
                               const std::vector<std::string>& args, int& errFd) {
    int errPipe[2];
    if (::pipe(errPipe) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errPipe[1], STDERR_FILENO);
        ::close(errPipe[0]);
        ::close(errPipe[1]);
        std::vector<char*> argv = {const_cast<char*>("gyrelith")};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execv(GYRELITH_PROGRAM, argv.data());
        ::_exit(127);
    }
    ::close(errPipe[1]);
    errFd = errPipe[0];
    for (;;) {
        for (const QFileInfo& file :
             QDir(directory).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (file.fileName().startsWith(QLatin1Char('.') + name + QLatin1Char('.')) &&
                file.size() > 0)
                return child;
        }
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
            info.si_pid != 0)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace

// A worksheet is written into its temporary file page by page, so Ctrl+C or the end of the
// session in the middle of a long one finds the file there, removes it and keeps the old one.
TEST(WriteFile, InterruptedWorksheetLeavesTheOldFile) {
    for (const int signal : {SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ws.pdf"));
        WriteFileBytes(path, "old");
        int errFd = -1;
        const pid_t child =
            startAndWaitForTemporary(dir.path(), QStringLiteral("ws.pdf"),
                                     {"--size", "9", "--seed", "1", "--count", "500", "--answers",
                                      "--export", path.toStdString()},
                                     errFd);
        ASSERT_GT(child, 0) << "the program ended before its temporary file had any page";
        ::kill(child, signal);
        const Ended ended = waitFor(child, errFd);
        EXPECT_TRUE(WIFSIGNALED(ended.status)) << ended.err;
        EXPECT_EQ(WTERMSIG(ended.status), signal);
        EXPECT_EQ(ReadFileBytes(path), "old");
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("ws.pdf")});
    }
}

// The pages reach the temporary file as they are made, not all at the end, so the memory
// holds one page however many there are; the file is still renamed into place only whole.
TEST(WriteFile, WorksheetPagesReachTheFileAsTheyAreMade) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "writefile_test";
    char* argv[] = {name, nullptr};
    const QGuiApplication fonts(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ws.pdf"));
    WorksheetPlan plan;
    plan.first.cellRings = 20;
    plan.count = 6;
    plan.answers = true;
    plan.output.paper = QPageSize(QPageSize::A4);
    std::vector<qint64> written; // the temporary file's size after each page
    const ExportResult result = WriteWorksheet(FilePath(path), plan, [&](int, int) {
        qint64 size = -1;
        for (const QFileInfo& file :
             QDir(dir.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (file.fileName().startsWith(QStringLiteral(".ws.pdf.")))
                size = file.size();
        }
        written.push_back(size);
        EXPECT_FALSE(QFileInfo::exists(path));
        return true;
    });
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_EQ(written.size(), 12u);
    // A page is written out as the next one starts.
    EXPECT_GT(written[1], 0);
    for (std::size_t page = 2; page < written.size(); ++page)
        EXPECT_GT(written[page], written[page - 1]) << "page " << page + 1;
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("ws.pdf")});
}

// A batch of JSON Lines goes into its temporary file as the mazes are made, so a batch of a
// million, which memory could not hold, is well under way when Ctrl+C or the end of the
// session stops it; the old file stays and no temporary file does.
TEST(WriteFile, InterruptedJsonLinesBatchLeavesTheOldFile) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(signal));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mazes.jsonl"));
        WriteFileBytes(path, "old\n");
        int errFd = -1;
        const pid_t child = startAndWaitForTemporary(
            dir.path(), QStringLiteral("mazes.jsonl"),
            {"--size", "9", "--seed", "1", "--count", "1000000", "--json", path.toStdString()},
            errFd);
        ASSERT_GT(child, 0) << "the program ended before its temporary file had any line";
        ::kill(child, signal);
        const Ended ended = waitFor(child, errFd);
        EXPECT_TRUE(WIFSIGNALED(ended.status)) << ended.err;
        EXPECT_EQ(WTERMSIG(ended.status), signal);
        EXPECT_EQ(ReadFileBytes(path), "old\n");
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("mazes.jsonl")});
    }
}

// A batch that is refused writes no line: the old file stays as it was and no temporary file
// is left beside it.
TEST(WriteFile, RefusedJsonLinesBatchLeavesTheOldFile) {
    const char* const refused[] = {
        "--count 0",
        "--count 1000001",
        "--count 3 --style nope",
        "--count 3 --braid 101",
        "--count 3 --answers",
        "--count 3 --export other.svg",
        "--count 3 --laser",
    };
    for (const char* args : refused) {
        SCOPED_TRACE(args);
        QTemporaryDir dir;
        WriteFileBytes(dir.filePath(QStringLiteral("mazes.jsonl")), "old\n");
        const Ended ended = shell(dir.path(), std::string(R"("$G" --size 3 --seed 1 )") + args +
                                                  " --json mazes.jsonl");
        EXPECT_TRUE(ended.Exited(2)) << ended.err;
        EXPECT_EQ(ReadFileBytes(dir.filePath(QStringLiteral("mazes.jsonl"))), "old\n");
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("mazes.jsonl")});
    }
}
