#include "mazedrawing.h"
#include "mazegeometry.h"
#include "palette.h"
#include "squaremapping.h"
#include "svgdc.h"
#include "svgpicture.h"

#include "generatedmaze.h"
#include "recordingdc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A stroked line of an SVG written by SvgDC, in the coordinates its path gives, with the
// width and colour of its group and the group's transform.
struct SvgLine {
    CPoint from;
    CPoint to;
    int width;
    std::string colour;
    std::string transform;
    friend bool operator==(const SvgLine&, const SvgLine&) = default;
};

std::ostream& operator<<(std::ostream& out, const SvgLine& line) {
    return out << line.from.x << ',' << line.from.y << " - " << line.to.x << ',' << line.to.y << " "
               << line.width << " " << line.colour << " " << line.transform;
}

// The value of the attribute name in the element that starts at element, or empty.
std::string attribute(const std::string& element, const std::string& name) {
    const std::size_t at = element.find(' ' + name + "=\"");
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + name.size() + 3;
    return element.substr(start, element.find('"', start) - start);
}

// The lines of every stroked group, in the order they come.
std::vector<SvgLine> strokedLines(const std::string& svg) {
    std::vector<SvgLine> lines;
    SvgLine pen{};
    bool stroked = false;
    std::size_t at = 0;
    while (at < svg.size()) {
        const std::size_t end = std::min(svg.find('\n', at), svg.size());
        const std::string element = svg.substr(at, end - at);
        at = end + 1;
        if (element.rfind("<g ", 0) == 0) {
            stroked = attribute(element, "fill") == "none";
            pen.colour = attribute(element, "stroke");
            pen.width = stroked ? std::stoi(attribute(element, "stroke-width")) : 0;
            pen.transform = attribute(element, "transform");
        } else if (stroked && element.rfind("<path", 0) == 0) {
            std::istringstream d(attribute(element, "d"));
            std::string command;
            CPoint last;
            while (d >> command) {
                CPoint point;
                char comma = 0;
                std::istringstream(command.substr(1)) >> point.x >> comma >> point.y;
                if (command[0] == 'L') {
                    SvgLine line = pen;
                    line.from = last;
                    line.to = point;
                    lines.push_back(line);
                }
                last = point;
            }
        }
    }
    return lines;
}

std::string hexOf(COLORREF colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return text;
}

} // namespace

// The SVG picture strokes every line the drawing draws, in its order, with its ends, pen width
// and colour, under the transform of the picture's mapping: the maze's square with y upward.
TEST(SvgPicture, EveryLineKeepsItsEndsPenAndOrder) {
    const struct {
        int rings;
        bool solution;
        MazeStyle style;
    } cases[] = {
        {3, true, {}},
        {20, true, {Ink::Black, LineWeight::Thick, std::nullopt}},
        {25, false, {Ink::Colour, LineWeight::Thin, Palette::Magma}},
        {150, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rings);
        const auto maze = SolvedMaze(c.rings, 7);
        const SolutionShown shown{true, c.solution ? maze->m_nPathLen - 1 : -1};
        const int side = MazeSide(*maze);
        RecordingDC recording;
        MapLogicalSquare(&recording, side, {side, -side}, {side / 2, side / 2});
        DrawMaze(&recording, *maze, shown, 0, 0, c.style);
        const std::string transform =
            "matrix(1,0,0,-1," + std::to_string(side / 2) + ',' + std::to_string(side / 2) + ')';
        std::vector<SvgLine> expected;
        for (const RecordingDC::Line& line : recording.lines)
            expected.push_back({line.from, line.to, line.width, hexOf(line.color), transform});

        const std::string svg = MazeSvg(*maze, shown, c.style, "Gyrelith maze");
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(strokedLines(svg), expected);
        const std::string view = std::to_string(side);
        EXPECT_NE(svg.find("viewBox=\"0 0 " + view + ' ' + view + '"'), std::string::npos);
        EXPECT_NE(svg.find("<rect x=\"-" + std::to_string(side / 2) + "\" y=\"-" +
                           std::to_string(side / 2) + "\" width=\"" + view + "\" height=\"" + view +
                           "\"/>"),
                  std::string::npos);
        EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    }
}

// A run of lines longer than an SVG reader takes in one path goes out as several paths, each
// going on from where the last one stopped, so that no line is lost or added.
TEST(SvgPicture, LongRunsSplitIntoPathsThatGoOnWhereTheLastStopped) {
    constexpr int kLines = 40000;
    std::string svg;
    {
        SvgDC dc(svg);
        CPen pen(PS_SOLID, 2, RGB(0, 0, 255));
        dc.SelectObject(&pen);
        dc.MoveTo(0, 0);
        for (int i = 1; i <= kLines; ++i)
            dc.LineTo(i, i % 2);
    }
    const std::vector<SvgLine> lines = strokedLines(svg);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
    for (int i = 0; i < kLines; ++i) {
        ASSERT_EQ(lines[i].from, (CPoint{i, i % 2})) << i;
        ASSERT_EQ(lines[i].to, (CPoint{i + 1, (i + 1) % 2})) << i;
    }
    std::size_t paths = 0;
    for (std::size_t at = svg.find("<path"); at != std::string::npos;
         at = svg.find("<path", at + 1)) {
        const std::size_t end = svg.find("/>", at);
        const std::string path = svg.substr(at, end - at);
        EXPECT_LE(std::count(path.begin(), path.end(), 'L') +
                      std::count(path.begin(), path.end(), 'M'),
                  16384);
        ++paths;
    }
    EXPECT_EQ(paths, 3u);
}

// The title is the file's text, with what XML reads as markup escaped.
TEST(SvgPicture, TitleIsEscaped) {
    const auto maze = SolvedMaze(2, 1);
    const std::string svg = MazeSvg(*maze, {true, -1}, {}, "a<b & c>d");
    EXPECT_NE(svg.find("<title>a&lt;b &amp; c&gt;d</title>"), std::string::npos);
}
