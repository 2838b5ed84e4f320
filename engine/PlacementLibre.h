#pragma once

#include <cstdint>
#include <vector>

// What free placement in a défi adds to a position: numbers placed anywhere, the conflicts they
// make, and pencil marks. Shared by the position, the game object, the saved file and the tool.

// Why a cell is in conflict, drawn by a shape and told by a screen reader.
enum class ConflitCase : uint8_t {
    Aucun,
    // The number before or after this one is on the board, not one move away.
    PasAUnCoup,
    // The missing stretch between this number and the next (or the one before) on the board
    // cannot be filled: too few free cells within reach, too many moves through free cells, or
    // the knight's colours against the gap.
    SansJonction,
    // A free cell that no missing number can reach, or one of a closed stretch of free cells
    // that the missing numbers around cannot all fill.
    CaseMorte,
};

// A number the player has placed, on its cell.
struct NombrePlace {
    int16_t N, L, C;
    bool operator==(const NombrePlace&) const = default;
};

// The pencil marks of a free cell, in increasing order.
struct NotesCase {
    int16_t L, C;
    std::vector<int16_t> Nombres;
    bool operator==(const NotesCase&) const = default;
};
