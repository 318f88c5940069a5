#pragma once

struct MazePicture;
struct MazeStyle;
struct PosterPlan;
class QPainter;

// One sheet of a poster's grid: its row and column, from 0.
struct PosterSheet {
    int row = 0;
    int column = 0;
};

// Paints the sheet with painter, scale device units a millimetre: its part of the maze at poster
// scale, its trim lines, the guides for its neighbours' cut edges and its label, all marks on
// white.
void PaintPosterSheet(QPainter& painter, const PosterPlan& plan, const MazePicture& picture,
                      const MazeStyle& style, double scale, PosterSheet sheet);
