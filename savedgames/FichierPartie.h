#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <vector>

#include "CodeDefi.h"
#include "Defi.h"
#include "PlacementLibre.h"

class JeuRegles;
class Plateau;

// A game as the text file holds it, checked but not yet on a board.
struct PartieLue {
    ModeDeJeu Mode = ModeDeJeu::Etoile10;
    int16_t Carre[10][10] = {};
    int16_t DirNbre[101] = {};
    int16_t CaseDepart = 15;
    uint32_t NbSol = 0;
    // The défi of the 16th line, when it matches the first 15.
    std::optional<Defi> DefiPartie;
    // Why a 16th line naming a défi was set aside (the game is then an ordinary one), in the
    // reader's language; empty otherwise.
    std::string AvisDefi;
    // The défi's numbers placed out of order and its pencil marks, in the order of their lines
    // (checked against the grid and the givens; empty when the défi was set aside).
    std::vector<NombrePlace> HorsOrdre;
    std::vector<NotesCase> Notes;
};

// The saved-game text: 15 lines, tab-separated canonical decimals, "@" markers, CR LF. A défi
// adds a 16th line, "Défi :@: CODE", which readers of the 15 lines never look at: the grid holds
// the path as played, givens included up to the current number, so any reader sees an
// ordinary game.
//
// A défi played freely keeps in those 15 lines the chain from 1 (each number one move from the
// one before) as far as a reader that replays it by the board's own play can follow it. What
// else the player put down comes in lines after the 16th, each at most once, in any order,
// written only when not empty:
//
//   Placés :@: N L C; N L C; ...        the player's numbers off that chain, on row L, column C
//   Notes :@: L C n n ...; L C n ...    the pencil marks of a free cell, in increasing order
//
// Entries are separated by "; ", their numbers by one space, each a canonical decimal in range
// (N and n 1 to the board's cells, L and C 0 to its last row); the writer orders the numbers
// placed by N and the cells row by row. A placed number must be missing from the grid and not be
// given, on a cell that is free in the grid and holds no given; marks only on cells left free.
// Any fault refuses the whole file with its line and entry, so nothing is read half. Without a
// défi line such lines are refused; with a défi set aside they go with it. Readers of 16 lines
// stop at the 16th, and any other line after it is passed over, as before.
//
// Plain C++ on strings; opening dialogs and files is the window's business.
class FichierPartie {
  public:
    // The whole text of the board's game, lines ending in CR LF. The mode is the one the
    // window's menu marks, or p.ModeJeu() when none is given.
    // With a défi, its line comes 16th.
    static std::string Ecrit(const Plateau& p, std::optional<ModeDeJeu> mode = std::nullopt,
                             const Defi* defi = nullptr);
    // The same for a position of any kind of game: its numbers reached make the 15 lines, its
    // givens, when it has some, the 16th, and its numbers placed out of order and its pencil
    // marks the lines after.
    static std::string Ecrit(const JeuRegles& jeu, std::optional<ModeDeJeu> mode = std::nullopt);
    // Reads and checks a whole text. On success fills partie and returns an empty string;
    // otherwise returns the reason, in langue ("fr", or "en" for English), and partie must not
    // be used. What is read never depends on the language.
    static std::string Lit(std::string_view texte, PartieLue& partie,
                           std::string_view langue = "fr");
    // Puts a game that Lit accepted on the board: mode change, grid, path,
    // CaseDepart, NbSol, then Nombre and its cell found and the counts recomputed. The game's
    // redo list and changed flag are the caller's.
    static void Applique(const PartieLue& partie, Plateau& p);
    // The position a game that Lit accepted holds: the défi of its 16th line when its grid
    // follows the givens, with its numbers placed out of order and its pencil marks, the plain
    // game of its 15 lines otherwise.
    static std::unique_ptr<JeuRegles> Position(const PartieLue& partie);
    // Why a défi code is refused, in langue ("fr", or "en" for English).
    static std::string RaisonCode(RefusCode r, std::string_view langue = "fr");
    // The start of the 16th line.
    static constexpr std::string_view EnteteDefi = "Défi :@: ";
    // The starts of the lines after it.
    static constexpr std::string_view EnteteHorsOrdre = "Placés :@: ";
    static constexpr std::string_view EnteteNotes = "Notes :@: ";
};
