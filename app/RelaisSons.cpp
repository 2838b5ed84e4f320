/*
 * Carries sound requests from any thread to the thread of the application object. Envoie queues a
 * pointer under the lock and writes one byte to a pipe; the notifier then runs Vide, which empties
 * the pipe, takes the whole queue and passes each sound to traite in order of arrival.
 */
#include "RelaisSons.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

std::mutex RelaisSons::Verrou;
RelaisSons* RelaisSons::Instance = nullptr;
std::deque<Son*> RelaisSons::Attente;

RelaisSons::RelaisSons(QObject* parent, std::function<void(Son*)> t, int l, int e)
    : QObject(parent), traite(std::move(t)), lecture(l), ecriture(e),
      notificateur(new QSocketNotifier(l, QSocketNotifier::Read, this)) {
    connect(notificateur, &QSocketNotifier::activated, this, [this] { Vide(); });
}

RelaisSons::~RelaisSons() {
    {
        std::lock_guard verrou(Verrou);
        // Under the lock, so no Envoie can be writing to the pipe when its ends are closed below.
        if (Instance == this) Instance = nullptr;
        Attente.clear();
    }
    ::close(lecture);
    ::close(ecriture);
}

void RelaisSons::Installe(std::function<void(Son*)> traite) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    int tube[2];
    // Non-blocking ends keep a worker from waiting on a full pipe and let the reading loop in Vide
    // stop once the pipe is empty.
    if (::pipe2(tube, O_NONBLOCK | O_CLOEXEC) != 0)
        return; // workers' sounds are then simply not played
    auto* relais = new RelaisSons(app, std::move(traite), tube[0], tube[1]);
    std::lock_guard verrou(Verrou);
    Instance = relais;
}

bool RelaisSons::Envoie(Son* son) {
    std::lock_guard verrou(Verrou);
    if (Instance == nullptr) return false;
    // Only the first request of a batch writes a byte; later ones are picked up by the same
    // wake-up.
    const bool reveiller = Attente.empty();
    Attente.push_back(son);
    if (reveiller) {
        // A full pipe already holds a wake-up; nothing is lost when this write is refused.
        const char octet = 1;
        [[maybe_unused]] const ssize_t n = ::write(Instance->ecriture, &octet, 1);
    }
    return true;
}

void RelaisSons::Vide() {
    char tampon[64];
    // The pipe must be emptied before the queue is taken. The other way round, a byte written in
    // between would be swallowed, its sound would stay queued, and later requests, finding the
    // queue non-empty, would wake nobody.
    while (::read(lecture, tampon, sizeof tampon) > 0) {
    }
    std::deque<Son*> aJouer;
    {
        std::lock_guard verrou(Verrou);
        aJouer.swap(Attente);
    }
    // Runs outside the lock, so traite may take its time or call Envoie itself without a deadlock.
    for (Son* son : aJouer)
        traite(son);
}
