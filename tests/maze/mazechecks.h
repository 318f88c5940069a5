#pragma once

#include <gtest/gtest.h>

class CMaze;

// The rules every generated maze keeps: all carvable cells visited, the passages a spanning
// tree reachable from the start cell, walls in agreement with the passage bits and with their
// mirror images, the entrance and the exit where they belong.
testing::AssertionResult IsGeneratedMaze(const CMaze& maze);

// The rules of a solved maze: the path runs from the start cell through open passages to the
// exit cell, never visits a cell twice, has consistent entry sides and ends with the closing
// step beyond the exit.
testing::AssertionResult IsSolvedMaze(const CMaze& maze);
