#include "mazeid.h"

#include "maze.h"

void MakeMaze(CMaze& maze, const MazeId& id, bool solve) {
    maze.SetRings(id.rings);
    maze.Reset();
    maze.Generate(id);
    if (solve)
        maze.Solve();
}
