/*
 * Picks one of two move tables by mode, checks a step between two cells against it, and counts a
 * défi's givens.
 */
#include "Defi.h"

namespace {

// The same moves as the game's, in the same order.
constexpr int8_t EtoileDL[8] = {0, 2, 3, 2, 0, -2, -3, -2};
constexpr int8_t EtoileDC[8] = {3, 2, 0, -2, -3, -2, 0, 2};
constexpr int8_t CavalierDL[8] = {1, 2, 2, 1, -1, -2, -2, -1};
constexpr int8_t CavalierDC[8] = {2, 1, -1, -2, -2, -1, 1, 2};

} // namespace

const int8_t* Defi::DL(ModeDeJeu mode) {
    return Cavalier(mode) ? CavalierDL : EtoileDL;
}

const int8_t* Defi::DC(ModeDeJeu mode) {
    return Cavalier(mode) ? CavalierDC : EtoileDC;
}

bool Defi::EstUnCoup(ModeDeJeu mode, int a, int b) {
    const int cote = Cote(mode);
    // Rows and columns are compared apart so that no move wraps round an edge: on side 10, 8 to 11
    // gives (1, -7), not (0, 3).
    const int dl = b / cote - a / cote, dc = b % cote - a % cote;
    for (int k = 0; k < 8; ++k) {
        if (DL(mode)[k] == dl && DC(mode)[k] == dc) return true;
    }
    return false;
}

int Defi::NbDonnes() const {
    int n = 0;
    // Numbers start at 1, so index 0 stays out of the count.
    for (int i = 1; i <= NbCases(); ++i)
        n += Donne(i);
    return n;
}
