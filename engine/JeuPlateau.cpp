/*
 * Plays the plain game by pairing the board P with the redo list Refaits. Each change to the board
 * is mirrored in the list, so that its top stays the next number to put back, and replacing the
 * board empties it. Hints, next move and search are handed on to their own classes.
 */
#include "JeuPlateau.h"

#include "AutoCherche.h"
#include "Indices.h"

// Scans row by row and returns the first match, or PasDeCase twice when no cell holds n.
Historique::Case JeuRegles::CaseDe(int16_t n) const {
    for (int16_t L = 0; L <= MaxLC(); ++L) {
        for (int16_t C = 0; C <= MaxLC(); ++C) {
            if (Carre(L, C) == n) return {L, C};
        }
    }
    return {Plateau::PasDeCase, Plateau::PasDeCase};
}

JeuPlateau::JeuPlateau(ModeDeJeu mode) {
    P.ChgtModeJeu(mode);
    P.InitCarre(true);
}

void JeuPlateau::Charge(ModeDeJeu mode, const int16_t (&cases)[10][10],
                        const int16_t (&chemin)[101], RechercheGlobale rech) {
    P.Charge(mode, cases, chemin, rech);
    Refaits.Vide();
}

std::unique_ptr<JeuRegles> JeuPlateau::Copie() const {
    return std::make_unique<JeuPlateau>(*this);
}

bool JeuPlateau::EstCandidate(int16_t L, int16_t C) const {
    // The 1 goes on any empty cell.
    if (P.Nombre() == 0) return L >= 0 && L <= P.MaxLC() && C >= 0 && C <= P.MaxLC();
    return Indices::EstCandidate(P, L, C);
}

IssueCoup JeuPlateau::Joue(int16_t L, int16_t C) {
    const IssueCoup issue = P.PoseNombre(L, C);
    if (issue != IssueCoup::Refuse) Refaits.Joue(L, C);
    return issue;
}

bool JeuPlateau::RevientA(int16_t L, int16_t C) {
    if (L < 0 || L > P.MaxLC() || C < 0 || C > P.MaxLC()) return false;
    const int16_t v = P.Carre(L, C);
    // An empty cell reads 0, and on the current number there is nothing to take back.
    if (v < 1 || v >= P.Nombre()) return false;
    // Noted from the highest down, so that v + 1 ends on top of the redo list.
    Historique::Case retires[100];
    // At most 99 cells are noted, since v is at least 1. Going from 7 back to 4 notes 7, 6, 5, and
    // 5 ends on top. The cells must be read before P.RevientA empties them.
    int nb = 0;
    for (int16_t n = P.Nombre(); n > v; --n)
        retires[nb++] = CaseDe(n);
    P.RevientA(L, C);
    for (int i = 0; i < nb; ++i)
        Refaits.Retire(retires[i].L, retires[i].C);
    return true;
}

bool JeuPlateau::RetireDernier() {
    const auto surSonNombre = [this] {
        return P.CL() >= 0 && P.CL() <= P.MaxLC() && P.CC() >= 0 && P.CC() <= P.MaxLC() &&
               P.Carre(P.CL(), P.CC()) == P.Nombre();
    };
    if (P.Nombre() < 1) return false;
    // The current cell may not hold the current number; it is then looked up, and the take-back is
    // refused if that fails.
    if (!surSonNombre()) {
        P.TrouveNbre(P.Nombre());
        if (!surSonNombre()) return false;
    }
    // Noted first, while CL and CC still point at the number being removed.
    Refaits.Retire(P.CL(), P.CC());
    P.RetireDernier();
    return true;
}

uint32_t JeuPlateau::CouleurIndice(int16_t L, int16_t C, int16_t niveau, Entourage& e,
                                   JetonArret arret) const {
    if (niveau < 1 || !Indices::EstCandidate(P, L, C)) return 0;
    return Indices::CouleurIndice(P, e, L, C, niveau, std::move(arret));
}

CoupSuivant JeuPlateau::Suivant(Entourage& e, JetonArret arret) {
    return CoupSuivant::Cherche(P, e, std::move(arret));
}

bool JeuPlateau::Recherche(Entourage& e, Course& course) {
    return AutoCherche::Execute(P, e, course);
}

int JeuPlateau::AdopteRecherche(const JeuRegles& fin, bool interrompue) {
    (void)interrompue;
    const auto* resultat = dynamic_cast<const JeuPlateau*>(&fin);
    if (resultat == nullptr) return 0;
    // A search brings its board back whole, stopped or not: a solution, a suspended full
    // count, or the board back at its floor. Every number it left that the player had not
    // placed there is the search's.
    const Plateau& r = resultat->P;
    int placees = 0;
    for (int16_t L = 0; L <= r.MaxLC(); ++L) {
        for (int16_t C = 0; C <= r.MaxLC(); ++C) {
            const int16_t v = r.Carre(L, C);
            // With the player at 12 and a result that keeps those cells and reaches 64, this
            // counts 52. A number up to 12 found on another cell counts too. P must still be the
            // player's board here, so the copy comes after.
            if (v != 0 && (v > P.Nombre() || P.Carre(L, C) != v)) ++placees;
        }
    }
    P.CopieDe(r);
    Refaits.Vide();
    return placees;
}
