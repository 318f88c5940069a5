#pragma once

// The nine sizes of maze that the window and the command line offer.
constexpr int MIN_SIZE = 1;
constexpr int MAX_SIZE = 9;

// Rings of cells (the carvable rings) of a maze of the given size 1 .. 9: 4, 6, ..., 20.
constexpr int RingsOfSize(int size) {
    return 2 * size + 2;
}

// The rings of cells a maze may have, from a pocket card to a wall poster.
constexpr int MIN_CELL_RINGS = 1;
constexpr int MAX_CELL_RINGS = 1000;
