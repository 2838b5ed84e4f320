#pragma once

#include <functional>
#include <vector>

#include "HotePrefs.h"

// The rest of the program as the preferences window sees it: a search that runs or not, and a
// record of what the window asked for.
class HoteEnregistre : public HotePrefs {
  public:
    bool RechEnCours() const override { return Recherche; }
    void ArreteRecherche() override {
        ++Arrets;
        if (AuArret) AuArret();
        Recherche = false;
    }
    void RedessinePlateau(int16_t niveau) override { Redessins.push_back(niveau); }
    void CocheApplePrefs(bool coche) override { Coches.push_back(coche); }
    bool AppliQuitte() const override { return Quitte; }
    bool DrapOkQuit() const override { return OkQuit; }
    void ArmeTimerQuit() override { ++TimersQuit; }
    bool AinitProg() const override { return Init; }

    bool Recherche = false;
    bool Quitte = false;
    bool OkQuit = false;
    bool Init = false; // start-up has finished
    int Arrets = 0;
    int TimersQuit = 0;
    std::vector<int16_t> Redessins;
    std::vector<bool> Coches;
    std::function<void()> AuArret; // runs when the search is stopped
};
