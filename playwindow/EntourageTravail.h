#pragma once

#include <cstdint>
#include <string>

#include "Entourage.h"

class FilTravail;
class ServiceTravaux;

// The walk's surroundings for a run of the worker service: the clock, the settings, the magic
// key, and the requests that carry its snapshots, counts and progress to the UI thread. It
// walks on its run's own board (FilTravail::Copie). Everything here is safe to call from the
// worker: atomics, the run's mutex, and requests through the service, which checks on the UI
// thread that the run is still the present one.
class EntourageTravail : public Entourage {
  public:
    EntourageTravail(ServiceTravaux& service, FilTravail& travail);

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
    static constexpr double EcartCarillonsUs = 200'000;

    void PublieProgres();

    ServiceTravaux& Service;
    FilTravail& Travail;
    // Until then (microseconds on the service's clock) the search asks for no new chime.
    double FinCarillon = -1e300;
};
