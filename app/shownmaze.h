#pragma once

#include "mazedrawing.h"
#include "mazename.h"
#include "printinfo.h"

class CDC;
class CMaze;
class QtImageDC;
struct MazeStyle;

// The maze that the File commands save, export and print: the one the window shows, as it
// shows it. The view is one; FileCommands reads it through this and no more.
class ShownMaze {
public:
    virtual const CMaze& Maze() const = 0;
    // How much of the maze and its solution path the pictures show: as the window shows them,
    // the path as far as its animation has got.
    virtual SolutionShown Shown() const = 0;
    virtual const MazeStyle& Style() const = 0;
    // What makes the maze generated last again: its rings of cells, seed, style and braid.
    virtual MazeId Id() const = 0;
    // The off-screen 700 x 700 surface that File > Save draws on; none before it is made.
    virtual QtImageDC* MemDC() const = 0;
    // Draws the page that printing and Print Preview print, in the print mapping of the page
    // that info describes.
    virtual void DrawPrintedPage(CDC* pDC, const CPrintInfo& info) = 0;

protected:
    ~ShownMaze() = default;
};
