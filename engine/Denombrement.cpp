#include "Denombrement.h"

#include <cassert>

#include "Masques.h"
#include "Plateau.h"

using namespace Masques;

namespace {

// The counts are remembered from 8 empty cells up to 20: below, a subtree costs less to walk
// than a look-up; above, positions seldom come back. The memory is small (2^15 slots of 24
// bytes, replaced on collision) so that it stays in the processor's cache: a larger one keeps
// more counts but waits on main memory at every look-up, and loses.
constexpr int MemoireMin = 8;
constexpr int MemoireMax = 20;
constexpr int BitsMemoire = 15;
constexpr uint64_t PasEntrePublications = 1 << 16;

} // namespace

// The board as cells 0 to n - 1 (row by row) in a mask. Src[k]: the cells whose target in
// direction k is on the board; the target of cell c is c + Delta[k].
template <class M> struct Denombrement::Tables {
    M Src[8] = {};
    int Delta[8] = {};
    M Vois[100] = {};
};

Denombrement::Denombrement() : Memoire(size_t{1} << BitsMemoire) {}

Denombrement::~Denombrement() = default;

Denombrement::Entree& Denombrement::Case(uint64_t bas, uint64_t haut) {
    return Memoire[Masques::Melange(bas ^ Masques::Melange(haut)) >> (64 - BitsMemoire)];
}

uint64_t Denombrement::Compte(const Plateau& p, JetonArret arret, bool& termine,
                              std::atomic<uint64_t>* pas) {
    assert(p.Nombre() >= 1 && p.MaxLC() <= 9);
    if (p.ModeJeu() != Mode) {
        Mode = p.ModeJeu();
        for (Entree& e : Memoire)
            e = Entree{};
    }
    Stop = std::move(arret);
    PasPublies = pas;
    Arret = false;
    const uint64_t n = p.MaxLC() <= 7 ? CompteAvec<uint64_t>(p) : CompteAvec<Grand>(p);
    termine = !Arret;
    if (PasPublies) PasPublies->store(Pas, std::memory_order_relaxed);
    return n;
}

template <class M> uint64_t Denombrement::CompteAvec(const Plateau& p) {
    const int cote = p.MaxLC() + 1;
    Tables<M> t;
    for (int k = 0; k < 8; ++k)
        t.Delta[k] = static_cast<int>(p.DL(k) * cote + p.DC(k));
    M vides = 0;
    for (int i = 0; i < cote * cote; ++i) {
        const int L = i / cote, C = i % cote;
        for (int k = 0; k < 8; ++k) {
            const int64_t l = L + p.DL(k), c = C + p.DC(k);
            if (l >= 0 && l < cote && c >= 0 && c < cote) {
                t.Src[k] |= M{1} << i;
                t.Vois[i] |= M{1} << (l * cote + c);
            }
        }
        if (p.Carre(L, C) == 0) vides |= M{1} << i;
    }
    // The number of empty targets of every cell, as four bit planes of a binary counter.
    Degres<M> d;
    for (int k = 0; k < 8; ++k)
        d.Ajoute(Decale(vides, -t.Delta[k]) & t.Src[k]);
    return Sous(t, vides, d, p.CL() * cote + p.CC(), p.NbCases() - p.Nombre());
}

// cur holds the last number; the cells of vides, restantes of them, are empty.
template <class M>
uint64_t Denombrement::Sous(const Tables<M>& t, M vides, Degres<M> d, int cur, int restantes) {
    ++Pas;
    if (Pas % PasEntrePublications == 0 && PasPublies)
        PasPublies->store(Pas, std::memory_order_relaxed);
    if (Stop.stop_requested()) {
        Arret = true;
        return 0;
    }
    if (restantes == 0) return 1;
    const M suivantes = t.Vois[cur] & vides;
    if (suivantes == 0) return 0;
    if (restantes == 1) return 1;
    if (restantes == 2) {
        // Two cells left, a and b: the path goes on through one of them to the other.
        const int a = Premier(vides);
        const int b = Premier(vides & (vides - 1));
        if (!Contient(t.Vois[a], b)) return 0;
        return static_cast<uint64_t>(Contient(suivantes, a)) + Contient(suivantes, b);
    }

    // Cells with at least one and at least two empty targets.
    const M deux = d.AuMoinsDeux();
    const M un = d.AuMoinsUn();
    // Every empty cell but the first and the last of the rest of the path is entered and left
    // through empty cells: none may lack an empty target, and at most two (the first, next to
    // the current cell, and the last) may have only one. Two such ends: the next number goes
    // on one of them.
    if ((vides & ~un) != 0) return 0;
    const M bouts = vides & ~deux;
    M candidats = suivantes;
    if (bouts != 0) {
        const M autres = bouts & (bouts - 1);
        if (autres != 0) {
            if ((autres & (autres - 1)) != 0) return 0;
            candidats &= bouts;
            if (candidats == 0) return 0;
        }
        const M loin = bouts & ~suivantes;
        if ((loin & (loin - 1)) != 0) return 0;
    }
    const bool memorise = restantes >= MemoireMin && restantes <= MemoireMax;
    const uint64_t haut = Haut(vides) | (static_cast<uint64_t>(cur) << 56);
    if (memorise) {
        const Entree& e = Case(Bas(vides), haut);
        if (e.Bas == Bas(vides) && e.Haut == haut) return e.Nb;
    }
    // The children's memory slots are fetched ahead, so that their look-ups do not wait.
    if (restantes - 1 >= MemoireMin && restantes - 1 <= MemoireMax) {
        for (M c = candidats; c != 0; c &= c - 1) {
            const int x = Premier(c);
            const M v = vides & ~(M{1} << x);
            __builtin_prefetch(&Case(Bas(v), Haut(v) | (static_cast<uint64_t>(x) << 56)));
        }
    }
    uint64_t n = 0;
    for (M c = candidats; c != 0; c &= c - 1) {
        const int x = Premier(c);
        // x is filled: each of its targets has one empty target less.
        n += Sous(t, vides & ~(M{1} << x), d.Moins(t.Vois[x]), x, restantes - 1);
        if (Arret) return n;
    }
    if (memorise) {
        Entree& e = Case(Bas(vides), haut);
        e.Bas = Bas(vides);
        e.Haut = haut;
        e.Nb = n;
    }
    return n;
}
