#pragma once

#include "Sons.h"

#include <QStringList>
#include <QThread>
#include <vector>

// A player that plays nothing and notes every start: the sound's name, its volume and the
// thread it was started on. Answers with a chosen length (or failure).
class LecteurEnregistreur : public LecteurSons {
  public:
    struct Appel {
        QString nom;
        double volume;
        QThread* fil;
    };

    int Joue(const QString& nom, const QString&, double volume) override {
        appels.push_back({nom, volume, QThread::currentThread()});
        return reponse;
    }
    QStringList Noms() const {
        QStringList noms;
        for (const Appel& a : appels)
            noms << a.nom;
        return noms;
    }

    std::vector<Appel> appels;
    int reponse = 0; // length in ms given back by Joue; negative = no copy could be started
};
