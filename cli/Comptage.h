#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Arret.h"
#include "AutoCherche.h"
#include "Modes.h"

class Plateau;

// Counts every solution from a list of starting cells, spread over worker threads. The work is
// cut into units: a starting cell and its first moves, taken in exactly the order and with
// exactly the pruning the game's walk would apply, so that the units together cover the
// walk's tree once and the counts do not depend on the number of threads. Below its first
// moves a unit is counted by a walk of its own (Denombrement), which finds the same
// completions faster.
class Comptage {
  public:
    // Moves fixed by a unit below the number 1. Three cut the Cavalier 6 x 6 table into 353
    // units; the largest holds under a tenth of the walk and comes early in the table order,
    // so that the threads end on small units, close together.
    static constexpr int ProfondeurUnites = 3;

    struct Resultat {
        std::vector<uint64_t> ParCase;  // solutions counted from each starting cell
        std::vector<bool> CaseComplete; // false: stopped before that cell was exhausted
        uint64_t NbPas = 0;             // walk steps taken by all threads
        uint64_t Total() const;
        bool Complet() const;
    };

    Comptage(ModeDeJeu mode, std::vector<CaseLC> departs);
    ~Comptage();
    Comptage(const Comptage&) = delete;
    Comptage& operator=(const Comptage&) = delete;

    // Counts on nbFils threads. The calling thread waits and calls veille every periode (for
    // progress and stop requests); when veille returns false the workers stop at their next
    // step and the result holds the partial counts.
    Resultat Execute(int nbFils, std::chrono::milliseconds periode,
                     const std::function<bool()>& veille);

    // Progress, readable from veille while Execute runs.
    int NbCasesFinies() const { return CasesFinies.load(std::memory_order_relaxed); }
    uint64_t NbPas() const;

    size_t NbDeparts() const { return Departs.size(); }

    // How many cells of the board share the count of a starting cell of the triangle table
    // 0 <= L <= C: the eight symmetries of the square map a diagonal cell onto 4 cells and
    // any other onto 8, and both move tables are symmetric, so the counts are equal.
    static int PoidsSymetrie(CaseLC c) { return c.L == c.C ? 4 : 8; }

  private:
    struct Unite {
        int16_t Depart = 0;
        int8_t NbDirs = 0;
        int8_t Dirs[ProfondeurUnites] = {};
    };
    struct Fil;

    void Decoupe(Plateau& p, int16_t premiere, const Unite& u);
    void ExecuteFil(Fil& f, std::vector<uint64_t>& comptes, std::vector<uint8_t>& finies);

    ModeDeJeu Mode;
    std::vector<CaseLC> Departs;
    // The board with only the 1 on each starting cell.
    std::vector<std::unique_ptr<Plateau>> Bases;
    std::vector<Unite> Unites;
    std::vector<int> UnitesParCase;

    std::vector<std::unique_ptr<Fil>> Fils;
    std::atomic<size_t> ProchaineUnite{0};
    // A stop of the whole count: every thread ends at its next step.
    SourceArret Arret;
    std::atomic<int> CasesFinies{0};
    std::unique_ptr<std::atomic<int>[]> Restantes;
};
