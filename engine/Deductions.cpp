/*
 * Solves a position by repeated rounds over bit masks of cells, and grades the path taken. Resout
 * loads the known numbers into an Etat and hands it to Deroule, which has Calcule rebuild the
 * candidates at the start of each round, then either places one number or lets one stronger rule
 * strike candidates. Essais runs Deroule again on a copy of the state, with trials switched off.
 * Niveau reads only the finished Parcours.
 */
#include "Deductions.h"

#include <algorithm>
#include <string_view>

#include "Masques.h"

namespace {

using Masque = Deductions::Masque;

// Indexed by the value of RegleDeduction, so the order here must follow the enum.
constexpr const char* Codes[Deductions::NbRegles] = {"une-case", "une-valeur", "impasse", "couleur",
                                                     "essai"};

Masque Bit(int i) {
    // The 1 is widened before the shift, since cell indexes go up to 99.
    return Masque(1) << i;
}

// One cell exactly.
bool UnSeul(Masque m) {
    // m & (m - 1) clears the lowest set bit, so nothing remains when there was just one.
    return m != 0 && (m & (m - 1)) == 0;
}

int Compte(Masque m) {
    return __builtin_popcountll(Masques::Bas(m)) + __builtin_popcountll(Masques::Haut(m));
}

} // namespace

// CaseDe, Occupees and NbManquants change together, through Place. Calcule rebuilds Cand each
// round, so a strike lasts only if it is also recorded in Exclues. A copy of the whole struct is
// independent, which the trials rely on.
struct Deductions::Etat {
    int8_t CaseDe[102];  // the cell of each number, -1 while it is missing
    int8_t Numero[100];  // the number on each cell, 0 on a free one
    Masque Occupees;     // the cells holding a number
    Masque Exclues[101]; // candidates struck by rules 3 to 5, per number
    Masque Cand[101];    // per missing number: its cells, from the windows, less Exclues
    int NbManquants;
};

const char* Deductions::Code(RegleDeduction r) {
    return Codes[static_cast<int>(r)];
}

std::optional<RegleDeduction> Deductions::DeCode(std::string_view code) {
    for (int i = 0; i < NbRegles; ++i) {
        if (code == Codes[i]) return static_cast<RegleDeduction>(i);
    }
    return std::nullopt;
}

Deductions::Deductions(ModeDeJeu mode)
    : ModeJeu(mode), Cote(Defi::Cote(mode)), N(Defi::NbCasesDe(mode)),
      Cavalier(Defi::Cavalier(mode)), Tout(0), Blanches(0) {
    Masques::TablesDesCoups(Cote, Defi::DL(mode), Defi::DC(mode), Delta, ValideDir, Voisins);
    for (int i = 0; i < N; ++i) {
        Tout |= Bit(i);
        if ((i / Cote + i % Cote) % 2 == 0) Blanches |= Bit(i);
    }
}

Masque Deductions::Autour(Masque m) const {
    Masque r = 0;
    // Cells whose target would leave the board are masked off before the shift; otherwise they
    // would land on an unrelated cell.
    for (int k = 0; k < 8; ++k)
        r |= Masques::Decale(m & ValideDir[k], Delta[k]);
    return r;
}

// Walks the known numbers in increasing order and treats each gap between two of them as one
// stretch. With 5 and 9 known, 7 keeps the free cells within 2 moves of both. False means a
// contradiction, and Cand may then be only partly rebuilt.
bool Deductions::Calcule(Etat& e) const {
    const Masque libres = Tout & ~e.Occupees;
    // Per distance d: the free cells within d moves of the origin, through free cells.
    Masque bas[101], haut[101];
    const auto fenetre = [&](int origine, int profondeur, Masque* dans) {
        Masque atteint = Bit(origine);
        dans[0] = 0;
        // The origin holds a number, so masking with libres keeps it out of every window. Once a
        // step adds nothing, the remaining distances get the same set.
        for (int d = 1; d <= profondeur; ++d) {
            const Masque avant = atteint;
            atteint |= Autour(atteint) & libres;
            dans[d] = atteint & libres;
            if (atteint == avant) {
                for (int f = d + 1; f <= profondeur; ++f)
                    dans[f] = dans[d];
                break;
            }
        }
    };
    Masque couvertes = 0;
    int a = 0; // the known number below the stretch
    // The extra turn at N + 1 closes the stretch above the highest known number. With no number
    // known at all, neither window applies and only Exclues narrows the free cells.
    for (int m = 1; m <= N + 1; ++m) {
        if (m <= N && e.CaseDe[m] < 0) continue;
        const int b = m <= N ? m : 0; // the known number above it, 0 for none
        if (a != 0 && b == a + 1 && (Voisins[e.CaseDe[a]] & Bit(e.CaseDe[b])) == 0) return false;
        const int de = a + 1, a_ = b != 0 ? b - 1 : N;
        if (de <= a_) {
            if (a != 0) fenetre(e.CaseDe[a], a_ - a, bas);
            if (b != 0) fenetre(e.CaseDe[b], b - de, haut);
            for (int n = de; n <= a_; ++n) {
                Masque c = libres & ~e.Exclues[n];
                if (a != 0) c &= bas[n - a];
                if (b != 0) c &= haut[b - n];
                if (c == 0) return false;
                e.Cand[n] = c;
                couvertes |= c;
            }
        }
        a = m;
    }
    // A free cell that no missing number can take is a contradiction too. On a full board this
    // holds at once.
    return (libres & ~couvertes) == 0;
}

void Deductions::Place(Etat& e, int n, int x) const {
    e.CaseDe[n] = static_cast<int8_t>(x);
    e.Numero[x] = static_cast<int8_t>(n);
    e.Occupees |= Bit(x);
    --e.NbManquants;
}

bool Deductions::Impasses(Etat& e) const {
    const Masque libres = Tout & ~e.Occupees;
    bool retreci = false;
    for (Masque v = libres; v != 0; v &= v - 1) {
        const int x = Masques::Premier(v);
        const Masque autour = Voisins[x] & libres;
        // Zero or one bit left: only cells with at most one free neighbour go on.
        if ((autour & (autour - 1)) != 0) continue; // two free neighbours or more
        const int nbLibres = autour != 0;
        for (int m = 1; m <= N; ++m) {
            if (e.CaseDe[m] >= 0 || (e.Cand[m] & Bit(x)) == 0) continue;
            int manquants = 0;
            bool possible = true;
            // Numbers 1 and N have a single path neighbour, so the side outside the range is
            // skipped. For 5 on a cell with one free neighbour, a missing 4 and a missing 6 make
            // manquants 2, more than 1, and 5 is struck.
            for (const int s : {m - 1, m + 1}) {
                if (s < 1 || s > N) continue;
                if (e.CaseDe[s] >= 0) {
                    possible = possible && (Voisins[x] & Bit(e.CaseDe[s])) != 0;
                } else {
                    ++manquants;
                    possible = possible && (e.Cand[s] & autour) != 0;
                }
            }
            if (possible && manquants <= nbLibres) continue;
            e.Exclues[m] |= Bit(x);
            e.Cand[m] &= ~Bit(x);
            retreci = true;
        }
    }
    return retreci;
}

bool Deductions::Couleurs(Etat& e) const {
    int k = 1;
    while (k <= N && e.CaseDe[k] < 0)
        ++k;
    if (k > N) return false;
    const bool blancK = (Blanches & Bit(e.CaseDe[k])) != 0;
    bool retreci = false;
    for (int m = 1; m <= N; ++m) {
        if (e.CaseDe[m] >= 0) continue;
        // Same parity as k means same colour. If 1 stands on a white cell, 4 is 3 moves away and
        // must be on a black one.
        const bool blanc = blancK == ((m - k) % 2 == 0);
        const Masque autres = (blanc ? ~Blanches : Blanches) & Tout;
        // Only a real change may be reported: Deroule starts another round on true, and would
        // never end if nothing had been struck.
        if ((e.Cand[m] & autres) == 0) continue;
        e.Exclues[m] |= autres;
        e.Cand[m] &= ~autres;
        retreci = true;
    }
    return retreci;
}

bool Deductions::Essais(Etat& e) const {
    // The numbers with the fewest cells first: their trials are the likeliest to fail fast.
    int ordre[100], nb = 0;
    for (int m = 1; m <= N; ++m) {
        if (e.CaseDe[m] < 0) ordre[nb++] = m;
    }
    int taille[101];
    for (int i = 0; i < nb; ++i)
        taille[ordre[i]] = Compte(e.Cand[ordre[i]]);
    std::stable_sort(ordre, ordre + nb, [&](int x, int y) { return taille[x] < taille[y]; });
    // The order is increasing, so the first number with too many cells ends the trials.
    for (int i = 0; i < nb && taille[ordre[i]] <= CasesEssai; ++i) {
        const int m = ordre[i];
        for (Masque v = e.Cand[m]; v != 0; v &= v - 1) {
            const int x = Masques::Premier(v);
            Etat essai = e;
            Place(essai, m, x);
            // Capping the rules at Couleur is what prevents nested trials. Only a contradiction
            // counts; a trial that gets stuck, hits its bound or even fills the board strikes
            // nothing.
            if (Deroule(essai, RegleDeduction::Couleur, BorneEssai, nullptr, {}) ==
                Issue::Contradiction) {
                e.Exclues[m] |= Bit(x);
                e.Cand[m] &= ~Bit(x);
                return true;
            }
        }
    }
    return false;
}

Deductions::Issue Deductions::Deroule(Etat& e, RegleDeduction plusForte, int maxEtapes, Parcours* p,
                                      JetonArret arret) const {
    const auto jusqua = [&](RegleDeduction r) { return r <= plusForte; };
    int enAttente = -1; // the strongest rule that struck candidates since the last placement
    int nbEtapes = 0;
    for (;;) {
        // Comes before the other exits, so the last number placed is checked as well: a full board
        // counts as solved only if its consecutive numbers are one move apart.
        if (!Calcule(e)) return Issue::Contradiction;
        if (e.NbManquants == 0) return Issue::Resolu;
        if (nbEtapes >= maxEtapes) return Issue::Borne;
        if (arret.stop_requested()) return Issue::Bloque;
        int n = 0, x = -1;
        RegleDeduction regle = RegleDeduction::UneCase;
        for (int m = 1; m <= N && n == 0; ++m) {
            if (e.CaseDe[m] < 0 && UnSeul(e.Cand[m])) {
                n = m;
                x = Masques::Premier(e.Cand[m]);
            }
        }
        if (n == 0 && jusqua(RegleDeduction::UneValeur)) {
            // un gathers the cells at least one number can take, deux those at least two can.
            // Candidates {3, 4} and {4, 5} give un = {3, 4, 5} and deux = {4}, so cells 3 and 5
            // each have a single taker, and the lower one is used.
            Masque un = 0, deux = 0;
            for (int m = 1; m <= N; ++m) {
                if (e.CaseDe[m] >= 0) continue;
                deux |= un & e.Cand[m];
                un |= e.Cand[m];
            }
            if (const Masque seules = un & ~deux; seules != 0) {
                x = Masques::Premier(seules);
                for (int m = 1; m <= N && n == 0; ++m) {
                    if (e.CaseDe[m] < 0 && (e.Cand[m] & Bit(x)) != 0) n = m;
                }
                regle = RegleDeduction::UneValeur;
            }
        }
        if (n == 0) {
            if (jusqua(RegleDeduction::Impasse) && Impasses(e)) {
                regle = RegleDeduction::Impasse;
            } else if (jusqua(RegleDeduction::Couleur) && Cavalier && Couleurs(e)) {
                regle = RegleDeduction::Couleur;
            } else if (jusqua(RegleDeduction::Essai) && Essais(e)) {
                regle = RegleDeduction::Essai;
            } else {
                return Issue::Bloque;
            }
            // Strikes are not steps, so nbEtapes stays put. If Impasse and then Essai strike
            // before a number can be placed, that placement is credited to Essai.
            enAttente = std::max(enAttente, static_cast<int>(regle));
            continue;
        }
        Place(e, n, x);
        if (enAttente >= 0) regle = static_cast<RegleDeduction>(enAttente);
        enAttente = -1;
        ++nbEtapes;
        // Trials pass a null p, so their placements never reach the caller's path or its counts.
        if (p != nullptr) {
            p->Etapes.push_back({regle, n, x});
            ++p->NbParRegle[static_cast<int>(regle)];
        }
    }
}

Deductions::Parcours Deductions::Resout(const Defi& position, RegleDeduction plusForte,
                                        int maxEtapes, JetonArret arret) const {
    Parcours p;
    Etat e;
    std::fill(std::begin(e.CaseDe), std::end(e.CaseDe), int8_t(-1));
    std::fill(std::begin(e.Numero), std::end(e.Numero), int8_t(0));
    std::fill(std::begin(e.Exclues), std::end(e.Exclues), Masque(0));
    e.Occupees = 0;
    e.NbManquants = N;
    for (int m = 1; m <= N; ++m) {
        const int x = position.CaseDe[m];
        if (x == Defi::PasDonne) continue;
        // A number off the board, on a taken cell or from another mode is reported as a
        // contradiction before any rule runs.
        if (position.Mode != ModeJeu || x < 0 || x >= N || (e.Occupees & Bit(x)) != 0) {
            p.Contradiction = true;
            return p;
        }
        Place(e, m, x);
    }
    const Issue issue = Deroule(e, plusForte, maxEtapes, &p, arret);
    // Being stuck, stopped or out of steps leaves both flags false.
    p.Resolu = issue == Issue::Resolu;
    p.Contradiction = issue == Issue::Contradiction;
    return p;
}

std::optional<Deductions::Etape> Deductions::Premiere(const Defi& position) const {
    const Parcours p = Resout(position, RegleDeduction::Essai, 1);
    // Only the step list is read: if the round after the placement finds a contradiction, the step
    // is still returned.
    if (p.Etapes.empty()) return std::nullopt;
    return p.Etapes.front();
}

std::optional<NiveauDefi> Deductions::Niveau(const Parcours& p, ModeDeJeu mode) {
    if (!p.Resolu) return std::nullopt;
    if (p.Utilise(RegleDeduction::Essai)) return NiveauDefi::Difficile;
    const int chaine = p.NbParRegle[static_cast<int>(RegleDeduction::Impasse)] +
                       p.NbParRegle[static_cast<int>(RegleDeduction::Couleur)];
    // On the 6 x 6 board, 5 placements credited to rules 3 and 4 still give Moyen, and 6 give
    // Difficile.
    if (chaine >= ChaineLongue(mode)) return NiveauDefi::Difficile;
    return chaine > 0 ? NiveauDefi::Moyen : NiveauDefi::Facile;
}
