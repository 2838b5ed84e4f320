#pragma once

#include <cstdint>

#include "EssaiCandidat.h"

class Plateau;
class Entourage;
struct Course;

// The search from a position ("Recherche…" on a board with numbers on it): the first solution
// that keeps the numbers up to the floor, or the proof that there is none.
//
// It looks where the game's walk in direction order would look: below the current path, then,
// when the floor allows it, below the later branches of each shorter path, the deepest first.
// So it answers the same question (a solution exists there or not), and on a full board it
// finds a solution after the one shown, never the same one again. Within each branch it walks
// with the level-3 trial (fewest onward moves first, the cuts that never remove a completion,
// the memory of hopeless positions, restarts): the walk in direction order can spend hours on
// a 10 x 10 knight board where this one needs milliseconds.
//
// The board shows the walk as the game's walk shows it: brought up to date and drawn when the
// path reaches a number higher than any shown, and at every step while the magic key is held.
class RecherchePosition final : public EssaiCandidat::Suivi {
  public:
    // Runs the search until a solution (on the board), the proof that there is none (Epuisee,
    // the board back at its number plancher) or a stop request of the run (Interrompue, the
    // board at the path reached). The run's record follows the numbers shown.
    static IssueMarche Execute(Plateau& p, Entourage& e, Course& course, int16_t plancher);

  private:
    RecherchePosition(Plateau& p, Entourage& e, Course& course);
    bool Pas(int numero) override;
    // Makes the board hold the path of the numbers 1 to n: the fixed part up to Jusqua, then
    // the walk's cells.
    void AmeneA(int n);
    int CaseCible(int n) const { return n <= Jusqua ? Origine[n] : Essai.Case(n); }

    Plateau& P;
    Entourage& E;
    Course& Run;
    EssaiCandidat Essai;
    int Jusqua = 0;
    // The cell (L * 10 + C) of every number, on the board as it was and as it is now.
    int Origine[101] = {};
    int Actuel[101] = {};
    int NbActuel = 0;
};
