#include "mazeid.h"

#include "maze.h"

void MakeMaze(CMaze& maze, const MazeId& id, bool solve) {
    maze.SetRings(id.cellRings);
    maze.Reset();
    maze.Generate(id);
    if (solve)
        maze.Solve();
}
