#include "newmazechoice.h"

#include "settings.h"

NewMazeChoice::NewMazeChoice() : m_carving(StyleSetting()), m_nBraid(BraidSetting()) {}

void NewMazeChoice::ChooseStyle(Carving carving) {
    m_carving = carving;
    SetStyleSetting(carving);
}

void NewMazeChoice::ChooseBraid(int braid) {
    m_nBraid = braid;
    SetBraidSetting(braid);
}
