#pragma once

// Board helpers of the engine, saved-game and command-line tests: fresh boards, positions
// written as rows of numbers and played as the player would, random games, a snapshot of the
// whole board state, and the known counts of the Cavalier 6 x 6 board.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AccesPlateau.h"
#include "AutoCherche.h"
#include "Course.h"
#include "Entourage.h"
#include "OutilsModes.h"
#include "Plateau.h"
#include "Tours10.h"

// A fresh board of the given mode, recounted.
inline void Nouveau(Plateau& p, ModeDeJeu mode) {
    p.ChgtModeJeu(mode);
    p.InitCarre(true);
    p.CptNbreDir();
}

// The walk as a hint trial runs it (the time budget, no stop request unless arret asks).
inline IssueMarche Marche(Plateau& p, int16_t floor, int16_t d, Entourage& e,
                          JetonArret arret = {}) {
    Course c(std::move(arret));
    return p.Algorithme(floor, d, e, c);
}

// Every solution below the current position, floor the lowest number the walk may move.
inline uint64_t CompteSousArbre(Plateau& p, Entourage& e, int16_t floor, int16_t d, bool& termine) {
    Course c;
    return AutoCherche::CompteSousArbre(p, e, c, floor, d, termine);
}

// One search as the window runs it, stopped when arret asks. True: it ended by itself.
inline bool Cherche(Plateau& p, Entourage& e, JetonArret arret = {}) {
    Course c(std::move(arret));
    return AutoCherche::Execute(p, e, c);
}

// Plays the numbers of a position written as rows of numbers (0 = empty), in number order, as
// the player would: the path and the counts are the engine's own. "" is the empty board.
inline void Joue(Plateau& p, ModeDeJeu mode, const std::string& lignes) {
    Nouveau(p, mode);
    std::istringstream in(lignes);
    std::vector<int> g;
    for (int n; in >> n;)
        g.push_back(n);
    const int cote = p.MaxLC() + 1;
    ASSERT_TRUE(g.empty() || static_cast<int>(g.size()) == cote * cote)
        << g.size() << " cases pour un plateau de " << cote << " x " << cote;
    const int max = g.empty() ? 0 : *std::max_element(g.begin(), g.end());
    for (int n = 1; n <= max; ++n) {
        const auto it = std::find(g.begin(), g.end(), n);
        ASSERT_NE(it, g.end()) << "nombre " << n << " absent de la position";
        const auto i = static_cast<int>(it - g.begin());
        ASSERT_NE(p.PoseNombre(static_cast<int16_t>(i / cote), static_cast<int16_t>(i % cote)),
                  IssueCoup::Refuse)
            << "nombre " << n;
    }
}

// Plays random legal moves from the current position, at most n of them.
inline void JoueAuHasard(Plateau& p, std::mt19937& alea, int n) {
    for (int i = 0; i < n; ++i) {
        std::vector<std::pair<int16_t, int16_t>> coups;
        for (int16_t L = 0; L <= p.MaxLC(); ++L) {
            for (int16_t C = 0; C <= p.MaxLC(); ++C) {
                if (p.Carre(L, C) == 0 &&
                    (p.Nombre() == 0 || p.DirPrise(p.CL(), p.CC(), L, C) >= 0)) {
                    coups.emplace_back(L, C);
                }
            }
        }
        if (coups.empty()) return;
        const auto [L, C] = coups[alea() % coups.size()];
        p.PoseNombre(L, C);
    }
}

inline void JoueAuHasard(Plateau& p, uint32_t graine, int n) {
    std::mt19937 alea(graine);
    JoueAuHasard(p, alea, n);
}

// The whole state of a board, stored in a saved game or derived from it: what a move, a
// take-back, a hint trial or a load may change. The resume point of a suspended full search,
// DirNbre(Nombre), and the entries above it are part of it.
struct Photo {
    ModeDeJeu Mode;
    int16_t Nombre, CL, CC, NbTerm, NbIsolee, CaseDepart;
    uint32_t CoulCase, NbSol;
    std::array<int16_t, 100> Carre{}, CNbDir{};
    std::array<int16_t, 101> DirNbre{};

    explicit Photo(const Plateau& p)
        : Mode(p.ModeJeu()), Nombre(p.Nombre()), CL(p.CL()), CC(p.CC()), NbTerm(p.NbTerm()),
          NbIsolee(p.NbIsolee()), CaseDepart(p.Rech.CaseDepart), CoulCase(p.CoulCase()),
          NbSol(p.Rech.NbSol) {
        for (int i = 0; i < 100; ++i) {
            const int L = i / 10, C = i % 10;
            Carre[i] = p.Carre(L, C);
            // Counts are kept for the cells of the board only.
            if (L <= p.MaxLC() && C <= p.MaxLC()) CNbDir[i] = p.CNbDir(L, C);
        }
        for (int i = 0; i <= 100; ++i)
            DirNbre[i] = p.DirNbre(i);
    }
    bool operator==(const Photo&) const = default;
};

inline void PrintTo(const Photo& f, std::ostream* os) {
    *os << "mode " << f.Mode << ", Nombre " << f.Nombre << " en (" << f.CL << ", " << f.CC
        << "), DirNbre(Nombre) "
        << f.DirNbre[static_cast<size_t>(std::clamp<int>(f.Nombre, 0, 100))] << ", CoulCase "
        << std::hex << f.CoulCase << std::dec << ", NbTerm " << f.NbTerm << ", NbIsolee "
        << f.NbIsolee << ", CaseDepart " << f.CaseDepart << ", NbSol " << f.NbSol;
}

// The counters a fresh recount gives for the same board.
inline bool CompteursExacts(const Plateau& p) {
    Plateau q;
    q.CopieDe(p);
    q.CptNbreDir();
    return Photo(p) == Photo(q);
}

// Solutions of the Cavalier 6 x 6 board by cell of the 1, over the full search's table of
// starting cells, in its order. With the eight symmetries of the square they add up to the
// 6 637 920 directed open knight's tours of the board.
struct CompteDepart {
    int16_t L, C;
    uint64_t Nb;
};
constexpr CompteDepart ComptesCavalier6[] = {{0, 0, 524486}, {0, 1, 289050}, {0, 2, 115837},
                                             {1, 1, 173402}, {1, 2, 49578},  {2, 2, 52662}};
constexpr uint64_t TotalCavalier6 = 1205015;
constexpr CompteDepart ComptesEtoile6[] = {{0, 0, 302282}, {0, 1, 284261}, {0, 2, 177475},
                                           {1, 1, 376864}, {1, 2, 179154}, {2, 2, 101642}};
constexpr uint64_t TotalEtoile6 = 1421678;
