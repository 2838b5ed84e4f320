#include "FileReveil.h"

#include <fcntl.h>
#include <unistd.h>

FileReveil::FileReveil() {
    int tube[2];
    if (::pipe2(tube, O_NONBLOCK | O_CLOEXEC) != 0) return;
    lecture = tube[0];
    ecriture = tube[1];
}

FileReveil::~FileReveil() {
    if (lecture >= 0) ::close(lecture);
    if (ecriture >= 0) ::close(ecriture);
}

bool FileReveil::Envoie(const void* proprietaire, std::function<void()> action) {
    if (!Valide()) return false;
    std::lock_guard garde(verrou);
    const bool reveiller = attente.empty();
    attente.push_back({proprietaire, std::move(action)});
    // A queue that was not empty has its wake-up written already, or being served.
    if (reveiller) Reveille();
    return true;
}

void FileReveil::Oublie(const void* proprietaire) {
    if (proprietaire == nullptr) return;
    std::deque<Demande> oubliees;
    std::lock_guard garde(verrou);
    for (auto it = attente.begin(); it != attente.end();) {
        if (it->proprietaire == proprietaire) {
            oubliees.push_back(std::move(*it));
            it = attente.erase(it);
        } else {
            ++it;
        }
    }
}

void FileReveil::Vide() {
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
            std::lock_guard garde(verrou);
            if (attente.empty()) return;
            d = std::move(attente.front());
            attente.pop_front();
            if (!attente.empty()) Reveille();
        }
        d.action();
    }
}

void FileReveil::Reveille() {
    // A full pipe already holds a wake-up; nothing is lost when this write is refused.
    const char octet = 1;
    [[maybe_unused]] const ssize_t n = ::write(ecriture, &octet, 1);
}
