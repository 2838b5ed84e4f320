#pragma once

#include <cstdint>
#include <vector>

#include "Arret.h"
#include "Masques.h"
#include "Plateau.h"

class Entourage;

// The level-3 trial of one candidate cell: can the puzzle still be completed once the next
// number goes there? Solution: yes, and the trial has found such a completion; Epuisee: no,
// proved by going through every possibility, with only cuts that never remove a completion;
// Interrompue: not settled (time budget spent or stop request).
//
// The game's search walks in the order of the direction table, which is hopeless for knight
// paths on a big board: a wrong early move is paid for by a whole subtree. This trial walks
// its own way, on a copy of the position as bit masks (the board is only read, so it is left
// exactly as it was found):
// - moves to the cells with the fewest onward moves first, ties in direction order;
// - the game's dead-end cut: every empty cell but the first and the last of the rest of the
//   path needs two empty targets, so at most two may have one (and the next number goes on
//   one of them when there are two);
// - the empty cells must hang together, and a cell whose removal splits them may split them
//   in two only, the far part holding the last number: the path then goes through the near
//   part, that cell and the far part in this order. The last number must lie in every far
//   part, and the next number in none;
// - on a knight board the squares' colours alternate along the path: a far part of t cells
//   holds (t + 1) / 2 of the colour opposite to its cut cell, and a cell that must be the
//   last has the colour of the end of the path;
// - a cell with two possible neighbours is entered from one and left to the other unless it
//   is the last: a cell met by more such forced moves than the path can give it settles
//   where the path ends, or that there is no completion;
// - a memory of the positions (current cell, empty cells) already proved hopeless;
// - with more than 60 empty cells, restarts with a growing step limit, the ties taken in
//   another (drawn, repeatable) order each time, so that one unlucky early move cannot hold
//   the whole budget; the memory is kept across them, and the last run, whose limit is never
//   reached, settles the candidate. With fewer, one run: the answer is then most often a
//   proof, which a restart would partly throw away.
// The cut cells are looked for only while more than 30 cells are empty, and the memory only
// while more than 10 are: below, the plain cuts settle a remainder faster than the analysis.
class EssaiCandidat {
  public:
    EssaiCandidat();
    ~EssaiCandidat();
    EssaiCandidat(const EssaiCandidat&) = delete;
    EssaiCandidat& operator=(const EssaiCandidat&) = delete;

    // Tries the next number on (L, C), an empty cell one move from the current cell of p
    // (Nombre >= 1). Reads the clock through e once at the start (deadline: TpsCalcul ticks
    // later) and then every few hundred steps; answers Interrompue at its next step once a stop
    // is requested through arret.
    IssueMarche Juge(const Plateau& p, Entourage& e, int16_t L, int16_t C, JetonArret arret = {});

    // Steps taken by the last trial (moves tried, over all its runs).
    uint64_t NbPas() const { return Pas; }

    // Follows a walk of Complete: told of every move, it may show the path and stop the walk.
    class Suivi {
      public:
        virtual ~Suivi() = default;
        // The walk has just put the number numero on Case(numero), the numbers from the start
        // of the walk up to it being on Case(...). false: stop the walk.
        virtual bool Pas(int numero) = 0;
    };

    // The same walk used to finish a position: can the path of p, cut back to its number
    // jusqua (the numbers above it taken as empty cells), be completed with a next number one
    // move away in a direction of permises (bit k: direction k)? Solution: yes, the
    // completion is in Case(jusqua + 1) to Case(NbCases); Epuisee: no; Interrompue: suivi
    // stopped the walk. No clock, no
    // stop flag of its own. The memory of hopeless positions is kept from one call to the
    // next: a whole search may ask about many cut-back paths of the same game.
    IssueMarche Complete(const Plateau& p, int16_t jusqua, uint8_t permises, Suivi& suivi);

    // The cell (L * 10 + C, as in Plateau) of number n in the walk's path.
    int Case(int n) const { return (Sol[n] / Cote) * 10 + Sol[n] % Cote; }

  private:
    enum class Arret : uint8_t { Aucun, Limite, Fin };
    struct Separation {
        int Debut, Fin; // the far part: the cells discovered in [Debut, Fin) by the DFS
    };
    template <class M> struct Tables;
    template <class M> IssueMarche Lance(const Plateau& p, int jusqua, int cand, uint8_t permises);
    template <class M>
    bool Cherche(const Tables<M>& t, M vides, const Masques::Degres<M>& d, int cur, int r, int fin,
                 int numero);
    template <class M>
    bool Forcees(const Tables<M>& t, M vides, const Masques::Degres<M>& d, M suivantes, M bouts,
                 int fin, M derniers, int couleurFin, M& candidats);
    template <class M>
    bool Structure(const Tables<M>& t, M vides, int cur, int r, M derniers, M& candidats);
    template <class M> void Profondeur(const Tables<M>& t, M vides, int cur, int u, int parent);
    bool SansIssue(uint64_t bas, uint64_t haut) const;
    void NoteSansIssue(uint64_t bas, uint64_t haut);

    Entourage* E = nullptr;
    JetonArret Stop;
    int64_t Echeance = 0;
    uint64_t Pas = 0, Limite = 0;
    int Variante = 0;
    Arret Etat = Arret::Aucun;
    Suivi* SuiviPas = nullptr;
    // The number of the cell the walk starts from, and the cells its first move may go to
    // (a mask of type M, kept as its two halves).
    int NumeroRacine = 0;
    uint64_t PermisBas = 0, PermisHaut = 0;
    int Cote = 10;
    int8_t Sol[101] = {};

    struct Cle {
        uint64_t Bas = 0, Haut = 0;
    };
    std::vector<Cle> Memoire;

    // Scratch of the depth-first search that finds the cut cells.
    int Disc[100] = {}, Low[100] = {};
    uint32_t Marque[100] = {}, MarqueSep[100] = {};
    uint32_t Epoque = 0;
    int Temps = 0, Noirs = 0, NbSep = 0;
    bool Echec = false;
    Separation Seps[100] = {};
};
