#include "JeuDefi.h"

#include <limits>

#include "Course.h"
#include "Entourage.h"
#include "Texte.h"

std::unique_ptr<JeuRegles> JeuDefi::Copie() const {
    return std::make_unique<JeuDefi>(*this);
}

int16_t JeuDefi::Carre(int16_t L, int16_t C) const {
    if (!Dedans(L, C)) return 0;
    const int16_t v = D.Valeur(L, C);
    return v <= D.Nombre() ? v : int16_t(0);
}

int16_t JeuDefi::Donne(int16_t L, int16_t C) const {
    return Dedans(L, C) && D.EstDonnee(L, C) ? D.Valeur(L, C) : int16_t(0);
}

int16_t JeuDefi::NbDir(int16_t L, int16_t C) const {
    return Dedans(L, C) ? D.NbDir(L, C) : int16_t(0);
}

Historique::Case JeuDefi::ProchainRefait() const {
    const PartieDefi::Case c = D.ProchainRefait();
    return {c.L, c.C};
}

Historique::Case JeuDefi::Appui() const {
    if (D.NombreChoisi() == 0) return {Plateau::PasDeCase, Plateau::PasDeCase};
    const PartieDefi::Case c = D.CaseChoisie();
    return {c.L, c.C};
}

bool JeuDefi::Recommence() {
    D.Recommence();
    return true;
}

uint32_t JeuDefi::CouleurIndice(int16_t L, int16_t C, int16_t niveau, Entourage& e,
                                JetonArret arret) const {
    if (niveau < 1 || !D.EstIndiquee(L, C)) return 0;
    // Read at each trial, as the plain trials read it: a change of the setting counts from the
    // next cell on. Below level 3 no trial runs.
    const uint64_t budget = niveau >= 3 ? PartieDefi::BudgetDe(e.TpsCalcul()) : 0;
    return D.CouleurIndice(L, C, niveau, budget, std::move(arret));
}

CoupSuivant JeuDefi::Suivant(Entourage& e, JetonArret arret) {
    return D.Suivant(PartieDefi::BudgetDe(e.TpsCalcul()), std::move(arret));
}

bool JeuDefi::Recherche(Entourage& e, Course& course) {
    const int64_t debut = e.Ticks();
    SolveurDefi::Solution s;
    const PartieDefi::IssueRecherche r =
        D.Recherche(s, std::numeric_limits<uint64_t>::max(), course.Arret);
    if (r == PartieDefi::IssueRecherche::Trouvee) D.Applique(s);
    course.Terminee = true;
    e.FinRecherche(Texte::Duree(static_cast<double>(e.Ticks() - debut) / 60.0));
    return r != PartieDefi::IssueRecherche::Interrompue;
}

int JeuDefi::AdopteRecherche(const JeuRegles& fin, bool interrompue) {
    const auto* r = dynamic_cast<const JeuDefi*>(&fin);
    // Asked to stop, the player wants nothing of it, even a solution found meanwhile; a search
    // that found none leaves the défi as it was.
    if (r == nullptr || interrompue || r->D.Nombre() < r->D.NbCases() ||
        !(r->D.LeDefi() == D.LeDefi()))
        return 0;
    const int placees = D.NbCases() - D.Nombre();
    D = r->D;
    return placees;
}
