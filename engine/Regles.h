#pragma once

// The bookkeeping of a placement and a removal, and the dead-end test, on a flat board.
// Shared by the member functions of Plateau (on its counters) and by the walk (on local
// copies of the counters, which the compiler can keep in registers).

#include <cstdint>

namespace Regles {

struct Cibles {
    const uint8_t (*Cible)[8]; // target of each direction, 100 when off the board
    const uint8_t* NbCib;      // number of on-board targets
    const uint8_t (*CibIdx)[8];
    const int8_t (*CibDir)[8];
};

// A number has just been written into idx. Returns the smallest direction with an empty
// on-board target, -1 if none.
inline int16_t Avance(const Cibles& t, const int16_t* cases, int16_t* nbdir, int idx, int& term,
                      int& isol) {
    const int b = nbdir[idx];
    isol -= (b == 0);
    term -= (b == 1);
    int16_t r = -1;
    for (int j = t.NbCib[idx] - 1; j >= 0; --j) {
        const int c = t.CibIdx[idx][j];
        const int v = --nbdir[c];
        if (cases[c] == 0) {
            if (v == 0) {
                ++isol;
                --term;
            } else if (v == 1) {
                ++term;
            }
            r = t.CibDir[idx][j];
        }
    }
    return r;
}

// The cell idx is being emptied (its content is not looked at).
inline void Recule(const Cibles& t, const int16_t* cases, int16_t* nbdir, int idx, int& term,
                   int& isol) {
    const int b = nbdir[idx];
    isol += (b == 0);
    term += (b == 1);
    for (int j = 0, n = t.NbCib[idx]; j < n; ++j) {
        const int c = t.CibIdx[idx][j];
        if (cases[c] == 0) {
            const int v = nbdir[c];
            if (v == 0) {
                --isol;
                ++term;
            } else if (v == 1) {
                --term;
            }
        }
        ++nbdir[c];
    }
}

// The smallest direction k >= D whose target is empty and passes the dead-end test.
inline int16_t DirPossible(const Cibles& t, const int16_t* cases, const int16_t* nbdir, int idx,
                           int D, int term, int isol) {
    if (isol != 0 || term >= 3) return -1;
    for (int k = D; k < 8; ++k) {
        const int c = t.Cible[idx][k];
        if (cases[c] != 0) continue;
        if (term - (nbdir[c] == 1) < 2) return static_cast<int16_t>(k);
    }
    return -1;
}

} // namespace Regles
