/*
 * Holds the choices for new mazes in memory and in the settings at once: the constructor reads
 * them, and each Choose method writes both, so the two stay in step.
 */
#include "newmazechoice.h"

#include "settings.h"

NewMazeChoice::NewMazeChoice()
    : m_carving(StyleSetting()), m_nBraid(BraidSetting()), m_route(RouteSetting()),
      m_exit(ExitSetting()), m_nEntrances(EntrancesSetting()), m_difficulty(DifficultySetting()) {}

void NewMazeChoice::ChooseStyle(Carving carving) {
    m_carving = carving;
    SetStyleSetting(carving);
}

void NewMazeChoice::ChooseBraid(int braid) {
    m_nBraid = braid;
    SetBraidSetting(braid);
}

void NewMazeChoice::ChooseRoute(Route route) {
    m_route = route;
    SetRouteSetting(route);
}

void NewMazeChoice::ChooseExit(ExitPlace exit) {
    m_exit = exit;
    SetExitSetting(exit);
}

void NewMazeChoice::ChooseEntrances(int entrances) {
    m_nEntrances = entrances;
    SetEntrancesSetting(entrances);
}

void NewMazeChoice::ChooseDifficulty(DifficultyLevel level) {
    m_difficulty = level;
    SetDifficultySetting(level);
}

MazeId NewMazeChoice::Id(int rings, std::uint32_t seed) const {
    // The entrances chosen are overridden in the id alone. With 3 chosen, a route across gets 1,
    // and going back to another route gives 3 again if the rings suffice.
    const bool entrances = m_route != Route::Across && rings >= MIN_CELL_RINGS_FOR_ENTRANCES;
    const MazeId id{
        rings, seed, m_carving, m_nBraid, m_route, m_exit, entrances ? m_nEntrances : 1};
    return MazeSelection{m_difficulty, false}.Maze(id, 0, 1);
}
