/*
 * Holds a board of up to 10 x 10 cells with a path numbered from 1, plays and takes back its
 * moves, and walks it depth first to fill the board. ChgtModeJeu sets the moves and the side and
 * derives the target tables that the rest reads; InitCarre or Charge then sets the cells and
 * recounts the free neighbours. From there each number placed or removed updates those counts
 * through Regles, so a cell is written before Avance and zeroed before Recule. Chemin[n] is the
 * direction from n to n + 1, which lets the path be retraced or checked. Algorithme does the same
 * work on local copies and writes them back when a frame is drawn or it returns.
 */
#include "Plateau.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include "Course.h"
#include "Entourage.h"
#include "Modes.h"
#include "Regles.h"

namespace {

// Rows grow downwards and columns to the right: both tables run clockwise.
constexpr int64_t EtoileDL[8] = {0, 2, 3, 2, 0, -2, -3, -2};
// The two tables are read as pairs: k = 1 is two rows down and two columns right, k = 0 three
// columns right. Chemin stores k itself, so reordering the entries would change the meaning of
// every recorded path.
constexpr int64_t EtoileDC[8] = {3, 2, 0, -2, -3, -2, 0, 2};
constexpr int64_t CavalierDL[8] = {1, 2, 2, 1, -1, -2, -2, -1};
constexpr int64_t CavalierDC[8] = {2, 1, -1, -2, -2, -1, 1, 2};

constexpr int16_t Occupee = 0x7FFF; // content of the off-board stand-in cell
// One past the last real index (0 to 99), so that a move off the board can be looked up in Cases
// like any other.
constexpr int HorsPlateau = 100;

// Tests the 10 x 10 storage, not the side of the current mode: it guards an index, it does not say
// that a cell is in play.
bool DansTableau(int L, int C) {
    return L >= 0 && L <= 9 && C >= 0 && C <= 9;
}

// How many walk steps between two readings of the clock in a hint trial: a few microseconds
// of work, far below one tick.
constexpr uint32_t PasEntreLectures = 2048;

} // namespace

// The move tables start at zero, so no move leads to another cell until ChgtModeJeu has filled
// them. The cell at HorsPlateau must be non-zero from the start, since every count of free targets
// relies on it.
Plateau::Plateau() {
    std::memset(Cases, 0, sizeof Cases);
    std::memset(NbDir, 0, sizeof NbDir);
    std::memset(Chemin, 0, sizeof Chemin);
    std::memset(TabDL, 0, sizeof TabDL);
    std::memset(TabDC, 0, sizeof TabDC);
    Cases[HorsPlateau] = Occupee;
    PrepareCibles();
}

// The target tables are not copied but rebuilt, which has to come last: PrepareCibles reads the
// move tables and the side just copied.
void Plateau::CopieDe(const Plateau& a) {
    std::memcpy(Cases, a.Cases, sizeof Cases);
    std::memcpy(NbDir, a.NbDir, sizeof NbDir);
    std::memcpy(Chemin, a.Chemin, sizeof Chemin);
    std::memcpy(TabDL, a.TabDL, sizeof TabDL);
    std::memcpy(TabDC, a.TabDC, sizeof TabDC);
    Mode = a.Mode;
    Et = a.Et;
    Rech = a.Rech;
    PrepareCibles();
}

// Derives all the target tables from TabDL, TabDC and Et.MaxLC, so it must run again whenever one
// of these changes.
void Plateau::PrepareCibles() {
    // Rows are 10 indices apart whatever the side of the board, so one difference serves every
    // cell: the star's k = 1 gives 2 * 10 + 2 = 22, from (3, 4) at 34 to (5, 6) at 56. It says
    // nothing of the edges; only a direction already known to stay on the board may be added.
    for (int k = 0; k < 8; ++k)
        Delta[k] = static_cast<int16_t>(TabDL[k] * 10 + TabDC[k]);
    for (int L = 0; L < 10; ++L) {
        for (int C = 0; C < 10; ++C) {
            const int idx = L * 10 + C;
            int n = 0;
            for (int k = 0; k < 8; ++k) {
                const int64_t tl = L + TabDL[k], tc = C + TabDC[k];
                const bool dedans = tl >= 0 && tl <= Et.MaxLC && tc >= 0 && tc <= Et.MaxLC;
                Cible[idx][k] = static_cast<uint8_t>(dedans ? tl * 10 + tc : HorsPlateau);
                // A second list keeps the targets on the board alone, in increasing direction. For
                // the star on a 10 x 10 board, (0, 0) has three: 3, 22 and 30, by directions 0, 1
                // and 2. Entries from NbCib on are not meaningful.
                if (dedans) {
                    CibIdx[idx][n] = Cible[idx][k];
                    CibDir[idx][n] = static_cast<int8_t>(k);
                    ++n;
                }
            }
            NbCib[idx] = static_cast<uint8_t>(n);
        }
    }
}

// Changes the geometry only: the cells, the path and the free-neighbour counts stay as they were,
// so a call that resets or recounts them must follow.
void Plateau::ChgtModeJeu(ModeDeJeu mode) {
    Mode = mode;
    const bool cavalier = Modes::Cavalier(mode);
    std::memcpy(TabDL, cavalier ? CavalierDL : EtoileDL, sizeof TabDL);
    std::memcpy(TabDC, cavalier ? CavalierDC : EtoileDC, sizeof TabDC);
    Et.MaxLC = static_cast<int16_t>(Modes::Cote(mode) - 1);
    Et.NbCases = static_cast<int16_t>((Et.MaxLC + 1) * (Et.MaxLC + 1));
    PrepareCibles();
}

// With complet, empties the board and the path. Otherwise keeps the numbers up to Et.Nombre and
// erases those above: at 12, a 13 left on the board goes, and so does Chemin[13]. Both ways end
// with a full recount, as cells are cleared here without Recule.
void Plateau::InitCarre(bool complet) {
    if (complet) {
        Rech = {};
        Et.Nombre = 0;
        Et.CL = PasDeCase;
        Et.CC = PasDeCase;
        for (int i = 0; i < 10; ++i) {
            for (int j = 0; j < 10; ++j) {
                CarreMod(i, j) = 0;
                Chemin[10 * i + j] = -1;
            }
        }
    } else {
        for (int idx = 0; idx < 100; ++idx) {
            const int16_t v = Cases[idx];
            if (v > Et.Nombre) {
                Chemin[v] = -1;
                Cases[idx] = 0;
            }
        }
    }
    Chemin[100] = -1;
    CptNbreDir();
}

// The current number is taken to be the highest value in the grid, and the path is copied
// unchecked; ControleCarre is the method that tests whether the two agree.
void Plateau::Charge(ModeDeJeu mode, const int16_t (&cases)[10][10], const int16_t (&chemin)[101],
                     RechercheGlobale rech) {
    // Comes first because TrouveNbre and CptNbreDir below scan only up to the side it sets.
    ChgtModeJeu(mode);
    int16_t nombre = 0;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            CarreMod(r, c) = cases[r][c];
            if (cases[r][c] > nombre) nombre = cases[r][c];
        }
    }
    std::memcpy(Chemin, chemin, sizeof Chemin);
    Rech = rech;
    Et.Nombre = nombre;
    if (nombre > 0) {
        TrouveNbre(nombre);
    } else {
        Et.CL = PasDeCase;
        Et.CC = PasDeCase;
    }
    CptNbreDir();
}

int16_t Plateau::NbreDir(int16_t L, int16_t C) const {
    if (!DansTableau(L, C)) return 0;
    int16_t n = 0;
    for (int k = 0; k < 8; ++k)
        n += Cases[Cible[L * 10 + C][k]] == 0;
    return n;
}

// Recounts everything from the cells. Among free cells, NbIsolee counts those with no free target
// and NbTerm those with exactly one; occupied cells get their NbDir too but enter neither total.
// Avance and Recule then carry these figures from move to move.
void Plateau::CptNbreDir() {
    Et.NbTerm = 0;
    Et.NbIsolee = 0;
    for (int i = 0; i <= Et.MaxLC; ++i) {
        for (int j = 0; j <= Et.MaxLC; ++j) {
            const int16_t n = NbreDir(i, j);
            CNbDirMod(i, j) = n;
            if (Carre(i, j) == 0) {
                if (n == 0)
                    ++Et.NbIsolee;
                else if (n == 1)
                    ++Et.NbTerm;
            }
        }
    }
}

// The first direction from D on that leads to a free cell, or -1. A negative D starts at 0, and 8
// is accepted and finds nothing, so a caller may pass the last direction plus one.
int16_t Plateau::DirSuivante(int16_t L, int16_t C, int16_t D) const {
    if (D > 7 || !DansTableau(L, C)) return -1;
    for (int k = D < 0 ? 0 : D; k < 8; ++k) {
        if (Cases[Cible[L * 10 + C][k]] == 0) return static_cast<int16_t>(k);
    }
    return -1;
}

int16_t Plateau::DirPrise(int16_t L, int16_t C, int16_t L2, int16_t C2) const {
    if (!DansTableau(L2, C2)) return -1;
    for (int k = 0; k < 8; ++k) {
        if (L + TabDL[k] == L2 && C + TabDC[k] == C2 && Carre(L2, C2) == 0) {
            return static_cast<int16_t>(k);
        }
    }
    return -1;
}

namespace {
Regles::Cibles CiblesDe(const uint8_t (*cible)[8], const uint8_t* nb, const uint8_t (*idx)[8],
                        const int8_t (*dir)[8]) {
    return Regles::Cibles{cible, nb, idx, dir};
}
} // namespace

// An isolated free cell can only be entered from the current cell and ends the path there. A free
// cell with one free target is either the very next cell or the end of the path, so two can be
// served and a third cannot. The test on NbIsolee also refuses the final move, so callers skip
// this method when a single cell is left.
int16_t Plateau::DirPossible(int16_t L, int16_t C, int16_t D) const {
    if (Et.NbIsolee != 0 || Et.NbTerm >= 3) return -1;
    if (!DansTableau(L, C)) return -1;
    return DirPossibleIdx(L * 10 + C, D < 0 ? 0 : D);
}

int16_t Plateau::DirPossibleIdx(int idx, int16_t D) const {
    return Regles::DirPossible(CiblesDe(Cible, NbCib, CibIdx, CibDir), Cases, NbDir, idx, D,
                               Et.NbTerm, Et.NbIsolee);
}

int16_t Plateau::Avance(int16_t L, int16_t C) {
    assert(DansTableau(L, C));
    return AvanceIdx(L * 10 + C);
}

// The cell must already hold its number. The counters pass through int locals because Regles
// updates them by reference and Et stores them as int16_t.
int16_t Plateau::AvanceIdx(int idx) {
    int term = Et.NbTerm, isol = Et.NbIsolee;
    const int16_t r =
        Regles::Avance(CiblesDe(Cible, NbCib, CibIdx, CibDir), Cases, NbDir, idx, term, isol);
    Et.NbTerm = static_cast<int16_t>(term);
    Et.NbIsolee = static_cast<int16_t>(isol);
    return r;
}

void Plateau::Recule(int16_t L, int16_t C) {
    assert(DansTableau(L, C));
    ReculeIdx(L * 10 + C);
}

// The reverse of AvanceIdx: the cell must already be back to 0.
void Plateau::ReculeIdx(int idx) {
    int term = Et.NbTerm, isol = Et.NbIsolee;
    Regles::Recule(CiblesDe(Cible, NbCib, CibIdx, CibDir), Cases, NbDir, idx, term, isol);
    Et.NbTerm = static_cast<int16_t>(term);
    Et.NbIsolee = static_cast<int16_t>(isol);
}

// Makes the cell of n the current one, or PasDeCase when n is not on the board. The result is
// about something else: whether the filled cells are as many as Et.Nombre. On 25 cells with Nombre
// at 12, 13 free cells give true and 12 give false, one number being in excess.
bool Plateau::TrouveNbre(int16_t n) {
    Et.CL = PasDeCase;
    Et.CC = PasDeCase;
    int vides = 0;
    for (int i = 0; i <= Et.MaxLC; ++i) {
        for (int j = 0; j <= Et.MaxLC; ++j) {
            const int16_t v = Carre(i, j);
            if (v == 0) {
                ++vides;
            } else if (v == n) {
                Et.CL = static_cast<int16_t>(i);
                Et.CC = static_cast<int16_t>(j);
            }
        }
    }
    return vides + Et.Nombre == Et.NbCases;
}

// Follows Chemin from the 1 and requires each step to land on the next number. The count from
// TrouveNbre completes the proof, since the walk alone would not notice a stray number off the
// path. On success the current cell is that of the last number; on failure it is wherever the walk
// stopped, so it cannot be relied on.
bool Plateau::ControleCarre() {
    const bool ok = TrouveNbre(1);
    if (Et.CL == PasDeCase || Et.CC == PasDeCase) {
        if (Et.Nombre != 0) return false;
        for (int idx = 0; idx < 100; ++idx) {
            if (Cases[idx] != 0) return false;
        }
        return ok;
    }
    for (int i = 1; i <= Et.Nombre - 1; ++i) {
        const int16_t c = Chemin[i];
        // A direction read from a file is checked before it is used as an index.
        if (c < 0 || c > 7) return false;
        const int64_t l = Et.CL + TabDL[c], co = Et.CC + TabDC[c];
        if (!DansTableau(static_cast<int>(l), static_cast<int>(co))) return false;
        Et.CL = static_cast<int16_t>(l);
        Et.CC = static_cast<int16_t>(co);
        if (Carre(Et.CL, Et.CC) != i + 1) return false;
    }
    if (Carre(Et.CL, Et.CC) != Et.Nombre) return false;
    return ok;
}

IssueCoup Plateau::PoseNombre(int16_t L, int16_t C) {
    if (L < 0 || L > Et.MaxLC || C < 0 || C > Et.MaxLC) return IssueCoup::Refuse;
    // On an empty board any cell will do for the 1, and 0 is recorded as a placeholder direction
    // in Chemin[0].
    const int16_t d = Et.Nombre == 0 ? 0 : DirPrise(Et.CL, Et.CC, L, C);
    if (d == -1 || Carre(L, C) != 0) return IssueCoup::Refuse;
    Et.CL = L;
    Et.CC = C;
    // Written before the increment: the direction belongs to the number being left, not to the one
    // being placed.
    Chemin[Et.Nombre] = d;
    ++Et.Nombre;
    CarreMod(Et.CL, Et.CC) = Et.Nombre;
    const int16_t r = Avance(Et.CL, Et.CC);
    // A full board has no free direction either, so the win is told from the dead end only once
    // Avance has returned -1.
    if (r != -1) {
        return IssueCoup::Continue;
    }
    if (Et.Nombre == Et.NbCases) {
        return IssueCoup::Gagne;
    }
    return IssueCoup::Bloque;
}

// Goes back to the number on (L, C), which must be below the current one. It follows the path
// forwards from there: from 5 back to 3, the first pass frees the cell of 4 and the second that of
// 5, while Et.Nombre counts down to 3 and ends the loop.
void Plateau::RevientA(int16_t L, int16_t C) {
    const int16_t v = Carre(L, C);
    assert(v >= 1 && v < Et.Nombre);
    Et.CL = L;
    Et.CC = C;
    int16_t k = v;
    int l = Et.CL, c = Et.CC;
    while (v < Et.Nombre) {
        --Et.Nombre;
        const int16_t e = Chemin[k];
        assert(e >= 0 && e <= 7);
        Chemin[k] = -1;
        l += static_cast<int>(TabDL[e]);
        c += static_cast<int>(TabDC[e]);
        // The next number to follow must be read before its cell is cleared on the line below.
        k = Carre(l, c);
        CarreMod(l, c) = 0;
        Recule(static_cast<int16_t>(l), static_cast<int16_t>(c));
    }
}

void Plateau::RetireDernier() {
    assert(Et.Nombre >= 1 && DansTableau(Et.CL, Et.CC) && Carre(Et.CL, Et.CC) == Et.Nombre);
    CarreMod(Et.CL, Et.CC) = 0;
    Recule(Et.CL, Et.CC);
    --Et.Nombre;
    if (Et.Nombre == 0) {
        Et.CL = PasDeCase;
        Et.CC = PasDeCase;
        Chemin[0] = -1;
    } else {
        // Et.Nombre is already lowered, so this is the direction that led to the removed number;
        // subtracting it returns to the cell before.
        const int16_t e = Chemin[Et.Nombre];
        assert(e >= 0 && e <= 7);
        Et.CL = static_cast<int16_t>(Et.CL - TabDL[e]);
        Et.CC = static_cast<int16_t>(Et.CC - TabDC[e]);
        Chemin[Et.Nombre] = -1;
    }
}

// Unlike RevientA, goes by number and takes them off from the top, the highest first. When n is
// already the current number, only its onward direction is erased.
void Plateau::RameneA(int16_t n) {
    assert(n >= 1 && n <= Et.Nombre);
    while (Et.Nombre > n) {
        assert(DansTableau(Et.CL, Et.CC) && Carre(Et.CL, Et.CC) == Et.Nombre);
        CarreMod(Et.CL, Et.CC) = 0;
        Recule(Et.CL, Et.CC);
        Chemin[Et.Nombre] = -1;
        --Et.Nombre;
        const int16_t e = Chemin[Et.Nombre];
        assert(e >= 0 && e <= 7);
        Et.CL = static_cast<int16_t>(Et.CL - TabDL[e]);
        Et.CC = static_cast<int16_t>(Et.CC - TabDC[e]);
    }
    Chemin[Et.Nombre] = -1;
}

// Only for a board holding the 1 alone. The old cell is freed and its Recule done before the new
// one is occupied, so that the counts never include two starts.
int16_t Plateau::ChangeDepart(int16_t L, int16_t C) {
    assert(Et.Nombre == 1 && DansTableau(L, C) && Carre(L, C) == 0);
    CarreMod(Et.CL, Et.CC) = 0;
    Recule(Et.CL, Et.CC);
    Et.CL = L;
    Et.CC = C;
    CarreMod(L, C) = 1;
    const int16_t d = Avance(L, C);
    Chemin[1] = d;
    return d;
}

uint32_t Plateau::CouleurSelonCoups() const {
    if (Et.Nombre == 0) return CoulEnCours;
    if (DirSuivante(Et.CL, Et.CC, 0) != -1) return CoulEnCours;
    return Et.Nombre == Et.NbCases ? CoulGagne : CoulBloque;
}

EtatPartie Plateau::Etat() const {
    if (Et.Nombre == 0 || Et.NbCases == 0) return EtatPartie::EnCours;
    if (Et.Nombre == Et.NbCases) return EtatPartie::Gagnee;
    return DirSuivante(Et.CL, Et.CC, 0) != -1 ? EtatPartie::EnCours : EtatPartie::Bloquee;
}

int16_t Plateau::PoseDepart(int16_t L, int16_t C) {
    Chemin[0] = 0;
    Et.Nombre = 1;
    Et.CL = L;
    Et.CC = C;
    CarreMod(Et.CL, Et.CC) = 1;
    return Avance(Et.CL, Et.CC);
}

// One forward step along d, which must lead to a free cell of the board: nothing is checked here,
// and Chemin is left for the caller to fill. With one cell left, the direction from Avance is
// returned as it is, because that cell has no free target and DirPossible would refuse it.
int16_t Plateau::AvanceDe(int16_t d) {
    Et.CL = static_cast<int16_t>(Et.CL + TabDL[d]);
    Et.CC = static_cast<int16_t>(Et.CC + TabDC[d]);
    ++Et.Nombre;
    CarreMod(Et.CL, Et.CC) = Et.Nombre;
    int16_t r = Avance(Et.CL, Et.CC);
    if (Et.Nombre < Et.NbCases - 1 && r >= 0) r = DirPossible(Et.CL, Et.CC, r);
    return r;
}

// Depth-first walk with Chemin as its stack: d is the direction to try from the current number, -1
// to step back. Numbers up to floor are never removed, so running out of directions there means
// that every continuation has been ruled out (Epuisee).
IssueMarche Plateau::Algorithme(int16_t floor, int16_t d, Entourage& e, Course& course) {
    const Regles::Cibles t = CiblesDe(Cible, NbCib, CibIdx, CibDir);
    int16_t* const cases = Cases;
    int16_t* const nbdir = NbDir;
    int16_t* const chemin = Chemin;
    const int nbCases = Et.NbCases;

    // The walk keeps the position and the counters in locals and writes them back before
    // anything outside can look at the board: a frame, a return.
    int nombre = Et.Nombre;
    int idx = nombre > 0 ? Et.CL * 10 + Et.CC : 0;
    int term = Et.NbTerm, isol = Et.NbIsolee;
    int record = course.Record;
    uint64_t pas = 0;
    // The step count is added to the total and reset, so that steps already reported at one frame
    // are not counted again at the next.
    const auto range = [&] {
        Et.Nombre = static_cast<int16_t>(nombre);
        Et.CL = static_cast<int16_t>(idx / 10);
        Et.CC = static_cast<int16_t>(idx % 10);
        Et.NbTerm = static_cast<int16_t>(term);
        Et.NbIsolee = static_cast<int16_t>(isol);
        course.Record = static_cast<int16_t>(record);
        course.NbPas += pas;
        pas = 0;
    };

    // A search stops on its stop request alone; a hint trial also on its deadline. A search
    // does not read the clock.
    const bool recherche = course.Recherche;
    const JetonArret& arret = course.Arret;
    const int64_t echeance = recherche ? 0 : e.Ticks() + static_cast<int64_t>(e.TpsCalcul());
    // Set once the walk has its answer; it then records the last direction and returns.
    bool fini = false;
    IssueMarche s = IssueMarche::Interrompue;
    const auto conclut = [&](IssueMarche issue) {
        s = issue;
        fini = true;
    };
    for (;;) {
        // Recorded before it is followed, so that stepping back finds which direction was taken.
        // When the walk has concluded, this extra pass stores the pending direction for the number
        // it stops on.
        chemin[nombre] = static_cast<int16_t>(d);
        if (fini) break;
        ++pas;
        if (d != -1) {
            idx += Delta[d];
            ++nombre;
            cases[idx] = static_cast<int16_t>(nombre);
            d = Regles::Avance(t, cases, nbdir, idx, term, isol);
            if (nombre == nbCases) {
                conclut(IssueMarche::Solution);
            } else if (nombre < nbCases - 1 && d >= 0) {
                d = Regles::DirPossible(t, cases, nbdir, idx, d, term, isol);
            }
        } else if (nombre == floor) {
            conclut(IssueMarche::Epuisee);
        } else {
            cases[idx] = 0;
            Regles::Recule(t, cases, nbdir, idx, term, isol);
            --nombre;
            const int u = chemin[nombre];
            // Undoes the move by the same difference, then looks from u + 1 on: the directions up
            // to u have already been tried or refused from this cell.
            idx -= Delta[u];
            d = Regles::DirPossible(t, cases, nbdir, idx, u + 1, term, isol);
        }
        // Skips the stop tests below, so that a solution found or an exhausted walk is not turned
        // into Interrompue by a request arriving at the same step.
        if (fini) continue;
        if (recherche) {
            // The stop request is read at every step (a load costs nothing next to a step), so
            // that a stop is answered at the next step whether or not a frame is due.
            if (arret.stop_requested()) {
                conclut(IssueMarche::Interrompue);
            } else if (nombre > record || nombre == nbCases || e.TouchMagic_P()) {
                record = nombre;
                range();
                const int16_t aide = e.Aide();
                e.AfficheCarre(aide < 2 ? aide : 2);
                // Read again because the request may have come while the frame was being drawn.
                if (arret.stop_requested()) conclut(IssueMarche::Interrompue);
            }
        } else if (arret.stop_requested()) {
            // In a trial the stop request is read at each step but the clock only every 2048, so a
            // trial that ends in fewer steps never runs out of time.
            conclut(IssueMarche::Interrompue);
        } else if (pas % PasEntreLectures == 0 && echeance < e.Ticks()) {
            conclut(IssueMarche::Interrompue);
        }
    }
    range();
    return s;
}
