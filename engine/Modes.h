#pragma once

#include <cstdint>

// The four games by their number, as menus, saved games and the records name them:
// 0 Etoile 10 x 10, 1 Etoile 6 x 6, 2 Cavalier 10 x 10, 3 Cavalier 6 x 6.
namespace Modes {
inline constexpr int16_t NbModes = 4;

constexpr bool Valide(int mode) {
    return mode >= 0 && mode < NbModes;
}
// The side of the board (10 or 6).
constexpr int Cote(int mode) {
    return mode % 2 == 0 ? 10 : 6;
}
// Knight's moves rather than star moves.
constexpr bool Cavalier(int mode) {
    return mode >= 2;
}
} // namespace Modes
