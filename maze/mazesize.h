#pragma once

// The nine sizes of maze that the window and the command line offer.
constexpr int MIN_SIZE = 1;
constexpr int MAX_SIZE = 9;

// Rings of cells (the carvable rings) of a maze of the given size 1 .. 9: 4, 6, ..., 20.
constexpr int RingsOfSize(int size) {
    return 2 * size + 2;
}
// The size whose maze has cellRings rings of cells, or 0 when no size has that many.
constexpr int SizeOfRings(int cellRings) {
    return cellRings % 2 == 0 && cellRings >= RingsOfSize(MIN_SIZE) &&
                   cellRings <= RingsOfSize(MAX_SIZE)
               ? (cellRings - 2) / 2
               : 0;
}

// The rings of cells a maze may have, from a pocket card to a wall poster.
constexpr int MIN_CELL_RINGS = 1;
constexpr int MAX_CELL_RINGS = 1000;
