#include "LecteurQt.h"

#include "Son.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

// One QSoundEffect per copy of a sound, made on first use.
struct EffetsAudio {
    std::map<std::pair<QString, int>, std::unique_ptr<QSoundEffect>> copies;
};

std::atomic<int> LecteurQt::Sortie{-1};

namespace {
// What is added to a copy's own length before it counts as free again.
constexpr qint64 MargeCopieMs = 30;
} // namespace

LecteurQt::LecteurQt() : moteur(new QObject), effets(new EffetsAudio) {
    fil.setObjectName(QStringLiteral("Sons"));
    moteur->moveToThread(&fil);
    fil.start();
    horloge.start();
}

LecteurQt::~LecteurQt() {
    // The effects belong to the sound thread and go away there, before it stops.
    EffetsAudio* e = effets;
    QMetaObject::invokeMethod(
        moteur, [e] { delete e; }, Qt::BlockingQueuedConnection);
    fil.quit();
    fil.wait();
    delete moteur;
}

bool LecteurQt::SortieDisponible() {
    const bool disponible = !QMediaDevices::audioOutputs().isEmpty();
    Sortie.store(disponible ? 1 : 0);
    return disponible;
}

int LecteurQt::Joue(const QString&, const QString& chemin, double volume) {
    auto duree = durees.find(chemin);
    if (duree == durees.end()) duree = durees.emplace(chemin, Son::DureeFichierMs(chemin)).first;
    if (duree->second < 0) return -1;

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

    EffetsAudio* e = effets;
    QMetaObject::invokeMethod(
        moteur,
        [e, chemin, copie, volume] {
            std::unique_ptr<QSoundEffect>& effet = e->copies[{chemin, copie}];
            if (!effet) {
                effet = std::make_unique<QSoundEffect>();
                effet->setSource(QUrl::fromLocalFile(chemin));
            }
            effet->setVolume(float(volume));
            effet->stop();
            effet->play(); // plays once loaded when the file is still being read
        },
        Qt::QueuedConnection);
    return duree->second;
}
