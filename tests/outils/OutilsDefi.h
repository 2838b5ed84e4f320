#pragma once

#include <sstream>
#include <string>

#include "Defi.h"

// A défi written as rows of numbers, 0 for a cell with no given.
inline Defi Grille(ModeDeJeu mode, const std::string& lignes) {
    Defi d(mode);
    std::istringstream in(lignes);
    int n, i = 0;
    while (in >> n) {
        if (n != 0) d.CaseDe[n] = static_cast<int8_t>(i);
        ++i;
    }
    return d;
}
