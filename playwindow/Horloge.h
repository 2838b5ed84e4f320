#pragma once

#include <cstdint>

// The clocks the window and its workers read. The tests give the window a clock of their own,
// so that a hint analysis can be held still or a search made to last exactly so long.
// Read from any thread.
class Horloge {
  public:
    virtual ~Horloge() = default;
    // Sixtieths of a second, monotonic.
    virtual int64_t Ticks();
    // Microseconds, monotonic.
    virtual double Microsecondes();
};
