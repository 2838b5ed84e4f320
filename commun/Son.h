#pragma once

#include <QString>

// One sound file, checked once: its name, where it is and how long it lasts. Never changes
// after loading, so any thread may read it.
class Son {
  public:
    // nullptr when the file is missing or is not a PCM WAV file we can read.
    static Son* Charge(const QString& nom, const QString& chemin);
    // The length of a PCM WAV file in milliseconds, from its header; -1 when unreadable.
    static int DureeFichierMs(const QString& chemin);

    const QString& Nom() const { return nom; }
    const QString& Chemin() const { return chemin; }
    int DureeMs() const { return dureeMs; }

  private:
    Son(QString nom, QString chemin, int dureeMs);
    QString nom;
    QString chemin;
    int dureeMs;
};
