#pragma once

#include <cstdint>

#include "Arret.h"

class Plateau;
class Entourage;

// Hint fills (24-bit RGB).
constexpr uint32_t CoulIndiceBleu = 0x0000FF;   // legal, not judged or not settled
constexpr uint32_t CoulIndiceOrange = 0xFF8000; // the puzzle cannot be completed through it
constexpr uint32_t CoulIndiceVert = 0x5FB806;   // the puzzle can be completed through it

// Judges the candidate cells of a position: the empty cells one move away from the current
// cell.
class Indices {
  public:
    static bool EstCandidate(const Plateau& p, int16_t L, int16_t C);
    // The hint fill of candidate (L, C) at help level niveau >= 1. At level 3 it tries the move
    // with EssaiCandidat, within TpsCalcul ticks or until a stop is requested through arret;
    // the trial only reads the board, so every field (the path, DirNbre(Nombre) of a suspended
    // full search, the counters) stays exactly as it was. A search's frames ask for level 2 at
    // most: they never wait for trials.
    static uint32_t CouleurIndice(const Plateau& p, Entourage& e, int16_t L, int16_t C,
                                  int16_t niveau, JetonArret arret = {});
};
