#pragma once

#include <cstdint>
#include <string>

class CMaze;

// The maze as one JSON object: its size (null for rings of cells that no size has) and seed,
// the grid's dimensions (units, and rings in all), spans and counters, the start cell, every
// flag word of rings 0 .. m_nRings - 1, and the solution path. cellRings are the maze's rings
// of cells.
std::string MazeToJson(const CMaze& maze, int cellRings, std::uint32_t seed);
