#include "actingasnobody.h"
#include "quoted.h"
#include "settings.h"
#include "statusbar.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// A configuration folder of the test's own that anyone may enter, so that the user nobody
// meets only the obstacle each case puts in the way.
class SettingsFolder {
public:
    SettingsFolder() {
        QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7777));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }
    QString Path() const { return m_dir.path(); }
    QString File() const { return m_dir.path() + QStringLiteral("/Quillfern/Zel213.conf"); }

private:
    QTemporaryDir m_dir;
};

QString saveFailure(const QString& file, const char* reason) {
    return QStringLiteral("Settings could not be saved to %1: %2")
        .arg(Quoted(QDir::toNativeSeparators(file)), QLatin1String(reason));
}

// The settings file's bytes, or none when no regular file is there.
std::optional<QByteArray> contents(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

// View > Black and White writes the ink to the settings. When the file cannot be written, the
// status bar says so once, with the reason, and the ink chosen stays in effect for the run.
TEST(SettingsSave, AFileThatCannotBeWrittenIsToldOnceWithTheReason) {
    const struct {
        const char* name;
        std::function<void(const SettingsFolder&)> obstacle;
        const char* reason;
    } cases[] = {
        {"a folder where the file should be",
         [](const SettingsFolder& folder) { ASSERT_TRUE(QDir().mkpath(folder.File())); },
         "Is a directory"},
        {"an unreadable file",
         [](const SettingsFolder& folder) {
             ASSERT_TRUE(QDir().mkpath(folder.Path() + QStringLiteral("/Quillfern")));
             QFile file(folder.File());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("[Settings]\nPreviewPages=2\n");
             file.close();
             ASSERT_TRUE(QFile::setPermissions(folder.File(), QFileDevice::WriteOwner));
         },
         "Permission denied"},
        {"a configuration folder that takes no new file",
         [](const SettingsFolder& folder) {
             ASSERT_TRUE(QFile::setPermissions(folder.Path(),
                                               QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                   QFileDevice::ReadOther | QFileDevice::ExeOther));
         },
         "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsFolder folder;
        c.obstacle(folder);
        const std::optional<QByteArray> before = contents(folder.File());
        StartedWindow w;
        w.Trigger(ID_SIZE1);
        {
            const ActingAsNobody nobody;
            if (::geteuid() == 0) {
                ASSERT_TRUE(nobody.Active()) << "root cannot act as the user nobody here";
            }
            w.Trigger(ID_VIEW_BLACK_AND_WHITE);
            EXPECT_EQ(w.frame->StatusBar()->MessageText(), saveFailure(folder.File(), c.reason));
            EXPECT_EQ(w.view->Style().ink, Ink::Black);

            // Once a run: the next failed write leaves the status bar as it is.
            w.frame->StatusBar()->SetMessageText(QStringLiteral("Ready"));
            w.Trigger(ID_VIEW_BLACK_AND_WHITE);
            EXPECT_EQ(w.frame->StatusBar()->MessageText(), QStringLiteral("Ready"));
            EXPECT_EQ(w.view->Style().ink, Ink::Colour);
        }
        EXPECT_EQ(contents(folder.File()), before);
    }
}

// A file that can be written says nothing, and keeps the ink for the next start.
TEST(SettingsSave, AWritableFileSavesWithoutAWord) {
    const SettingsFolder folder;
    {
        StartedWindow w;
        w.frame->StatusBar()->SetMessageText(QStringLiteral("Ready"));
        w.Trigger(ID_VIEW_BLACK_AND_WHITE);
        EXPECT_EQ(w.frame->StatusBar()->MessageText(), QStringLiteral("Ready"));
    }
    EXPECT_EQ(InkSetting(), Ink::Black);
    StartedWindow again;
    EXPECT_EQ(again.view->Style().ink, Ink::Black);
}
