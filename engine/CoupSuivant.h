#pragma once

#include <cstdint>

#include "Arret.h"

class Plateau;
class Entourage;

// The "next move" hint: one move from the current number after which the puzzle is known to be
// solvable, judged by the same level-3 trial as the green hints, so that the move shown always
// agrees with the colours. The player still plays it: the board is left exactly as it was.
struct CoupSuivant {
    enum class Issue : uint8_t {
        Trouve,     // (L, C) is such a move
        SansIssue,  // every move is proved hopeless: the player must take back
        NonTranche, // none proved good within the time budget (or a stop request came)
        Bloquee,    // no move left, the board is not full
        Gagnee,     // the board is full
        Depart,     // empty board: the 1 goes on any cell
        Suivi,      // the number chosen to extend from is followed already, or is the last
    };
    Issue Resultat = Issue::NonTranche;
    int16_t L = -20, C = -20;
    // In a défi played freely, when the player chose a number to extend from other than the
    // chain's last: that number, and the one the move places (the one after it). 0 otherwise.
    int16_t Depuis = 0, Nombre = 0;

    // Tries the candidates, those with the fewest onward moves first (they settle soonest and
    // most often lead through), each within TpsCalcul ticks; stops at the first good one, and
    // answers NonTranche at once once a stop is requested through arret.
    static CoupSuivant Cherche(Plateau& p, Entourage& e, JetonArret arret = {});
};
