#pragma once

#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "CoupSuivant.h"
#include "Plateau.h"

// What a search shows of its walk: a copy of its board at one moment, and the help level its
// hints are drawn at. The worker makes it; once handed over it is the UI thread's alone.
struct InstantPlateau {
    std::shared_ptr<Plateau> Jeu;
    int16_t Niveau = 1;
};

// One run of a worker of the main window. The worker works on Copie, a board of its own made
// from the live board when it started; the UI thread never reads Copie while the worker runs,
// and only writes its stop flags (atomics: RechEnCours for a search, ThrAffParam = -1 for a
// hint analysis or the next-move query). What the run comes to travels back by value through
// RelaisInterface, and is dropped when its generation is no longer the window's.
//
// A search hands over snapshots of its board for the screen: the latest one waits here until
// the UI thread takes it. A search without the magic key never waits for the screen: it asks
// first whether the screen can show a new one (EcranPret: none waits to be taken or painted,
// and the last was painted at least one screen refresh ago). With the magic key every step is
// shown, and the worker waits until its snapshot has been taken or it is asked to stop.
class FilTravail {
  public:
    enum class Genre : uint8_t { Indices, CoupSuivant, Recherche };

    FilTravail(Genre genre, uint64_t generation) : Type(genre), Generation(generation) {}
    FilTravail(const FilTravail&) = delete;
    FilTravail& operator=(const FilTravail&) = delete;
    // Joined by its owner before it goes away.
    ~FilTravail();

    const Genre Type;
    const uint64_t Generation;
    Plateau Copie;
    std::thread Fil;

    // --- Results, written by the worker before its end is delivered ----------------------------
    CoupSuivant Reponse;         // the next-move query's answer
    std::string TexteDuree;      // a search's elapsed time, for the count's tooltip
    int64_t NsPeriodeEcran = 16'666'667; // one refresh of the screen (set before the start)
    // A search's starting cell and highest number (CaseDepart << 16 | record), and whether a
    // request to show them is on its way: one at a time, it shows the latest.
    std::atomic<uint32_t> Progres{0};
    std::atomic<bool> ProgresPendant{false};

    // --- UI thread -----------------------------------------------------------------------------
    // Asks the worker to stop; it ends at its next check.
    void DemandeArret();
    // A stop has been asked for: whatever the run came to, it did not go to its end. (A search
    // that ends by itself clears the same flag as a stop, so only this tells them apart.)
    bool ArretVoulu = false;
    // Takes the pending snapshot, if any, and lets a worker waiting on it go on.
    bool PrendInstant(InstantPlateau& instant);
    // The screen has painted what was taken; nsMaintenant on the steady clock.
    void ImagePeinte(int64_t nsMaintenant);

    // --- worker --------------------------------------------------------------------------------
    bool ArretDemande() const;
    // Hands the snapshot over (replacing one not taken yet: only the latest is worth showing),
    // calls signale() to have the UI thread told, then with attendre waits until the UI thread
    // has taken it or a stop is asked for.
    void RemetInstant(InstantPlateau instant, const std::function<void()>& signale, bool attendre);
    bool EcranPret(int64_t nsMaintenant);

  private:
    std::mutex M;
    std::condition_variable Cv;
    InstantPlateau Livre;
    bool Prete = false;               // a snapshot waits to be taken
    bool APeindre = false;            // a snapshot taken waits for the screen's paint
    int64_t NsPeinte = INT64_MIN / 2; // when the screen last painted a snapshot of this run
};
