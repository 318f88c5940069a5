#include "runcommandline.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CommandLine, RefusesBadInputWithOneLineAndNoFile) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("maze.json").toStdString();
    const std::vector<std::vector<std::string>> cases = {
        {"--size", "0", "--json", file},
        {"--size", "10", "--json", file},
        {"--size", "five", "--json", file},
        {"--size", "-3", "--json", file},
        {"--size", "", "--json", file},
        {"--size=3x", "--json", file},
        {"--size", "3", "--seed", "4294967296", "--json", file},
        {"--size", "3", "--seed", "-1", "--json", file},
        {"--size", "3", "--seed", "12ab", "--json", file},
        {"--size", "3", "--json", file, "--colour"},
        {"--size", "3", "--json"},
        {"--size", "3", "--json", file, "--seed"},
        {"--size", "3", "--json="},
        {"--json", file},
        {"--size", "3"},
        {"--help=yes"},
        {"--size", "3", "--json", file, "extra"},
    };
    for (const auto& args : cases) {
        const RunResult r = run(args);
        std::string joined;
        for (const auto& a : args)
            joined += a + ' ';
        EXPECT_EQ(r.status, ExitUsage) << joined;
        EXPECT_EQ(r.err.rfind("gyrelith: ", 0), 0u) << joined;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << joined;
        EXPECT_TRUE(r.out.empty()) << joined;
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << joined;
    }
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
    const RunResult version = run({"--version"});
    EXPECT_EQ(version.status, ExitOk);
    EXPECT_EQ(version.out, "Gyrelith 2.13\n");
    const RunResult help = run({"--help"});
    EXPECT_EQ(help.status, ExitOk);
    EXPECT_NE(help.out.find("--seed S"), std::string::npos);
    EXPECT_TRUE(help.err.empty());
    EXPECT_EQ(run({}).out, help.out);
}

TEST(CommandLine, UnwritablePathFailsWithTheReasonAndLeavesNothing) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("missing/maze.json").toStdString();
    const RunResult r = run({"--size", "2", "--json", file});
    EXPECT_EQ(r.status, ExitFailure);
    EXPECT_NE(r.err.find(file), std::string::npos);
    EXPECT_NE(r.err.find("No such file or directory"), std::string::npos) << r.err;
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    const RunResult intoDir = run({"--size", "2", "--json", dir.path().toStdString()});
    EXPECT_EQ(intoDir.status, ExitFailure);
}

TEST(CommandLine, WritesTheSeededMazeAsJson) {
    QTemporaryDir dir;
    const QString path = dir.filePath("maze.json");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(500000, 'x'));
    old.close();

    ASSERT_EQ(run({"--size=4", "--seed=4294967295", "--json", path.toStdString()}).status, ExitOk);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(json["size"].toInt(), 4);
    EXPECT_EQ(json["seed"].toDouble(), 4294967295.0);
    EXPECT_EQ(json["units"].toInt(), 128);
    EXPECT_EQ(json["rings"].toInt(), 13);
    EXPECT_EQ(json["spans"].toArray().size(), 13);
    EXPECT_EQ(json["carveTarget"].toInt(), 336);
    EXPECT_EQ(json["carved"].toInt(), 336);
    EXPECT_EQ(json["start"]["ring"].toInt(), 2);
    const QJsonArray cells = json["cells"].toArray();
    ASSERT_EQ(cells.size(), 13);
    for (const auto& ring : cells)
        EXPECT_EQ(ring.toArray().size(), 128);
    const QJsonArray steps = json["path"].toArray();
    ASSERT_GE(steps.size(), 11);
    EXPECT_EQ(steps.last()["exitDir"].toInt(), 5);
    EXPECT_EQ(steps.last()["ring"].toInt(), 12);

    const RunResult same = run({"--size", "4", "--seed", "4294967295", "--json", "-"});
    file.seek(0);
    EXPECT_EQ(same.out, file.readAll().toStdString());
}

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
    for (const char* file : {"m.bmp", "m.png", "m.svg"}) {
        const RunResult r = run({"--size", "2", "--page", "a4", "--export",
                                 dir.filePath(QLatin1String(file)).toStdString()});
        EXPECT_EQ(r.status, ExitUsage) << file;
        EXPECT_NE(r.err.find("--page"), std::string::npos) << r.err;
        EXPECT_FALSE(QFile::exists(dir.filePath(QLatin1String(file))));
    }
    const RunResult folder =
        run({"--size", "2", "--count", "2", "--page", "a4", "--export", dir.path().toStdString()});
    EXPECT_EQ(folder.status, ExitUsage) << folder.err;
}
