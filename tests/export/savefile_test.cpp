#include "files.h"
#include "savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QStringDecoder>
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

bool isUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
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

// Every name that the folder takes can be written, up to its longest: the temporary file's
// name is cut to fit, between two characters, and is gone when the file is in place. A name
// longer than that is refused as too long, not blamed on the folder.
TEST(SaveFile, NamesUpToTheFoldersLimitAreWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const long limit = ::pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    ASSERT_GT(limit, 16);
    // A name of length bytes: prefix, then as many two-byte letters as fit, then an ending that
    // makes up the length. Prefixes of both parities put the cut inside a letter once.
    const auto nameOf = [](qsizetype length, const QByteArray& prefix) {
        const QByteArray ending = (length - prefix.size()) % 2 ? ".json" : ".txt";
        QByteArray name = prefix;
        while (name.size() + ending.size() < length)
            name += "\xc3\xbc";
        return name + ending;
    };
    const QList<QByteArray> names = {
        QByteArray(limit - 8, 'a'), QByteArray(limit - 7, 'a'), QByteArray(limit, 'a'),
        nameOf(limit, ""),          nameOf(limit, "a"),         nameOf(limit - 6, "a"),
    };
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.size());
        const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
        SaveFile file;
        QString error;
        ASSERT_TRUE(file.Open(FilePath::FromNative(path), error)) << error.toStdString();
        ASSERT_TRUE(write(file, "whole\n"));
        const QList<QByteArray> temporaries = hiddenNames(dir.path());
        ASSERT_EQ(temporaries.size(), 1);
        EXPECT_LE(temporaries[0].size(), limit);
        EXPECT_TRUE(isUtf8(temporaries[0])) << temporaries[0].toHex().toStdString();
        ASSERT_TRUE(file.Commit(error)) << error.toStdString();
        EXPECT_EQ(ReadFileBytes(QFile::decodeName(path)), "whole\n");
        EXPECT_EQ(filesIn(dir.path()), QStringList{QFile::decodeName(name)});
        ASSERT_TRUE(QFile::remove(QFile::decodeName(path)));
    }

    QString error;
    const QByteArray tooLong = QFile::encodeName(dir.path()) + '/' + QByteArray(limit + 1, 'a');
    EXPECT_FALSE(WriteFileAtomically(FilePath::FromNative(tooLong), "x", error));
    EXPECT_EQ(error, QStringLiteral("File name too long"));
    EXPECT_TRUE(filesIn(dir.path()).isEmpty());
}
