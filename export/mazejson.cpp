/*
 * Writes the maze as JSON text by hand, in a fixed order of keys. Each loop puts the separator
 * before every item but the first, so no comma trails and an empty list stays valid.
 */
#include "mazejson.h"

#include "maze.h"
#include "mazesize.h"

#include <sstream>

std::string MazeToJson(const CMaze& maze, int cellRings, std::uint32_t seed) {
    std::ostringstream json;
    // SizeOfRings gives 0 for rings that match no size, and that is written as null.
    const int size = SizeOfRings(cellRings);
    json << "{\n  \"size\": " << (size ? std::to_string(size) : "null") << ",\n  \"seed\": " << seed
         << ",\n  \"units\": " << maze.m_nUnits << ",\n  \"rings\": " << maze.m_nRings
         << ",\n  \"spans\": [";
    for (int r = 0; r < maze.m_nRings; ++r)
        json << (r ? ", " : "") << maze.m_nSpan[r];
    json << "],\n  \"carveTarget\": " << maze.m_nCarveTarget
         << ",\n  \"carved\": " << maze.m_nCarved
         << ",\n  \"start\": {\"pos\": " << maze.m_nStartPos << ", \"ring\": " << maze.m_nStartRing
         << "},\n  \"cells\": [";
    for (int r = 0; r < maze.m_nRings; ++r) {
        json << (r ? ",\n    [" : "\n    [");
        for (int u = 0; u < maze.m_nUnits; ++u)
            json << (u ? "," : "") << maze.m_cell[r][u];
        json << "]";
    }
    json << "\n  ],\n  \"path\": [";
    for (int k = 0; k < maze.m_nPathLen; ++k) {
        const PathStep& step = maze.m_path[k];
        // The casts make the stream print numbers; a char-sized value would come out as a
        // character.
        json << (k ? ",\n    " : "\n    ") << "{\"pos\": " << step.pos
             << ", \"ring\": " << step.ring << ", \"exitDir\": " << int(step.exitDir)
             << ", \"entrySide\": " << int(step.entrySide) << "}";
    }
    json << "\n  ]\n}\n";
    return json.str();
}
