#pragma once

#include "carving.h"
#include "difficulty.h"
#include "mazename.h"

#include <cstdint>

// What the window makes every new maze with: the style of Generate > Style, the braid of
// Generate > Braid and the level of Generate > Difficulty. The choices are kept in the settings, so
// that the next start makes its mazes the same way; a maze made from its name takes the name's own
// instead.
class NewMazeChoice {
public:
    // The choices that the settings keep, or hunt-and-kill and no braid.
    NewMazeChoice();

    Carving Style() const { return m_carving; }
    int Braid() const { return m_nBraid; }
    DifficultyLevel Difficulty() const { return m_difficulty; }
    // Chooses, and keeps the choice in the settings.
    void ChooseStyle(Carving carving);
    void ChooseBraid(int braid);
    void ChooseDifficulty(DifficultyLevel level);

    // The maze of rings rings of cells and that seed, made as chosen: with a level, the one
    // that the level picks among the seeds from seed on, by its own seed.
    MazeId Id(int rings, std::uint32_t seed) const;

private:
    Carving m_carving;
    int m_nBraid;
    DifficultyLevel m_difficulty;
};
