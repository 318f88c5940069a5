#include "runcommandline.h"

#include "difficulty.h"
#include "maze.h"
#include "mazejson.h"
#include "mazename.h"
#include "mazestats.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

QJsonObject parsed(const std::string& text) {
    QJsonParseError error;
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(text), &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return json;
}

} // namespace

// A level that is not one, --ramp where there is no worksheet and --ramp with a level each get
// one line, status 2, and leave no file.
TEST(CommandLineDifficulty, RefusesWrongLevelsAndRampsWithoutAWorksheet) {
    QTemporaryDir dir;
    const std::string json = dir.filePath("maze.json").toStdString();
    const std::string png = dir.filePath("maze.png").toStdString();
    const std::string pdf = dir.filePath("sheet.pdf").toStdString();
    const std::string levels = "give easy, medium or hard";
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--size", "3", "--difficulty", "7", "--json", json}, "invalid difficulty '7': " + levels},
        {{"--size", "3", "--difficulty", "any", "--json", json}, "invalid difficulty 'any'"},
        {{"--size", "3", "--difficulty", "", "--export", png}, "invalid difficulty ''"},
        {{"--size", "3", "--ramp", "--export", png}, "--ramp orders the mazes of a worksheet"},
        {{"--size", "3", "--ramp", "--json", json}, "--ramp orders the mazes of a worksheet"},
        {{"--size", "3", "--count", "3", "--ramp", "--json", json},
         "--ramp orders the mazes of a worksheet"},
        {{"--size", "3", "--count", "3", "--ramp", "--difficulty", "hard", "--export", pdf},
         "--difficulty and --ramp both choose how hard the mazes are"},
    };
    for (const auto& c : cases) {
        const RunResult result = run(c.args);
        EXPECT_EQ(result.status, ExitUsage) << c.says;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_TRUE(result.out.empty());
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << c.says;
    }
}

// --seed S --difficulty LEVEL always gives the maze that the level picks among the seeds from
// S on; the JSON has that maze's own seed and difficulty, and the seed alone makes it again.
TEST(CommandLineDifficulty, ALevelPicksAMazeThatItsOwnSeedMakesAgain) {
    for (const auto& [word, level] : {std::pair{"easy", DifficultyLevel::Easy},
                                      {"medium", DifficultyLevel::Medium},
                                      {"HARD", DifficultyLevel::Hard}}) {
        const RunResult result =
            run({"--size", "6", "--seed", "500", "--difficulty", word, "--json", "-"});
        ASSERT_EQ(result.status, ExitOk) << result.err;
        EXPECT_EQ(run({"--size", "6", "--seed", "500", "--difficulty", word, "--json", "-"}).out,
                  result.out);
        const QJsonObject json = parsed(result.out);
        const MazeId picked =
            PickByPercentile(MazeId{RingsOfSize(6), 500}, DifficultyPercentile(level));
        EXPECT_EQ(json["seed"].toDouble(), double(picked.seed)) << word;
        auto maze = std::make_unique<CMaze>();
        MakeMaze(*maze, picked, true);
        const MazeDifficulty difficulty = MeasureDifficulty(*maze);
        const QJsonObject parts = json["stats"].toObject()["difficulty"].toObject();
        EXPECT_EQ(parts["routeCells"].toInt(), difficulty.routeCells);
        EXPECT_EQ(parts["turns"].toInt(), difficulty.turns);
        EXPECT_EQ(parts["decisions"].toInt(), difficulty.decisions);
        EXPECT_EQ(parts["sideCells"].toInt(), difficulty.sideCells);
        EXPECT_NEAR(parts["walkSteps"].toDouble(), difficulty.walkSteps, 0.005);
        EXPECT_NEAR(parts["score"].toDouble(), difficulty.score, 0.005);
        const RunResult again =
            run({"--size", "6", "--seed", std::to_string(picked.seed), "--json", "-"});
        EXPECT_EQ(parsed(again.out)["cells"], json["cells"]) << word;
    }
}

// JSON Lines choose every maze among 64 seeds of its own; without a level they are the seeds
// one after another, as ever, and carry the difficulty too.
TEST(CommandLineDifficulty, JsonLinesChooseEachMazeAmongSeedsOfItsOwn) {
    const RunResult result = run({"--rings", "5", "--seed", "70", "--count", "3", "--style", "prim",
                                  "--difficulty", "easy", "--json", "-"});
    ASSERT_EQ(result.status, ExitOk) << result.err;
    std::istringstream lines(result.out);
    std::string line;
    const MazeId first{5, 70, Carving::Prim, 0};
    const MazeSelection easy{DifficultyLevel::Easy, false};
    int k = 0;
    for (; std::getline(lines, line); ++k) {
        const MazeId id = easy.Maze(first, k, 3);
        auto maze = std::make_unique<CMaze>();
        MakeMaze(*maze, id, true);
        EXPECT_EQ(line + '\n', MazeToJsonLine(*maze, id)) << k;
    }
    EXPECT_EQ(k, 3);
    const RunResult plain = run({"--rings", "5", "--seed", "70", "--count", "2", "--json", "-"});
    std::istringstream plainLines(plain.out);
    for (std::uint32_t seed = 70; std::getline(plainLines, line); ++seed) {
        const QJsonObject json = parsed(line);
        EXPECT_EQ(json["seed"].toDouble(), double(seed));
        EXPECT_TRUE(json["stats"].toObject()["difficulty"].isObject());
    }
}

// A directory of pictures ramped from easy to hard holds the mazes that the ramp picks, named
// by their own seeds, and a worksheet takes a level for every maze.
TEST(CommandLineDifficulty, WorksheetsRampAndTakeALevel) {
    QTemporaryDir dir;
    ASSERT_EQ(run({"--size", "2", "--seed", "9", "--count", "3", "--ramp", "--format", "svg",
                   "--export", dir.path().toStdString()})
                  .status,
              ExitOk);
    QStringList expected;
    for (int k = 0; k < 3; ++k) {
        const MazeId id =
            MazeSelection{DifficultyLevel::Any, true}.Maze(MazeId{RingsOfSize(2), 9}, k, 3);
        expected
            << QStringLiteral("gyrelith-%1.svg").arg(QString::fromStdString(FormatMazeName(id)));
    }
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);

    const QString pdf = dir.filePath("sheet.pdf");
    const RunResult sheet = run({"--size", "2", "--seed", "9", "--count", "2", "--answers",
                                 "--difficulty", "hard", "--export", pdf.toStdString()});
    EXPECT_EQ(sheet.status, ExitOk) << sheet.err;
    EXPECT_TRUE(QFile::exists(pdf));
}
