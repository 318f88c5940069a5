#pragma once

#include "carving.h"
#include "mazename.h"

#include <cstdint>

// What the window makes every new maze with: the style of Generate > Style and the braid of
// Generate > Braid. The choices are kept in the settings, so that the next start makes its
// mazes the same way; a maze made from its name takes the name's own instead.
class NewMazeChoice {
public:
    // The choices that the settings keep, or hunt-and-kill and no braid.
    NewMazeChoice();

    Carving Style() const { return m_carving; }
    int Braid() const { return m_nBraid; }
    // Chooses, and keeps the choice in the settings.
    void ChooseStyle(Carving carving);
    void ChooseBraid(int braid);

    // The maze of rings rings of cells and that seed, made as chosen.
    MazeId Id(int rings, std::uint32_t seed) const { return {rings, seed, m_carving, m_nBraid}; }

private:
    Carving m_carving;
    int m_nBraid;
};
