#include "files.h"
#include "quoted.h"
#include "runcommandline.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// Every file under folder, by its path relative to folder, with its bytes.
std::map<std::string, std::string> filesUnder(const QString& folder) {
    std::map<std::string, std::string> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files[QDir(folder).relativeFilePath(path).toStdString()] =
            file.open(QIODevice::ReadOnly) ? file.readAll().left(80).toStdString() : "(unreadable)";
    }
    return files;
}

std::string joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& a : args)
        text += Quoted(a) + ' ';
    return text;
}

} // namespace

// A command line that is refused writes nothing anywhere: the files that --json and --export
// name keep their bytes, no file appears beside them or in the directory named, and nothing
// reaches standard output, whichever check refuses it, the poster's plan included.
TEST(CommandLine, ARefusedCommandLineLeavesEveryFileAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pictures")));
    WriteFileBytes(dir.filePath("j.json"), R"({"old":true})"
                                           "\n");
    WriteFileBytes(dir.filePath("p.pdf"), "%PDF-old\n");
    WriteFileBytes(dir.filePath("p.svg"), "<svg old/>\n");
    WriteFileBytes(dir.filePath("p.png"), "old png\n");
    WriteFileBytes(dir.filePath("pictures/keep.txt"), "kept\n");
    const std::map<std::string, std::string> before = filesUnder(dir.path());
    ASSERT_EQ(before.size(), 5u);

    const std::string json = dir.filePath("j.json").toStdString();
    const std::string pdf = dir.filePath("p.pdf").toStdString();
    const std::string svg = dir.filePath("p.svg").toStdString();
    const std::string png = dir.filePath("p.png").toStdString();
    const std::string folder = dir.filePath("pictures").toStdString();
    const std::vector<std::string> maze = {"--rings", "50", "--seed", "1", "--json", json};
    const auto with = [&maze](std::vector<std::string> more) {
        std::vector<std::string> args = maze;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };

    const struct {
        std::vector<std::string> args;
        int status;
        std::string says;
    } cases[] = {
        // The parts of the command line, one at a time.
        {with({"--export", pdf, "--hue"}), ExitUsage, "unknown option '--hue'"},
        {with({"--export", pdf, "extra"}), ExitUsage, "unexpected argument 'extra'"},
        {with({"--export", pdf, "--solution=yes"}), ExitUsage, "takes no value"},
        {with({"--export", pdf, "--page"}), ExitUsage, "option '--page' needs a value"},
        {{"--size", "10", "--json", json, "--export", pdf}, ExitUsage, "invalid size '10'"},
        {{"--rings", "0", "--json", json, "--export", pdf}, ExitUsage, "invalid rings '0'"},
        {with({"--export", png, "--pixels", "8"}), ExitUsage, "invalid pixels '8'"},
        {{"--rings", "5", "--seed", "-1", "--json", json, "--export", pdf},
         ExitUsage,
         "invalid seed '-1'"},
        {with({"--export", pdf, "--count", "0"}), ExitUsage, "invalid count '0'"},
        {{"--rings", "5", "--export", pdf, "--json="}, ExitUsage, "--json needs a file name"},
        {with({"--export="}), ExitUsage, "--export needs a file or directory name"},
        {with({"--export", pdf, "--page", "a5"}), ExitUsage, "invalid page 'a5'"},
        {with({"--export", folder, "--format", "gif"}), ExitUsage, "invalid format 'gif'"},
        {with({"--export", pdf, "--ink", "red"}), ExitUsage, "invalid ink 'red'"},
        {with({"--export", pdf, "--line", "bold"}), ExitUsage, "invalid line weight 'bold'"},
        {with({"--export", pdf, "--count", "2", "--per-page", "3"}), ExitUsage,
         "invalid per-page '3'"},
        {with({"--export", pdf, "--poster", "b9"}), ExitUsage, "invalid poster size 'b9'"},
        {with({"--export", pdf, "--poster", "a2", "--overlap", "31"}), ExitUsage,
         "invalid overlap '31'"},
        // Options that do not go together.
        {{"--seed", "1", "--json", json, "--export", pdf}, ExitUsage, "no maze size"},
        {with({"--size", "3", "--export", pdf}), ExitUsage, "--size and --rings both"},
        {with({"--count", "2", "--answers"}), ExitUsage,
         "--count, --answers and --format need --export"},
        {with({"--format", "png"}), ExitUsage, "--count, --answers and --format need --export"},
        {with({"--count", "2", "--export", pdf}), ExitUsage, "--json writes one maze"},
        {with({"--pixels", "100"}), ExitUsage, "--pixels is for pictures"},
        {with({"--ink", "black"}), ExitUsage, "--ink and --line are for pictures"},
        {with({"--export", pdf, "--title", "Maths"}), ExitUsage, "lay out a worksheet"},
        {with({"--plotter"}), ExitUsage, "--plotter draws one maze"},
        {with({"--poster", "a2"}), ExitUsage, "--poster prints one maze"},
        {with({"--export", pdf, "--poster", "a2", "--plotter"}), ExitUsage,
         "--poster prints one maze"},
        {with({"--export", pdf, "--overlap", "5"}), ExitUsage, "--overlap is for posters"},
        {{"--rings", "5", "--count", "2", "--solution", "--export", pdf},
         ExitUsage,
         "with --count give --answers"},
        // What --export names against the other options: a directory...
        {with({"--export", folder, "--poster", "a2"}), ExitUsage, "not files in a directory"},
        {with({"--export", folder, "--plotter"}), ExitUsage, "not files in a directory"},
        {with({"--export", folder, "--solution"}), ExitUsage, "for a directory use --answers"},
        {{"--rings", "5", "--count", "2", "--page", "a4", "--export", folder},
         ExitUsage,
         "give --format pdf with it"},
        {{"--rings", "5", "--count", "2", "--format", "svg", "--pixels", "100", "--export", folder},
         ExitUsage,
         "not of SVG files"},
        {{"--rings", "5", "--count", "2", "--format", "pdf", "--pixels", "100", "--export", folder},
         ExitUsage,
         "not of PDF files"},
        {{"--rings", "5", "--count", "2", "--per-page", "2", "--export", folder},
         ExitUsage,
         "not files in a directory"},
        // ... or a file.
        {with({"--export", pdf + "/"}), ExitFailure, "Not a directory"},
        {with({"--export", folder + "/new/"}), ExitFailure, "No such file or directory"},
        {{"--rings", "5", "--export", pdf, "--format", "png"},
         ExitUsage,
         "--format is for a directory"},
        {with({"--export", dir.filePath("p.gif").toStdString()}), ExitUsage,
         "cannot tell the picture format"},
        {{"--rings", "5", "--count", "2", "--export", png},
         ExitUsage,
         "several mazes go into a PDF file"},
        {with({"--export", svg, "--poster", "a2"}), ExitUsage, "--poster prints a PDF of sheets"},
        {with({"--export", pdf, "--plotter"}), ExitUsage, "--plotter draws an SVG file"},
        {with({"--export", png, "--page", "a4"}), ExitUsage, "--page sets the paper of PDF"},
        {with({"--export", svg, "--pixels", "100"}), ExitUsage, "--pixels sets the size"},
        // The poster's plan, which needs the maze.
        {with({"--export", pdf, "--poster", "a4", "--page", "a4"}), ExitUsage,
         "a poster of 210 x 297 mm fits on one sheet of 210 x 297 mm"},
        {with({"--export", pdf, "--poster", "5000x5000mm", "--page", "a4"}), ExitUsage,
         "sheets of 210 x 297 mm, more than 100"},
        {with({"--export", pdf, "--poster", "5000x50mm", "--page", "a4"}), ExitUsage,
         "the maze of a poster of 5000 x 50 mm fits on one sheet"},
        {with({"--export", pdf, "--poster", "a2", "--page", "50x50mm", "--overlap", "30"}),
         ExitUsage, "sheets of 50 x 50 mm are too small for a 30 mm overlap"},
        {{"--rings", "50", "--seed", "1", "--json", "-", "--export", pdf, "--poster", "a4",
          "--page", "a4"},
         ExitUsage,
         "fits on one sheet"},
    };
    for (const auto& c : cases) {
        const RunResult r = run(c.args);
        EXPECT_EQ(r.status, c.status) << joined(c.args);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << joined(c.args) << "\n" << r.err;
        EXPECT_TRUE(r.out.empty()) << joined(c.args) << "\n" << r.out.substr(0, 200);
        EXPECT_EQ(filesUnder(dir.path()), before) << joined(c.args);
        // Put things back for the next case, should this one have written anything.
        if (filesUnder(dir.path()) != before) {
            for (const auto& [name, bytes] : filesUnder(dir.path())) {
                if (!before.count(name))
                    QFile::remove(dir.filePath(QString::fromStdString(name)));
            }
            for (const auto& [name, bytes] : before)
                WriteFileBytes(dir.filePath(QString::fromStdString(name)),
                               QByteArray::fromStdString(bytes));
        }
    }
}
