/*
 * Runs the command line under file system conditions that make output hard or impossible to write,
 * and checks the exit status, the error text and what is left on disk. The disk tests set the free
 * space of a SmallDisk first, then run an export, then compare the target with bytes made earlier
 * on a roomy disk. The standard output tests swap descriptor 1 around a direct call of
 * RunCommandLine and put it back afterwards. The file name tests cover raw bytes, the length limit
 * and a folder that refuses new files. Tests that need a mounted disk skip themselves or fall back
 * when it is not available.
 */
#include "files.h"
#include "pdffile.h"
#include "runcommandline.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> withTarget(std::vector<std::string> args, const QString& target) {
    args.push_back("--export");
    args.push_back(target.toStdString());
    return args;
}

// One output of the command line: how to make it into target, and what a complete one is.
struct Output {
    const char* name;
    const char* file;
    std::vector<std::string> args; // --export FILE or --json FILE is added
    bool json = false;
    bool pdf = false;
};

std::vector<std::string> argsFor(const Output& output, std::vector<std::string> args,
                                 const QString& target) {
    if (!output.json)
        return withTarget(std::move(args), target);
    args.push_back("--json");
    args.push_back(target.toStdString());
    return args;
}

// PDFs need not match byte for byte: one passes if its structure is complete and its size is less
// than 200 bytes away from the reference. Other kinds must equal the reference exactly. The bytes
// must come from the file at path, because the PDF check reads the path again.
bool isCompleteLike(const Output& output, const QByteArray& bytes, const QByteArray& reference,
                    const QString& path) {
    if (output.pdf)
        return IsCompletePdfFile(QFile::encodeName(path)) &&
               qAbs(bytes.size() - reference.size()) < 200;
    return bytes == reference;
}

} // namespace

// Every output either succeeds with the whole file or fails with the old file as it was and
// nothing else left, at every level of free space: none, one to four pages, a few pages short
// of the new file, and plenty.
TEST(FullDisk, EveryOutputIsWholeOrLeavesTheOldFile) {
    SmallDisk disk;
    if (!disk.Available())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    // Each args list must keep the seed's value at index 3, since the loop below replaces that
    // element to make the old file.
    const std::vector<Output> outputs = {
        {"bitmap", "old.bmp", {"--size", "9", "--seed", "7"}},
        {"png", "old.png", {"--size", "9", "--seed", "7", "--solution"}},
        {"svg", "old.svg", {"--size", "9", "--seed", "7"}},
        {"pdf", "old.pdf", {"--size", "9", "--seed", "7"}, false, true},
        {"json", "old.json", {"--size", "9", "--seed", "7"}, true},
        // A batch of 1.5 MB, written as it is made: the disk may fill between two writes.
        {"json lines", "old.jsonl", {"--size", "9", "--seed", "7", "--count", "100"}, true},
        {"worksheet",
         "class.pdf",
         {"--size", "3", "--seed", "7", "--count", "4", "--answers"},
         false,
         true},
    };
    // References and old files are made here, away from the small disk, so its free space has no
    // effect on them.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    for (const Output& output : outputs) {
        SCOPED_TRACE(output.name);
        // The new file made on a roomy disk, and an old file of the same kind to keep.
        const QString referencePath = QDir(scratch.path()).filePath(output.file);
        ASSERT_EQ(run(argsFor(output, output.args, referencePath)).status, 0);
        const QByteArray reference = ReadFileBytes(referencePath);
        std::vector<std::string> oldArgs = output.args;
        // Another seed gives an old file of the same kind with other content, so the old bytes can
        // be told from the new ones after a run.
        oldArgs[3] = "99";
        const QString oldPath = QDir(scratch.path()).filePath(QStringLiteral("x-") + output.file);
        ASSERT_EQ(run(argsFor(output, oldArgs, oldPath)).status, 0);
        const QByteArray old = ReadFileBytes(oldPath);
        ASSERT_FALSE(old.isEmpty());

        // Rounds up to whole pages: a reference one byte longer than two pages counts as 3.
        const qint64 pages = (reference.size() + SmallDisk::kPage - 1) / SmallDisk::kPage;
        // For a reference of 10 pages the last three levels are 8, 9 and 26 pages.
        std::vector<qint64> levels = {0, 1, 2, 3, 4, pages - 2, pages - 1, pages + 16};
        std::string outcomes;
        for (const qint64 level : levels) {
            const qint64 freeBytes = level * SmallDisk::kPage;
            SCOPED_TRACE(freeBytes);
            const QString target = disk.FilePath(output.file);
            QFile::remove(target);
            // With no page free, creating an empty file must still work, so this step needs room
            // for a name but not for data.
            ASSERT_TRUE(disk.LeaveFree(0));
            {
                QFile file(target);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            }
            // The division drops a partial page and the 8 extra pages cover it: an old file of 2.5
            // pages gets 2 + 8 = 10.
            ASSERT_TRUE(disk.LeaveFree((old.size() / SmallDisk::kPage + 8) * SmallDisk::kPage));
            {
                // The inner scope closes the file, so buffered bytes reach the disk before the
                // free space is set for the run.
                QFile file(target);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                ASSERT_EQ(file.write(old), old.size());
            }
            // Set only once the old file is in place, so the level counts what is free beside it,
            // as when a user exports over an existing file.
            ASSERT_TRUE(disk.LeaveFree(freeBytes));

            const RunResult result = run(argsFor(output, output.args, target));
            const QByteArray now = ReadFileBytes(target);
            outcomes += " " + std::to_string(freeBytes / 1024) +
                        "K:" + (result.status == 0 ? "written" : "refused");
            if (result.status == 0) {
                EXPECT_TRUE(isCompleteLike(output, now, reference, target))
                    << "exit 0 with " << now.size() << " bytes of " << reference.size();
            } else {
                // A refusal must be status 1, with the old bytes intact and a message giving both
                // the file and the system's reason.
                EXPECT_EQ(result.status, 1);
                EXPECT_TRUE(now == old) << "the old file changed";
                EXPECT_NE(result.err.find(output.file), std::string::npos) << result.err;
                EXPECT_NE(result.err.find("No space left on device"), std::string::npos)
                    << result.err;
            }
            // Checked after success and refusal alike: the list must hold exactly the target, so a
            // missing target or an extra file fails.
            EXPECT_EQ(disk.Files(), QStringList{QString::fromLatin1(output.file)});
            // Without this, a program that refused at every level would pass, because the old file
            // would always be unchanged.
            if (level == pages + 16) {
                EXPECT_EQ(result.status, 0) << "with room to spare: " << result.err;
            }
        }
        // The next output has another file name, and a file left from this one would break its
        // check of the exact list.
        QFile::remove(disk.FilePath(output.file));
        std::cout << output.name << " (" << reference.size() << " bytes):" << outcomes << '\n';
    }
}

// A directory export that runs out of room stops with status 1; every file it leaves is whole.
TEST(FullDisk, DirectoryExportLeavesOnlyWholeFiles) {
    SmallDisk disk;
    if (!disk.Available())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const QString directory = disk.FilePath(QStringLiteral("mazes"));
    for (const qint64 pages : {0, 2, 8, 20, 400}) {
        SCOPED_TRACE(pages);
        // Each round starts with an empty directory, so files from a roomier or tighter round are
        // not counted. It is made again before the space is limited.
        QDir(directory).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(directory));
        ASSERT_TRUE(disk.LeaveFree(pages * SmallDisk::kPage));
        const RunResult result = run({"--size", "5", "--seed", "3", "--count", "3", "--answers",
                                      "--format", "pdf", "--export", directory.toStdString()});
        // Hidden files are listed too, so that a leftover temporary file with a leading dot is
        // caught by the loop below.
        const QStringList files = QDir(directory).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : files) {
            EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
            EXPECT_TRUE(IsCompletePdfFile(QFile::encodeName(QDir(directory).filePath(name))))
                << name.toStdString();
        }
        if (result.status == 0) {
            // Three mazes, each with an answer file, make 3 * 2 = 6. After a failure the number is
            // left open, since the export may stop anywhere.
            EXPECT_EQ(files.size(), 6);
        } else {
            EXPECT_EQ(result.status, 1);
        }
        // At 400 pages a refusal is not accepted, which keeps the test from passing when nothing
        // is ever exported.
        if (pages == 400) {
            EXPECT_EQ(result.status, 0) << result.err;
        }
    }
}

namespace {

// Runs the command line with standard output replaced by what prepare leaves on descriptor 1.
RunResult runWithStandardOutput(const std::vector<std::string>& args,
                                const std::function<void()>& prepare) {
    // Text already buffered belongs to the real output and would otherwise be written to the
    // replacement.
    std::cout.flush();
    // The copy must be taken before prepare runs, because prepare closes or replaces descriptor 1.
    // It is what restores the output afterwards.
    const int saved = ::dup(STDOUT_FILENO);
    prepare();
    std::ostringstream err;
    const int status = RunCommandLine(args, std::cout, err);
    // A failed write leaves error flags on std::cout, and later test output would be dropped until
    // they are cleared.
    std::cout.clear();
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    return {status, {}, err.str()};
}

} // namespace

TEST(StandardOutput, AFailedWriteSaysWhyWithStatus1) {
    const struct {
        const char* name;
        std::function<void()> prepare;
        const char* reason;
    } cases[] = {
        {"/dev/full",
         [] {
             // Opening /dev/full succeeds, but each write to it fails for lack of space, so the
             // error appears only when output is written.
             const int fd = ::open("/dev/full", O_WRONLY);
             ::dup2(fd, STDOUT_FILENO);
             ::close(fd);
         },
         "No space left on device"},
        {"closed descriptor", [] { ::close(STDOUT_FILENO); }, "Bad file descriptor"},
        {"reader gone",
         [] {
             int ends[2];
             // A failed ASSERT here returns from the lambda only; the test itself goes on.
             ASSERT_EQ(::pipe(ends), 0);
             ::close(ends[0]);
             ::dup2(ends[1], STDOUT_FILENO);
             ::close(ends[1]);
         },
         "Broken pipe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same failure must be reported for a maze sent to standard output with "-" and for
        // the plain help and version texts.
        for (const auto& args : std::vector<std::vector<std::string>>{
                 {"--size", "9", "--seed", "1", "--json", "-"}, {"--help"}, {"--version"}}) {
            const RunResult result = runWithStandardOutput(args, c.prepare);
            EXPECT_EQ(result.status, 1) << args.front();
            EXPECT_NE(result.err.find("cannot write to standard output"), std::string::npos)
                << result.err;
            EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
        }
    }
}

TEST(FileNames, ANameThatIsNotUtf8IsWrittenUnderExactlyThoseBytes) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // The path is kept as bytes in a std::string, so joining the names below involves no text
    // conversion.
    const std::string directory = QFile::encodeName(scratch.path()).toStdString();
    const std::string latin1 = "lat\xe9.png";
    const std::string utf8 = "lat\xc3\xa9.png"; // the same letter, spelt differently
    ASSERT_EQ(run({"--size", "2", "--seed", "5", "--export", directory + "/" + latin1}).status, 0);
    ASSERT_EQ(run({"--size", "2", "--seed", "6", "--export", directory + "/" + utf8}).status, 0);

    std::vector<std::string> names;
    // Read with readdir rather than QDir to get the raw bytes of each name, which a conversion to
    // QString could alter.
    if (DIR* dir = ::opendir(directory.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] != '.')
                names.emplace_back(entry->d_name);
        }
        ::closedir(dir);
    }
    // readdir promises no order, so both lists are sorted. Strings compare as unsigned bytes,
    // which puts the UTF-8 name (c3) before the Latin-1 one (e9).
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = {latin1, utf8};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // Qt cannot name the Latin-1 file to remove it with the folder.
    ::unlink((directory + "/" + latin1).c_str());
}

// Every output writes a file whose name is as long as the folder takes, and refuses one a
// byte longer as too long, naming the file, not the folder.
TEST(FileNames, TheLongestNameTheFolderTakesIsWrittenByEveryOutput) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const long limit = ::pathconf(QFile::encodeName(scratch.path()).constData(), _PC_NAME_MAX);
    // Also catches the -1 that pathconf returns on failure, and keeps the padding length below
    // positive, as the longest ending has 6 characters.
    ASSERT_GT(limit, 16);
    const struct {
        const char* ending;
        std::vector<std::string> args; // the file's name is added after them
    } outputs[] = {
        {".bmp", {"--export"}},
        {".png", {"--export"}},
        {".svg", {"--export"}},
        {".pdf", {"--export"}},
        {".pdf", {"--count", "2", "--answers", "--export"}},
        {".pdf", {"--poster", "a3", "--export"}},
        {".svg", {"--plotter", "--export"}},
        {".svg", {"--laser", "--export"}},
        {".stl", {"--export"}},
        {".3mf", {"--export"}},
        {".json", {"--json"}},
        {".jsonl", {"--count", "3", "--json"}},
    };
    for (const auto& output : outputs) {
        for (const long length : {limit, limit + 1}) {
            std::vector<std::string> args = {"--size", "2", "--seed", "1"};
            args.insert(args.end(), output.args.begin(), output.args.end());
            SCOPED_TRACE(output.args.front() + output.ending + " of " + std::to_string(length));
            // The ending counts towards the length: with a limit of 255, ".png" follows 251
            // letters, and 252 in the round that must fail.
            const std::string name =
                std::string(static_cast<std::size_t>(length) - std::strlen(output.ending), 'n') +
                output.ending;
            args.push_back(QFile::encodeName(scratch.path()).toStdString() + '/' + name);
            const RunResult result = run(args);
            const QStringList files = QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden);
            // At the limit there is no room to lengthen the name, so an output that made its
            // temporary file by adding to the full name would fail here.
            if (length == limit) {
                EXPECT_EQ(result.status, 0) << result.err;
                EXPECT_EQ(files, QStringList{QString::fromStdString(name)});
            } else {
                EXPECT_EQ(result.status, 1);
                EXPECT_NE(result.err.find("File name too long"), std::string::npos) << result.err;
                EXPECT_EQ(result.err.find("folder"), std::string::npos) << result.err;
                EXPECT_TRUE(files.isEmpty()) << files.join(' ').toStdString();
            }
            // Clears the folder, because each round expects to find its own file or none.
            for (const QString& file : files)
                QFile::remove(QDir(scratch.path()).filePath(file));
        }
    }
}

// A folder where no temporary file can be made is named as the reason, not the file.
TEST(FileNames, AReadOnlyFolderIsNamedAsWhatCannotBeWritten) {
    SmallDisk disk;
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // A file system mounted read-only refuses root as well, whereas permission bits do not stop
    // root. The scratch folder therefore serves only for other users.
    const QString folder = disk.Available() ? disk.Path() : scratch.path();
    const QString target = QDir(folder).filePath(QStringLiteral("old.bmp"));
    {
        // The old file has to be written before the folder is closed to writing.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    if (disk.Available())
        ASSERT_TRUE(disk.MakeReadOnly());
    else if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder and could not mount one";
    else
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    const RunResult result = run({"--size", "1", "--export", target.toStdString()});
    // Gives write permission back so that QTemporaryDir can delete its contents.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("no temporary file can be created in the folder '" +
                              folder.toStdString() + "'"),
              std::string::npos)
        << result.err;
    // The refused run must leave the existing file's content untouched.
    EXPECT_EQ(ReadFileBytes(target), QByteArray("old"));
}
