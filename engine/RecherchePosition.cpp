#include "RecherchePosition.h"

#include <algorithm>

#include "Course.h"
#include "Entourage.h"
#include "Plateau.h"

RecherchePosition::RecherchePosition(Plateau& p, Entourage& e, Course& course)
    : P(p), E(e), Run(course) {}

IssueMarche RecherchePosition::Execute(Plateau& p, Entourage& e, Course& course, int16_t plancher) {
    RecherchePosition r(p, e, course);
    const int n = p.Nombre();
    for (int L = 0; L <= p.MaxLC(); ++L) {
        for (int C = 0; C <= p.MaxLC(); ++C) {
            const int v = p.Carre(L, C);
            if (v >= 1 && v <= n) r.Origine[v] = L * 10 + C;
        }
    }
    std::copy(std::begin(r.Origine), std::end(r.Origine), std::begin(r.Actuel));
    r.NbActuel = n;

    IssueMarche s = IssueMarche::Epuisee;
    // A full board is the solution shown: the search looks past it, as the game's walk backs
    // off from it.
    for (int j = n == p.NbCases() ? n - 1 : n; j >= plancher && s == IssueMarche::Epuisee; --j) {
        uint8_t permises = 0xFF;
        if (j < n) {
            // Only the branches after the one the path takes, as in the walk's order.
            const int a = r.Origine[j], b = r.Origine[j + 1];
            int k = 0;
            while (k < 8 && (p.DL(k) != b / 10 - a / 10 || p.DC(k) != b % 10 - a % 10))
                ++k;
            permises = k < 8 ? static_cast<uint8_t>(0xFF << (k + 1)) : 0;
        }
        r.Jusqua = j;
        if (permises != 0) s = r.Essai.Complete(p, static_cast<int16_t>(j), permises, r);
    }
    if (s == IssueMarche::Solution) {
        r.AmeneA(p.NbCases());
    } else if (s == IssueMarche::Epuisee) {
        r.Jusqua = plancher;
        r.AmeneA(plancher);
    }
    // Interrompue: the last step has already brought the board up to the path reached.
    return s;
}

bool RecherchePosition::Pas(int numero) {
    if (Run.ArretDemande()) {
        AmeneA(numero);
        return false;
    }
    if (numero > Run.Record || numero == P.NbCases() || E.TouchMagic_P()) {
        Run.Record = static_cast<int16_t>(numero);
        AmeneA(numero);
        E.AfficheCarre(std::min<int16_t>(E.Aide(), 2));
        if (Run.ArretDemande()) return false;
    }
    return true;
}

void RecherchePosition::AmeneA(int n) {
    int k = 1;
    const int commun = std::min(n, NbActuel);
    while (k <= commun && Actuel[k] == CaseCible(k))
        ++k;
    // The 1 never moves in a position search: k is 2 or more.
    P.RameneA(static_cast<int16_t>(k - 1));
    for (int m = k; m <= n; ++m) {
        const int c = CaseCible(m);
        Actuel[m] = c;
        P.PoseNombre(static_cast<int16_t>(c / 10), static_cast<int16_t>(c % 10));
    }
    NbActuel = n;
    P.FixeReprise(-1);
}
