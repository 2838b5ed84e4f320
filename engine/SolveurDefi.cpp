/*
 * Counts the ways to complete a number path from its givens by a depth-first walk that uses fixed
 * arrays instead of recursion. The constructor fills the neighbour masks and the distance table,
 * which every later count only reads. Compte first checks the givens against each other, then
 * prepares per-stage tables, so that its two lambdas can list the next cells and refuse dead
 * positions with a few mask operations. PasseLesCoupes runs the same code with a budget of zero,
 * so both apply the same rules.
 */
#include "SolveurDefi.h"

#include "Masques.h"

namespace {

using Masque = SolveurDefi::Masque;

// The cast comes before the shift because cell indices go past the width of an int.
Masque Bit(int i) {
    return Masque(1) << i;
}

} // namespace

SolveurDefi::SolveurDefi(ModeDeJeu mode)
    : ModeJeu(mode), Cote(Defi::Cote(mode)), N(Defi::NbCasesDe(mode)) {
    Masques::TablesDesCoups(Cote, Defi::DL(mode), Defi::DC(mode), Delta, ValideDir, Voisins);
    // Breadth-first from every cell.
    for (int a = 0; a < N; ++a) {
        // 255 marks a cell not reached yet. Left in place, it exceeds any gap between two numbers,
        // so an unreachable cell fails the distance tests.
        for (int b = 0; b < N; ++b)
            Dist[a][b] = 255;
        // Each cell enters the queue once, when its distance is set, so 100 places are enough.
        int file[100], debut = 0, fin = 0;
        Dist[a][a] = 0;
        file[fin++] = a;
        while (debut < fin) {
            const int x = file[debut++];
            for (Masque v = Voisins[x]; v != 0; v &= v - 1) {
                const int y = Masques::Premier(v);
                if (Dist[a][y] == 255) {
                    Dist[a][y] = static_cast<uint8_t>(Dist[a][x] + 1);
                    file[fin++] = y;
                }
            }
        }
    }
}

bool SolveurDefi::PasseLesCoupes(const Defi& d) const {
    // With no step allowed, the count stops settled only when a cut has already refused it.
    const Resultat r = Compte(d, 1, 0);
    // A candidate that survives the cuts costs one step, and 1 > 0 clears Complet: the answer is
    // then true.
    return !r.Complet || r.NbSolutions > 0;
}

SolveurDefi::Resultat SolveurDefi::Compte(const Defi& d, int limite, uint64_t budget,
                                          Solution* solution, JetonArret arret) const {
    Resultat r;
    if (d.Mode != ModeJeu || !d.Donne(1)) return r;

    // The givens: their cells, and the rules they break on their own.
    Masque donnes = 0;
    int precedent = 0;
    const bool cavalier = Defi::Cavalier(ModeJeu);
    for (int m = 1; m <= N; ++m) {
        if (!d.Donne(m)) continue;
        const int g = d.CaseDe[m];
        if (g < 0 || g >= N || (donnes & Bit(g)) != 0) return r;
        donnes |= Bit(g);
        if (precedent != 0) {
            // With 5 and 8 given the gap is 3: a distance of 4 is too far, and for a knight a
            // distance of 2 has the wrong parity.
            const int ecart = m - precedent, dist = Dist[d.CaseDe[precedent]][g];
            if (dist > ecart || (cavalier && (ecart - dist) % 2 != 0)) return r;
        }
        precedent = m;
    }

    // Per stage s (numbers 1 to s placed): the next given after s, and the givens still
    // waiting for neighbours (a side m - 1 or m + 1 that is neither placed nor given).
    int prochain[102];
    prochain[N] = 0;
    prochain[N + 1] = 0;
    for (int s = N - 1; s >= 0; --s)
        prochain[s] = d.Donne(s + 1) ? s + 1 : prochain[s + 1];
    Masque porteurs[101], attendUn[101], attendDeux[101];
    for (int s = 1; s <= N; ++s) {
        porteurs[s] = attendUn[s] = attendDeux[s] = 0;
        for (int m = s + 1; m <= N; ++m) {
            if (!d.Donne(m)) continue;
            // With 6 given and 5 and 7 not, stage 4 counts two open sides; at stage 5 the 5 is
            // placed, and only the side of 7 remains.
            const int ouverts = (m - 1 > s && !d.Donne(m - 1)) + (m + 1 <= N && !d.Donne(m + 1));
            const Masque b = Bit(d.CaseDe[m]);
            if (ouverts >= 1) porteurs[s] |= b;
            if (ouverts == 1) attendUn[s] |= b;
            if (ouverts == 2) attendDeux[s] |= b;
        }
    }
    const bool finDonnee = d.Donne(N);

    // Whether the position after placing s on x (free cells libres) can still be completed, as
    // far as the counts of ways in can tell.
    const auto viable = [&](int s, int x, Masque libres) {
        // When the next number is given, the path leaves x for that given, so x is no way into a
        // free cell.
        const Masque p = libres | porteurs[s] | (d.Donne(s + 1) ? Masque(0) : Bit(x));
        Masque un = 0, deux = 0, unL = 0, deuxL = 0;
        for (int k = 0; k < 8; ++k) {
            const Masque a = Masques::Decale(p, -Delta[k]) & ValideDir[k];
            // deux is updated before un takes in this direction; the other order would count a
            // single way twice.
            deux |= un & a;
            un |= a;
            const Masque b = Masques::Decale(libres, -Delta[k]) & ValideDir[k];
            deuxL |= unL & b;
            unL |= b;
        }
        if ((libres & ~un) != 0) return false;
        const Masque seuls = libres & ~deux;
        // seuls & (seuls - 1) is nonzero when at least two cells have a single way in.
        if (seuls != 0 && (finDonnee || (seuls & (seuls - 1)) != 0)) return false;
        return (attendUn[s] & ~unL) == 0 && (attendDeux[s] & ~deuxL) == 0;
    };

    // The cells number s + 1 may take from the cell of s.
    const auto candidats = [&](int s, int c, Masque libres) -> Masque {
        if (d.Donne(s + 1)) {
            const Masque g = Bit(d.CaseDe[s + 1]);
            return (Voisins[c] & g) != 0 ? g : 0;
        }
        Masque cand = Voisins[c] & libres;
        const int m = prochain[s + 1];
        if (m == 0) return cand;
        const uint8_t* versCible = Dist[d.CaseDe[m]];
        // With s at 5 and the next given 9, three moves remain after 6, so a cell at distance 4
        // from that given is dropped.
        const int reste = m - (s + 1);
        for (Masque v = cand; v != 0; v &= v - 1) {
            const int x = Masques::Premier(v);
            if (versCible[x] > reste) cand &= ~Bit(x);
        }
        return cand;
    };

    // For 100 cells, 128 - 28 leaves the 100 low bits set.
    const Masque tout = N == 100 ? ~Masque(0) >> 28 : (Masque(1) << N) - 1;
    Masque libres = tout & ~donnes;
    int cellule[101];
    Masque cand[101];
    cellule[1] = d.CaseDe[1];
    if (N > 1 && !viable(1, cellule[1], libres)) return r;
    cand[1] = candidats(1, cellule[1], libres);
    int k = 1;
    for (;;) {
        if (cand[k] == 0) {
            if (k == 1) break;
            // A given's cell is never in libres, so only a cell the walk chose is handed back.
            if (!d.Donne(k)) libres |= Bit(cellule[k]);
            --k;
            continue;
        }
        const int x = Masques::Premier(cand[k]);
        // The candidate is struck off before it is tried, so coming back to this stage goes on
        // with the next one.
        cand[k] &= cand[k] - 1;
        // The stop request is looked at once every 4096 steps, which keeps its cost out of the
        // walk.
        if (++r.NbNoeuds > budget ||
            ((r.NbNoeuds & 0xFFF) == 0 && arret.stop_possible() && arret.stop_requested())) {
            r.Complet = false;
            break;
        }
        const int s = k + 1;
        const Masque apres = d.Donne(s) ? libres : libres & ~Bit(x);
        if (s == N) {
            if (++r.NbSolutions == 1 && solution != nullptr) {
                solution->fill(Defi::PasDonne);
                for (int i = 1; i < N; ++i)
                    (*solution)[i] = static_cast<int8_t>(cellule[i]);
                (*solution)[N] = static_cast<int8_t>(x);
            }
            // Reaching the limit leaves Complet true: the count is settled up to that limit.
            if (r.NbSolutions >= limite) break;
            continue;
        }
        // Nothing has been stored yet, so a refused candidate needs no undoing.
        if (!viable(s, x, apres)) continue;
        libres = apres;
        cellule[s] = x;
        k = s;
        cand[k] = candidats(k, x, libres);
    }
    return r;
}
