#pragma once

// Fixtures of the engine tests: the board helpers shared with the other areas, and a scripted
// surroundings for the walk.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Arret.h"
#include "Entourage.h"
#include "JeuPlateau.h"
#include "OutilsPlateau.h"
#include "Partie.h"
#include "Plateau.h"

// The board under a plain game, for a test that sets a position up without playing it.
struct AccesPartie {
    static Plateau& Regles(Partie& g) { return dynamic_cast<JeuPlateau&>(*g.Position).P; }
    static const Plateau& Regles(const Partie& g) {
        return dynamic_cast<const JeuPlateau&>(*g.Position).P;
    }
};

// Surroundings whose clock, magic key and hooks a test scripts.
struct EntourageTest : Entourage {
    int64_t ticks = 0;
    int64_t pasHorloge = 0; // added at each reading
    uint16_t tpsCalcul = 60;
    int16_t aide = 3;
    bool magic = false;
    std::function<void()> aChaquePas; // called where the walk asks for the magic key
    std::function<void()> aChaqueSol; // called where solutions are counted (one, or a position's)
    std::function<void()> aChaqueDepart; // called when the search moves to its next start
    std::vector<std::string> publies, alertes;
    // The stop request of the search run by Cherche(p, e): made anew for each run.
    SourceArret arret;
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
    void NouveauDepart() override {
        if (aChaqueDepart) aChaqueDepart();
    }
    void FinRecherche(const std::string& t) override { duree = t; }
    void AlerteDev(const std::string& t) override { alertes.push_back(t); }
};

// One search with e's stop request, made anew for the run. True: it ended by itself.
inline bool Cherche(Plateau& p, EntourageTest& e) {
    e.arret = SourceArret();
    return Cherche(p, static_cast<Entourage&>(e), e.arret.get_token());
}

// A 10 x 10 star position with one candidate, (3,0), that the trial settles (green) only after
// a few tens of thousands of steps.
inline constexpr const char* PositionDifficile10 = R"(
    40 26  0  0 25  0  0 24  0 11
    37  0  0 36  0  0  0  9  0  0
     0  1 39 27  0  0  0 12  0  0
     0 35  0  0 34 31  0 23 32 10
    38 28  0  2  0  0  0  8  0 21
     0  0  0 30  0  0 33 13  0  0
     0  3  0  0  0  5  0 22  0  7
     0 29  0 18  0 14 19  0  0 20
     0  0  0  4  0  0  0  6  0  0
     0 17  0  0 16  0  0 15  0  0)";
