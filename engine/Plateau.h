#pragma once

#include <cstdint>

#include "Modes.h"

class Entourage;
struct Course;

// Board colours (24-bit RGB). The current cell's fill tells the player how the game stands.
constexpr uint32_t CoulEnCours = 0x0080FF; // a move is left
constexpr uint32_t CoulGagne = 0xF020FF;   // board full
constexpr uint32_t CoulBloque = 0xFF3C32;  // no move left, board not full

// What placing a number on a clicked cell came to; the window turns it into a sound and a colour.
enum class IssueCoup : uint8_t {
    Refuse,   // not empty or not one move away: nothing changed
    Continue, // placed, a move is left
    Gagne,    // placed, the board is full
    Bloque,   // placed, no move left before the board is full
};

// What a run of the depth-first walk came to.
enum class IssueMarche : uint8_t {
    Solution,    // the board is full
    Epuisee,     // every continuation tried without success: back at the floor number
    Interrompue, // a stop request, or the time budget of a hint trial spent
};

// Where a game stands, told in words under the board.
enum class EtatPartie : uint8_t {
    EnCours, // a move is left (or nothing placed yet)
    Gagnee,  // the board is full
    Bloquee, // no move left before the board is full
};

// Where a full search from the empty board stands: the index of its starting cell in the
// search's table (Plateau::PasDeRecherche when none is pending) and the solutions counted so far.
struct RechercheGlobale {
    static constexpr int16_t Aucune = 15;
    int16_t CaseDepart = Aucune;
    uint32_t NbSol = 0;
    bool EnAttente() const { return CaseDepart < Aucune; }
    bool operator==(const RechercheGlobale&) const = default;
};

// The board of one game: the state every part of the program reads and changes, the rule
// functions that keep the reachability counts up to date, play and take-back, and the
// depth-first walk. Plain data, never shared between threads: the live board is the plain
// game's (JeuPlateau, held by the game object on the UI thread), and a worker works on a copy of
// its own (CopieDe), which it hands back whole when it ends.
//
// Cells are (L, C) with 0 at the top left. Internally a cell is also an index L * 10 + C into
// the 10 x 10 arrays; the walk works on indexes and per-cell target lists so that a step costs
// a handful of array accesses.
class Plateau {
  public:
    static constexpr int16_t PasDeCase = -20; // no cell
    static constexpr int16_t PasDeRecherche = RechercheGlobale::Aucune;

    Plateau();
    Plateau(const Plateau&) = delete;
    Plateau& operator=(const Plateau&) = delete;
    // Copies the board: a worker gets its own.
    void CopieDe(const Plateau& autre);

    // --- The state -----------------------------------------------------------------------
    // Read-only: the cells, the path and the counts change only through the operations below,
    // which keep them consistent with each other.
    int16_t Carre(int L, int C) const { return Cases[L * 10 + C]; }
    int16_t CNbDir(int L, int C) const { return NbDir[L * 10 + C]; }
    // The direction taken from number n to n + 1; at the current number, the one the walk
    // resumes with (-1: none).
    int16_t DirNbre(int n) const { return Chemin[n]; }
    int64_t DL(int k) const { return TabDL[k]; }
    int64_t DC(int k) const { return TabDC[k]; }

    // The highest number on the board and its cell (PasDeCase when Nombre is 0).
    int16_t Nombre() const { return Et.Nombre; }
    int16_t CL() const { return Et.CL; }
    int16_t CC() const { return Et.CC; }
    // The mode's cell count and highest row or column index.
    int16_t NbCases() const { return Et.NbCases; }
    int16_t MaxLC() const { return Et.MaxLC; }
    // Empty cells with one way in left, and with none.
    int16_t NbTerm() const { return Et.NbTerm; }
    int16_t NbIsolee() const { return Et.NbIsolee; }
    // The current cell's fill: how the game stands, read off the moves left.
    uint32_t CoulCase() const { return CouleurSelonCoups(); }

    // A full search suspended with the game (saved with it): with the path and DirNbre(Nombre),
    // all it needs to go on.
    RechercheGlobale Rech;
    // The board's mode, which the mode menu's check mark follows: 0 Etoile 10, 1 Etoile 6,
    // 2 Cavalier 10, 3 Cavalier 6.
    ModeDeJeu ModeJeu() const { return Mode; }

    // --- Modes and reset -------------------------------------------------------------------
    // Makes a mode current: the move tables and the size. The board itself is left as it is.
    void ChgtModeJeu(ModeDeJeu mode);
    // true: empty board and fresh game state; false: remove every number above Nombre.
    // Both recount.
    void InitCarre(bool complet);
    // Puts a game read from a file on the board (mode, grid, path, suspended search); Nombre and
    // its cell are read off the grid, and the counts recomputed. Nothing is checked: ControleCarre
    // says whether the path holds.
    void Charge(ModeDeJeu mode, const int16_t (&cases)[10][10], const int16_t (&chemin)[101],
                RechercheGlobale rech);

    // --- Rule functions ----------------------------------------------------------------
    int16_t NbreDir(int16_t L, int16_t C) const;
    void CptNbreDir();
    int16_t DirSuivante(int16_t L, int16_t C, int16_t D) const;
    int16_t DirPrise(int16_t L, int16_t C, int16_t L2, int16_t C2) const;
    int16_t DirPossible(int16_t L, int16_t C, int16_t D) const;
    // Makes the cell holding n current (PasDeCase when none); true when the empty cells and
    // Nombre add up to the board. For checks and for finding a lost current cell.
    bool TrouveNbre(int16_t n);
    // The path 1, 2... Nombre follows the directions from cell to cell; leaves the current cell
    // on Nombre when it does.
    bool ControleCarre();

    // --- Play and take-back (board side of the clicks) -----------------------------------
    // Places the next number on (L, C) if that is a legal move (any cell for the number 1).
    IssueCoup PoseNombre(int16_t L, int16_t C);
    // Takes the path back to the number v held by (L, C), v < Nombre.
    void RevientA(int16_t L, int16_t C);
    // Board steps of taking back the last number, once the replay has been ended and the
    // current cell checked; Nombre must be 1 or more.
    void RetireDernier();
    // Takes the path back to the number n (n <= Nombre), forgetting the directions above it
    // and the one the walk would resume with at n.
    void RameneA(int16_t n);
    // The first move from a fresh start and every take-back leave a move to play.
    // Colour of the current cell after a load or a search ended: from the moves left.
    uint32_t CouleurSelonCoups() const;
    EtatPartie Etat() const;

    // --- The depth-first walk --------------------------------------------------------------
    // Continues from the current position, first trying direction d (-1: none left here), and
    // never removes the number floor or any lower. The run says whether it is a search or a
    // hint trial, carries its stop request, and keeps the record shown and the steps taken.
    IssueMarche Algorithme(int16_t floor, int16_t d, Entourage& entourage, Course& course);
    // Puts the 1 on (L, C) of an empty board as the full search does, and returns the first
    // direction the walk tries from it.
    int16_t PoseDepart(int16_t L, int16_t C);
    // The forward step of the walk: moves the current cell by d (a free direction), places the
    // next number and returns the first direction to try from there, as the walk does.
    int16_t AvanceDe(int16_t d);
    // The direction the walk resumes with at the current number.
    void FixeReprise(int16_t d) { Chemin[Et.Nombre] = d; }
    // The full search's next starting cell: the lone 1 moves to (L, C), and the first
    // direction the walk tries from there is returned and kept as the one to resume with.
    int16_t ChangeDepart(int16_t L, int16_t C);

  private:
    friend struct AccesPlateau; // tests that build broken boards on purpose

    int16_t& CarreMod(int L, int C) { return Cases[L * 10 + C]; }
    int16_t& CNbDirMod(int L, int C) { return NbDir[L * 10 + C]; }
    // The counts around (L, C) after its cell has been filled, or emptied.
    int16_t Avance(int16_t L, int16_t C);
    void Recule(int16_t L, int16_t C);
    int16_t AvanceIdx(int idx);
    void ReculeIdx(int idx);
    int16_t DirPossibleIdx(int idx, int16_t D) const;
    void PrepareCibles();

    // The 10 x 10 board and one more always-occupied cell that stands for "off the board" in
    // the target lists, so that a step needs no bounds test.
    int16_t Cases[101];
    int16_t NbDir[101];
    int16_t Chemin[101];
    int64_t TabDL[8];
    int64_t TabDC[8];
    ModeDeJeu Mode = ModeDeJeu::Etoile10;
    struct EtatRegles {
        int16_t Nombre = 0;
        int16_t CL = 0, CC = 0;
        int16_t NbCases = 0;
        int16_t MaxLC = 0;
        int16_t NbTerm = 0;
        int16_t NbIsolee = 0;
    } Et;
    // Per cell: the index of the target of each direction (100 when off the board), and the
    // on-board targets alone with their directions, in increasing direction.
    uint8_t Cible[100][8];
    uint8_t NbCib[100];
    uint8_t CibIdx[100][8];
    int8_t CibDir[100][8];
    int16_t Delta[8]; // index offset of each direction
};
