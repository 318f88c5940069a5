#pragma once

#include <QSizeF>

// What a print job tells the view about the page it prints on.
struct CPrintInfo {
    // The printable area of the paper, in inches.
    QSizeF printableInches;
};
