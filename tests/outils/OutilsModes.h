#pragma once

// The four games by their names in tests, and in a failure's message by their number, as files
// write it.

#include <ostream>

#include "Modes.h"

using enum ModeDeJeu;

inline std::ostream& operator<<(std::ostream& os, ModeDeJeu mode) {
    return os << Modes::Indice(mode);
}
