#include "LecteurQt.h"

#include "Son.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSocketNotifier>
#include <QSoundEffect>
#include <QUrl>
#include <memory>
#include <pthread.h>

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
    // Without a pipe there is no sound thread: every sound is then silently dropped.
    if (File.Valide()) fil = std::thread([this] { Boucle(); });
    horloge.start();
}

LecteurQt::~LecteurQt() {
    if (fil.joinable()) {
        // The effects belong to the sound thread and go away there, before its loop ends.
        File.Envoie(nullptr, [this] {
            Effets->copies.clear();
            BoucleSon->quit();
        });
        fil.join();
    }
}

void LecteurQt::Boucle() {
    pthread_setname_np(pthread_self(), "Sons");
    QEventLoop boucle;
    EffetsAudio effets;
    Effets = &effets;
    BoucleSon = &boucle;
    QSocketNotifier reveil(File.Descripteur(), QSocketNotifier::Read);
    QObject::connect(&reveil, &QSocketNotifier::activated, &boucle, [this] { File.Vide(); });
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

    File.Envoie(nullptr, [this, chemin, copie, volume] {
        std::unique_ptr<QSoundEffect>& effet = Effets->copies[{chemin, copie}];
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
