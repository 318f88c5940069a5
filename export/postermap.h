#pragma once

struct MazePicture;
struct MazeStyle;
struct PosterPlan;
class QPainter;

// Paints a poster's map page with painter, scale device units a millimetre: the heading, how to
// put the poster together, the legend of the colours when the cells are coloured by distance,
// and the whole maze small under the sheets' grid, their names and the empty sheets marked.
void PaintPosterMap(QPainter& painter, const PosterPlan& plan, const MazePicture& picture,
                    const MazeStyle& style, double scale);
