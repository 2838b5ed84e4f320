#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Defi.h"

// What is wrong with a défi code.
enum class RefusCode : uint8_t {
    Aucun,
    Illisible,          // a character outside the alphabet, or the wrong length
    VersionInconnue,    // written by a later version of the code
    CleFausse,          // the check character does not match: a typo
    HorsPlateau,        // a given outside the board
    DeuxSurUneCase,     // two givens on one cell
    SansUn,             // the 1 is not given
    PasUnCoup,          // two consecutive numbers given on cells one move apart
    AucuneSolution,     // no way fills the board through the givens
    PlusieursSolutions, // more than one way does
    NonTranche,         // the count did not settle within its budget
};

// The défi code: a short text that holds the game and the givens themselves (not a seed), so
// that a code keeps opening the same défi whatever the generator becomes.
//
// Layout, in the base-32 alphabet of Crockford (0-9 and the letters but I, L, O, U): a version
// character, the bits of the défi five to a character, then a check character. The bits: the
// mode (2 bits), one bit per number 1 to NbCases telling whether it is given, then the cell of
// each given, by increasing number (6 bits on the 6 x 6 board, 7 on the 10 x 10), padded with
// zeros. The check character makes the weighted sum of all the characters zero in GF(32), so any
// one character mistyped, and any two neighbours swapped, are caught.
//
// Reading ignores letter case, spaces and dashes, and takes I and L for 1 and O for 0.
class CodeDefi {
  public:
    static constexpr int Version = 1;

    static std::string Ecrit(const Defi& d);
    // The défi the code holds, with the rules its givens break alone (not the count).
    static RefusCode Lit(std::string_view code, Defi& d);
    // Lit, then the solver's count: Aucun only for exactly one solution. On AucuneSolution,
    // PlusieursSolutions and NonTranche the défi is still filled in.
    static RefusCode Verifie(std::string_view code, Defi& d, uint64_t budget = 2'000'000'000);
};
