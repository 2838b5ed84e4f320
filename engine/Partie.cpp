#include "Partie.h"

#include <cassert>

IssueCoup Partie::Joue(int16_t L, int16_t C) {
    const IssueCoup issue = P.PoseNombre(L, C);
    if (issue == IssueCoup::Refuse) return issue;
    Refaits.Joue(L, C);
    ModifPartie = issue != IssueCoup::Gagne;
    return issue;
}

void Partie::RevientA(int16_t L, int16_t C) {
    const int16_t v = P.Carre(L, C);
    assert(v >= 1 && v < P.Nombre());
    // Noted from the highest down, so that v + 1 ends on top of the redo list.
    Historique::Case retires[100];
    int nb = 0;
    for (int16_t n = P.Nombre(); n > v; --n) {
        retires[nb++] = CaseDe(n);
    }
    P.RevientA(L, C);
    for (int i = 0; i < nb; ++i)
        Refaits.Retire(retires[i].L, retires[i].C);
    ModifPartie = true;
}

Historique::Case Partie::CaseDe(int16_t n) const {
    for (int16_t L = 0; L <= P.MaxLC(); ++L) {
        for (int16_t C = 0; C <= P.MaxLC(); ++C) {
            if (P.Carre(L, C) == n) return {L, C};
        }
    }
    return {Plateau::PasDeCase, Plateau::PasDeCase};
}

void Partie::RetireDernier() {
    Refaits.Retire(P.CL(), P.CC());
    P.RetireDernier();
    ModifPartie = true;
}

void Partie::Nouvelle() {
    P.InitCarre(true);
    Refaits.Vide();
    ModifPartie = false;
}
