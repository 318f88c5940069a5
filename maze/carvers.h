#pragma once

class CMaze;
class MazeRandom;

// Opens a wall at percent % of the dead ends of a generated maze, chosen at random, each into
// a neighbouring dead end where it has one; at 100 no dead end is left. A dead end is a cell
// with one opening, the entrance and the exit counting as openings.
void BraidMaze(CMaze& maze, int percent, MazeRandom& random);
