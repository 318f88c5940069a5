#pragma once

#include "maze.h"
#include "mazedisplay.h"
#include "mazedrawing.h"
#include "mazestyle.h"
#include "rasterdc.h"

#include <memory>

// The whole maze on a square surface of side pixels, white paper, as a picture file has it;
// with its whole solution when withPath.
inline std::unique_ptr<RasterDC> WholePicture(const CMaze& maze, const MazeStyle& style, int side,
                                              bool withPath = false) {
    auto dc = std::make_unique<RasterDC>(side, side, RGB(255, 255, 255));
    dc->SetMapMode(MM_ISOTROPIC);
    dc->SetWindowExt(MazeSide(maze), MazeSide(maze));
    dc->SetViewportExt(side, -side);
    dc->SetViewportOrg(side / 2, side / 2);
    MazeDisplay display;
    if (withPath)
        display.ShowWholePath(maze.m_nPathLen);
    else
        display.NewMaze();
    DrawMaze(dc.get(), maze, display, 0, 0, style);
    return dc;
}
