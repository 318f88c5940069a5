#pragma once

#include <optional>

class QWidget;

// The rings of cells that Generate > Custom Size offers.
constexpr int MIN_CUSTOM_RINGS = 4;
constexpr int MAX_CUSTOM_RINGS = 100;

// Asks for a number of rings of cells, MIN_CUSTOM_RINGS to MAX_CUSTOM_RINGS, starting from
// initial; nothing when cancelled.
std::optional<int> AskCustomRings(QWidget* parent, int initial);
