/*
 * Asks for a ring count in Qt's modal integer box and turns a cancelled box into an empty
 * optional.
 */
#include "customsizedlg.h"

#include <QCoreApplication>
#include <QInputDialog>

#include <algorithm>

std::optional<int> AskCustomRings(QWidget* parent, int initial) {
    bool accepted = false;
    const int rings = QInputDialog::getInt(
        parent, QCoreApplication::translate("CustomSizeDialog", "Custom Size"),
        QCoreApplication::translate("CustomSizeDialog", "Rings of cells (%1 to %2):")
            .arg(MIN_CELL_RINGS)
            .arg(MAX_CELL_RINGS),
        std::clamp(initial, MIN_CELL_RINGS, MAX_CELL_RINGS), MIN_CELL_RINGS, MAX_CELL_RINGS, 1,
        &accepted);
    // getInt returns a number even when cancelled, so only this flag tells the cases apart.
    if (!accepted)
        return std::nullopt;
    return rings;
}
