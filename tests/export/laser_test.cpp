/*
 * Checks the SVG written for a laser cutter, by running the command line and reading the file
 * back. readLaser goes through the XML once and gathers, for each group, its colours, its numbers
 * of shapes and how far they reach from a centre that the caller gives. The tests hold these
 * figures against the page, the margin, the diameter and the number of wall strokes of the same
 * maze. Refusals are checked by exit status, by the text on standard error and by the absence of a
 * file. The last test also runs the advice that the messages give, to see that it works and that
 * one step beyond it does not.
 */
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
#include <regex>

namespace {

// What one group of the SVG holds. The attributes stay as text, so a test compares them just as
// they are written, such as "0.025".
struct Layer {
    QString stroke;
    QString fill;
    QString width;
    int circles = 0;
    int paths = 0;
    // Those whose data ends in Z; paths counts them as well.
    int closedPaths = 0;
    double radius = 0;   // the last circle's
    double farthest = 0; // the farthest point of any path from the centre
};

// The centre comes from the caller, not from the file, and every reach is measured from it. A
// wrong centre spoils the reaches but not the counts or the sizes.
struct LaserFile {
    double centreX = 0;
    double centreY = 0;
    double width = 0; // of the document, millimetres
    double height = 0;
    // A QMap is sorted by key, so it loses the order of the groups; the list below keeps it.
    QMap<QString, Layer> layers;
    QStringList order;            // the layers' labels in the document's order
    // A Cut circle has its entry here too, with its radius added to the distance of its centre.
    std::vector<double> cutReach; // the farthest point of each Cut path, in order
};

// Looks at start elements only: svg gives the size, g opens a layer, and a circle or path goes to
// the layer opened last. It therefore relies on the shapes standing inside their group and on
// groups that are not nested.
LaserFile readLaser(const QString& fileName, double centreX, double centreY) {
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    QXmlStreamReader xml(&file);
    LaserFile svg;
    svg.centreX = centreX;
    svg.centreY = centreY;
    // Null until the first group, so a shape before it is skipped.
    Layer* current = nullptr;
    const QString inkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            // Takes the two letters of the unit off before the conversion: "210mm" gives 210.
            svg.width = a.value(QLatin1String("width")).toString().chopped(2).toDouble();
            svg.height = a.value(QLatin1String("height")).toString().chopped(2).toDouble();
        } else if (xml.name() == QLatin1String("g")) {
            // The label is an attribute in Inkscape's namespace, so it is looked up by the
            // namespace's URI and not by a prefix.
            svg.order << a.value(inkscape, QLatin1String("label")).toString();
            // Creates the layer at its first mention. The pointer is set anew for every group, so
            // it does not have to outlast a later insertion.
            current = &svg.layers[svg.order.back()];
            current->stroke = a.value(QLatin1String("stroke")).toString();
            current->fill = a.value(QLatin1String("fill")).toString();
            current->width = a.value(QLatin1String("stroke-width")).toString();
        } else if (current && xml.name() == QLatin1String("circle")) {
            ++current->circles;
            current->radius = a.value(QLatin1String("r")).toDouble();
            // A circle of radius 70 whose centre lies 3 from the given one reaches 73.
            if (svg.order.back() == QLatin1String("Cut"))
                svg.cutReach.push_back(
                    current->radius +
                    std::hypot(a.value(QLatin1String("cx")).toDouble() - centreX,
                               a.value(QLatin1String("cy")).toDouble() - centreY));
        } else if (current && xml.name() == QLatin1String("path")) {
            ++current->paths;
            const QString d = a.value(QLatin1String("d")).toString();
            // The bool adds 1 for a closed path and 0 for an open one.
            current->closedPaths += d.endsWith(QLatin1String(" Z"));
            // Points follow M and L, and an arc's radii, rotation and flags come before its end.
            const QStringList tokens = d.split(QLatin1Char(' '));
            // Only end points are measured, not the curve between them. For an arc about the given
            // centre that is enough, since it keeps the same distance all along.
            double reach = 0;
            for (qsizetype i = 0; i < tokens.size(); ++i) {
                QString token = tokens[i];
                // In "A50,50 0 0,1 120,80" the radii are in the first token, the rotation in the
                // second, the two flags in the third and the end point in the fourth, three steps
                // on.
                if (token.startsWith(QLatin1Char('A'))) {
                    i += 3;
                    // An arc cut short ends the loop, and the reach found so far is kept.
                    if (i >= tokens.size())
                        break;
                    token = tokens[i];
                } else if (token.startsWith(QLatin1Char('M')) ||
                           token.startsWith(QLatin1Char('L'))) {
                    token.remove(0, 1);
                } else {
                    continue;
                }
                // A token without exactly two numbers is no point and does not change the reach.
                const QStringList xy = token.split(QLatin1Char(','));
                if (xy.size() == 2)
                    reach = std::max(
                        reach, std::hypot(xy[0].toDouble() - centreX, xy[1].toDouble() - centreY));
            }
            current->farthest = std::max(current->farthest, reach);
            if (svg.order.back() == QLatin1String("Cut"))
                svg.cutReach.push_back(reach);
        }
    }
    // atEnd is also true after a parse error, so without this check a broken file would pass for a
    // short one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return svg;
}

// Makes the maze in memory from the same rings and seed as the command line and counts its joined
// walls, which gives a number to hold the exported shapes against.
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
    // The centre is half the page: A4 is 210 by 297 mm, so 105 and 148.5. The first case gives no
    // --margin, and its 5 is the margin expected by default.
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
            // value() returns an empty Layer for a missing name, so the presence of the layer is
            // checked first.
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
        // The walls may not end much further in either. With a cut of radius 90 and a margin of 5
        // they have to end between 83 and 85 from the centre.
        EXPECT_GT(score.farthest, cut.radius - c.margin - 2);
        // 6.35 mm, a quarter of an inch, stays free at the edge: on the bed of 100 by 80 the
        // radius is at most 40 - 6.35 = 33.65.
        EXPECT_LE(cut.radius, std::min(c.centreX, c.centreY) - 6.35 + 1e-3);
        // Size 5 has 12 rings; the other cases give the rings themselves. The indexes rely on
        // every case starting with the size or the rings, followed by the seed.
        const int rings = c.args[0] == "--size" ? 12 : std::stoi(c.args[1]);
        // A wall stroke may be written as a path or, when it is a whole ring, as a circle, so the
        // two are added.
        EXPECT_EQ(score.paths + score.circles, strokesOf(rings, std::stoul(c.args[3])));
        // The Engrave layer carries the solution and is there only when --solution is given.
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
        // The middle of an A3 page, 297 by 420 mm.
        const LaserFile svg = readLaser(file, 148.5, 210);
        const Layer cut = svg.layers.value(QStringLiteral("Cut"));
        EXPECT_EQ(cut.stroke, QLatin1String("#FF0000"));
        EXPECT_EQ(cut.width, QLatin1String("0.025"));
        // One closed outline: the walls hold together as one piece, round the exit too.
        EXPECT_EQ(cut.paths, 1) << seed;
        // Equal to the number of paths, so the one path there is has to be closed.
        EXPECT_EQ(cut.closedPaths, 1) << seed;
        EXPECT_EQ(cut.circles, 0);
        // The walls are cut round in this mode, so there is nothing to score, while the solution
        // is still engraved.
        EXPECT_FALSE(svg.layers.contains(QStringLiteral("Score")));
        EXPECT_EQ(svg.layers.value(QStringLiteral("Engrave")).paths, 1);
    }
}

TEST(LaserSvg, RefusesWhatItCannotCutWithOneLineStatus2AndNoFile) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString();
    // The cases cover formats other than SVG, a directory as the target, options that do not go
    // with --laser, values out of range, laser options without --laser, and an unknown mode. The
    // limit for a margin lies between 100 and 101: a later test gets past the range with 100 and
    // is refused for lack of room.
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
        {"--size", "3", "--narrowest", "1", "--export", path + "/maze.svg"},
        {"--size", "3", "--laser", "--narrowest", "0.05", "--export", path + "/maze.svg"},
        {"--size", "3", "--laser", "--narrowest", "11", "--export", path + "/maze.svg"},
        {"--size", "3", "--diameter", "150", "--export", path + "/maze.svg"},
        {"--size", "3", "--laser=engrave", "--export", path + "/maze.svg"},
    };
    for (const auto& args : cases) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, ExitUsage) << r.err;
        // Any one of the three words will do, as the cases break different rules; the message for
        // --diameter without --laser has to mention the laser.
        EXPECT_TRUE(r.err.find("laser") != std::string::npos ||
                    r.err.find("margin") != std::string::npos ||
                    r.err.find("narrowest") != std::string::npos)
            << r.err;
        // The one line break is the end of the message's only line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // The cases share the directory, so it has to be empty after each of them, with no partly
        // written file left behind.
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << r.err;
    }
}

namespace {

// The arguments with the option set to value: in the place of its value when it is there.
std::vector<std::string> withOption(std::vector<std::string> args, const std::string& name,
                                    const std::string& value) {
    const auto at = std::find(args.begin(), args.end(), name);
    // An option that stands last has no value to replace, so the pair is then appended, as it is
    // for an option that is absent.
    if (at != args.end() && at + 1 != args.end()) {
        *(at + 1) = value;
        return args;
    }
    args.insert(args.end(), {name, value});
    return args;
}

// The default of six significant digits gives short text: 12.3 + 0.1 is passed on as 12.4, without
// a tail from binary rounding.
std::string numberText(double value) {
    return QString::number(value).toStdString();
}

} // namespace

// A laser that works through the document in order engraves and scores the piece while it
// still lies in the sheet, and cuts it free last: the pieces further in before the outer one.
TEST(LaserSvg, EngravesThenScoresThenCutsWithTheOuterCutLast) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("laser.svg"));
    struct Case {
        std::vector<std::string> args;
        QStringList layers;
    };
    // The outline modes have no Score layer. The braided case cuts several pieces, which is where
    // the order inside the Cut layer matters.
    const Case cases[] = {
        {{"--laser", "--solution"}, {"Engrave", "Score", "Cut"}},
        {{"--laser", "score"}, {"Score", "Cut"}},
        {{"--laser", "outline", "--solution"}, {"Engrave", "Cut"}},
        {{"--laser", "outline", "--braid", "50", "--solution"}, {"Engrave", "Cut"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--rings", "20", "--seed", "7", "--page", "a4"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"--export", file.toStdString()});
        const RunResult r = run(args);
        ASSERT_EQ(r.status, ExitOk) << r.err;
        const LaserFile svg = readLaser(file, 105, 148.5);
        EXPECT_EQ(svg.order, c.layers) << svg.order.join(QLatin1Char(' ')).toStdString();
        // Without this an empty list would compare 0 with -1 below and fail with a puzzling
        // message.
        ASSERT_FALSE(svg.cutReach.empty());
        // max_element gives the first of equal maxima, so the last cut has to reach strictly
        // further than those before it. Reaches of 40, 62 and 90 give index 2, which is 3 - 1.
        EXPECT_EQ(std::max_element(svg.cutReach.begin(), svg.cutReach.end()) - svg.cutReach.begin(),
                  static_cast<std::ptrdiff_t>(svg.cutReach.size()) - 1);
    }
}

// Loops in the passages enclose walls that nothing holds to the rest: the outline cuts them
// as pieces of their own, and standard error says how many.
TEST(LaserSvg, OutlineOfALoopedMazeSaysHowManyPiecesItCuts) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("laser.svg"));
    for (const char* braid : {"0", "50", "100"}) {
        const RunResult r = run({"--rings", "30", "--seed", "4", "--braid", braid, "--page", "a3",
                                 "--laser", "outline", "--export", file.toStdString()});
        ASSERT_EQ(r.status, ExitOk) << r.err;
        const int paths = readLaser(file, 148.5, 210).layers.value(QStringLiteral("Cut")).paths;
        // Without loops the walls are one piece and there is nothing to report. The text is made a
        // std::string because comparing char pointers would compare addresses.
        if (std::string(braid) == "0") {
            EXPECT_EQ(paths, 1);
            EXPECT_EQ(r.err, "");
            continue;
        }
        EXPECT_GT(paths, 10) << braid;
        // The count in the message has to match the file: 15 paths must read "as 15 pieces: 14 of
        // them", leaving out the one main piece.
        EXPECT_NE(r.err.find("as " + std::to_string(paths) +
                             " pieces: " + std::to_string(paths - 1) + " of them"),
                  std::string::npos)
            << r.err;
        // The note also has to name the mode that scores the walls instead. It is advice only, and
        // the run still succeeds.
        EXPECT_NE(r.err.find("--laser score"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(LaserSvg, DiameterSizesThePieceOnABedOrOnAPageOfItsOwn) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("laser.svg"));
    struct Case {
        const char* cut;
        std::vector<std::string> page; // none: the piece alone
        double diameter;
        double width, height; // of the document
    };
    // Without a page the document is the piece and 1 mm on each side: 150 + 2 = 152. For the
    // outline the margin of 5 comes in as well: 200 + 2 * 5 + 2 = 212.
    const Case cases[] = {
        {"score", {"--page", "300x300mm"}, 150, 300, 300},
        {"score", {}, 150, 152, 152},
        // A 20-ring maze stays 183 mm across on a printed page, whatever the bed.
        {"score", {"--page", "400x300mm"}, 280, 400, 300},
        // The outline's piece is the walls, with the margin of sheet round them.
        {"outline", {"--page", "a3"}, 200, 297, 420},
        {"outline", {}, 200, 212, 212},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--rings", "20",  "--seed",     "2",
                                         "--laser", c.cut, "--diameter", numberText(c.diameter)};
        // A case without a page inserts nothing here, so the command has no --page at all.
        args.insert(args.end(), c.page.begin(), c.page.end());
        args.insert(args.end(), {"--export", file.toStdString()});
        const RunResult r = run(args);
        ASSERT_EQ(r.status, ExitOk) << r.err;
        // With --diameter given there is no note about the piece's size, even when there is no
        // bed.
        EXPECT_EQ(r.err, "");
        const LaserFile svg = readLaser(file, c.width / 2, c.height / 2);
        EXPECT_DOUBLE_EQ(svg.width, c.width);
        EXPECT_DOUBLE_EQ(svg.height, c.height);
        // With score the diameter is that of the cut circle, so 150 needs a radius of 75. With
        // outline it is measured across the walls, so 200 needs points that reach 100, and the
        // tolerance is wider.
        const Layer cut = svg.layers.value(QStringLiteral("Cut"));
        if (std::string(c.cut) == "score")
            EXPECT_NEAR(cut.radius, c.diameter / 2, 1e-3);
        else
            EXPECT_NEAR(cut.farthest, c.diameter / 2, 0.02);
    }
}

// Without a bed the file takes no paper from the locale: its document is the piece's square,
// the maze as large as on a printed page, and standard error says how large that is.
TEST(LaserSvg, WithoutABedTheFileIsThePieceAloneAndSaysItsSize) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("laser.svg"));
    for (const char* rings : {"5", "20", "60"}) {
        const RunResult r =
            run({"--rings", rings, "--seed", "3", "--laser", "--export", file.toStdString()});
        ASSERT_EQ(r.status, ExitOk) << r.err;
        QFile svgFile(file);
        ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
        // Read only to show the start of the file when the check on its size fails.
        const QByteArray head = svgFile.read(300);
        // The size has to be known before the centre is, so the file is read twice. This first
        // reading is used for its width alone, as its reaches are measured from a corner.
        const LaserFile probe = readLaser(file, 0, 0);
        const LaserFile svg = readLaser(file, probe.width / 2, probe.width / 2);
        EXPECT_DOUBLE_EQ(svg.width, svg.height) << head.toStdString();
        const double radius = svg.layers.value(QStringLiteral("Cut")).radius;
        // The circle keeps 1 mm from each edge of the document, so a width of 152 gives a radius
        // of 75.
        EXPECT_NEAR(radius, svg.width / 2 - 1, 1e-3);
        // As on a printed page: 7 inches across and the margin round it, or for a small maze
        // its walls' outer edge inside the 7-inch square.
        EXPECT_GT(2 * radius, 177.8 - 12);
        // 7 inches are 177.8 mm, and the margin of 5 on both sides makes at most 187.8.
        EXPECT_LE(2 * radius, 177.8 + 2 * 5 + 1e-3);
        // The whole text is compared. The size in it is worked out from the circle in the file, to
        // one decimal, so the message and the file have to agree.
        EXPECT_EQ(r.err, "gyrelith: the laser file is the piece alone, " +
                             QString::number(2 * radius, 'f', 1).toStdString() +
                             " mm across, for the laser's software to place; --page lays it out "
                             "on a bed and --diameter sets its size\n");
    }
}

// A piece that does not fit its bed, or walls or passages a laser cannot keep, are refused
// with one line that names a margin, a bed or a diameter that works: each works, and one step
// beyond it does not.
TEST(LaserSvg, RefusesWhatDoesNotFitOrIsTooFineAndNamesWhatWorks) {
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("laser.svg")).toStdString();
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // A margin of 60 is more than half of a bed of 100. A diameter of 290 is more than the 300 - 2
    // * 6.35 = 287.3 that the bed leaves free. With --diameter 20 the radius of 10 is used up by
    // the margin of 10.
    const Case cases[] = {
        {{"--size", "5", "--laser", "--page", "100x100mm", "--margin", "60"},
         "--margin 60 leaves no room for the maze on the bed of 100x100mm"},
        {{"--size", "3", "--laser", "--page", "50x50mm", "--margin", "100"}, "leaves no room"},
        {{"--rings", "30", "--laser", "outline", "--page", "50x50mm"},
         "the bed of 50x50mm is too small for 30 rings: walls 0.14 mm and passages 0.14 mm "
         "wide, less than 0.50 mm"},
        {{"--rings", "100", "--laser", "outline", "--page", "50x50mm"}, "too small for 100 rings"},
        {{"--rings", "1", "--laser", "outline", "--page", "50x50mm"}, "too small for 1 ring:"},
        {{"--rings", "30", "--laser", "--page", "a4", "--narrowest", "3"}, "less than 3.00 mm"},
        {{"--rings", "200", "--laser", "--diameter", "100"},
         "--diameter 100 is too small for 200 rings: passages"},
        {{"--rings", "12", "--laser", "outline", "--line", "thick", "--diameter", "30"},
         "too small for 12 rings"},
        {{"--rings", "20", "--laser", "--diameter", "290", "--page", "300x300mm"},
         "--diameter 290 does not fit the bed of 300x300mm"},
        {{"--rings", "20", "--laser", "outline", "--diameter", "280", "--page", "300x300mm"},
         "does not fit"},
        {{"--rings", "30", "--laser", "--diameter", "20", "--margin", "10"},
         "--diameter 20 leaves no room for the maze inside --margin 10"},
    };
    // Matches two kinds of advice. "--margin 12.5 or less" fills groups 1 to 3 with the option,
    // the value and the direction; "a bed of at least 120x" fills group 4 with the side and leaves
    // the others unmatched.
    const std::regex advice(
        R"((--margin|--diameter) ([0-9.]+) or (less|more)|a bed of at least ([0-9]+)x)");
    // Two decimals and a space before mm are required, so "0.50 mm" is found and the bed's
    // "50x50mm" is not.
    const std::regex width(R"(([0-9]+\.[0-9][0-9]) mm)");
    // Runs the arguments with a fixed seed and target, and serves the commands that should succeed
    // as well. A file has to exist exactly when the status is not ExitUsage. It is looked for and
    // then removed, so that the next run starts without one.
    const auto refused = [&](const std::vector<std::string>& args) {
        std::vector<std::string> all = {"--seed", "4"};
        all.insert(all.end(), args.begin(), args.end());
        all.insert(all.end(), {"--export", file});
        const RunResult r = run(all);
        const bool written = QFile::exists(QString::fromStdString(file));
        QFile::remove(QString::fromStdString(file));
        EXPECT_EQ(r.status == ExitUsage, !written) << r.err;
        return r;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const RunResult r = refused(c.args);
        ASSERT_EQ(r.status, ExitUsage) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // Widths and their limit as printed: the widths are less.
        if (const auto less = r.err.find("less than "); less != std::string::npos) {
            // The numbers come in the order of the message, with the limit last: 0.14, 0.14 and
            // 0.50 give two comparisons with 0.50. A width that rounds to the limit would fail,
            // since the message would then contradict itself.
            std::vector<double> widths;
            for (auto m = std::sregex_iterator(r.err.begin(), r.err.end(), width);
                 m != std::sregex_iterator(); ++m)
                widths.push_back(std::stod((*m)[1]));
            ASSERT_GE(widths.size(), 2u) << r.err;
            for (std::size_t i = 0; i + 1 < widths.size(); ++i)
                EXPECT_LT(widths[i], widths.back()) << r.err;
        }
        // Counts the pieces of advice found. The check after the loop needs at least one, or a
        // message without advice would pass with nothing tried.
        int alternatives = 0;
        for (auto m = std::sregex_iterator(r.err.begin(), r.err.end(), advice);
             m != std::sregex_iterator(); ++m, ++alternatives) {
            const std::smatch& found = *m;
            std::vector<std::string> works, fails;
            // Group 4 is matched only by the advice on a bed, and tells the two kinds apart.
            if (found[4].matched) {
                // Tried as a square: for a side of 120, a bed of 120x120mm has to work and one of
                // 119x119mm has to fail.
                const int side = std::stoi(found[4]);
                works = withOption(c.args, "--page",
                                   std::to_string(side) + "x" + std::to_string(side) + "mm");
                fails =
                    withOption(c.args, "--page",
                               std::to_string(side - 1) + "x" + std::to_string(side - 1) + "mm");
            } else {
                const double value = std::stod(found[2]);
                // One step is 0.1 mm for a margin and 1 mm for a diameter, so the advice has to be
                // right to within that step.
                const double step = found[1] == "--margin" ? 0.1 : 1;
                works = withOption(c.args, found[1], numberText(value));
                // The failing value lies on the far side of the limit: "12.5 or less" tries 12.6
                // for a margin, and "62 or more" tries 61 for a diameter.
                fails = withOption(c.args, found[1],
                                   numberText(found[3] == "less" ? value + step : value - step));
            }
            EXPECT_EQ(refused(works).status, ExitOk) << found[0] << " in " << r.err;
            EXPECT_EQ(refused(fails).status, ExitUsage) << found[0] << " in " << r.err;
        }
        EXPECT_GT(alternatives, 0) << r.err;
    }
}
