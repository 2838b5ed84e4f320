#include "Conflits.h"

#include <vector>

#include "Defi.h"

namespace {

constexpr uint8_t Loin = 255;

struct Plan {
    int Cote, N;
    const int8_t* DL;
    const int8_t* DC;
    std::array<int16_t, 100> Grille{}; // the number on each cell, 0 when free

    template <class F> void PourLesVoisins(int x, F&& f) const {
        const int L = x / Cote, C = x % Cote;
        for (int k = 0; k < 8; ++k) {
            const int l = L + DL[k], c = C + DC[k];
            if (l >= 0 && l < Cote && c >= 0 && c < Cote) f(l * Cote + c);
        }
    }

    // Moves from the number's cell a to each free cell, through free cells only.
    std::array<uint8_t, 100> Distances(int a) const {
        std::array<uint8_t, 100> d;
        d.fill(Loin);
        int file[100], debut = 0, fin = 0;
        PourLesVoisins(a, [&](int y) {
            if (Grille[y] == 0 && d[y] == Loin) {
                d[y] = 1;
                file[fin++] = y;
            }
        });
        while (debut < fin) {
            const int x = file[debut++];
            PourLesVoisins(x, [&](int y) {
                if (Grille[y] == 0 && d[y] == Loin) {
                    d[y] = static_cast<uint8_t>(d[x] + 1);
                    file[fin++] = y;
                }
            });
        }
        return d;
    }
};

// A missing stretch: the numbers between Bas and Haut (either may be absent: an end of the
// chain with nothing placed beyond it), Manque of them, from cell A and/or to cell B.
struct Troncon {
    int A = -1, B = -1;
    int Ecart = 0; // moves from A to B when both are there
    int Manque = 0;
};

} // namespace

std::array<ConflitCase, 100> Conflits::Calcule(ModeDeJeu mode,
                                               const std::array<int8_t, 101>& cellule) {
    std::array<ConflitCase, 100> r;
    r.fill(ConflitCase::Aucun);
    Plan p{Defi::Cote(mode), Defi::NbCasesDe(mode), Defi::DL(mode), Defi::DC(mode)};
    std::vector<int> presents;
    for (int n = 1; n <= p.N; ++n) {
        if (cellule[n] < 0) continue;
        p.Grille[cellule[n]] = static_cast<int16_t>(n);
        presents.push_back(n);
    }
    if (presents.empty()) return r;
    const auto marque = [&r](int x, ConflitCase c) {
        if (x >= 0 && r[x] == ConflitCase::Aucun) r[x] = c;
    };

    for (size_t i = 0; i + 1 < presents.size(); ++i) {
        const int a = presents[i], b = presents[i + 1];
        if (b == a + 1 && !Defi::EstUnCoup(mode, cellule[a], cellule[b])) {
            marque(cellule[a], ConflitCase::PasAUnCoup);
            marque(cellule[b], ConflitCase::PasAUnCoup);
        }
    }
    // The free cells by their stretch of free cells (connected by moves).
    std::array<int, 100> composante;
    composante.fill(-1);
    std::vector<int> taille;
    for (int x = 0; x < p.N; ++x) {
        if (p.Grille[x] != 0 || composante[x] >= 0) continue;
        const int k = static_cast<int>(taille.size());
        taille.push_back(0);
        int pile[100], nb = 0;
        pile[nb++] = x;
        composante[x] = k;
        while (nb > 0) {
            const int y = pile[--nb];
            ++taille[k];
            p.PourLesVoisins(y, [&](int z) {
                if (p.Grille[z] == 0 && composante[z] < 0) {
                    composante[z] = k;
                    pile[nb++] = z;
                }
            });
        }
    }

    std::vector<Troncon> troncons;
    if (presents.front() > 1)
        troncons.push_back({-1, cellule[presents.front()], 0, presents.front() - 1});
    for (size_t i = 0; i + 1 < presents.size(); ++i) {
        const int a = presents[i], b = presents[i + 1];
        if (b > a + 1) troncons.push_back({cellule[a], cellule[b], b - a, b - a - 1});
    }
    if (presents.back() < p.N)
        troncons.push_back({cellule[presents.back()], -1, 0, p.N - presents.back()});

    // What the stretches can bring to each stretch of free cells, and the cells some missing
    // number can reach.
    std::vector<int> capacite(taille.size(), 0);
    std::array<bool, 100> atteinte{};
    const bool cavalier = Defi::Cavalier(mode);
    for (const Troncon& t : troncons) {
        std::array<uint8_t, 100> dA, dB;
        dA.fill(0);
        dB.fill(0);
        if (t.A >= 0) dA = p.Distances(t.A);
        if (t.B >= 0) dB = p.Distances(t.B);
        // Number Bas + i on x needs i moves at least from A, and the rest from x to B.
        const int portee = t.A >= 0 && t.B >= 0 ? t.Ecart : t.Manque;
        std::vector<int> dansFenetre(taille.size(), 0);
        for (int x = 0; x < p.N; ++x) {
            if (p.Grille[x] != 0 || dA[x] == Loin || dB[x] == Loin) continue;
            if (dA[x] + dB[x] > portee) continue;
            ++dansFenetre[composante[x]];
            atteinte[x] = true;
        }
        bool tient = false;
        for (size_t k = 0; k < taille.size(); ++k)
            tient = tient || (dansFenetre[k] > 0 && dansFenetre[k] >= t.Manque);
        // A knight's move always changes the cell's colour.
        if (cavalier && t.A >= 0 && t.B >= 0 &&
            (t.A / p.Cote + t.A % p.Cote + t.B / p.Cote + t.B % p.Cote + t.Ecart) % 2 != 0)
            tient = false;
        if (!tient) {
            marque(t.A, ConflitCase::SansJonction);
            marque(t.B, ConflitCase::SansJonction);
        }
        // A stretch shown broken at its ends is counted as filling any cells: the free cells it
        // leaves empty are its fault, not theirs.
        for (size_t k = 0; k < taille.size(); ++k) {
            if (dansFenetre[k] > 0 || !tient) capacite[k] += t.Manque;
        }
    }
    for (int x = 0; x < p.N; ++x) {
        if (p.Grille[x] != 0) continue;
        if (!atteinte[x] || capacite[composante[x]] < taille[composante[x]])
            marque(x, ConflitCase::CaseMorte);
    }
    return r;
}
