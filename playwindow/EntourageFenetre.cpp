#include "EntourageFenetre.h"

#include <algorithm>
#include <chrono>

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
    // The walk calls here at each new highest number: the progress line follows it.
    if (Recherche) Fenetre.PublieProgres(Fenetre.P.CaseDepart, Fenetre.P.ThrAutRecNbre);
    // A search without the magic key never waits for the screen: a frame the screen cannot
    // show yet is not drawn at all, and the walk goes on counting. With the magic key, and for
    // the search's last frame (the stop has been asked for, or it has ended), every frame is
    // drawn and handed over.
    if (Recherche && Fenetre.P.RechEnCours.load(std::memory_order_relaxed) && !TouchMagic_P()) {
        const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count();
        if (!Fil.EcranPret(ns, Fenetre.NsPeriodeEcran)) return;
        Fenetre.RafraichiCarre(niveau, *this, false);
        return;
    }
    Fenetre.RafraichiCarre(niveau, *this);
}

void EntourageFenetre::PublieNbSol(const std::string& texte) {
    Fenetre.PublieTexteNbSol(texte, false);
}

void EntourageFenetre::JoueCarillon(bool attendre) {
    WinMain& f = Fenetre;
    if (attendre && !TouchMagic_P()) {
        // Without the magic key a search does not wait for its chime, and asks for a new one
        // only once the last has played out (or after a fifth of a second, when nothing played):
        // chimes closer than that are one sound to the ear, and a stream of them would hold
        // the burst limiter of PlayT full and silence the player's own sounds after the search.
        const auto maintenant = std::chrono::steady_clock::now();
        if (maintenant < FinCarillon) return;
        const int duree = std::max(Sons::LanceT(Sons::Carillon()), EcartCarillonsMs);
        FinCarillon = maintenant + std::chrono::milliseconds(duree);
        return;
    }
    Sons::PlayT(Sons::Carillon(), attendre, [&f] { return !f.P.RechEnCours.load(); });
}

void EntourageFenetre::NouveauDepart() {
    Fenetre.PublieProgres(Fenetre.P.CaseDepart, Fenetre.P.ThrAutRecNbre);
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
