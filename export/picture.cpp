/*
 * Fills in a picture for export; it refers to the maze, which must outlive it.
 */
#include "picture.h"

#include "maze.h"

#include <utility>

// Steps count from 0, so -1 shows none of the path.
MazePicture::MazePicture(const CMaze& maze, bool solution, QString title)
    : maze(maze), shown{true, solution ? maze.m_nPathLen - 1 : -1}, title(std::move(title)) {}

MazePicture::MazePicture(const CMaze& maze, const SolutionShown& shown, QString title)
    : maze(maze), shown(shown), title(std::move(title)) {}
