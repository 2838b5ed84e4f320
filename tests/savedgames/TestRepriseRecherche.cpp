// A full search suspended, written to a file, read back and resumed, again and again, must end
// on the count of a search never stopped: whether it was stopped by this version (in the climb
// to its first solution, between counted positions, inside a count) or saved by the walk in
// direction order that the search used alone before.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <thread>

#include "AutoCherche.h"
#include "Entourage.h"
#include "FichierPartie.h"
#include "OutilsPlateau.h"
#include "Plateau.h"

namespace {

struct Jeu6 {
    ModeDeJeu Mode;
    std::span<const CompteDepart> Comptes;
    uint64_t Total;
};
constexpr Jeu6 Jeux6[] = {{Cavalier6, ComptesCavalier6, TotalCavalier6},
                          {Etoile6, ComptesEtoile6, TotalEtoile6}};

// Asks for a stop after a number of looks at the magic key (steps of the walk).
struct EntourageArret : Entourage {
    SourceArret Arret;
    uint64_t Reste = UINT64_MAX;
    int64_t Ticks() override { return 0; }
    bool TouchMagic_P() override {
        if (Reste > 0 && --Reste == 0) Arret.request_stop();
        return false;
    }
};

// Writes the board as a game file and reads it back onto a fresh board, as a save and a load.
void SauveEtRelit(Plateau& p) {
    PartieLue partie;
    ASSERT_EQ(FichierPartie::Lit(FichierPartie::Ecrit(p), partie), "");
    Plateau q;
    FichierPartie::Applique(partie, q);
    p.CopieDe(q);
}

void JusquAuBout(Plateau& p) {
    EntourageArret e;
    do {
        Cherche(p, e);
    } while (p.Rech.EnAttente());
}

} // namespace

// Stopped from another thread after a random delay, as Escape stops it: most stops land
// inside the count of a position, the rest between two.
TEST(RepriseLent, ArreteeEnregistreeRelueJusquAuTotal) {
    for (const Jeu6& j : Jeux6) {
        SCOPED_TRACE(testing::Message() << "mode " << j.Mode);
        Plateau p;
        Nouveau(p, j.Mode);
        EntourageArret e;
        std::mt19937 alea(static_cast<unsigned>(j.Mode));
        int suspendues = 0, avecDirection = 0;
        // The later stops come later, so that a busy machine cannot keep the search from
        // moving on; the last run goes to the end.
        for (int arret = 0; arret < 12 && (arret == 0 || p.Rech.EnAttente()); ++arret) {
            SourceArret source;
            const auto delai = std::chrono::microseconds(1000 + alea() % (4000 * (arret + 1)));
            std::thread fil([&source, delai] {
                std::this_thread::sleep_for(delai);
                source.request_stop();
            });
            Cherche(p, e, source.get_token());
            fil.join();
            if (!p.Rech.EnAttente()) break;
            ++suspendues;
            avecDirection += p.DirNbre(p.Nombre()) >= 0;
            SauveEtRelit(p);
        }
        JusquAuBout(p);
        EXPECT_EQ(p.Rech.NbSol, j.Total) << suspendues << " arrêts";
        EXPECT_GE(suspendues, 4);
        EXPECT_GE(avecDirection, 1);
    }
}

// Searches suspended by the walk in direction order alone, a number of steps into a starting
// cell, with the count it had reached: resumed now, they give the same total.
TEST(RepriseLent, EtatsDeLaMarcheDansLOrdreDesDirections) {
    struct Cas {
        int16_t Depart;
        uint64_t Pas;
    };
    for (const Jeu6& j : Jeux6) {
        for (const Cas c : {Cas{0, 10}, Cas{0, 1'000'000}, Cas{2, 300'000}, Cas{5, 50'000}}) {
            SCOPED_TRACE(testing::Message()
                         << "mode " << j.Mode << ", départ " << c.Depart << ", pas " << c.Pas);
            Plateau p;
            Nouveau(p, j.Mode);
            const CaseLC depart = AutoCherche::CasesDepart(5)[c.Depart];
            uint64_t nb = 0;
            for (int16_t i = 0; i < c.Depart; ++i)
                nb += j.Comptes[i].Nb;
            p.Rech.CaseDepart = c.Depart;
            int16_t d = p.PoseDepart(depart.L, depart.C);
            EntourageArret e;
            e.Reste = c.Pas;
            Course recherche(e.Arret.get_token(), true);
            recherche.Record = p.NbCases();
            IssueMarche s;
            while ((s = p.Algorithme(1, d, e, recherche)) == IssueMarche::Solution) {
                ++nb;
                d = -1;
            }
            ASSERT_EQ(s, IssueMarche::Interrompue) << "le départ s'est épuisé avant l'arrêt";
            ASSERT_GT(p.Nombre(), 1);
            p.Rech.NbSol = static_cast<uint32_t>(nb);
            SauveEtRelit(p);
            JusquAuBout(p);
            EXPECT_EQ(p.Rech.NbSol, j.Total);
        }
    }
}

// The sample file of a suspended search: resumed, it adds exactly what the walk in direction
// order finds from the same position.
TEST(RepriseLent, FichierExempleRepris) {
    std::ifstream f(DOSSIER_PARTIES "/bons/recherche-suspendue-cavalier6.tessorine",
                    std::ios::binary);
    ASSERT_TRUE(f);
    std::ostringstream texte;
    texte << f.rdbuf();
    PartieLue partie;
    ASSERT_EQ(FichierPartie::Lit(texte.str(), partie), "");
    Plateau p;
    FichierPartie::Applique(partie, p);
    ASSERT_TRUE(p.Rech.EnAttente());

    // The reference: the walk from the resume point to the end of its starting cell, then the
    // known counts of the cells after it.
    Plateau m;
    m.CopieDe(p);
    EntourageArret e;
    Course recherche(e.Arret.get_token(), true);
    recherche.Record = m.NbCases();
    uint64_t attendu = m.Rech.NbSol;
    int16_t d = m.DirNbre(m.Nombre());
    while (m.Algorithme(1, d, e, recherche) == IssueMarche::Solution) {
        ++attendu;
        d = -1;
    }
    for (size_t i = static_cast<size_t>(m.Rech.CaseDepart) + 1; i < std::size(ComptesCavalier6);
         ++i)
        attendu += ComptesCavalier6[i].Nb;

    JusquAuBout(p);
    EXPECT_EQ(p.Rech.NbSol, attendu);
}
