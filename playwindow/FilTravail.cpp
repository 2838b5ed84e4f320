#include "FilTravail.h"

FilTravail::~FilTravail() {
    if (Fil.joinable()) Fil.join();
}

void FilTravail::DemandeArret() {
    ArretVoulu = true;
    if (Type == Genre::Recherche)
        Copie.RechEnCours.store(false);
    else
        Copie.ThrAffParam.store(-1);
    // Taking the mutex orders the flag, set before, with a waiting worker's test of it.
    std::lock_guard<std::mutex> verrou(M);
    Cv.notify_all();
}

bool FilTravail::ArretDemande() const {
    if (Type == Genre::Recherche) return !Copie.RechEnCours.load();
    return Copie.ThrAffParam.load() == -1;
}

bool FilTravail::PrendInstant(InstantPlateau& instant) {
    std::lock_guard<std::mutex> verrou(M);
    if (!Prete) return false;
    instant = std::move(Livre);
    Livre = {};
    Prete = false;
    APeindre = true;
    Cv.notify_all();
    return true;
}

void FilTravail::ImagePeinte(int64_t nsMaintenant) {
    std::lock_guard<std::mutex> verrou(M);
    if (!APeindre) return;
    APeindre = false;
    NsPeinte = nsMaintenant;
}

bool FilTravail::EcranPret(int64_t nsMaintenant) {
    std::lock_guard<std::mutex> verrou(M);
    return !Prete && !APeindre && nsMaintenant - NsPeinte >= NsPeriodeEcran;
}

void FilTravail::RemetInstant(InstantPlateau instant, const std::function<void()>& signale,
                              bool attendre) {
    std::unique_lock<std::mutex> verrou(M);
    Livre = std::move(instant);
    const bool dejaSignale = Prete;
    Prete = true;
    verrou.unlock();
    // One request on its way is enough: it takes whatever is latest when it runs.
    if (!dejaSignale) signale();
    if (!attendre) return;
    verrou.lock();
    Cv.wait(verrou, [&] { return !Prete || ArretDemande(); });
}
