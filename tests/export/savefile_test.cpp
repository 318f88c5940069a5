#include "files.h"
#include "savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace {

QStringList filesIn(const QString& directory) {
    return QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The names in directory that start with a dot, as the temporary files' names do.
QList<QByteArray> hiddenNames(const QString& directory) {
    QList<QByteArray> names;
    for (const QString& name : filesIn(directory)) {
        if (name.startsWith(QLatin1Char('.')))
            names.push_back(QFile::encodeName(name));
    }
    return names;
}

bool write(SaveFile& file, const QByteArray& bytes) {
    return WriteAll(file.Device(), bytes.constData(), bytes.size());
}

} // namespace

// The pieces go into a temporary file beside the target, which keeps its old bytes until
// Commit puts the whole file in its place, with the old file's permissions.
TEST(SaveFile, PiecesReachTheTargetOnlyWholeOnCommit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("lines.jsonl"));
    WriteFileBytes(path, "old\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadOther));
    SaveFile file;
    QString error;
    ASSERT_TRUE(file.Open(FilePath(path), error)) << error.toStdString();
    ASSERT_TRUE(write(file, QByteArray(3000, 'a')));
    const QList<QByteArray> temporaries = hiddenNames(dir.path());
    ASSERT_EQ(temporaries.size(), 1);
    EXPECT_TRUE(temporaries[0].startsWith(".lines.jsonl.")) << temporaries[0].toStdString();
    const QString temporary = dir.filePath(QFile::decodeName(temporaries[0]));
    EXPECT_EQ(ReadFileBytes(temporary), QByteArray(3000, 'a'));
    ASSERT_TRUE(write(file, QByteArray(2000, 'b')));
    EXPECT_EQ(ReadFileBytes(path), "old\n");
    EXPECT_FALSE(file.Failed());

    ASSERT_TRUE(file.Commit(error)) << error.toStdString();
    EXPECT_EQ(ReadFileBytes(path), QByteArray(3000, 'a') + QByteArray(2000, 'b'));
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("lines.jsonl")});
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0604u);
    // A committed file is closed: more writes fail rather than reach it.
    EXPECT_FALSE(write(file, "more"));
    EXPECT_EQ(ReadFileBytes(path).size(), 5000);
}

// A file that is given up, by Discard, by its end or by opening it for another target, leaves
// the old file as it was and no temporary file.
TEST(SaveFile, AFileGivenUpLeavesTheOldFileAndNoTemporary) {
    const struct {
        const char* name;
        std::function<void(std::optional<SaveFile>&)> giveUp;
    } cases[] = {
        {"Discard", [](std::optional<SaveFile>& file) { file->Discard(); }},
        {"its end", [](std::optional<SaveFile>& file) { file.reset(); }},
        {"opened again",
         [](std::optional<SaveFile>& file) {
             QString error;
             EXPECT_TRUE(file->Open(FilePath(QStringLiteral("/dev/null")), error));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keep.txt"));
        WriteFileBytes(path, "old\n");
        std::optional<SaveFile> file(std::in_place);
        QString error;
        ASSERT_TRUE(file->Open(FilePath(path), error)) << error.toStdString();
        ASSERT_TRUE(write(*file, "new, half written"));
        ASSERT_EQ(filesIn(dir.path()).size(), 2);
        c.giveUp(file);
        EXPECT_EQ(ReadFileBytes(path), "old\n");
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("keep.txt")});
        // Nothing that is left to commit brings the lines back.
        if (file)
            file->Commit(error);
        EXPECT_EQ(ReadFileBytes(path), "old\n");
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("keep.txt")});
    }
}
