#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "Arret.h"
#include "Defi.h"

// Counts a défi's solutions up to a limit (two proves or disproves uniqueness), within a budget
// of walk steps. Built once per mode: the tables (neighbours as bit masks, the move distance
// between any two cells) serve every count, and a count allocates nothing.
//
// Pruning, all of it sound (it never cuts a branch that holds a solution):
// - the next given must be reachable from the cell just filled in the numbers left before it
//   (move distance on the empty board; for the knight, whose every move changes the cell's
//   colour, consecutive givens must also sit on colours that agree with their gap);
// - a free cell needs two ways in (one if it can be the last number): a free neighbour, the
//   current cell, or a given that still waits for one of its own neighbours. A free cell with
//   none is dead; one with a single way must be the last number, so two such cells, or one
//   when the last number is given, are dead too;
// - a given that still waits for one or two neighbours needs that many free cells around it.
class SolveurDefi {
  public:
    using Masque = unsigned __int128;
    using Solution = std::array<int8_t, 101>; // the cell of each number 1 to NbCases

    struct Resultat {
        int NbSolutions = 0;   // up to the limit asked for
        bool Complet = true;   // false: the budget ran out before the count was settled
        uint64_t NbNoeuds = 0; // cells tried: the work the count took
        // Settled and exactly one.
        bool Unique() const { return Complet && NbSolutions == 1; }
    };

    explicit SolveurDefi(ModeDeJeu mode);
    ModeDeJeu Mode() const { return ModeJeu; }

    // The défi must be of this solver's mode and give the 1 (otherwise: no solution, settled).
    // solution, when given, receives the first solution found. A stop request ends the count
    // as a spent budget does (not settled).
    Resultat Compte(const Defi& d, int limite = 2,
                    uint64_t budget = std::numeric_limits<uint64_t>::max(),
                    Solution* solution = nullptr, JetonArret arret = {}) const;

    // The cuts alone, without a walk: false when the givens already break the distance or parity
    // rule, or the position they leave fails the counts of ways in. Cheap enough to run for
    // every candidate at each redraw.
    bool PasseLesCoupes(const Defi& d) const;

    // Moves from a to b on an empty board (255: never).
    int Distance(int a, int b) const { return Dist[a][b]; }

  private:
    ModeDeJeu ModeJeu;
    int Cote, N;
    int Delta[8];
    Masque ValideDir[8]; // the cells whose target in that direction is on the board
    Masque Voisins[100];
    uint8_t Dist[100][100];
};
