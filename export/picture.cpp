/*
 * Pairs a maze, kept by reference and so needing to outlive the picture, with a display state
 * stored by value.
 */
#include "picture.h"

#include "maze.h"

#include <utility>

MazePicture::MazePicture(const CMaze& maze, bool solution, QString title)
    : maze(maze), title(std::move(title)) {
    display.NewMaze();
    if (solution)
        display.ShowWholePath(maze.m_nPathLen);
}

MazePicture::MazePicture(const CMaze& maze, const MazeDisplay& display, QString title)
    : maze(maze), display(display), title(std::move(title)) {}
