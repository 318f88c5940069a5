#pragma once

#include "carving.h"
#include "difficulty.h"
#include "mazename.h"

#include <cstdint>

// What the window makes every new maze with: the style of Generate > Style, the braid of
// Generate > Braid, the route's ends of Generate > Route, Exit and Entrances and the level of
// Generate > Difficulty. The choices are kept in the settings, so that the next start makes its
// mazes the same way; a maze made from its name takes the name's own instead.
class NewMazeChoice {
public:
    // The choices that the settings keep, or hunt-and-kill, no braid, out to one gap at the
    // top.
    NewMazeChoice();

    Carving Style() const { return m_carving; }
    int Braid() const { return m_nBraid; }
    Route RouteChosen() const { return m_route; }
    ExitPlace Exit() const { return m_exit; }
    int Entrances() const { return m_nEntrances; }
    DifficultyLevel Difficulty() const { return m_difficulty; }
    // Chooses, and keeps the choice in the settings.
    void ChooseStyle(Carving carving);
    void ChooseBraid(int braid);
    void ChooseRoute(Route route);
    void ChooseExit(ExitPlace exit);
    void ChooseEntrances(int entrances);
    void ChooseDifficulty(DifficultyLevel level);

    // The maze of rings rings of cells and that seed, made as chosen: with one entrance across,
    // and below MIN_CELL_RINGS_FOR_ENTRANCES rings of cells; with a level, the one that the
    // level picks among the seeds from seed on, by its own seed.
    MazeId Id(int rings, std::uint32_t seed) const;

private:
    Carving m_carving;
    int m_nBraid;
    Route m_route;
    ExitPlace m_exit;
    int m_nEntrances;
    DifficultyLevel m_difficulty;
};
