#pragma once

#include <cstdint>

// A random source that draws the same numbers on every machine and with every compiler and
// standard library: splitmix64 and a bounded draw of our own (the standard distributions may
// differ from one library to the next, and a seed must give the same défi everywhere).
class Aleatoire {
  public:
    explicit Aleatoire(uint64_t graine) : Etat(graine) {}

    uint64_t Suivant() {
        uint64_t z = (Etat += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A number from 0 to n - 1, every one equally likely (n >= 1): draws falling in the
    // incomplete last run of n are drawn again, so that no value is favoured.
    uint64_t Tire(uint64_t n) {
        const uint64_t reste = (0 - n) % n; // 2^64 mod n
        for (;;) {
            const uint64_t x = Suivant();
            if (x >= reste) return x % n;
        }
    }

    // Mixes several values into one seed.
    static uint64_t Melange(uint64_t a, uint64_t b) {
        Aleatoire r(a ^ (b * 0xD6E8FEB86659FD93ULL));
        r.Suivant();
        return r.Suivant();
    }

  private:
    uint64_t Etat;
};
