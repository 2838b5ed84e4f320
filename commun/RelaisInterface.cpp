#include "RelaisInterface.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <fcntl.h>
#include <unistd.h>

std::mutex RelaisInterface::Verrou;
RelaisInterface* RelaisInterface::Instance = nullptr;
std::deque<RelaisInterface::Demande> RelaisInterface::Attente;

namespace {
void InstalleAuDemarrage() {
    RelaisInterface::Installe();
}
} // namespace

// The relay must exist before any worker asks for anything, and it can only be made on the UI
// thread: it is made with the application object.
Q_COREAPP_STARTUP_FUNCTION(InstalleAuDemarrage)

RelaisInterface::RelaisInterface(QObject* parent, int l, int e)
    : QObject(parent), lecture(l), ecriture(e),
      notificateur(new QSocketNotifier(l, QSocketNotifier::Read, this)) {
    connect(notificateur, &QSocketNotifier::activated, this, [this] { Vide(); });
}

RelaisInterface::~RelaisInterface() {
    std::deque<Demande> restes;
    {
        std::lock_guard verrou(Verrou);
        if (Instance == this) Instance = nullptr;
        restes.swap(Attente);
    }
    ::close(lecture);
    ::close(ecriture);
}

void RelaisInterface::Installe() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    {
        std::lock_guard verrou(Verrou);
        if (Instance != nullptr) return;
    }
    int tube[2];
    if (::pipe2(tube, O_NONBLOCK | O_CLOEXEC) != 0)
        return; // workers' requests are then dropped: no frame, no sound, no alert
    auto* relais = new RelaisInterface(app, tube[0], tube[1]);
    std::lock_guard verrou(Verrou);
    Instance = relais;
}

bool RelaisInterface::Envoie(const void* proprietaire, std::function<void()> action) {
    std::lock_guard verrou(Verrou);
    if (Instance == nullptr) return false;
    const bool reveiller = Attente.empty();
    Attente.push_back({proprietaire, std::move(action)});
    // A queue that was not empty has its wake-up written already, or being served.
    if (reveiller) Instance->Reveille();
    return true;
}

void RelaisInterface::Oublie(const void* proprietaire) {
    if (proprietaire == nullptr) return;
    std::deque<Demande> oubliees;
    std::lock_guard verrou(Verrou);
    for (auto it = Attente.begin(); it != Attente.end();) {
        if (it->proprietaire == proprietaire) {
            oubliees.push_back(std::move(*it));
            it = Attente.erase(it);
        } else {
            ++it;
        }
    }
}

void RelaisInterface::Vide() {
    char tampon[64];
    while (::read(lecture, tampon, sizeof tampon) > 0) {
    }
    // One request at a time, so that an action may make its owner forget the requests still
    // waiting. An action may also open a modal box, whose event loop runs while the action
    // waits for an answer: the requests behind it must not wait for that answer, so a wake-up
    // is written for them before the action runs, and the box's loop comes back here for them.
    for (;;) {
        Demande d;
        {
            std::lock_guard verrou(Verrou);
            if (Attente.empty()) return;
            d = std::move(Attente.front());
            Attente.pop_front();
            if (!Attente.empty()) Reveille();
        }
        d.action();
    }
}

void RelaisInterface::Reveille() {
    // A full pipe already holds a wake-up; nothing is lost when this write is refused.
    const char octet = 1;
    [[maybe_unused]] const ssize_t n = ::write(ecriture, &octet, 1);
}
