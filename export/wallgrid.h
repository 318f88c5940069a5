#pragma once

#include <vector>

class CMaze;

// Where the walls stand, unit by unit, as the strokes of the walls give them.
struct WallGrid {
    int rings = 0; // m_nRings
    int units = 0;
    std::vector<std::vector<char>> arc;    // arc[r][u]: ring r's inner wall over unit u
    std::vector<std::vector<char>> radial; // radial[r][u]: the wall across ring r at unit u
    std::vector<char> jamb;                // an exit post at unit u, beyond the outer wall

    explicit WallGrid(const CMaze& maze);

    // The innermost ring with a wall round or across it.
    int FirstRing() const;
};
