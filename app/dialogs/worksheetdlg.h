#pragma once

#include "book.h"
#include "worksheet.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

// The dialog of File > Worksheet: the mazes of a worksheet (size or rings of cells, how many,
// the first maze's number or none for a random one, style, braid, difficulty, answers) and how its
// pages look (mazes per page, title, name line, ink, line weight, paper); or, with Book, a book
// to print on demand of those mazes (title, author, trim size, bleed, solutions a page).
class CWorksheetDlg : public QDialog {
    Q_OBJECT
public:
    // Shows the choices of initial; its first seed is not shown, the number starts empty.
    explicit CWorksheetDlg(const WorksheetPlan& initial, QWidget* parent = nullptr);

    // The choices made; the first seed is the number typed, or is left as it was in initial
    // when the number is empty.
    WorksheetPlan Plan() const;
    // Whether Book is checked, and the book of Plan()'s mazes that the book's fields make.
    bool IsBook() const;
    BookPlan Book() const;
    // The first maze's number, or nothing when the box is empty. A maze's name there
    // ("5-1234-wilson") gives its number, and its size, style and braid to every maze.
    std::optional<std::uint32_t> FirstNumber() const;
    std::optional<MazeId> FirstName() const;

    QComboBox* m_pSize; // the nine sizes, then "Other" for m_pRings
    QSpinBox* m_pRings; // rings of cells, for a maze of no size
    QSpinBox* m_pCount;
    QLineEdit* m_pFirstNumber;
    QCheckBox* m_pAnswers;
    QComboBox* m_pPerPage;
    QLineEdit* m_pTitle;
    QCheckBox* m_pNameLine;
    QComboBox* m_pInk;
    QComboBox* m_pLine;
    QComboBox* m_pPaper;
    QComboBox* m_pStyle; // the carvings, in the order of kCarvingStyles
    QSpinBox* m_pBraid;  // per cent of the dead ends
    // Any, easy, medium or hard for every maze, or the mazes ramped from easy to hard.
    QComboBox* m_pDifficulty;
    QCheckBox* m_pBook;        // a book instead of a worksheet
    QLineEdit* m_pAuthor;      // under the book's title
    QComboBox* m_pTrim;        // the book's trim sizes, as --page names them
    QCheckBox* m_pBleed;       // the book's pages with bleed
    QComboBox* m_pBookPerPage; // solutions a page of the book

private:
    QFormLayout* Form();         // the fields with their labels
    QDialogButtonBox* Buttons(); // Make and Cancel
    void ShowBookFields();       // the book's fields enabled with Book, the worksheet's without

    WorksheetPlan m_initial;
};
