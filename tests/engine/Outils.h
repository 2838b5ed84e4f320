#pragma once

// Fixtures of the engine tests: the board helpers shared with the other areas, and a scripted
// surroundings for the walk.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Entourage.h"
#include "OutilsPlateau.h"
#include "Plateau.h"

// Surroundings whose clock, magic key and hooks a test scripts.
struct EntourageTest : Entourage {
    int64_t ticks = 0;
    int64_t pasHorloge = 0; // added at each reading
    uint16_t tpsCalcul = 60;
    int16_t aide = 3;
    bool magic = false;
    std::function<void()> aChaquePas; // called where the walk asks for the magic key
    std::function<void()> aChaqueSol; // called at each counted solution
    std::vector<std::string> publies, alertes;
    std::string duree;
    int affichages = 0, carillons = 0;

    int64_t Ticks() override { return ticks += pasHorloge; }
    uint16_t TpsCalcul() override { return tpsCalcul; }
    int16_t Aide() override { return aide; }
    bool TouchMagic_P() override {
        if (aChaquePas) aChaquePas();
        return magic;
    }
    void AfficheCarre(int16_t) override { ++affichages; }
    void PublieNbSol(const std::string& t) override { publies.push_back(t); }
    void JoueCarillon(bool attendre) override {
        ++carillons;
        if (attendre && aChaqueSol) aChaqueSol();
    }
    void FinRecherche(const std::string& t) override { duree = t; }
    void AlerteDev(const std::string& t) override { alertes.push_back(t); }
};
