#pragma once

#include <array>
#include <cstdint>

#include "Modes.h"

// The three levels of a défi, from the most givens to the fewest.
enum class NiveauDefi : uint8_t { Facile = 1, Moyen = 2, Difficile = 3 };

// A défi: one of the four games with some numbers given on their cells, the 1 among them.
// A cell is an index L * side + C on the mode's own board (side 6 or 10).
struct Defi {
    static constexpr int8_t PasDonne = -1;

    ModeDeJeu Mode = ModeDeJeu::Etoile10;
    // The cell of each given number (index 1 to NbCases), PasDonne for the others.
    std::array<int8_t, 101> CaseDe;

    Defi() { CaseDe.fill(PasDonne); }
    explicit Defi(ModeDeJeu mode) : Mode(mode) { CaseDe.fill(PasDonne); }

    static int Cote(ModeDeJeu mode) { return Modes::Cote(mode); }
    static int NbCasesDe(ModeDeJeu mode) { return Cote(mode) * Cote(mode); }
    static bool Cavalier(ModeDeJeu mode) { return Modes::Cavalier(mode); }
    // The move from cell a to cell b (indexes on the mode's board) is one of the mode's.
    static bool EstUnCoup(ModeDeJeu mode, int a, int b);
    // The row and column offsets of the mode's eight moves.
    static const int8_t* DL(ModeDeJeu mode);
    static const int8_t* DC(ModeDeJeu mode);

    int Cote() const { return Cote(Mode); }
    int NbCases() const { return NbCasesDe(Mode); }
    bool Donne(int n) const { return CaseDe[n] != PasDonne; }
    int NbDonnes() const;

    bool operator==(const Defi&) const = default;
};
