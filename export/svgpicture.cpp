/*
 * Builds the SVG text of one maze in a single string: the XML header with the view box and escaped
 * title, then the drawing, then the closing tag. An SvgDC appends the drawing to that same string,
 * so its last group must be closed before the closing tag goes on.
 */
#include "svgpicture.h"

#include "mazegeometry.h"
#include "squaremapping.h"
#include "svgdc.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Text for an element's content: the characters that XML reads as markup escaped.
std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

std::string MazeSvg(const CMaze& maze, const SolutionShown& shown, const MazeStyle& style,
                    std::string_view title) {
    const int side = MazeSide(maze);
    const std::string viewSide = std::to_string(side);
    // CLASSIC_SIDE CSS pixels at 96 an inch, in millimetres.
    static_assert(CLASSIC_SIDE == 700);
    // 700 / 96 * 25.4 gives the 185.208 mm. The printed size stays fixed while the view box grows
    // with side, so a larger maze is drawn smaller.
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                      "<svg width=\"185.208mm\" height=\"185.208mm\" viewBox=\"0 0 " +
                      viewSide + ' ' + viewSide +
                      "\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" "
                      "baseProfile=\"tiny\">\n<title>" +
                      escaped(title) + "</title>\n<desc>A round maze drawn by Gyrelith</desc>\n";
    svg.reserve(svg.size() + 64 * 1024);
    {
        SvgDC dc(svg);
        // With a side of 700, logical (0, 0) lands on (350, 350), and the negative extent turns y
        // upward.
        MapLogicalSquare(&dc, side, {side, -side}, {side / 2, side / 2});
        dc.FillSolidRect(-side / 2, -side / 2, side, side, kWhite);
        DrawMaze(&dc, maze, shown, 0, 0, style);
        dc.Finish();
    }
    svg += "</svg>\n";
    return svg;
}
