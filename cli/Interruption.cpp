#include "Interruption.h"

#include <csignal>

std::atomic<bool> Interruption::DrapInterruption{false};

void Interruption::Gestionnaire(int signal) {
    (void)signal;
    DrapInterruption.store(true, std::memory_order_relaxed);
}

void Interruption::Installe() {
    struct sigaction action {};
    action.sa_handler = &Gestionnaire;
    sigemptyset(&action.sa_mask);
    // A second Ctrl+C only repeats the request: the workers stop within one step of the walk.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

void Interruption::Retablit() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}
