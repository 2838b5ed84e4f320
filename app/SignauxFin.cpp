/*
 * Turns termination signals into an ordinary callback through a pipe. The constructor opens the
 * pipe, watches its reading end and then installs the handler; the handler writes a byte, and Lit
 * empties the pipe and calls Recu from the event loop. The descriptors are file-level variables
 * because a signal handler receives no object.
 */
#include "SignauxFin.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr std::array<int, 3> Signaux{SIGTERM, SIGHUP, SIGINT};
// Written by the handler only; -1 while no SignauxFin exists.
volatile sig_atomic_t Ecriture = -1;
int Lecture = -1;
} // namespace

SignauxFin::SignauxFin(std::function<void()> recu, QObject* parent)
    : QObject(parent), Recu(std::move(recu)) {
    int tube[2];
    if (::pipe2(tube, O_NONBLOCK | O_CLOEXEC) != 0) return; // the signals keep their default
    Lecture = tube[0];
    Ecriture = tube[1];
    Notificateur = new QSocketNotifier(Lecture, QSocketNotifier::Read, this);
    connect(Notificateur, &QSocketNotifier::activated, this, [this] { Lit(); });
    // Installed last, once the pipe and its notifier can already take a request.
    struct sigaction action {};
    action.sa_handler = &SignauxFin::Gestionnaire;
    sigemptyset(&action.sa_mask);
    // Restartable system calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int s : Signaux)
        ::sigaction(s, &action, nullptr);
}

SignauxFin::~SignauxFin() {
    // No notifier means the pipe failed and no handler was installed, so there is nothing to undo.
    if (Notificateur == nullptr) return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // Default actions come back before the descriptor is withdrawn and closed, so a late signal
    // cannot write to a closed or reused descriptor.
    for (const int s : Signaux)
        ::sigaction(s, &action, nullptr);
    const int ecriture = Ecriture;
    Ecriture = -1;
    ::close(ecriture);
    ::close(Lecture);
    Lecture = -1;
}

void SignauxFin::Gestionnaire(int) {
    // The write may change errno, which the interrupted code could be about to read.
    const int sauve = errno;
    const int ecriture = Ecriture;
    if (ecriture >= 0) {
        // A full pipe already holds a request: nothing is lost when this write is refused.
        const char octet = 1;
        [[maybe_unused]] const ssize_t n = ::write(ecriture, &octet, 1);
    }
    errno = sauve;
}

void SignauxFin::Lit() {
    char tampon[16];
    // Signals that arrived together are drained at once and give a single call of Recu.
    while (::read(Lecture, tampon, sizeof tampon) > 0) {
    }
    if (Recu) Recu();
}
