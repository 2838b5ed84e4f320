/*
 * Matches a move against the redo stack's top, testing emptiness before back().
 */
#include "Historique.h"

void Historique::Joue(int16_t L, int16_t C) {
    if (!Refaits.empty() && Refaits.back() == Case{L, C})
        Refaits.pop_back();
    else
        Refaits.clear();
}
