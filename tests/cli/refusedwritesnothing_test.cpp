#include "files.h"
#include "quoted.h"
#include "runcommandline.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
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

// A command line that is refused writes nothing anywhere, and says so in one line: the files
// that --json and --export name keep their bytes, no file appears beside them or in the
// directory named, and nothing reaches standard output, whichever check refuses it, the
// output's own checks included. Every case runs with --json FILE and with --json - beside it,
// but for those where --json is part of what is refused.
TEST(CommandLine, ARefusedCommandLineLeavesEveryFileAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pictures")));
    WriteFileBytes(dir.filePath("j.json"), R"({"old":true})"
                                           "\n");
    WriteFileBytes(dir.filePath("p.pdf"), "%PDF-old\n");
    WriteFileBytes(dir.filePath("p.svg"), "<svg old/>\n");
    WriteFileBytes(dir.filePath("p.png"), "old png\n");
    WriteFileBytes(dir.filePath("m.stl"), "old stl\n");
    WriteFileBytes(dir.filePath("m.3mf"), "old 3mf\n");
    WriteFileBytes(dir.filePath("pictures/keep.txt"), "kept\n");
    WriteFileBytes(dir.filePath("p.gcode"), "; old G-code\n");
    WriteFileBytes(dir.filePath("p.dxf"), "old dxf\n");
    WriteFileBytes(dir.filePath("bad.machine"), "# a plotter\ndown = M3 S30\nfeed = 1000\n");
    const std::map<std::string, std::string> before = filesUnder(dir.path());
    ASSERT_EQ(before.size(), 10u);

    const std::string json = dir.filePath("j.json").toStdString();
    const std::string pdf = dir.filePath("p.pdf").toStdString();
    const std::string svg = dir.filePath("p.svg").toStdString();
    const std::string png = dir.filePath("p.png").toStdString();
    const std::string stl = dir.filePath("m.stl").toStdString();
    const std::string threeMf = dir.filePath("m.3mf").toStdString();
    const std::string gcode = dir.filePath("p.gcode").toStdString();
    const std::string dxf = dir.filePath("p.dxf").toStdString();
    const std::string folder = dir.filePath("pictures").toStdString();
    const std::string badMachine = dir.filePath("bad.machine").toStdString();
    const std::string missing = dir.filePath("none").toStdString();
    const std::vector<std::string> maze = {"--rings", "50", "--seed", "1"};
    const auto with = [&maze](std::vector<std::string> more) {
        std::vector<std::string> args = maze;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    const auto bothWays = true;
    const auto alone = false; // --json is itself refused with this output, or part of the case

    const struct {
        std::vector<std::string> args;
        int status;
        std::string says;
        bool json = bothWays;
        const char* sourceDate = nullptr; // SOURCE_DATE_EPOCH for the case
    } cases[] = {
        // The parts of the command line, one at a time.
        {with({"--export", pdf, "--hue"}), ExitUsage, "unknown option '--hue'"},
        {with({"--export", pdf, "extra"}), ExitUsage, "unexpected argument 'extra'"},
        {with({"--export", pdf, "--solution=yes"}), ExitUsage, "takes no value"},
        {with({"--export", pdf, "--page"}), ExitUsage, "option '--page' needs a value"},
        {{"--size", "10", "--export", pdf}, ExitUsage, "invalid size '10'"},
        {{"--rings", "0", "--export", pdf}, ExitUsage, "invalid rings '0'"},
        {with({"--export", png, "--pixels", "8"}), ExitUsage, "invalid pixels '8'"},
        {{"--rings", "5", "--seed", "-1", "--export", pdf}, ExitUsage, "invalid seed '-1'"},
        {with({"--export", pdf, "--count", "0"}), ExitUsage, "invalid count '0'", alone},
        {with({"--export", pdf, "--count", "501"}), ExitUsage, "from 1 to 500", alone},
        {with({"--count", "1000001", "--json", json}), ExitUsage, "from 1 to 1000000", alone},
        {with({"--count", "1000001", "--json", "-"}), ExitUsage, "from 1 to 1000000", alone},
        {{"--rings", "5", "--export", pdf, "--json="},
         ExitUsage,
         "--json needs a file name",
         alone},
        {with({"--export="}), ExitUsage, "--export needs a file or directory name"},
        {with({"--export", pdf, "--page", "a6"}), ExitUsage, "invalid page 'a6'"},
        {with({"--export", folder, "--format", "gif"}), ExitUsage, "invalid format 'gif'"},
        {with({"--export", pdf, "--ink", "red"}), ExitUsage, "invalid ink 'red'"},
        {with({"--export", pdf, "--line", "bold"}), ExitUsage, "invalid line weight 'bold'"},
        {with({"--export", png, "--colour", "red"}), ExitUsage, "invalid colour 'red'"},
        {with({"--export", png, "--colour", "distance", "--palette", "jet"}), ExitUsage,
         "invalid palette 'jet'"},
        {with({"--export", pdf, "--count", "2", "--per-page", "3"}), ExitUsage,
         "invalid per-page '3'", alone},
        {with({"--export", pdf, "--poster", "b9"}), ExitUsage, "invalid poster size 'b9'"},
        {with({"--export", pdf, "--poster", "a2", "--overlap", "31"}), ExitUsage,
         "invalid overlap '31'"},
        {with({"--export", svg, "--style", "maze"}), ExitUsage, "invalid style 'maze'"},
        {with({"--export", svg, "--braid", "101"}), ExitUsage, "invalid braid '101'"},
        {with({"--export", svg, "--route", "sideways"}), ExitUsage,
         "invalid route 'sideways': give out, in or across"},
        {with({"--export", svg, "--exit", "middle"}), ExitUsage,
         "invalid exit 'middle': give top or farthest"},
        {with({"--export", svg, "--entrances", "0"}), ExitUsage, "invalid entrances '0'"},
        {with({"--export", svg, "--entrances", "5"}), ExitUsage, "invalid entrances '5'"},
        {with({"--export", svg, "--route", "across", "--entrances", "1"}), ExitUsage,
         "--entrances is for the routes out and in"},
        {{"--rings", "2", "--entrances", "2", "--export", png},
         ExitUsage,
         "--entrances 2 needs at least 3 rings of cells"},
        {with({"--export", svg, "--laser", "burn"}), ExitUsage, "unexpected argument 'burn'"},
        {with({"--export", svg, "--laser", "--margin", "0"}), ExitUsage, "invalid margin '0'"},
        {with({"--export", stl, "--diameter", "19"}), ExitUsage, "invalid diameter '19'"},
        {with({"--export", stl, "--base", "0.3"}), ExitUsage, "invalid base '0.3'"},
        {with({"--export", stl, "--wall-height", "51"}), ExitUsage, "invalid wall height '51'"},
        {with({"--export", gcode, "--machine", "lathe"}), ExitUsage,
         "invalid machine 'lathe': give pen-servo, pen-z or laser"},
        {with({"--export", gcode, "--machine-file="}), ExitUsage, "--machine-file needs a file"},
        // Options that do not go together.
        {{"--seed", "1", "--export", pdf}, ExitUsage, "no maze size"},
        {with({"--size", "3", "--export", pdf}), ExitUsage, "--size and --rings both"},
        {with({"--count", "2", "--answers", "--json", json}), ExitUsage,
         "--answers adds the solutions of several mazes", alone},
        {with({"--format", "png", "--json", "-"}), ExitUsage, "--format gives the format", alone},
        {with({"--count", "2", "--export", pdf}), ExitUsage, "--json writes one maze"},
        {with({"--export", folder}), ExitUsage, "--json writes one maze"},
        {with({"--pixels", "100", "--json", json}), ExitUsage, "--pixels sets the size", alone},
        {with({"--ink", "black", "--json", "-"}), ExitUsage, "--ink and --line are for pictures",
         alone},
        {with({"--colour", "distance", "--json", json}), ExitUsage,
         "--colour and --palette are for pictures", alone},
        {with({"--export", png, "--palette", "magma"}), ExitUsage, "--palette picks the colours"},
        {with({"--export", pdf, "--title", "Maths"}), ExitUsage, "lay out the pages of"},
        {with({"--plotter", "--json", json}), ExitUsage, "give --export FILE.svg", alone},
        {with({"--laser", "--json", "-"}), ExitUsage, "give --export FILE.svg", alone},
        {with({"--poster", "a2", "--json", json}), ExitUsage, "give --export FILE.pdf", alone},
        {with({"--export", svg, "--plotter", "--laser"}), ExitUsage, "two kinds of output"},
        {with({"--export", gcode, "--plotter", "--laser"}), ExitUsage, "two kinds of output"},
        {with({"--export", dxf, "--poster", "a2"}), ExitUsage,
         "--poster writes PDF posters as .pdf files, not '"},
        {with({"--export", png, "--plotter"}), ExitUsage,
         "--plotter writes plotter drawings as .svg files, plotter G-code files as .gcode files "
         "and plotter DXF drawings as .dxf files, not '"},
        {with({"--export", svg, "--machine", "laser"}), ExitUsage,
         "--machine and --machine-file set the machine of plotter G-code files and laser G-code "
         "files, not of '"},
        {with({"--export", dxf, "--laser", "--machine-file", badMachine}), ExitUsage,
         "not of the laser DXF drawing '"},
        {with({"--export", gcode, "--margin", "5"}), ExitUsage, "not round the plotter G-code '"},
        {with({"--export", gcode, "--ink", "black"}), ExitUsage,
         "--ink and --line set the pens of pictures, PDF files, laser files, plotter drawings and "
         "models, not of the plotter G-code '"},
        {with({"--export", dxf, "--plotter", "--colour", "distance"}), ExitUsage,
         "not the plotter DXF drawing '"},
        {with({"--export", gcode, "--laser", "--pixels", "100"}), ExitUsage,
         "not of the laser G-code '"},
        {with({"--export", dxf, "--laser", "--base", "2"}), ExitUsage,
         "not the laser DXF drawing '"},
        {with({"--export", pdf, "--poster", "a2", "--plotter"}), ExitUsage, "two kinds of output"},
        {with({"--export", svg, "--plotter", "--count", "2"}), ExitUsage,
         "not into the plotter drawing", alone},
        {with({"--export", svg, "--laser", "--answers"}), ExitUsage, "not to the laser drawing",
         alone},
        {with({"--export", pdf, "--poster", "a2", "--count", "2"}), ExitUsage,
         "not into the PDF poster", alone},
        {with({"--export", pdf, "--overlap", "5"}), ExitUsage, "give --poster with it"},
        {with({"--export", svg, "--margin", "5"}), ExitUsage, "give --laser with it"},
        {with({"--export", svg, "--plotter", "--margin", "5"}), ExitUsage, "give --laser with it"},
        {with({"--export", png, "--diameter", "150"}), ExitUsage,
         "--diameter sizes laser drawings, laser G-code files, laser DXF drawings and 3D models"},
        {with({"--export", svg, "--plotter", "--diameter", "150"}), ExitUsage,
         "--diameter sizes laser drawings, laser G-code files, laser DXF drawings and 3D models"},
        {with({"--export", png, "--narrowest", "1"}), ExitUsage, "give --laser with it"},
        {with({"--export", svg, "--laser", "--base", "2"}), ExitUsage, "shape 3D models"},
        {with({"--export", stl, "--solution"}), ExitUsage, "--solution draws the solution"},
        {with({"--export", threeMf, "--page", "a3"}), ExitUsage,
         "--page sets the paper of PDF pages, worksheets and posters, and plotter and laser files, "
         "not of '"},
        {with({"--export", stl, "--pixels", "100"}), ExitUsage, "--pixels sets the size"},
        {with({"--export", threeMf, "--overlap", "5"}), ExitUsage, "give --poster with it"},
        {with({"--export", stl, "--count", "2"}), ExitUsage, "several mazes go into", alone},
        {{"--rings", "5", "--count", "2", "--solution", "--export", pdf},
         ExitUsage,
         "for several mazes give --answers",
         alone},
        // What --export names against the other options: a directory...
        {with({"--export", folder, "--poster", "a2"}), ExitUsage, "not files in a directory"},
        {with({"--export", folder, "--plotter"}), ExitUsage, "not files in a directory"},
        {with({"--export", folder, "--laser"}), ExitUsage, "not files in a directory"},
        {{"--rings", "5", "--count", "2", "--solution", "--export", folder},
         ExitUsage,
         "for several mazes give --answers",
         alone},
        {{"--rings", "5", "--count", "2", "--page", "a4", "--export", folder},
         ExitUsage,
         "not of the BMP pictures in the directory",
         alone},
        {{"--rings", "5", "--count", "2", "--format", "svg", "--pixels", "100", "--export", folder},
         ExitUsage,
         "not of the SVG pictures in the directory",
         alone},
        {{"--rings", "5", "--count", "2", "--format", "pdf", "--pixels", "100", "--export", folder},
         ExitUsage,
         "not of the PDF pages in the directory",
         alone},
        {{"--rings", "5", "--count", "2", "--per-page", "2", "--export", folder},
         ExitUsage,
         "lay out the pages of PDF worksheets",
         alone},
        {{"--rings", "5", "--count", "2", "--diameter", "200", "--export", folder},
         ExitUsage,
         "--diameter sizes",
         alone},
        // ... or a file.
        {with({"--export", pdf + "/"}), ExitFailure, "Not a directory"},
        {with({"--export", folder + "/new/"}), ExitFailure, "No such file or directory"},
        {with({"--export", pdf, "--format", "png"}), ExitUsage, "--format gives the format"},
        {with({"--export", dir.filePath("p.tiff").toStdString()}), ExitUsage,
         "cannot tell the picture format"},
        {with({"--export", png, "--animate", "carve"}), ExitUsage,
         "--animate shows the carving or the solving in GIF animations and WebP animations, "
         "not in '"},
        {with({"--export", pdf, "--animate", "both"}), ExitUsage, "--animate shows"},
        {with({"--export", dir.filePath("a.gif").toStdString(), "--animate", "grow"}), ExitUsage,
         "invalid animation 'grow': give carve, solve or both"},
        {{"--rings", "5", "--count", "2", "--export", png},
         ExitUsage,
         "several mazes go into a PDF file",
         alone},
        {with({"--export", svg, "--poster", "a2"}), ExitUsage, "--poster writes PDF posters"},
        {with({"--export", pdf, "--plotter"}), ExitUsage, "--plotter writes plotter drawings"},
        {with({"--export", png, "--laser"}), ExitUsage, "--laser writes laser drawings"},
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
        {with({"--export", pdf, "--poster", "a4", "--page", "a4"}), ExitUsage, "fits on one sheet",
         bothWays, "yesterday"},
        // The model's fineness, which needs the maze too.
        {{"--rings", "30", "--seed", "4", "--diameter", "120", "--export", stl},
         ExitUsage,
         "(--diameter 171)"},
        {{"--rings", "30", "--seed", "4", "--diameter", "120", "--colour", "distance", "--export",
          threeMf},
         ExitUsage,
         "(--diameter 171)"},
        {{"--rings", "300", "--seed", "4", "--diameter", "60", "--export", threeMf},
         ExitUsage,
         "no model up to 1000 mm across"},
        {{"--rings", "1000", "--seed", "4", "--export", stl},
         ExitUsage,
         "no model up to 1000 mm across"},
        // The laser's fit on its bed and its fineness.
        {{"--rings", "5", "--seed", "1", "--laser", "--page", "100x100mm", "--margin", "60",
          "--export", svg},
         ExitUsage,
         "give --margin 38.7 or less"},
        {{"--rings", "30", "--seed", "1", "--laser", "outline", "--page", "50x50mm", "--export",
          svg},
         ExitUsage,
         "give a bed of at least"},
        {{"--rings", "30", "--seed", "1", "--laser", "--page", "a4", "--diameter", "20", "--export",
          svg},
         ExitUsage,
         "less than 0.50 mm"},
        // The laser's fit, for G-code and DXF alike.
        {{"--rings", "30", "--seed", "1", "--laser", "outline", "--page", "50x50mm", "--export",
          gcode},
         ExitUsage,
         "give a bed of at least"},
        {{"--rings", "30", "--seed", "1", "--page", "a4", "--diameter", "20", "--export", dxf},
         ExitUsage,
         "less than 0.50 mm"},
        // The machine file, read before anything is written.
        {with({"--export", gcode, "--machine-file", missing + "/m.machine"}), ExitUsage,
         "cannot read machine file '"},
        {with({"--export", gcode, "--machine-file", badMachine}), ExitUsage,
         "machine file '" + badMachine + "', line 3: unknown setting 'feed': give start, end, up"},
        // Files that cannot be written, looked at before anything is.
        {with({"--export", missing + "/p.gcode"}), ExitFailure, "cannot write"},
        {with({"--export", missing + "/p.png"}), ExitFailure, "cannot write"},
        {with({"--export", png, "--json", missing + "/j.json"}), ExitFailure, "cannot write",
         alone},
        {with({"--export", missing + "/p.pdf", "--poster", "a1"}), ExitFailure, "cannot write"},
        {with({"--export", missing + "/m.stl", "--diameter", "400"}), ExitFailure, "cannot write"},
        {{"--rings", "5", "--count", "3", "--export", missing + "/w.pdf"},
         ExitFailure,
         "cannot write",
         alone},
        {{"--rings", "5", "--count", "3", "--json", missing + "/w.jsonl"},
         ExitFailure,
         "cannot write",
         alone},
    };
    const auto restore = [&] {
        for (const auto& [name, bytes] : filesUnder(dir.path())) {
            if (!before.count(name))
                QFile::remove(dir.filePath(QString::fromStdString(name)));
        }
        for (const auto& [name, bytes] : before)
            WriteFileBytes(dir.filePath(QString::fromStdString(name)),
                           QByteArray::fromStdString(bytes));
    };
    for (const auto& c : cases) {
        std::vector<std::vector<std::string>> runs = {c.args};
        if (c.json) {
            runs = {c.args, c.args};
            runs[0].insert(runs[0].begin(), {"--json", json});
            runs[1].insert(runs[1].begin(), {"--json", "-"});
        }
        if (c.sourceDate)
            qputenv("SOURCE_DATE_EPOCH", c.sourceDate);
        for (const auto& args : runs) {
            const RunResult r = run(args);
            EXPECT_EQ(r.status, c.status) << joined(args);
            EXPECT_NE(r.err.find(c.says), std::string::npos) << joined(args) << "\n" << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << joined(args) << r.err;
            EXPECT_TRUE(r.out.empty()) << joined(args) << "\n" << r.out.substr(0, 200);
            EXPECT_EQ(filesUnder(dir.path()), before) << joined(args);
            if (filesUnder(dir.path()) != before)
                restore();
        }
        if (c.sourceDate)
            qunsetenv("SOURCE_DATE_EPOCH");
    }
}

// A write that fails once others have been made says which were made: the JSON beside, and
// the files of a directory before the one that failed.
TEST(CommandLine, AFailedWriteSaysWhatWasWrittenBefore) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    // The third maze's file cannot be written: a directory has its name.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/gyrelith-1-3.bmp")));
    const RunResult r =
        run({"--size", "1", "--seed", "1", "--count", "3", "--export", folder.toStdString()});
    EXPECT_EQ(r.status, ExitFailure);
    EXPECT_NE(r.err.find("gyrelith-1-3.bmp': Is a directory (already written: 2 files in '"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.back(), '\n');

    // A picture that goes to a full device, after the JSON.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    const QString full = dir.filePath(QStringLiteral("full.png"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), full));
    const std::string json = dir.filePath(QStringLiteral("j.json")).toStdString();
    const RunResult both =
        run({"--size", "1", "--seed", "3", "--json", json, "--export", full.toStdString()});
    EXPECT_EQ(both.status, ExitFailure);
    EXPECT_NE(both.err.find("(already written: " + Quoted(json) + ")"), std::string::npos)
        << both.err;
}
