#pragma once

#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Arret.h"
#include "CoupSuivant.h"
#include "Course.h"
#include "Defi.h"
#include "JeuRegles.h"
#include "Partie.h"
#include "RecordsDefi.h"

// What a search shows of its walk: a copy of its position at one moment, and the help level its
// hints are drawn at. The worker makes it; once handed over it is the UI thread's alone.
struct InstantPlateau {
    std::shared_ptr<const JeuRegles> Jeu;
    int16_t Niveau = 1;
};

// The défi to draw: a game and a level from a seed, or the daily défi of a local date; or a
// défi to prove (a shared code's), whose solutions are counted instead.
struct DemandeDefi {
    ModeDeJeu Mode = ModeDeJeu::Etoile10;
    NiveauDefi Niveau = NiveauDefi::Moyen;
    uint64_t Graine = 0;
    // The daily défi of that date ("Moyen", from the date and the game alone; Niveau and Graine
    // are not read).
    std::optional<JourDefi> DuJour;
    // Nothing is drawn: the solutions of this défi are counted, up to 2 (the other fields are not
    // read).
    std::optional<Defi> AProuver;
};

// How a défi's drawing ended: a défi proved to have one solution (or a défi to prove, counted),
// a stop asked for (nothing then, even if the défi was ready), or a failure (a request that
// names no défi, or the drawing could not run).
enum class IssueDefi : uint8_t { Genere, Arrete, Echec };

// What a défi's drawing hands back: its request, how it ended, and the défi when Genere, with
// its count of solutions (0, 1, or 2 for two or more; a drawn défi has one).
struct ReponseDefi {
    DemandeDefi Demande;
    IssueDefi Issue = IssueDefi::Echec;
    Defi LeDefi;
    int8_t NbSolutions = 0;
    // A défi proved with a solution at least: its grade and whether the generator could have
    // handed it out (Partie::InfosDuCode), judged on the worker too.
    InfosDefi InfosCode;
};

// One run of a worker: its own copy of the position (Copie, made from the live game when it
// started), its stop request and what it hands back. The UI thread never reads Copie while the
// worker runs; it only asks for a stop. What the run comes to
// travels back by value through the service, which drops it when the run is no longer the
// present one.
//
// A search hands over snapshots of its board for the screen: the latest one waits here until
// the UI thread takes it. A search without the magic key never waits for the screen: it asks
// first whether the screen can show a new one (EcranPret: none waits to be taken or painted,
// and the last was painted at least one screen refresh ago). With the magic key every step is
// shown, and the worker waits until its snapshot has been taken or it is asked to stop.
class FilTravail {
  public:
    enum class Genre : uint8_t { Indices, CoupSuivant, Recherche, Defi };

    FilTravail(Genre genre, uint64_t generation, const JeuRegles& depart);
    // A run that needs no position (a défi's drawing): Copie stays empty.
    FilTravail(Genre genre, uint64_t generation);
    FilTravail(const FilTravail&) = delete;
    FilTravail& operator=(const FilTravail&) = delete;
    // Joined by its owner before it goes away.
    ~FilTravail();

    // --- UI thread -----------------------------------------------------------------------------
    // Asks the worker to stop; it ends at its next check.
    void DemandeArret();
    // Takes the pending snapshot, if any, and lets a worker waiting on it go on.
    bool PrendInstant(InstantPlateau& instant);
    // The screen has painted what was taken; ns on the service's clock.
    void ImagePeinte(int64_t ns);
    // The latest count and progress, and the end of their requests on the way.
    std::string PrendNbSol();
    uint32_t PrendProgres();

    // --- Any thread ----------------------------------------------------------------------------
    // A stop has been asked for: whatever the run came to, it did not go to its end by itself.
    bool ArretDemande() const { return Arret.stop_requested(); }

    // --- worker --------------------------------------------------------------------------------
    // Hands the snapshot over (replacing one not taken yet: only the latest is worth showing),
    // calls signale() to have the UI thread told, then with attendre waits until the UI thread
    // has taken it or a stop is asked for.
    void RemetInstant(InstantPlateau instant, const std::function<void()>& signale, bool attendre);
    bool EcranPret(int64_t ns);
    // Keeps the latest count or progress (CaseDepart << 16 | record); true when no request to
    // show one is on its way, so that the caller sends one: one at a time, it shows the latest.
    bool DeposeNbSol(std::string texte);
    bool DeposeProgres(uint32_t progres);

  private:
    // The run's record is the service's and its worker's: they alone read and fill it.
    friend class ServiceTravaux;
    friend class EntourageTravail;

    const Genre Type;
    const uint64_t Generation;
    std::unique_ptr<JeuRegles> Copie;
    std::thread Fil;
    // The walk's run: the stop request's token, the highest number shown, the steps taken.
    // The worker's alone.
    Course Marche;

    // --- Results, written by the worker before its end is delivered ----------------------------
    CoupSuivant Reponse;                 // the next-move query's answer
    DemandeDefi Demande;                 // a défi's drawing: what to draw (set before the start)
    std::optional<Defi> DefiTire;        // ... and the défi drawn or proved, when it got there
    int8_t NbSolutions = 0;              // ... its solutions counted (up to 2)
    InfosDefi InfosCode;                 // ... and what a défi proved is, by its givens
    bool EchecDefi = false;              // ... or why it could not
    std::string TexteDuree;              // a search's elapsed time, for the count's tooltip
    int64_t NsPeriodeEcran = 16'666'667; // one refresh of the screen (set before the start)

    SourceArret Arret;
    std::mutex M;
    std::condition_variable Cv;
    InstantPlateau Livre;
    bool Prete = false;               // a snapshot waits to be taken
    bool APeindre = false;            // a snapshot taken waits for the screen's paint
    int64_t NsPeinte = INT64_MIN / 2; // when the screen last painted a snapshot of this run
    std::string NbSol;
    bool NbSolPendant = false;
    uint32_t Progres = 0;
    bool ProgresPendant = false;
};
