#pragma once

#include "mazename.h"

#include <cstdint>
#include <string>

class CMaze;

// The maze as one JSON object: its size (null for rings of cells that no size has) and seed,
// the grid's dimensions (units, and rings in all), spans and counters, the start cell, every
// flag word of rings 0 .. m_nRings - 1, and the solution path; when described is set, also its
// "style", its "braid" and its "stats" (MeasureMaze, with its "difficulty": the score and
// the walker's steps to the hundredth) after the seed. A maze whose route is not out of the
// centre to a gap at the top has its "route" before the start cell, and after it its "goal"
// cell and its "openings", every gap of the outer wall as its boundary-ring cell and whether it
// leads to the goal.
std::string MazeToJson(const CMaze& maze, const MazeId& id, bool described);
// The same, described when the maze is carved another way than hunt-and-kill, braided or
// routes otherwise than out to the top through one gap.
std::string MazeToJson(const CMaze& maze, const MazeId& id);
// The same for a hunt-and-kill maze of cellRings rings of cells and that seed.
std::string MazeToJson(const CMaze& maze, int cellRings, std::uint32_t seed);

// The same object on one line without blanks, ended by a newline, and with "style", "braid"
// and "stats" whatever the maze: one line of JSON Lines.
std::string MazeToJsonLine(const CMaze& maze, const MazeId& id);
