#include "runcommandline.h"

#include "maze.h"
#include "mazedrawing.h"
#include "wallstrokes.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct Layer {
    QString stroke;
    QString fill;
    QString width;
    int circles = 0;
    int paths = 0;
    int closedPaths = 0;
    double radius = 0;   // the last circle's
    double farthest = 0; // the farthest point of any path from the centre
};

struct LaserFile {
    double centreX = 0;
    double centreY = 0;
    QMap<QString, Layer> layers;
};

LaserFile readLaser(const QString& fileName, double centreX, double centreY) {
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    QXmlStreamReader xml(&file);
    LaserFile svg{centreX, centreY, {}};
    Layer* current = nullptr;
    const QString inkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("g")) {
            current = &svg.layers[a.value(inkscape, QLatin1String("label")).toString()];
            current->stroke = a.value(QLatin1String("stroke")).toString();
            current->fill = a.value(QLatin1String("fill")).toString();
            current->width = a.value(QLatin1String("stroke-width")).toString();
        } else if (current && xml.name() == QLatin1String("circle")) {
            ++current->circles;
            current->radius = a.value(QLatin1String("r")).toDouble();
        } else if (current && xml.name() == QLatin1String("path")) {
            ++current->paths;
            const QString d = a.value(QLatin1String("d")).toString();
            current->closedPaths += d.endsWith(QLatin1String(" Z"));
            // Points follow M and L, and an arc's radii, rotation and flags come before its end.
            const QStringList tokens = d.split(QLatin1Char(' '));
            for (qsizetype i = 0; i < tokens.size(); ++i) {
                QString token = tokens[i];
                if (token.startsWith(QLatin1Char('A'))) {
                    i += 3;
                    if (i >= tokens.size())
                        break;
                    token = tokens[i];
                } else if (token.startsWith(QLatin1Char('M')) ||
                           token.startsWith(QLatin1Char('L'))) {
                    token.remove(0, 1);
                } else {
                    continue;
                }
                const QStringList xy = token.split(QLatin1Char(','));
                if (xy.size() == 2)
                    current->farthest =
                        std::max(current->farthest, std::hypot(xy[0].toDouble() - centreX,
                                                               xy[1].toDouble() - centreY));
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return svg;
}

int strokesOf(int rings, std::uint32_t seed) {
    CMaze maze;
    MakeMaze(maze, MazeId{rings, seed});
    return static_cast<int>(JoinWalls(maze).size());
}

} // namespace

TEST(LaserSvg, CutsACircleOutsideTheExitPostsAndScoresTheWallsInHairlines) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("laser.svg"));
    struct Case {
        std::vector<std::string> args;
        double centreX, centreY;
        double margin;
        bool solution;
    };
    const Case cases[] = {
        {{"--size", "5", "--seed", "1", "--page", "a4"}, 105, 148.5, 5, false},
        {{"--rings", "30", "--seed", "4", "--page", "300x300mm", "--margin", "12", "--solution"},
         150,
         150,
         12,
         true},
        // A small bed: the maze is made smaller so that the circle fits.
        {{"--rings", "30", "--seed", "4", "--page", "100x80mm", "--margin", "2.5"},
         50,
         40,
         2.5,
         false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--laser", "--export", file.toStdString()});
        const RunResult r = run(args);
        ASSERT_EQ(r.status, ExitOk) << r.err;
        const LaserFile svg = readLaser(file, c.centreX, c.centreY);
        for (const auto& [name, colour] : {std::pair{"Cut", "#FF0000"}, {"Score", "#0000FF"}}) {
            ASSERT_TRUE(svg.layers.contains(QLatin1String(name))) << name;
            const Layer layer = svg.layers.value(QLatin1String(name));
            EXPECT_EQ(layer.stroke.toStdString(), colour);
            EXPECT_EQ(layer.fill, QLatin1String("none"));
            EXPECT_EQ(layer.width, QLatin1String("0.025"));
        }
        const Layer cut = svg.layers.value(QStringLiteral("Cut"));
        const Layer score = svg.layers.value(QStringLiteral("Score"));
        EXPECT_EQ(cut.circles, 1);
        EXPECT_EQ(cut.paths, 0);
        // The walls, exit posts included, end the margin inside the cut, less the walls'
        // half width, and the circle fits the printable area.
        EXPECT_LT(score.farthest, cut.radius - c.margin + 1e-3);
        EXPECT_GT(score.farthest, cut.radius - c.margin - 2);
        EXPECT_LE(cut.radius, std::min(c.centreX, c.centreY) - 6.35 + 1e-3);
        const int rings = c.args[0] == "--size" ? 12 : std::stoi(c.args[1]);
        EXPECT_EQ(score.paths + score.circles, strokesOf(rings, std::stoul(c.args[3])));
        EXPECT_EQ(svg.layers.contains(QStringLiteral("Engrave")), c.solution);
        if (c.solution) {
            const Layer engrave = svg.layers.value(QStringLiteral("Engrave"));
            EXPECT_EQ(engrave.stroke, QLatin1String("#000000"));
            EXPECT_EQ(engrave.width, QLatin1String("0.025"));
            EXPECT_EQ(engrave.paths, 1);
        }
    }
}

TEST(LaserSvg, OutlineCutsTheWallsAsOneClosedPieceAndScoresNothing) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("outline.svg"));
    for (const char* seed : {"1", "4", "77"}) {
        const RunResult r = run({"--rings", "30", "--seed", seed, "--page", "a3", "--laser",
                                 "outline", "--solution", "--export", file.toStdString()});
        ASSERT_EQ(r.status, ExitOk) << r.err;
        const LaserFile svg = readLaser(file, 148.5, 210);
        const Layer cut = svg.layers.value(QStringLiteral("Cut"));
        EXPECT_EQ(cut.stroke, QLatin1String("#FF0000"));
        EXPECT_EQ(cut.width, QLatin1String("0.025"));
        // One closed outline: the walls hold together as one piece, round the exit too.
        EXPECT_EQ(cut.paths, 1) << seed;
        EXPECT_EQ(cut.closedPaths, 1) << seed;
        EXPECT_EQ(cut.circles, 0);
        EXPECT_FALSE(svg.layers.contains(QStringLiteral("Score")));
        EXPECT_EQ(svg.layers.value(QStringLiteral("Engrave")).paths, 1);
    }
}

TEST(LaserSvg, RefusesWhatItCannotCutWithOneLineStatus2AndNoFile) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString();
    const std::vector<std::vector<std::string>> cases = {
        {"--size", "3", "--laser", "--export", path + "/maze.pdf"},
        {"--size", "3", "--laser", "outline", "--export", path + "/maze.png"},
        {"--size", "3", "--laser", "--count", "2", "--export", path + "/maze.svg"},
        {"--size", "3", "--laser", "--answers", "--export", path + "/maze.pdf"},
        {"--size", "3", "--laser", "--poster", "a1", "--export", path + "/maze.pdf"},
        {"--size", "3", "--laser", "--export", path},
        {"--size", "3", "--laser", "--plotter", "--export", path + "/maze.svg"},
        {"--size", "3", "--laser", "--margin", "0", "--export", path + "/maze.svg"},
        {"--size", "3", "--laser", "--margin", "101", "--export", path + "/maze.svg"},
        {"--size", "3", "--laser", "--margin", "-5", "--export", path + "/maze.svg"},
        {"--size", "3", "--margin", "5", "--export", path + "/maze.svg"},
        {"--size", "3", "--laser=engrave", "--export", path + "/maze.svg"},
    };
    for (const auto& args : cases) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, ExitUsage) << r.err;
        EXPECT_TRUE(r.err.find("laser") != std::string::npos ||
                    r.err.find("margin") != std::string::npos)
            << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << r.err;
    }
}
