#pragma once

#include "mazesize.h"

#include <QDialog>
#include <QString>

#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QWidget;

// What a typed number of rings makes: the rings, or nothing and the reason in words.
struct RingsEntry {
    std::optional<int> rings;
    QString reason; // empty when rings holds a value
};

// Reads text as a number of rings of cells, MIN_CELL_RINGS to MAX_CELL_RINGS, in decimal
// digits with an optional sign and spaces around them. Anything else is refused whole, never
// read in part.
RingsEntry ReadRings(const QString& text);

// The dialog of Generate > Custom Size: a box that keeps every key typed, the reason a text
// is refused beneath it, and OK only while the text is a maze the window can make.
class CCustomSizeDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCustomSizeDlg(int initial, QWidget* parent = nullptr);

    // The rings typed; nothing while the text is refused.
    std::optional<int> Rings() const;

    // Closes the dialog only while the text is a number of rings it can make.
    void accept() override;

private:
    void OnTextChanged();

    QLineEdit* m_pRings;
    QLabel* m_pReason;
    QDialogButtonBox* m_pButtons;
};

// Asks for a number of rings of cells, MIN_CELL_RINGS to MAX_CELL_RINGS, starting from
// initial; nothing when cancelled.
std::optional<int> AskCustomRings(QWidget* parent, int initial);
