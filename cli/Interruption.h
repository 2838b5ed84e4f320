#pragma once

#include <atomic>

// Ctrl+C during a long command: the handler only raises a flag; the thread that waits for the
// workers sees it and stops them through their boards, so that they end cleanly and the
// partial results can still be written.
class Interruption {
  public:
    // Catches SIGINT from now on.
    static void Installe();
    // SIGINT back to its default action (ends the program).
    static void Retablit();
    static bool Demandee() { return DrapInterruption.load(std::memory_order_relaxed); }

    // The conventional exit code of a program stopped by SIGINT.
    static constexpr int CodeSortie = 130;

  private:
    static void Gestionnaire(int signal);
    static std::atomic<bool> DrapInterruption;
    static_assert(std::atomic<bool>::is_always_lock_free, "needed in a signal handler");
};
