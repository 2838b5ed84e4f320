#pragma once

#include <array>
#include <initializer_list>

#include "Defi.h"
#include "Historique.h"
#include "OutilsDefi.h"

// A knight's tour of the 6 x 6 board, as the tests write boards.
inline constexpr const char* Tour6 = R"(
     1 34 17 32 23 36
    16 25  2 35 18 31
     7 12 33 24  3 22
    26 15  8 21 30 19
    11  6 13 28  9  4
    14 27 10  5 20 29)";

// The cell of each number of the tour (index 0 unused).
inline std::array<Historique::Case, 37> CasesDuTour() {
    const Defi d = Grille(ModeDeJeu::Cavalier6, Tour6);
    std::array<Historique::Case, 37> cases{};
    for (int n = 1; n <= 36; ++n)
        cases[n] = {static_cast<int16_t>(d.CaseDe[n] / 6), static_cast<int16_t>(d.CaseDe[n] % 6)};
    return cases;
}

// The tour as a knight's défi, every number given but those of sauf.
inline Defi DefiDuTourSauf(std::initializer_list<int> sauf) {
    Defi d = Grille(ModeDeJeu::Cavalier6, Tour6);
    for (const int n : sauf)
        d.CaseDe[n] = Defi::PasDonne;
    return d;
}
