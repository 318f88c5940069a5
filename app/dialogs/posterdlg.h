#pragma once

#include "picture.h"

#include <QDialog>
#include <QPageSize>

class QComboBox;
class QDoubleSpinBox;
class QPrinter;

// The dialog of File > Print Poster: the poster's size, a paper name or a width and height in
// millimetres, and how much the sheets overlap. The sheets are the printer's paper.
class CPosterDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPosterDlg(QWidget* parent = nullptr);

    QPageSize PosterSize() const;
    double Overlap() const;

    QComboBox* m_pSize;         // A3 .. A0, Tabloid, then "Other" for the two boxes below
    QDoubleSpinBox* m_pWidth;   // millimetres
    QDoubleSpinBox* m_pHeight;  // millimetres
    QDoubleSpinBox* m_pOverlap; // millimetres
};

// File > Print Poster from start to end: the dialog, then the print dialog for printer, whose
// paper is the sheet; then the poster printed, or written to the PDF file of Print to File
// whole or not at all. A poster that cannot be tiled, or a print that fails, is told in a
// message box over parent. The same drawing as --poster, in the pens of output.style.
void PrintPoster(QWidget* parent, QPrinter* printer, const MazePicture& picture,
                 const PictureOutput& output);
