#pragma once

#include "carving.h"

class CMaze;
class MazeRandom;

// Carves a perfect maze over the carvable cells of a maze just walled by InitWalls, in the
// given way (not hunt-and-kill, which CMaze carves itself): opens one passage fewer than there
// are cells, each through CMaze::Carve. Leaves the cells' UNVISITED marks for the caller.
void CarveMaze(CMaze& maze, Carving carving, MazeRandom& random);

// Opens a wall at percent % of the dead ends of a generated maze, chosen at random, each into
// a neighbouring dead end where it has one; at 100 no dead end is left. A dead end is a cell
// with one opening, the entrance and the exit counting as openings.
void BraidMaze(CMaze& maze, int percent, MazeRandom& random);
