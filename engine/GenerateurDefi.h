#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>

#include "Defi.h"
#include "SolveurDefi.h"

// Draws défis: a random full solution (a tour of the board), then givens taken away one by one,
// in a random order, as long as the solver proves the solution still unique within its budget.
// A removal whose proof runs out of budget is undone, so every défi handed out has been proved
// to have exactly one solution.
//
// The levels are graded by the number of givens left, the measure a player feels first: the
// fewer the givens, the longer the stretches to find. "Facile" stops taking givens away at
// 40 % of the board (14 of 36, 40 of 100), "Moyen" at 25 % (9 of 36, 25 of 100), and
// "Difficile" takes away every given it can. With fewer givens the solver's own work to prove
// the défi grows too (Travail below), which is the second measure: the tests check that both
// are ordered on average.
//
// The same (mode, level, seed) gives the same défi on every machine: the random source and its
// bounded draws are our own (Aleatoire).
class GenerateurDefi {
  public:
    // What the generator's proofs may spend, per proof, in cells tried.
    static uint64_t BudgetPreuve(ModeDeJeu mode, NiveauDefi niveau);
    // The number of givens a level stops at (it may end above it when no more can go).
    static int Cible(ModeDeJeu mode, NiveauDefi niveau);

    // The level a défi's givens put it at, as the generator grades them: what a shared code or
    // a saved défi, which do not name their level, is shown as.
    static NiveauDefi NiveauDe(const Defi& d);
    // The most givens a défi of the level may keep, so that its code stays short (24
    // characters for a 6 x 6 "Moyen", 100 for any 10 x 10).
    static int Plafond(ModeDeJeu mode, NiveauDefi niveau);

    // Empty only when arret was requested.
    static std::optional<Defi> Genere(ModeDeJeu mode, NiveauDefi niveau, uint64_t graine,
                                      std::stop_token arret = {});
    // A full solution drawn from the seed: the cell of each number 1 to NbCases. Empty only
    // when arret was requested.
    static std::optional<SolveurDefi::Solution> Tour(ModeDeJeu mode, uint64_t graine,
                                                     std::stop_token arret = {});

    // The daily défi: "Moyen", from the local date and the game alone, the same for everyone.
    static uint64_t GraineDuJour(int annee, int mois, int jour, ModeDeJeu mode);
    static std::optional<Defi> DuJour(int annee, int mois, int jour, ModeDeJeu mode,
                                      std::stop_token arret = {});

  private:
    // One draw: a tour, then the givens taken away.
    static std::optional<Defi> Tire(ModeDeJeu mode, NiveauDefi niveau, uint64_t graine,
                                    std::stop_token arret);

  public:
    // The solver's work to settle the défi (cells tried counting up to two solutions): the
    // second measure of difficulty.
    static uint64_t Travail(const Defi& d);
};
