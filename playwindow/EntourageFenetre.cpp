#include "EntourageFenetre.h"

#include <algorithm>
#include <chrono>

#include "FilTravail.h"
#include "Reglages.h"
#include "Sons.h"
#include "WinMain.h"

EntourageFenetre::EntourageFenetre(WinMain& fenetre, FilTravail& travail)
    : Fenetre(fenetre), Travail(travail) {}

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
    const Plateau& p = Travail.Copie;
    // The walk calls here at each new highest number: the progress line follows it.
    Fenetre.PublieProgres(Travail, p.Rech.CaseDepart, p.ThrAutRecNbre);
    // Without the magic key a frame the screen cannot show yet is not even copied, and the walk
    // goes on counting. With the magic key, and for the last frame (a stop has been asked for, or
    // the search has ended), every frame is handed over, and the magic key waits for it.
    const bool enCours = p.RechEnCours.load(std::memory_order_relaxed);
    const bool magic = enCours && TouchMagic_P();
    if (enCours && !magic) {
        const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count();
        if (!Travail.EcranPret(ns)) return;
    }
    InstantPlateau instant;
    instant.Jeu = std::make_shared<Plateau>();
    instant.Jeu->CopieDe(p);
    instant.Niveau = niveau;
    Travail.RemetInstant(std::move(instant), [this] { Fenetre.SignaleInstant(Travail); }, magic);
}

void EntourageFenetre::PublieNbSol(const std::string& texte) {
    Fenetre.PublieTexteNbSol(Travail, texte);
}

void EntourageFenetre::JoueCarillon(bool attendre) {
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
    FilTravail& t = Travail;
    Sons::PlayT(Sons::Carillon(), attendre, [&t] { return t.ArretDemande(); });
}

void EntourageFenetre::NouveauDepart() {
    Fenetre.PublieProgres(Travail, Travail.Copie.Rech.CaseDepart, Travail.Copie.ThrAutRecNbre);
}

void EntourageFenetre::FinRecherche(const std::string& texteDuree) {
    // Read by the UI thread once the worker's end has been delivered.
    Travail.TexteDuree = texteDuree;
}

void EntourageFenetre::AlerteDev(const std::string& texte) {
    Fenetre.AlerteDepuisFil(texte);
}
