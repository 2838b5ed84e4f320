#pragma once

#include <cstdint>

#include "Plateau.h"

// The board's own state, open to the tests that build broken boards on purpose (the checks
// that refuse them) or set a position up cell by cell.
struct AccesPlateau {
    static int16_t& Carre(Plateau& p, int L, int C) { return p.CarreMod(L, C); }
    static int16_t& CNbDir(Plateau& p, int L, int C) { return p.CNbDirMod(L, C); }
    static int16_t& DirNbre(Plateau& p, int n) { return p.Chemin[n]; }
    static int16_t& Nombre(Plateau& p) { return p.Et.Nombre; }
    static int16_t& CL(Plateau& p) { return p.Et.CL; }
    static int16_t& CC(Plateau& p) { return p.Et.CC; }
    static int16_t& NbTerm(Plateau& p) { return p.Et.NbTerm; }
    static int16_t& NbIsolee(Plateau& p) { return p.Et.NbIsolee; }
    static int16_t Avance(Plateau& p, int16_t L, int16_t C) { return p.Avance(L, C); }
    static void Recule(Plateau& p, int16_t L, int16_t C) { p.Recule(L, C); }
};
