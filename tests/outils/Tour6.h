#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <sstream>

#include "Defi.h"
#include "Historique.h"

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
    std::array<Historique::Case, 37> cases{};
    std::istringstream in(Tour6);
    int n = 0;
    for (int i = 0; in >> n; ++i)
        cases[n] = {static_cast<int16_t>(i / 6), static_cast<int16_t>(i % 6)};
    return cases;
}

// The tour as a knight's défi, every number given but those of sauf.
inline Defi DefiDuTourSauf(std::initializer_list<int> sauf) {
    const auto cases = CasesDuTour();
    Defi d(ModeDeJeu::Cavalier6);
    for (int n = 1; n <= 36; ++n) {
        if (std::find(sauf.begin(), sauf.end(), n) == sauf.end())
            d.CaseDe[n] = static_cast<int8_t>(cases[n].L * 6 + cases[n].C);
    }
    return d;
}
