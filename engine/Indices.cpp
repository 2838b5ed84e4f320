/*
 * Judges candidate cells from the cheapest test to the dearest: level 1 looks at nothing, level 2
 * looks one move ahead, and level 3 runs a full trial.
 */
#include "Indices.h"

#include "Entourage.h"
#include "EssaiCandidat.h"
#include "Plateau.h"

bool Indices::EstCandidate(const Plateau& p, int16_t L, int16_t C) {
    if (L < 0 || L > p.MaxLC() || C < 0 || C > p.MaxLC()) return false;
    return p.Carre(L, C) == 0 && p.DirPrise(p.CL(), p.CC(), L, C) >= 0;
}

uint32_t Indices::CouleurIndice(const Plateau& p, Entourage& e, int16_t L, int16_t C,
                                int16_t niveau, JetonArret arret) {
    if (niveau <= 1) return CoulIndiceBleu;
    // When the number to place is the last one, no onward move has to remain, so a different
    // direction query is used.
    const int16_t g = p.Nombre() == p.NbCases() - 1 ? p.DirSuivante(p.CL(), p.CC(), 0)
                                                    : p.DirPossible(p.CL(), p.CC(), 0);
    if (g == -1) return CoulIndiceOrange;
    if (niveau == 2) return CoulIndiceBleu;
    // The last number completes the path by itself, leaving nothing to try.
    if (p.Nombre() == p.NbCases() - 1) return CoulIndiceVert;

    // The trial works on its own copy of the position: the board is only read.
    EssaiCandidat essai;
    switch (essai.Juge(p, e, L, C, std::move(arret))) {
    case IssueMarche::Solution:
        return CoulIndiceVert;
    case IssueMarche::Epuisee:
        return CoulIndiceOrange;
    case IssueMarche::Interrompue:
        break;
    }
    // An interrupted trial proves nothing either way.
    return CoulIndiceBleu;
}
