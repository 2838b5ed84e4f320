#pragma once

#include <cstdint>

#include "Arret.h"

// One run of the walk or of the search driver: the stop request of whoever started it, and
// what the run has shown and done so far. It stays with the run, never with the board: a board
// copied for a worker carries no stop request of another run.
struct Course {
    Course() = default;
    explicit Course(JetonArret arret, bool recherche = false)
        : Arret(std::move(arret)), Recherche(recherche) {}

    // Asked to stop: the walk answers IssueMarche::Interrompue at its next step.
    JetonArret Arret;
    // A search (frames at each new highest number, no clock) rather than a hint trial (the
    // time budget TpsCalcul, no frames).
    bool Recherche = false;
    // The highest number a search has shown so far.
    int16_t Record = -1;
    // Walk steps taken (for progress figures).
    uint64_t NbPas = 0;
    // The search has ended, by itself or on a stop: the frame it asks for now is its last.
    bool Terminee = false;

    bool ArretDemande() const { return Arret.stop_requested(); }
};
