#pragma once

struct MazePicture;
struct MazeStyle;
struct PosterPlan;
class QPainter;

// Paints the sheet of row r and column c, from 0, with painter, scale device units a millimetre:
// its part of the maze at poster scale, its trim lines, the guides for its neighbours' cut edges
// and its label, all marks on white.
void PaintPosterSheet(QPainter& painter, const PosterPlan& plan, const MazePicture& picture,
                      const MazeStyle& style, double scale, int r, int c);
