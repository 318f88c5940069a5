#include "actingasnobody.h"
#include "childprocess.h"
#include "filecommands.h"
#include "files.h"
#include "manualclock.h"
#include "modalwatch.h"
#include "smalldisk.h"
#include "statusbar.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

constexpr qint64 kBitmapFileSize = 1470054;

// Types name into the save dialog's file name box and presses Save.
void typeAndSave(QFileDialog* dialog, const QString& name) {
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
    QMetaObject::invokeMethod(dialog, "accept");
}

// Records the status bar's message each time the bar is painted.
class PaintedMessages : public QObject {
public:
    explicit PaintedMessages(CStatusBar* bar) : m_bar(bar) { bar->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            texts << m_bar->MessageText();
        return false;
    }
    QStringList texts;

private:
    CStatusBar* m_bar;
};

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Saves through File > Save, answering the dialog with name (relative to the test's
    // folder), a question about replacing with replace, and closing any message. Returns the
    // message's text, or an empty text when none showed. The save's message is timed by
    // m_clock.
    QString save(StartedWindow& w, const QString& name, bool replace = true,
                 int command = ID_FILE_SAVE) {
        w.view->Files().UseClock(m_clock);
        QString message;
        int dialogs = 0;
        const ModalResponder responder([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // The dialog comes back after a refused replacement: then the user cancels.
                if (++dialogs > 1) {
                    dialog->reject();
                    return;
                }
                dialog->setDirectory(m_dir.path());
                typeAndSave(dialog, name);
                if (dialog->isVisible())
                    dialog->reject();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (box->button(QMessageBox::Yes)) {
                    box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                } else {
                    message = box->text();
                    box->close();
                }
            } else {
                modal->close();
            }
        });
        w.Trigger(command);
        return message;
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    ManualClock m_clock;
};

} // namespace

TEST_F(SaveTest, NameWithoutExtensionGetsBmpAndTheFileEqualsTheCommandLineExport) {
    // Qt's dialog leaves the suffix off when the working directory has a folder of the name.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir(elsewhere.path()).mkdir(QStringLiteral("maze")));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 2);
    w.view->NewMaze(w.view->Id().cellRings, 7);
    w.Trigger(ID_SOLVE);
    w.TickUntilRest();
    const PaintedMessages painted(w.frame->StatusBar());

    EXPECT_EQ(save(w, QStringLiteral("maze")), QString());
    QDir::setCurrent(previous);
    const QByteArray saved = ReadFileBytes(path(QStringLiteral("maze.bmp")));
    EXPECT_EQ(saved.size(), kBitmapFileSize);
    // "Wait..." is painted at once and stays for a fifth of a second, with the window free.
    EXPECT_TRUE(painted.texts.contains(QStringLiteral("Wait...")));
    m_clock.Advance(FileCommands::WAIT_MESSAGE_MS - 1);
    EXPECT_EQ(w.frame->StatusBar()->MessageText(), "Wait...");
    m_clock.Advance(1);
    EXPECT_EQ(w.frame->StatusBar()->MessageText(), "Ready");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const ChildResult cli =
        RunProgram({QStringLiteral("--size"), QStringLiteral("3"), QStringLiteral("--seed"),
                    QStringLiteral("7"), QStringLiteral("--solution"), QStringLiteral("--export"),
                    path(QStringLiteral("cli.bmp"))},
                   60000);
    ASSERT_TRUE(cli.Succeeded()) << cli.err.toStdString();
    EXPECT_TRUE(saved == ReadFileBytes(path(QStringLiteral("cli.bmp"))));
}

TEST_F(SaveTest, WildcardNameFiltersTheListAndKeepsTheDialogOpen) {
    StartedWindow w;
    w.Trigger(ID_SIZE1);
    QString initial;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        dialog->setDirectory(m_dir.path());
        initial = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        typeAndSave(dialog, initial);
        WhenModal<QFileDialog>([](QFileDialog* again) { again->reject(); });
    });
    w.Trigger(ID_FILE_SAVE);
    EXPECT_EQ(initial, "*.bmp");
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(SaveTest, CancelWritesNothingAndLeavesTheStatusBar) {
    StartedWindow w;
    w.Trigger(ID_SIZE1);
    w.frame->StatusBar()->SetMessageText(QStringLiteral("Generate size 1 maze"));
    WhenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    w.Trigger(ID_FILE_SAVE);
    EXPECT_EQ(w.frame->StatusBar()->MessageText(), "Generate size 1 maze");
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(SaveTest, ExistingFileIsReplacedOnlyAfterTheUserAgrees) {
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 4);
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir(elsewhere.path()).mkdir(QStringLiteral("old")));
    const QString previous = QDir::currentPath();
    // The name as typed, and whether the working directory has a folder of that name (then
    // the suffix is added after Qt's dialog has closed).
    const struct {
        const char* typed;
        bool folderInWorkingDirectory;
    } cases[] = {{"old.bmp", false}, {"old", false}, {"old", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.folderInWorkingDirectory ? ", folder" : ""));
        QDir::setCurrent(c.folderInWorkingDirectory ? elsewhere.path() : m_dir.path());
        WriteFileBytes(path(QStringLiteral("old.bmp")), "old picture");

        EXPECT_EQ(save(w, QLatin1String(c.typed), false), QString());
        EXPECT_EQ(ReadFileBytes(path(QStringLiteral("old.bmp"))), "old picture");

        EXPECT_EQ(save(w, QLatin1String(c.typed), true), QString());
        EXPECT_EQ(ReadFileBytes(path(QStringLiteral("old.bmp"))).size(), kBitmapFileSize);
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"old.bmp"});
    }
    QDir::setCurrent(previous);
}

TEST_F(SaveTest, FailedSaveNamesFileAndReasonAndLeavesNoPartialFile) {
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 8);
    WriteFileBytes(path(QStringLiteral("kept.bmp")), "the old picture");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path(QStringLiteral("full.bmp"))));

    // A file that cannot be created, a device that is full, and a replacement that runs out
    // of room half way (a file size limit stands in for a full disk).
    const struct {
        QString name;
        QString reason;
        rlim_t sizeLimit;
    } cases[] = {
        {QStringLiteral("/proc/gyrelith-save-test.bmp"), QString(), RLIM_INFINITY},
        {path(QStringLiteral("full.bmp")), QStringLiteral("No space left on device"),
         RLIM_INFINITY},
        {path(QStringLiteral("kept.bmp")), QStringLiteral("File too large"), 4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = c.sizeLimit;
        setrlimit(RLIMIT_FSIZE, &limited);
        const QString message = save(w, c.name);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        EXPECT_TRUE(message.contains(c.name)) << message.toStdString();
        EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        EXPECT_EQ(w.frame->StatusBar()->MessageText(), "Ready");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/gyrelith-save-test.bmp")));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("full.bmp"), QStringLiteral("kept.bmp")}));
    EXPECT_EQ(ReadFileBytes(path(QStringLiteral("kept.bmp"))), "the old picture");
}

// On a really full disk File > Save either writes the whole bitmap or says why and keeps the
// old file; it never leaves a cut file or a temporary one.
TEST_F(SaveTest, FullDiskKeepsTheOldFileOrWritesTheWholeBitmap) {
    SmallDisk disk;
    if (!disk.Available())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 8);
    const QString target = disk.FilePath(QStringLiteral("old.bmp"));
    const QByteArray old(100000, 'o');
    constexpr qint64 kPage = SmallDisk::kPage;
    const qint64 pages = (kBitmapFileSize + kPage - 1) / kPage;
    for (const qint64 level : {qint64{0}, qint64{1}, qint64{2}, qint64{3}, qint64{4}, pages - 2,
                               pages - 1, pages + 16}) {
        SCOPED_TRACE(level);
        QFile::remove(target);
        ASSERT_TRUE(disk.LeaveFree(64 * kPage));
        WriteFileBytes(target, old);
        ASSERT_TRUE(disk.LeaveFree(level * kPage));
        const QString message = save(w, target);
        const QByteArray now = ReadFileBytes(target);
        if (message.isEmpty()) {
            EXPECT_EQ(now.size(), kBitmapFileSize);
        } else {
            EXPECT_TRUE(now == old) << "the old file changed";
            EXPECT_TRUE(message.contains(QStringLiteral("No space left on device")))
                << message.toStdString();
        }
        EXPECT_EQ(disk.Files(), QStringList{QStringLiteral("old.bmp")});
        if (level == pages + 16) {
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        }
    }
}

// A file made read-only is kept, as the command line keeps it, and File > Save and File >
// Export say why. Root may write it, so a test run as root acts as the user nobody.
TEST_F(SaveTest, ReadOnlyFileIsKeptAndTheMessageSaysWhy) {
    StartedWindow w;
    w.Trigger(ID_SIZE1);
    // A folder anyone may write in, so only the file's own mode stands in the way.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7777)));
    const struct {
        int command;
        const char* name;
    } cases[] = {{ID_FILE_SAVE, "ro.bmp"}, {ID_FILE_EXPORT, "ro.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QLatin1String(c.name));
        WriteFileBytes(file, "PROTECTED");
        ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                    QFileDevice::ReadOther));
        QString message;
        {
            const ActingAsNobody nobody;
            if (::geteuid() == 0) {
                ASSERT_TRUE(nobody.Active()) << "root cannot act as the user nobody here";
            }
            message = save(w, QLatin1String(c.name), true, c.command);
        }
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("Permission denied"))) << message.toStdString();
        EXPECT_EQ(ReadFileBytes(file), "PROTECTED");
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("ro.bmp"), QStringLiteral("ro.png")}));
}
