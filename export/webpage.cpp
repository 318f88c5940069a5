/*
 * Builds the playable page by computing a few pieces of text and setting them into one template.
 * WebPageBytes first solves a copy of the maze, because both the solution line and the path in the
 * data are read from it. wallsSvg and solutionSvg give the drawing, dataJson gives the script its
 * grid, moves, colours and sizes, and filled puts each piece in its place. Every text is escaped
 * for where it goes: HTML for the markup, JSON for the script.
 */
#include "webpage.h"

#include "mazegame.h"
#include "mazetitle.h"
#include "penpaths.h"
#include "webpagetemplate.h"

#include "contrast.h"
#include "maze.h"
#include "mazegeometry.h"
#include "polargrid.h"
#include "wallstrokes.h"

#include <QHash>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// dataJson adjusts the trail and marker colours to be readable against this one.
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kHintColour = RGB(255, 176, 0);
constexpr double kHintWidth = 1.5 * GamePens::TRAIL_WIDTH;
constexpr int kStrokesAPath = 64;

QByteArray number(double value) {
    return SvgNumber(value);
}

// Text for HTML, in an element or an attribute.
QByteArray escaped(const QString& text) {
    return SvgEscaped(text).replace('"', "&quot;");
}

// A JSON string that stays inside its script element.
QByteArray jsonString(const QString& text) {
    QByteArray json = "\"";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '"' || u == '\\')
            json += '\\' + QByteArray(1, static_cast<char>(u));
        else if (u < 0x20 || u == '<' || u == '>' || u == '&' || u > 0x7e)
            json += "\\u" + QByteArray::number(u, 16).rightJustified(4, '0');
        else
            json += static_cast<char>(u);
    }
    return json + '"';
}

// The walls as paths of a few dozen strokes each: a browser draws the part of the page it
// shows from the paths that reach into it, and one path of every wall would make every part
// of a large maze cost the whole (a 100-ring maze first showed after seconds).
QByteArray wallsSvg(const CMaze& maze, const MazeStyle& style) {
    const StrokeGeometry geometry = GeometryOf(maze);
    // solutionSvg uses the same placement, so the solution line lies in the coordinates of the
    // walls.
    const PenPlacement place{0, 0, 1};
    QByteArray svg = "<g id=\"walls\" fill=\"none\" stroke=\"" + SvgColour(style.WallColor()) +
                     "\" stroke-width=\"" + number(style.WallWidth() * PenScale(maze)) +
                     "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    QByteArray path;
    int strokes = 0;
    // Writes nothing when no stroke is waiting, so the last call adds no empty path after an exact
    // multiple of kStrokesAPath strokes.
    const auto endPath = [&] {
        if (strokes > 0)
            svg += "<path d=\"" + path + "\"/>\n";
        path.clear();
        strokes = 0;
    };
    for (const WallStroke& stroke : JoinWalls(maze)) {
        // A full circle becomes an element of its own, written at once, while the strokes gathered
        // so far keep waiting in path. The changed order does no harm, as the whole group has one
        // pen.
        if (stroke.circle) {
            svg += StrokeElement(stroke, geometry, place);
            continue;
        }
        path += (strokes ? " " : "") + StrokePathData(stroke, geometry, place);
        if (++strokes == kStrokesAPath)
            endPath();
    }
    endPath();
    return svg + "</g>";
}

// The centre line of the solution path in the style's two path colours, the second dashed
// over the first.
QByteArray solutionSvg(const CMaze& solved, const MazeStyle& style) {
    const QByteArray line =
        SolutionPathData(solved, {true, solved.m_nPathLen - 1}, PenPlacement{0, 0, 1});
    if (line.isEmpty())
        return {};
    const double width = style.PathWidth() * PenScale(solved);
    // A ring width of 12 gives a dash of 8. SVG takes a single number for both dash and gap, so
    // the first colour shows through the gaps of the second.
    const QByteArray dash = number(2 * RingWidth(solved) / 3.0);
    return "<path stroke=\"" + SvgColour(style.PathAColor()) + "\" stroke-width=\"" +
           number(width) + "\" d=\"" + line + "\"/>\n<path stroke=\"" +
           SvgColour(style.PathBColor()) + "\" stroke-width=\"" + number(width) +
           "\" stroke-dasharray=\"" + dash + "\" d=\"" + line + "\"/>";
}

QByteArray cellJson(GameCell cell) {
    return '[' + QByteArray::number(cell.pos) + ',' + QByteArray::number(cell.ring) + ']';
}

// The cells a move leads to by the grid's open passages alone, as the page works them out.
std::vector<GameCell> passagesOf(const CMaze& maze, GameCell cell) {
    std::vector<GameCell> cells;
    // The same ring bounds as the loop in specialJson; a cell outside them gives an empty list.
    if (cell.ring < 2 || cell.ring > maze.m_nRings - 2)
        return cells;
    PolarGrid::Place places[5];
    const int n = PolarGrid::PassagesAt(maze, cell.pos, cell.ring, places);
    for (int k = 0; k < n; ++k)
        cells.push_back({places[k].pos, places[k].ring});
    return cells;
}

// The cells whose moves in the game are more than their passages, the route's ends among them:
// [pos, ring, [the cells they lead to, in the game's order]] each.
QByteArray specialJson(const CMaze& maze) {
    MazeGame game;
    game.Start(maze);
    // The start and the exit are put in first, whatever their moves; the search in the loop below
    // keeps them from being added again.
    std::vector<GameCell> cells = {game.Marker(), MazeGame::ExitCell(maze)};
    for (int ring = 2; ring <= maze.m_nRings - 2; ++ring) {
        // A cell covers m_nSpan[ring] units and is named by its first, so a span of 4 visits 0, 4,
        // 8 and so on.
        for (int pos = 0; pos < maze.m_nUnits; pos += maze.m_nSpan[ring]) {
            const GameCell cell{pos, ring};
            // The lists are compared in order, so a cell with the same neighbours in another order
            // is listed too.
            if (MazeGame::OpenNeighbors(maze, cell) != passagesOf(maze, cell) &&
                std::find(cells.begin(), cells.end(), cell) == cells.end())
                cells.push_back(cell);
        }
    }
    QByteArray json = "[";
    for (const GameCell& cell : cells) {
        // A size above 1 means that an entry already follows the opening bracket, so a comma is
        // due.
        json += (json.size() > 1 ? ",[" : "[") + QByteArray::number(cell.pos) + ',' +
                QByteArray::number(cell.ring) + ",[";
        const std::vector<GameCell> open = MazeGame::OpenNeighbors(maze, cell);
        for (std::size_t k = 0; k < open.size(); ++k)
            json += (k ? "," : "") + cellJson(open[k]);
        json += "]]";
    }
    return json + ']';
}

QByteArray colourJson(COLORREF c) {
    return '"' + SvgColour(c) + '"';
}

QByteArray dataJson(const CMaze& solved, const MazeId& id, const MazeStyle& style) {
    const CMaze& m = solved;
    QByteArray json = "{\"name\":" + jsonString(MazeName(id)) +
                      ",\"title\":" + jsonString(MazeTitle(id)) +
                      ",\"units\":" + QByteArray::number(m.m_nUnits) +
                      ",\"rings\":" + QByteArray::number(m.m_nRings) +
                      ",\"ringWidth\":" + QByteArray::number(RingWidth(m)) + ",\"spans\":[";
    for (int r = 0; r < m.m_nRings; ++r)
        json += (r ? "," : "") + QByteArray::number(m.m_nSpan[r]);
    // Started only to learn where the marker begins; no move is played.
    MazeGame game;
    game.Start(m);
    json += "],\"start\":" + cellJson(game.Marker()) +
            ",\"end\":" + cellJson(MazeGame::ExitCell(m)) + ",\"special\":" + specialJson(m);

    const COLORREF trail = ReadableOn(TrailColor(style), kBackground);
    const COLORREF markerFill = ReadableOn(GamePens::MARKER_COLOR, kBackground);
    // The trail and hint widths are multiplied by PenScale just as wallsSvg does with the wall
    // pen, so they keep their proportion to the walls at any maze size.
    const int penScale = PenScale(m);
    json += ",\"colours\":{\"trail\":" + colourJson(trail) +
            ",\"hint\":" + colourJson(kHintColour) + ",\"marker\":" + colourJson(markerFill) +
            ",\"markerEdge\":" + colourJson(MarkerEdgeColor(markerFill)) +
            "},\"widths\":{\"trail\":" + number(GamePens::TRAIL_WIDTH * penScale) +
            ",\"hint\":" + number(kHintWidth * penScale) +
            "},\"markerRadius\":" + number(MazeGame::MarkerRadius(m));

    json += ",\"cells\":[";
    for (int r = 0; r < m.m_nRings; ++r) {
        json += r ? ",[" : "[";
        // Each row has m_nUnits words, also in rings whose cells span several units, so a row is
        // indexed by unit and not by cell.
        const std::int32_t* row = m.m_cell[r];
        for (int u = 0; u < m.m_nUnits; ++u)
            json += (u ? "," : "") + QByteArray::number(row[u]);
        json += ']';
    }
    json += "],\"path\":[";
    // An unsolved maze with a path length of 0 would give an empty array here.
    for (int k = 0; k < m.m_nPathLen; ++k)
        json += (k ? ",[" : "[") + QByteArray::number(m.m_path[k].pos) + ',' +
                QByteArray::number(m.m_path[k].ring) + ']';
    return json + "]}";
}

// The template with each @WORD@ of values replaced once; the values are not read again.
QByteArray filled(std::string_view page, const QHash<QByteArray, QByteArray>& values) {
    QByteArray out;
    out.reserve(static_cast<qsizetype>(page.size()));
    std::size_t at = 0;
    while (at < page.size()) {
        const std::size_t open = page.find('@', at);
        // Without an opening @ this is npos as well, so one test below covers both a missing
        // opening and a missing closing sign, and the rest of the page is copied as it stands.
        const std::size_t close = open == std::string_view::npos ? open : page.find('@', open + 1);
        if (close == std::string_view::npos) {
            out.append(page.data() + at, static_cast<qsizetype>(page.size() - at));
            break;
        }
        const QByteArray word(page.data() + open + 1, static_cast<qsizetype>(close - open - 1));
        const auto value = values.constFind(word);
        if (value == values.constEnd()) {
            // An unknown word loses only its opening @ to the output, and its closing @ is then
            // tried as an opening one. In a@b@TITLE@ the word b is unknown, so a@ is copied, then
            // b, and TITLE is still replaced.
            out.append(page.data() + at, static_cast<qsizetype>(open + 1 - at));
            at = open + 1;
            continue;
        }
        out.append(page.data() + at, static_cast<qsizetype>(open - at));
        out += *value;
        at = close + 1;
    }
    return out;
}

} // namespace

QByteArray WebPageBytes(const CMaze& maze, const MazeId& id, const MazeStyle& style) {
    // Solve changes the maze, so it works on a copy and the caller's stays as it was.
    CMaze solved = maze;
    solved.Solve();
    const int side = MazeSide(solved);
    // A side of 700 gives the view box -350 -350 700 700, with the maze centre in the middle.
    const QByteArray half = QByteArray::number(-side / 2);
    const QByteArray sideText = QByteArray::number(side);
    const QHash<QByteArray, QByteArray> values = {
        {"TITLE", escaped(MazeTitle(id))},
        {"NAME", escaped(MazeName(id))},
        {"VIEWBOX", half + ' ' + half + ' ' + sideText + ' ' + sideText},
        {"BACKGROUND_XY", half},
        {"SIDE", sideText},
        {"WALLS", wallsSvg(solved, style)},
        {"SOLUTION", solutionSvg(solved, style)},
        {"DATA", dataJson(solved, id, style)},
    };
    return filled(kWebPageTemplate, values);
}
