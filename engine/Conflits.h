#pragma once

#include <array>
#include <cstdint>

#include "Modes.h"
#include "PlacementLibre.h"

// The conflicts of a défi's position as the player has filled it, in any order. Every test is a
// necessary condition of a solution, so a position that can still be solved shows none; a
// position with one can no longer be solved without taking something off.
namespace Conflits {

// cellule: the cell (L * side + C) of each number 1 to NbCases on the board, -1 for the missing
// ones. The answer is per cell, in the same indexes.
std::array<ConflitCase, 100> Calcule(ModeDeJeu mode, const std::array<int8_t, 101>& cellule);

} // namespace Conflits
