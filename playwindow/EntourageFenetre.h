#pragma once

#include <QImage>
#include <chrono>
#include <string>

#include "DessinPlateau.h"
#include "Entourage.h"

class FilTravail;
class WinMain;

// What a worker of the main window (the display thread or the search) reaches of the window:
// the clock, the settings, the magic key, its own picture and the hand-over of its frames, and
// the texts and timers that carry its results to the UI thread. Everything here is safe to call
// from the worker: atomics, the hand-over's mutex, and requests through RelaisInterface that arm
// the timers on the UI thread.
class EntourageFenetre : public Entourage {
  public:
    EntourageFenetre(WinMain& fenetre, FilTravail& fil, bool recherche);

    bool TouchMagic_P() override;
    int64_t Ticks() override;
    int16_t Aide() override;
    uint16_t TpsCalcul() override;
    void AfficheCarre(int16_t niveau) override;
    void PublieNbSol(const std::string& texte) override;
    void JoueCarillon(bool attendre) override;
    void FinRecherche(const std::string& texteDuree) override;
    void NouveauDepart() override;
    void AlerteDev(const std::string& texte) override;

    // The worker has been asked to stop: RechEnCours cleared for the search, ThrAffParam -1 for
    // the display thread.
    bool Arret() const;

    // The picture the worker draws into; handed over to the screen frame by frame.
    QImage Tampon;
    FilTravail& Fil;
    // The worker's copy of the window's drawing plan (geometry and background).
    GeometriePlateau Geo;
    QImage Fond;
    uint64_t VersionPlan = ~uint64_t{0};

  private:
    // The shortest time between two chimes of a search without the magic key.
    static constexpr int EcartCarillonsMs = 200;

    WinMain& Fenetre;
    const bool Recherche;
    // Until then the search asks for no new chime (the worker's own).
    std::chrono::steady_clock::time_point FinCarillon{};
};
