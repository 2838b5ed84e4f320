#include "EntourageFenetre.h"

#include "Reglages.h"
#include "Sons.h"
#include "WinMain.h"

EntourageFenetre::EntourageFenetre(WinMain& fenetre, FilTravail& fil, bool recherche)
    : Fil(fil), Fenetre(fenetre), Recherche(recherche) {}

bool EntourageFenetre::TouchMagic_P() {
    return Fenetre.TouchMagic_P();
}

int64_t EntourageFenetre::Ticks() {
    return Fenetre.Horl->Ticks();
}

int16_t EntourageFenetre::Aide() {
    return Fenetre.R.Aide.load(std::memory_order_relaxed);
}

uint16_t EntourageFenetre::TpsCalcul() {
    return Fenetre.R.TpsCalcul.load(std::memory_order_relaxed);
}

void EntourageFenetre::AfficheCarre(int16_t niveau) {
    Fenetre.RafraichiCarre(niveau, *this);
}

void EntourageFenetre::PublieNbSol(const std::string& texte) {
    Fenetre.PublieTexteNbSol(texte, false);
}

void EntourageFenetre::JoueCarillon(bool attendre) {
    WinMain& f = Fenetre;
    Sons::PlayT(Sons::Carillon(), attendre, [&f] { return !f.P.RechEnCours.load(); });
}

void EntourageFenetre::FinRecherche(const std::string& texteDuree) {
    Fenetre.PublieTexteNbSol(texteDuree, true);
}

void EntourageFenetre::AlerteDev(const std::string& texte) {
    Fenetre.AlerteDepuisFil(texte);
}

bool EntourageFenetre::Arret() const {
    if (Recherche) return !Fenetre.P.RechEnCours.load();
    return Fenetre.P.ThrAffParam.load() == -1;
}
