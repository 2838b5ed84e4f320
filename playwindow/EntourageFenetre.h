#pragma once

#include <chrono>
#include <string>

#include "Entourage.h"

class FilTravail;
class WinMain;

// What a worker of the main window reaches of the window: the clock, the settings, the magic
// key, and the requests that carry its snapshots, counts and alerts to the UI thread. It walks
// on its run's own board (FilTravail::Copie). Everything here is safe to call from the worker:
// atomics, the hand-over's mutex, and requests through RelaisInterface that the UI thread runs,
// each checking that the run is still the window's.
class EntourageFenetre : public Entourage {
  public:
    EntourageFenetre(WinMain& fenetre, FilTravail& travail);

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

  private:
    // The shortest time between two chimes of a search without the magic key.
    static constexpr int EcartCarillonsMs = 200;

    WinMain& Fenetre;
    FilTravail& Travail;
    // Until then the search asks for no new chime (the worker's own).
    std::chrono::steady_clock::time_point FinCarillon{};
};
