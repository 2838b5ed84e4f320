#pragma once

#include <cstdint>
#include <optional>

// The four games. The numbers are the ones the menus, saved games, the records file and the
// défi codes use: the low bit gives the size, the high bit the move kind.
enum class ModeDeJeu : int16_t { Etoile10 = 0, Etoile6 = 1, Cavalier10 = 2, Cavalier6 = 3 };

namespace Modes {
inline constexpr int16_t NbModes = 4;
inline constexpr ModeDeJeu Tous[NbModes] = {ModeDeJeu::Etoile10, ModeDeJeu::Etoile6,
                                            ModeDeJeu::Cavalier10, ModeDeJeu::Cavalier6};

// The mode's number: its index in per-mode tables and what a file stores.
constexpr int16_t Indice(ModeDeJeu mode) {
    return static_cast<int16_t>(mode);
}
// A number read from a file, a setting or a command line: nothing when it names no mode, so that
// a bad number is refused where it is read rather than carried on.
constexpr std::optional<ModeDeJeu> DeNumero(long long n) {
    if (n < 0 || n >= NbModes) return std::nullopt;
    return static_cast<ModeDeJeu>(n);
}
// The side of the board (10 or 6).
constexpr int Cote(ModeDeJeu mode) {
    return Indice(mode) % 2 == 0 ? 10 : 6;
}
// Knight's moves rather than star moves.
constexpr bool Cavalier(ModeDeJeu mode) {
    return Indice(mode) >= 2;
}
} // namespace Modes
