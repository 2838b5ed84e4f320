/*
 * Carries the latest board snapshot, solution count and progress from a worker to the UI thread,
 * and stop requests the other way. Each slot, guarded by one mutex, holds a single value that a
 * newer one overwrites, and its flag keeps a second request from being sent before the first is
 * served. A snapshot passes through RemetInstant, PrendInstant and ImagePeinte, after which
 * EcranPret waits out one refresh period.
 */
#include "FilTravail.h"

FilTravail::FilTravail(Genre genre, uint64_t generation, const JeuRegles& depart)
    : Type(genre), Generation(generation), Copie(depart.Copie()) {
    Marche.Arret = Arret.get_token();
    Marche.Recherche = genre == Genre::Recherche;
}

FilTravail::FilTravail(Genre genre, uint64_t generation) : Type(genre), Generation(generation) {
    Marche.Arret = Arret.get_token();
}

FilTravail::~FilTravail() {
    // Joining asks for no stop: without an earlier DemandeArret this blocks until the worker ends
    // by itself.
    if (Fil.joinable()) Fil.join();
}

void FilTravail::DemandeArret() {
    Arret.request_stop();
    // Taking the mutex orders the request, made before, with a waiting worker's test of it.
    std::lock_guard<std::mutex> verrou(M);
    Cv.notify_all();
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

void FilTravail::ImagePeinte(int64_t ns) {
    std::lock_guard<std::mutex> verrou(M);
    if (!APeindre) return;
    APeindre = false;
    NsPeinte = ns;
}

bool FilTravail::EcranPret(int64_t ns) {
    std::lock_guard<std::mutex> verrou(M);
    // NsPeinte starts at INT64_MIN / 2, so the first frame passes without the subtraction
    // overflowing.
    return !Prete && !APeindre && ns - NsPeinte >= NsPeriodeEcran;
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
    // A stop ends the wait with the snapshot still in Livre, where PrendInstant can take it.
    Cv.wait(verrou, [&] { return !Prete || ArretDemande(); });
}

bool FilTravail::DeposeNbSol(std::string texte) {
    std::lock_guard<std::mutex> verrou(M);
    NbSol = std::move(texte);
    // Two deposits before a PrendNbSol return true, then false; the single request reads the
    // second text.
    const bool envoyer = !NbSolPendant;
    NbSolPendant = true;
    return envoyer;
}

std::string FilTravail::PrendNbSol() {
    std::lock_guard<std::mutex> verrou(M);
    NbSolPendant = false;
    return NbSol;
}

bool FilTravail::DeposeProgres(uint32_t progres) {
    std::lock_guard<std::mutex> verrou(M);
    Progres = progres;
    const bool envoyer = !ProgresPendant;
    ProgresPendant = true;
    return envoyer;
}

uint32_t FilTravail::PrendProgres() {
    std::lock_guard<std::mutex> verrou(M);
    ProgresPendant = false;
    return Progres;
}
