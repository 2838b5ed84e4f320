#pragma once

#include "Partie.h"

// A game the player would lose by replacing it, which the unsaved-game question is about:
// changes not saved yet on a game that can still go on, or a suspended count. A lost game, a
// finished count and a board the player never touched since have nothing left to keep.
inline bool PartieEnCours(const Partie& partie) {
    if (!partie.Modifiee()) return false;
    if (partie.Regles().Rech.EnAttente()) return true;
    if (partie.IssueDerniereRecherche() == IssueRecherche::Decompte) return false;
    return partie.Etat() == EtatPartie::EnCours && partie.Regles().Nombre() > 0;
}
