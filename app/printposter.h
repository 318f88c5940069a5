#pragma once

#include "picture.h"

class QPrinter;
class QWidget;

// File > Print Poster from start to end: the dialog, then the print dialog for printer, whose
// paper is the sheet; then the poster printed, or written to the PDF file of Print to File
// whole or not at all. A poster that cannot be tiled, or a print that fails, is told in a
// message box over parent. The same drawing as --poster, in the pens of output.style.
void PrintPoster(QWidget* parent, QPrinter* printer, const MazePicture& picture,
                 const PictureOutput& output);
