#pragma once

#include "Sons.h"

#include <QElapsedTimer>
#include <atomic>
#include <functional>
#include <map>
#include <thread>
#include <vector>

#include "FileReveil.h"

class QEventLoop;
struct EffetsAudio;

// The real player. Its QSoundEffect objects live on a thread of their own: a sound is fed by its
// thread's event loop, which a long paint or a modal box of the UI thread does not hold up.
// Whether a copy is still playing is judged from the file's own length, never from
// QSoundEffect::isPlaying, which stays true for ever when no audio server answers.
//
// The UI thread hands its requests over through a FileReveil that wakes the sound thread's loop,
// and joins that thread at the end: ThreadSanitizer follows all of it (Qt's queued calls and
// QThread::wait are invisible to it).
class LecteurQt : public LecteurSons {
  public:
    static constexpr int NbCopiesMax = 8; // overlapping copies of one sound

    LecteurQt(); // UI thread
    ~LecteurQt() override;

    // UI thread. -1 when every copy of the sound is busy or the file is unreadable.
    int Joue(const QString& nom, const QString& chemin, double volume) override;
    // UI thread: asks the system whether an audio output exists now, and remembers the answer
    // for EtatSortie.
    bool SortieDisponible();
    // Any thread: -1 not asked yet, 0 no output, 1 an output exists.
    static int EtatSortie() { return Sortie.load(); }

  private:
    void Boucle(); // the sound thread

    FileReveil File;
    std::thread fil;
    // The sound thread's own, set as it starts and read only by the work it runs.
    EffetsAudio* Effets = nullptr;
    QEventLoop* BoucleSon = nullptr;

    QElapsedTimer horloge; // UI thread from here down
    std::map<QString, std::vector<qint64>> finsCopies;
    std::map<QString, int> durees;

    static std::atomic<int> Sortie;
};
