#pragma once

#include "bitmappicture.h"
#include "picture.h"
#include "savefile.h"

#include <QByteArray>
#include <QString>

class CMaze;
class RasterDC;

// The whole picture file; empty when it could not be made.
// - BMP: the memory surface of DrawPicture, output.pixels square, top row first, so that it
//   shows upright. At 700 pixels a maze of up to 20 rings of cells has one logical unit a pixel.
// - PNG: the same picture, with the title as its "Title" text.
// - SVG: the maze's logical square (700 x 700 up to 20 rings of cells) with the maze centre at
//   (0, 0) and y upward through a flipping transform, 700 CSS pixels across, titled.
// - PDF: one printed page on output.paper, with the title as the document's title and as the
//   caption under the maze.
QByteArray PictureFileBytes(const MazePicture& picture, const PictureOutput& output);

// Writes the picture file to path whole or not at all (WriteFileAtomically); on failure
// returns false with error set to the system's reason.
bool WritePictureFile(const FilePath& path, const MazePicture& picture, const PictureOutput& output,
                      QString& error);

// Writes a square memory surface as a bitmap file, top row first, whole or not at all.
bool WriteBitmapFile(const FilePath& path, const RasterDC& surface, QString& error);
