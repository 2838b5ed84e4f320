#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Arret.h"
#include "CoupSuivant.h"
#include "Historique.h"
#include "PlacementLibre.h"
#include "Plateau.h"

class Entourage;
struct Course;
struct Defi;

// What a kind of game answers about its position: where a number may go, a move, a take-back
// and a number put back, the hint colour of a candidate and the next move, a search and whether
// the game is won or lost, what is given and what was placed, and what the saved file holds. The
// game object, the board view, the worker service, the saves and the command-line tool ask this
// and nothing else: a kind of game (the plain game on its board, a défi with its givens) is one
// implementation of it, and only what it draws that is new needs the view to learn anything.
//
// The name says what it is to its callers: the rules of one kind of game, applied to the
// position it holds. A worker gets a copy (Copie) and works on it alone; the UI thread's stays
// the game object's.
//
// Cells are (L, C) on the game's own board, 0 at the top left.
class JeuRegles {
  public:
    virtual ~JeuRegles() = default;
    // The position and everything it knows (its numbers to put back included), for a worker.
    virtual std::unique_ptr<JeuRegles> Copie() const = 0;

    // --- The position ------------------------------------------------------------------------
    // 0 Etoile 10, 1 Etoile 6, 2 Cavalier 10, 3 Cavalier 6.
    virtual ModeDeJeu ModeJeu() const = 0;
    virtual int16_t MaxLC() const = 0;
    virtual int16_t NbCases() const = 0;
    // The highest number reached (0: none yet) and its cell (Plateau::PasDeCase when none).
    virtual int16_t Nombre() const = 0;
    virtual int16_t CL() const = 0;
    virtual int16_t CC() const = 0;
    // The number reached on a cell (0: empty, or a given still ahead).
    virtual int16_t Carre(int16_t L, int16_t C) const = 0;
    // The number given on a cell, reached or not (0: none). Drawn as given.
    virtual int16_t Donne(int16_t L, int16_t C) const {
        (void)L;
        (void)C;
        return 0;
    }
    // The free move targets of a cell, as the board shows them.
    virtual int16_t NbDir(int16_t L, int16_t C) const = 0;
    // Won, lost (no move left before the board is full) or going on.
    virtual EtatPartie Etat() const = 0;
    // The current cell's fill, from where the game stands.
    uint32_t CoulCase() const {
        switch (Etat()) {
        case EtatPartie::Gagnee:
            return CoulGagne;
        case EtatPartie::Bloquee:
            return CoulBloque;
        default:
            return CoulEnCours;
        }
    }
    // Row-major search of the cell reached by n (PasDeCase when none).
    Historique::Case CaseDe(int16_t n) const;

    // --- Play --------------------------------------------------------------------------------
    // The next number may go on (L, C).
    virtual bool EstCandidate(int16_t L, int16_t C) const = 0;
    // The player's move; a move on the next cell to put back uses it up.
    virtual IssueCoup Joue(int16_t L, int16_t C) = 0;
    // Back to the number held by (L, C); each number taken back can be put back. False when
    // nothing changed.
    virtual bool RevientA(int16_t L, int16_t C) = 0;
    // Takes back the last number the player can take back (in a game of free placement: undoes
    // the last change, whatever it was). False when nothing changed.
    virtual bool RetireDernier() = 0;
    virtual bool PeutRetirer() const = 0;
    virtual bool PeutRefaire() const = 0;
    // The cell of the next number to put back (of the next change to redo); only while
    // PeutRefaire. Joue puts back a number of the board's play; Refait redoes any change.
    virtual Historique::Case ProchainRefait() const = 0;
    virtual int16_t NbRefaits() const = 0;
    // Puts back the next number (redoes the next change). Refuse when there is none.
    virtual IssueCoup Refait() {
        if (!PeutRefaire()) return IssueCoup::Refuse;
        const Historique::Case c = ProchainRefait();
        return Joue(c.L, c.C);
    }
    // Back to the game's start, when it has one of its own beside the empty board (a défi's
    // givens). False: nothing of the kind, nothing changed.
    virtual bool Recommence() { return false; }

    // --- Free placement ----------------------------------------------------------------------
    // The kind of game takes any missing number on any free cell, and pencil marks (a défi).
    // Elsewhere every operation below refuses and every question answers "nothing".
    virtual bool PlacementLibre() const { return false; }
    // The number on a cell, reached, given or placed beyond the chain (0: free).
    virtual int16_t NombreSurCase(int16_t L, int16_t C) const { return Carre(L, C); }
    // Each changes the position and can be undone, or is Refuse and changes nothing; otherwise
    // it tells where the game stands (Gagne, Bloque: the chain of numbers from 1 cannot go on,
    // Continue).
    // The missing number n on the free cell (L, C).
    virtual IssueCoup PlaceNombre(int16_t n, int16_t L, int16_t C) {
        (void)n, (void)L, (void)C;
        return IssueCoup::Refuse;
    }
    // Takes off the number the player placed on (L, C); a given never.
    virtual IssueCoup Enleve(int16_t L, int16_t C) {
        (void)L, (void)C;
        return IssueCoup::Refuse;
    }
    // From the number on (Ln, Cn) to the free cell (L, C) one move away: the first missing
    // number above it goes there (below it, arriere).
    virtual IssueCoup Prolonge(int16_t Ln, int16_t Cn, int16_t L, int16_t C, bool arriere) {
        (void)Ln, (void)Cn, (void)L, (void)C, (void)arriere;
        return IssueCoup::Refuse;
    }
    // Adds or takes off the pencil mark n on a free cell.
    virtual IssueCoup BasculeNote(int16_t L, int16_t C, int16_t n) {
        (void)L, (void)C, (void)n;
        return IssueCoup::Refuse;
    }
    // The pencil marks of a cell, in increasing order.
    virtual std::vector<int16_t> Notes(int16_t L, int16_t C) const {
        (void)L, (void)C;
        return {};
    }
    // The number on (L, C) becomes the one the player extends from: the hints (EstIndiquee,
    // CouleurIndice) and the next move (Suivant) are then about the number after it, and a
    // worker's copy knows it. A free cell, or PasDeCase: back to the chain's last number. No
    // change of the game. False when nothing changed.
    virtual bool Appuie(int16_t L, int16_t C) {
        (void)L, (void)C;
        return false;
    }
    // The cell of the number chosen, while it is on the board; PasDeCase when none is.
    virtual Historique::Case Appui() const { return {Plateau::PasDeCase, Plateau::PasDeCase}; }
    // The hints are about (L, C): the number after the one extended from may go there. In every
    // game without a number chosen, the candidates.
    virtual bool EstIndiquee(int16_t L, int16_t C) const { return EstCandidate(L, C); }
    // Why the cell is in conflict, if it is: drawn by a shape, told by a screen reader.
    virtual ConflitCase Conflit(int16_t L, int16_t C) const {
        (void)L, (void)C;
        return ConflitCase::Aucun;
    }
    bool EnConflit(int16_t L, int16_t C) const { return Conflit(L, C) != ConflitCase::Aucun; }

    // --- Judgements --------------------------------------------------------------------------
    // The hint fill of (L, C) at help level niveau: 0 for a cell the hints are not about
    // (EstIndiquee) or below level 1, blue,
    // orange or green otherwise. Level 3 tries the move within the settings' time budget (read
    // from e) or until arret; levels 1 and 2 are rules read off the position and need nothing of
    // e but its presence.
    virtual uint32_t CouleurIndice(int16_t L, int16_t C, int16_t niveau, Entourage& e,
                                   JetonArret arret = {}) const = 0;
    // One move after which the game can be won, judged as the green hints are, from the number
    // extended from. The position is
    // left as it was (on a worker's copy: it may use it to try).
    virtual CoupSuivant Suivant(Entourage& e, JetonArret arret = {}) = 0;

    // --- Search ------------------------------------------------------------------------------
    // A search from here is a full count from the empty board (a pending one included), rather
    // than a search for one solution from the position.
    virtual bool CompteComplet() const { return false; }
    // A full count suspended with the game, saved with it.
    virtual RechercheGlobale Suspendue() const { return {}; }
    // The suspended count is dropped; the numbers stay.
    virtual void AbandonneRecherche() {}
    // Runs one search on this position (a worker's copy) to its end or to a stop of course.
    // True when it ended by itself. The position then holds what it came to.
    virtual bool Recherche(Entourage& e, Course& course) = 0;
    // What a search on a copy of this position left (fin) becomes the position, as the kind of
    // game keeps it (interrompue: the player stopped it first). Returns the numbers it placed.
    // Once a search's numbers are taken, nothing taken back before can be put back.
    virtual int AdopteRecherche(const JeuRegles& fin, bool interrompue) = 0;

    // --- Saved file --------------------------------------------------------------------------
    // The numbers reached as a plain game of the mode, their path in the mode's move tables:
    // what the first 15 lines of the file hold.
    virtual void VersPlateau(Plateau& p) const = 0;
    // The givens, when the game has some: the file's 16th line, and the défi records' concern.
    virtual const Defi* Donnes() const { return nullptr; }
};
