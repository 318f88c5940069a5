/*
 * These tests run the headless command line in-process with chosen styles and braids, then check
 * its status, its messages and the files or text it writes. Expected JSON is rebuilt by making the
 * same maze directly from its id and serialising it, so the command line is held to what the
 * library produces. Pictures, models and file names are checked for the maze's name instead. Tests
 * that write files use a temporary directory of their own, which is removed when the test ends.
 */
#include "runcommandline.h"

#include "maze.h"
#include "mazejson.h"
#include "mazename.h"
#include "mazestats.h"
#include "worksheet.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

// Text that does not parse records a failure without stopping the test and yields an empty object,
// so later lookups give defaults. Valid JSON that is not an object also yields an empty one, but
// with no failure here.
QJsonObject parsed(const std::string& text) {
    QJsonParseError error;
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(text), &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return json;
}

// A file that cannot be opened records a failure and reads as empty text, so the caller carries
// on.
std::string readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

} // namespace

// A style or braid that is not one gets one line that lists what is accepted, status 2, and
// leaves no file.
TEST(CommandLineStyles, RefusesUnknownStylesAndBraidsWithWhatIsAccepted) {
    QTemporaryDir dir;
    const std::string json = dir.filePath("maze.json").toStdString();
    const std::string styles = "give hunt-and-kill, backtracker, prim, kruskal or wilson";
    const std::string braids = "give a whole number from 0 to 100";
    // Some rows give only the start of the message, since it is searched for as a substring. In
    // the row where --braid is followed directly by --json, the option takes "--json" as its
    // value, so that word is the one refused.
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--size", "3", "--style", "nope", "--json", json}, "invalid style 'nope': " + styles},
        {{"--size", "3", "--style", "", "--json", json}, "invalid style '': " + styles},
        {{"--size", "3", "--style", "wilsons", "--json", json}, "invalid style 'wilsons'"},
        {{"--size", "3", "--style", "hunt", "--json", json}, "invalid style 'hunt'"},
        {{"--size", "3", "--braid", "101", "--json", json}, "invalid braid '101': " + braids},
        {{"--size", "3", "--braid", "-1", "--json", json}, "invalid braid '-1': " + braids},
        {{"--size", "3", "--braid", "2.5", "--json", json}, "invalid braid '2.5': " + braids},
        {{"--size", "3", "--braid", "half", "--json", json}, "invalid braid 'half': " + braids},
        {{"--size", "3", "--braid", "--json", json}, "invalid braid '--json'"},
        {{"--size", "3", "--count", "1000001", "--json", json}, "invalid count '1000001'"},
        {{"--size", "3", "--count", "2", "--answers", "--json", json},
         "--answers adds the solutions of several mazes to PDF worksheets, PDF books and "
         "directories of pictures, not to the JSON Lines that --json writes"},
    };
    for (const auto& c : cases) {
        const RunResult result = run(c.args);
        EXPECT_EQ(result.status, ExitUsage) << c.says;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        // Exactly one newline means the refusal is a single line, without the usage text after it.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_TRUE(result.out.empty());
        // All rows share this path, so a file left behind by one row would fail the later ones
        // too.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(json))) << c.says;
    }
}

// The JSON of a styled or braided maze names its style and braid and gives its numbers; the
// maze is the one its name makes.
TEST(CommandLineStyles, JsonCarriesTheStyleTheBraidAndTheNumbers) {
    // The style is given in capitals, while the JSON below must hold it in lower case.
    const RunResult result =
        run({"--rings", "30", "--seed", "77", "--style", "PRIM", "--braid", "50", "--json", "-"});
    ASSERT_EQ(result.status, ExitOk) << result.err;
    // The "r" form of the name matches --rings; dereferencing relies on the name parsing.
    const MazeId id = *ParseMazeName("r30-77-prim-braid50");
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, id, true);
    EXPECT_EQ(result.out, MazeToJson(*maze, id));
    const QJsonObject json = parsed(result.out);
    EXPECT_EQ(json["style"].toString(), QStringLiteral("prim"));
    EXPECT_EQ(json["braid"].toInt(), 50);
    const MazeStats stats = MeasureMaze(*maze);
    const QJsonObject numbers = json["stats"].toObject();
    EXPECT_EQ(numbers["cells"].toInt(), stats.cells);
    EXPECT_EQ(numbers["deadEnds"].toInt(), stats.deadEnds);
    EXPECT_EQ(numbers["routeCells"].toInt(), stats.routeCells);
    EXPECT_EQ(numbers["routeForks"].toInt(), stats.routeForks);
    EXPECT_EQ(numbers["loops"].toInt(), stats.loops);
    EXPECT_EQ(numbers["longestRoute"].toInt(), stats.longestRoute);
    // A missing key reads as 0, so the comparison of loops above proves something only when the
    // count is above zero. It also shows that the braid took effect.
    EXPECT_GT(stats.loops, 0);
    EXPECT_EQ(json["path"].toArray().size(), maze->m_nPathLen);

    // --style or --braid asks for the description whatever its value; without them the JSON
    // has none.
    const RunResult bare = run({"--size", "5", "--seed", "9", "--json", "-"});
    EXPECT_EQ(bare.out.find("\"style\""), std::string::npos);
    for (const std::vector<std::string>& asked :
         {std::vector<std::string>{"--style", "hunt-and-kill"}, {"--braid", "0"}}) {
        std::vector<std::string> args = {"--size", "5", "--seed", "9", "--json", "-"};
        args.insert(args.end(), asked.begin(), asked.end());
        const RunResult described = run(args);
        // The exact text fixes the key order and the two-space indent. Both runs must give it,
        // because the option left out falls back to hunt-and-kill or 0.
        EXPECT_NE(described.out.find("\"style\": \"hunt-and-kill\",\n  \"braid\": 0,\n  \"stats\""),
                  std::string::npos)
            << asked.front();
        const QJsonObject json = parsed(described.out);
        // Asking for the description must not change the maze itself.
        EXPECT_EQ(json["cells"], parsed(bare.out)["cells"]) << asked.front();
    }
}

// --count with --json writes one compact maze a line, seeds S to S + K - 1, the same to a
// file and to standard output; thousands of small mazes, past the worksheets' limit.
TEST(CommandLineStyles, CountWithJsonWritesJsonLines) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mazes.jsonl");
    const std::vector<std::string> args = {
        "--rings", "3",       "--seed", "4294967000", "--count",
        "3000",    "--style", "wilson", "--json",     path.toStdString()};
    ASSERT_EQ(run(args).status, ExitOk);
    const std::string lines = readAll(path);
    std::istringstream in(lines);
    std::string line;
    std::uint32_t seed = 4294967000u;
    int count = 0;
    auto maze = std::make_unique<CMaze>();
    while (std::getline(in, line)) {
        ASSERT_EQ(line.find_first_of(" \t"), std::string::npos);
        const QJsonObject json = parsed(line);
        // Compared as doubles, which hold any 32-bit seed exactly; toInt would fall back to 0 for
        // seeds above the int range.
        ASSERT_EQ(json["seed"].toDouble(), double(seed)) << count;
        ASSERT_EQ(json["style"].toString(), QStringLiteral("wilson"));
        if (count % 500 == 0) {
            const MazeId id{3, seed, Carving::Wilson, 0};
            MakeMaze(*maze, id, true);
            // getline drops the newline that the serialised line ends with, so it is put back.
            ASSERT_EQ(line + '\n', MazeToJsonLine(*maze, id));
        }
        ++seed;
        ++count;
    }
    EXPECT_EQ(count, 3000);
    std::vector<std::string> toOutput = args;
    toOutput.back() = "-";
    EXPECT_EQ(run(toOutput).out, lines);
    // Every maze, hunt-and-kill too, has its style, braid and numbers.
    const RunResult one = run({"--size", "1", "--seed", "3", "--count", "1", "--json", "-"});
    // Even a count of 1 gives the described form, unlike the plain --json run without --count.
    EXPECT_EQ(parsed(one.out)["style"].toString(), QStringLiteral("hunt-and-kill"));
    EXPECT_TRUE(parsed(one.out)["stats"].isObject());
}

// Worksheets and directories of pictures take the style and the braid; their files carry the
// names.
TEST(CommandLineStyles, DirectoryFilesAreNamedWithTheStyle) {
    QTemporaryDir dir;
    ASSERT_EQ(run({"--size", "3", "--seed", "5", "--count", "2", "--style", "kruskal", "--braid",
                   "25", "--format", "svg", "--export", dir.path().toStdString()})
                  .status,
              ExitOk);
    // Sorting by name makes the order predictable, and comparing the whole list also rules out
    // extra files.
    const QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, QStringList({QStringLiteral("gyrelith-3-5-kruskal-braid25.svg"),
                                  QStringLiteral("gyrelith-3-6-kruskal-braid25.svg")}));
    // value(0) gives an empty string when the list is empty, so a failed export shows up as test
    // failures instead of an out-of-range access.
    const std::string svg = readAll(dir.filePath(files.value(0)));
    EXPECT_NE(svg.find("3-5-kruskal-braid25"), std::string::npos);
}

// The files of one styled maze are titled with its whole name, style and braid included: the
// picture and the 3D model alike.
TEST(CommandLineStyles, PicturesAndModelsAreTitledWithTheStyle) {
    QTemporaryDir dir;
    for (const char* file : {"maze.svg", "maze.stl"}) {
        const QString path = dir.filePath(QString::fromLatin1(file));
        ASSERT_EQ(run({"--size", "5", "--seed", "77", "--style", "prim", "--braid", "50",
                       "--export", path.toStdString()})
                      .status,
                  ExitOk)
            << file;
        // The title is searched for in the file's raw bytes, so one check serves both formats.
        EXPECT_NE(readAll(path).find("Gyrelith maze 5-77-prim-braid50"), std::string::npos) << file;
    }
}
