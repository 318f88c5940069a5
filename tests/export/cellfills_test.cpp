#include "celldistances.h"
#include "mazedisplay.h"
#include "mazedrawing.h"
#include "mazestyle.h"
#include "palette.h"
#include "picturefile.h"
#include "qtdc.h"

#include "generatedmaze.h"
#include "maze.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <vector>

namespace {

// QSvgGenerator and the picture files take the application's fonts.
void needFonts() {
    static char name[] = "cellfills_test";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    static QGuiApplication fonts(argc, argv);
}

QByteArray pictureFile(const CMaze& maze, PictureFormat format, int pixels, Palette palette) {
    PictureOutput output;
    output.format = format;
    output.pixels = pixels;
    output.style = MazeStyle(Ink::Colour, LineWeight::Normal, palette);
    return PictureFileBytes(MazePicture(maze, false), output);
}

QImage rendered(const QByteArray& svg, int side) {
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Each group of an SVG that fills its elements with a colour, with the count of its paths.
struct FilledGroup {
    QString fill;
    int paths;
};

std::vector<FilledGroup> filledGroups(const QByteArray& svg) {
    static const QRegularExpression kGroup(
        QStringLiteral("<g fill=\"(#[0-9a-f]{6})\"[^>]*>((?:\\s*<[a-z]+[^>]*/>)*)\\s*</g>"));
    static const QRegularExpression kPath(QStringLiteral("<path "));
    std::vector<FilledGroup> groups;
    const QString text = QString::fromUtf8(svg);
    for (auto it = kGroup.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        groups.push_back({match.captured(1), static_cast<int>(match.captured(2).count(kPath))});
    }
    return groups;
}

QString hexOf(COLORREF colour) {
    return ToQColor(colour).name(QColor::HexRgb);
}

// The colours the cells of maze take in palette.
std::set<QString> cellColours(const CMaze& maze, Palette palette) {
    const CellDistances distances(maze);
    std::set<QString> colours;
    for (int ring = 2; ring <= maze.m_nRings - 2; ++ring) {
        for (int pos = 0; pos < maze.m_nUnits; pos += maze.m_nSpan[ring]) {
            const int d = distances.At(pos, ring);
            if (d >= 0)
                colours.insert(
                    hexOf(PaletteColour(palette, DistanceLevel(d, distances.Farthest()))));
        }
    }
    return colours;
}

} // namespace

// An SVG draws every colour of its cells as one path, and the colours are those of the cells:
// as few as a small maze reaches, every level of the map on a large one.
TEST(SvgCellFills, EachColourOfTheCellsIsOnePath) {
    needFonts();
    const struct {
        int rings;
        Palette palette;
        std::size_t fewestColours;
    } cases[] = {{4, Palette::Viridis, 10}, {80, Palette::Magma, PALETTE_LEVELS}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rings);
        const auto maze = SolvedMaze(c.rings, 3);
        const QByteArray svg = pictureFile(*maze, PictureFormat::Svg, CLASSIC_SIDE, c.palette);
        std::set<QString> fills;
        int paths = 0;
        for (const FilledGroup& group : filledGroups(svg)) {
            fills.insert(group.fill);
            paths += group.paths;
        }
        fills.erase(QStringLiteral("#ffffff")); // the paper, a rectangle
        const std::set<QString> expected = cellColours(*maze, c.palette);
        EXPECT_GE(expected.size(), c.fewestColours);
        EXPECT_EQ(fills, expected);
        EXPECT_EQ(paths, static_cast<int>(expected.size()));
    }
}

// Read back by an SVG renderer, the picture is the PNG of the same maze wherever the PNG has
// only cell colours all round a pixel: inside a band, where cells of one colour meet without a
// wall between them, the pixel has the band's colour, and where two bands meet, a colour
// between theirs, give or take a little; never the lighter seam of the paper showing through.
TEST(SvgCellFills, RenderedSvgShowsTheBandsOfThePngWithoutSeams) {
    needFonts();
    constexpr int kSide = 1400;
    std::vector<QRgb> mapColours;
    for (int level = 0; level < PALETTE_LEVELS; ++level)
        mapColours.push_back(ToQColor(PaletteColour(Palette::Viridis, level)).rgb());
    std::sort(mapColours.begin(), mapColours.end());
    for (const int rings : {12, 40}) {
        SCOPED_TRACE(rings);
        const auto maze = SolvedMaze(rings, 9);
        const QImage svg =
            rendered(pictureFile(*maze, PictureFormat::Svg, CLASSIC_SIDE, Palette::Viridis), kSide);
        const QImage png =
            QImage::fromData(pictureFile(*maze, PictureFormat::Png, kSide, Palette::Viridis));
        ASSERT_EQ(png.size(), svg.size());
        std::vector<char> cell(static_cast<std::size_t>(kSide) * kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                cell[static_cast<std::size_t>(y) * kSide + x] =
                    std::binary_search(mapColours.begin(), mapColours.end(), png.pixel(x, y));
        constexpr int kRound = 2;   // the pixels all round, this far either way
        constexpr int kLittle = 10; // the most a renderer's blending may stray, in a channel
        int inside = 0;
        int between = 0; // of them, where two bands meet
        int seams = 0;
        for (int y = kRound; y < kSide - kRound; ++y) {
            for (int x = kRound; x < kSide - kRound; ++x) {
                bool cells = true;
                int low[3] = {255, 255, 255};
                int high[3] = {0, 0, 0};
                for (int dy = -kRound; dy <= kRound && cells; ++dy) {
                    for (int dx = -kRound; dx <= kRound && cells; ++dx) {
                        cells = cell[static_cast<std::size_t>(y + dy) * kSide + x + dx];
                        const QRgb c = png.pixel(x + dx, y + dy);
                        const int channels[3] = {qRed(c), qGreen(c), qBlue(c)};
                        for (int k = 0; k < 3; ++k) {
                            low[k] = std::min(low[k], channels[k]);
                            high[k] = std::max(high[k], channels[k]);
                        }
                    }
                }
                if (!cells)
                    continue;
                ++inside;
                between += low[0] != high[0] || low[1] != high[1] || low[2] != high[2];
                const QRgb c = svg.pixel(x, y);
                const int channels[3] = {qRed(c), qGreen(c), qBlue(c)};
                bool within = true;
                for (int k = 0; k < 3; ++k)
                    within = within && channels[k] >= low[k] - kLittle &&
                             channels[k] <= high[k] + kLittle;
                seams += !within;
            }
        }
        EXPECT_GT(inside, kSide * kSide / 8);
        EXPECT_GT(between, kSide);
        EXPECT_EQ(seams, 0);
    }
}

// Many polygons of one colour come out whole, past the length of path an SVG reader takes in
// one go; and a line drawn before the fills are over lies on top of them.
TEST(SvgCellFills, ManyPolygonsOfOneColourAllShowAndLaterLinesLieOverThem) {
    needFonts();
    constexpr int kSquares = 100; // a side: 10,000 squares, five path elements each
    constexpr int kSide = 4 * kSquares;
    QByteArray svg;
    {
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(kSide, kSide));
        generator.setViewBox(QRect(0, 0, kSide, kSide));
        QPainter painter(&generator);
        QtDC dc(&painter);
        CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
        dc.SelectObject(&pen);
        dc.BeginFills();
        for (int y = 0; y < kSquares; ++y) {
            for (int x = 0; x < kSquares; ++x) {
                const CPoint square[] = {
                    {4 * x, 4 * y}, {4 * x + 3, 4 * y}, {4 * x + 3, 4 * y + 3}, {4 * x, 4 * y + 3}};
                dc.FillPolygon(square, 4, RGB(0, 0, 255));
            }
        }
        dc.MoveTo(0, kSide / 2);
        dc.LineTo(kSide, kSide / 2);
        dc.EndFills();
    }
    const std::vector<FilledGroup> groups = filledGroups(svg);
    ASSERT_EQ(groups.size(), 1u);
    const QImage image = rendered(svg, kSide);
    int missing = 0;
    for (int y = 0; y < kSquares; ++y)
        for (int x = 0; x < kSquares; ++x)
            missing += std::abs(4 * y + 1 - kSide / 2) > 2 &&
                       image.pixel(4 * x + 1, 4 * y + 1) != qRgb(0, 0, 255);
    EXPECT_EQ(missing, 0);
    int covered = 0; // pixels of the line under a fill
    for (int x = 10; x < kSide - 10; ++x)
        covered += image.pixel(x, kSide / 2) != qRgb(0, 0, 0);
    EXPECT_EQ(covered, 0);
}

// Squares of one colour that share edges fill as one shape, the hole they leave open included;
// squares that only touch at their corners each fill whole, and the squares between stay paper.
TEST(SvgCellFills, SharedEdgesJoinAndHolesAndCornersStayAsDrawn) {
    needFonts();
    constexpr int kUnit = 10; // a square's side
    constexpr int kScale = 4; // pixels a unit
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF blue = RGB(0, 0, 255);
    // Squares (i, j): a ring of eight red ones round an empty middle, and a checkerboard of
    // blue ones beside it.
    const auto colourOf = [&](int i, int j) -> std::optional<COLORREF> {
        if (i < 3 && j < 3 && (i != 1 || j != 1))
            return red;
        if (i >= 4 && j < 4 && (i + j) % 2 == 0)
            return blue;
        return std::nullopt;
    };
    QByteArray svg;
    {
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setViewBox(QRect(0, 0, 8 * kUnit, 4 * kUnit));
        QPainter painter(&generator);
        QtDC dc(&painter);
        dc.BeginFills();
        for (int j = 0; j < 4; ++j) {
            for (int i = 0; i < 8; ++i) {
                if (const auto colour = colourOf(i, j)) {
                    const int x = i * kUnit, y = j * kUnit;
                    const CPoint square[] = {
                        {x, y}, {x, y + kUnit}, {x + kUnit, y + kUnit}, {x + kUnit, y}};
                    dc.FillPolygon(square, 4, *colour);
                }
            }
        }
        dc.EndFills();
    }
    QSvgRenderer renderer(svg);
    QImage image(8 * kUnit * kScale, 4 * kUnit * kScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    const int side = kUnit * kScale;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(testing::Message() << "square " << i << ", " << j);
            const QRgb expected = ToQColor(colourOf(i, j).value_or(RGB(255, 255, 255))).rgb();
            // Every pixel of the square but its outer rim of one pixel, which blends into
            // whatever lies beyond.
            int wrong = 0;
            for (int y = j * side + 1; y < (j + 1) * side - 1; ++y)
                for (int x = i * side + 1; x < (i + 1) * side - 1; ++x)
                    wrong += image.pixel(x, y) != expected;
            EXPECT_EQ(wrong, 0);
        }
    }
    // Across the edges the red squares share, red right through.
    for (const int x : {side - 1, side, 2 * side - 1, 2 * side})
        for (int y = 1; y < side - 1; ++y)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 0, 0)) << x << ", " << y;
}
