#pragma once

#include "gamemoves.h"

#include <cstddef>
#include <optional>
#include <vector>

// How many arrow keys there are (ArrowKey).
constexpr int ARROW_KEYS = 4;

// The search behind the game's KeyTarget: which of the neighbours that lie in the directions
// ways (from the marker's centre, y upward, none of length zero) key moves to, as its index in
// ways. Of every way of giving each key one neighbour of its own or none, with every neighbour
// less than 90 degrees off its key, the one that serves the most neighbours and, among those,
// lies nearest their directions gives key its neighbour; a key left over moves to the nearest
// neighbour within 60 degrees, or nowhere.
std::optional<std::size_t> FindKeyTarget(const std::vector<GamePoint>& ways, ArrowKey key);
