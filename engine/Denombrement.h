#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "Arret.h"
#include "Masques.h"
#include "Modes.h"

class Plateau;

// Counts the completions of a position, for the command-line count and the game's full search
// of a 6 x 6 board. The game's search steps in the order of the direction table because its
// suspended state, its frames and the files it writes depend on that order; the count of one
// position does not, so this walk goes its own way:
// - the empty cells are a bit mask, and the number of empty targets of every cell is a binary
//   counter in four bit planes, brought up to date for all cells at once with a few
//   operations, so that a step writes nothing back to memory;
// - it cuts with the game's own dead-end test (sound: it never removes a completion);
// - it remembers the counts of the last moves: how many completions are left depends only on
//   the current cell and the set of empty cells, so a position met again through another
//   path (the same cells filled in another order) is counted once.
//
// One object per thread: the memory is kept from one count to the next, which pays off when
// the counts share their last moves (the work units of one starting cell).
class Denombrement {
  public:
    Denombrement();
    ~Denombrement();
    Denombrement(const Denombrement&) = delete;
    Denombrement& operator=(const Denombrement&) = delete;

    // Counts every way of filling the empty cells of p, one move at a time from the current
    // cell (p holds 1 to Nombre, Nombre >= 1; p is only read). The walk reads arret at
    // every step and gives up as soon as a stop is requested: termine is then false and the result
    // is a part of the count. pas, when given, receives the step count now and then (for a
    // progress display on another thread).
    uint64_t Compte(const Plateau& p, JetonArret arret, bool& termine,
                    std::atomic<uint64_t>* pas = nullptr);

    // Steps taken since the object was made: positions visited (memory hits included).
    uint64_t NbPas() const { return Pas; }

  private:
    struct Entree {
        uint64_t Bas = 0, Haut = 0; // the empty cells and the current cell; 0 = free slot
        uint64_t Nb = 0;
    };
    template <class M> struct Tables;
    template <class M>
    uint64_t Sous(const Tables<M>& t, M vides, Masques::Degres<M> d, int cur, int restantes);
    template <class M> uint64_t CompteAvec(const Plateau& p);
    Entree& Case(uint64_t bas, uint64_t haut);

    std::optional<ModeDeJeu> Mode;
    std::vector<Entree> Memoire;
    JetonArret Stop;
    std::atomic<uint64_t>* PasPublies = nullptr;
    bool Arret = false;
    uint64_t Pas = 0;
};
