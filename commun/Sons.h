#pragma once

#include <QString>
#include <functional>

class Son; // opaque handle of one loaded sound file

// Test seam / platform player.
class LecteurSons {
  public:
    virtual ~LecteurSons() = default;
    // Starts one copy of the sound (overlapping copies allowed) at volume 0..1; returns its
    // length in ms (0 if unknown). A negative value means no copy could be started.
    // Always called on the UI thread: a worker's request is handed over to it.
    virtual int Joue(const QString& nom, const QString& chemin, double volume) = 0;
};

// The seven sounds and PlayT.
class Sons {
  public:
    // nullptr when the sound's file is missing (then PlayT does nothing).
    static Son* Beep3();
    static Son* Bop();
    static Son* Bris_de_verre();
    static Son* Carillon();
    static Son* Diapo();
    static Son* SonCarte2();
    static Son* Zoum();
    // Starts the sound subject to the burst limiter. Callable from ANY thread (a worker asks the
    // UI thread to play and does not block on it). With attendre, returns only when the sound
    // has finished (its own length plus a small margin, never unbounded), or at once when
    // arret() says to stop, or at once when no audio output exists. Only a worker waits: the
    // UI thread never sleeps, so it always passes attendre false.
    static void PlayT(Son* son, bool attendre, const std::function<bool()>& arret = {});
    // Starts the sound as PlayT does, without waiting, and returns how long its end is away in
    // ms (0 when nothing plays), for a caller that paces its own sounds.
    static int LanceT(Son* son);
    // Waits ms milliseconds, or less when arret() says to stop. Workers only.
    static void Attend(int ms, const std::function<bool()>& arret = {});
    static void DefinitVolume(int volSons);           // the VolSons setting (0..100)
    static void DefinitLecteur(LecteurSons* lecteur); // nullptr = the real Qt player
    static QString DossierRessources();               // where CanvasFond.png and the .wav files are
    // Test seam: forgets the requests the burst limiter has counted.
    static void RemetLimiteur();
};
