#pragma once

#include "mazedrawing.h"
#include "mazestyle.h"
#include "pictureformat.h"

#include <QPageSize>
#include <QString>

class CMaze;

// What a picture shows: the maze, the steps of its solution path that shown selects, the
// title that names the maze in the files that can carry one, and the maze's own name for the
// labels of a poster (none when empty).
struct MazePicture {
    // The maze on show, with its whole solution path when solution is true (the maze solved).
    MazePicture(const CMaze& maze, bool solution, QString title = {});
    // The maze with as much of it and its path as shown says.
    MazePicture(const CMaze& maze, const SolutionShown& shown, QString title = {});

    const CMaze& maze;
    SolutionShown shown;
    QString title;
    QString name; // "5-1234", "r150-4"
};

// How a picture is written: the format, the paper of a PDF page, the side of a BMP or PNG
// picture in pixels, and the ink and line weight of its pens.
struct PictureOutput {
    PictureFormat format = PictureFormat::Bmp;
    QPageSize paper;
    int pixels = CLASSIC_SIDE; // one pixel a logical unit of the classic square
    MazeStyle style;
};
