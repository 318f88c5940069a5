#include "runcommandline.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The hues of a picture's coloured pixels, in steps of 10 degrees: the orange of the walls and
// its blend into the white paper make one or two, a colour map across the cells many.
std::set<int> huesOf(const QImage& image) {
    std::set<int> hues;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.hsvSaturation() > 40 && colour.value() > 40)
                hues.insert(colour.hsvHue() / 10);
        }
    }
    return hues;
}

// Whether every pixel is a grey, red, green and blue alike.
bool allGrey(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() != colour.green() || colour.green() != colour.blue())
                return false;
        }
    }
    return true;
}

// The share of a picture's pixels that are neither near white nor near black: the grey ramp
// fills cells with them, plain black walls only blend their edges into the paper.
double midGreyShare(const QImage& image) {
    long long mid = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = image.pixelColor(x, y).red();
            mid += grey > 40 && grey < 215;
        }
    }
    return static_cast<double>(mid) / (image.width() * image.height());
}

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

const std::vector<std::string> kMaze = {"--rings", "24", "--seed", "5"};

} // namespace

// --colour distance fills the cells of every picture, in the map of --palette, and --ink black
// turns any map into greys; without --colour, or with --colour none, the pictures are as before.
TEST(CommandLineColours, PicturesAreColouredByDistance) {
    QTemporaryDir dir;
    const struct {
        std::vector<std::string> args; // besides the maze and --export
        const char* file;
        int minHues; // of the picture's coloured pixels; -1: no coloured pixel at all
    } cases[] = {
        {{"--colour", "distance"}, "maze.png", 8},
        {{"--color", "DISTANCE", "--palette", "magma"}, "maze.png", 6},
        {{"--colour", "distance", "--palette", "cividis", "--pixels", "200"}, "maze.bmp", 3},
        {{"--colour", "distance", "--solution", "--line", "thick"}, "maze.png", 8},
        {{"--colour", "distance", "--palette", "grey"}, "maze.png", -1},
        {{"--colour", "distance", "--ink", "black"}, "maze.png", -1},
        {{"--colour", "distance", "--palette", "magma", "--ink", "black"}, "maze.bmp", -1},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        QFile::remove(path);
        const RunResult result = run(with(with(kMaze, c.args), {"--export", path.toStdString()}));
        ASSERT_EQ(result.status, ExitOk) << result.err;
        EXPECT_EQ(result.err, "");
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << c.file;
        if (c.minHues < 0) {
            EXPECT_TRUE(allGrey(image)) << c.args.back();
            EXPECT_GT(midGreyShare(image), 0.3) << c.args.back();
        } else {
            EXPECT_GE(static_cast<int>(huesOf(image).size()), c.minHues) << c.args.back();
        }
    }
    // Without colours the walls are the one hue, blended into the paper.
    const QString plain = dir.filePath(QStringLiteral("plain.png"));
    ASSERT_EQ(run(with(kMaze, {"--export", plain.toStdString()})).status, ExitOk);
    EXPECT_LE(huesOf(QImage(plain)).size(), 2u);
    const QString black = dir.filePath(QStringLiteral("black.png"));
    ASSERT_EQ(run(with(kMaze, {"--ink", "black", "--export", black.toStdString()})).status, ExitOk);
    EXPECT_LT(midGreyShare(QImage(black)), 0.1);
}

// Every kind of picture file takes the colours: it differs from the one without them, which
// --colour none writes byte for byte.
TEST(CommandLineColours, EveryPictureTakesThemAndNoneChangesNothing) {
    // PDF files carry the second they were written in; one fixed date lets two runs a second
    // apart compare byte for byte.
    qputenv("SOURCE_DATE_EPOCH", "1798675200");
    QTemporaryDir dir;
    const struct {
        std::vector<std::string> args; // besides the maze and --export
        const char* file;
    } cases[] = {
        {{}, "maze.bmp"},
        {{}, "maze.png"},
        {{}, "maze.svg"},
        {{"--page", "a4"}, "maze.pdf"},
        {{"--poster", "a3", "--page", "a4"}, "poster.pdf"},
        {{"--count", "3", "--answers", "--page", "a4"}, "sheet.pdf"},
        {{"--count", "2", "--ink", "black", "--per-page", "2", "--page", "a4"}, "grey.pdf"},
    };
    for (const auto& c : cases) {
        const std::string name = c.file;
        QByteArray written[3];
        const std::vector<std::string> colours[3] = {
            {}, {"--colour", "none"}, {"--colour", "distance"}};
        for (int k = 0; k < 3; ++k) {
            const QString path = dir.filePath(QString::number(k) + QString::fromStdString(name));
            const RunResult result =
                run(with(with(with(kMaze, c.args), colours[k]), {"--export", path.toStdString()}));
            ASSERT_EQ(result.status, ExitOk) << name << ": " << result.err;
            written[k] = bytesOf(path);
            ASSERT_FALSE(written[k].isEmpty()) << name;
        }
        EXPECT_EQ(written[1], written[0]) << name;
        EXPECT_NE(written[2], written[0]) << name;
    }
}

// An SVG file keeps the many levels of the map: at least 64 fills from the centre out.
TEST(CommandLineColours, SvgKeepsManyLevels) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maze.svg"));
    ASSERT_EQ(run({"--rings", "80", "--seed", "3", "--colour", "distance", "--export",
                   path.toStdString()})
                  .status,
              ExitOk);
    const QString svg = QString::fromUtf8(bytesOf(path));
    static const QRegularExpression kFill(QStringLiteral("fill=\"(#[0-9a-fA-F]{6})\""));
    std::set<QString> fills;
    for (auto it = kFill.globalMatch(svg); it.hasNext();)
        fills.insert(it.next().captured(1).toLower());
    EXPECT_GE(fills.size(), 64u);
}

// Each palette draws its own picture; with --ink black every palette draws the grey ramp's.
TEST(CommandLineColours, PaletteChoosesTheMapAndBlackInkTheGreys) {
    QTemporaryDir dir;
    const auto png = [&](const std::vector<std::string>& args) {
        const QString path = dir.filePath(QStringLiteral("maze.png"));
        const RunResult result = run(with(with(kMaze, {"--colour", "distance"}),
                                          with(args, {"--export", path.toStdString()})));
        EXPECT_EQ(result.status, ExitOk) << result.err;
        return bytesOf(path);
    };
    std::set<QByteArray> pictures;
    for (const char* palette : {"viridis", "magma", "cividis", "grey"})
        pictures.insert(png({"--palette", palette}));
    EXPECT_EQ(pictures.size(), 4u);
    EXPECT_EQ(png({}), png({"--palette", "viridis"}));
    const QByteArray grey = png({"--ink", "black", "--palette", "grey"});
    for (const char* palette : {"viridis", "magma", "cividis"})
        EXPECT_EQ(png({"--ink", "black", "--palette", palette}), grey) << palette;
    EXPECT_EQ(png({"--ink", "black"}), grey);
}

// A directory of pictures colours every file, answers and all.
TEST(CommandLineColours, FilesInADirectoryAreColoured) {
    QTemporaryDir dir;
    const RunResult result =
        run(with(kMaze, {"--count", "2", "--answers", "--format", "png", "--colour", "distance",
                         "--palette", "magma", "--export", dir.path().toStdString()}));
    ASSERT_EQ(result.status, ExitOk) << result.err;
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    ASSERT_EQ(files.size(), 4);
    for (const QString& file : files)
        EXPECT_GE(huesOf(QImage(dir.filePath(file))).size(), 6u) << file.toStdString();
}

// Plotter and laser drawings and 3D models are lines and solids: they are written as without
// the colours, and one line on standard error says they are not coloured.
TEST(CommandLineColours, LineDrawingsAndModelsIgnoreThem) {
    QTemporaryDir dir;
    const struct {
        std::vector<std::string> args;
        const char* file;
        const char* says;
    } cases[] = {
        {{"--plotter", "--page", "a4"}, "plot.svg", "plotter drawings"},
        {{"--laser", "--page", "a4"}, "laser.svg", "laser drawings"},
        {{"--laser", "outline", "--page", "a4", "--solution"}, "outline.svg", "laser drawings"},
        {{"--diameter", "200"}, "maze.stl", "3D models"},
        {{"--diameter", "200"}, "maze.3mf", "3D models"},
    };
    for (const auto& c : cases) {
        const QString plainPath = dir.filePath(QStringLiteral("plain-") + QLatin1String(c.file));
        const QString colouredPath = dir.filePath(QLatin1String(c.file));
        const RunResult plain =
            run(with(with(kMaze, c.args), {"--export", plainPath.toStdString()}));
        ASSERT_EQ(plain.status, ExitOk) << plain.err;
        const RunResult coloured = run(with(
            with(kMaze, c.args), {"--colour", "distance", "--export", colouredPath.toStdString()}));
        ASSERT_EQ(coloured.status, ExitOk) << coloured.err;
        EXPECT_EQ(coloured.err, std::string("gyrelith: ") + c.says +
                                    " are not coloured; --colour distance is ignored\n");
        // A 3MF file is a zip archive, whose entries carry the time they were written.
        if (!QLatin1String(c.file).endsWith(QLatin1String(".3mf"))) {
            EXPECT_EQ(bytesOf(colouredPath), bytesOf(plainPath)) << c.file;
        }
    }
}

// --palette without --colour distance, and either without a picture, is refused in one line
// with status 2, and nothing is written.
TEST(CommandLineColours, RefusesPaletteWithoutColoursAndUnknownWords) {
    QTemporaryDir dir;
    const std::string png = dir.filePath(QStringLiteral("maze.png")).toStdString();
    const std::string json = dir.filePath(QStringLiteral("maze.json")).toStdString();
    const std::string palette = "--palette picks the colours of --colour distance: give "
                                "--colour distance with it";
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--palette", "magma", "--export", png}, palette},
        {{"--palette", "grey", "--colour", "none", "--export", png}, palette},
        {{"--palette", "magma", "--ink", "black", "--export", png}, palette},
        {{"--colour", "distance", "--json", json},
         "--colour and --palette are for pictures: give --export FILE or --export DIR"},
        {{"--palette", "viridis", "--json", json},
         "--colour and --palette are for pictures: give --export FILE or --export DIR"},
        {{"--colour", "rainbow", "--export", png},
         "invalid colour 'rainbow': give distance or none"},
        {{"--color", "", "--export", png}, "invalid colour '': give distance or none"},
        {{"--colour", "distance", "--palette", "jet", "--export", png},
         "invalid palette 'jet': give viridis, magma, cividis or grey"},
        {{"--colour", "distance", "--palette", "--export", png}, "invalid palette '--export'"},
    };
    for (const auto& c : cases) {
        const RunResult result = run(with(kMaze, c.args));
        EXPECT_EQ(result.status, ExitUsage) << c.says;
        EXPECT_EQ(result.err.rfind("gyrelith: " + c.says, 0), 0u) << result.err;
        EXPECT_TRUE(result.err.ends_with(" (see gyrelith --help)\n")) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << c.says;
    }
}
