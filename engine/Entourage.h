#pragma once

#include <cstdint>
#include <string>

// What the walk and the search driver ask of their surroundings. The play window's worker
// service implements it over each run (its snapshots, counts and sounds); the command-line tool
// and the tests with plain code. The stop request is not here: it travels with the run
// (Course). Every call but TouchMagic_P is rare (a frame, a solution, a clock reading
// every few thousand steps), so the walk runs at full speed whatever stands behind it.
class Entourage {
  public:
    virtual ~Entourage() = default;

    // The magic key is held now. Callable from any thread.
    virtual bool TouchMagic_P() { return false; }
    // Ticks: sixtieths of a second on a monotonic clock.
    virtual int64_t Ticks() = 0;
    // Settings read by the walk and the search.
    virtual int16_t Aide() { return 0; }
    virtual uint16_t TpsCalcul() { return 60; }

    // Search only: the board has reached a new highest number; a snapshot to draw at help level
    // niveau may be handed over (the screen's pace decides, or the magic key: then it returns
    // once the snapshot has been taken, or at once on a stop request).
    virtual void AfficheCarre(int16_t niveau) { (void)niveau; }
    // Search only: the solution-count text for the label.
    virtual void PublieNbSol(const std::string& texte) { (void)texte; }
    // Search only: play the chime; attendre: return only when it has finished playing.
    virtual void JoueCarillon(bool attendre) { (void)attendre; }
    // Search only: the full search has moved on to its next starting cell (CaseDepart).
    virtual void NouveauDepart() {}
    // Search only: the worker has finished; texteDuree is its elapsed time for the tooltip.
    virtual void FinRecherche(const std::string& texteDuree) { (void)texteDuree; }
    // A developer alert raised on a worker; shown on the UI thread.
    virtual void AlerteDev(const std::string& texte) { (void)texte; }
};

// The walk's surroundings when nothing stands around it: no clock, no screen, no key (the hints
// read off the board, fixtures, benchmarks).
class EntourageMuet final : public Entourage {
  public:
    int64_t Ticks() override { return 0; }
};
