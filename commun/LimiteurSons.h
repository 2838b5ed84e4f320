#pragma once

#include <cstdint>

// The burst limiter of PlayT: up to NbMax sounds back to back, then one more every
// TicksParPeriode ticks without requests. Not thread-safe: its owner locks around it.
class LimiteurSons {
  public:
    static constexpr int16_t NbMax = 50;
    static constexpr int64_t TicksParPeriode = 12; // a fifth of a second
    static constexpr int64_t Recul = 120;          // two seconds

    // Counts a request made at tick maintenant; false when it must be dropped (nothing played,
    // the last start kept as it was).
    bool Accepte(int64_t maintenant);
    // After a failed start: the count does not go down during the next Recul ticks.
    void Repousse();

  private:
    int16_t nbJoues = 0;
    int64_t dernierDepart = 0;
};
