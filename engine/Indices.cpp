#include "Indices.h"

#include <array>

#include "Entourage.h"
#include "Plateau.h"

bool Indices::EstCandidate(const Plateau& p, int16_t L, int16_t C) {
    if (L < 0 || L > p.MaxLC || C < 0 || C > p.MaxLC) return false;
    return p.Carre(L, C) == 0 && p.DirPrise(p.CL, p.CC, L, C) >= 0;
}

uint32_t Indices::CouleurIndice(Plateau& p, Entourage& e, int16_t L, int16_t C, int16_t niveau) {
    if (niveau <= 1) return CoulIndiceBleu;
    const int16_t g =
        p.Nombre == p.NbCases - 1 ? p.DirSuivante(p.CL, p.CC, 0) : p.DirPossible(p.CL, p.CC, 0);
    if (g == -1) return CoulIndiceOrange;
    if (niveau == 2 || p.RechEnCours.load()) return CoulIndiceBleu;
    if (p.Nombre == p.NbCases - 1) return CoulIndiceVert;

    const int16_t nombre = p.Nombre, cl = p.CL, cc = p.CC;
    // The trial writes directions from Nombre upward, and DirNbre(Nombre) may be the resume
    // point of a suspended full search: every one of them goes back as it was.
    std::array<int16_t, 101> chemin;
    for (int n = nombre; n <= 100; ++n)
        chemin[n] = p.DirNbre(n);
    p.Nombre = static_cast<int16_t>(nombre + 1);
    p.CL = L;
    p.CC = C;
    p.Carre(L, C) = p.Nombre;
    int16_t d = p.Avance(L, C);
    if (d >= 0 && p.Nombre < p.NbCases - 1) d = p.DirPossible(L, C, d);
    if (d == -1) {
        p.Carre(L, C) = 0;
        p.Recule(L, C);
        p.Nombre = nombre;
        p.CL = cl;
        p.CC = cc;
        return CoulIndiceOrange;
    }
    const char s = p.Algorithme(p.Nombre, d, e);
    // The trial leaves its numbers anywhere above the candidate: put the position back and
    // rebuild the counts from it.
    p.Nombre = nombre;
    p.CL = cl;
    p.CC = cc;
    p.InitCarre(false);
    for (int n = nombre; n <= 100; ++n)
        p.DirNbre(n) = chemin[n];
    p.CptNbreDir();
    return s == 'T' ? CoulIndiceVert : (s == 'B' ? CoulIndiceOrange : CoulIndiceBleu);
}
