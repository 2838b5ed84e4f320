#include "Sons.h"

#include "Fncts.h"
#include "LecteurQt.h"
#include "LimiteurSons.h"
#include "RelaisInterface.h"
#include "Son.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cassert>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#ifndef TESSORINE_RESSOURCES_INSTALLEES
#define TESSORINE_RESSOURCES_INSTALLEES "../share/tessorine/resources"
#endif

namespace {

// Added to a sound's length when PlayT waits for its end.
constexpr int MargeAttenteMs = 50;

std::mutex Verrou; // guards Limiteur: PlayT runs on the UI thread and on workers
LimiteurSons Limiteur;
std::atomic<LecteurSons*> LecteurInjecte{nullptr};
std::atomic<int> Volume{60};

std::unique_ptr<LecteurQt> Reel; // UI thread only

void ArreteLecteurReel() {
    Reel.reset();
}

LecteurQt& LecteurReel() {
    if (!Reel) {
        Reel = std::make_unique<LecteurQt>();
        // Its thread must stop while the application object still exists.
        qAddPostRoutine(ArreteLecteurReel);
    }
    return *Reel;
}

bool SurFilInterface() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

// UI thread: starts the sound; the time to wait for its end in ms, or -1 when nothing plays.
int JoueIci(Son* son) {
    LecteurSons* lecteur = LecteurInjecte.load();
    if (lecteur == nullptr) {
        LecteurQt& reel = LecteurReel();
        if (!reel.SortieDisponible()) return -1;
        lecteur = &reel;
    }
    const int duree = lecteur->Joue(son->Nom(), son->Chemin(), Volume.load() / 100.0);
    if (duree < 0) {
        std::lock_guard verrou(Verrou);
        Limiteur.Repousse();
        return -1;
    }
    return duree > 0 ? duree : son->DureeMs();
}

Son* ChargeSon(const char* nom) {
    const QString n = QString::fromLatin1(nom);
    return Son::Charge(n, Sons::DossierRessources() + u'/' + n + QStringLiteral(".wav"));
}

} // namespace

#define ACCESSEUR_SON(nom)                                                                         \
    Son* Sons::nom() {                                                                             \
        static const std::unique_ptr<Son> son(ChargeSon(#nom));                                    \
        return son.get();                                                                          \
    }

ACCESSEUR_SON(Beep3)
ACCESSEUR_SON(Bop)
ACCESSEUR_SON(Bris_de_verre)
ACCESSEUR_SON(Carillon)
ACCESSEUR_SON(Diapo)
ACCESSEUR_SON(SonCarte2)
ACCESSEUR_SON(Zoum)

#undef ACCESSEUR_SON

void Sons::PlayT(Son* son, bool attendre, const std::function<bool()>& arret) {
    // A wait here would freeze the window's painting and input.
    assert(!attendre || !SurFilInterface());
    const int duree = LanceT(son);
    if (attendre && duree > 0) Attend(duree, arret);
}

int Sons::LanceT(Son* son) {
    {
        std::lock_guard verrou(Verrou);
        if (!Limiteur.Accepte(Fncts::Ticks())) return 0;
    }
    if (son == nullptr) return 0;

    int duree = 0;
    if (SurFilInterface()) {
        duree = JoueIci(son);
        if (duree < 0) return 0;
    } else {
        // A worker never waits for the UI thread: it leaves the request and trusts the file's
        // own length for its wait.
        if (LecteurInjecte.load() == nullptr && LecteurQt::EtatSortie() == 0) return 0;
        if (!RelaisInterface::Envoie(nullptr, [son] { JoueIci(son); })) return 0;
        duree = son->DureeMs();
    }
    return duree + MargeAttenteMs;
}

void Sons::Attend(int ms, const std::function<bool()>& arret) {
    using std::chrono::steady_clock;
    const auto fin = steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (arret && arret()) return;
        const auto reste = fin - steady_clock::now();
        if (reste <= steady_clock::duration::zero()) return;
        // Short slices, so that a stop request is seen within a few milliseconds.
        std::this_thread::sleep_for(
            std::min<steady_clock::duration>(reste, std::chrono::milliseconds(5)));
    }
}

void Sons::DefinitVolume(int volSons) {
    Volume.store(std::clamp(volSons, 0, 100));
}

void Sons::DefinitLecteur(LecteurSons* lecteur) {
    LecteurInjecte.store(lecteur);
}

void Sons::RemetLimiteur() {
    std::lock_guard verrou(Verrou);
    Limiteur = LimiteurSons();
}

QString Sons::DossierRessources() {
    if (QCoreApplication::instance() != nullptr) {
        // Installed: in the data folder beside the executable's (bin/../share/tessorine/...).
        const QString installees = QDir(QCoreApplication::applicationDirPath())
                                       .filePath(QStringLiteral(TESSORINE_RESSOURCES_INSTALLEES));
        if (QFileInfo(installees).isDir()) return QDir::cleanPath(installees);
        // Beside the executable, or in the build folder above it (the game and the tests live
        // in sub-folders of the build folder, which holds the copy).
        QDir dossier(QCoreApplication::applicationDirPath());
        for (int niveau = 0; niveau < 3; ++niveau) {
            if (QFileInfo(dossier.filePath(QStringLiteral("resources"))).isDir())
                return dossier.filePath(QStringLiteral("resources"));
            if (!dossier.cdUp()) break;
        }
    }
    return QStringLiteral(TESSORINE_RESSOURCES_SOURCE);
}
