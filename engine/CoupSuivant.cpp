/*
 * Looks for a good next move by collecting the playable cells, ordering them by onward moves and
 * trying each in turn until one is judged green. Positions with nothing to try are answered before
 * any trial.
 */
#include "CoupSuivant.h"

#include <algorithm>
#include <vector>

#include "Indices.h"
#include "Plateau.h"

CoupSuivant CoupSuivant::Cherche(Plateau& p, Entourage& e, JetonArret arret) {
    CoupSuivant r;
    if (p.Nombre() == 0) {
        r.Resultat = Issue::Depart;
        return r;
    }
    if (p.Nombre() >= p.NbCases()) {
        r.Resultat = Issue::Gagnee;
        return r;
    }
    struct Candidate {
        int16_t L, C, Suites;
    };
    std::vector<Candidate> candidates;
    for (int16_t L = 0; L <= p.MaxLC(); ++L)
        for (int16_t C = 0; C <= p.MaxLC(); ++C)
            if (Indices::EstCandidate(p, L, C)) candidates.push_back({L, C, p.CNbDir(L, C)});
    if (candidates.empty()) {
        r.Resultat = Issue::Bloquee;
        return r;
    }
    // A stable sort keeps the row by row order of the scan between equal counts.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.Suites < b.Suites; });
    bool douteux = false;
    for (const Candidate& c : candidates) {
        const uint32_t verdict = Indices::CouleurIndice(p, e, c.L, c.C, 3, arret);
        if (verdict == CoulIndiceVert) {
            r.Resultat = Issue::Trouve;
            r.L = c.L;
            r.C = c.C;
            return r;
        }
        // SansIssue needs an orange verdict for every candidate; a single other verdict leaves the
        // answer open.
        douteux = douteux || verdict != CoulIndiceOrange;
    }
    r.Resultat = douteux ? Issue::NonTranche : Issue::SansIssue;
    return r;
}
