/*
 * Plays a défi move by move over two mirrored arrays: Cellule gives the cell of each number
 * reached, Grille the number on each cell, givens still ahead included. A move passes the
 * candidate test, is written by Place, and PasseLesDonnes then carries play over the givens that
 * follow. RameneA undoes this for both take-back methods. The judgements turn the current path
 * into a new défi and hand it to the solver, so they leave the game itself unchanged.
 */
#include "PartieDefi.h"

#include <algorithm>
#include <cassert>

#include "Indices.h"

PartieDefi::PartieDefi(const Defi& d) : D(d), Solveur(d.Mode) {
    assert(d.Donne(1));
    Cellule.fill(Defi::PasDonne);
    // Givens go on the grid at once, so that no other number can take their cells, but Cellule
    // receives them only when play reaches them.
    for (int m = 1; m <= D.NbCases(); ++m) {
        if (D.Donne(m)) Grille[D.CaseDe[m]] = static_cast<int16_t>(m);
    }
    Cellule[1] = D.CaseDe[1];
    NombreCourant = 1;
    PasseLesDonnes();
}

std::optional<PartieDefi> PartieDefi::Reprend(const Defi& d, const int16_t (&carre)[10][10]) {
    if (!d.Donne(1)) return std::nullopt;
    const int cote = d.Cote();
    std::array<int, 101> cellule;
    cellule.fill(-1);
    int max = 0;
    for (int L = 0; L < cote; ++L) {
        for (int C = 0; C < cote; ++C) {
            const int v = carre[L][C];
            if (v == 0) continue;
            // The range test must come before cellule[v] is read, because v comes straight from
            // the saved grid. A number found on two cells is refused as well.
            if (v < 0 || v > d.NbCases() || cellule[v] >= 0) return std::nullopt;
            cellule[v] = L * cote + C;
            max = std::max(max, v);
        }
    }
    PartieDefi g(d);
    // The numbers are replayed through the normal move rules, so a gap in 1 to max or a broken
    // move gives nullopt. An empty grid leaves max at 0 and returns the starting position.
    for (int m = 1; m <= max; ++m) {
        const int x = cellule[m];
        if (x < 0) return std::nullopt;
        if (m <= g.Nombre()) {
            // Reached by passing over the givens: it must be the given itself.
            if (g.Cellule[m] != x) return std::nullopt;
            continue;
        }
        if (g.Joue(static_cast<int16_t>(x / cote), static_cast<int16_t>(x % cote)) ==
            IssueCoup::Refuse)
            return std::nullopt;
    }
    g.Refaits.Vide();
    return g;
}

EtatPartie PartieDefi::Etat() const {
    // Tested first: on a full path EstCandidateIdx refuses every cell, which would read as
    // Bloquee.
    if (NombreCourant >= D.NbCases()) return EtatPartie::Gagnee;
    for (int x = 0; x < D.NbCases(); ++x) {
        if (EstCandidateIdx(x)) return EtatPartie::EnCours;
    }
    return EtatPartie::Bloquee;
}

bool PartieDefi::EstCandidateIdx(int x) const {
    const int n = NombreCourant + 1;
    if (n > D.NbCases() || Grille[x] != 0) return false;
    if (!Defi::EstUnCoup(D.Mode, Cellule[NombreCourant], x)) return false;
    // With 6 current and 8 given, the cell for 7 must be one move from both. The last number has
    // no successor, and that test comes first so that n + 1 is not looked up.
    return n == D.NbCases() || !D.Donne(n + 1) || Defi::EstUnCoup(D.Mode, x, D.CaseDe[n + 1]);
}

bool PartieDefi::EstCandidate(int16_t L, int16_t C) const {
    if (L < 0 || L > MaxLC() || C < 0 || C > MaxLC()) return false;
    return EstCandidateIdx(Indice(L, C));
}

std::vector<PartieDefi::Case> PartieDefi::Candidates() const {
    std::vector<Case> r;
    for (int x = 0; x < D.NbCases(); ++x) {
        if (EstCandidateIdx(x))
            r.push_back({static_cast<int16_t>(x / D.Cote()), static_cast<int16_t>(x % D.Cote())});
    }
    return r;
}

void PartieDefi::Place(int n, int x) {
    Cellule[n] = static_cast<int8_t>(x);
    Grille[x] = static_cast<int16_t>(n);
    NombreCourant = static_cast<int16_t>(n);
}

void PartieDefi::PasseLesDonnes() {
    // With 5 just placed and 6 and 7 given, play ends on 7. The bound stops the loop when the run
    // reaches the last number.
    while (NombreCourant < D.NbCases() && D.Donne(NombreCourant + 1))
        Place(NombreCourant + 1, D.CaseDe[NombreCourant + 1]);
}

IssueCoup PartieDefi::Joue(int16_t L, int16_t C) {
    if (!EstCandidate(L, C)) return IssueCoup::Refuse;
    Place(NombreCourant + 1, Indice(L, C));
    Refaits.Joue(L, C);
    // Must precede Etat: when the last numbers are given, passing over them is what completes the
    // path and makes this move a win.
    PasseLesDonnes();
    switch (Etat()) {
    case EtatPartie::Gagnee:
        return IssueCoup::Gagne;
    case EtatPartie::Bloquee:
        return IssueCoup::Bloque;
    default:
        return IssueCoup::Continue;
    }
}

void PartieDefi::RameneA(int n) {
    // From the highest down, so that the player's lowest number ends on top of the redo list.
    for (int m = NombreCourant; m > n; --m) {
        if (!D.Donne(m)) {
            // CaseDe reads Cellule[m], so the cell goes to the redo list before Cellule[m] is
            // reset below.
            Refaits.Retire(CaseDe(m).L, CaseDe(m).C);
            Grille[Cellule[m]] = 0;
        }
        Cellule[m] = Defi::PasDonne;
    }
    NombreCourant = static_cast<int16_t>(n);
}

IssueCoup PartieDefi::RetireDernier() {
    int m = NombreCourant;
    // Skips the givens that end the path: with 5 placed and 6 and 7 given, m goes from 7 down to 5
    // and play returns to 4. Reaching 1 means the player has placed nothing.
    while (m > 1 && D.Donne(m))
        --m;
    if (m <= 1) return IssueCoup::Refuse;
    // The number before the player's last one was current when it was placed.
    RameneA(m - 1);
    return IssueCoup::Continue;
}

IssueCoup PartieDefi::RevientA(int16_t L, int16_t C) {
    if (L < 0 || L > MaxLC() || C < 0 || C > MaxLC()) return IssueCoup::Refuse;
    const int v = Valeur(L, C);
    if (v == 0 || v > NombreCourant) return IssueCoup::Refuse;
    int w = v;
    // Extends the target to the end of its run of givens, so that the number after the current one
    // is still never a given. With 6 and 7 given, a click on 5, 6 or 7 leads back to 7.
    while (w < D.NbCases() && D.Donne(w + 1))
        ++w;
    if (w >= NombreCourant) return IssueCoup::Refuse;
    RameneA(w);
    return IssueCoup::Continue;
}

IssueCoup PartieDefi::Refait() {
    if (!Refaits.PeutRefaire()) return IssueCoup::Refuse;
    const Historique::Case c = Refaits.Prochain();
    // Goes through Joue, so a redone move meets the same candidate test and passes over the same
    // givens as a fresh one.
    return Joue(c.L, c.C);
}

int16_t PartieDefi::NbDir(int16_t L, int16_t C) const {
    const int cote = D.Cote();
    const int x = Indice(L, C);
    int16_t nb = 0;
    for (int k = 0; k < 8; ++k) {
        const int l = L + Defi::DL(D.Mode)[k], c = C + Defi::DC(D.Mode)[k];
        if (l < 0 || l >= cote || c < 0 || c >= cote) continue;
        // A number above the current one can only be a given here. With 4 current, 9 given and 8
        // not, an empty cell one move from the 9 counts it, since 8 could go there.
        const int m = Grille[l * cote + c];
        if (m == 0) {
            ++nb;
        } else if (Grille[x] == 0 && m > NombreCourant + 1 && !D.Donne(m - 1)) {
            ++nb;
        }
    }
    return nb;
}

Defi PartieDefi::Position() const {
    Defi p = D;
    for (int m = 1; m <= NombreCourant; ++m)
        p.CaseDe[m] = Cellule[m];
    return p;
}

uint32_t PartieDefi::CouleurIndice(int16_t L, int16_t C, int16_t niveau, uint64_t budget,
                                   std::stop_token arret) const {
    if (niveau <= 1 || !EstCandidate(L, C)) return CoulIndiceBleu;
    const int n = NombreCourant + 1;
    Defi apres = Position();
    apres.CaseDe[n] = static_cast<int8_t>(Indice(L, C));
    // The cheap test comes first: a position refused by the cuts needs no search and spends no
    // budget.
    if (!Solveur.PasseLesCoupes(apres)) return CoulIndiceOrange;
    if (niveau == 2) return CoulIndiceBleu;
    int fin = n;
    // If only givens follow the move, the path is already complete and green needs no search: on
    // 25 cells, placing 23 with 24 and 25 given brings fin to 25.
    while (fin < D.NbCases() && D.Donne(fin + 1))
        ++fin;
    if (fin == D.NbCases()) return CoulIndiceVert;
    const SolveurDefi::Resultat r = Solveur.Compte(apres, 1, budget, nullptr, arret);
    if (r.NbSolutions > 0) return CoulIndiceVert;
    return r.Complet ? CoulIndiceOrange : CoulIndiceBleu;
}

CoupSuivant PartieDefi::Suivant(uint64_t budget, std::stop_token arret) const {
    CoupSuivant r;
    if (NombreCourant >= D.NbCases()) {
        r.Resultat = CoupSuivant::Issue::Gagnee;
        return r;
    }
    std::vector<Case> candidates = Candidates();
    if (candidates.empty()) {
        r.Resultat = CoupSuivant::Issue::Bloquee;
        return r;
    }
    // The fewest onward moves first: they settle soonest and most often lead through.
    std::stable_sort(candidates.begin(), candidates.end(), [this](const Case& a, const Case& b) {
        return NbDir(a.L, a.C) < NbDir(b.L, b.C);
    });
    bool douteux = false;
    for (const Case& c : candidates) {
        // Each candidate receives the whole budget, so the total cost can reach budget times the
        // number of candidates.
        const uint32_t verdict = CouleurIndice(c.L, c.C, 3, budget, arret);
        if (verdict == CoulIndiceVert) {
            r.Resultat = CoupSuivant::Issue::Trouve;
            r.L = c.L;
            r.C = c.C;
            return r;
        }
        // One undecided candidate is enough to rule out SansIssue, which requires every candidate
        // to be proved orange.
        douteux = douteux || verdict != CoulIndiceOrange;
    }
    r.Resultat = douteux ? CoupSuivant::Issue::NonTranche : CoupSuivant::Issue::SansIssue;
    return r;
}

PartieDefi::IssueRecherche PartieDefi::Recherche(SolveurDefi::Solution& solution, uint64_t budget,
                                                 std::stop_token arret) const {
    const SolveurDefi::Resultat r = Solveur.Compte(Position(), 1, budget, &solution, arret);
    if (r.NbSolutions > 0) return IssueRecherche::Trouvee;
    return r.Complet ? IssueRecherche::Aucune : IssueRecherche::Interrompue;
}

void PartieDefi::Applique(const SolveurDefi::Solution& solution) {
    // Also passes through the givens ahead, so the solution must hold them on their own cells.
    for (int m = NombreCourant + 1; m <= D.NbCases(); ++m)
        Place(m, solution[m]);
    Refaits.Vide();
}

void PartieDefi::VersPlateau(Plateau& p) const {
    // The mode comes first because it sets the board size and move tables that InitCarre and
    // PoseNombre work with. Replaying the numbers in order rebuilds the path directions.
    p.ChgtModeJeu(D.Mode);
    p.InitCarre(true);
    for (int m = 1; m <= NombreCourant; ++m) {
        [[maybe_unused]] const IssueCoup issue = p.PoseNombre(CaseDe(m).L, CaseDe(m).C);
        assert(issue != IssueCoup::Refuse);
    }
}

std::vector<PartieDefi::Donne> PartieDefi::DonneesAVenir() const {
    std::vector<Donne> r;
    for (int m = NombreCourant + 1; m <= D.NbCases(); ++m) {
        if (D.Donne(m))
            r.push_back({static_cast<int16_t>(m), static_cast<int16_t>(D.CaseDe[m] / D.Cote()),
                         static_cast<int16_t>(D.CaseDe[m] % D.Cote())});
    }
    return r;
}
