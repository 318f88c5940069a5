/*
 * Runs the program with --plotter and checks the SVG it writes, or its refusal to write one. For
 * accepted options, the exported file is read back into a small summary of page size and named
 * layers, which is compared with a table of expected values. For refused options, the exit status,
 * the error text and the still empty temporary directory are checked instead.
 */
#include "runcommandline.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Layer {
    QString fill;
    QString stroke;
    int shapes = 0;
    int paths = 0;
};

// The layers are keyed by their Inkscape label, so two groups with the same label would share one
// entry.
struct PlotterFile {
    QString width;
    QString height;
    QMap<QString, Layer> layers;
};

// Makes one pass over the start tags. A shape counts towards the layer opened last, and shapes
// before the first layer are ignored. Failures to open or parse are reported with EXPECT, so a
// partly filled result is still returned.
PlotterFile readSvg(const QString& fileName) {
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    QXmlStreamReader xml(&file);
    PlotterFile svg;
    Layer* current = nullptr;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            svg.width = a.value(QLatin1String("width")).toString();
            svg.height = a.value(QLatin1String("height")).toString();
        } else if (xml.name() == QLatin1String("g")) {
            const QString inkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");
            // The attribute is looked up by namespace URI, so the prefix used in the file doesn't
            // matter. A plain group is not counted as a shape and leaves the current layer as it
            // is.
            if (a.value(inkscape, QLatin1String("groupmode")) == QLatin1String("layer")) {
                // The pointer stays valid as further layers are added, because QMap does not move
                // its entries on insertion.
                current = &svg.layers[a.value(inkscape, QLatin1String("label")).toString()];
                current->fill = a.value(QLatin1String("fill")).toString();
                current->stroke = a.value(QLatin1String("stroke")).toString();
            }
        } else if (current) {
            ++current->shapes;
            current->paths += xml.name() == QLatin1String("path");
        }
    }
    // A parse error also ends the loop above, so only this check tells a broken file from a
    // finished one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return svg;
}

} // namespace

TEST(PlotterSvg, IsThePageInMillimetresWithTheWallsAndTheSolutionInLayers) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plot.svg"));
    // Sizes are expected in millimetres, width first: Letter is 8.5 by 11 inches, so 215.9mm by
    // 279.4mm. Without --ink the walls are expected in #ff8040.
    const struct {
        std::vector<std::string> args;
        const char* width;
        const char* height;
        bool solution;
        const char* wallColour;
    } cases[] = {
        {{"--size", "5", "--seed", "1", "--page", "a4"}, "210mm", "297mm", false, "#ff8040"},
        {{"--size", "9", "--seed", "2", "--page", "Letter", "--solution", "--ink", "black"},
         "215.9mm",
         "279.4mm",
         true,
         "#000000"},
        {{"--rings", "40", "--seed", "3", "--page", "300x200mm", "--solution"},
         "300mm",
         "200mm",
         true,
         "#ff8040"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--plotter", "--export", file.toStdString()});
        const RunResult r = run(args);
        ASSERT_EQ(r.status, ExitOk) << r.err;
        const PlotterFile svg = readSvg(file);
        EXPECT_EQ(svg.width.toStdString(), c.width);
        EXPECT_EQ(svg.height.toStdString(), c.height);
        // Must come before value(), which would return an empty Layer for a missing key.
        ASSERT_TRUE(svg.layers.contains(QStringLiteral("Walls")));
        const Layer walls = svg.layers.value(QStringLiteral("Walls"));
        EXPECT_EQ(walls.fill, QLatin1String("none"));
        EXPECT_EQ(walls.stroke.toStdString(), c.wallColour);
        EXPECT_GT(walls.shapes, 10);
        EXPECT_EQ(svg.layers.contains(QStringLiteral("Solution")), c.solution);
        if (c.solution) {
            EXPECT_EQ(svg.layers.value(QStringLiteral("Solution")).fill, QLatin1String("none"));
            // The whole solution has to be a single path, not a piece per cell.
            EXPECT_EQ(svg.layers.value(QStringLiteral("Solution")).paths, 1);
        }
    }
}

TEST(PlotterSvg, OtherFormatsAndSeveralMazesAreRefusedWithStatus2AndNoFile) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString();
    const std::vector<std::vector<std::string>> cases = {
        {"--size", "3", "--plotter", "--export", path + "/maze.pdf"},
        {"--size", "3", "--plotter", "--export", path + "/maze.png"},
        {"--size", "3", "--plotter", "--export", path + "/maze.bmp"},
        {"--size", "3", "--plotter", "--count", "2", "--export", path + "/maze.svg"},
        {"--size", "3", "--plotter", "--json", path + "/maze.json"},
        {"--size", "3", "--plotter", "--format", "svg", "--export", path},
    };
    // The directory is shared, so a file left by one case would also fail the cases after it.
    for (const auto& args : cases) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, ExitUsage) << args.back();
        EXPECT_NE(r.err.find("plotter"), std::string::npos) << r.err;
        // Exactly one newline means the refusal is a one-line message.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << args.back();
    }
}
