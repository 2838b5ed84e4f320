#pragma once

#include <cstdint>
#include <span>

class Plateau;
class Entourage;
struct Course;

struct CaseLC {
    int16_t L, C;
};

// The search driver: one whole search on a board, as the search worker runs it. From an
// empty board it counts the solutions over the starting cells in the order of the walk in
// direction order (and can be stopped and resumed from the board alone); on a 6 x 6 board,
// once its first solution has been shown, it counts the positions below the first moves
// whole with Denombrement. From a position it stops at the first solution, found by
// RecherchePosition.
class AutoCherche {
  public:
    // The starting cells of the full search, the triangle 0 <= L <= C of the top-left quarter.
    static std::span<const CaseLC> CasesDepart(int16_t maxLC);

    // Runs one search to its end or to a stop request of the run. True when it ended by itself
    // (a solution, a proof, every starting cell counted), false when it was stopped. The run
    // may already be asked to stop when the search begins: it then ends at once, the way a
    // stop ends it.
    static bool Execute(Plateau& p, Entourage& e, Course& course);

    // Counts every solution below the current position with the walk, floor being the lowest
    // number it may move and d the first direction to try. Returns the count; termine tells
    // whether the subtree was exhausted (false: stopped by the run).
    static uint64_t CompteSousArbre(Plateau& p, Entourage& e, Course& course, int16_t floor,
                                    int16_t d, bool& termine);
};
