#pragma once

#include <cstdint>
#include <optional>

#include "Arret.h"
#include "Defi.h"
#include "SolveurDefi.h"

// Draws défis: a random full solution (a tour of the board), then givens taken away one by one,
// in a random order. A removal stays only when the défi left is still solved by the rules of its
// level (Deductions) without going above it, and the counting solver proves the solution still
// unique within its budget; otherwise the given is put back. A draw thus ends with as few givens
// as its level's rules allow, and every défi handed out has been proved to have exactly one
// solution.
//
// The levels are graded by the reasoning they need, the way a player of number-path puzzles
// feels them: "Facile" is solved by rules 1 and 2 alone, "Moyen" needs rule 3 or 4 but no trial
// and no long chain of them, "Difficile" needs a trial or a long chain (Deductions::Niveau). A
// draw that ends below its level (every removal left would have gone above) is drawn again from
// a seed derived from the first, and so is one whose givens stay above the ceiling of its code's
// length.
//
// The same (mode, level, seed) gives the same défi on every machine: the random source and its
// bounded draws are our own (Aleatoire).
class GenerateurDefi {
  public:
    // What the generator's proofs may spend, per proof, in cells tried.
    static uint64_t BudgetPreuve(ModeDeJeu mode, NiveauDefi niveau);
    // The draws Genere makes at most for one seed; past them, the last one is handed out as it
    // is (graded below its level, or above the ceiling).
    static constexpr uint64_t NbTiragesMax = 64;

    // The level a défi's reasoning puts it at, as the generator grades it: what a shared code or
    // a saved défi, which do not name their level, is shown as. A défi the rules cannot solve
    // is "Difficile".
    static NiveauDefi NiveauDe(const Defi& d);
    // The most givens a défi of the level may keep, so that its code stays short (24
    // characters for a 6 x 6 "Moyen", 100 for any 10 x 10).
    static int Plafond(ModeDeJeu mode, NiveauDefi niveau);

    // Empty only when arret was requested.
    static std::optional<Defi> Genere(ModeDeJeu mode, NiveauDefi niveau, uint64_t graine,
                                      JetonArret arret = {});
    // A full solution drawn from the seed: the cell of each number 1 to NbCases. Empty only
    // when arret was requested.
    static std::optional<SolveurDefi::Solution> Tour(ModeDeJeu mode, uint64_t graine,
                                                     JetonArret arret = {});

    // The daily défi: "Moyen", from the local date and the game alone, the same for everyone.
    static uint64_t GraineDuJour(int annee, int mois, int jour, ModeDeJeu mode);
    static std::optional<Defi> DuJour(int annee, int mois, int jour, ModeDeJeu mode,
                                      JetonArret arret = {});

  private:
    // One draw: a tour, then the givens taken away.
    static std::optional<Defi> Tire(ModeDeJeu mode, NiveauDefi niveau, uint64_t graine,
                                    JetonArret arret);

  public:
    // The solver's work to settle the défi (cells tried counting up to two solutions): the
    // second measure of difficulty.
    static uint64_t Travail(const Defi& d);
};
