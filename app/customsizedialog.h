#pragma once

#include "mazesize.h"

#include <optional>

class QWidget;

// The rings of cells that Generate > Custom Size offers: any the command line makes.
constexpr int MIN_CUSTOM_RINGS = MIN_CELL_RINGS;
constexpr int MAX_CUSTOM_RINGS = MAX_CELL_RINGS;

// Asks for a number of rings of cells, MIN_CUSTOM_RINGS to MAX_CUSTOM_RINGS, starting from
// initial; nothing when cancelled.
std::optional<int> AskCustomRings(QWidget* parent, int initial);
