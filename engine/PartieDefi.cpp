/*
 * Plays a board on which some numbers are given and the player fills in the rest, in order or
 * anywhere. Grille (cell to number) and Cellule (number to cell) mirror each other, a cell's index
 * being row times side plus column. A move is checked, made into an Action and passed to Fait,
 * which applies and records it; undo and redo walk that list, NbFaites telling how many actions
 * stand. Recalcule must follow, to rebuild the end of the chain from 1 and the conflicts. Hints
 * and searches give the solver a copy of the board, and Applique writes a solution back.
 */
#include "PartieDefi.h"

#include <algorithm>
#include <cassert>

#include "Conflits.h"
#include "Indices.h"

// The number 1 must be given: Recalcule starts the chain from its cell without checking that it is
// on the board. Givens are written straight into the tables, not as actions, so no undo can reach
// them.
PartieDefi::PartieDefi(const Defi& d) : D(d), Solveur(d.Mode) {
    assert(d.Donne(1));
    Cellule.fill(Defi::PasDonne);
    for (int m = 1; m <= D.NbCases(); ++m) {
        if (!D.Donne(m)) continue;
        Grille[D.CaseDe[m]] = static_cast<int16_t>(m);
        Cellule[m] = D.CaseDe[m];
    }
    Recalcule();
}

// Rebuilds a saved game by replaying it over the givens: the chain first, then the numbers placed
// out of order, then the pencil marks. Anything inconsistent gives an empty result, and the
// half-built game is dropped.
std::optional<PartieDefi> PartieDefi::Reprend(const Defi& d, const int16_t (&carre)[10][10],
                                              const std::vector<NombrePlace>& horsOrdre,
                                              const std::vector<NotesCase>& notes) {
    if (!d.Donne(1)) return std::nullopt;
    const int cote = d.Cote();
    std::array<int, 101> cellule;
    cellule.fill(-1);
    int max = 0;
    for (int L = 0; L < cote; ++L) {
        for (int C = 0; C < cote; ++C) {
            const int v = carre[L][C];
            if (v == 0) continue;
            // A value that is out of range or seen twice is refused here, before it can index the
            // tables.
            if (v < 0 || v > d.NbCases() || cellule[v] >= 0) return std::nullopt;
            cellule[v] = L * cote + C;
            max = std::max(max, v);
        }
    }
    PartieDefi g(d);
    // Refuses a taken cell or a number already on the board, since Execute would overwrite without
    // checking. The givens are in place by now, so a number saved on a given's cell fails here
    // too.
    const auto pose = [&g](int n, int x) {
        if (g.Grille[x] != 0 || g.Cellule[n] != Defi::PasDonne) return false;
        const Action a{Action::Genre::Pose, static_cast<int8_t>(x), static_cast<int16_t>(n), {}};
        g.Execute(a);
        g.Actions.push_back(a);
        return true;
    };
    // The grid is the chain as played: every number up to its highest, each one move from the
    // one before, the givens on their own cells.
    for (int m = 1; m <= max; ++m) {
        const int x = cellule[m];
        // A gap in the numbering: with 1, 2 and 4 on the grid, max is 4 and 3 has no cell.
        if (x < 0) return std::nullopt;
        if (m > 1 && !Defi::EstUnCoup(d.Mode, cellule[m - 1], x)) return std::nullopt;
        if (d.Donne(m) ? d.CaseDe[m] != x : !pose(m, x)) return std::nullopt;
    }
    for (const NombrePlace& p : horsOrdre) {
        if (p.N < 1 || p.N > d.NbCases() || !g.Dedans(p.L, p.C) || !pose(p.N, g.Indice(p.L, p.C)))
            return std::nullopt;
    }
    // Marks go directly into the cells, outside the history: undo does not take them back one by
    // one. They come last so that the test for a free cell sees every number placed.
    for (const NotesCase& n : notes) {
        if (!g.Dedans(n.L, n.C) || g.Grille[g.Indice(n.L, n.C)] != 0) return std::nullopt;
        for (const int16_t v : n.Nombres) {
            if (v < 1 || v > d.NbCases()) return std::nullopt;
            g.NotesCases[g.Indice(n.L, n.C)].set(v);
        }
    }
    // Every replayed number counts as done: each can be undone, and nothing waits to be redone.
    g.NbFaites = g.Actions.size();
    g.Recalcule();
    return g;
}

EtatPartie PartieDefi::Etat() const {
    if (NombreCourant >= D.NbCases()) return EtatPartie::Gagnee;
    for (int x = 0; x < D.NbCases(); ++x) {
        if (EstCandidateIdx(x)) return EtatPartie::EnCours;
    }
    return EtatPartie::Bloquee;
}

// Never gives Refuse: that outcome comes only from the checks made before anything changes.
IssueCoup PartieDefi::Issue() const {
    switch (Etat()) {
    case EtatPartie::Gagnee:
        return IssueCoup::Gagne;
    case EtatPartie::Bloquee:
        return IssueCoup::Bloque;
    default:
        return IssueCoup::Continue;
    }
}

// Whether a + 1 can go on cell x. The number a must be on the board. When a + 2 is there already,
// x must also be one move from it: with 5 and 7 placed, 6 fits only on a free cell that touches
// both by a move.
bool PartieDefi::EstSuivantDe(int a, int x) const {
    const int n = a + 1;
    if (n > D.NbCases() || Grille[x] != 0 || Cellule[n] != Defi::PasDonne) return false;
    if (!Defi::EstUnCoup(D.Mode, Cellule[a], x)) return false;
    return n == D.NbCases() || Cellule[n + 1] == Defi::PasDonne ||
           Defi::EstUnCoup(D.Mode, x, Cellule[n + 1]);
}

// A free cell or one off the board clears the selection. The result compares the number in effect
// before and after, not the cell pressed.
bool PartieDefi::Appuie(int16_t L, int16_t C) {
    const int16_t avant = NombreChoisi();
    Appui = Dedans(L, C) ? Grille[Indice(L, C)] : int16_t(0);
    return NombreChoisi() != avant;
}

bool PartieDefi::EstIndiquee(int16_t L, int16_t C) const {
    return Dedans(L, C) && EstSuivantDe(NombreAppui(), Indice(L, C));
}

std::vector<PartieDefi::Case> PartieDefi::SuivantsDe(int a) const {
    std::vector<Case> r;
    for (int x = 0; x < D.NbCases(); ++x) {
        if (EstSuivantDe(a, x))
            r.push_back({static_cast<int16_t>(x / D.Cote()), static_cast<int16_t>(x % D.Cote())});
    }
    return r;
}

bool PartieDefi::EstCandidate(int16_t L, int16_t C) const {
    return Dedans(L, C) && EstCandidateIdx(Indice(L, C));
}

// Changes the tables without any check and leaves NombreCourant and EnConflits stale until
// Recalcule.
void PartieDefi::Execute(const Action& a) {
    switch (a.G) {
    case Action::Genre::Pose:
        Grille[a.X] = a.N;
        Cellule[a.N] = a.X;
        NotesCases[a.X].reset();
        break;
    case Action::Genre::Enleve:
        Grille[a.X] = 0;
        Cellule[a.N] = Defi::PasDonne;
        break;
    case Action::Genre::Note:
        NotesCases[a.X].flip(a.N);
        break;
    }
}

// The exact inverse of Execute, valid only for the last action done. Taking a number off stores no
// marks, because an occupied cell has none: placing cleared them and BasculeNote refuses such a
// cell.
void PartieDefi::Defait(const Action& a) {
    switch (a.G) {
    case Action::Genre::Pose:
        Grille[a.X] = 0;
        Cellule[a.N] = Defi::PasDonne;
        NotesCases[a.X] = a.NotesAvant;
        break;
    case Action::Genre::Enleve:
        Grille[a.X] = a.N;
        Cellule[a.N] = a.X;
        break;
    case Action::Genre::Note:
        NotesCases[a.X].flip(a.N);
        break;
    }
}

// Applies an action already checked. If it matches the next one undone, that one is replayed and
// the rest can still be redone: after undoing 5, 6 and 7, playing 5 again on its cell keeps 6 and
// 7. A different action drops everything undone.
IssueCoup PartieDefi::Fait(const Action& a) {
    if (NbFaites < Actions.size() && Actions[NbFaites].Pareille(a)) {
        Execute(Actions[NbFaites++]);
    } else {
        Actions.resize(NbFaites);
        Actions.push_back(a);
        Execute(a);
        ++NbFaites;
    }
    Recalcule();
    return Issue();
}

// The chain ends at the first number that is missing or not one move from the one before, so it
// can jump: with 1 to 3 and 5 placed it ends at 3, and a 4 that links both takes it to 5.
void PartieDefi::Recalcule() {
    int n = 1;
    while (n < D.NbCases() && Cellule[n + 1] != Defi::PasDonne &&
           Defi::EstUnCoup(D.Mode, Cellule[n], Cellule[n + 1]))
        ++n;
    NombreCourant = static_cast<int16_t>(n);
    EnConflits = Conflits::Calcule(D.Mode, Cellule);
}

IssueCoup PartieDefi::Joue(int16_t L, int16_t C) {
    if (!EstCandidate(L, C)) return IssueCoup::Refuse;
    const int x = Indice(L, C);
    // The cell's marks are copied into the action before Execute clears them, so that undoing
    // gives them back.
    return Fait({Action::Genre::Pose, static_cast<int8_t>(x),
                 static_cast<int16_t>(NombreCourant + 1), NotesCases[x]});
}

// Being one move from a neighbouring number is not required: a misplaced number is accepted and
// left to the conflicts to show. A number already on the board must be taken off before it can go
// elsewhere.
IssueCoup PartieDefi::PlaceNombre(int16_t n, int16_t L, int16_t C) {
    if (n < 1 || n > D.NbCases() || !Dedans(L, C)) return IssueCoup::Refuse;
    const int x = Indice(L, C);
    if (Grille[x] != 0 || Cellule[n] != Defi::PasDonne) return IssueCoup::Refuse;
    return Fait({Action::Genre::Pose, static_cast<int8_t>(x), n, NotesCases[x]});
}

IssueCoup PartieDefi::Enleve(int16_t L, int16_t C) {
    if (!Dedans(L, C)) return IssueCoup::Refuse;
    const int x = Indice(L, C);
    const int16_t v = Grille[x];
    if (v == 0 || D.Donne(v)) return IssueCoup::Refuse;
    return Fait({Action::Genre::Enleve, static_cast<int8_t>(x), v, {}});
}

IssueCoup PartieDefi::Prolonge(int16_t Ln, int16_t Cn, int16_t L, int16_t C, bool arriere) {
    if (!Dedans(Ln, Cn) || !Dedans(L, C)) return IssueCoup::Refuse;
    const int v = Grille[Indice(Ln, Cn)];
    if (v == 0 || !Defi::EstUnCoup(D.Mode, Indice(Ln, Cn), Indice(L, C))) return IssueCoup::Refuse;
    const int pas = arriere ? -1 : 1;
    // Skips the numbers already placed: from 12, with 13 and 14 on the board, 15 is the one that
    // goes down. The move is measured from the selected cell, not from the cell of 14.
    int m = v + pas;
    while (m >= 1 && m <= D.NbCases() && Cellule[m] != Defi::PasDonne)
        m += pas;
    if (m < 1 || m > D.NbCases()) return IssueCoup::Refuse;
    return PlaceNombre(static_cast<int16_t>(m), L, C);
}

IssueCoup PartieDefi::BasculeNote(int16_t L, int16_t C, int16_t n) {
    if (n < 1 || n > D.NbCases() || !Dedans(L, C) || Grille[Indice(L, C)] != 0)
        return IssueCoup::Refuse;
    return Fait({Action::Genre::Note, static_cast<int8_t>(Indice(L, C)), n, {}});
}

std::vector<int16_t> PartieDefi::Notes(int16_t L, int16_t C) const {
    std::vector<int16_t> r;
    if (!Dedans(L, C)) return r;
    const Marques& m = NotesCases[Indice(L, C)];
    for (int n = 1; n <= D.NbCases(); ++n) {
        if (m.test(n)) r.push_back(static_cast<int16_t>(n));
    }
    return r;
}

// Gives the marks in the form Reprend takes them back, leaving out cells without any.
std::vector<NotesCase> PartieDefi::ToutesLesNotes() const {
    std::vector<NotesCase> r;
    for (int16_t L = 0; L <= MaxLC(); ++L) {
        for (int16_t C = 0; C <= MaxLC(); ++C) {
            if (NotesCases[Indice(L, C)].any()) r.push_back({L, C, Notes(L, C)});
        }
    }
    return r;
}

bool PartieDefi::AConflit() const {
    for (int x = 0; x < D.NbCases(); ++x) {
        if (EnConflits[x] != ConflitCase::Aucun) return true;
    }
    return false;
}

// The action undone stays in the list beyond NbFaites, where Refait finds it.
IssueCoup PartieDefi::RetireDernier() {
    if (NbFaites == 0) return IssueCoup::Refuse;
    Defait(Actions[--NbFaites]);
    Recalcule();
    return Issue();
}

IssueCoup PartieDefi::RevientA(int16_t L, int16_t C) {
    if (!Dedans(L, C)) return IssueCoup::Refuse;
    const int v = Valeur(L, C);
    if (v == 0 || v > NombreCourant) return IssueCoup::Refuse;
    // Givens that directly follow v cannot be undone, so the chain may stay as high as w. For a
    // click on 4 with 5 and 6 given, w is 6 and undoing stops once the chain ends at 6 or below.
    int w = v;
    while (w < D.NbCases() && D.Donne(w + 1))
        ++w;
    if (w >= NombreCourant) return IssueCoup::Refuse;
    // The givens alone are the first position, where the chain stands at the end of the run of
    // givens from 1, no higher than w.
    while (NombreCourant > w && NbFaites > 0) {
        // Actions go in reverse order of play, so marks and numbers placed elsewhere since then
        // are undone too. The chain is recomputed at each step because the loop tests it.
        Defait(Actions[--NbFaites]);
        Recalcule();
    }
    return Issue();
}

IssueCoup PartieDefi::Refait() {
    if (!PeutRefaire()) return IssueCoup::Refuse;
    Execute(Actions[NbFaites++]);
    Recalcule();
    return Issue();
}

// Counts the free neighbours. From a free cell, a neighbour holding a later number whose
// predecessor is missing counts too: with the chain at 5, a 7 beside the cell counts while 6 is
// missing, since 6 placed here would lead to it.
int16_t PartieDefi::NbDir(int16_t L, int16_t C) const {
    const int cote = D.Cote();
    const int x = Indice(L, C);
    int16_t nb = 0;
    for (int k = 0; k < 8; ++k) {
        const int l = L + Defi::DL(D.Mode)[k], c = C + Defi::DC(D.Mode)[k];
        if (l < 0 || l >= cote || c < 0 || c >= cote) continue;
        const int m = Grille[l * cote + c];
        if (m == 0) {
            ++nb;
        } else if (Grille[x] == 0 && m > NombreCourant + 1 && Cellule[m - 1] == Defi::PasDonne) {
            ++nb;
        }
    }
    return nb;
}

// The board as a défi in which the placed numbers are givens as well, so the solver has to keep
// them all.
Defi PartieDefi::Position() const {
    Defi p = D;
    p.CaseDe = Cellule;
    return p;
}

// Orange means a dead end, green a solution found, blue undecided. The cheap tests come first, and
// only levels above 2 pay for a search.
uint32_t PartieDefi::CouleurIndice(int16_t L, int16_t C, int16_t niveau, uint64_t budget,
                                   JetonArret arret) const {
    if (niveau <= 1 || !EstIndiquee(L, C)) return CoulIndiceBleu;
    // A conflict stays whatever the next number does.
    if (AConflit()) return CoulIndiceOrange;
    const int n = NombreAppui() + 1;
    Defi apres = Position();
    apres.CaseDe[n] = static_cast<int8_t>(Indice(L, C));
    if (!Solveur.PasseLesCoupes(apres)) return CoulIndiceOrange;
    if (niveau == 2) return CoulIndiceBleu;
    // The last number missing, one move from both its neighbours, with no conflict elsewhere:
    // the board is full and right.
    const auto manquants = std::count(Cellule.begin() + 1, Cellule.begin() + D.NbCases() + 1,
                                      static_cast<int8_t>(Defi::PasDonne));
    if (manquants == 1) return CoulIndiceVert;
    const SolveurDefi::Resultat r = Solveur.Compte(apres, 1, budget, nullptr, arret);
    if (r.NbSolutions > 0) return CoulIndiceVert;
    // An exhausted search proves there is no solution; one cut short by the budget or a stop
    // proves nothing and stays blue.
    return r.Complet ? CoulIndiceOrange : CoulIndiceBleu;
}

// Looks for a next move that a search shows to lead to a solution. The budget applies to each
// candidate, so the whole call can cost several times as much.
CoupSuivant PartieDefi::Suivant(uint64_t budget, JetonArret arret) const {
    CoupSuivant r;
    if (NombreCourant >= D.NbCases()) {
        r.Resultat = CoupSuivant::Issue::Gagnee;
        return r;
    }
    const int a = NombreAppui();
    // The player extends from another number than the chain's end, and the answer names it. Nombre
    // is 0 when it is the last number, which has none after it.
    if (a != NombreCourant) {
        r.Depuis = static_cast<int16_t>(a);
        r.Nombre = static_cast<int16_t>(a < D.NbCases() ? a + 1 : 0);
        // Nothing to extend from there: the move is the player's choice of another number.
        if (a >= D.NbCases() || Cellule[a + 1] != Defi::PasDonne) {
            r.Resultat = CoupSuivant::Issue::Suivi;
            return r;
        }
    }
    std::vector<Case> candidates = Indiquees();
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
        const uint32_t verdict = CouleurIndice(c.L, c.C, 3, budget, arret);
        if (verdict == CoulIndiceVert) {
            r.Resultat = CoupSuivant::Issue::Trouve;
            r.L = c.L;
            r.C = c.C;
            return r;
        }
        // One undecided candidate is enough to withhold the verdict: orange, blue, orange gives
        // NonTranche, and only all orange gives SansIssue.
        douteux = douteux || verdict != CoulIndiceOrange;
    }
    r.Resultat = douteux ? CoupSuivant::Issue::NonTranche : CoupSuivant::Issue::SansIssue;
    return r;
}

PartieDefi::IssueRecherche PartieDefi::Recherche(SolveurDefi::Solution& solution, uint64_t budget,
                                                 JetonArret arret) const {
    // The search keeps every placed number, so a conflict among them rules out a solution without
    // searching.
    if (AConflit()) return IssueRecherche::Aucune;
    const SolveurDefi::Resultat r = Solveur.Compte(Position(), 1, budget, &solution, arret);
    if (r.NbSolutions > 0) return IssueRecherche::Trouvee;
    return r.Complet ? IssueRecherche::Aucune : IssueRecherche::Interrompue;
}

// The solution must come from a search on this same position, or its cells may be taken. Each
// missing number becomes its own action in rising order, so undo takes them back one at a time,
// highest first.
void PartieDefi::Applique(const SolveurDefi::Solution& solution) {
    Actions.resize(NbFaites);
    for (int m = 1; m <= D.NbCases(); ++m) {
        if (Cellule[m] != Defi::PasDonne) continue;
        assert(Grille[solution[m]] == 0);
        const Action a{Action::Genre::Pose, solution[m], static_cast<int16_t>(m),
                       NotesCases[solution[m]]};
        Execute(a);
        Actions.push_back(a);
    }
    NbFaites = Actions.size();
    Recalcule();
}

void PartieDefi::VersPlateau(Plateau& p) const {
    p.ChgtModeJeu(D.Mode);
    p.InitCarre(true);
    int fin = NombreCourant;
    // The chain stopped although the next number is given, so the player's last number is not one
    // move from that given and is held back. With 8 placed out of reach of a given 9, only 1 to 7
    // are copied. The number 1 is given, so at least it remains.
    if (fin < D.NbCases() && !D.Donne(fin) && D.Donne(fin + 1)) --fin;
    for (int m = 1; m <= fin; ++m) {
        // The call stays outside the assert so that the number is still placed when asserts are
        // compiled out.
        [[maybe_unused]] const IssueCoup issue = p.PoseNombre(CaseDe(m).L, CaseDe(m).C);
        assert(issue != IssueCoup::Refuse);
    }
}

// The givens beyond the end of the chain, in rising order: with the chain at 6 and 1, 4, 9 and 20
// given, it returns 9 and 20.
std::vector<PartieDefi::Donne> PartieDefi::DonneesAVenir() const {
    std::vector<Donne> r;
    for (int m = NombreCourant + 1; m <= D.NbCases(); ++m) {
        if (D.Donne(m))
            r.push_back({static_cast<int16_t>(m), static_cast<int16_t>(D.CaseDe[m] / D.Cote()),
                         static_cast<int16_t>(D.CaseDe[m] % D.Cote())});
    }
    return r;
}
