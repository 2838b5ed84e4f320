#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "Arret.h"
#include "CoupSuivant.h"
#include "Defi.h"
#include "PlacementLibre.h"
#include "Plateau.h"
#include "SolveurDefi.h"

// A défi being played: the givens, the numbers the player has placed, the pencil marks, and
// every answer the game gives about the position, with the givens taken into account.
//
// The player places any missing number on any free cell. The chain is the run of numbers from
// 1 on the board, each one move from the one before: its highest number is the current number
// (Nombre), the one the board's own play goes on from. That play is the game's: a click on a
// candidate places the number after the current one. A given is on the board from the start and
// is never a candidate; when the number after the next one is on the board (given or placed),
// the next one must also be one move from its cell, and the chain then runs on over it. So the
// current number is never one whose successor is one move away on the board.
//
// Every change (a number placed, in order or not, a number taken off, a pencil mark) is one
// action of a list with a position in it: undo steps back, redo forwards, and a new action cuts
// what was ahead, unless it is the very action ahead (played again, it is put back). The take-back
// of the board's play is the undo of the last action, its redo the redo of the next; played in
// order, that is a number taken back and put back. Givens are never taken off.
//
// The défi is won when the chain reaches the last number: every cell filled, each number one
// move from the next. With a défi proved to have one solution, that is the solution.
//
// The judgements (hints, next move, search) ask the défi solver about the défi whose givens are
// all the numbers on the board: a number placed out of order binds a search as a given does. A
// position in conflict has no solution. Their budgets are counted in the solver's steps, so that
// an answer does not depend on the machine's speed.
//
// Cells are (L, C) on the défi's own board, 0 at the top left.
class PartieDefi {
  public:
    struct Case {
        int16_t L, C;
        bool operator==(const Case&) const = default;
    };

    // The solver steps of one level-3 trial, per sixtieth of a second of the game's time budget
    // (TpsCalcul): what the solver does in about that time on a modest machine.
    static constexpr uint64_t PasParSoixantieme = 100'000;
    static uint64_t BudgetDe(uint16_t tpsCalcul) { return tpsCalcul * PasParSoixantieme; }

    // The défi with its givens alone: the 1 and the givens that follow it without a gap are
    // reached. The givens must keep the rules among themselves (as CodeDefi::Lit checks).
    explicit PartieDefi(const Defi& d);
    // The défi played up to the numbers of a saved grid (cells of the 10 x 10 grid, rows and
    // columns beyond the défi's board ignored): the numbers 1, 2... must follow each other by
    // moves and keep the givens. Then the numbers placed out of order (each missing, on a free
    // cell) and the pencil marks (on free cells, numbers 1 to NbCases). Empty when any of it
    // does not hold. Undo takes the numbers back, the grid's in order and then the others.
    static std::optional<PartieDefi> Reprend(const Defi& d, const int16_t (&carre)[10][10],
                                             const std::vector<NombrePlace>& horsOrdre = {},
                                             const std::vector<NotesCase>& notes = {});

    const Defi& LeDefi() const { return D; }
    ModeDeJeu Mode() const { return D.Mode; }
    int16_t MaxLC() const { return static_cast<int16_t>(D.Cote() - 1); }
    int16_t NbCases() const { return static_cast<int16_t>(D.NbCases()); }

    // The highest number of the chain (1 at least) and its cell.
    int16_t Nombre() const { return NombreCourant; }
    Case Courante() const { return CaseDe(NombreCourant); }
    // The number on a cell, given or placed, in the chain or not; 0 for a free cell.
    int16_t Valeur(int16_t L, int16_t C) const { return Grille[Indice(L, C)]; }
    bool EstDonnee(int16_t L, int16_t C) const {
        const int16_t v = Valeur(L, C);
        return v > 0 && D.Donne(v);
    }
    EtatPartie Etat() const;

    // --- Play ------------------------------------------------------------------------------
    // Where the number after the current one may go.
    bool EstCandidate(int16_t L, int16_t C) const;
    // In row-major order.
    std::vector<Case> Candidates() const { return SuivantsDe(NombreCourant); }
    // The player's move: Refuse, or where it leaves the game once the chain has run on.
    IssueCoup Joue(int16_t L, int16_t C);

    // Free placement. Each is Refuse when it changes nothing, otherwise where the game stands
    // (Gagne, Bloque: the chain cannot go on, Continue).
    // The missing number n on the free cell (L, C).
    IssueCoup PlaceNombre(int16_t n, int16_t L, int16_t C);
    // Takes off the number the player placed on (L, C), wherever it stands; never a given.
    IssueCoup Enleve(int16_t L, int16_t C);
    // From the number on (Ln, Cn), given or placed, to the free cell (L, C) one move away: the
    // first missing number above it goes there (below it, arriere).
    IssueCoup Prolonge(int16_t Ln, int16_t Cn, int16_t L, int16_t C, bool arriere = false);
    // Adds or takes off the pencil mark n (1 to NbCases) on a free cell.
    IssueCoup BasculeNote(int16_t L, int16_t C, int16_t n);
    // The pencil marks of a cell, in increasing order (none on a number).
    std::vector<int16_t> Notes(int16_t L, int16_t C) const;
    // Every free cell's pencil marks, row-major.
    std::vector<NotesCase> ToutesLesNotes() const;

    // Undo of the last action. Refuse when there is none.
    IssueCoup RetireDernier();
    // A magic click on a number of the chain: back, action by action, to where the chain stood
    // when it reached that number (a given inside a run brings it to the end of the run, as
    // reaching it did). Refuse when the cell holds no such number or nothing would change.
    IssueCoup RevientA(int16_t L, int16_t C);
    bool PeutRetirer() const { return NbFaites > 0; }
    bool PeutRefaire() const { return NbFaites < Actions.size(); }
    int16_t NbRefaits() const { return static_cast<int16_t>(Actions.size() - NbFaites); }
    // The cell of the next action to redo; only while PeutRefaire. When it is the number after
    // the current one, Joue on that cell redoes it too.
    Case ProchainRefait() const {
        const int x = Actions[NbFaites].X;
        return {static_cast<int16_t>(x / D.Cote()), static_cast<int16_t>(x % D.Cote())};
    }
    // Redo of the next action.
    IssueCoup Refait();
    // Back to the givens alone, with nothing to undo.
    void Recommence() { *this = PartieDefi(D); }

    // --- The number extended from -----------------------------------------------------------
    // The number on (L, C), given or placed, becomes the one the player extends from: the
    // hints and the next move are then about the number after it. A free cell, or one off the
    // board, goes back to the chain's last number. It is no change of the game: nothing to undo,
    // nothing saved. False when nothing changed.
    bool Appuie(int16_t L, int16_t C);
    // The number extended from: the one chosen while it is on the board (undo may take it off,
    // redo put it back), the chain's last otherwise.
    int16_t NombreAppui() const {
        return Appui != 0 && Cellule[Appui] != Defi::PasDonne ? Appui : NombreCourant;
    }
    // The number chosen, while it is on the board (0: none).
    int16_t NombreChoisi() const { return NombreAppui() == Appui ? Appui : int16_t(0); }
    // Its cell; only while NombreChoisi is not 0.
    Case CaseChoisie() const { return CaseDe(NombreChoisi()); }
    // The hints are about (L, C): the number after the one extended from, missing, may go there
    // (one move from it, and from the number after when that is on the board). From the chain's
    // last number, these are the candidates.
    bool EstIndiquee(int16_t L, int16_t C) const;
    // In row-major order.
    std::vector<Case> Indiquees() const { return SuivantsDe(NombreAppui()); }

    // --- Conflicts -------------------------------------------------------------------------
    // Why (L, C) is in conflict, if it is (see ConflitCase). Every conflict is proof that the
    // position cannot be completed as it is.
    ConflitCase Conflit(int16_t L, int16_t C) const { return EnConflits[Indice(L, C)]; }
    bool EnConflit(int16_t L, int16_t C) const { return Conflit(L, C) != ConflitCase::Aucun; }
    // Some cell is in conflict.
    bool AConflit() const;

    // The free move targets of a cell, numbers counted as occupied, except a number above the
    // next one whose number before it is still missing: a number on this cell could lead to it.
    int16_t NbDir(int16_t L, int16_t C) const;

    // --- Judgements ----------------------------------------------------------------------
    // The hint fill of (L, C), a cell the hints are about (EstIndiquee), at help level niveau
    // (1 to 3), for the number after the one extended from: blue at level 1; orange
    // from level 2 when the solver's cuts alone refuse the position after the move (a given out
    // of reach in the numbers left, on the wrong colour for the knight, or a cell left without
    // ways in); at level 3 green when the solver finds a solution through the move within
    // budget steps, orange when it proves there is none, blue when the budget ran out.
    uint32_t CouleurIndice(int16_t L, int16_t C, int16_t niveau, uint64_t budget,
                           JetonArret arret = {}) const;

    // One cell the hints are about after which a solution exists, judged by the level-3 trial
    // (so it is always green), those with the fewest onward moves first; or why there is none.
    // From a number chosen, Depuis and Nombre say which move it is.
    CoupSuivant Suivant(uint64_t budget, JetonArret arret = {}) const;

    // "Recherche…": the solution that keeps the givens and the numbers placed, in order or not.
    enum class IssueRecherche : uint8_t { Trouvee, Aucune, Interrompue };
    IssueRecherche Recherche(SolveurDefi::Solution& solution,
                             uint64_t budget = std::numeric_limits<uint64_t>::max(),
                             JetonArret arret = {}) const;
    // Puts a solution of the position on the board (the board is then full), one action per
    // number. What was ahead to redo is cut: nothing of it fits a full board.
    void Applique(const SolveurDefi::Solution& solution);

    // --- The board the window draws and saves ----------------------------------------------
    // The chain (givens included) as a plain game of the défi's mode, its path in the mode's
    // move tables: the first 15 lines of a saved défi. A player's last number that the given
    // after it does not follow is left out: a reader of those lines replays the chain by the
    // board's own play, which would refuse it; it goes with the numbers placed out of order.
    void VersPlateau(Plateau& p) const;
    // The givens above the current number, by increasing number: drawn apart from the path.
    struct Donne {
        int16_t N, L, C;
        bool operator==(const Donne&) const = default;
    };
    std::vector<Donne> DonneesAVenir() const;

    // The défi whose givens are all the numbers on the board.
    Defi Position() const;

  private:
    int Indice(int L, int C) const { return L * D.Cote() + C; }
    bool Dedans(int L, int C) const { return L >= 0 && L < D.Cote() && C >= 0 && C < D.Cote(); }
    Case CaseDe(int n) const {
        return {static_cast<int16_t>(Cellule[n] / D.Cote()),
                static_cast<int16_t>(Cellule[n] % D.Cote())};
    }
    bool EstCandidateIdx(int x) const { return EstSuivantDe(NombreCourant, x); }
    // The number after a (on the board), missing, may go on the free cell x.
    bool EstSuivantDe(int a, int x) const;
    // Those cells, in row-major order.
    std::vector<Case> SuivantsDe(int a) const;

    using Marques = std::bitset<101>;
    struct Action {
        enum class Genre : uint8_t { Pose, Enleve, Note };
        Genre G;
        int8_t X;  // the cell
        int16_t N; // the number placed, taken off, or marked
        // A placement's cell loses its pencil marks; undo gives them back.
        Marques NotesAvant;
        bool Pareille(const Action& a) const { return G == a.G && X == a.X && N == a.N; }
    };
    void Execute(const Action& a);
    void Defait(const Action& a);
    // A new action: done, and the list cut after it unless it was the one ahead.
    IssueCoup Fait(const Action& a);
    // The chain and the conflicts, after any change of the board.
    void Recalcule();
    IssueCoup Issue() const;

    Defi D;
    SolveurDefi Solveur;
    int16_t NombreCourant = 1;
    // The number the player chose to extend from (0: none).
    int16_t Appui = 0;
    // The cell of each number on the board, given or placed; PasDonne for the missing ones.
    std::array<int8_t, 101> Cellule;
    // What each cell shows: a number, given or placed; 0 when free.
    std::array<int16_t, 100> Grille{};
    std::array<Marques, 100> NotesCases{};
    std::array<ConflitCase, 100> EnConflits{};
    std::vector<Action> Actions;
    size_t NbFaites = 0;
};
