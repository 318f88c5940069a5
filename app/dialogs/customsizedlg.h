#pragma once

#include "mazesize.h"

#include <optional>

class QWidget;

// Asks for a number of rings of cells, MIN_CELL_RINGS to MAX_CELL_RINGS, starting from
// initial; nothing when cancelled.
std::optional<int> AskCustomRings(QWidget* parent, int initial);
