#pragma once

#include "picture.h"

#include <QDialog>
#include <QPageSize>

class QComboBox;
class QDoubleSpinBox;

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
