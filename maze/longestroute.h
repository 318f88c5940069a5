#pragma once

class CMaze;

// The largest number of moves between two carvable cells of a maze when each pair is joined
// by its shortest route along open passages: the diameter of the maze's passages, exact for
// every maze, perfect or with loops. Pairs of cells that no route joins do not count. Reads
// the maze only.
//
// Branches that end in dead ends are measured by their depths, without a search; what is left,
// the loops and the corridors between them, by breadth-first searches from the cells that can
// still beat the longest route found, which on a maze are few.
int LongestRouteMoves(const CMaze& maze);
