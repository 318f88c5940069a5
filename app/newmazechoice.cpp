#include "newmazechoice.h"

#include "settings.h"

NewMazeChoice::NewMazeChoice()
    : m_carving(StyleSetting()), m_nBraid(BraidSetting()), m_difficulty(DifficultySetting()) {}

void NewMazeChoice::ChooseStyle(Carving carving) {
    m_carving = carving;
    SetStyleSetting(carving);
}

void NewMazeChoice::ChooseBraid(int braid) {
    m_nBraid = braid;
    SetBraidSetting(braid);
}

void NewMazeChoice::ChooseDifficulty(DifficultyLevel level) {
    m_difficulty = level;
    SetDifficultySetting(level);
}

MazeId NewMazeChoice::Id(int rings, std::uint32_t seed) const {
    const MazeId id{rings, seed, m_carving, m_nBraid};
    return MazeSelection{m_difficulty, false}.Maze(id, 0, 1);
}
