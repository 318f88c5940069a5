#pragma once

#include <cstdint>
#include <string>

class CMaze;

// The maze as one JSON object: its size and seed, the grid's dimensions, spans and counters,
// the start cell, every flag word of rings 0 .. m_nRings - 1, and the solution path.
std::string MazeToJson(const CMaze& maze, int size, std::uint32_t seed);
