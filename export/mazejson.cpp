/*
 * Writes a maze as JSON text, either spread over lines or packed on one. Every public overload
 * ends in a single writer that appends the members to a string stream in a fixed order, so both
 * layouts carry the same data and differ only in their separators. Facts about how the maze was
 * made come from the id, the grid and the solution from the maze itself, so the two passed in must
 * belong together. The shorter overloads only settle whether the style and statistics are written.
 */
#include "mazejson.h"

#include "carving.h"
#include "maze.h"
#include "mazesize.h"
#include "mazestats.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace {

// A number to the hundredth, without the zeros at its end: "1234", "56.7", "8.25".
std::string hundredths(double value) {
    // Fixed notation spells out even the largest double, 309 digits long, so the buffer holds any
    // result.
    char text[400];
    const double rounded = std::round(value * 100) / 100;
    // Without a precision to_chars gives the shortest text that reads back the same: 8.249 becomes
    // 825 / 100 and then "8.25". Rounding -0.004 gives negative zero, which the test turns into
    // plain 0 so that "-0" is never written.
    const auto end = std::to_chars(text, text + sizeof text, rounded == 0 ? 0.0 : rounded,
                                   std::chars_format::fixed)
                         .ptr;
    return std::string(text, end);
}

// The object as written out: spread over lines with blanks, or compact on one line.
std::string toJson(const CMaze& maze, const MazeId& id, bool compact, bool describe) {
    // The separators of the two layouts: between members, after a colon, between the items of
    // the spans, before the rows of cells and path steps, and after the last.
    const char* next = compact ? "," : ",\n  ";
    const char* colon = compact ? ":" : ": ";
    const char* item = compact ? "," : ", ";
    const char* row = compact ? "" : "\n    ";
    const char* nextRow = compact ? "," : ",\n    ";
    const char* lastRow = compact ? "]" : "\n  ]";
    const auto key = [&](const char* name) { return std::string("\"") + name + "\"" + colon; };

    std::ostringstream json;
    // A size of 0 means that no size has this many rings, and is written as null.
    const int size = SizeOfRings(id.cellRings);
    json << (compact ? "{" : "{\n  ") << key("size") << (size ? std::to_string(size) : "null")
         << next << key("seed") << id.seed;
    if (describe) {
        // The maze is measured only when the statistics are wanted.
        const MazeStats stats = MeasureMaze(maze);
        json << next << key("style") << '"' << CarvingName(id.carving) << '"' << next
             << key("braid") << id.braid << next << key("stats") << '{' << key("cells")
             << stats.cells << item << key("deadEnds") << stats.deadEnds << item
             << key("routeCells") << stats.routeCells << item << key("routeForks")
             << stats.routeForks << item << key("loops") << stats.loops << item
             << key("longestRoute") << stats.longestRoute << item << key("difficulty") << '{'
             << key("score") << hundredths(stats.difficulty.score) << item << key("routeCells")
             << stats.difficulty.routeCells << item << key("turns") << stats.difficulty.turns
             << item << key("decisions") << stats.difficulty.decisions << item << key("sideCells")
             << stats.difficulty.sideCells << item << key("walkSteps")
             << hundredths(stats.difficulty.walkSteps) << "}}";
    }
    json << next << key("units") << maze.m_nUnits << next << key("rings") << maze.m_nRings << next
         << key("spans") << '[';
    for (int r = 0; r < maze.m_nRings; ++r)
        json << (r ? item : "") << maze.m_nSpan[r];
    // Leaves the object's brace open, so that an opening can add a further member; each caller
    // closes it.
    const auto cell = [&](int pos, int ring) {
        return '{' + key("pos") + std::to_string(pos) + item + key("ring") + std::to_string(ring);
    };
    // Decided by the id alone, although the word and the cells written below come from the maze.
    const bool route = id.route != Route::Out || id.exit != ExitPlace::Top || id.entrances != 1;
    json << ']' << next << key("carveTarget") << maze.m_nCarveTarget << next << key("carved")
         << maze.m_nCarved;
    if (route)
        json << next << key("route") << '"' << RouteWord(maze.m_route) << '"';
    json << next << key("start") << cell(maze.m_nStartPos, maze.m_nStartRing) << '}';
    if (route) {
        json << next << key("goal") << cell(maze.m_nGoalPos, maze.m_nGoalRing) << '}' << next
             << key("openings") << '[';
        for (std::size_t k = 0; k < maze.m_openings.size(); ++k) {
            const MazeOpening& gap = maze.m_openings[k];
            json << (k ? item : "") << cell(gap.pos, maze.m_nRings - 1) << item
                 << key("leadsToGoal") << (gap.leadsToGoal ? "true" : "false") << '}';
        }
        json << ']';
    }
    json << next << key("cells") << '[';
    for (int r = 0; r < maze.m_nRings; ++r) {
        // The first row has no comma before it; each later one brings its own, so none trails
        // after the last.
        json << (r ? nextRow : row) << '[';
        for (int u = 0; u < maze.m_nUnits; ++u)
            json << (u ? "," : "") << maze.m_cell[r][u];
        json << ']';
    }
    json << lastRow << next << key("path") << '[';
    for (int k = 0; k < maze.m_nPathLen; ++k) {
        const PathStep& step = maze.m_path[k];
        // The casts make the stream write numbers, where a char-sized value would come out as a
        // character.
        json << (k ? nextRow : row) << '{' << key("pos") << step.pos << item << key("ring")
             << step.ring << item << key("exitDir") << int(step.exitDir) << item << key("entrySide")
             << int(step.entrySide) << '}';
    }
    // Closes the path and then the object; with no steps the compact form gives "[]".
    json << lastRow << (compact ? "}\n" : "\n}\n");
    return json.str();
}

} // namespace

std::string MazeToJson(const CMaze& maze, const MazeId& id, bool described) {
    return toJson(maze, id, false, described);
}

// A default route with braid 5, say, is described yet has no "route", "goal" or "openings";
// another route brings both groups.
std::string MazeToJson(const CMaze& maze, const MazeId& id) {
    return MazeToJson(maze, id,
                      id.carving != Carving::HuntAndKill || id.braid != 0 ||
                          id.route != Route::Out || id.exit != ExitPlace::Top || id.entrances != 1);
}

// Only the rings and the seed are given, so the rest of the id keeps its defaults.
std::string MazeToJson(const CMaze& maze, int cellRings, std::uint32_t seed) {
    return MazeToJson(maze, MazeId{cellRings, seed});
}

std::string MazeToJsonLine(const CMaze& maze, const MazeId& id) {
    return toJson(maze, id, true, true);
}
