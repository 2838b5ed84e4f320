#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "Entourage.h"

struct Course;

// The walk's surroundings for the command-line tool: no window, no sound, no frames. Ticks
// come from a steady clock; the settings are plain fields set before the walk starts.
class EntourageCli final : public Entourage {
  public:
    EntourageCli();

    bool TouchMagic_P() override { return Magic; }
    int64_t Ticks() override;
    uint16_t TpsCalcul() override { return Budget; }

    // The walk writes its step count back into its run just before it asks for a frame (a
    // new highest number or a solution): the moment to publish it to the progress display.
    void AfficheCarre(int16_t niveau) override;
    void PublieNbSol(const std::string& texte) override;
    void AlerteDev(const std::string& texte) override;

    // Settings read by the walk.
    bool Magic = false;
    uint16_t Budget = 60;

    // Optional: the run whose NbPas is published into PasPublies at each frame request.
    const Course* CourseSuivie = nullptr;
    std::atomic<uint64_t>* PasPublies = nullptr;
    // Optional: receives each solution-count text of a full search (on the walking thread).
    std::function<void(const std::string&)> SurNbSol;

    // Developer alerts raised by the search, for the owner to show once the worker has ended.
    std::string Alertes;

  private:
    std::chrono::steady_clock::time_point Debut;
};
