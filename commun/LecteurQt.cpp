#include "LecteurQt.h"

#include "Son.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSocketNotifier>
#include <QSoundEffect>
#include <QUrl>
#include <fcntl.h>
#include <memory>
#include <pthread.h>
#include <unistd.h>

// One QSoundEffect per copy of a sound, made on first use. Sound thread only.
struct EffetsAudio {
    std::map<std::pair<QString, int>, std::unique_ptr<QSoundEffect>> copies;
};

std::atomic<int> LecteurQt::Sortie{-1};

namespace {
// What is added to a copy's own length before it counts as free again.
constexpr qint64 MargeCopieMs = 30;
} // namespace

LecteurQt::LecteurQt() {
    int tube[2];
    // Without a pipe there is no sound thread: every sound is then silently dropped.
    if (::pipe2(tube, O_NONBLOCK | O_CLOEXEC) == 0) {
        lecture = tube[0];
        ecriture = tube[1];
        fil = std::thread([this] { Boucle(); });
    }
    horloge.start();
}

LecteurQt::~LecteurQt() {
    if (fil.joinable()) {
        // The effects belong to the sound thread and go away there, before its loop ends.
        Envoie(Travail());
        fil.join();
    }
    if (lecture >= 0) ::close(lecture);
    if (ecriture >= 0) ::close(ecriture);
}

void LecteurQt::Envoie(Travail travail) {
    std::lock_guard garde(verrou);
    const bool reveiller = travaux.empty();
    travaux.push_back(std::move(travail));
    if (reveiller) {
        // A full pipe already holds a wake-up; nothing is lost when this write is refused.
        const char octet = 1;
        [[maybe_unused]] const ssize_t n = ::write(ecriture, &octet, 1);
    }
}

void LecteurQt::Boucle() {
    pthread_setname_np(pthread_self(), "Sons");
    QEventLoop boucle;
    EffetsAudio effets;
    QSocketNotifier reveil(lecture, QSocketNotifier::Read);
    QObject::connect(&reveil, &QSocketNotifier::activated, &boucle, [&] {
        char tampon[64];
        while (::read(lecture, tampon, sizeof tampon) > 0) {
        }
        for (;;) {
            Travail t;
            {
                std::lock_guard garde(verrou);
                if (travaux.empty()) return;
                t = std::move(travaux.front());
                travaux.pop_front();
            }
            if (!t) {
                effets.copies.clear();
                boucle.quit();
                return;
            }
            t(effets);
        }
    });
    boucle.exec();
}

bool LecteurQt::SortieDisponible() {
    const bool disponible = !QMediaDevices::audioOutputs().isEmpty();
    Sortie.store(disponible ? 1 : 0);
    return disponible;
}

int LecteurQt::Joue(const QString&, const QString& chemin, double volume) {
    auto duree = durees.find(chemin);
    if (duree == durees.end()) duree = durees.emplace(chemin, Son::DureeFichierMs(chemin)).first;
    if (duree->second < 0 || !fil.joinable()) return -1;

    // The first free copy, or a new one: two starts of a sound overlap instead of cutting.
    const qint64 maintenant = horloge.elapsed();
    std::vector<qint64>& fins = finsCopies[chemin];
    int copie = 0;
    while (copie < int(fins.size()) && fins[size_t(copie)] > maintenant)
        ++copie;
    if (copie == int(fins.size())) {
        if (copie >= NbCopiesMax) return -1;
        fins.push_back(0);
    }
    fins[size_t(copie)] = maintenant + duree->second + MargeCopieMs;

    Envoie([chemin, copie, volume](EffetsAudio& e) {
        std::unique_ptr<QSoundEffect>& effet = e.copies[{chemin, copie}];
        if (!effet) {
            effet = std::make_unique<QSoundEffect>();
            effet->setSource(QUrl::fromLocalFile(chemin));
        }
        effet->setVolume(float(volume));
        effet->stop();
        effet->play(); // plays once loaded when the file is still being read
    });
    return duree->second;
}
