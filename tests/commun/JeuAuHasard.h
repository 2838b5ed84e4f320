#pragma once

// Random games for the tests of every area that needs a position of some depth.

#include <random>
#include <utility>
#include <vector>

#include "Plateau.h"

// Plays random legal moves from the current position, at most n of them.
inline void JoueAuHasard(Plateau& p, std::mt19937& alea, int n) {
    for (int i = 0; i < n; ++i) {
        std::vector<std::pair<int16_t, int16_t>> coups;
        for (int16_t L = 0; L <= p.MaxLC; ++L) {
            for (int16_t C = 0; C <= p.MaxLC; ++C) {
                if (p.Carre(L, C) == 0 && (p.Nombre == 0 || p.DirPrise(p.CL, p.CC, L, C) >= 0)) {
                    coups.emplace_back(L, C);
                }
            }
        }
        if (coups.empty()) return;
        const auto [L, C] = coups[alea() % coups.size()];
        p.PoseNombre(L, C);
    }
}
