/*
 * Runs whole command lines through run() and checks the three things a caller sees: the exit
 * status, the text on each output stream and the files left behind. A wrong command line must end
 * in ExitUsage, a path that cannot be written in ExitFailure, and finished work in ExitOk. Most
 * tests walk a table of cases and name the case in the failure message, so one broken row can be
 * told from the others. Tests that touch files use a temporary directory of their own, which goes
 * away with the test. One test calls WithoutWindowSystemOptions directly, without a run.
 */
#include "gyrelith_version.h"
#include "runcommandline.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

// Every refusal of a wrong command line: exit status 2, one line on standard error that says
// what is wrong, nothing on standard output and no file.
TEST(CommandLine, RefusesBadInputWithOneLineThatSaysWhyAndNoFile) {
    // All cases share this directory, and the check at the loop's end needs it empty. A case that
    // wrongly writes a file therefore makes the cases after it fail as well: look at the first
    // failure.
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string json = folder + "/maze.json";
    const std::string sheet = folder + "/sheet.pdf";
    // The tails shared by several messages are spelled once. A row puts its own start before them,
    // so "invalid size '0': " and this text make the full reason expected for --size 0.
    const std::string wholeSize = "give a whole number from 1 to 9";
    const std::string wholeCount = "give a whole number from 1 to 500";
    const std::string noMaze = "nothing to write: give --export FILE or --json FILE";
    // Expected when any of these three options meets a single maze, even though the export file is
    // a PDF.
    const std::string layout =
        "--per-page, --title and --no-name-line lay out the pages of PDF worksheets";
    // says is a piece of the expected message, searched for anywhere in it. A row may give only
    // the start, as "invalid seed '-1'" does, or a middle part when a path comes before it.
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--size", "0", "--json", json}, "invalid size '0': " + wholeSize},
        {{"--size", "10", "--json", json}, "invalid size '10': " + wholeSize},
        {{"--size", "five", "--json", json}, "invalid size 'five': " + wholeSize},
        {{"--size", "-3", "--json", json}, "invalid size '-3': " + wholeSize},
        {{"--size", "", "--json", json}, "invalid size '': " + wholeSize},
        {{"--size=3x", "--json", json}, "invalid size '3x': " + wholeSize},
        {{"--size", "3", "--seed", "4294967296", "--json", json},
         "invalid seed '4294967296': give a whole number from 0 to 4294967295"},
        {{"--size", "3", "--seed", "-1", "--json", json}, "invalid seed '-1'"},
        {{"--size", "3", "--seed", "12ab", "--json", json}, "invalid seed '12ab'"},
        {{"--size", "3", "--json", json, "--hue"}, "unknown option '--hue'"},
        {{"--size", "3", "--json"}, "option '--json' needs a value"},
        {{"--size", "3", "--json", json, "--seed"}, "option '--seed' needs a value"},
        {{"--size", "3", "--json="}, "--json needs a file name, or - for standard output"},
        {{"--json", json}, "no maze size: give --size N"},
        {{"--count", "2", "--export", sheet}, "no maze size: give --size N"},
        {{"--size", "3"}, noMaze},
        {{"--size", "3", "--solution"}, noMaze},
        {{"--size", "3", "--count", "2"}, noMaze},
        {{"--help=yes"}, "option '--help' takes no value"},
        {{"--size", "3", "--json", json, "extra"}, "unexpected argument 'extra'"},
        {{"--size", "3", "--export", folder + "/maze.tiff"}, "cannot tell the picture format of"},
        {{"--size", "3", "--export", folder + "/maze"}, "cannot tell the picture format of"},
        {{"--size", "3", "--export", folder + "/maze.bmp", "--format", "png"},
         "--format gives the format of the files of directories of pictures, not of '"},
        {{"--size", "3", "--export", folder + "/maze.bmp", "--page", "a6"}, "invalid page 'a6'"},
        {{"--size", "3", "--export="}, "--export needs a file or directory name"},
        {{"--size", "3", "--count", "0", "--export", sheet}, "invalid count '0': " + wholeCount},
        {{"--size", "3", "--count", "501", "--export", sheet},
         "invalid count '501': " + wholeCount},
        {{"--size", "3", "--count", "-1", "--export", sheet}, "invalid count '-1': " + wholeCount},
        {{"--size", "3", "--count", "ten", "--export", sheet}, "invalid count 'ten'"},
        {{"--size", "3", "--count", "", "--export", sheet}, "invalid count ''"},
        {{"--size", "3", "--count", "99999999999999999999", "--export", sheet},
         "invalid count '99999999999999999999'"},
        {{"--size", "0", "--count", "2", "--export", sheet}, "invalid size '0'"},
        {{"--size", "10", "--count", "2", "--export", sheet}, "invalid size '10'"},
        {{"--size", "3", "--count", "2", "--export", folder + "/sheet.png"},
         "several mazes go into a PDF file or a directory"},
        {{"--size", "3", "--count", "2", "--solution", "--export", sheet},
         "not in the PDF worksheet '" + sheet + "'; for several mazes give --answers"},
        {{"--size", "3", "--count", "2", "--json", "-", "--export", sheet},
         "--json writes one maze"},
        {{"--size", "3", "--solution", "--export", folder}, "; for several mazes give --answers"},
        {{"--size", "3", "--count", "2", "--format", "gif", "--export", folder},
         "invalid format 'gif': give bmp, png, svg or pdf"},
        {{"--size", "3", "--count", "2", "--ink", "red", "--export", sheet},
         "invalid ink 'red': give colour or black"},
        {{"--size", "3", "--count", "2", "--line", "bold", "--export", sheet},
         "invalid line weight 'bold': give thin, normal or thick"},
        {{"--size", "3", "--ink", "black", "--json", folder + "/m.json"},
         "--ink and --line are for pictures"},
        {{"--size", "3", "--count", "2", "--per-page", "3", "--export", sheet},
         "invalid per-page '3': give 1, 2, 4 or 6"},
        {{"--size", "3", "--count", "2", "--per-page", "0", "--export", sheet},
         "invalid per-page '0'"},
        {{"--size", "3", "--count", "2", "--per-page", "44", "--export", sheet},
         "invalid per-page '44'"},
        {{"--size", "3", "--per-page", "2", "--export", sheet}, layout},
        {{"--size", "3", "--title", "Maths", "--export", sheet}, layout},
        {{"--size", "3", "--no-name-line", "--export", sheet}, layout},
        {{"--size", "3", "--count", "2", "--title", "Maths", "--export", folder},
         "not of the BMP pictures in the directory"},
    };
    for (const auto& c : cases) {
        const RunResult r = run(c.args);
        // The arguments in one string, only to tell in a failure message which row went wrong.
        std::string joined;
        for (const auto& a : c.args)
            joined += a + ' ';
        EXPECT_EQ(r.status, ExitUsage) << joined;
        // rfind with position 0 can only match at the very start, so this tests for the prefix and
        // not for the name somewhere in the text.
        EXPECT_EQ(r.err.rfind("gyrelith: ", 0), 0u) << joined;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << joined << "\n" << r.err;
        // Exactly one line break: a usage text printed after the reason, or a second complaint
        // about the same arguments, would fail here.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << joined;
        EXPECT_TRUE(r.out.empty()) << joined;
        // A new QDir reads the directory again for each case, so a file made by this very run is
        // seen.
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << joined;
    }
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
    const RunResult version = run({"--version"});
    EXPECT_EQ(version.status, ExitOk);
    // The version is joined to its neighbours by the compiler, which works only while
    // GYRELITH_VERSION is a string literal.
    EXPECT_EQ(version.out, "Gyrelith " GYRELITH_VERSION "\n");
    const RunResult help = run({"--help"});
    EXPECT_EQ(help.status, ExitOk);
    EXPECT_NE(help.out.find("--seed S"), std::string::npos);
    // Every limit in braces was filled in.
    EXPECT_EQ(help.out.find_first_of("{}"), std::string::npos) << help.out;
    EXPECT_TRUE(help.err.empty());
    // No arguments at all must print exactly the same help.
    EXPECT_EQ(run({}).out, help.out);
}

TEST(CommandLine, UnwritablePathFailsWithTheReasonAndLeavesNothing) {
    QTemporaryDir dir;
    // The directory "missing" is never created, so opening the file has to fail. The program must
    // not create it either, as the empty directory below shows.
    const std::string file = dir.filePath("missing/maze.json").toStdString();
    const RunResult r = run({"--size", "2", "--json", file});
    // The options themselves are right and only the writing fails, hence ExitFailure and not
    // ExitUsage.
    EXPECT_EQ(r.status, ExitFailure);
    EXPECT_NE(r.err.find(file), std::string::npos);
    // The system's own wording for a missing path has to reach the user, next to the file name.
    EXPECT_NE(r.err.find("No such file or directory"), std::string::npos) << r.err;
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // Here the target exists but is a directory, which cannot be opened as a file to write.
    const RunResult intoDir = run({"--size", "2", "--json", dir.path().toStdString()});
    EXPECT_EQ(intoDir.status, ExitFailure);
}

TEST(CommandLine, WritesTheSeededMazeAsJson) {
    QTemporaryDir dir;
    const QString path = dir.filePath("maze.json");
    // A long old file stands where the maze will go. If the new JSON only overwrote its beginning,
    // the x characters left behind it would make the parse below fail.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(500000, 'x'));
    old.close();

    // This is the largest seed accepted, given in the --name=value form. The run to standard
    // output further down gives the same values as separate arguments.
    ASSERT_EQ(run({"--size=4", "--seed=4294967295", "--json", path.toStdString()}).status, ExitOk);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(json["size"].toInt(), 4);
    // Read as a double because 4294967295 does not fit an int: toInt would give its default, 0.
    EXPECT_EQ(json["seed"].toDouble(), 4294967295.0);
    EXPECT_EQ(json["units"].toInt(), 128);
    EXPECT_EQ(json["rings"].toInt(), 13);
    EXPECT_EQ(json["spans"].toArray().size(), 13);
    EXPECT_EQ(json["carveTarget"].toInt(), 336);
    // Carving has to reach its target exactly, not just come near it.
    EXPECT_EQ(json["carved"].toInt(), 336);
    EXPECT_EQ(json["start"]["ring"].toInt(), 2);
    // The cells are a full grid, 13 rings of 128 positions each, whatever the maze looks like.
    const QJsonArray cells = json["cells"].toArray();
    ASSERT_EQ(cells.size(), 13);
    for (const auto& ring : cells)
        EXPECT_EQ(ring.toArray().size(), 128);
    const QJsonArray steps = json["path"].toArray();
    // The path starts in ring 2 and ends in ring 12. Rings 2 to 12 are 11 rings, so a path with a
    // step in each has at least 11 steps.
    ASSERT_GE(steps.size(), 11);
    EXPECT_EQ(steps.last()["exitDir"].toInt(), 5);
    EXPECT_EQ(steps.last()["ring"].toInt(), 12);

    const RunResult same = run({"--size", "4", "--seed", "4294967295", "--json", "-"});
    // The first readAll left the position at the end of the file. Without going back, the
    // comparison would be with an empty text.
    file.seek(0);
    EXPECT_EQ(same.out, file.readAll().toStdString());
}

// An option that takes a value goes together with the argument after it, but "-style=Fusion"
// carries its value, so "maze.txt" stays. Names must match whole and with one dash: "-stylish" and
// "--title" are kept.
TEST(CommandLine, QtOptionsGoToTheWindowAndEverythingElseStays) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> rest;
    } cases[] = {
        {{"-style", "Fusion"}, {}},
        {{"-style=Fusion", "maze.txt"}, {"maze.txt"}},
        {{"-platform", "offscreen", "-reverse", "-display", ":1"}, {}},
        {{"-reverse", "--size", "3", "--json", "-"}, {"--size", "3", "--json", "-"}},
        {{"--title", "Class 3", "-h"}, {"--title", "Class 3", "-h"}},
        {{"-stylish"}, {"-stylish"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutWindowSystemOptions(c.args), c.rest) << c.args.front();
}

TEST(CommandLine, ShortHelpAndPaperOnlyWherePagesAre) {
    EXPECT_EQ(run({"-h"}).out, run({"--help"}).out);
    EXPECT_EQ(run({"-h"}).status, ExitOk);

    QTemporaryDir dir;
    // These formats have no pages, so a paper size is refused instead of being silently ignored,
    // and the message has to name the option.
    for (const char* file : {"m.bmp", "m.png", "m.svg"}) {
        const RunResult r = run({"--size", "2", "--page", "a4", "--export",
                                 dir.filePath(QLatin1String(file)).toStdString()});
        EXPECT_EQ(r.status, ExitUsage) << file;
        EXPECT_NE(r.err.find("--page"), std::string::npos) << r.err;
        EXPECT_FALSE(QFile::exists(dir.filePath(QLatin1String(file))));
    }
    // The same holds for a directory of pictures, here without --format.
    const RunResult folder =
        run({"--size", "2", "--count", "2", "--page", "a4", "--export", dir.path().toStdString()});
    EXPECT_EQ(folder.status, ExitUsage) << folder.err;
}

// A poster is refused when one sheet would hold it: the poster itself, either way round, or
// only its maze, which is as small as the poster's shorter side. "1 sheets" is never printed.
TEST(CommandLine, RefusesAPosterThatOneSheetHolds) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("poster.pdf").toStdString();
    // The common middle of the refusals. It ends in "a" because the advice differs: a larger
    // poster, or one larger both ways when only the maze fits.
    const std::string fits = "fits on one sheet of 210 x 297 mm: give a";
    // On A4, 210 mm wide, a side of 190 mm is still refused and one of 200 mm is made. The limit
    // thus lies below the full width of the sheet.
    const struct {
        const char* poster;
        std::string says; // empty when the poster is made
    } cases[] = {
        {"a4", "a poster of 210 x 297 mm " + fits + " larger poster"},
        {"297x210mm", "a poster of 297 x 210 mm " + fits + " larger poster"},
        {"5000x50mm", "the maze of a poster of 5000 x 50 mm " + fits + " poster larger both ways"},
        {"50x5000mm", "the maze of a poster of 50 x 5000 mm " + fits + " poster larger both ways"},
        {"190x5000mm",
         "the maze of a poster of 190 x 5000 mm " + fits + " poster larger both ways"},
        {"200x5000mm", ""}, // one column of sheets is not enough any more
        {"5000x300mm", ""},
        {"a3", ""},
    };
    for (const auto& c : cases) {
        // Cases that succeed leave the poster behind. Removing it first keeps an old file from
        // passing for this run's result or from failing a later refusal.
        QFile::remove(QString::fromStdString(file));
        const RunResult r = run({"--rings", "20", "--seed", "3", "--poster", c.poster, "--page",
                                 "a4", "--export", file});
        if (c.says.empty()) {
            EXPECT_EQ(r.status, ExitOk) << c.poster << ": " << r.err;
            EXPECT_TRUE(QFile::exists(QString::fromStdString(file))) << c.poster;
            continue;
        }
        EXPECT_EQ(r.status, ExitUsage) << c.poster;
        // The whole text is compared, so nothing may follow the advice, not even a pointer to the
        // help.
        EXPECT_EQ(r.err, "gyrelith: " + c.says + "\n");
        EXPECT_FALSE(QFile::exists(QString::fromStdString(file))) << c.poster;
    }
}

// A maze routed otherwise than the default tells its route, its start and goal cells and every
// gap of the outer wall, and its path runs from the start to the goal; the default says none of
// it. The name carries the route's words.
TEST(CommandLine, TheJsonOfARoutedMazeHasItsStartGoalAndOpenings) {
    // word is the route as the JSON names it. The rows without --route expect "out", so another
    // exit or number of entrances is enough to have the route written.
    const struct {
        std::vector<std::string> route;
        const char* word;
        int openings;
    } cases[] = {
        {{"--route", "in", "--exit", "farthest", "--entrances", "3"}, "in", 3},
        {{"--route", "across"}, "across", 2},
        {{"--exit", "farthest"}, "out", 1},
        {{"--entrances", "4"}, "out", 4},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--size", "5", "--seed", "12", "--json", "-"};
        args.insert(args.end(), c.route.begin(), c.route.end());
        const RunResult result = run(args);
        ASSERT_EQ(result.status, ExitOk) << result.err;
        const QJsonObject json =
            QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
        EXPECT_EQ(json["route"].toString().toStdString(), c.word);
        const QJsonArray openings = json["openings"].toArray();
        ASSERT_EQ(openings.size(), c.openings);
        int toGoal = 0;
        for (const auto& gap : openings) {
            // Rings count from 0, so the outer wall's gaps lie in ring rings - 1.
            EXPECT_EQ(gap.toObject()["ring"].toInt(), json["rings"].toInt() - 1);
            toGoal += gap.toObject()["leadsToGoal"].toBool();
        }
        // Further entrances are dead ends: with --entrances 3 there are three gaps and one leads
        // to the goal. Across the maze both gaps do, one to come in by and one to leave by.
        EXPECT_EQ(toGoal, std::string(c.word) == "across" ? 2 : 1);
        const QJsonObject start = json["start"].toObject();
        const QJsonObject goal = json["goal"].toObject();
        const QJsonArray path = json["path"].toArray();
        // The path's cells of the carvable rings begin at the start and end at the goal.
        QJsonArray inside;
        // Steps in the outermost ring are left out, since the start and goal cells are compared
        // with the path inside it.
        for (const auto& step : path) {
            if (step.toObject()["ring"].toInt() < json["rings"].toInt() - 1)
                inside.append(step);
        }
        // Stops the test here, because first() and last() must not be called on an empty array.
        ASSERT_FALSE(inside.isEmpty());
        EXPECT_EQ(inside.first().toObject()["pos"], start["pos"]);
        EXPECT_EQ(inside.first().toObject()["ring"], start["ring"]);
        EXPECT_EQ(inside.last().toObject()["pos"], goal["pos"]);
        EXPECT_EQ(inside.last().toObject()["ring"], goal["ring"]);
    }
    // The same size and seed with no routing options, so only those options can account for the
    // extra keys.
    const QJsonObject plain =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(run({"--size", "5", "--seed", "12", "--json", "-"}).out))
            .object();
    EXPECT_FALSE(plain.contains("route"));
    EXPECT_FALSE(plain.contains("goal"));
    EXPECT_FALSE(plain.contains("openings"));
}
