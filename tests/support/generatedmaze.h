#pragma once

#include "maze.h"

#include <cstdint>
#include <memory>

// A maze of cellRings rings of cells (as CMaze::SetRings counts them), carved from seed. On the
// heap: a CMaze of the largest size is too big for a thread's stack.
inline std::unique_ptr<CMaze> GeneratedMaze(int cellRings, std::uint32_t seed) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{cellRings, seed});
    return maze;
}

// The maze that id names.
inline std::unique_ptr<CMaze> GeneratedMaze(const MazeId& id) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, id);
    return maze;
}

// The same maze with its solution searched.
inline std::unique_ptr<CMaze> SolvedMaze(int cellRings, std::uint32_t seed) {
    auto maze = GeneratedMaze(cellRings, seed);
    maze->Solve();
    return maze;
}

inline std::unique_ptr<CMaze> SolvedMaze(const MazeId& id) {
    auto maze = GeneratedMaze(id);
    maze->Solve();
    return maze;
}
