#pragma once

#include <vector>

class CMaze;
class MazeRandom;

// Opens a wall at percent % of the dead ends of a generated maze, chosen at random, each into
// a neighbouring dead end where it has one; at 100 no dead end is left. A dead end is a cell
// with one opening, the centre's door and the gaps counting as openings. When parts is not
// empty it gives each cell's part (by PolarGrid number), and no wall between two parts opens:
// a dead end walled in by other parts only stays one.
void BraidMaze(CMaze& maze, int percent, MazeRandom& random, const std::vector<int>& parts = {});
