#pragma once

// Sets of cells as bit masks, cell i = L * side + C: one 64-bit word for the 6 x 6 board, a
// 128-bit one for the 10 x 10 board. Shared by the walks that work on whole sets of cells at
// once (the count, the level-3 trial).

#include <cstdint>

namespace Masques {

using Grand = unsigned __int128;

// x shifted so that bit i + d lands on bit i when d < 0 (and the other way round).
template <class M> M Decale(M x, int d) {
    return d >= 0 ? x << d : x >> -d;
}
template <class M> uint64_t Bas(M x) {
    return static_cast<uint64_t>(x);
}
template <class M> uint64_t Haut(M x) {
    if constexpr (sizeof(M) > 8) return static_cast<uint64_t>(x >> 64);
    return 0;
}
// The lowest cell of a non-empty set.
template <class M> int Premier(M x) {
    return Bas(x) != 0 ? __builtin_ctzll(Bas(x)) : 64 + __builtin_ctzll(Haut(x));
}
template <class M> bool Contient(M x, int i) {
    return ((x >> i) & 1) != 0;
}

// The number of empty targets of every cell, as four bit planes of a binary counter (0 to 8).
template <class M> struct Degres {
    M B0 = 0, B1 = 0, B2 = 0, B3 = 0;

    // Adds one to the cells of a.
    void Ajoute(M a) {
        for (M* plan : {&B0, &B1, &B2, &B3}) {
            const M retenue = *plan & a;
            *plan ^= a;
            a = retenue;
        }
    }
    // Takes one from the cells of m, all of which hold one or more.
    Degres Moins(M m) const {
        Degres e;
        e.B0 = B0 ^ m;
        M retenue = m & ~B0;
        e.B1 = B1 ^ retenue;
        retenue &= ~B1;
        e.B2 = B2 ^ retenue;
        retenue &= ~B2;
        e.B3 = B3 ^ retenue;
        return e;
    }
    M AuMoinsDeux() const { return B1 | B2 | B3; }
    M AuMoinsUn() const { return B0 | B1 | B2 | B3; }
    int De(int i) const {
        return static_cast<int>(((B0 >> i) & 1) | (((B1 >> i) & 1) << 1) | (((B2 >> i) & 1) << 2) |
                                (((B3 >> i) & 1) << 3));
    }
};

// A game's moves as masks, for a side of cote cells and the direction tables dl, dc: per
// direction, the shift from a cell to its target (delta) and the cells whose target is on the
// board (valide); per cell, its targets (voisins).
template <class M>
void TablesDesCoups(int cote, const int8_t* dl, const int8_t* dc, int (&delta)[8], M (&valide)[8],
                    M (&voisins)[100]) {
    for (int k = 0; k < 8; ++k) {
        delta[k] = dl[k] * cote + dc[k];
        valide[k] = 0;
    }
    for (int i = 0; i < cote * cote; ++i) {
        voisins[i] = 0;
        const int L = i / cote, C = i % cote;
        for (int k = 0; k < 8; ++k) {
            const int l = L + dl[k], c = C + dc[k];
            if (l < 0 || l >= cote || c < 0 || c >= cote) continue;
            valide[k] |= M(1) << i;
            voisins[i] |= M(1) << (l * cote + c);
        }
    }
}

// Mixes the bits of a position's key, so that the memories of positions index it evenly.
inline uint64_t Melange(uint64_t x) {
    x ^= x >> 31;
    x *= 0x7FB5D329728EA185ULL;
    x ^= x >> 27;
    x *= 0x81DADEF4BC2DD44DULL;
    x ^= x >> 33;
    return x;
}

} // namespace Masques
