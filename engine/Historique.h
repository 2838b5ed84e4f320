#pragma once

#include <cstdint>
#include <vector>

// The numbers the player has taken back, so that they can be put back in order. Only the
// player's own moves and take-backs feed it; whatever else replaces the board (a new game, a
// mode change, a load, a search) empties it.
//
// The cells are kept as a stack whose top is the next number to put back. They always describe
// a path that can still be played from the current number: a take-back empties exactly these
// cells, and a move that is not the next one empties the stack.
class Historique {
  public:
    struct Case {
        int16_t L, C;
        bool operator==(const Case&) const = default;
    };

    // The number held by (L, C) has just been taken back.
    void Retire(int16_t L, int16_t C) { Refaits.push_back({L, C}); }
    // The player has just played on (L, C): the next number to put back is used up, any other
    // move makes the rest meaningless.
    void Joue(int16_t L, int16_t C);
    void Vide() { Refaits.clear(); }

    bool PeutRefaire() const { return !Refaits.empty(); }
    // The cell of the next number to put back; only while PeutRefaire.
    Case Prochain() const { return Refaits.back(); }
    int16_t NbRefaits() const { return static_cast<int16_t>(Refaits.size()); }

  private:
    std::vector<Case> Refaits;
};
