#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "CodeDefi.h"
#include "Defi.h"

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
};

// The saved-game text: 15 lines, tab-separated canonical decimals, "@" markers, CR LF. A défi
// adds a 16th line, "Défi :@: CODE", which readers of the 15 lines never look at: the grid holds
// the path as played, givens included up to the current number, so any reader sees an
// ordinary game.
// Plain C++ on strings; opening dialogs and files is the window's business.
class FichierPartie {
  public:
    // The whole text of the board's game, lines ending in CR LF. The mode is the one the
    // window's menu marks, or p.ModeJeu() when none is given.
    // With a défi, its line comes 16th.
    static std::string Ecrit(const Plateau& p, std::optional<ModeDeJeu> mode = std::nullopt,
                             const Defi* defi = nullptr);
    // The same for a position of any kind of game: its numbers reached make the 15 lines, its
    // givens, when it has some, the 16th.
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
    // follows the givens, the plain game of its 15 lines otherwise.
    static std::unique_ptr<JeuRegles> Position(const PartieLue& partie);
    // Why a défi code is refused, in langue ("fr", or "en" for English).
    static std::string RaisonCode(RefusCode r, std::string_view langue = "fr");
    // The start of the 16th line.
    static constexpr std::string_view EnteteDefi = "Défi :@: ";
};
