#pragma once

#include <gtest/gtest.h>

#include <vector>

class CMaze;

// The rules every generated maze keeps: all carvable cells visited, the passages a spanning
// tree reachable from the start cell, walls in agreement with the passage bits and with their
// mirror images, the entrance and the exit where they belong.
testing::AssertionResult IsGeneratedMaze(const CMaze& maze);

// The same rules, except that the passages may form loops: at least a spanning tree's worth.
testing::AssertionResult IsConnectedMaze(const CMaze& maze);

// The cells on a shortest route through open passages from the cell at (pos, ring) to the exit
// cell (m_nGoalPos, m_nGoalRing), both counted; -1 when none leads there. A plain breadth-first
// search over (pos, ring).
int ShortestRouteCells(const CMaze& maze, int pos, int ring);

// The rules of a solved maze: the path runs from the start cell through open passages to the
// exit cell, never visits a cell twice, has consistent entry sides and ends with the closing
// step beyond the exit.
testing::AssertionResult IsSolvedMaze(const CMaze& maze);

// A pair of neighbouring carvable cells, numbered ring by ring outward and clockwise from unit
// 0, and the move (pos, ring, dir) from a to b.
struct GridEdge {
    int a;
    int b;
    int pos;
    int ring;
    int dir;
};
// Every pair of neighbouring carvable cells of the maze's grid once, open or not.
std::vector<GridEdge> GridEdges(const CMaze& maze);

// The open passages of the cell at (pos, ring) (its first unit) to other carvable cells, plus
// one for the entrance and one for the exit where the cell has them.
int Openings(const CMaze& maze, int pos, int ring);

// The cells on the longest of the shortest routes between two carvable cells, both counted:
// a breadth-first search from every cell.
int LongestShortestRouteCells(const CMaze& maze);

// The distance in moves of every carvable cell from the cell at (pos, ring) through open
// passages, by ring * m_nUnits + first unit; -1 for cells not reached and outside the carvable
// rings. A plain breadth-first search over (pos, ring).
std::vector<int> PlainDistances(const CMaze& maze, int pos, int ring);
