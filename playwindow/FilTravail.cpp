#include "FilTravail.h"

#include <cassert>

FilTravail::~FilTravail() {
    if (Fil.joinable()) Fil.join();
}

void FilTravail::Lance(std::function<void()> corps) {
    assert(!Fil.joinable());
    {
        std::lock_guard<std::mutex> verrou(M);
        CorpsFini = false;
        Prete = false;
        APeindre = false;
    }
    Fil = std::thread([this, corps = std::move(corps)] {
        corps();
        std::lock_guard<std::mutex> verrou(M);
        CorpsFini = true;
        Cv.notify_all();
    });
}

bool FilTravail::Fini() {
    std::lock_guard<std::mutex> verrou(M);
    return CorpsFini;
}

bool FilTravail::PrendImage(QImage& ecran) {
    std::lock_guard<std::mutex> verrou(M);
    if (!Prete) return false;
    ecran.swap(Livree);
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

bool FilTravail::EcranPret(int64_t nsMaintenant, int64_t nsPeriode) {
    std::lock_guard<std::mutex> verrou(M);
    return !Prete && !APeindre && nsMaintenant - NsPeinte >= nsPeriode;
}

void FilTravail::LivreImage(QImage& tampon, const std::function<void()>& signale) {
    {
        std::lock_guard<std::mutex> verrou(M);
        Livree.swap(tampon);
        Prete = true;
        Cv.notify_all();
    }
    signale();
}

void FilTravail::Reveille() {
    // Taking the mutex orders the stop flag, set before, with the worker's test of it.
    std::lock_guard<std::mutex> verrou(M);
    Cv.notify_all();
}

void FilTravail::AttendFin(QImage& ecran, const std::function<void()>& montre) {
    if (!Fil.joinable()) return;
    std::unique_lock<std::mutex> verrou(M);
    for (;;) {
        if (Prete) {
            ecran.swap(Livree);
            Prete = false;
            APeindre = true;
            Cv.notify_all();
            verrou.unlock();
            montre();
            verrou.lock();
            continue;
        }
        if (CorpsFini) break;
        Cv.wait(verrou);
    }
    verrou.unlock();
    Fil.join();
}

void FilTravail::RemetImage(QImage& tampon, const std::function<void()>& signale,
                            const std::function<bool()>& arret) {
    std::unique_lock<std::mutex> verrou(M);
    Livree.swap(tampon);
    Prete = true;
    Cv.notify_all();
    verrou.unlock();
    signale();
    verrou.lock();
    Cv.wait(verrou, [&] { return !Prete || arret(); });
}
