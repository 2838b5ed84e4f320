#pragma once

// Shared fixtures of the engine tests: boards written as text, a scripted surroundings for the
// walk, and a snapshot to compare boards with.

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Entourage.h"
#include "JeuAuHasard.h"
#include "Plateau.h"

// A fresh board of the given mode, recounted.
inline void Nouveau(Plateau& p, int16_t mode) {
    p.ChgtModeJeu(mode);
    p.InitCarre(true);
    p.CptNbreDir();
    p.ThrAffParam = 3;
}

// Lays a position written as rows of numbers (0 = empty) on a fresh board of that mode and
// rebuilds the path from the cells of consecutive numbers.
inline void Position(Plateau& p, int16_t mode, const std::string& lignes) {
    Nouveau(p, mode);
    std::istringstream in(lignes);
    int16_t max = 0;
    for (int L = 0; L <= p.MaxLC; ++L) {
        for (int C = 0; C <= p.MaxLC; ++C) {
            int v = 0;
            in >> v;
            p.Carre(L, C) = static_cast<int16_t>(v);
            if (v > max) max = static_cast<int16_t>(v);
        }
    }
    p.Nombre = max;
    for (int16_t n = 1; n < max; ++n) {
        p.TrouveNbre(n);
        const int16_t l = p.CL, c = p.CC;
        p.TrouveNbre(static_cast<int16_t>(n + 1));
        for (int k = 0; k < 8; ++k) {
            if (l + p.DL(k) == p.CL && c + p.DC(k) == p.CC) p.DirNbre(n) = static_cast<int16_t>(k);
        }
    }
    if (max > 0) {
        p.DirNbre(0) = 0;
        p.TrouveNbre(max);
    }
    p.CptNbreDir();
    p.CoulCase = p.CouleurSelonCoups();
}

// Everything a move, a take-back or a trial may change.
struct Photo {
    std::array<int16_t, 100> Carre{}, CNbDir{};
    std::vector<int16_t> Chemin;
    int16_t Nombre = 0, CL = 0, CC = 0, NbTerm = 0, NbIsolee = 0;

    explicit Photo(const Plateau& p) {
        for (int i = 0; i < 100; ++i) {
            Carre[i] = p.Carre(i / 10, i % 10);
            CNbDir[i] = p.CNbDir(i / 10, i % 10);
        }
        for (int n = 0; n < p.Nombre; ++n)
            Chemin.push_back(p.DirNbre(n));
        Nombre = p.Nombre;
        CL = p.CL;
        CC = p.CC;
        NbTerm = p.NbTerm;
        NbIsolee = p.NbIsolee;
    }
    bool operator==(const Photo&) const = default;
};

// The counters a fresh recount gives for the same board.
inline bool CompteursExacts(const Plateau& p) {
    Plateau q;
    q.CopieDe(p);
    q.CptNbreDir();
    return Photo(p) == Photo(q);
}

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
