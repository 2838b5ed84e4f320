#pragma once

#include <cstdint>

#include "Modes.h"

// What the main window asks of the menu bar: the check marks it owns and a refresh of the
// enabled states after it has changed Fncts::DrapMenu. The application's menu bar implements
// it; so does the stand-in bar of the bare window.
class MenusJeu {
  public:
    virtual ~MenusJeu() = default;
    // Exactly one of the four game-mode items carries the mark.
    virtual void CocheModeJeu(ModeDeJeu mode) = 0;
    // "Recherche…" carries the mark while a search runs.
    virtual void CocheRecherche(bool coche) = 0;
    // Enables the items from Fncts::DrapMenu and Fncts::DrapDiagBox.
    virtual void EnableMenuBoutons() = 0;
};
