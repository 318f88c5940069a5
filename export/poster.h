#pragma once

#include "picture.h"
#include "posterplan.h"

#include <QByteArray>

class QPagedPaintDevice;

// Paints the poster of the picture's maze on device, which gets the plan's page layout: a map
// page with the whole maze small, the sheets' grid and their names, the sheets without any of
// the maze marked empty, how to put the poster together and, when the cells are coloured by
// distance, the legend of the colours (the sheets show only the maze); then one page for each other
// sheet with its part of the maze drawn at poster scale. Each sheet has its trim lines (see
// KeptPart), each wholly on the side cut off; triangles whose tips show where the neighbours'
// cut edges go, in the part they cover; and in the strip cut off at its top a label "name · B3
// (row 2 of 4, column 3 of 3)" with the picture's name. Marks and texts stand on white, so
// that black walls do not hide them. The pens are those of output.style; the sheets are the
// plan's. Needs a QGuiApplication for the texts' fonts. False when painting failed.
bool PaintPoster(QPagedPaintDevice* device, const PosterPlan& plan, const MazePicture& picture,
                 const PictureOutput& output);

// The poster as PDF bytes, titled with the picture's title; empty when it could not be made.
QByteArray PosterPdfBytes(const PosterPlan& plan, const MazePicture& picture,
                          const PictureOutput& output);
