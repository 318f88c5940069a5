/*
 * Makes mazes from their ids; both functions set the rings, reset and generate in the same order,
 * so a recorded carving belongs to the same maze.
 */
#include "mazeid.h"

#include "maze.h"

void MakeMaze(CMaze& maze, const MazeId& id, bool solve) {
    maze.SetRings(id.cellRings);
    maze.Reset();
    maze.Generate(id);
    if (solve)
        maze.Solve();
}

std::vector<CarvedWall> CarvingOrder(const MazeId& id) {
    CMaze maze;
    std::vector<CarvedWall> order;
    maze.SetRings(id.cellRings);
    maze.Reset();
    maze.RecordCarving(&order);
    maze.Generate(id);
    maze.RecordCarving(nullptr);
    return order;
}
