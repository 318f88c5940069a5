#include "files.h"
#include "runcommandline.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The object of the page's data script.
QJsonObject pageData(const QByteArray& page) {
    const QByteArray open = "<script type=\"application/json\" id=\"maze-data\">";
    const qsizetype from = page.indexOf(open);
    EXPECT_GE(from, 0);
    const qsizetype start = from + open.size();
    const qsizetype end = page.indexOf("</script>", start);
    QJsonParseError error;
    const QJsonDocument data = QJsonDocument::fromJson(page.mid(start, end - start), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return data.object();
}

QJsonObject readJson(const QString& path) {
    return QJsonDocument::fromJson(ReadFileBytes(path)).object();
}

class WebPage : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    std::string arg(const char* name) const { return path(name).toStdString(); }
    QTemporaryDir m_dir;
};

} // namespace

// The page is one file that names nothing outside itself: no address to fetch, no file to
// load, no storage and no way to send, and a policy that lets the browser fetch nothing.
TEST_F(WebPage, IsSelfContainedAndKeepsAndSendsNothing) {
    const RunResult r = run({"--size", "5", "--seed", "4", "--export", arg("maze.html")});
    ASSERT_EQ(r.status, 0) << r.err;
    const QByteArray page = ReadFileBytes(path("maze.html"));
    ASSERT_TRUE(page.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(page.contains("default-src 'none'"));
    for (const char* outside :
         {"src=",           "href=",     "url(",        "@import",    "fetch(",
          "XMLHttpRequest", "WebSocket", "EventSource", "sendBeacon", "localStorage",
          "sessionStorage", "indexedDB", "cookie",      "import(",    "<link",
          "<iframe",        "<img",      "<object",     "<embed",     "<form"}) {
        EXPECT_FALSE(page.contains(outside)) << outside;
    }
    // The one address is the SVG namespace, which names and loads nothing.
    QByteArray rest = page;
    rest.replace("xmlns=\"http://www.w3.org/2000/svg\"", "");
    rest.replace("const SVG = \"http://www.w3.org/2000/svg\"", "");
    for (const char* scheme : {"http:", "https:", "file:", "data:", "ws:", "wss:"})
        EXPECT_FALSE(rest.contains(scheme)) << scheme;
}

// The page carries the maze's name and title and says what made it.
TEST_F(WebPage, CarriesTheMazesNameAndTheMaker) {
    const RunResult r = run({"--rings", "30", "--seed", "77", "--style", "prim", "--braid", "50",
                             "--export", arg("loops.html")});
    ASSERT_EQ(r.status, 0) << r.err;
    const QByteArray page = ReadFileBytes(path("loops.html"));
    EXPECT_TRUE(page.contains("<title>Gyrelith maze r30-77-prim-braid50</title>"));
    EXPECT_TRUE(page.contains("<h1 id=\"name\">r30-77-prim-braid50</h1>"));
    EXPECT_TRUE(page.contains("Made with Gyrelith"));
    EXPECT_EQ(pageData(page)[QLatin1String("name")].toString(),
              QLatin1String("r30-77-prim-braid50"));
}

// The maze the page plays is the one the JSON describes: the same grid, every cell flag word
// (and so every wall and passage), the same start, and the JSON's solution path as the page's
// solution, cell for cell; the game ends beyond the gap where the path ends.
TEST_F(WebPage, HoldsTheJsonsWallsAndSolution) {
    const std::vector<std::vector<std::string>> mazes = {
        {"--size", "5", "--seed", "4"},
        {"--rings", "30", "--seed", "77", "--style", "prim", "--braid", "50"},
        {"--rings", "60", "--seed", "9", "--style", "wilson"},
    };
    for (const auto& maze : mazes) {
        SCOPED_TRACE(maze[1]);
        std::vector<std::string> args = maze;
        args.insert(args.end(), {"--export", arg("maze.html"), "--json", arg("maze.json")});
        const RunResult r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const QJsonObject page = pageData(ReadFileBytes(path("maze.html")));
        const QJsonObject json = readJson(path("maze.json"));
        for (const char* key : {"units", "rings", "spans", "cells"})
            EXPECT_EQ(page[QLatin1String(key)], json[QLatin1String(key)]) << key;
        const QJsonObject start = json[QLatin1String("start")].toObject();
        EXPECT_EQ(page[QLatin1String("start")].toArray(),
                  QJsonArray({start[QLatin1String("pos")], start[QLatin1String("ring")]}));

        QJsonArray path;
        for (const QJsonValue step : json[QLatin1String("path")].toArray()) {
            const QJsonObject s = step.toObject();
            path.append(QJsonArray({s[QLatin1String("pos")], s[QLatin1String("ring")]}));
        }
        EXPECT_EQ(page[QLatin1String("path")].toArray(), path);
        const QJsonArray end = page[QLatin1String("end")].toArray();
        EXPECT_EQ(end[1].toInt(), json[QLatin1String("rings")].toInt() - 1);
        EXPECT_EQ(path.last().toArray(), end);
    }
}

// The walls are drawn as vectors in the viewBox of the maze's own square, centred on the
// maze, in the pen of --ink; a large maze's square and pens grow as in every drawing.
TEST_F(WebPage, DrawsTheWallsInTheMazesSquareAndInk) {
    const struct {
        std::vector<std::string> args;
        const char* viewBox;
        const char* walls;
    } cases[] = {
        {{"--size", "5", "--seed", "4"},
         "viewBox=\"-350 -350 700 700\"",
         "stroke=\"#ff8040\" stroke-width=\"6\""},
        {{"--size", "5", "--seed", "4", "--ink", "black", "--line", "thick"},
         "viewBox=\"-350 -350 700 700\"",
         "stroke=\"#000000\" stroke-width=\"9\""},
        {{"--rings", "100", "--seed", "3"},
         "viewBox=\"-6180 -6180 12360 12360\"",
         "stroke=\"#ff8040\" stroke-width=\"24\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viewBox);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--export", arg("maze.html")});
        const RunResult r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const QByteArray page = ReadFileBytes(path("maze.html"));
        EXPECT_TRUE(page.contains(c.viewBox));
        const qsizetype walls = page.indexOf("<g id=\"walls\"");
        ASSERT_GE(walls, 0);
        EXPECT_TRUE(page.mid(walls, 200).contains(c.walls)) << page.mid(walls, 200).toStdString();
        // Arcs are drawn as arcs, so that the walls stay round at any zoom.
        EXPECT_TRUE(page.mid(walls).contains(" A"));
    }
}

// The page holds no pixels, no solution drawn in and no colours by distance: the options
// that set them are refused before anything is written, and .html in any case names a page.
TEST_F(WebPage, RefusesWhatItDoesNotTakeAndWritesNothing) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--solution"}, "--solution draws the solution in pictures of one maze, not in"},
        {{"--pixels", "400"}, "--pixels sets the size of"},
        {{"--page", "a4"}, "--page sets the paper of"},
        {{"--count", "3"}, "several mazes go into a PDF file or a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = {"--size", "3", "--seed", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"--export", arg("maze.html")});
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line";
        EXPECT_FALSE(QFile::exists(path("maze.html")));
    }
    const RunResult upper = run({"--size", "3", "--seed", "1", "--export", arg("MAZE.HTML")});
    ASSERT_EQ(upper.status, 0) << upper.err;
    EXPECT_TRUE(ReadFileBytes(path("MAZE.HTML")).startsWith("<!DOCTYPE html>"));
}

// An unknown extension names the page among the kinds of file --export writes.
TEST_F(WebPage, IsNamedAmongTheExtensionsOfExport) {
    const RunResult r = run({"--size", "3", "--export", arg("maze.txt")});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(".html"), std::string::npos) << r.err;
}
