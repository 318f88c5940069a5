#pragma once

#include "mazeid.h"

#include <QString>

// The maze's name (FormatMazeName): "N-S" for the nine sizes, "rR-S" for R rings of cells, with
// the carving and the braid after them when they are not the default: "5-1234-wilson".
QString MazeName(const MazeId& id);
// "Gyrelith maze " and the name, the caption of a maze page and the title of a file.
QString MazeTitle(const MazeId& id);
