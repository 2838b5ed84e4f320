#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

#include "CoupSuivant.h"
#include "Defi.h"
#include "Historique.h"
#include "Plateau.h"
#include "SolveurDefi.h"

// A défi being played: the givens, the numbers the player has placed, and every answer the
// game gives about the position, with the givens taken into account.
//
// Play is the game's own: the player places 2, 3, 4... in order. A given is on the board from
// the start and is never a candidate; when the next number is given, the number before it must
// also be one move from the given's cell, and play passes over the given (and over a run of
// givens) to the next number to place. So the current number is never one whose successor is
// given, and the current cell holds the player's last number or the last given of a run.
//
// Take-back and redo deal with the player's numbers alone: the givens stay on their cells.
//
// The judgements (hints, next move, search) ask the défi solver about the défi whose givens are
// the numbers on the board: it knows the givens still ahead, which the plain board's walk does
// not. Their budgets are counted in the solver's steps, so that an answer does not depend on the
// machine's speed.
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
    // moves and keep the givens. Empty when they do not.
    static std::optional<PartieDefi> Reprend(const Defi& d, const int16_t (&carre)[10][10]);

    const Defi& LeDefi() const { return D; }
    ModeDeJeu Mode() const { return D.Mode; }
    int16_t MaxLC() const { return static_cast<int16_t>(D.Cote() - 1); }
    int16_t NbCases() const { return static_cast<int16_t>(D.NbCases()); }

    // The highest number reached (1 at least) and its cell.
    int16_t Nombre() const { return NombreCourant; }
    Case Courante() const { return CaseDe(NombreCourant); }
    // The number shown on a cell: placed (up to Nombre) or given (any); 0 for an empty cell.
    int16_t Valeur(int16_t L, int16_t C) const { return Grille[Indice(L, C)]; }
    bool EstDonnee(int16_t L, int16_t C) const {
        const int16_t v = Valeur(L, C);
        return v > 0 && D.Donne(v);
    }
    EtatPartie Etat() const;

    // --- Play ------------------------------------------------------------------------------
    bool EstCandidate(int16_t L, int16_t C) const;
    // In row-major order.
    std::vector<Case> Candidates() const;
    // The player's move: Refuse, or where it leaves the game once play has passed the givens.
    IssueCoup Joue(int16_t L, int16_t C);
    // Takes back the player's last number (and the givens reached after it leave the path,
    // not the board). Refuse when only givens are on the path.
    IssueCoup RetireDernier();
    // A magic click on a number up to the current one: back to the board as it stood when play
    // reached that number (a given inside a run brings play to the end of the run, as reaching
    // it did). Refuse when the cell holds no such number or nothing would change.
    IssueCoup RevientA(int16_t L, int16_t C);
    bool PeutRefaire() const { return Refaits.PeutRefaire(); }
    int16_t NbRefaits() const { return Refaits.NbRefaits(); }
    // Some number of the player's is on the path (RetireDernier would take one back).
    bool PeutRetirer() const {
        int m = NombreCourant;
        while (m > 1 && D.Donne(m))
            --m;
        return m > 1;
    }
    // The cell of the next number to put back; only while PeutRefaire.
    Case ProchainRefait() const { return {Refaits.Prochain().L, Refaits.Prochain().C}; }
    IssueCoup Refait();
    // Back to the givens alone.
    void Recommence() { *this = PartieDefi(D); }

    // The free move targets of a cell, givens counted as occupied, except a given whose number
    // before it is still to place: a number on this cell could lead to it.
    int16_t NbDir(int16_t L, int16_t C) const;

    // --- Judgements ----------------------------------------------------------------------
    // The hint fill of candidate (L, C) at help level niveau (1 to 3): blue at level 1; orange
    // from level 2 when the solver's cuts alone refuse the position after the move (a given out
    // of reach in the numbers left, on the wrong colour for the knight, or a cell left without
    // ways in); at level 3 green when the solver finds a solution through the move within
    // budget steps, orange when it proves there is none, blue when the budget ran out.
    uint32_t CouleurIndice(int16_t L, int16_t C, int16_t niveau, uint64_t budget,
                           std::stop_token arret = {}) const;

    // One candidate after which a solution exists, judged by the level-3 trial (so it is always
    // green), the candidates with the fewest onward moves first; or why there is none.
    CoupSuivant Suivant(uint64_t budget, std::stop_token arret = {}) const;

    // "Recherche…": the solution that keeps the givens and the numbers placed.
    enum class IssueRecherche : uint8_t { Trouvee, Aucune, Interrompue };
    IssueRecherche Recherche(SolveurDefi::Solution& solution,
                             uint64_t budget = std::numeric_limits<uint64_t>::max(),
                             std::stop_token arret = {}) const;
    // Puts a solution of the position on the board (the board is then full). The redo list is
    // emptied: nothing taken back fits a full board.
    void Applique(const SolveurDefi::Solution& solution);

    // --- The board the window draws and saves ----------------------------------------------
    // The numbers 1 to Nombre (givens included) as a plain game of the défi's mode, its path
    // in the mode's move tables: the first 15 lines of a saved défi.
    void VersPlateau(Plateau& p) const;
    // The givens above the current number, by increasing number: drawn apart from the path.
    struct Donne {
        int16_t N, L, C;
        bool operator==(const Donne&) const = default;
    };
    std::vector<Donne> DonneesAVenir() const;

    // The défi whose givens are the numbers placed and the givens still ahead.
    Defi Position() const;

  private:
    int Indice(int L, int C) const { return L * D.Cote() + C; }
    Case CaseDe(int n) const {
        return {static_cast<int16_t>(Cellule[n] / D.Cote()),
                static_cast<int16_t>(Cellule[n] % D.Cote())};
    }
    bool EstCandidateIdx(int x) const;
    void Place(int n, int x);
    // Play passes over the givens that follow the current number.
    void PasseLesDonnes();
    // Takes the path back to n (n < Nombre, n reached): the player's numbers above leave the
    // board and feed the redo list, the givens stay.
    void RameneA(int n);

    Defi D;
    SolveurDefi Solveur;
    int16_t NombreCourant = 1;
    // The cell of each number reached, 1 to Nombre.
    std::array<int8_t, 101> Cellule;
    // What each cell shows: a number reached, or a given; 0 when empty.
    std::array<int16_t, 100> Grille{};
    Historique Refaits;
};
