#pragma once

#include <cstdint>

#include "Historique.h"
#include "Plateau.h"

// The game the player plays, between the board's rules and the window: the board, the numbers
// taken back that can be put back, and whether the game has changed since it was saved or
// won. The window plays through it and only draws; a worker gets a copy of Regles().
//
// The board itself may be replaced whole (a mode change, a load, a search's result) through
// Regles(); whoever does so calls OublieRefaits, as nothing taken back fits the new board.
class Partie {
  public:
    Plateau& Regles() { return P; }
    const Plateau& Regles() const { return P; }

    // The player's move on (L, C): the board's rules, the redo list and the changed flag (a
    // win leaves nothing to save).
    IssueCoup Joue(int16_t L, int16_t C);
    // Back to the number held by (L, C), below the last one; each number taken back can be
    // put back, v + 1 first.
    void RevientA(int16_t L, int16_t C);
    // Takes back the last number; Nombre must be 1 or more, on its cell.
    void RetireDernier();
    // A fresh empty board in the current mode (call ChgtModeJeu first for another one).
    void Nouvelle();

    bool PeutRefaire() const { return Refaits.PeutRefaire(); }
    // The cell of the next number to put back; only while PeutRefaire.
    Historique::Case ProchainRefait() const { return Refaits.Prochain(); }
    int16_t NbRefaits() const { return Refaits.NbRefaits(); }
    void OublieRefaits() { Refaits.Vide(); }

    // The game has changes not saved yet.
    bool Modifiee() const { return ModifPartie; }
    void DefinitModifiee(bool modifiee) { ModifPartie = modifiee; }

  private:
    Historique::Case CaseDe(int16_t n) const;

    Plateau P;
    Historique Refaits;
    bool ModifPartie = false;
};
